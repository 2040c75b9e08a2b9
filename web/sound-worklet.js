// The game's sound on the browser's audio thread: plays the blocks of samples the page
// renders from the game's tone timeline, in order, and asks the page for the next block
// whenever fewer than LowFrames are left to play (once per block asked for). With nothing
// to play it plays silence.
const LowFrames = 3072;

class GarmentiaSound extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0; // into the first block
    this.queued = 0; // frames left to play
    this.asked = false;
    this.port.onmessage = (message) => {
      this.blocks.push(message.data);
      this.queued += message.data.length;
      this.asked = false;
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let at = 0;
    while (at < out.length && this.blocks.length > 0) {
      const block = this.blocks[0];
      const count = Math.min(out.length - at, block.length - this.offset);
      out.set(block.subarray(this.offset, this.offset + count), at);
      at += count;
      this.offset += count;
      this.queued -= count;
      if (this.offset === block.length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    out.fill(0, at);
    if (!this.asked && this.queued < LowFrames) {
      this.asked = true;
      this.port.postMessage(this.queued);
    }
    return true;
  }
}

registerProcessor("garmentia-sound", GarmentiaSound);
