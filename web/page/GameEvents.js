// The game's input: events wait here until the game's next poll takes them. Their numbers
// (kinds, fields, modifier bits, the controller table's places) are the game's, handed over
// by name as each game is announced (src/platform/web/PageEvents.h): none is written here.
import { page } from "./Page.js";

export const Kind = {};
export const Field = {};
export const Modifier = {};
export const PadPlace = {}; // by the controller table's labels, in its order
const groups = { kind: Kind, field: Field, modifier: Modifier, padPlace: PadPlace };
page.learnNumber = function (group, name, value) {
  groups[group][name] = value;
};

const events = [];
let wakeWaitingGame = null;
let playing = false;
export const isPlaying = () => playing;
export function startPlaying() {
  playing = true;
}
export function stopPlaying() {
  playing = false;
  events.length = 0;
}

export function queue(event) {
  if (!playing) return;
  events.push(event);
  if (wakeWaitingGame) wakeWaitingGame();
}

// A key or pointer event in the fields the game reads, by name; fields not given are 0.
export function eventOf(kind, fields = {}, key = "") {
  const numbers = new Array(Field.Count).fill(0);
  for (const [name, value] of Object.entries(fields)) numbers[Field[name]] = value;
  return { kind, key, numbers };
}

// An event of the page's controls or controllers: its own numbers, first to last.
export function eventWith(kind, ...given) {
  const numbers = new Array(Field.Count).fill(0);
  given.forEach((value, place) => { numbers[place] = value; });
  return { kind, key: "", numbers };
}

// A key pressed and let go, as the page's buttons press the game's keys.
export function pressKey(key) {
  queue(eventOf(Kind.KeyDown, {}, key));
  queue(eventOf(Kind.KeyUp));
}

export function modifiersOf(event) {
  const held = (name) => (event.getModifierState ? event.getModifierState(name) : false);
  return (event.shiftKey && event.code !== "ShiftRight" ? Modifier.LeftShift : 0) |
    (event.code === "ShiftRight" && event.shiftKey ? Modifier.RightShift : 0) |
    (event.ctrlKey ? Modifier.Ctrl : 0) | (event.altKey ? Modifier.Alt : 0) |
    (held("ScrollLock") ? Modifier.ScrollLock : 0) | (held("NumLock") ? Modifier.NumLock : 0) |
    (held("CapsLock") ? Modifier.CapsLock : 0);
}

// The game's pointer follows the mouse only in a look that found no click, so a press that
// came with its move in one look would act where the pointer had been (a tap right after
// other input, when the game looks often, was lost that way). A press therefore waits for
// a look of its own: it is never taken in the look that took the events before it.
let takenThisLook = false;
page.takeEvent = function () {
  const held = events.length > 0 && events[0].ownLook && takenThisLook;
  takenThisLook = !held && events.length > 0;
  return held ? undefined : events.shift();
};

// Resolves after `milliseconds` (never, for null), or sooner when an event comes.
page.nextEventWithin = (milliseconds) => new Promise(function (resolve) {
  if (events.length > 0) {
    resolve();
    return;
  }
  let timer = null;
  const done = function () {
    if (timer !== null) clearTimeout(timer);
    wakeWaitingGame = null;
    resolve();
  };
  if (milliseconds !== null) timer = setTimeout(done, milliseconds);
  wakeWaitingGame = done;
});
