// The page's side of the web backend. It queues the page's key, mouse and touch events for
// the game to take at its polls, shows the pictures the game hands over, and plays the
// game's sound through an audio worklet once the player's first click or key allows the page
// to. It keeps the game's folder in the browser's storage, hands every picture the game saves
// to the browser's downloads, and runs the page's controls: import a drawing, start afresh,
// save picture, full screen, and play again once a game has ended.
Module.garmentia = (function () {
  "use strict";
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const control = (id) => document.getElementById(id);

  const page = {
    firstPictureMs: null,
    loudestSample: 0, // of everything played so far (the test asks whether tones sounded)
    exitStatus: null,
    gamesStarted: 0,
    gameFolder: null, // where the game plays (and imports go)
    largestImportBytes: 0, // the game reads no larger file
  };

  // --- The game's input: events wait here until the game's next poll takes them. ---
  const events = [];
  let wakeWaitingGame = null;
  let playing = false;
  function queue(event) {
    if (!playing) return;
    events.push(event);
    if (wakeWaitingGame) wakeWaitingGame();
  }
  page.takeEvent = () => events.shift();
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

  // Modifier bits as the game reads them (see WebKeys.h).
  function modifiersOf(event) {
    const held = (name) => (event.getModifierState ? event.getModifierState(name) : false);
    return (event.shiftKey && event.code !== "ShiftRight" ? 1 : 0) |
      (event.code === "ShiftRight" && event.shiftKey ? 2 : 0) |
      (event.ctrlKey ? 4 : 0) | (event.altKey ? 8 : 0) |
      (held("ScrollLock") ? 16 : 0) | (held("NumLock") ? 32 : 0) | (held("CapsLock") ? 64 : 0);
  }
  // Pointer events, in the fields WebInput reads: the place on the canvas as shown, the
  // size it is shown at, and the button (0 left, 1 middle, 2 right). Places and sizes are
  // in sixteenths of a CSS pixel: on a narrow screen a screen pixel is smaller than a CSS
  // pixel, and a finger's place is finer than one.
  const PointerMove = 2, ButtonDown = 3, ButtonUp = 4;
  const Fine = 16;
  function queuePointerAt(kind, clientX, clientY, button, modifiers) {
    const box = canvas.getBoundingClientRect();
    queue({ kind: kind, key: "", numbers: [modifiers, Math.floor((clientX - box.left) * Fine),
      Math.floor((clientY - box.top) * Fine), Math.round(box.width * Fine),
      Math.round(box.height * Fine), button] });
  }
  function queuePointer(kind, event) {
    queuePointerAt(kind, event.clientX, event.clientY, event.button || 0, modifiersOf(event));
  }

  // --- Sound: blocks of samples rendered from the game's tone timeline, played by the
  // worklet. Once the timeline has run out for a while the sound rests (no audio thread, no
  // messages) until the game schedules more. ---
  const AudioBlockFrames = 1024;
  const RestAfterSeconds = 0.5;
  let audio = null;
  let soundNode = null;
  let audioBuffer = 0;
  let quietFrames = 0;
  let resting = false;
  // Browsers let a page make sound only after the player did something on it.
  function startAudio() {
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
    const block = HEAPF32.slice(audioBuffer >> 2, (audioBuffer >> 2) + AudioBlockFrames);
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

  // --- Keys and the mouse. ---
  // Keys the browser keeps for itself (function keys but the game's F12, reload, tools).
  function browserKeeps(event) {
    return /^F([1-9]|1[01])$/.test(event.key) || (event.ctrlKey && event.shiftKey);
  }
  window.addEventListener("keydown", function (event) {
    // Between games the keys are the page's (Enter on "Play again").
    if (!playing) return;
    startAudio();
    if (browserKeeps(event)) return;
    event.preventDefault();
    queue({ kind: 1, key: event.key, numbers: [modifiersOf(event), 0, 0, 0, 0, 0, event.repeat ? 1 : 0] });
  });
  window.addEventListener("keyup", function (event) {
    queue({ kind: 5, key: "", numbers: [modifiersOf(event), 0, 0, 0, 0, 0] });
  });
  canvas.addEventListener("mousemove", (event) => queuePointer(PointerMove, event));
  canvas.addEventListener("mousedown", function (event) {
    startAudio();
    event.preventDefault();
    queuePointer(ButtonDown, event);
  });
  window.addEventListener("mouseup", (event) => queuePointer(ButtonUp, event));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // --- Touch, for players without a mouse: the game's pointer follows the finger; where
  // the finger lifts it clicks: the right button after a press held still for HoldMs, the
  // left one after a tap. Two fingers are both buttons, which the game takes as its way out:
  // only while one finger has already been held for LeaveHoldMs, so that a chance touch of
  // two fingers never ends the game; they stay down until the fingers lift. ---
  const HoldMs = 500, LeaveHoldMs = 1000, StillPixels = 10, ClickMs = 100;
  const fingers = new Map(); // by touch identifier: { downAt, startX, startY, x, y, moved, done }
  let bothDown = false;
  // A button going up where the pointer is, wherever the game has put it meanwhile.
  function releaseButton(button) {
    queue({ kind: ButtonUp, key: "", numbers: [0, 0, 0, 0, 0, button] });
  }
  // Down for as long as a mouse click would be, so a game busy for a moment still sees it.
  function click(button, x, y) {
    queuePointerAt(PointerMove, x, y, 0, 0);
    queuePointerAt(ButtonDown, x, y, button, 0);
    setTimeout(() => releaseButton(button), ClickMs);
  }
  function fingerDown(touch, now) {
    if (fingers.size > 0) {
      const held = [...fingers.values()].find((finger) => now - finger.downAt >= LeaveHoldMs);
      if (held && !bothDown) {
        bothDown = true;
        queuePointerAt(ButtonDown, held.x, held.y, 0, 0);
        queuePointerAt(ButtonDown, held.x, held.y, 2, 0);
      }
      for (const finger of fingers.values()) finger.done = true;
      fingers.set(touch.identifier, { downAt: now, x: touch.clientX, y: touch.clientY, done: true });
      return;
    }
    const finger = { downAt: now, startX: touch.clientX, startY: touch.clientY,
      x: touch.clientX, y: touch.clientY, moved: false, done: false };
    fingers.set(touch.identifier, finger);
    queuePointerAt(PointerMove, finger.x, finger.y, 0, 0);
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
      if (fingers.size === 1 && !finger.done) queuePointerAt(PointerMove, finger.x, finger.y, 0, 0);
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

  // --- A short, quiet line under the picture: news for two seconds, then what stays true
  // (the browser's storage failing, stored files kept unread) until it changes. ---
  const sign = control("sign");
  let signTimer = null;
  const standing = new Map(); // by topic
  function showStanding() {
    if (signTimer === null) sign.textContent = [...standing.values()].join(" ");
  }
  function stand(topic, text) {
    if (text) standing.set(topic, text);
    else standing.delete(topic);
    showStanding();
  }
  function say(text, afterwards) {
    clearTimeout(signTimer);
    sign.textContent = text;
    signTimer = setTimeout(function () {
      signTimer = null;
      showStanding();
      if (afterwards) afterwards();
    }, 2000);
  }
  page.noteUnreadable = (names) => stand("unreadable", names &&
    `The game cannot read the stored ${names}: kept as stored, not replaced by the shipped copy.`);

  // --- The game's folder in the browser's storage (IndexedDB). It is loaded before the game
  // starts; the game's rewrites write it back as they finish (their folder sync), and the
  // page writes it back after a deletion, an import, and at the end of a game. ---
  let storedRoot = null;
  let storedMount = null;
  let storageWorks = false;
  let keeping = null;
  let keepAgain = false;
  let gameFolder = null;
  let picturesFolder = null;
  let syncWithBrowser = null;
  // The file system answers a write-back when its transaction completes or a request in it
  // fails, but not when the browser aborts the transaction at its commit, as it does when
  // the storage is full: that write-back, and every one queued after it, would wait forever.
  function answerEveryWriteBack(IDBFS) {
    const reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (source, target, callback) {
      let answered = false;
      const answer = function (error) {
        if (answered) return;
        answered = true;
        callback(error);
      };
      const database = source.type === "remote" ? source.db : target.db;
      database.transaction = function () {
        const transaction = IDBDatabase.prototype.transaction.apply(this, arguments);
        transaction.addEventListener("abort", () =>
          answer(transaction.error || new DOMException("The write was given up", "AbortError")));
        return transaction;
      };
      try {
        reconcile.call(this, source, target, answer);
      } catch (error) {
        answer(error);
      } finally {
        delete database.transaction;
      }
    };
    // The game's syncs (fsync) join the page's one queue of write-backs. (This emscripten's
    // fsync tells the game its sync succeeded even when it failed. That loses nothing: a
    // write-back is one transaction, so the store keeps the folder as it was before, imports
    // and all, and the page says the latest changes last only while the page is open.)
    syncWithBrowser = IDBFS.syncfs;
    IDBFS.syncfs = function (mount, populate, callback) {
      if (populate || mount !== storedMount) return syncWithBrowser(mount, populate, callback);
      page.keepStorage().then(callback);
    };
  }
  // Resolves to null or the browser's error.
  function syncStorage(populate) {
    return new Promise(function (resolve) {
      try {
        syncWithBrowser(storedMount, populate, (error) => resolve(error || null));
      } catch (error) {
        resolve(error);
      }
    });
  }
  function storageCause(error) {
    if (error.name === "QuotaExceededError") return "the browser's storage for this page is full";
    return `the browser did not keep the game's files (${error.name || error})`;
  }
  function storageTrouble(error) {
    if (!error) return "";
    const cause = storageCause(error);
    return `${cause[0].toUpperCase()}${cause.slice(1)}: the latest changes last only while the page is open.`;
  }
  page.openStorage = async function (root) {
    storedRoot = root;
    FS.mkdir(root);
    answerEveryWriteBack(FS.filesystems.IDBFS);
    storedMount = FS.mount(FS.filesystems.IDBFS, {}, root).mount;
    storageWorks = !(await syncStorage(true));
    if (!storageWorks) stand("storage", "This browser keeps no files for the page: they last while it is open.");
    if (sessionStorage.getItem(AfreshMark)) {
      sessionStorage.removeItem(AfreshMark);
      emptyFolder(root);
      await page.keepStorage();
    }
    watchFiles();
  };
  // One write-back at a time; asked for meanwhile, one more follows. Resolves to null once the
  // browser kept the folder as it is now, or to the browser's error; until the browser keeps
  // it, the page says why not.
  page.keepStorage = function () {
    if (!storageWorks) return Promise.resolve(null);
    if (keeping) {
      keepAgain = true;
      return keeping;
    }
    keeping = (async function () {
      let error = null;
      do {
        keepAgain = false;
        error = await syncStorage(false);
      } while (keepAgain);
      keeping = null;
      stand("storage", storageTrouble(error));
      return error;
    })();
    return keeping;
  };
  function watchFiles() {
    const rename = FS.rename, unlink = FS.unlink;
    // A picture is written beside its name and renamed to it only once whole (this file
    // system has no hard links), so the rename is the moment it is there to offer.
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      const path = String(to);
      if (picturesFolder && path.startsWith(picturesFolder + "/"))
        Promise.resolve().then(() => offerPicture(path));
      return result;
    };
    FS.unlink = function (path) {
      const where = String(path).startsWith("/") ? String(path) : `${FS.cwd()}/${path}`;
      const result = unlink.apply(this, arguments);
      if (storedRoot && where.startsWith(storedRoot + "/")) page.keepStorage();
      return result;
    };
  }

  // --- Pictures leave the page through the browser's normal download. ---
  function offerPicture(path) {
    if (!FS.analyzePath(path).exists) return;
    const name = path.slice(path.lastIndexOf("/") + 1);
    const url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: "image/png" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    say(`Picture saved: ${name}`, () => URL.revokeObjectURL(url));
  }
  // The picture key, for players without a keyboard.
  control("save-picture").addEventListener("click", function () {
    queue({ kind: 1, key: "F12", numbers: [0, 0, 0, 0, 0, 0, 0] });
    queue({ kind: 5, key: "", numbers: [0, 0, 0, 0, 0, 0] });
    canvas.focus();
  });

  // --- Imports: drawing files from the device into the game's folder, which the game
  // merges as it does (at the first load of their kind in a game). ---
  function importNameOf(file) {
    const bytes = lengthBytesUTF8(file.name) + 1;
    const name = Module._malloc(bytes);
    stringToUTF8(file.name, name, bytes);
    const found = UTF8ToString(Module._GarmentiaImportFileName(name));
    Module._free(name);
    return found;
  }
  // An import the game would not read is refused here, and so is one the browser could not
  // keep: left in the folder, it would fail every later write-back with it.
  function refusalOf(file, name) {
    if (!name) return "Not a drawing to import";
    if (file.size > page.largestImportBytes)
      return `Too large to import (over ${page.largestImportBytes / 1048576} MiB)`;
    return "";
  }
  async function placeImport(file, name) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    // One entry a name: the game takes names without regard to letter case.
    for (const entry of FS.readdir(gameFolder)) {
      if (entry.toUpperCase() === name) FS.unlink(`${gameFolder}/${entry}`);
    }
    FS.writeFile(`${gameFolder}/${name}`, bytes);
  }
  async function importFiles(files) {
    if (!gameFolder) return;
    const taken = [], refused = new Map(); // refusal: file names
    const refuse = (why, name) => refused.set(why, [...(refused.get(why) || []), name]);
    for (const file of files) {
      const name = importNameOf(file);
      const refusal = refusalOf(file, name);
      if (refusal) refuse(refusal, file.name);
      else {
        await placeImport(file, name);
        taken.push(name);
      }
    }
    const error = taken.length ? await page.keepStorage() : null;
    if (error) {
      for (const name of taken.splice(0)) {
        // (unless a game has merged it meanwhile)
        if (FS.analyzePath(`${gameFolder}/${name}`).exists) FS.unlink(`${gameFolder}/${name}`);
        refuse(`Not imported, as ${storageCause(error)}`, name);
      }
    }
    const said = [];
    if (taken.length) said.push(`Imported ${taken.join(", ")}`);
    refused.forEach((names, why) => said.push(`${why}: ${names.join(", ")}`));
    say(said.join(". "));
  }
  const importFile = control("import-file");
  control("import").addEventListener("click", () => importFile.click());
  importFile.addEventListener("change", function () {
    importFiles([...importFile.files]);
    importFile.value = "";
  });
  const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes("Files");
  document.addEventListener("dragover", function (event) {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", function (event) {
    document.body.classList.remove("dropping");
    if (!carriesFiles(event)) return;
    event.preventDefault();
    importFiles([...event.dataTransfer.files]);
  });

  // --- Start afresh: the page starts again, and before its game starts the stored folder
  // is emptied, to be filled from the shipped data as on a first visit. (The running game's
  // files are left alone until then.) ---
  const AfreshMark = "garmentia-start-afresh";
  control("afresh").addEventListener("click", function () {
    if (!window.confirm("Start afresh? Every drawing the game rewrote and every imported " +
        "drawing is forgotten, and the game starts again as it came.")) return;
    sessionStorage.setItem(AfreshMark, "1");
    location.reload();
  });
  function emptyFolder(folder) {
    for (const name of FS.readdir(folder)) {
      if (name === "." || name === "..") continue;
      const path = `${folder}/${name}`;
      if (FS.isDir(FS.stat(path).mode)) {
        emptyFolder(path);
        FS.rmdir(path);
      } else {
        FS.unlink(path);
      }
    }
  }

  const fullscreen = control("fullscreen");
  fullscreen.addEventListener("click", function () {
    startAudio();
    const root = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (root.requestFullscreen) root.requestFullscreen();
  });

  // --- Little hands: the page remembers the choice and tells the game at its start and
  // whenever the box changes. ---
  const LittleHandsMark = "garmentia-little-hands";
  const LittleHandsSwitch = 6;
  const littleHands = control("little-hands");
  try {
    littleHands.checked = localStorage.getItem(LittleHandsMark) === "on";
  } catch (error) {
    // A browser that keeps nothing for the page: the box starts off.
  }
  page.littleHands = () => littleHands.checked;
  littleHands.addEventListener("change", function () {
    try {
      localStorage.setItem(LittleHandsMark, littleHands.checked ? "on" : "off");
    } catch (error) {
      // Not kept for the next visit; this game still plays that way.
    }
    queue({ kind: LittleHandsSwitch, key: "", numbers: [littleHands.checked ? 1 : 0, 0, 0, 0, 0, 0, 0] });
    canvas.focus();
  });

  // --- Switch play: the "Switch" box chooses no switch, one or two, and how often one
  // switch's frame moves on; the page remembers it and tells the game at its start and at
  // every change. A click, a tap or a key is a press of the switch. ---
  const SwitchPlayMark = "garmentia-switch";
  const SwitchPlayChoice = 7;
  const switchChoice = control("switch-play");
  const switchSeconds = control("switch-seconds");
  function chosenSwitchPlay() {
    return {
      switches: Number(switchChoice.value),
      milliseconds: Math.round(Number(switchSeconds.value) * 1000),
    };
  }
  function keepSwitchPlay(choice) {
    try {
      localStorage.setItem(SwitchPlayMark, JSON.stringify(choice));
    } catch (error) {
      // Not kept for the next visit; this game still plays that way.
    }
  }
  function restoreSwitchPlay() {
    try {
      const kept = JSON.parse(localStorage.getItem(SwitchPlayMark));
      if (!kept) return;
      switchChoice.value = String(kept.switches);
      switchSeconds.value = String(kept.milliseconds / 1000);
    } catch (error) {
      // Nothing kept (or not readable): the box starts off.
    }
  }
  function tellSwitchPlay() {
    const choice = chosenSwitchPlay();
    keepSwitchPlay(choice);
    queue({ kind: SwitchPlayChoice, key: "", numbers: [choice.switches, choice.milliseconds, 0, 0, 0, 0, 0] });
    canvas.focus();
  }
  restoreSwitchPlay();
  page.switchPlay = chosenSwitchPlay;
  switchChoice.addEventListener("change", tellSwitchPlay);
  switchSeconds.addEventListener("change", tellSwitchPlay);

  // --- Game controllers (the Gamepad API, in its standard layout): their buttons and left
  // stick go to the game, which gives them the meanings of its controller table. The page
  // looks at them once a frame, and only while one is connected. ---
  const PadButtonChange = 8;
  const PadStickMove = 9;
  // The standard layout's buttons in the order of the game's table: A, B, X, Y, Back,
  // Start, LB, RB, and the d-pad's up, down, left and right.
  const PadButtonsInTableOrder = [0, 1, 2, 3, 8, 9, 4, 5, 12, 13, 14, 15];
  const StickRest = 250; // thousandths: a stick at rest is never quite at 0
  const padsSeen = new Map();
  let padFrame = null;
  function tellPadButtons(pad, seen) {
    PadButtonsInTableOrder.forEach(function (standard, place) {
      const down = Boolean(pad && pad.buttons[standard] && pad.buttons[standard].pressed);
      if (down !== Boolean(seen.buttons[place]))
        queue({ kind: PadButtonChange, key: "", numbers: [place, down ? 1 : 0, 0, 0, 0, 0, 0] });
      seen.buttons[place] = down;
    });
  }
  // While pushed the stick is told every frame: the game moves the pointer as time goes.
  function tellPadStick(pad, seen) {
    let stick = pad ? [Math.round(pad.axes[0] * 1000), Math.round(pad.axes[1] * 1000)] : [0, 0];
    if (Math.hypot(stick[0], stick[1]) <= StickRest) stick = [0, 0];
    if (stick[0] !== 0 || stick[1] !== 0 || seen.stick[0] !== 0 || seen.stick[1] !== 0)
      queue({ kind: PadStickMove, key: "", numbers: [stick[0], stick[1], 0, 0, 0, 0, 0] });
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

  // --- One game after another. ---
  const playAgain = control("play-again");
  const savePicture = control("save-picture");
  page.gameStarting = function (folder, pictures, largestBytes) {
    gameFolder = folder;
    picturesFolder = pictures;
    page.largestImportBytes = largestBytes;
    page.gameFolder = folder;
    playing = true;
    page.exitStatus = null;
    page.gamesStarted += 1;
    playAgain.hidden = true;
    savePicture.disabled = false;
    canvas.focus();
  };
  page.gameOver = (status) => new Promise(function (resolve) {
    playing = false;
    events.length = 0;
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
  return page;
})();
