// The keyboard: keys go to the game as the browser names them (src/platform/web/WebKeys.h
// turns them into the PC's), but for those the browser keeps and the sound key, which is the
// page's "Sound" box.
import { Kind, eventOf, isPlaying, modifiersOf, queue } from "./GameEvents.js";
import { isSoundWanted, startAudio, switchSound } from "./Sound.js";
import { askingWhoPlays } from "./Controls.js";

// Keys the browser keeps for itself (function keys but the game's F12, reload, tools).
function browserKeeps(event) {
  return /^F([1-9]|1[01])$/.test(event.key) || (event.ctrlKey && event.shiftKey);
}

window.addEventListener("keydown", function (event) {
  // Between games the keys are the page's (Enter on "Play again"), and so they are while
  // the page asks who is playing.
  if (!isPlaying() || askingWhoPlays()) return;
  startAudio();
  if (event.key === "F8") {
    // The sound key is the page's control's, which keeps the page's memory of it.
    event.preventDefault();
    if (!event.repeat) switchSound(!isSoundWanted());
    return;
  }
  if (browserKeeps(event)) return;
  event.preventDefault();
  queue(eventOf(Kind.KeyDown, { Modifiers: modifiersOf(event), Repeat: event.repeat ? 1 : 0 }, event.key));
});

window.addEventListener("keyup", function (event) {
  queue(eventOf(Kind.KeyUp, { Modifiers: modifiersOf(event) }));
});
