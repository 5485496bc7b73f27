// The browser build played in headless Chromium (Debian's chromium through puppeteer-core),
// served by `scripts/web serve`: real pointer and touch input at the places the game's scene and
// level_start events give, its saves across a reload, a stored replay against the desktop's.
// Run by web/tests/run; ZUMBO_SCREENSHOTS=DIR keeps the pictures, ZUMBO_NATIVE the desktop
// program to compare with.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { openBrowser, startServer, Game, repo, sleep, contentWidth } = require('./harness');
const { hearMusic } = require('./music_heard');

const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1 };
const screenshots = process.env.ZUMBO_SCREENSHOTS || '';

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

async function picture(game, name) {
  if (!screenshots) return;
  fs.mkdirSync(screenshots, { recursive: true });
  await game.page.screenshot({ path: path.join(screenshots, name + '.png') });
}

// Level 1's stored three-star run, as one drag away from where the ball rests.
function levelOneShot() {
  const lines = fs.readFileSync(path.join(repo, 'tests/replay/levels/level01.replay'), 'utf8').split('\n');
  const points = lines.map((l) => l.split(' ')).filter((p) => p[1] === 'down' || p[1] === 'up');
  const down = points[points.length - 2];
  const up = points[points.length - 1];
  return { dx: Number(up[2]) - Number(down[2]), dy: Number(up[3]) - Number(down[3]) };
}

// Menus, the story and a three-star win of level 1 through the page's pointer (or fingers).
async function winLevelOne(game, input) {
  await game.press('main_menu', 'PLAY', input);
  await game.press('level_selector', '1', input);
  await game.press('Intro_dialog', 'menu_ico-top_close_1-1.png', input);
  const rest = await game.waitFor('ball_rest');
  const { dx, dy } = levelOneShot();
  await game.drag(rest.x, rest.y, dx, dy, input);
  const shot = await game.waitFor('shot');
  const end = await game.waitFor('level_end', {}, 30000);
  return { shot, end };
}

