// Plays the web page in headless chromium through the title, the credits, the sound
// question, the closet, taking a figure, opening the jackets and dressing the figure, and
// compares the canvas pixel for pixel with the headless backend's screenshots of the same
// script. The browser runs in real time and the headless run in virtual time, so each
// comparison waits (up to a limit) for the page to show the step's settled picture.
// Also checks that sound starts with the first click, and measures the first picture
// time, the page's size and the idle page's CPU.
//
// Usage: node web-test.mjs GARMENTIA_BINARY PAGE_DIR SHOTS_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { decodePng } from "./png-decode.mjs";

const [binary, pageDir, shotsDir] = process.argv.slice(2);
if (!binary || !pageDir || !shotsDir) {
  console.error("usage: node web-test.mjs GARMENTIA_BINARY PAGE_DIR SHOTS_DIR");
  process.exit(2);
}
const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const Width = 640;
const Height = 350;
const SettleLimitMs = 15000;
const IdleSeconds = 20;

// One step a line pair: what the player does, then the picture that must settle. The
// headless script is made from the same steps, so both runs get the same input.
const steps = [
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
const SavedPicturesFolder = "/home/web_user/Pictures/Garmentia";

function headlessScript() {
  const lines = [];
  for (const step of steps) {
    for (const [verb, ...args] of step.input) lines.push([verb, ...args].join(" "));
    lines.push(`shot ${step.shot}.png`);
  }
  for (const [verb, ...args] of pictureKeyInput) lines.push([verb, ...args].join(" "));
  lines.push("end");
  return lines.join("\n") + "\n";
}

// The headless backend's pictures of the same play, decoded to RGB.
function headlessPictures() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "garmentia-web-test-"));
  fs.cpSync(path.join(sourceDir, "data"), folder, { recursive: true });
  fs.writeFileSync(path.join(folder, "play.script"), headlessScript());
  execFileSync(path.resolve(binary), ["--headless", "--script", "play.script", "--shots", "shots"],
    { cwd: folder, stdio: ["ignore", "inherit", "inherit"], timeout: 60000 });
  const pictures = {};
  for (const step of steps) {
    const file = path.join(folder, "shots", `${step.shot}.png`);
    fs.copyFileSync(file, path.join(shotsDir, `headless-${step.shot}.png`));
    pictures[step.shot] = decodePng(fs.readFileSync(file));
  }
  const saved = fs.readdirSync(path.join(folder, "shots")).filter((name) => name.startsWith("Garmentia-"));
  if (saved.length !== 1) throw new Error(`the headless run saved ${saved.length} pictures, not one`);
  pictures.saved = decodePng(fs.readFileSync(path.join(folder, "shots", saved[0])));
  fs.rmSync(folder, { recursive: true, force: true });
  return pictures;
}

function serve(pageFolder) {
  const folder = path.resolve(pageFolder);
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream" };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function canvasRgb(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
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

// The one PNG file the picture key saved in the page's memory, or null.
async function savedPicture(page) {
  const base64 = await page.evaluate((folder) => {
    const names = Module.FS.analyzePath(folder).exists ? Module.FS.readdir(folder).filter((n) => n.endsWith(".png")) : [];
    if (names.length !== 1) return null;
    const bytes = Module.FS.readFile(`${folder}/${names[0]}`);
    let text = "";
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  }, SavedPicturesFolder);
  return base64 ? Buffer.from(base64, "base64") : null;
}

// Where on the page the centre of screen pixel (x, y) is.
async function pagePoint(page, x, y) {
  const box = await page.locator("#screen").boundingBox();
  return [box.x + ((x + 0.5) * box.width) / Width, box.y + ((y + 0.5) * box.height) / Height];
}

async function play(page, input) {
  for (const [verb, ...args] of input) {
    if (verb === "wait") await page.waitForTimeout(args[0] * 1000);
    if (verb === "mouse") await page.mouse.move(...(await pagePoint(page, args[0], args[1])));
    if (verb === "key") await page.keyboard.press(args[0]);
    if (verb === "press") {
      await page.mouse.down({ button: args[0] });
      await page.waitForTimeout(50);
      await page.mouse.up({ button: args[0] });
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

async function main() {
  const started = Date.now();
  fs.mkdirSync(shotsDir, { recursive: true });
  const expected = headlessPictures();
  const server = await serve(pageDir);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "garmentia-chromium-"));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    viewport: { width: 1280, height: 1000 },
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  const failures = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on("pageerror", (error) => failures.push(`page error: ${error.message}`));
  try {
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => Module.garmentia && Module.garmentia.firstPictureMs !== null,
      null, { timeout: 20000 });
    const firstPictureMs = await page.evaluate(() => Module.garmentia.firstPictureMs);
    const audioBefore = await page.evaluate(() => Module.garmentia.audioState());
    for (const step of steps) {
      await play(page, step.input);
      const differing = await settleOn(page, expected[step.shot]);
      await saveCanvas(page, step.shot);
      console.log(`${step.shot}: ${differing === 0 ? "same picture" : `${differing} pixels differ`}`);
      if (differing !== 0) failures.push(`${step.shot}: ${differing} pixels differ from the headless picture`);
      if (step.shot === "closet") {
        // Yes played its tune through the page's sound.
        const loudest = await page.evaluate(() => Module.garmentia.loudestSample);
        console.log(`loudest sample played: ${loudest.toFixed(3)}`);
        if (!(loudest > 0.05)) failures.push(`the tune after Yes was not heard (loudest sample ${loudest})`);
      }
      if (step.shot === "sound-question") {
        await page.waitForFunction(() => Module.garmentia.audioState() === "running", null, { timeout: 5000 })
          .catch(() => {});
        const audioAfter = await page.evaluate(() => Module.garmentia.audioState());
        console.log(`sound before the first click: ${audioBefore}, after: ${audioAfter}`);
        if (audioBefore === "running" || audioAfter !== "running")
          failures.push(`sound should start with the first click (before: ${audioBefore}, after: ${audioAfter})`);
      }
    }
    await play(page, pictureKeyInput);
    const saved = await savedPicture(page);
    const savedDiffering = saved ? differingPixels(decodePng(saved), expected.saved) : -1;
    if (saved) fs.writeFileSync(path.join(shotsDir, "browser-saved-picture.png"), saved);
    console.log(`picture key: ${saved ? `${savedDiffering} pixels differ from the headless file` : "no file"}`);
    if (savedDiffering !== 0) failures.push("the picture key's file differs from the headless run's");
    const cpuBefore = browserCpuSeconds(userDataDir);
    await page.waitForTimeout(IdleSeconds * 1000);
    const idleShare = (browserCpuSeconds(userDataDir) - cpuBefore) / IdleSeconds;
    const bytes = pageBytes(pageDir);
    console.log(`first picture: ${(firstPictureMs / 1000).toFixed(2)} s after the page load began (goal < 2 s)`);
    console.log(`page files: ${(bytes / 1048576).toFixed(2)} MB (goal < 4 MB)`);
    console.log(`idle page: ${(idleShare * 100).toFixed(1)}% of a core over ${IdleSeconds} s (goal < 10%)`);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
  console.log(`web test took ${((Date.now() - started) / 1000).toFixed(0)} s`);
  if (failures.length > 0) {
    for (const failure of failures) console.error(`FAILED: ${failure}`);
    process.exit(1);
  }
  console.log("web test: ok");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
