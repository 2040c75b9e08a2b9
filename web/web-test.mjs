// Plays the web page in headless chromium as a family would, and compares it with the
// headless backend's run of the same input: every settled canvas pixel for pixel, every
// saved picture and rewritten file byte for byte. The browser runs in real time and the
// headless run in virtual time, so each comparison waits (up to a limit) for the page to
// show the step's settled picture.
//
// With the mouse and keys: an import placed through the file picker (and a file that is no
// import refused when dropped on the page), the title, the credits, the sound question, the
// closet, a figure taken, the jackets opened and the imported jacket put on; the picture key
// and the "Save picture" button download the headless run's file; the idle page asks for no
// timer and no frame; after a reload the rewritten jackets come back from the browser's
// storage; Esc's closing screen leads to "Play again", which reaches the credits again; with
// the network gone the page starts and plays to the closet; "Start afresh" brings the
// shipped files back.
// On a narrow touch screen: the picture takes the full width; taps and held presses take a
// figure, open a door and put a jacket on; two fingers leave the game only while one finger
// has been held for a second.
// With the "Little hands" box checked (and remembered over a reload), the left button alone
// takes a figure and puts a jacket on.
// As a phone and as a tablet with touch, on a first visit: who is playing is asked once with
// two large pictured choices, every control is a thumb high and stays beside the picture in
// full screen, "Picture saved" with the download's name is said over the picture while the
// canvas keeps the game's picture; the sound box takes the game's sound off and on again
// and is remembered (a reloaded start stays silent); a tap right after the Little hands box
// changed is not lost. "Play again" lies beside the picture, not over it.
// On a browser store with no room for a large import, and on one too small for the shipped
// files: the page says so and no write-back waits forever; imports the game would not read
// are refused at the picker and when dropped; a stored file the game cannot read is kept at
// the next start, which says so.
// With a stand-in game controller (the Gamepad API's standard layout): the stick and the
// d-pad aim, B and A take a figure down, open the jackets and put one on. With the "Switch"
// box set to two: Space and Enter take a figure down and open the jackets' doors.
// No console warning or error may appear. Ends with what it measured of the page's speed
// goals (first picture, page size, idle CPU and the reload's first picture); in the mode
// `bench` as goal lines of `make bench`'s kind, failing when one is MISSED.
//
// Usage: node web-test.mjs GARMENTIA_BINARY PAGE_DIR SHOTS_DIR [test|bench]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { decodePng } from "./png-decode.mjs";
import { reportGoals } from "./web-goals.mjs";

const [binary, pageDir, shotsDir, mode = "test"] = process.argv.slice(2);
if (!binary || !pageDir || !shotsDir || !["test", "bench"].includes(mode)) {
  console.error("usage: node web-test.mjs GARMENTIA_BINARY PAGE_DIR SHOTS_DIR [test|bench]");
  process.exit(2);
}
const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const Width = 640;
const Height = 350;
const SettleLimitMs = 15000;
const IdleSeconds = 20;
// The import of the golden runs: the jacket on the third hanger, merged into JACKET.DWG.
const ImportFile = path.join(sourceDir, "tests", "golden", "files", "JACKET2A.DWG");
const RewrittenFile = "JACKET.DWG";
const SavedPictureName = /^Garmentia-\d{4}(-\d\d){5}(-\d+)?\.png$/;

// One step a line pair: what the player does, then the picture that must settle. The
// headless scripts are made from the same steps, so both runs get the same input.
const mouseSteps = [
  { shot: "title", input: [["wait", 1]] },
  // The first click starts the page's sound; the credits then hold still at the question.
  { shot: "sound-question", input: [["mouse", 320, 300], ["press", "left"], ["wait", 9]] },
  // "Yes" plays a tune of a few seconds before the closet opens.
  { shot: "closet", input: [["key", "y"], ["wait", 7]] },
  { shot: "figure-taken", input: [["mouse", 140, 20], ["wait", 0.2], ["press", "right"], ["wait", 2]] },
  { shot: "jackets-open", input: [["mouse", 60, 75], ["wait", 0.2], ["press", "left"], ["wait", 3]] },
  { shot: "dressed", input: [["mouse", 37, 71], ["wait", 0.2], ["press", "right"], ["wait", 3]] },
];
// Then the picture key: both runs save the dressed closet as a PNG file of their own.
const pictureKeyInput = [["key", "F12"], ["wait", 1]];
// The same play by touch: a tap is the left button where the finger lifts, a held press
// the right one ("tap" and "hold" are "mouse" and "press" in the headless script).
const touchSteps = [
  { shot: "title", input: [["wait", 1]] },
  { shot: "sound-question", input: [["tap", 320, 300], ["wait", 9]] },
  // A tap at the question is the left button: yes.
  { shot: "closet", input: [["tap", 320, 300], ["wait", 7]] },
  { shot: "figure-taken", input: [["hold", 140, 20], ["wait", 2]] },
  { shot: "jackets-open", input: [["tap", 60, 75], ["wait", 3]] },
  { shot: "dressed", input: [["hold", 37, 71], ["wait", 3]] },
];
// Little hands, chosen in the page's box: the left button alone takes a figure and puts a
// jacket on, as the headless run with --little-hands shows.
const leftClick = (x, y, after) => [["mouse", x, y], ["wait", 0.2], ["press", "left"], ["wait", after]];
const littleHandsSteps = [
  ...mouseSteps.slice(0, 3),
  { shot: "figure-taken", input: leftClick(140, 20, 2) },
  { shot: "jackets-open", input: leftClick(60, 75, 3) },
  { shot: "dressed", input: leftClick(37, 71, 3) },
];
// A game controller in the standard layout: the stick pushes the pointer against the top
// left corner (it stops there however long the push lasts), then the d-pad steps a pixel a
// press to each place and B or A acts; the headless run does the same with the mouse. How
// far a shorter push of the stick goes depends on the machine's speed, so it never makes one.
const stickToCorner = [["stick", -1, -1], ["wait", 2], ["stick", 0, 0], ["wait", 0.1]];
const CornerX = 2;
const CornerY = 2;
const padAim = (x, y) => [...stickToCorner, ["pad", "down", y - CornerY], ["pad", "right", x - CornerX]];
const padSteps = [
  { shot: "sound-question", input: [["wait", 11]], pad: [["wait", 11]] },
  // B, the right button, says no to the sound question: the page then asks for no sound.
  { shot: "closet", input: [["press", "right"], ["wait", 3]], pad: [["pad", "b", 1], ["wait", 3]] },
  { shot: "figure-taken", input: [["mouse", 148, 20], ["wait", 0.3], ["press", "right"], ["wait", 4]],
    pad: [...padAim(148, 20), ["pad", "b", 1], ["wait", 4]] },
  { shot: "jackets-open", input: [["mouse", 60, 75], ["wait", 0.3], ["press", "left"], ["wait", 4]],
    pad: [...padAim(60, 75), ["pad", "a", 1], ["wait", 4]] },
  { shot: "dressed", input: [["mouse", 53, 71], ["wait", 0.3], ["press", "right"], ["wait", 4]],
    pad: [...padAim(53, 71), ["pad", "b", 1], ["wait", 4]] },
];
// The standard layout's places of the buttons the test presses.
const PadButtonPlaces = { a: 0, b: 1, up: 12, down: 13, left: 14, right: 15 };
// Two switches chosen in the page's box at the closet: Space steps the frame, Enter acts.
// Enter takes the framed first shelf figure down; nine steps on frame the jackets' doors,
// which Enter opens. (The sound question is answered no: after yes, the headless run's
// figure was still half drawn twenty seconds after Enter.)
const spaces = (count) => Array.from({ length: count }, () => [["key", "Space"], ["wait", 0.1]]).flat();
const twoSwitchSteps = [
  { shot: "sound-question", input: [["wait", 11]] },
  { shot: "closet", input: [["key", "n"], ["wait", 3]] },
  { shot: "figure-taken", input: [["switch", "two"], ["wait", 0.5], ["key", "Enter"], ["wait", 4]] },
  { shot: "jackets-open", input: [...spaces(9), ["key", "Enter"], ["wait", 3]] },
];
// The credits after "Play again", and the closet a page started offline reaches.
const replaySteps = mouseSteps.slice(1, 3);

