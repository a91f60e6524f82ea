// The web build in headless chromium: every script's shots pixel for pixel against pelmora-replay's,
// the same output lines, real key events and taps on the keypad, nothing from other hosts; prints
// the time to the first frame. With --screenshot FILE it only saves the page at a phone's size.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [site, replay, ...scriptFiles] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
const screenshotAt = process.argv.indexOf("--screenshot");
const screenshotFile = screenshotAt > 0 ? process.argv[screenshotAt + 1] : null;

function fail(message) {
  console.error("FAIL: " + message);
  process.exitCode = 1;
  throw new Error(message);
}

function findChromium() {
  if (process.env.PELMORA_CHROMIUM) return process.env.PELMORA_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

// The site on a free loopback port, through the same server scripts/web.sh uses.
async function serve() {
  for (let port = 8300 + (process.pid % 200); port < 8700; ++port) {
    const server = spawn("python3", [path.join(path.dirname(new URL(import.meta.url).pathname), "../../scripts/serve_web.py"), site, String(port)],
                         { stdio: ["ignore", "pipe", "pipe"] });
    const started = await new Promise((resolve) => {
      let said = "";
      server.stdout.on("data", (d) => { said += d; if (said.includes("http://")) resolve(true); });
      server.on("exit", () => resolve(false));
    });
    if (started) return { server, url: `http://127.0.0.1:${port}/` };
  }
  fail("no free port for the site");
}

// pelmora-replay's shots (as pixel data, decoded in the page) and output for a script.
function replayScript(text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-web-"));
  fs.writeFileSync(path.join(dir, "script.txt"), text);
  const run = spawnSync(replay, ["script.txt"], { cwd: dir, encoding: "utf8", env: { PATH: process.env.PATH, LC_ALL: "C" } });
  if (run.status !== 0) fail(`pelmora-replay ended with ${run.status}: ${run.stderr}`);
  const shots = {};
  for (const name of fs.readdirSync(dir))
    if (name.endsWith(".png")) shots[name] = "data:image/png;base64," + fs.readFileSync(path.join(dir, name)).toString("base64");
  fs.rmSync(dir, { recursive: true, force: true });
  return { shots, output: run.stdout.split("\n").filter((l) => l !== "") };
}

// In the page: both PNGs decoded to pixels; the first differing pixel, or null.
async function firstDifference(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async (url) => {
      const img = new Image();
      img.src = url;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width; c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
    };
    const p = await pixels(a), q = await pixels(b);
    if (p.w !== q.w || p.h !== q.h) return `sizes ${p.w} x ${p.h} and ${q.w} x ${q.h}`;
    for (let i = 0; i < p.d.length; i += 4) {
      if (p.d[i] !== q.d[i] || p.d[i + 1] !== q.d[i + 1] || p.d[i + 2] !== q.d[i + 2]) {
        const x = (i / 4) % p.w, y = Math.floor(i / 4 / p.w);
        return `pixel (${x}, ${y}): browser rgb(${p.d[i]}, ${p.d[i + 1]}, ${p.d[i + 2]}), pelmora-replay rgb(${q.d[i]}, ${q.d[i + 1]}, ${q.d[i + 2]})`;
      }
    }
    return null;
  }, a, b);
}

async function openGame(browser, url, query) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const foreign = [];
  page.on("request", (r) => { if (!r.url().startsWith(url) && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) foreign.push(r.url()); });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  const opened = Date.now();
  await page.goto(url + query, { waitUntil: "load" });
  await page.waitForFunction(() => window.pelmora && window.pelmora.ready, { timeout: 10000 });
  const readyAfter = Date.now() - opened;
  return { page, foreign, errors, readyAfter };
}

async function compareScript(browser, url, name, text) {
  const expected = replayScript(text);
  const { page, foreign, errors } = await openGame(browser, url, "?test");
  const got = await page.evaluate((t) => window.pelmora.replay(t), text);
  if (errors.length) fail(`${name}: errors in the page: ${errors.join("; ")}`);
  if (JSON.stringify(got.output) !== JSON.stringify(expected.output))
    fail(`${name}: output differs:\n  browser: ${JSON.stringify(got.output)}\n  replay:  ${JSON.stringify(expected.output)}`);
  const names = Object.keys(expected.shots).sort();
  if (JSON.stringify(Object.keys(got.shots).sort()) !== JSON.stringify(names))
    fail(`${name}: shots ${Object.keys(got.shots)} against ${names}`);
  for (const shot of names) {
    const difference = await firstDifference(page, got.shots[shot], expected.shots[shot]);
    if (difference) fail(`${name}, ${shot}: ${difference}`);
  }
  if (foreign.length) fail(`${name}: the page loaded from other hosts: ${foreign.join(", ")}`);
  await page.close();
  return names.length;
}

