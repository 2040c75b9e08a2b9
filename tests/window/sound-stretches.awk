# Reads samples as sox's "dat" text and prints each stretch that sounds as "start length",
# in samples. A stretch ends after more than a millisecond of silence, so the quiet middle
# of a wave's swing never splits one.
/^;/ { next }
{
    level = $2 < 0 ? -$2 : $2
    if (level > 0.01) {
        if (!sounding) { sounding = 1; start = n }
        last = n
    } else if (sounding && n - last > 44) {
        print start, last - start + 1
        sounding = 0
    }
    n++
}
END { if (sounding) print start, last - start + 1 }