function headlessLines(input) {
  const lines = [];
  for (const [verb, ...args] of input) {
    if (verb === "tap" || verb === "hold") {
      lines.push(`mouse ${args[0]} ${args[1]}`, `press ${verb === "tap" ? "left" : "right"}`);
    } else {
      lines.push([verb, ...args].join(" "));
    }
  }
  return lines;
}

// The headless backend's run of `steps` (then `after`) in a fresh copy of the data with
// `imports`: its pictures decoded to RGB, the picture key's file and the files it rewrote.
function headlessRun(name, steps, after, imports, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "garmentia-web-test-"));
  fs.cpSync(path.join(sourceDir, "data"), folder, { recursive: true });
  for (const file of imports) fs.copyFileSync(file, path.join(folder, path.basename(file)));
  const lines = [];
  for (const step of steps) lines.push(...headlessLines(step.input), `shot ${step.shot}.png`);
  lines.push(...headlessLines(after), "end");
  fs.writeFileSync(path.join(folder, "play.script"), lines.join("\n") + "\n");
  execFileSync(path.resolve(binary), ["--headless", ...options, "--script", "play.script", "--shots", "shots"],
    { cwd: folder, stdio: ["ignore", "inherit", "inherit"], timeout: 60000 });
  const run = { pictures: {}, savedPicture: null, files: {} };
  for (const step of steps) {
    const file = path.join(folder, "shots", `${step.shot}.png`);
    fs.copyFileSync(file, path.join(shotsDir, `headless-${name}-${step.shot}.png`));
    run.pictures[step.shot] = decodePng(fs.readFileSync(file));
  }
  const saved = fs.readdirSync(path.join(folder, "shots")).filter((file) => SavedPictureName.test(file));
  if (saved.length > 1) throw new Error(`the headless run saved ${saved.length} pictures, not one`);
  if (saved.length === 1) run.savedPicture = fs.readFileSync(path.join(folder, "shots", saved[0]));
  run.files[RewrittenFile] = fs.readFileSync(path.join(folder, RewrittenFile));
  run.files.importLeft = fs.existsSync(path.join(folder, path.basename(ImportFile)));
  fs.rmSync(folder, { recursive: true, force: true });
  return run;
}

