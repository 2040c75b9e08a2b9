// Pictures leave the page through the browser's normal download, and "Save picture" is the
// game's picture key for players without a keyboard.
import { canvas, control } from "./Page.js";
import { pressKey } from "./GameEvents.js";
import { say } from "./Sign.js";

// Said over the picture, never into it, for a while: full screen hides the line below.
const savedOverlay = control("saved-overlay");
const SavedOverlayMs = 3000;
let savedOverlayTimer = null;

function sayPictureSaved(name) {
  savedOverlay.replaceChildren("Picture saved", document.createElement("small"));
  savedOverlay.lastChild.textContent = `Downloaded as ${name}`;
  savedOverlay.hidden = false;
  clearTimeout(savedOverlayTimer);
  savedOverlayTimer = setTimeout(() => { savedOverlay.hidden = true; }, SavedOverlayMs);
}

export function offerPicture(path) {
  if (!Module.FS.analyzePath(path).exists) return;
  const name = path.slice(path.lastIndexOf("/") + 1);
  const url = URL.createObjectURL(new Blob([Module.FS.readFile(path)], { type: "image/png" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  say(`Picture saved: ${name}`, () => URL.revokeObjectURL(url));
  sayPictureSaved(name);
}

control("save-picture").addEventListener("click", function () {
  pressKey("F12");
  canvas.focus();
});
