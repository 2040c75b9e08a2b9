// The controls under the picture that choose how the game is played: little hands (and the
// question of who is playing, asked once), switch play, full screen and "Start afresh".
// (Sound, Save picture and Import drawing are in Sound.js, Pictures.js and Imports.js.)
import { page, canvas, control } from "./Page.js";
import { Kind, eventWith, queue } from "./GameEvents.js";
import { remembered, remember } from "./Remember.js";
import { startAudio } from "./Sound.js";
import { startAfresh } from "./Storage.js";

// --- Little hands: the page remembers the choice and tells the game at its start and
// whenever the box changes. A first visit asks who is playing before anything else; the
// answer is the box's first setting. ---
const LittleHandsMark = "garmentia-little-hands";
const littleHands = control("little-hands");
const whoPlays = control("who-plays");
littleHands.checked = remembered(LittleHandsMark) === "on";
page.littleHands = () => littleHands.checked;

function chooseLittleHands(on) {
  littleHands.checked = on;
  remember(LittleHandsMark, on ? "on" : "off");
  queue(eventWith(Kind.LittleHandsSwitch, on ? 1 : 0));
  canvas.focus();
}
littleHands.addEventListener("change", () => chooseLittleHands(littleHands.checked));

// While the page asks, keys and taps are the page's, not the game's.
export const askingWhoPlays = () => !whoPlays.hidden;
whoPlays.hidden = remembered(LittleHandsMark) !== null;
for (const choice of whoPlays.querySelectorAll("button")) {
  choice.addEventListener("click", function () {
    startAudio();
    whoPlays.hidden = true;
    chooseLittleHands(choice.dataset.littleHands === "on");
  });
}

// --- Switch play: the "Switch" box chooses no switch, one or two, and how often one
// switch's frame moves on; the page remembers it and tells the game at its start and at
// every change. A click, a tap or a key is a press of the switch. ---
const SwitchPlayMark = "garmentia-switch";
const switchChoice = control("switch-play");
const switchSeconds = control("switch-seconds");

function chosenSwitchPlay() {
  return {
    switches: Number(switchChoice.value),
    milliseconds: Math.round(Number(switchSeconds.value) * 1000),
  };
}

function restoreSwitchPlay() {
  try {
    const kept = JSON.parse(remembered(SwitchPlayMark));
    if (!kept) return;
    switchChoice.value = String(kept.switches);
    switchSeconds.value = String(kept.milliseconds / 1000);
  } catch (error) {
    // Not readable: the box starts off.
  }
}

function tellSwitchPlay() {
  const choice = chosenSwitchPlay();
  remember(SwitchPlayMark, JSON.stringify(choice));
  queue(eventWith(Kind.SwitchPlayChoice, choice.switches, choice.milliseconds));
  canvas.focus();
}
restoreSwitchPlay();
page.switchPlay = chosenSwitchPlay;
switchChoice.addEventListener("change", tellSwitchPlay);
switchSeconds.addEventListener("change", tellSwitchPlay);

// --- Full screen takes the whole page, never the picture alone, so the controls stay beside
// the picture. ---
const fullscreen = control("fullscreen");
fullscreen.addEventListener("click", function () {
  startAudio();
  const root = document.documentElement;
  if (document.fullscreenElement) document.exitFullscreen();
  else if (root.requestFullscreen) root.requestFullscreen();
});
// On a tablet this button is the way back, as no Esc key is at hand.
document.addEventListener("fullscreenchange", function () {
  fullscreen.textContent = document.fullscreenElement ? "Leave full screen" : "Full screen";
});

control("afresh").addEventListener("click", function () {
  if (!window.confirm("Start afresh? Every drawing the game rewrote and every imported " +
      "drawing is forgotten, and the game starts again as it came.")) return;
  startAfresh();
});