// The page's files; while `offline` is set it answers nothing and counts what was asked.
function serve(pageFolder) {
  const folder = path.resolve(pageFolder);
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png",
    ".webmanifest": "application/manifest+json" };
  const server = http.createServer((request, response) => {
    if (server.offline) {
      server.askedOffline.push(request.url);
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  server.offline = false;
  server.askedOffline = [];
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Read through a copy: the page's own canvas is drawn, never read.
async function canvasRgb(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d", { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// Pictures of different sizes differ everywhere.
function differingPixels(a, b) {
  if (a.length !== b.length) return Math.max(a.length, b.length) / 3;
  let count = 0;
  for (let i = 0; i < a.length / 3; ++i) {
    if (a[3 * i] !== b[3 * i] || a[3 * i + 1] !== b[3 * i + 1] || a[3 * i + 2] !== b[3 * i + 2]) ++count;
  }
  return count;
}

async function saveCanvas(page, name) {
  const url = await page.evaluate(() => document.getElementById("screen").toDataURL("image/png"));
  fs.writeFileSync(path.join(shotsDir, `browser-${name}.png`), Buffer.from(url.split(",")[1], "base64"));
}

// A file of the game's folder in the page, or null.
async function pageFile(page, name) {
  const base64 = await page.evaluate((name) => {
    const file = `${Module.garmentia.gameFolder}/${name}`;
    if (!Module.FS.analyzePath(file).exists) return null;
    let text = "";
    for (const byte of Module.FS.readFile(file)) text += String.fromCharCode(byte);
    return btoa(text);
  }, name);
  return base64 === null ? null : Buffer.from(base64, "base64");
}

// Where on the page the centre of screen pixel (x, y) is.
async function pagePoint(page, x, y) {
  const box = await page.locator("#screen").boundingBox();
  return [box.x + ((x + 0.5) * box.width) / Width, box.y + ((y + 0.5) * box.height) / Height];
}

// Touch through the browser's own input pipeline: fingers down, held, lifted.
async function touch(page, cdp, type, points) {
  await cdp.send("Input.dispatchTouchEvent", { type: type, touchPoints: points });
}

// A stand-in controller for the page's Gamepad API: one standard-layout pad whose buttons
// and stick the test sets, and which counts the controller events the game has taken.
function standInGamepad() {
  const pad = { id: "stand-in", index: 0, connected: true, mapping: "standard", timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.standInPad = pad;
  window.padEventsTaken = 0;
  navigator.getGamepads = () => [pad, null, null, null];
}

async function connectStandInGamepad(page) {
  await page.evaluate(() => {
    const take = Module.garmentia.takeEvent;
    Module.garmentia.takeEvent = function () {
      const event = take();
      // The page's kinds of a controller's button and stick.
      if (event && (event.kind === 8 || event.kind === 9)) window.padEventsTaken += 1;
      return event;
    };
    const event = new Event("gamepadconnected");
    event.gamepad = window.standInPad;
    window.dispatchEvent(event);
  });
}

// Sets the pad by `change`, then waits until the game has taken the page's event for it:
// each d-pad press must be a press of its own, or pixels would be lost.
async function changePad(page, change, argument) {
  const before = await page.evaluate(() => window.padEventsTaken);
  await page.evaluate(change, argument);
  await page.waitForFunction((before) => window.padEventsTaken > before, before, { timeout: SettleLimitMs });
}

async function pressPadButton(page, name) {
  for (const down of [true, false]) {
    await changePad(page, ([place, down]) => {
      const pad = window.standInPad;
      pad.buttons[place] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp += 1;
    }, [PadButtonPlaces[name], down]);
  }
}

async function moveStick(page, x, y) {
  await changePad(page, ([x, y]) => {
    window.standInPad.axes = [x, y, 0, 0];
    window.standInPad.timestamp += 1;
  }, [x, y]);
}

async function play(page, input, cdp) {
  for (const [verb, ...args] of input) {
    if (verb === "wait") await page.waitForTimeout(args[0] * 1000);
    if (verb === "mouse") await page.mouse.move(...(await pagePoint(page, args[0], args[1])));
    if (verb === "key") await page.keyboard.press(args[0]);
    if (verb === "press") {
      await page.mouse.down({ button: args[0] });
      await page.waitForTimeout(50);
      await page.mouse.up({ button: args[0] });
    }
    if (verb === "tap") await page.touchscreen.tap(...(await pagePoint(page, args[0], args[1])));
    if (verb === "stick") await moveStick(page, args[0], args[1]);
    if (verb === "pad") for (let press = 0; press < args[1]; ++press) await pressPadButton(page, args[0]);
    if (verb === "switch") await page.selectOption("#switch-play", { off: "0", one: "1", two: "2" }[args[0]]);
    if (verb === "hold") {
      const [x, y] = await pagePoint(page, args[0], args[1]);
      await touch(page, cdp, "touchStart", [{ x, y, id: 0 }]);
      await page.waitForTimeout(800);
      await touch(page, cdp, "touchEnd", []);
    }
  }
}

// Waits for the canvas to show `expected`; the number of pixels still differing at the limit.
async function settleOn(page, expected) {
  const deadline = Date.now() + SettleLimitMs;
  let differing = -1;
  while (Date.now() < deadline) {
    differing = differingPixels(await canvasRgb(page), expected);
    if (differing === 0) return 0;
    await page.waitForTimeout(200);
  }
  return differing;
}

// Plays the steps, comparing each settled picture; `checks` run after a step of their name.
async function playSteps(test, page, steps, expected, label, checks = {}, cdp = null) {
  for (const step of steps) {
    await play(page, step.input, cdp);
    const differing = await settleOn(page, expected.pictures[step.shot]);
    await saveCanvas(page, `${label}-${step.shot}`);
    console.log(`${label} ${step.shot}: ${differing === 0 ? "same picture" : `${differing} pixels differ`}`);
    if (differing !== 0) test.fail(`${label} ${step.shot}: ${differing} pixels differ from the headless picture`);
    if (checks[step.shot]) await checks[step.shot]();
  }
}

async function waitForFirstPicture(page) {
  await page.waitForFunction(() => window.Module && Module.garmentia && Module.garmentia.firstPictureMs !== null,
    null, { timeout: 20000 });
  return page.evaluate(() => Module.garmentia.firstPictureMs);
}

// CPU seconds used by the browser's whole process tree (browser, renderer, GPU, audio).
function browserCpuSeconds(userDataDir) {
  const processes = [];
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const command = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8");
      processes.push({ pid: Number(entry), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]),
        root: command.includes(userDataDir) && !command.includes("--type=") });
    } catch { /* the process ended meanwhile */ }
  }
  const inTree = new Set(processes.filter((p) => p.root).map((p) => p.pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const p of processes) {
      if (!inTree.has(p.pid) && inTree.has(p.parent)) { inTree.add(p.pid); grown = true; }
    }
  }
  const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim());
  return processes.filter((p) => inTree.has(p.pid)).reduce((sum, p) => sum + p.ticks, 0) / ticksPerSecond;
}

function pageBytes(folder) {
  return fs.readdirSync(folder).reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
}