test('the page loads without a console error and shows the splash, then the main menu', async () => {
  const game = await Game.open(browser, server, desktop);
  try {
    const menu = await game.waitFor('scene', { name: 'main_menu' });
    assert.ok(menu.buttons.some((b) => b.name === 'PLAY'));
    // The splash is what the first frame shows: it comes before the menu's scene.
    const firstFrame = game.lines.findIndex((l) => l.startsWith('first frame shown'));
    const menuLine = game.lines.findIndex((l) => l.includes('"main_menu"'));
    assert.ok(firstFrame >= 0 && firstFrame < menuLine, 'the first frame is shown before the menu');
    await game.settle();
    await picture(game, 'desktop-menu');
    // Audio waits for the player's first click, as browsers ask; the menu's music with it.
    const audio = () => game.page.evaluate(() => Module.SDL2.audioContext.state);
    assert.equal(await audio(), 'suspended');
    await game.page.click('#fullscreen');
    await game.page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await audio(), 'running');
    await game.page.keyboard.press('F11');
    await game.page.waitForFunction(() => document.fullscreenElement === null);
    // The exit question on a desktop-sized page: the game's board, answered "No" by Escape.
    const from = game.events.length;
    await game.page.keyboard.press('Escape');
    await game.waitFor('alert_board', { title: 'Exit ZUMBO' }, 10000, from);
    await game.settle(300);
    await picture(game, 'desktop-alert');
    await game.page.keyboard.press('Escape');
    await game.settle(300);
    assert.equal(await game.page.evaluate(() => window.zumboExitCode), undefined);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('the first click starts the menu music, from its start, and it plays on', async () => {
  // A small page: its drawing leaves the audio callbacks, on the same thread, their time.
  const game = await Game.open(browser, server, { width: 480, height: 320, deviceScaleFactor: 1 });
  try {
    await game.waitFor('scene', { name: 'main_menu' });
    // The game started the music with the menu; unheard until the player's first click.
    await game.settle(2500);
    assert.equal(await game.page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    await game.tap(20, 300, 'mouse');  // on no button
    const heard = await game.page.evaluate(hearMusic, '/assets/music/defaultmusic.mp3', 1.5);
    const report = JSON.stringify(heard);
    assert.ok(heard.rms > 0.005, 'the speakers get sound: ' + report);
    // The menu's music all along: about 0.9 on a quiet machine, another tune below 0.1. A loaded
    // one starves the audio callbacks and the gaps pull a window down to about 0.4, so each
    // window need only stand well clear of another tune, and the best one must match well ...
    const [first, ...later] = heard.windows;
    for (const w of heard.windows) assert.ok(w.correlation > 0.3, report);
    assert.ok(Math.max(...heard.windows.map((w) => w.correlation)) > 0.6, report);
    // ... from its start: it waited for the click rather than playing on unheard (2.5 s in by
    // then), ...
    assert.ok(first.musicAt - first.heardAt < heard.rate / 2, report);
    // ... and on without a restart: the tune goes forward as the recording does, never back (a
    // late audio callback may hold it up, or repeat a buffer of a few milliseconds).
    later.reduce((before, w) => {
      const forward = w.musicAt - before.musicAt;
      assert.ok(forward > 0 && forward < w.heardAt - before.heardAt + heard.rate / 10, report);
      return w;
    }, first);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('a phone held upright shows the whole content across its width, and a hint to turn it', async () => {
  const game = await Game.open(browser, server, { ...phone, width: phone.height, height: phone.width });
  try {
    await game.waitFor('scene', { name: 'main_menu' });
    await game.settle();
    assert.equal(await game.page.$eval('#turn', (hint) => getComputedStyle(hint).display), 'block');
    await picture(game, 'phone-upright-menu');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('a three-star win of level 1 by mouse, and a reload keeps level 2 unlocked', async () => {
  const game = await Game.open(browser, server, desktop);
  try {
    const { end } = await winLevelOne(game, 'mouse');
    assert.equal(end.won, true);
    assert.equal(end.stars, 3);
    await game.waitFor('scene', { name: 'level_menu' }, 15000);
    await game.settle();
    await picture(game, 'desktop-result');
    await game.reload();
    await game.press('main_menu', 'PLAY', 'mouse');
    await game.press('level_selector', '2', 'mouse');
    const start = await game.waitFor('level_start');
    assert.equal(start.level, 2);
    await game.settle(1500);
    await picture(game, 'desktop-level');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('a phone plays by touch alone: one shot for one drag, no mouse events made from it', async () => {
  const game = await Game.open(browser, server, phone);
  try {
    await game.waitFor('scene', { name: 'main_menu' });
    await game.settle();
    await picture(game, 'phone-menu');
    const { shot, end } = await winLevelOne(game, 'touch');
    assert.ok(shot.power > 0);
    assert.equal(end.stars, 3);
    assert.equal(game.events.filter((e) => e.event === 'shot').length, 1);
    assert.equal(await game.page.evaluate(() => window.zumboMouseEvents), 0);
    await game.waitFor('scene', { name: 'level_menu' }, 15000);
    await game.settle();
    await picture(game, 'phone-result');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('two fingers at once: one aims and shoots while the other holds the pause button', async () => {
  const game = await Game.open(browser, server, phone, '?level=1');
  try {
    await game.press('Intro_dialog', 'menu_ico-top_close_1-1.png', 'touch');
    const rest = await game.waitFor('ball_rest');
    await game.page.evaluate(() => {
      window.zumboMostTouches = 0;
      for (const name of ['touchstart', 'touchmove'])
        document.getElementById('canvas').addEventListener(name, (e) => {
          window.zumboMostTouches = Math.max(window.zumboMostTouches, e.touches.length);
        });
    });
    // The console's pause button, 25 points in from the top right corner.
    const pause = { id: 2, x: contentWidth - 25, y: 25 };
    const { dx, dy } = levelOneShot();
    const aim = (i) => ({ id: 1, x: rest.x + (dx * i) / 8, y: rest.y + (dy * i) / 8 });
    await game.fingers('touchStart', [aim(0)]);
    await sleep(60);
    await game.fingers('touchStart', [aim(0), pause]);
    for (let i = 1; i <= 8; ++i) {
      await sleep(50);
      await game.fingers('touchMove', [aim(i), pause]);
    }
    await sleep(200);
    const from = game.events.length;
    await game.fingers('touchEnd', [aim(8)]);  // the aiming finger lifts: the shot
    const shot = await game.waitFor('shot', {}, 5000, from);
    await sleep(100);
    await game.fingers('touchEnd', [pause]);  // the other lifts on the pause button
    await game.waitFor('scene', { name: 'pause_menu' }, 5000, from);
    // The shot is the aiming finger's alone: level 1's stored run (82 %, 0 degrees), give or
    // take the page's rounding of the points.
    assert.ok(Math.abs(shot.power - 82) <= 2 && Math.abs(shot.angle) <= 2, JSON.stringify(shot));
    assert.equal(game.events.filter((e) => e.event === 'shot').length, 1);
    assert.equal(await game.page.evaluate(() => window.zumboMostTouches), 2);
    assert.equal(await game.page.evaluate(() => window.zumboMouseEvents), 0);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('a level on a phone, and a tab turned away or a lost focus pauses it', async () => {
  const game = await Game.open(browser, server, phone, '?level=3');
  try {
    await game.waitFor('level_start', { level: 3 });
    await game.settle(1500);
    await picture(game, 'phone-level');
    assert.equal(game.latest('scene', { name: 'pause_menu' }), null, 'a level starts unpaused');
    // The tab turned away and back: the game sleeps while hidden, and the player comes back to
    // the level paused.
    const visibility = (hidden) =>
      game.page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', { value, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
    await visibility(true);
    await game.settle(500);
    await visibility(false);
    await game.page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));  // back on it
    await game.waitFor('scene', { name: 'pause_menu' });
    const resume = game.latest('scene', { name: 'pause_menu' }).buttons.find((b) => b.name === 'RESUME PLAYING');
    assert.ok(resume, 'the pause menu offers to resume');
    await game.settle();
    const from = game.events.length;
    await game.tapButton(resume, 'touch');
    await game.settle(1500);
    assert.ok(!game.events.slice(from).some((e) => e.event === 'scene' && e.name === 'pause_menu'));
    // Another window taking the focus is what SDL hears as the window's blur.
    await game.page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await game.waitFor('scene', { name: 'pause_menu' }, 20000, from);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('Escape is the back key, and the game draws its alerts: answered by touch, key and mouse', async () => {
  const game = await Game.open(browser, server, phone);
  try {
    await game.press('main_menu', 'PLAY', 'touch');
    await game.waitFor('scene', { name: 'level_selector' });
    await game.page.keyboard.press('Escape');
    await game.waitFor('scene', { name: 'main_menu' }, 10000, game.events.length);
    await game.settle();
    // Back on the main menu asks whether to leave the game, on a board of the game's own.
    const ask = async () => {
      const from = game.events.length;
      await game.page.keyboard.press('Escape');
      const alert = await game.waitFor('alert', { title: 'Exit ZUMBO' }, 10000, from);
      const board = await game.waitFor('alert_board', { title: 'Exit ZUMBO' }, 10000, from);
      assert.deepEqual(board.buttons.map((b) => b.name), alert.buttons);
      return board;
    };
    const stillPlaying = async () => {
      await game.settle(500);
      assert.equal(await game.page.evaluate(() => window.zumboExitCode), undefined);
    };
    let board = await ask();
    assert.equal(await game.page.$('dialog, [role=alertdialog]'), null, 'no dialog of the page');
    await game.settle(300);
    await picture(game, 'phone-alert');
    await game.tapButton(board.buttons.find((b) => b.name === 'No'), 'touch');
    await stillPlaying();
    board = await ask();
    await game.page.keyboard.press('Escape');  // on a board: its last answer, "No"
    await stillPlaying();
    board = await ask();
    await game.tapButton(board.buttons.find((b) => b.name === 'Yes'), 'mouse');
    assert.equal(await game.ended(10000), 0);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('a save the browser refuses is told once, and play goes on', async () => {
  const game = await Game.open(browser, server, desktop, '', {
    // A browser without storage (some private modes): IndexedDB refuses every open.
    beforeLoad: () => {
      const refuse = () => {
        const request = { error: new DOMException('refused', 'InvalidStateError') };
        const event = { target: request, preventDefault() {}, stopPropagation() {} };
        setTimeout(() => request.onerror && request.onerror(event), 0);
        return request;
      };
      Object.defineProperty(window.indexedDB, 'open', { value: refuse });
    },
  });
  try {
    await game.waitFor('scene', { name: 'main_menu' });
    await game.page.waitForSelector('#notice:not([hidden])');
    const notice = await game.page.$eval('#notice', (n) => n.textContent);
    assert.match(notice, /progress/);
    await game.press('main_menu', 'PLAY', 'mouse');
    await game.waitFor('scene', { name: 'level_selector' });
    assert.equal(game.errors.length, 0, game.errors.join('\n'));
  } finally {
    await game.close();
  }
});

test('a stored replay through ?replay= wins with the desktop\'s event log', async () => {
  const native = process.env.ZUMBO_NATIVE;
  const replays = path.join(repo, 'build/web/replays');
  fs.mkdirSync(replays, { recursive: true });
  const replay = path.join(replays, 'level01.replay');
  fs.copyFileSync(path.join(repo, 'tests/replay/levels/level01.replay'), replay);
  const game = await Game.open(browser, server, desktop, '?events=1&replay=replays/level01.replay');
  try {
    const code = await game.ended(60000);
    assert.equal(code, 0);
    const end = game.events.find((e) => e.event === 'level_end');
    assert.equal(end && end.won, true);
    assert.equal(end.stars, 3);
    if (!native) return;
    const desktopLog = execFileSync(native, ['--replay', replay, '--headless', '--events', '-'], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],  // a debug build's traces
      env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' },
    });
    const desktopEvents = desktopLog.split('\n').filter((l) => l.startsWith('{'));
    assert.deepEqual(game.eventLines, desktopEvents);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
