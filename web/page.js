// The page's side of the web backend: it queues the page's key and mouse events for the
// game to take at its polls, shows the pictures the game hands over, and plays the game's
// sound through Web Audio once the player's first click or key allows the page to.
Module.garmentia = (function () {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const events = [];
  let wakeWaitingGame = null;
  function queue(event) {
    events.push(event);
    if (wakeWaitingGame) wakeWaitingGame();
  }
  // Modifier bits as the game reads them (see WebInput.h).
  function modifiersOf(event) {
    const held = (name) => (event.getModifierState ? event.getModifierState(name) : false);
    return (event.shiftKey && event.code !== "ShiftRight" ? 1 : 0) |
      (event.code === "ShiftRight" && event.shiftKey ? 2 : 0) |
      (event.ctrlKey ? 4 : 0) | (event.altKey ? 8 : 0) |
      (held("ScrollLock") ? 16 : 0) | (held("NumLock") ? 32 : 0) | (held("CapsLock") ? 64 : 0);
  }
  function queuePointer(kind, event) {
    const box = canvas.getBoundingClientRect();
    queue({ kind: kind, key: "", numbers: [modifiersOf(event),
      Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top),
      Math.round(box.width), Math.round(box.height), event.button || 0] });
  }

  let audio = null;
  let audioBuffer = 0;
  const AudioFrames = 2048;
  // Browsers let a page make sound only after the player did something on it.
  function startAudio() {
    if (audio) {
      if (audio.state === "suspended") audio.resume();
      return;
    }
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    audio = new AudioContextClass();
    const source = audio.createScriptProcessor(AudioFrames, 0, 1);
    source.onaudioprocess = function (event) {
      const out = event.outputBuffer.getChannelData(0);
      if (!audioBuffer) audioBuffer = Module._malloc(AudioFrames * 4);
      const ahead = Math.max(0, event.playbackTime - audio.currentTime);
      Module._GarmentiaFillAudio(audioBuffer, out.length, ahead, audio.sampleRate);
      out.set(HEAPF32.subarray(audioBuffer >> 2, (audioBuffer >> 2) + out.length));
      for (let i = 0; i < out.length; ++i) page.loudestSample = Math.max(page.loudestSample, Math.abs(out[i]));
    };
    source.connect(audio.destination);
    audio.resume();
  }

  // Keys the browser keeps for itself (function keys but the game's F12, reload, tools).
  function browserKeeps(event) {
    return /^F([1-9]|1[01])$/.test(event.key) || (event.ctrlKey && event.shiftKey);
  }
  window.addEventListener("keydown", function (event) {
    startAudio();
    if (browserKeeps(event)) return;
    event.preventDefault();
    queue({ kind: 1, key: event.key, numbers: [modifiersOf(event), 0, 0, 0, 0, 0, event.repeat ? 1 : 0] });
  });
  window.addEventListener("keyup", function (event) {
    queue({ kind: 5, key: "", numbers: [modifiersOf(event), 0, 0, 0, 0, 0] });
  });
  canvas.addEventListener("mousemove", (event) => queuePointer(2, event));
  canvas.addEventListener("mousedown", function (event) {
    startAudio();
    event.preventDefault();
    queuePointer(3, event);
  });
  window.addEventListener("mouseup", (event) => queuePointer(4, event));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  const fullscreen = document.getElementById("fullscreen");
  if (fullscreen) {
    fullscreen.addEventListener("click", function () {
      startAudio();
      const page = document.documentElement;
      if (document.fullscreenElement) document.exitFullscreen();
      else if (page.requestFullscreen) page.requestFullscreen();
    });
  }

  const page = {
    firstPictureMs: null,
    loudestSample: 0, // of everything played so far (the test asks whether tones sounded)
    exitStatus: null,
    takeEvent: () => events.shift(),
    // Resolves after `milliseconds`, or sooner when an event comes.
    nextEventWithin: (milliseconds) => new Promise(function (resolve) {
      if (events.length > 0) { resolve(); return; }
      const done = function () {
        clearTimeout(timer);
        wakeWaitingGame = null;
        resolve();
      };
      const timer = setTimeout(done, milliseconds);
      wakeWaitingGame = done;
    }),
    showPicture: function (rgba, width, height) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      if (page.firstPictureMs === null) page.firstPictureMs = performance.now();
    },
    audioState: () => (audio ? audio.state : "none"),
  };
  return page;
})();
Module.onExit = function (status) {
  Module.garmentia.exitStatus = status;
};