// A browser of its own (its own storage) on the served page; every console warning or
// error and every page error fails the test.
// A family that has been here before chose the classic game then; `firstVisit` opens the
// page as on the very first visit, which asks who is playing.
async function openBrowser(test, name, options, firstVisit = false) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "garmentia-chromium-"));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    acceptDownloads: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    ...options,
  });
  const page = context.pages()[0] || (await context.newPage());
  if (!firstVisit) {
    await page.addInitScript(() => {
      if (localStorage.getItem("garmentia-little-hands") === null) localStorage.setItem("garmentia-little-hands", "off");
    });
  }
  page.on("pageerror", (error) => test.fail(`${name}: page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "warning" || message.type() === "error")
      test.fail(`${name}: console ${message.type()}: ${message.text()}`);
  });
  return { context, page, userDataDir,
    close: async () => {
      await context.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    } };
}

// The next download the page offers after `action`: its name and bytes. On two busy cores
// the browser took over ten seconds to hand one over.
async function downloadAfter(page, action) {
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 60000 }), action()]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

function checkPicture(test, what, download, expected) {
  fs.writeFileSync(path.join(shotsDir, `browser-${what.replace(/ /g, "-")}.png`), download.bytes);
  const same = expected && download.bytes.equals(expected);
  console.log(`${what}: downloaded ${download.name}, ${same ? "the headless file byte for byte" : "NOT the headless file"}`);
  if (!SavedPictureName.test(download.name)) test.fail(`${what}: the download is named ${download.name}`);
  if (!same) test.fail(`${what}: the downloaded picture differs from the headless run's file`);
}

async function checkRewrite(test, page, expected, when) {
  const stored = await pageFile(page, RewrittenFile);
  const importLeft = (await pageFile(page, path.basename(ImportFile))) !== null;
  const same = stored !== null && stored.equals(expected.files[RewrittenFile]);
  console.log(`${when}: ${RewrittenFile} ${same ? "is the headless rewrite" : "differs from the headless rewrite"}, ` +
    `the import ${importLeft ? "is still there" : "is gone"}`);
  if (!same) test.fail(`${when}: the stored ${RewrittenFile} is not the headless run's rewrite`);
  if (importLeft !== expected.files.importLeft) test.fail(`${when}: the merged import is still in the folder`);
}

// The page's timers and frames from now on, counted (for the idle page).
async function countTimers(page) {
  await page.evaluate(() => {
    window.timersAsked = 0;
    for (const name of ["setTimeout", "setInterval", "requestAnimationFrame", "requestIdleCallback"]) {
      const original = window[name];
      if (!original) continue;
      window[name] = function () {
        window.timersAsked += 1;
        return original.apply(this, arguments);
      };
    }
  });
}

// With the mouse and keys, on the desktop.
async function playWithMouse(test, server, url, headless, measured) {
  const browser = await openBrowser(test, "desktop", { viewport: { width: 1280, height: 1000 } });
  const { page } = browser;
  try {
    await page.goto(url);
    measured.web_first_picture_s = (await waitForFirstPicture(page)) / 1000;
    await page.setInputFiles("#import-file", ImportFile);
    await page.waitForFunction(() => /Imported JACKET2A\.DWG/.test(document.getElementById("sign").textContent));
    await dropOnPage(test, page);
    const audioBefore = await page.evaluate(() => Module.garmentia.audioState());
    await playSteps(test, page, mouseSteps, headless.mouse, "mouse", {
      "sound-question": async () => {
        await page.waitForFunction(() => Module.garmentia.audioState() === "running", null, { timeout: 5000 })
          .catch(() => {});
        const audioAfter = await page.evaluate(() => Module.garmentia.audioState());
        console.log(`sound before the first click: ${audioBefore}, after: ${audioAfter}`);
        if (audioBefore !== "none" || audioAfter !== "running")
          test.fail(`sound should start with the first click (before: ${audioBefore}, after: ${audioAfter})`);
      },
      closet: async () => {
        // Yes played its tune through the page's sound.
        const loudest = await page.evaluate(() => Module.garmentia.loudestSample);
        console.log(`loudest sample played: ${loudest.toFixed(3)}`);
        if (!(loudest > 0.05)) test.fail(`the tune after Yes was not heard (loudest sample ${loudest})`);
      },
    });
    await checkRewrite(test, page, headless.mouse, "after dressing");
    checkPicture(test, "picture key", await downloadAfter(page, () => play(page, pictureKeyInput)),
      headless.mouse.savedPicture);
    checkPicture(test, "save picture button",
      await downloadAfter(page, () => page.click("#save-picture")), headless.mouse.savedPicture);
    const sign = await page.textContent("#sign");
    if (!/^Picture saved: Garmentia-/.test(sign)) test.fail(`no sign that the picture was saved ("${sign}")`);
    await page.waitForFunction(() => document.getElementById("sign").textContent === "", null, { timeout: 4000 })
      .catch(() => test.fail("the sign that the picture was saved did not go after two seconds"));

    await page.waitForTimeout(1000);
    await countTimers(page);
    const cpuBefore = browserCpuSeconds(browser.userDataDir);
    await page.waitForTimeout(IdleSeconds * 1000);
    measured.web_idle_page_core_percent = ((browserCpuSeconds(browser.userDataDir) - cpuBefore) / IdleSeconds) * 100;
    const timers = await page.evaluate(() => window.timersAsked);
    console.log(`idle page: ${timers} timers or frames asked for in ${IdleSeconds} s, sound ${await page.evaluate(() => Module.garmentia.audioState())}`);
    if (timers !== 0) test.fail(`the idle page asked for ${timers} timers or frames`);

    await page.reload();
    measured.web_reload_first_picture_s = (await waitForFirstPicture(page)) / 1000;
    await checkRewrite(test, page, headless.mouse, "after a reload");
    await playAgain(test, page, headless.mouse);
    await startOffline(test, server, browser, headless.mouse);
    await startAfresh(test, page);
  } finally {
    await browser.close();
  }
}

// A file dropped on the page: `contents` is its text, or a number of zero bytes.
async function dropFile(page, name, contents) {
  const transfer = await page.evaluateHandle(([name, contents]) => {
    const data = new DataTransfer();
    data.items.add(new File([typeof contents === "number" ? new Uint8Array(contents) : contents], name));
    return data;
  }, [name, contents]);
  await page.dispatchEvent("#stage", "dragover", { dataTransfer: transfer });
  await page.dispatchEvent("#stage", "drop", { dataTransfer: transfer });
}

// A file that is no drawing to import, dropped on the page, is refused.
async function dropOnPage(test, page) {
  await dropFile(page, "notes.txt", "a note");
  await page.waitForFunction(() => /Not a drawing to import: notes\.txt/.test(document.getElementById("sign").textContent))
    .catch(() => test.fail("a dropped file that is no import was not refused"));
  if ((await pageFile(page, "notes.txt")) !== null) test.fail("a dropped file that is no import was placed");
}

// Esc in the closet: the closing screen, then "Play again" starts a game in the same page.
async function playAgain(test, page, expected) {
  await play(page, [["mouse", 320, 300], ["press", "left"], ["wait", 9.5], ["key", "n"], ["wait", 1], ["key", "Escape"]]);
  await page.waitForSelector("#play-again", { state: "visible", timeout: 15000 });
  // Beside the game's closing banner, never over the picture.
  const button = await page.locator("#play-again").boundingBox();
  const picture = await page.locator("#screen").boundingBox();
  const over = button.y < picture.y + picture.height && button.y + button.height > picture.y &&
    button.x < picture.x + picture.width && button.x + button.width > picture.x;
  await page.screenshot({ path: path.join(shotsDir, "browser-play-again.png") });
  if (over) test.fail("Play again lies over the game's picture");
  const status = await page.evaluate(() => Module.garmentia.exitStatus);
  if (status !== 0) test.fail(`the game ended with ${status}, not 0`);
  await page.click("#play-again");
  await page.waitForFunction(() => Module.garmentia.gamesStarted === 2 && Module.garmentia.exitStatus === null);
  await playSteps(test, page, [{ shot: "sound-question", input: [["wait", 9]] }], expected, "play-again");
}

// With the network gone the page comes from the service worker's cache and plays.
async function startOffline(test, server, browser, expected) {
  const { page, context } = browser;
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await context.setOffline(true);
  server.offline = true;
  try {
    await page.reload();
    await waitForFirstPicture(page);
    await playSteps(test, page, [mouseSteps[0], ...replaySteps], expected, "offline");
    // The browser's own look for a newer worker goes past the offline switch; it fails and
    // changes nothing. Anything else asked of the server would be a file the page lacked.
    const asked = server.askedOffline.filter((url) => url !== "/service-worker.js");
    if (asked.length > 0) test.fail(`offline, the page asked the server for ${asked.join(", ")}`);
  } finally {
    server.offline = false;
    await context.setOffline(false);
  }
}

// "Start afresh" asks first; taken, it empties the stored folder and the page starts again
// with the shipped files.
async function startAfresh(test, page) {
  const shipped = fs.readFileSync(path.join(sourceDir, "data", RewrittenFile));
  page.once("dialog", (dialog) => dialog.dismiss());
  await page.click("#afresh");
  const kept = await pageFile(page, RewrittenFile);
  if (kept === null || kept.equals(shipped)) test.fail("Start afresh emptied the folder although the player said no");
  page.once("dialog", (dialog) => dialog.accept());
  await Promise.all([page.waitForEvent("load"), page.click("#afresh")]);
  await waitForFirstPicture(page);
  const fresh = await pageFile(page, RewrittenFile);
  const same = fresh !== null && fresh.equals(shipped);
  console.log(`start afresh: ${RewrittenFile} is ${same ? "the shipped file again" : "NOT the shipped file"}`);
  if (!same) test.fail(`after Start afresh the stored ${RewrittenFile} is not the shipped one`);
}

// Waits for the line under the picture to say `pattern`.
async function expectSign(test, page, pattern, what) {
  const said = await page.waitForFunction((source) => new RegExp(source).test(document.getElementById("sign").textContent),
    pattern.source, { timeout: SettleLimitMs }).then(() => true, () => false);
  console.log(`${what}: ${said ? "said so" : `NOT said (the line reads "${await page.textContent("#sign")}")`}`);
  if (!said) test.fail(`${what}: the page did not say ${pattern}`);
}

// A browser whose storage for the page holds `quotaBytes`, on the page. The browser takes
// the quota as it stands when the page first opens its storage.
async function openWithQuota(test, name, url, quotaBytes) {
  const browser = await openBrowser(test, name, { viewport: { width: 1280, height: 1000 } });
  const cdp = await browser.context.newCDPSession(browser.page);
  await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(url).origin, quotaSize: quotaBytes });
  await browser.page.goto(url);
  await waitForFirstPicture(browser.page);
  return browser;
}

// A store that takes the shipped files but gives up any write of a file over 1 MiB, as a
// full one gives up at its commit (the test's own failing IndexedDB): the page refuses at its
// picker and at a drop what the game would not read, says that the import it could not keep
// is not imported, and imports a small one right after it; after a reload only the small one
// is there. A store too small even for the shipped files (a quota): the game starts (no
// write-back waits forever), and the page says its files last only while it is open.
async function playWithFullStore(test, url) {
  const full = await openBrowser(test, "full-store", { viewport: { width: 1280, height: 1000 } });
  try {
    const { page } = full;
    await page.addInitScript((roomBytes) => {
      window.storeRoomBytes = roomBytes;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value) {
        const request = put.apply(this, arguments);
        if (value && value.contents && value.contents.length > window.storeRoomBytes) this.transaction.abort();
        return request;
      };
    }, 1 << 20);
    await page.goto(url);
    await waitForFirstPicture(page);
    const largest = await page.evaluate(() => Module.garmentia.largestImportBytes);
    const zeros = (name, bytes) => ({ name, mimeType: "application/octet-stream", buffer: Buffer.alloc(bytes) });
    const tooLarge = (name) => new RegExp(`Too large to import \\(over ${largest / 1048576} MiB\\): ${name}`);
    await page.setInputFiles("#import-file", zeros("JACKET3A.DWG", largest + 1));
    await expectSign(test, page, tooLarge("JACKET3A.DWG"), "an import over the read limit, picked");
    await dropFile(page, "JACKET4A.DWG", largest + 1);
    await expectSign(test, page, tooLarge("JACKET4A.DWG"), "an import over the read limit, dropped");
    await page.setInputFiles("#import-file", zeros("JACKET5A.DWG", largest));
    await expectSign(test, page, /Not imported, as the browser did not keep the game's files \(AbortError\): JACKET5A\.DWG/,
      "an import the store gives up");
    await page.setInputFiles("#import-file", ImportFile);
    await expectSign(test, page, /Imported JACKET2A\.DWG/, "a small import after it");
    await page.reload();
    await waitForFirstPicture(page);
    const kept = await pageFile(page, path.basename(ImportFile));
    if (!kept || !kept.equals(fs.readFileSync(ImportFile))) test.fail("after a reload the small import is not stored");
    for (const name of ["JACKET3A.DWG", "JACKET4A.DWG", "JACKET5A.DWG"]) {
      if ((await pageFile(page, name)) !== null) test.fail(`the refused ${name} is in the game's folder`);
    }
    await rewriteOnAStoreThatGivesUp(test, page);
  } finally {
    await full.close();
  }
  const tiny = await openWithQuota(test, "tiny-store", url, 64 << 10);
  try {
    await expectSign(test, tiny.page, /storage for this page is full: the latest changes last only while the page is open/,
      "a store too small for the shipped files");
  } finally {
    await tiny.close();
  }
}

