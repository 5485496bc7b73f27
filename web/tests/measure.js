// Figures of the browser build (scripts/web measure [LEVEL ...]):
// - the download: each file of build/web raw and gzipped (as a server would send it);
// - the page's load to its first frame in headless Chromium (five fresh pages);
// - for each level's stored three-star run, what a frame costs in the browser against the
//   desktop program played in the same run: the game's own time per drawn frame (from the
//   frame's first update to the end of its drawing, ZUMBO_FRAME_TIMES on both), at the same size
//   (960 x 640 points of content, one pixel each), both drawing with SDL's software renderer, so
//   that what differs is WebAssembly in a browser against native code; beside it the page's
//   usual WebGL, whose main thread only queues the drawing (the browser rasterises elsewhere);
// - the page's memory after each run.
// The desktop program is ZUMBO_NATIVE (by default this tree's release build) in a window of the
// X server of DISPLAY.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { openBrowser, startServer, Game, repo } = require('./harness');

const size = { width: 960, height: 640, deviceScaleFactor: 1 };
const web = path.join(repo, 'build/web');

const ms = (v) => v.toFixed(2);
const mib = (bytes) => (bytes / 1048576).toFixed(1) + ' MiB';

// The game's frame times file: "thread_ms process_ms wall_ms drawn" a line; the drawn frames'
// clock times.
function drawnFrames(text) {
  const wall = text
    .split('\n')
    .map((l) => l.trim().split(/\s+/))
    .filter((f) => f.length === 4 && f[3] === '1')
    .map((f) => Number(f[2]))
    .sort((a, b) => a - b);
  if (!wall.length) return null;
  const at = (q) => wall[Math.min(wall.length - 1, Math.floor(q * wall.length))];
  return { frames: wall.length, median: at(0.5), p95: at(0.95), mean: wall.reduce((a, b) => a + b, 0) / wall.length };
}

function downloadSizes() {
  let raw = 0;
  let gzipped = 0;
  console.log('download (raw, gzip -9):');
  for (const name of ['index.html', 'page.js', 'page.css', 'zumbo.js', 'zumbo.wasm', 'zumbo.data']) {
    const bytes = fs.readFileSync(path.join(web, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`  ${name.padEnd(11)} ${String(bytes.length).padStart(9)} B  ${String(packed).padStart(9)} B`);
  }
  console.log(`  ${'total'.padEnd(11)} ${String(raw).padStart(9)} B  ${String(gzipped).padStart(9)} B  (${mib(raw)}, ${mib(gzipped)})`);
}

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

function replayName(level) {
  return `level${String(level).padStart(2, '0')}.replay`;
}

async function browserRun(browser, server, level, renderer) {
  const query = `?replay=replays/${replayName(level)}&frametimes=1` + (renderer ? `&renderer=${renderer}` : '');
  const game = await Game.open(browser, server, size, query);
  try {
    await game.ended(600000);
    const times = drawnFrames(await game.page.evaluate(() => Module.zumboReadFrameTimes()));
    const memory = await game.page.evaluate(() => ({
      wasm: Module.HEAP8.length,
      js: performance.memory ? performance.memory.usedJSHeapSize : 0,
    }));
    return { times, memory };
  } finally {
    await game.close();
  }
}

// The desktop program in a window of the same size, drawing as the page's software run does.
function nativeRun(native, level) {
  const documents = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbo-measure-'));
  try {
    fs.writeFileSync(path.join(documents, 'options.data'), `window_width=${size.width}~window_height=${size.height}~`);
    const out = path.join(documents, 'frames.txt');
    const replay = path.join(repo, 'tests/replay/levels', replayName(level));
    execFileSync(native, ['--replay', replay, '--documents', documents], {
      stdio: 'ignore',
      env: { ...process.env, ZUMBO_FRAME_TIMES: out, SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software' },
    });
    return drawnFrames(fs.readFileSync(out, 'utf8'));
  } finally {
    fs.rmSync(documents, { recursive: true, force: true });
  }
}

function nativeProgram() {
  const native = process.env.ZUMBO_NATIVE || path.join(repo, 'build/release/app/zumbo');
  if (!fs.existsSync(native)) throw new Error(`no desktop program at ${native} (scripts/build release)`);
  if (!process.env.DISPLAY) throw new Error('no DISPLAY for the desktop program\'s window (an Xvfb)');
  return native;
}

async function main() {
  const levels = process.argv.slice(2).map(Number);
  const native = levels.length ? nativeProgram() : null;
  downloadSizes();
  const server = await startServer();
  const browser = await openBrowser();
  const ratios = [];
  try {
    await firstFrames(browser, server);
    fs.mkdirSync(path.join(web, 'replays'), { recursive: true });
    console.log(`frame times at ${size.width} x ${size.height}, drawn frames (median / p95 / mean ms):`);
    for (const level of levels) {
      const name = replayName(level);
      fs.copyFileSync(path.join(repo, 'tests/replay/levels', name), path.join(web, 'replays', name));
      const software = await browserRun(browser, server, level, 'software');
      const desktop = nativeRun(native, level);
      const webgl = await browserRun(browser, server, level, '');
      const s = software.times;
      const ratio = s.mean / desktop.mean;
      ratios.push(ratio);
      const line = (t) => `${ms(t.median)} / ${ms(t.p95)} / ${ms(t.mean)}`;
      console.log(
        `  level ${String(level).padStart(2)}: browser software ${line(s)} (${s.frames} frames); ` +
          `desktop software ${line(desktop)} (${desktop.frames}); ratio of means ${ratio.toFixed(2)}, ` +
          `of medians ${(s.median / desktop.median).toFixed(2)}; browser WebGL main thread ${line(webgl.times)}; ` +
          `page memory: wasm heap ${mib(software.memory.wasm)}, JS heap ${mib(software.memory.js)}`
      );
    }
    if (ratios.length) {
      const product = ratios.reduce((a, b) => a * b, 1);
      console.log(`browser against desktop (software renderer, both): geometric mean of the ratios ${Math.pow(product, 1 / ratios.length).toFixed(2)}`);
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
