// Game controllers (the Gamepad API, in its standard layout): their buttons and left stick
// go to the game, which gives them the meanings of its controller table. The page looks at
// them once a frame, and only while one is connected.
import { Kind, PadPlace, eventWith, queue } from "./GameEvents.js";

// The standard layout's button of each of the table's labels.
const StandardButton = { A: 0, B: 1, X: 2, Y: 3, LB: 4, RB: 5, Back: 8, Start: 9,
  Up: 12, Down: 13, Left: 14, Right: 15 };
const StickRest = 250; // thousandths: a stick at rest is never quite at 0
const padsSeen = new Map();
let padFrame = null;

// In the table's order, as the game learnt it.
function tellPadButtons(pad, seen) {
  for (const [label, place] of Object.entries(PadPlace)) {
    const standard = StandardButton[label];
    const down = Boolean(pad && pad.buttons[standard] && pad.buttons[standard].pressed);
    if (down !== Boolean(seen.buttons[place]))
      queue(eventWith(Kind.PadButtonChange, place, down ? 1 : 0));
    seen.buttons[place] = down;
  }
}

// While pushed the stick is told every frame: the game moves the pointer as time goes.
function tellPadStick(pad, seen) {
  let stick = pad ? [Math.round(pad.axes[0] * 1000), Math.round(pad.axes[1] * 1000)] : [0, 0];
  if (Math.hypot(stick[0], stick[1]) <= StickRest) stick = [0, 0];
  if (stick[0] !== 0 || stick[1] !== 0 || seen.stick[0] !== 0 || seen.stick[1] !== 0)
    queue(eventWith(Kind.PadStickMove, stick[0], stick[1]));
  seen.stick = stick;
}

function lookAtPads() {
  padFrame = null;
  let connected = false;
  for (const pad of navigator.getGamepads()) {
    if (!pad || pad.mapping !== "standard") continue;
    connected = true;
    if (!padsSeen.has(pad.index)) padsSeen.set(pad.index, { buttons: [], stick: [0, 0] });
    tellPadButtons(pad, padsSeen.get(pad.index));
    tellPadStick(pad, padsSeen.get(pad.index));
  }
  if (connected) padFrame = requestAnimationFrame(lookAtPads);
}

if (navigator.getGamepads) {
  window.addEventListener("gamepadconnected", function () {
    if (padFrame === null) padFrame = requestAnimationFrame(lookAtPads);
  });
  // A controller that goes lets go of everything it held.
  window.addEventListener("gamepaddisconnected", function (event) {
    const seen = padsSeen.get(event.gamepad.index);
    if (!seen) return;
    tellPadButtons(null, seen);
    tellPadStick(null, seen);
    padsSeen.delete(event.gamepad.index);
  });
}