// The game merges the stored import while the store gives up every write: the game plays
// on to its end, the page says the storage did not keep the files, and after a reload
// nothing is lost: the store holds the folder as before (the shipped jackets and the
// import, to be merged again). The reload's store has room again (the test's failing store
// starts as before), and its first kept write-back leaves nothing to say.
async function rewriteOnAStoreThatGivesUp(test, page) {
  const trouble = /did not keep the game's files \(\w+\): the latest changes last only while the page is open/;
  await page.evaluate(() => { window.storeRoomBytes = -1; });
  for (const step of mouseSteps) await play(page, step.input);
  await saveCanvas(page, "failing-store-dressed");
  await expectSign(test, page, trouble, "the game's rewrite on a store that gives up");
  await play(page, [["key", "Escape"], ["wait", 1], ["key", "Escape"]]);
  const ended = await page.waitForSelector("#play-again", { state: "visible", timeout: SettleLimitMs }).then(() => true, () => false);
  if (!ended) test.fail("the game did not end after a write-back the store gave up");
  await page.reload();
  await waitForFirstPicture(page);
  const jackets = await pageFile(page, RewrittenFile);
  const importKept = (await pageFile(page, path.basename(ImportFile))) !== null;
  const asBefore = jackets && jackets.equals(fs.readFileSync(path.join(sourceDir, "data", RewrittenFile))) && importKept;
  console.log(`after a reload: the store holds ${asBefore ? "the folder as before the failed write-backs" : "NOT the folder as before"}`);
  if (!asBefore) test.fail("after write-backs the store gave up, the stored folder is not as it was before them");
  await expectSign(test, page, /^$/, "a start on the store with room again");
}