async function main() {
  const executablePath = findChromium();
  if (!executablePath) { console.log("SKIP: no chromium on PATH (package chromium)"); process.exit(77); }
  const { server, url } = await serve();
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--lang=en-US"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pelmora-chromium-"));
  const browser = await puppeteer.launch({ executablePath, args, userDataDir: profile, headless: true });
  try {
    if (screenshotFile) {
      const { page } = await openGame(browser, url, "");
      await page.keyboard.press("ArrowRight");
      await new Promise((r) => setTimeout(r, 400));
      await page.screenshot({ path: screenshotFile });
      console.log("saved " + screenshotFile);
      return;
    }
    // The time to the first frame, from opening the page to the picture on the canvas.
    const first = await openGame(browser, url, "");
    console.log(`first frame ${first.readyAfter} ms after opening the page`);
    await first.page.close();

    let shots = 0;
    for (const file of scriptFiles)
      shots += await compareScript(browser, url, path.basename(file), fs.readFileSync(file, "utf8"));

    // Real key events: Snake by the arrow keys and Return, then ticks from a script.
    {
      const expected = replayScript("key Right Return\ntick 12\nkey Down\ntick 9\nshot a.png\n");
      const { page } = await openGame(browser, url, "?test");
      await page.focus("body");
      await page.keyboard.press("ArrowRight");
      await page.keyboard.press("Enter");
      await page.evaluate(() => window.pelmora.replay("tick 12\n"));
      await page.keyboard.press("ArrowDown");
      const got = await page.evaluate(() => window.pelmora.replay("tick 9\nshot a.png\n"));
      const difference = await firstDifference(page, got.shots["a.png"], expected.shots["a.png"]);
      if (difference) fail("keyboard-driven Snake: " + difference);
      const scrolled = await page.evaluate(() => window.scrollY);
      if (scrolled !== 0) fail("the handled keys scrolled the page");
      await page.close();
    }
    // Taps on the on-screen keypad: Mine opened and a cell opened by the centre key.
    {
      const expected = replayScript("key Down Right Return\ntick\nkey Right Return\ntick 2\nshot a.png\n");
      const { page } = await openGame(browser, url, "?test");
      const tap = async (label) => {
        const button = await page.$(`#keypad button[aria-label="${label}"]`);
        if (!button) fail("no keypad button " + label);
        await button.tap();
      };
      await tap("Down"); await tap("Right"); await tap("Centre");
      await page.evaluate(() => window.pelmora.replay("tick\n"));
      await tap("Right"); await tap("Centre");
      const got = await page.evaluate(() => window.pelmora.replay("tick 2\nshot a.png\n"));
      const difference = await firstDifference(page, got.shots["a.png"], expected.shots["a.png"]);
      if (difference) fail("keypad-driven Mine: " + difference);
      await page.close();
    }
    // The dialog overlay outside the test hook: opened by *, closed by its OK button.
    {
      const { page } = await openGame(browser, url, "?lang=de");
      const lines = [];
      page.on("console", (m) => lines.push(m.text()));
      await page.keyboard.press("*");
      await page.waitForSelector("#dialog:not([hidden])", { timeout: 3000 });
      const title = await page.$eval("#dialog-title", (e) => e.textContent);
      if (title !== "Hilfe") fail(`the help dialog under ?lang=de is titled ${title}`);
      await page.click("#dialog-ok");
      await page.waitForSelector("#dialog[hidden]", { hidden: true, timeout: 3000 }).catch(() => {});
      if (!(await page.$eval("#dialog", (e) => e.hidden))) fail("OK did not close the dialog");
      if (!lines.includes("result=1")) fail(`no result=1 on the console: ${lines.join(" | ")}`);
      await page.keyboard.press("F2");
      await page.waitForSelector("#ended:not([hidden])", { timeout: 3000 });
      await page.close();
    }
    console.log(`ok: ${scriptFiles.length} scripts, ${shots} shots identical to pelmora-replay's; keys, taps and dialogs work`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { if (!process.exitCode) { console.error("FAIL: " + (e.stack || e)); process.exitCode = 1; } });
