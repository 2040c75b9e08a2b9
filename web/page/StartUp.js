// The page's side of the web backend, started by index.html. It gathers the page's parts,
// each a job of its own, into Module.garmentia, the object the game calls (Page.js), and then
// loads the game. Its parts:
//   GameEvents.js  the queue of input events the game takes at its polls, in its numbers
//   Keys.js        the keyboard
//   Pointer.js     the mouse and touch on the picture
//   Pads.js        game controllers
//   Sound.js       the audio worklet and the "Sound" box
//   Storage.js     the game's folder in the browser's storage, and starting afresh
//   Pictures.js    pictures the game saves, as downloads; "Save picture"
//   Imports.js     drawing files from the device into the game's folder
//   Controls.js    little hands and who is playing, switch play, full screen, start afresh
//   Sign.js        the line under the picture
//   Remember.js    choices kept over visits
// and here: one game after another, the pictures the game shows, and the service worker.
import { page, canvas, control } from "./Page.js";
import { startPlaying, stopPlaying } from "./GameEvents.js";
import "./Keys.js";
import "./Pointer.js";
import "./Pads.js";
import { forgetGameSound, startAudio } from "./Sound.js";
import { useFolders } from "./Storage.js";
import "./Pictures.js";
import "./Imports.js";
import "./Controls.js";

const context = canvas.getContext("2d", { alpha: false });
const playAgain = control("play-again");
const savePicture = control("save-picture");

page.gameStarting = function (folder, pictures, largestBytes) {
  useFolders(folder, pictures);
  page.largestImportBytes = largestBytes;
  page.gameFolder = folder;
  startPlaying();
  page.exitStatus = null;
  page.gamesStarted += 1;
  forgetGameSound();
  playAgain.hidden = true;
  savePicture.disabled = false;
  canvas.focus();
};

page.gameOver = (status) => new Promise(function (resolve) {
  stopPlaying();
  page.exitStatus = status;
  savePicture.disabled = true;
  playAgain.hidden = false;
  playAgain.focus();
  playAgain.onclick = function () {
    playAgain.onclick = null;
    startAudio();
    resolve();
  };
});

// After one visit the page starts without the network (service-worker.js).
function offerOffline() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
}

page.showPicture = function (rgba, width, height) {
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  if (page.firstPictureMs === null) {
    page.firstPictureMs = performance.now();
    offerOffline();
  }
};

// The game (emscripten's garmentia.js) takes this Module as its own, so its calls find the
// page there from its first moment.
window.Module = { garmentia: page };
const game = document.createElement("script");
game.src = "garmentia.js";
document.body.appendChild(game);