// A stored file the game cannot read (merges grew it past the read limit) is kept by the
// next start, which says so, rather than taken for missing and replaced by the shipped file.
async function keepUnreadableStoredFile(test, url) {
  const browser = await openBrowser(test, "unreadable", { viewport: { width: 1280, height: 1000 } });
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForFirstPicture(page);
    const bytes = await page.evaluate(() => Module.garmentia.largestImportBytes + 1);
    await page.evaluate(async ([name, bytes]) => {
      Module.FS.writeFile(`${Module.garmentia.gameFolder}/${name}`, new Uint8Array(bytes));
      await Module.garmentia.keepStorage();
    }, [RewrittenFile, bytes]);
    await page.reload();
    await waitForFirstPicture(page);
    await expectSign(test, page, new RegExp(`The game cannot read the stored ${RewrittenFile}: kept as stored`),
      "a stored file the game cannot read");
    const stored = await pageFile(page, RewrittenFile);
    if (!stored || stored.length !== bytes) test.fail(`the unreadable ${RewrittenFile} was replaced at the start`);
  } finally {
    await browser.close();
  }
}

// The box is remembered by the page: checked, then the page loaded again, the game plays
// the little-hands way from its start.
async function playWithLittleHands(test, url, headless) {
  const browser = await openBrowser(test, "little-hands", { viewport: { width: 1280, height: 1000 } });
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForFirstPicture(page);
    await page.check("#little-hands");
    await page.reload();
    await waitForFirstPicture(page);
    const kept = await page.isChecked("#little-hands");
    console.log(`little hands after a reload: ${kept ? "still chosen" : "forgotten"}`);
    if (!kept) test.fail("the page forgot the little-hands choice");
    await playSteps(test, page, littleHandsSteps, headless.littleHands, "little-hands");
  } finally {
    await browser.close();
  }
}

// The first visit asks who is playing: two large choices, each with a picture; the answer
// is remembered (the question is not asked again after a reload) and is the box's setting.
async function chooseWhoPlays(test, page, label, choice) {
  const asked = await page.isVisible("#who-plays");
  const choices = await page.$$eval("#who-plays button", (buttons) => buttons.map((button) => {
    const box = button.getBoundingClientRect();
    const picture = button.querySelector("img, svg").getBoundingClientRect();
    const shown = button.querySelector("img") ? button.querySelector("img").complete &&
      button.querySelector("img").naturalWidth > 0 : true;
    return { width: box.width, height: box.height, picture: Math.min(picture.width, picture.height), shown };
  }));
  await page.screenshot({ path: path.join(shotsDir, `browser-${label}-who-plays.png`) });
  console.log(`${label} first visit: ${asked ? "asks who is playing" : "asks NOTHING"}, choices ` +
    choices.map((c) => `${c.width.toFixed(0)}x${c.height.toFixed(0)} with a ${c.picture.toFixed(0)} px picture`).join(", "));
  if (!asked) test.fail(`${label}: a first visit did not ask who is playing`);
  if (choices.length !== 2 || choices.some((c) => c.height < 88 || c.width < 200 || c.picture < 64 || !c.shown))
    test.fail(`${label}: the first visit's choices are not two large ones with a picture each`);
  await page.tap(`#who-plays button${choice === "classic" ? ".classic" : ":not(.classic)"}`);
  const littleHands = await page.isChecked("#little-hands");
  if (await page.isVisible("#who-plays")) test.fail(`${label}: the question stayed after the answer`);
  if (littleHands !== (choice === "little hands")) test.fail(`${label}: choosing ${choice} left Little hands ${littleHands ? "on" : "off"}`);
}

