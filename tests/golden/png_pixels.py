"""The pixels of a PNG file as RGB bytes, with nothing but the standard library.

The golden runs compare shots by what they show, not by how libpng packed them: another
libpng, another compression level or another filter choice must not count as a change. The
game writes 8-bit RGB; grey, palette and alpha files of 8 bits are read too, so a reference
touched up in an image editor still compares (alpha is dropped: the game has none)."""

import struct
import zlib
from dataclasses import dataclass

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # by colour type


class PngError(Exception):
    pass


@dataclass
class Picture:
    width: int
    height: int
    rgb: bytes  # 3 bytes a pixel, row by row

    def pixel(self, index):
        return tuple(self.rgb[3 * index : 3 * index + 3])


def _chunks(data):
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG file")
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk " + kind.decode("latin-1"))
        yield kind, body
        if kind == b"IEND":
            return
        at += 12 + length
    raise PngError("no IEND chunk")


def _paeth_row(line, prior, step):
    row = bytearray(line)
    for i in range(step):  # nothing on the left: the byte above is the nearest
        row[i] = (row[i] + prior[i]) & 0xFF
    for i in range(step, len(row)):
        a, b, c = row[i - step], prior[i], prior[i - step]
        # The distances of a + b - c from a, b and c.
        pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - c - c)
        near = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
        row[i] = (row[i] + near) & 0xFF
    return row


def _add_bytes(a, b, size):
    """Byte-wise sums modulo 256 of two rows held as integers, all bytes at once: the low
    seven bits of each byte add without reaching the next byte, the top bit by exclusive or."""
    low, top = int.from_bytes(b"\x7f" * size, "big"), int.from_bytes(b"\x80" * size, "big")
    return ((a & low) + (b & low)) ^ ((a ^ b) & top)


def _up_row(line, prior):
    size = len(line)
    total = _add_bytes(int.from_bytes(line, "big"), int.from_bytes(prior, "big"), size)
    return bytearray(total.to_bytes(size, "big"))


def _sub_row(line, step):
    # A running sum from the left: adding the row shifted by 1, 2, 4... pixels sums each
    # byte with every byte of its channel before it.
    size, total, shift = len(line), int.from_bytes(line, "big"), step
    while shift < size:
        total = _add_bytes(total, total >> (8 * shift), size)
        shift *= 2
    return bytearray(total.to_bytes(size, "big"))


def _average_row(line, prior, step):
    row = bytearray(line)
    for i in range(len(row)):
        left = row[i - step] if i >= step else 0
        row[i] = (row[i] + ((left + prior[i]) >> 1)) & 0xFF
    return row


def _unfilter_row(kind, line, prior, step):
    if kind == 0:
        return bytearray(line)
    if kind == 1:
        return _sub_row(line, step)
    if kind == 2:
        return _up_row(line, prior)
    if kind == 3:
        return _average_row(line, prior, step)
    return _paeth_row(line, prior, step)


def _unfilter(raw, width, height, step):
    stride = width * step
    if len(raw) != height * (stride + 1):
        raise PngError("image data of the wrong size")
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        if kind > 4:
            raise PngError(f"unknown filter {kind} on row {y}")
        prior = _unfilter_row(kind, raw[start + 1 : start + 1 + stride], prior, step)
        rows.append(prior)
    return b"".join(rows)


def _to_rgb(samples, colour_type, palette):
    if colour_type == 2:
        return samples
    if colour_type == 6:
        return bytes(b for i, b in enumerate(samples) if i % 4 != 3)
    if colour_type == 3:
        try:
            return b"".join(palette[i] for i in samples)
        except IndexError:
            raise PngError("palette index beyond the palette") from None
    grey = samples if colour_type == 0 else samples[::2]
    return bytes(b for g in grey for b in (g, g, g))


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    header, palette, compressed = None, [], []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            if len(body) != 13:
                raise PngError("IHDR chunk of the wrong size")
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i : i + 3] for i in range(0, len(body) - 2, 3)]
        elif kind == b"IDAT":
            compressed.append(body)
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in CHANNELS or interlace != 0:
        raise PngError(f"unsupported PNG: depth {depth}, colour type {colour_type}, "
                       f"interlace {interlace}")
    try:
        raw = zlib.decompress(b"".join(compressed))
    except zlib.error as error:
        raise PngError(f"bad image data: {error}") from None
    samples = _unfilter(raw, width, height, CHANNELS[colour_type])
    return Picture(width, height, _to_rgb(samples, colour_type, palette))


def write_png(path, picture):
    """Plain RGB, every row unfiltered: for the difference pictures of a failed comparison."""
    stride = picture.width * 3
    raw = b"".join(b"\0" + picture.rgb[y * stride : (y + 1) * stride]
                   for y in range(picture.height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
                   + chunk(b"IEND", b""))
