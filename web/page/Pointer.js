// The mouse and touch on the picture, as the game's mouse.
import { canvas } from "./Page.js";
import { Kind, eventOf, modifiersOf, queue } from "./GameEvents.js";
import { startAudio } from "./Sound.js";

// Pointer events carry the place on the canvas as shown, the size it is shown at, and the
// button (0 left, 1 middle, 2 right). Places and sizes are in sixteenths of a CSS pixel: on
// a narrow screen a screen pixel is smaller than a CSS pixel, and a finger's place is finer
// than one.
const Fine = 16;

// A press comes as a move and then the press in a look of its own (see page.takeEvent);
// `withPress` is the second button of a pair, pressed in the same look as the first.
function queuePointerAt(kind, clientX, clientY, button, modifiers, withPress = false) {
  const box = canvas.getBoundingClientRect();
  const event = (kind) => eventOf(kind, { Modifiers: modifiers, X: Math.floor((clientX - box.left) * Fine),
    Y: Math.floor((clientY - box.top) * Fine), BoxWidth: Math.round(box.width * Fine),
    BoxHeight: Math.round(box.height * Fine), Button: button });
  if (kind !== Kind.ButtonDown || withPress) {
    queue(event(kind));
    return;
  }
  queue(event(Kind.PointerMove));
  queue(Object.assign(event(Kind.ButtonDown), { ownLook: true }));
}

function queuePointer(kind, event) {
  queuePointerAt(kind, event.clientX, event.clientY, event.button || 0, modifiersOf(event));
}

// A button going up where the pointer is, wherever the game has put it meanwhile.
function releaseButton(button) {
  queue(eventOf(Kind.ButtonUp, { Button: button }));
}

canvas.addEventListener("mousemove", (event) => queuePointer(Kind.PointerMove, event));
canvas.addEventListener("mousedown", function (event) {
  startAudio();
  event.preventDefault();
  queuePointer(Kind.ButtonDown, event);
});
// A release away from the picture is a release alone: a tap on a control of the page
// ends in one too (the browser's mouse for the finger), and moving the game's pointer to
// the picture's edge there would take the game's next moment to bring it back, so that a
// tap on the picture right after it went where the pointer had been.
window.addEventListener("mouseup", function (event) {
  if (event.target === canvas) queuePointer(Kind.ButtonUp, event);
  else releaseButton(event.button || 0);
});
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

// --- Touch, for players without a mouse: the game's pointer follows the finger; where
// the finger lifts it clicks: the right button after a press held still for HoldMs, the
// left one after a tap. Two fingers are both buttons, which the game takes as its way out:
// only while one finger has already been held for LeaveHoldMs, so that a chance touch of
// two fingers never ends the game; they stay down until the fingers lift. ---
const HoldMs = 500, LeaveHoldMs = 1000, StillPixels = 10, ClickMs = 100;
const fingers = new Map(); // by touch identifier: { downAt, startX, startY, x, y, moved, done }
let bothDown = false;

// Down for as long as a mouse click would be, so a game busy for a moment still sees it.
function click(button, x, y) {
  queuePointerAt(Kind.ButtonDown, x, y, button, 0);
  setTimeout(() => releaseButton(button), ClickMs);
}

function fingerDown(touch, now) {
  if (fingers.size > 0) {
    const held = [...fingers.values()].find((finger) => now - finger.downAt >= LeaveHoldMs);
    if (held && !bothDown) {
      bothDown = true;
      queuePointerAt(Kind.ButtonDown, held.x, held.y, 0, 0);
      queuePointerAt(Kind.ButtonDown, held.x, held.y, 2, 0, true);
    }
    for (const finger of fingers.values()) finger.done = true;
    fingers.set(touch.identifier, { downAt: now, x: touch.clientX, y: touch.clientY, done: true });
    return;
  }
  const finger = { downAt: now, startX: touch.clientX, startY: touch.clientY,
    x: touch.clientX, y: touch.clientY, moved: false, done: false };
  fingers.set(touch.identifier, finger);
  queuePointerAt(Kind.PointerMove, finger.x, finger.y, 0, 0);
}

canvas.addEventListener("touchstart", function (event) {
  event.preventDefault();
  startAudio();
  for (const touch of event.changedTouches) fingerDown(touch, performance.now());
}, { passive: false });

canvas.addEventListener("touchmove", function (event) {
  event.preventDefault();
  for (const touch of event.changedTouches) {
    const finger = fingers.get(touch.identifier);
    if (!finger) continue;
    finger.x = touch.clientX;
    finger.y = touch.clientY;
    if (Math.hypot(finger.x - finger.startX, finger.y - finger.startY) > StillPixels) finger.moved = true;
    if (fingers.size === 1 && !finger.done) queuePointerAt(Kind.PointerMove, finger.x, finger.y, 0, 0);
  }
}, { passive: false });

function fingersUp(event, lifted) {
  event.preventDefault();
  const now = performance.now();
  for (const touch of event.changedTouches) {
    const finger = fingers.get(touch.identifier);
    if (!finger) continue;
    fingers.delete(touch.identifier);
    if (!lifted || finger.done) continue;
    const held = !finger.moved && now - finger.downAt >= HoldMs;
    click(held ? 2 : 0, touch.clientX, touch.clientY);
  }
  if (fingers.size === 0 && bothDown) {
    releaseButton(0);
    releaseButton(2);
    bothDown = false;
  }
}
canvas.addEventListener("touchend", (event) => fingersUp(event, true), { passive: false });
canvas.addEventListener("touchcancel", (event) => fingersUp(event, false), { passive: false });