// Every control a thumb's height, the Little hands explanation in words on the page, and in
// full screen every control still there, beside the picture and not over it.
async function checkControls(test, page, label) {
  const sizes = () => page.$$eval("#controls button:not([hidden]), #controls label, #controls select, #controls input[type=number]", (controls) =>
    controls.map((control) => ({ name: control.id || control.textContent.trim().split(/\s+/)[0],
      height: control.getBoundingClientRect().height })));
  const lowest = (await sizes()).reduce((low, c) => (c.height < low.height ? c : low));
  console.log(`${label}: the lowest control is ${lowest.name}, ${lowest.height.toFixed(0)} px high`);
  if (lowest.height < 44) test.fail(`${label}: ${lowest.name} is ${lowest.height} px high, under 44`);
  const explained = await page.isVisible("#controls .note");
  if (!explained) test.fail(`${label}: the Little hands explanation is not on view`);
  await page.tap("#fullscreen");
  const full = await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 })
    .then(() => true, () => false);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shotsDir, `browser-${label}-full-screen.png`) });
  const layout = await page.evaluate(() => {
    const picture = document.getElementById("screen").getBoundingClientRect();
    const outside = (box) => box.bottom <= picture.top + 0.5 || box.top >= picture.bottom - 0.5 ||
      box.right <= picture.left + 0.5 || box.left >= picture.right - 0.5;
    const controls = [...document.querySelectorAll("#controls button:not([hidden]), #controls label")];
    return { count: controls.length, reachable: controls.filter((control) => {
      const box = control.getBoundingClientRect();
      return box.height > 0 && box.top >= 0 && box.bottom <= innerHeight && outside(box);
    }).length };
  });
  console.log(`${label} full screen: ${full ? "on" : "NOT on"}, ${layout.reachable} of ${layout.count} controls on view beside the picture`);
  if (!full) test.fail(`${label}: Full screen did not take the screen`);
  if (layout.reachable !== layout.count) test.fail(`${label}: in full screen ${layout.count - layout.reachable} controls are hidden or over the picture`);
  if ((await sizes()).some((c) => c.height < 44)) test.fail(`${label}: a control is under 44 px high in full screen`);
}

// Save picture in full screen: the page says so over the picture, naming the download, and
// the game's picture stays as it was (nothing is drawn into the canvas; that the file is
// the game's own, overlay or not, the mouse run shows byte for byte).
async function checkSavedOverlay(test, page, label, shownPicture) {
  const download = await downloadAfter(page, () => page.tap("#save-picture"));
  const overlay = await page.evaluate(() => {
    const said = document.getElementById("saved-overlay");
    const box = said.getBoundingClientRect(), picture = document.getElementById("screen").getBoundingClientRect();
    return { text: said.hidden ? "" : said.textContent, inside: box.left >= picture.left && box.right <= picture.right &&
      box.top >= picture.top && box.bottom <= picture.bottom, fontPx: parseFloat(getComputedStyle(said).fontSize) };
  });
  await page.screenshot({ path: path.join(shotsDir, `browser-${label}-picture-saved.png`) });
  const differing = differingPixels(await canvasRgb(page), shownPicture);
  console.log(`${label} save picture: downloaded ${download.name}; over the picture "${overlay.text}" ` +
    `(${overlay.fontPx} px); the canvas ${differing === 0 ? "unchanged" : `${differing} pixels changed`}`);
  if (!SavedPictureName.test(download.name)) test.fail(`${label}: the download is named ${download.name}`);
  if (!overlay.text.startsWith("Picture saved") || !overlay.text.includes(download.name) || !overlay.inside)
    test.fail(`${label}: no "Picture saved" naming ${download.name} over the picture ("${overlay.text}")`);
  if (overlay.fontPx < 16) test.fail(`${label}: the picture-saved words are ${overlay.fontPx} px, too small`);
  if (differing !== 0) test.fail(`${label}: saving the picture changed ${differing} pixels of the canvas`);
  const gone = await page.waitForFunction(() => document.getElementById("saved-overlay").hidden, null, { timeout: 6000 })
    .then(() => true, () => false);
  if (!gone) test.fail(`${label}: the picture-saved words stay over the picture`);
}

// The sound box is the game's sound key: off, the game says its sound is off and nothing is
// heard, even a door's sound; on again, the game says so and its click is heard.
async function checkSoundBox(test, page, cdp, label) {
  const gameSound = (on) => page.waitForFunction((on) => Module.garmentia.gameSoundOn() === on, on, { timeout: SettleLimitMs })
    .then(() => true, () => false);
  await page.tap("#sound");
  const off = await gameSound(false);
  await page.evaluate(() => { Module.garmentia.loudestSample = 0; });
  await play(page, [["tap", 60, 180], ["wait", 2]], cdp);
  const loudestOff = await page.evaluate(() => Module.garmentia.loudestSample);
  await page.tap("#sound");
  const on = await gameSound(true);
  await page.waitForTimeout(1000);
  const loudestOn = await page.evaluate(() => Module.garmentia.loudestSample);
  console.log(`${label} sound box: off ${off ? "the game's sound went off" : "the game's sound did NOT go off"}, loudest ${loudestOff}; ` +
    `on ${on ? "the game's sound came on" : "the game's sound did NOT come on"}, loudest ${loudestOn.toFixed(3)}`);
  if (!off || loudestOff !== 0) test.fail(`${label}: the sound box did not silence the game`);
  if (!on || !(loudestOn > 0.05)) test.fail(`${label}: the sound box did not bring the sound back`);
}

