// The game's sound: blocks of samples rendered from the game's tone timeline, played by the
// audio worklet (sound-worklet.js) once the player's first click or key allows the page to.
// Once the timeline has run out for a while the sound rests (no audio thread, no messages)
// until the game schedules more. And the "Sound" box, which switches it off and on.
import { page, canvas, control } from "./Page.js";
import { pressKey } from "./GameEvents.js";
import { remembered, remember } from "./Remember.js";

const AudioBlockFrames = 1024;
const RestAfterSeconds = 0.5;
let audio = null;
let soundNode = null;
let audioBuffer = 0;
let quietFrames = 0;
let resting = false;

// Browsers let a page make sound only after the player did something on it.
export function startAudio() {
  if (audio) {
    if (audio.state === "suspended" && !resting) audio.resume();
    return;
  }
  if (!window.AudioContext || !window.AudioWorkletNode) return;
  audio = new AudioContext();
  audio.audioWorklet.addModule("sound-worklet.js").then(function () {
    soundNode = new AudioWorkletNode(audio, "garmentia-sound",
      { numberOfInputs: 0, outputChannelCount: [1] });
    soundNode.port.onmessage = (message) => fillSound(message.data);
    soundNode.connect(audio.destination);
  });
  audio.resume();
}

// The worklet holds `queuedFrames` still to play: the next block is heard after them.
function fillSound(queuedFrames) {
  if (!audioBuffer) audioBuffer = Module._malloc(AudioBlockFrames * 4);
  const ahead = queuedFrames / audio.sampleRate + (audio.baseLatency || 0);
  const soundsOn = Module._GarmentiaFillAudio(audioBuffer, AudioBlockFrames, ahead, audio.sampleRate);
  const block = Module.HEAPF32.slice(audioBuffer >> 2, (audioBuffer >> 2) + AudioBlockFrames);
  // What the game had queued before its sound key reached it (the start's tune) is not
  // heard either once the player switched the sound off.
  if (!soundWanted) block.fill(0);
  for (const sample of block) page.loudestSample = Math.max(page.loudestSample, Math.abs(sample));
  soundNode.port.postMessage(block, [block.buffer]);
  quietFrames = soundsOn ? 0 : quietFrames + AudioBlockFrames;
  if (quietFrames >= RestAfterSeconds * audio.sampleRate && audio.state === "running") {
    resting = true;
    audio.suspend();
  }
}

page.soundComing = function () {
  if (!audio || !resting) return;
  resting = false;
  quietFrames = 0;
  audio.resume();
};
page.audioState = () => (audio ? audio.state : "none");

// --- Sound on or off at any time, remembered like little hands. The box is the game's
// own sound key (F8), so the game's sound changes as a player's key changes it (and a
// recording of the game notes it). A start is told the remembered choice on its command
// line (QUIET, see WebPage.h), which silences only its title; the start's question then
// settles the game's sound, and as soon as the game says how, the page sends the sound
// key if that is not the remembered choice. Until the game follows, the page plays
// nothing it is handed while the box is off. ---
const SoundMark = "garmentia-sound";
const soundBox = control("sound");
let soundWanted = remembered(SoundMark) !== "off";
let gameSoundOn = null; // as the game last said; null until this game's question is answered
let soundKeySent = false; // and not yet answered by the game
soundBox.checked = soundWanted;
page.soundWanted = () => soundWanted;
page.gameSoundOn = () => gameSoundOn;
export const isSoundWanted = () => soundWanted;

function followWantedSound() {
  if (gameSoundOn === null || soundKeySent || gameSoundOn === soundWanted) return;
  soundKeySent = true;
  pressKey("F8");
}

export function switchSound(on) {
  soundWanted = on;
  soundBox.checked = on;
  remember(SoundMark, on ? "on" : "off");
  followWantedSound();
}

page.soundSwitched = function (on) {
  gameSoundOn = on;
  soundKeySent = false;
  followWantedSound();
};

// A new game has not said yet how its sound is.
export function forgetGameSound() {
  gameSoundOn = null;
  soundKeySent = false;
}

soundBox.addEventListener("change", function () {
  startAudio();
  switchSound(soundBox.checked);
  canvas.focus();
});
