// What the browser tests stand on: Debian's chromium headless, `scripts/web serve` on a free
// port of 127.0.0.1, and a page of the game whose console lines (zumbo-event JSON) are read
// as they come.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const net = require('node:net');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '../..');
const contentWidth = 480;
const contentHeight = 320;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (_) {
      // the next name
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it)');
}

async function openBrowser() {
  const args = [
    // No traffic but the page's own: none of Chromium's background services.
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-gpu',
    '--enable-unsafe-swiftshader',  // WebGL on the processor, the only GPU a test machine has
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has none
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startServer() {
  const port = Number(process.env.ZUMBO_WEB_PORT) || (await freePort());
  const child = spawn(path.join(repo, 'scripts/web'), ['serve', String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
    detached: false,
  });
  await new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`scripts/web serve ended with ${code}`)));
    child.stdout.on('data', (chunk) => {
      if (String(chunk).includes('serving')) resolve();
    });
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => child.kill('SIGTERM') };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One page of the game, its event log and its console errors.
class Game {
  static async open(browser, server, viewport, query = '', options = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const game = new Game(context, page, server, viewport, query);
    await page.setViewport(viewport);
    if (options.beforeLoad) await page.evaluateOnNewDocument(options.beforeLoad);
    await page.evaluateOnNewDocument(() => {
      // Mouse events on the canvas: a touch must never make any.
      window.zumboMouseEvents = 0;
      addEventListener('DOMContentLoaded', () => {
        for (const name of ['mousedown', 'mouseup'])
          document.getElementById('canvas').addEventListener(name, () => window.zumboMouseEvents++);
      });
    });
    await game.load();
    return game;
  }

  constructor(context, page, server, viewport, query) {
    this.context = context;
    this.page = page;
    this.viewport = viewport;
    const params = new URLSearchParams(query.replace(/^\?/, ''));
    params.set('events', '1');
    this.url = server.url + '?' + params.toString();
    this.lines = [];
    this.events = [];
    this.eventLines = [];
    this.errors = [];
    page.on('console', (message) => this.heard(message));
    page.on('pageerror', (error) => this.errors.push('page error: ' + error.message));
    page.on('requestfailed', (request) => this.errors.push('request failed: ' + request.url()));
  }

  heard(message) {
    const text = message.text();
    if (message.type() === 'error') this.errors.push(text);
    this.lines.push(text);
    if (!text.startsWith('zumbo-event ')) return;
    const line = text.slice('zumbo-event '.length);
    this.eventLines.push(line);
    this.events.push(JSON.parse(line));
  }

  async load() {
    this.loadedAt = this.events.length;
    await this.page.goto(this.url, { waitUntil: 'load' });
  }

  async reload() {
    this.lines = [];
    this.events = [];
    this.eventLines = [];
    await this.page.reload({ waitUntil: 'load' });
  }

  async close() {
    await this.context.close();
  }

  /// The first event named `name` with the given fields from index `from` on.
  async waitFor(name, fields = {}, ms = 20000, from = 0) {
    const end = Date.now() + ms;
    for (;;) {
      const found = this.events
        .slice(from)
        .find((e) => e.event === name && Object.entries(fields).every(([k, v]) => e[k] === v));
      if (found) return found;
      if (Date.now() > end)
        throw new Error(`no ${name} ${JSON.stringify(fields)} event; last: ${this.eventLines.slice(-3).join(' | ')}`);
      await sleep(50);
    }
  }

  async ended(ms) {
    try {
      await this.page.waitForFunction(() => window.zumboExitCode !== undefined, { timeout: ms });
    } catch (error) {
      throw new Error(`the game did not end; last: ${this.eventLines.slice(-3).join(' | ')}`);
    }
    return this.page.evaluate(() => window.zumboExitCode);
  }

  /// Lets slides and transitions end before a picture or a press.
  settle(ms = 800) {
    return sleep(ms);
  }

  /// A content point as a page point: the canvas fills the viewport, the content letterboxed.
  toPage(x, y) {
    const { width, height } = this.viewport;
    const scale = Math.min(width / contentWidth, height / contentHeight);
    return {
      x: (width - contentWidth * scale) / 2 + x * scale,
      y: (height - contentHeight * scale) / 2 + y * scale,
    };
  }

  /// Presses a button where the scene's last event shows it, once its slide-in has ended (a
  /// screen is logged again then).
  async press(scene, name, input) {
    const from = this.events.length;
    let shown = await this.waitFor('scene', { name: scene }, 20000, this.lastScene(scene, from));
    await sleep(900);
    shown = this.latest('scene', { name: scene }) || shown;
    const button = shown.buttons.find((b) => b.name === name);
    if (!button) throw new Error(`${scene} has no button ${name}: ${shown.buttons.map((b) => b.name)}`);
    await this.tapButton(button, input);
  }

  /// A tap in the middle of a button's box as an event logs it.
  tapButton(button, input) {
    return this.tap(button.x + button.w / 2, button.y + button.h / 2, input);
  }

  lastScene(scene, from) {
    // A scene already shown counts: look back to its latest showing.
    for (let i = this.events.length - 1; i >= 0; --i) {
      const e = this.events[i];
      if (e.event === 'scene') return e.name === scene ? i : from;
    }
    return from;
  }

  latest(name, fields) {
    for (let i = this.events.length - 1; i >= 0; --i) {
      const e = this.events[i];
      if (e.event === name && Object.entries(fields).every(([k, v]) => e[k] === v)) return e;
    }
    return null;
  }

  async tap(x, y, input) {
    const at = this.toPage(x, y);
    if (input === 'touch') {
      await this.page.touchscreen.touchStart(at.x, at.y);
      await sleep(80);
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(at.x, at.y);
      await this.page.mouse.down();
      await sleep(80);
      await this.page.mouse.up();
    }
  }

  /// Fingers on the page through the DevTools protocol's touch events, several at once
  /// ({id, x, y} in content points): 'touchStart' and 'touchMove' give every finger down,
  /// 'touchEnd' the fingers that lift (Chromium lets go of those alone), or none for all.
  async fingers(type, points) {
    if (!this.cdp) this.cdp = await this.page.createCDPSession();
    const touchPoints = points.map((p) => ({ id: p.id, ...this.toPage(p.x, p.y) }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  /// A drag of (dx, dy) content points from (x, y), in steps a player's finger would make.
  async drag(x, y, dx, dy, input, steps = 12) {
    const start = this.toPage(x, y);
    const point = (i) => this.toPage(x + (dx * i) / steps, y + (dy * i) / steps);
    if (input === 'touch') await this.page.touchscreen.touchStart(start.x, start.y);
    else {
      await this.page.mouse.move(start.x, start.y);
      await this.page.mouse.down();
    }
    for (let i = 1; i <= steps; ++i) {
      await sleep(50);
      const p = point(i);
      if (input === 'touch') await this.page.touchscreen.touchMove(p.x, p.y);
      else await this.page.mouse.move(p.x, p.y);
    }
    await sleep(200);
    if (input === 'touch') await this.page.touchscreen.touchEnd();
    else await this.page.mouse.up();
  }
}

module.exports = { openBrowser, startServer, Game, repo, sleep, contentWidth };