// A tablet held sideways, first visited by a child: little hands chosen, the controls a
// thumb high and there in full screen, a tap right after the box changed is not lost, the
// picture saved is said over the picture. A sound switched off stays off after a reload: the
// start is silent and the game follows the box once its question is answered (by any tap).
async function playOnTablet(test, url, headless) {
  const browser = await openBrowser(test, "tablet", { viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true }, true);
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForFirstPicture(page);
    await chooseWhoPlays(test, page, "tablet", "little hands");
    const cdp = await browser.context.newCDPSession(page);
    await play(page, [["wait", 9], ["tap", 320, 300], ["wait", 9]], cdp);
    await checkControls(test, page, "tablet");
    // The box off and on again, and at once a tap on the first figure: it is taken.
    await page.tap("#little-hands");
    await page.tap("#little-hands");
    await page.waitForTimeout(150);
    await playSteps(test, page, [{ shot: "figure-taken", input: [["tap", 140, 20], ["wait", 2]] }],
      headless.littleHands, "tablet-tap-after-box", {}, cdp);
    await checkSavedOverlay(test, page, "tablet", headless.littleHands.pictures["figure-taken"]);
    await page.tap("#sound");
    await page.reload();
    await waitForFirstPicture(page);
    const kept = !(await page.isChecked("#sound")) && !(await page.isVisible("#who-plays"));
    await play(page, [["tap", 320, 200], ["wait", 9], ["tap", 320, 300]], cdp);
    const followed = await page.waitForFunction(() => Module.garmentia.gameSoundOn() === false, null, { timeout: SettleLimitMs })
      .then(() => true, () => false);
    await page.waitForTimeout(3000);
    const loudest = await page.evaluate(() => Module.garmentia.loudestSample);
    console.log(`tablet after a reload: sound box ${kept ? "still off" : "NOT kept"}; after the question the game's sound is ` +
      `${followed ? "off" : "NOT off"}; loudest sample ${loudest}`);
    if (!kept) test.fail("the tablet's page forgot the sound box or asked who is playing again");
    if (!followed || loudest !== 0) test.fail("a start with the sound remembered off was heard");
  } finally {
    await browser.close();
  }
}

// On a narrow touch screen in portrait.
async function playWithTouch(test, url, headless) {
  const viewport = { width: 390, height: 844 };
  const browser = await openBrowser(test, "touch", { viewport, hasTouch: true, isMobile: true }, true);
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForFirstPicture(page);
    await chooseWhoPlays(test, page, "phone", "classic");
    const box = await page.locator("#screen").boundingBox();
    console.log(`portrait ${viewport.width} px wide: the picture is ${box.width.toFixed(0)} px wide`);
    if (Math.abs(box.width - viewport.width) > 1) test.fail(`the picture is ${box.width} px wide, not the full ${viewport.width}`);
    const cdp = await browser.context.newCDPSession(page);
    await playSteps(test, page, touchSteps, headless.touch, "touch", {}, cdp);
    await checkControls(test, page, "phone");
    await checkSavedOverlay(test, page, "phone", headless.touch.pictures.dressed);
    await checkSoundBox(test, page, cdp, "phone");
    // Two fingers at once are no way out; after a finger held for a second, they are.
    const [x, y] = await pagePoint(page, 320, 200);
    await touch(page, cdp, "touchStart", [{ x, y, id: 0 }, { x: x + 60, y, id: 1 }]);
    await touch(page, cdp, "touchEnd", []);
    await page.waitForTimeout(1500);
    if (await page.evaluate(() => Module.garmentia.exitStatus !== null)) test.fail("two fingers at once ended the game");
    await touch(page, cdp, "touchStart", [{ x, y, id: 0 }]);
    await page.waitForTimeout(1200);
    await touch(page, cdp, "touchStart", [{ x, y, id: 0 }, { x: x + 60, y, id: 1 }]);
    await touch(page, cdp, "touchEnd", []);
    const ended = await page.waitForSelector("#play-again", { state: "visible", timeout: 15000 }).then(() => true, () => false);
    console.log(`two fingers after a held one: ${ended ? "the game ended, Play again is offered" : "the game goes on"}`);
    if (!ended) test.fail("two fingers after a finger held for a second did not end the game");
  } finally {
    await browser.close();
  }
}

// With a controller alone, on the desktop: the stick and the d-pad aim, B and A act.
async function playWithGamepad(test, url, headless) {
  const browser = await openBrowser(test, "gamepad", { viewport: { width: 1280, height: 1000 } });
  const { page } = browser;
  try {
    await page.addInitScript(standInGamepad);
    await page.goto(url);
    await waitForFirstPicture(page);
    await connectStandInGamepad(page);
    await playSteps(test, page, padSteps.map((step) => ({ shot: step.shot, input: step.pad })), headless.pad, "gamepad");
  } finally {
    await browser.close();
  }
}

// The "Switch" box set to two switches: Space steps the frame and Enter acts.
async function playWithTwoSwitches(test, url, headless) {
  const browser = await openBrowser(test, "two-switches", { viewport: { width: 1280, height: 1000 } });
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForFirstPicture(page);
    await playSteps(test, page, twoSwitchSteps, headless.twoSwitches, "two-switches");
  } finally {
    await browser.close();
  }
}

async function main() {
  const started = Date.now();
  const test = { failures: [], fail(text) { this.failures.push(text); } };
  fs.mkdirSync(shotsDir, { recursive: true });
  const headless = {
    mouse: headlessRun("mouse", mouseSteps, pictureKeyInput, [ImportFile]),
    touch: headlessRun("touch", touchSteps, [], []),
    littleHands: headlessRun("little-hands", littleHandsSteps, [], [], ["--little-hands"]),
    pad: headlessRun("gamepad", padSteps, [], []),
    twoSwitches: headlessRun("two-switches", twoSwitchSteps, [], []),
  };
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const measured = {};
  try {
    await playWithMouse(test, server, url, headless, measured);
    await playWithTouch(test, url, headless);
    await playWithLittleHands(test, url, headless);
    await playOnTablet(test, url, headless);
    await playWithGamepad(test, url, headless);
    await playWithTwoSwitches(test, url, headless);
    await playWithFullStore(test, url);
    await keepUnreadableStoredFile(test, url);
  } finally {
    server.close();
  }
  measured.web_page_files_mb = pageBytes(pageDir) / 1048576;
  console.log(`web test took ${((Date.now() - started) / 1000).toFixed(0)} s`);
  for (const failure of reportGoals(measured, mode === "bench")) test.fail(failure);
  if (test.failures.length > 0) {
    for (const failure of test.failures) console.error(`FAILED: ${failure}`);
    process.exit(1);
  }
  console.log("web test: ok");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
