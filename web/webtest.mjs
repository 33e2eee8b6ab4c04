// Plays the browser build in headless Chromium, spoken to over its DevTools pipe (no
// modules beyond Node's own): serves SITE on 127.0.0.1, checks that a headless page run
// prints the native run's tournament lines, opens the menu, taps PLAY, lets the bot play
// two tournaments in the window with screenshots and the frame rate, then reloads the page
// and checks that the stored games count survived.
//   node webtest.mjs SITE OUTDIR NATIVE_LINES_FILE
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

const [site, outDir, nativeLinesFile] = process.argv.slice(2);
const windowedSeconds = Number(process.env.BP_WEB_TEST_SECONDS || 300);
const width = 540;
const height = 1170;
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

function serve() {
  const root = path.resolve(site);
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://page").pathname;
    const file = path.resolve(root, "." + (name === "/" ? "/index.html" : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store",
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// One browser, one page, commands and events over the pipe (JSON messages ending in NUL).
class Browser {
  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), "bottle-party-chromium-"));
    this.process = spawn("chromium", [
      "--headless=new", "--no-sandbox", "--remote-debugging-pipe", "--mute-audio",
      `--user-data-dir=${this.profile}`, `--window-size=${width},${height}`,
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
      "about:blank",
    ], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = "";
    this.process.stdio[4].on("data", (chunk) => {
      pending += chunk.toString("utf8");
      let end;
      while ((end = pending.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
  }

  receive(message) {
    const waiter = this.waiting.get(message.id);
    if (waiter) {
      this.waiting.delete(message.id);
      if (message.error) waiter.reject(new Error(JSON.stringify(message.error)));
      else waiter.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = this.session) {
    const id = this.next++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  async open() {
    const { targetInfos } = await this.send("Target.getTargets", {}, undefined);
    const page = targetInfos.find((target) => target.type === "page");
    const { sessionId } = await this.send("Target.attachToTarget",
      { targetId: page.targetId, flatten: true }, undefined);
    this.session = sessionId;
    // The page's console, for when a run goes wrong.
    if (process.env.BP_WEB_TEST_VERBOSE) {
      this.listeners.push((message) => {
        if (message.method === "Runtime.consoleAPICalled") {
          console.log("page:", message.params.args.map((a) => a.value ?? a.description).join(" "));
        } else if (message.method === "Runtime.exceptionThrown") {
          console.log("page exception:", JSON.stringify(message.params.exceptionDetails).slice(0, 800));
        }
      });
    }
    await this.send("Page.enable");
    await this.send("Runtime.enable");
    await this.send("Emulation.setDeviceMetricsOverride",
      { width, height, deviceScaleFactor: 1, mobile: true });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    // Counts the page's frames, for the frame rate.
    await this.send("Page.addScriptToEvaluateOnNewDocument", {
      source: "window.pageFrames = 0; (function count() { window.pageFrames++; requestAnimationFrame(count); })();",
    });
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.text);
    return result.value;
  }

  async screenshot(name) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(path.join(outDir, name), Buffer.from(data, "base64"));
    console.log(`web-test: screenshot ${name}`);
  }

  async tap(x, y) {
    const point = [{ x, y }];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await sleep(80);
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  close() {
    this.process.kill();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function waitFor(browser, expression, seconds, what) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    const value = await browser.evaluate(expression);
    if (value) return value;
    await sleep(250);
  }
  const lines = await browser.evaluate("(window.bottlePartyLines || []).join('\\n')");
  const message = await browser.evaluate("document.getElementById('message').textContent");
  throw new Error(`${what}: not within ${seconds} s (page says "${message}"; printed:\n${lines})`);
}

const exited = "window.bottlePartyLines && window.bottlePartyLines.some((l) => l.startsWith('bottle-party: exited'))";

// Lines of a run that ends by itself, once its saved game is stored.
async function run(browser, base, query, seconds) {
  await browser.send("Page.navigate", { url: base + query });
  await waitFor(browser, exited, seconds, `the run of ${query}`);
  await waitFor(browser, "window.bottlePartyStored", 30, `storing the saved game of ${query}`);
  return browser.evaluate("window.bottlePartyLines");
}

const gameOf = (line) => Number((/: game (\d+),/.exec(line) || [])[1]);

const tournamentLines = (lines) =>
  lines.filter((line) => !line.startsWith("bottle-party:") && !line.includes("real time"));

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = new Browser();
  let failures = 0;
  const check = (ok, what) => {
    console.log(`web-test: ${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures++;
  };
  try {
    await browser.open();

    // Seeded play as natively, without drawing, for as many tournaments as the native run.
    const native = tournamentLines(fs.readFileSync(nativeLinesFile, "utf8").trim().split("\n"));
    const tournaments = native.filter((line) => line.startsWith("tournament")).length;
    const headless = await run(browser, base,
      `?headless=1&autoplay=1&seed=7&tournaments=${tournaments}`, 60 * tournaments);
    const web = tournamentLines(headless);
    const same = web.filter((line, i) => line === native[i]).length;
    check(JSON.stringify(web) === JSON.stringify(native),
      `seed 7, ${tournaments} tournaments: the page prints the native run's ${native.length} lines` +
      (JSON.stringify(web) === JSON.stringify(native) ? "" :
        ` (the first ${web.findIndex((line, i) => line !== native[i])} match, ${same} in all); it printed:\n${web.join("\n")}`));
    // BP_WEB_TEST_SEEDED_ONLY=1: only the seeded lines, for working on them.
    if (!process.env.BP_WEB_TEST_SEEDED_ONLY) {
      // A reload: the stored games count goes on from the run above.
      const ended = web.filter((line) => line.startsWith("tournament"));
      const again = tournamentLines(await run(browser, base, "?headless=1&autoplay=1&seed=7&tournaments=1", 300));
      const next = gameOf(again.filter((line) => line.startsWith("tournament")).pop() || "");
      const expected = gameOf(ended[ended.length - 1] || "") + 1;
      check(next === expected, `after a reload the next tournament is game ${expected} (it is game ${next})`);

      // The menu, a tap on PLAY, a round.
      await browser.send("Page.navigate", { url: base + "?seed=7" });
      await waitFor(browser, "window.Module && Module.calledRun", 120, "the game's start");
      await sleep(8000);
      await browser.screenshot("menu.png");
      await browser.tap(width / 2, height * 0.9);
      await sleep(8000);
      await browser.screenshot("after-play.png");
      // Browsers let sound start only after a tap: the tap on PLAY was the first.
      const sound = await browser.evaluate(
        "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'missing'");
      check(sound === "running", `after the first tap the page's sound runs (its audio is ${sound})`);

      // The bot in the window, with screenshots and the frame rate, for a bounded time.
      await browser.send("Page.navigate", { url: base + "?autoplay=1&seed=7&tournaments=2" });
      await waitFor(browser, "window.Module && Module.calledRun", 120, "the game's start");
      const started = Date.now();
      const framesAtStart = await browser.evaluate("window.pageFrames");
      let shot = 0;
      while (!(await browser.evaluate(exited)) && Date.now() - started < windowedSeconds * 1000) {
        await sleep(10000);
        await browser.screenshot(`round-${++shot}.png`);
      }
      const frames = (await browser.evaluate("window.pageFrames")) - framesAtStart;
      const fps = frames / ((Date.now() - started) / 1000);
      console.log(`web-test: ${fps.toFixed(1)} frames per second at ${width} x ${height}, bot playing in the window`);
      const played = tournamentLines(await browser.evaluate("window.bottlePartyLines"));
      console.log(played.map((line) => "  " + line).join("\n"));
      check(played.filter((line) => line.startsWith("tournament")).length === 2,
        `two tournaments played in the window within ${windowedSeconds} s`);
    }
  } finally {
    browser.close();
    server.close();
  }
  console.log(`web-test: ${failures === 0 ? "passed" : failures + " failed"}`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`web-test: ${error.message}`);
  process.exit(1);
});
