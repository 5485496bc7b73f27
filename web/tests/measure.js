// Figures of the browser build, measured in headless Chromium against `scripts/web serve`:
//   node web/tests/measure.js [LEVEL ...]
// the page's load to its first frame (five fresh pages), then for each level's stored replay
// the frame times in the browser (its main thread: the update and the WebGL calls, which the
// browser rasterises elsewhere) and, with ZUMBO_NATIVE and a DISPLAY (Xvfb), in the desktop
// program's window at the same size (drawn in software), the page's memory after the run, and
// the same replay played headless in both.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { openBrowser, startServer, Game, repo } = require('./harness');

const size = { width: 960, height: 640, deviceScaleFactor: 1 };

function stats(lines) {
  const drawn = lines
    .map((l) => l.trim().split(/\s+/))
    .filter((f) => f.length === 4 && f[3] === '1')
    .map((f) => Number(f[2]))
    .sort((a, b) => a - b);
  if (!drawn.length) return null;
  const at = (q) => drawn[Math.min(drawn.length - 1, Math.floor(q * drawn.length))];
  const mean = drawn.reduce((a, b) => a + b, 0) / drawn.length;
  return { frames: drawn.length, median: at(0.5), p95: at(0.95), mean };
}

const ms = (v) => v.toFixed(2);

async function firstFrames(browser, server) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const game = await Game.open(browser, server, size);
    await game.waitFor('scene', { name: 'main_menu' });
    times.push(await game.page.evaluate(() => window.zumboFirstFrameMs));
    await game.close();
  }
  times.sort((a, b) => a - b);
  console.log(`page load to first frame: median ${ms(times[2])} ms (${times.map(ms).join(', ')})`);
}

async function browserRun(browser, server, level) {
  const name = `level${String(level).padStart(2, '0')}.replay`;
  fs.mkdirSync(path.join(repo, 'build/web/replays'), { recursive: true });
  fs.copyFileSync(path.join(repo, 'tests/replay/levels', name), path.join(repo, 'build/web/replays', name));
  const game = await Game.open(browser, server, size, `?replay=replays/${name}&frametimes=1`);
  try {
    await game.ended(600000);
    const text = await game.page.evaluate(() => Module.zumboReadFrameTimes());
    const memory = await game.page.evaluate(() => ({
      wasm: Module.HEAP8.length,
      js: performance.memory ? performance.memory.usedJSHeapSize : 0,
    }));
    return { times: stats(text.split('\n')), memory };
  } finally {
    await game.close();
  }
}

// A headless replay, the game's updates alone at full speed, in the page and in the desktop
// program: the same code on the same inputs, so its ratio is WebAssembly's against native code.
async function headlessRuns(browser, server, level) {
  const name = `level${String(level).padStart(2, '0')}.replay`;
  const game = await Game.open(browser, server, size, `?replay=replays/${name}&headless=1`);
  let web;
  try {
    await game.ended(600000);
    web = await game.page.evaluate(() => window.zumboEndedMs - window.zumboStartedMs);
  } finally {
    await game.close();
  }
  const native = process.env.ZUMBO_NATIVE;
  if (!native) return { web };
  const replay = path.join(repo, 'tests/replay/levels', name);
  const start = process.hrtime.bigint();
  execFileSync(native, ['--replay', replay, '--headless'], { stdio: 'ignore' });
  return { web, native: Number(process.hrtime.bigint() - start) / 1e6 };
}

function nativeRun(level) {
  const native = process.env.ZUMBO_NATIVE;
  if (!native || !process.env.DISPLAY) return null;
  const replay = path.join(repo, 'tests/replay/levels', `level${String(level).padStart(2, '0')}.replay`);
  const out = path.join(os.tmpdir(), `zumbo-frame-times-${process.pid}.txt`);
  execFileSync(native, ['--replay', replay], {
    stdio: 'ignore',
    env: { ...process.env, ZUMBO_FRAME_TIMES: out, SDL_AUDIODRIVER: 'dummy' },
  });
  const times = stats(fs.readFileSync(out, 'utf8').split('\n'));
  fs.rmSync(out, { force: true });
  return times;
}

async function main() {
  const levels = process.argv.slice(2).map(Number);
  const server = await startServer();
  const browser = await openBrowser();
  try {
    await firstFrames(browser, server);
    for (const level of levels) {
      const web = await browserRun(browser, server, level);
      const native = nativeRun(level);
      const t = web.times;
      let line = `level ${level}: browser ${t.frames} drawn frames, median ${ms(t.median)} ms, p95 ${ms(t.p95)}, mean ${ms(t.mean)}`;
      if (native)
        line += `; desktop median ${ms(native.median)} ms, p95 ${ms(native.p95)}, mean ${ms(native.mean)}; ratio of means ${(t.mean / native.mean).toFixed(2)}`;
      line += `; page memory: wasm ${(web.memory.wasm / 1048576).toFixed(1)} MiB, JS heap ${(web.memory.js / 1048576).toFixed(1)} MiB`;
      console.log(line);
      const headless = await headlessRuns(browser, server, level);
      let run = `level ${level} headless: browser ${ms(headless.web)} ms`;
      if (headless.native)
        run += `, desktop ${ms(headless.native)} ms (whole process); ratio ${(headless.web / headless.native).toFixed(2)}`;
      console.log(run);
    }
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
