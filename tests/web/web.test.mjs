// Plays the browser build (build/web, from scripts/web) in Debian's headless Chromium, drawing in
// software, as a phone with a touch screen: the menu is drawn, a tap on Play starts a game, a
// drag on the stick moves the animal, and progress stored in the page survives a reload; then the
// first quest is played with two thumbs, and its end is kept over a reload. A desktop browser
// gets the mouse paths. Screenshots and figures (first frame, frames per second in play at
// medium quality, download size, how long the hunt took) go to build/web-test/.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

import { serveFolder } from '../../scripts/serve-web.mjs';
import { decodePng } from './png.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(root, 'build', 'web');
const out = join(root, 'build', 'web-test');
const kPhone = {
  viewport: { width: 960, height: 540 },
  deviceScaleFactor: 1,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/150.0 Mobile Safari/537.36',
};
const kQualityKey = 'QualityKey';
const kMediumQuality = 1;
const figures = {};

let server;
let browser;
let address;

before(async () => {
  await mkdir(out, { recursive: true });
  server = await serveFolder(site, 0);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  for (const file of ['frostpaw.wasm', 'frostpaw.js', 'frostpaw.data']) {
    figures[`${file} gzipped bytes`] = gzipSync(await readFile(join(site, file)), { level: 9 }).length;
  }
  figures.gzippedWasmAndScriptMB =
    Math.round((figures['frostpaw.wasm gzipped bytes'] + figures['frostpaw.js gzipped bytes']) / 1e4) / 100;
  await writeFile(join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('web figures:', JSON.stringify(figures));
});

// ---- the page's own calls (app/PageBridge) ----

async function openGame(page, query = '?seed=3') {
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(address + query);
  await page.waitForFunction(() => window.Module && Module.frostpawFrames > 2, null, {
    timeout: 60000,
  });
  assert.deepEqual(problems, [], 'the page reported errors');
  return page.evaluate(() => Module.frostpawFirstFrameMs);
}

function stateDump(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._frostpaw_state_dump())));
}

// The state dump of a few entities alone: cheap enough to read every step of a chase.
function stateOf(page, paths) {
  return page.evaluate(
    (list) => JSON.parse(Module.ccall('frostpaw_state_of', 'string', ['string'], [JSON.stringify(list)])),
    paths,
  );
}

function component(e, type) {
  return e?.components.find((c) => c.type === type);
}

function prefs(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._frostpaw_prefs())));
}

function entity(dump, path) {
  return dump.entities.find((e) => e.path === path);
}

// A widget's centre in the page's CSS pixels (the game counts pixels from the bottom-left).
async function widgetCentre(page, path) {
  const place = await page.evaluate((widget) => {
    const rect = JSON.parse(Module.ccall('frostpaw_widget_rect', 'string', ['string'], [widget]));
    return rect && { rect, height: Module.canvas.height, ratio: Module.canvas.height / Module.canvas.clientHeight };
  }, path);
  assert.ok(place, `no widget ${path} on the screen`);
  const { rect, height, ratio } = place;
  return { x: (rect.x + rect.width / 2) / ratio, y: (height - (rect.y + rect.height / 2)) / ratio };
}

// A widget's rectangle in the game's own pixels, from the bottom-left.
async function widgetRect(page, path) {
  const rect = await page.evaluate(
    (widget) => JSON.parse(Module.ccall('frostpaw_widget_rect', 'string', ['string'], [widget])),
    path,
  );
  assert.ok(rect, `no widget ${path} on the screen`);
  return rect;
}

async function widgetSize(page, path) {
  const rect = await widgetRect(page, path);
  const ratio = await page.evaluate(() => Module.canvas.height / Module.canvas.clientHeight);
  return { width: rect.width / ratio, height: rect.height / ratio };
}

async function waitForQuestLine(page, words) {
  await page.waitForFunction(
    (text) => {
      const state = JSON.parse(
        Module.ccall('frostpaw_state_of', 'string', ['string'], ['["Canvas/GameHUD/QuestText"]']),
      );
      return state.entities[0]?.components.some((c) => c.type === 'Text' && c.text === text);
    },
    words,
    { timeout: 20000, polling: 250 },
  );
}

async function waitForGameTime(page, seconds) {
  await page.waitForFunction(
    (s) => JSON.parse(UTF8ToString(Module._frostpaw_state_dump())).unscaledTime >= s,
    seconds,
    { timeout: 120000, polling: 500 },
  );
}

// Frames shown per second of the page's clock over `seconds`.
async function framesPerSecond(page, seconds) {
  return page.evaluate(async (s) => {
    const frames = Module.frostpawFrames;
    const start = performance.now();
    await new Promise((done) => setTimeout(done, s * 1000));
    return ((Module.frostpawFrames - frames) * 1000) / (performance.now() - start);
  }, seconds);
}

// Pixels of the canvas: enough colours that it is a picture, not a cleared or blank page.
async function shootCanvas(page, name) {
  const png = await page.locator('#canvas').screenshot({ path: join(out, name) });
  const image = decodePng(png);
  const colours = new Set();
  for (let i = 0; i < image.pixels.length; i += 4 * 97) {
    colours.add((image.pixels[i] << 16) | (image.pixels[i + 1] << 8) | image.pixels[i + 2]);
  }
  return colours.size;
}

// A finger on the screen, through the browser's own touch events.
async function touchDrag(page, from, to, holdSeconds) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let step = 1; step <= 8; ++step) {
    const at = { x: from.x + ((to.x - from.x) * step) / 8, y: from.y + ((to.y - from.y) * step) / 8 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(holdSeconds * 1000);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Fingers on the touch screen, each down until lifted, through the browser's own touch events.
// A start or a move lists every finger down; an end lists the finger lifted. Each contact gets a
// new identifier, as a phone's browser gives it.
class TouchScreen {
  static async of(page) {
    return new TouchScreen(await page.context().newCDPSession(page));
  }

  constructor(cdp) {
    this.cdp = cdp;
    this.fingers = new Map();
    this.contacts = 0;
  }

  async down(finger, at) {
    this.fingers.set(finger, { id: ++this.contacts, at });
    await this.send('touchStart', [...this.fingers.values()]);
  }

  async move(finger, at) {
    this.fingers.get(finger).at = at;
    await this.send('touchMove', [...this.fingers.values()]);
  }

  async up(finger) {
    const contact = this.fingers.get(finger);
    if (!contact) return;
    this.fingers.delete(finger);
    await this.send('touchEnd', [contact]);
  }

  async tap(finger, at) {
    await this.down(finger, at);
    await this.up(finger);
  }

  send(type, contacts) {
    const touchPoints = contacts.map(({ id, at }) => ({ id, x: at.x, y: at.y, radiusX: 4, radiusY: 4, force: 1 }));
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async lift() {
    for (const finger of [...this.fingers.keys()]) await this.up(finger);
    await this.cdp.detach();
  }
}

function distance(a, b) {
  return Math.hypot(a[0] - b[0], a[2] - b[2]);
}

async function startGame(page) {
  const play = await widgetCentre(page, 'Canvas/MainMenu/PlayButton');
  await page.touchscreen.tap(play.x, play.y);
  await page.waitForFunction(
    () => JSON.parse(UTF8ToString(Module._frostpaw_state_dump())).entities.some((e) => e.path === 'Player'),
    null,
    { timeout: 30000, polling: 250 },
  );
  const dump = await stateDump(page);
  assert.equal(entity(dump, 'Canvas/MainMenu').activeInHierarchy, false, 'the menu stays up');
  return dump.unscaledTime;
}

// ---- the tests ----

describe('on a phone', { concurrency: false }, () => {
  let context;
  let page;
  before(async () => {
    context = await browser.newContext(kPhone);
    page = await context.newPage();
  });
  after(() => context?.close());

  test('the page loads and draws the menu', async () => {
    figures.firstFrameMs = Math.round(await openGame(page));
    assert.equal(await page.evaluate(() => Module.frostpawPlatform), 'android');
    assert.ok((await shootCanvas(page, 'menu.png')) > 20, 'the canvas is blank');
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [kPhone.viewport.width, kPhone.viewport.height]);
  });

  test('a tap on Play starts a game and a drag on the stick moves the animal', async () => {
    const started = await startGame(page);
    // The camera's opening flight comes first; the stick drives after it.
    await waitForGameTime(page, started + 7);
    const before = entity(await stateDump(page), 'Player').position;
    const stick = await widgetCentre(page, 'Canvas/GameHUD/Joystick');
    await touchDrag(page, stick, { x: stick.x, y: stick.y - 70 }, 2);
    const moved = entity(await stateDump(page), 'Player').position;
    assert.ok(distance(before, moved) > 1, `the animal stayed at ${before} (now ${moved})`);
    assert.ok((await shootCanvas(page, 'game.png')) > 20, 'the game is not drawn');
  });

  test('the canvas follows a rotation and the HUD keeps its layout', async () => {
    const before = await widgetCentre(page, 'Canvas/GameHUD/Joystick');
    await page.setViewportSize({ width: 540, height: 960 });
    await page.waitForFunction(() => Module.canvas.width === 540 && Module.canvas.height === 960);
    await page.waitForTimeout(500);
    const stick = await widgetCentre(page, 'Canvas/GameHUD/Joystick');
    // Still under the left thumb, near the bottom-left corner, as far from it as before.
    assert.ok(stick.x < 270 && stick.y > 960 - 540, `the stick went to ${stick.x}, ${stick.y}`);
    assert.ok(Math.abs(960 - stick.y - (540 - before.y)) < 80, 'the stick moved off its corner');
    // The top row is too narrow upright: what sat between the meters and the minimap moves below.
    for (const corner of ['Meters', 'MiniMap']) {
      const taken = await widgetRect(page, `Canvas/GameHUD/${corner}`);
      for (const widget of ['Level', 'QuestText', 'UpgradesButton']) {
        const rect = await widgetRect(page, `Canvas/GameHUD/${widget}`);
        const apart =
          rect.x >= taken.x + taken.width || taken.x >= rect.x + rect.width ||
          rect.y >= taken.y + taken.height || taken.y >= rect.y + rect.height;
        assert.ok(apart, `${widget} ${JSON.stringify(rect)} lies over ${corner} ${JSON.stringify(taken)}`);
      }
    }
    assert.ok((await shootCanvas(page, 'portrait.png')) > 20, 'the game is not drawn');
    await page.setViewportSize(kPhone.viewport);
  });

  test('stored progress survives a reload', async () => {
    const written = await page.evaluate(() => Module.frostpawStore?.written || 0);
    const saved = await page.evaluate(
      ([key, value]) => Module.ccall('frostpaw_store_int', 'number', ['string', 'number'], [key, value]),
      [kQualityKey, kMediumQuality],
    );
    assert.equal(saved, 1);
    await page.waitForFunction((n) => Module.frostpawStore.written > n && !Module.frostpawStore.busy, written);
    await page.reload();
    await openGame(page);
    assert.equal((await prefs(page))[kQualityKey], kMediumQuality);
    await startGame(page);
    await page.waitForTimeout(2000);
    // Medium quality, from the store, at the spawn point in the valley.
    figures.framesPerSecondMedium = Math.round((await framesPerSecond(page, 5)) * 10) / 10;
    assert.ok((await shootCanvas(page, 'after-reload.png')) > 20, 'the game is not drawn');
  });
});

// The way a phone player hunts the first quest's rabbit: a thumb on the stick turns the animal
// towards it and drives, the other thumb holds the run-fast button on the straight and taps
// attack when it is close. A startled rabbit flees the way the hunter faces, so heading straight
// at it keeps it running straight ahead, where the faster animal catches it up. Each step reads
// where the animal and the rabbit are now (closed loop), so a missed turn is corrected next step.
const kStickFinger = 1;
const kButtonFinger = 2;
const kStickReach = 0.9; // of the stick's half width at full push
const kBiteReach = 4.5; // the bite reaches all round, 5 units
const kChaseSeconds = 120; // of game time, the opening flight included

// Degrees to turn from the animal's heading (its rotation's forward, +z) towards `to`, positive
// to the right as the stick turns it.
function turnTowards(player, to) {
  const [x, y, z, w] = player.rotation;
  const heading = Math.atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
  const wanted = Math.atan2(to[0] - player.position[0], to[2] - player.position[2]);
  let turn = ((wanted - heading) * 180) / Math.PI;
  while (turn > 180) turn -= 360;
  while (turn < -180) turn += 360;
  return turn;
}

async function huntTheRabbit(page, screen) {
  const questPaths = ['Player', 'GameController/Quests'];
  const first = await stateOf(page, questPaths);
  const title = component(first.entities.find((e) => e.path === 'GameController/Quests'), 'QuestController').title;
  const paths = [...questPaths, `QuestsParents/Quest ${title}`];
  const stick = await widgetCentre(page, 'Canvas/GameHUD/Joystick');
  const reach = (kStickReach * (await widgetSize(page, 'Canvas/GameHUD/Joystick')).width) / 2;
  const run = await widgetCentre(page, 'Canvas/GameHUD/FastRunButton');
  const attack = await widgetCentre(page, 'Canvas/GameHUD/AttackButton');
  await screen.down(kStickFinger, stick);
  let holding = null;
  let lastBite = -10;
  let start = null;
  // Where both were every half second, in chase.log: what a failed chase did.
  const trace = [];
  let traced = -1;
  try {
    for (;;) {
      const now = await stateOf(page, paths);
      const player = now.entities.find((e) => e.path === 'Player');
      const quests = component(now.entities.find((e) => e.path === 'GameController/Quests'), 'QuestController');
      if (quests.currentQuestIndex > 0) return;
      start ??= now.unscaledTime;
      const goal = component(now.entities.find((e) => e.path === paths[2]), 'Quest')?.openGoals[0];
      assert.ok(goal, `no open goal in the quest "${title}"`);
      assert.ok(now.unscaledTime - start < kChaseSeconds, `no rabbit caught in ${kChaseSeconds} s (chase.log)`);
      const gap = distance(player.position, goal.position);
      const turn = turnTowards(player, goal.position);
      if (now.unscaledTime - traced >= 0.5) {
        traced = now.unscaledTime;
        const at = (p) => `${p[0].toFixed(1)},${p[2].toFixed(1)}`;
        trace.push(
          `${traced.toFixed(1)} s: animal ${at(player.position)} rabbit ${at(goal.position)} ` +
            `gap ${gap.toFixed(1)} turn ${turn.toFixed(0)} ${holding || ''}`,
        );
      }
      // Sharp turns slowly: the animal turns at most 80 degrees a second.
      const push = Math.abs(turn) > 70 ? 0.35 : 1;
      const side = Math.max(-1, Math.min(1, turn / 30));
      await screen.move(kStickFinger, { x: stick.x + side * reach, y: stick.y - push * reach });
      // Running fast only on a straight, long way off: at twice the speed the animal turns too
      // wide to follow a rabbit that swerves, and overshoots it.
      const want = gap < kBiteReach ? 'attack' : Math.abs(turn) < 20 && gap > 10 && gap < 30 ? 'run' : null;
      if (want !== holding) {
        await screen.up(kButtonFinger);
        holding = null;
      }
      if (want === 'run' && holding !== 'run') {
        await screen.down(kButtonFinger, run);
        holding = 'run';
      } else if (want === 'attack' && now.unscaledTime - lastBite > 0.6) {
        await screen.tap(kButtonFinger, attack);
        lastBite = now.unscaledTime;
      }
      await page.waitForTimeout(50);
    }
  } finally {
    await writeFile(join(out, 'chase.log'), trace.join('\n') + '\n');
    await screen.lift();
  }
}

describe('the first quest, played with touches', { concurrency: false }, () => {
  let context;
  let page;
  before(async () => {
    context = await browser.newContext(kPhone);
    page = await context.newPage();
  });
  after(() => context?.close());

  test('a chase on the stick catches the rabbit and the next quest starts', async () => {
    await openGame(page);
    assert.equal((await prefs(page)).currentQuestIndex ?? 0, 0, 'a fresh store starts at the first quest');
    const started = await startGame(page);
    // The thumb goes on the stick at once: the animal sets off when the camera's opening
    // flight hands it over.
    const screen = await TouchScreen.of(page);
    await huntTheRabbit(page, screen);
    figures.rabbitCaughtSecondsAfterPlay = Math.round(((await stateOf(page, [])).unscaledTime - started) * 10) / 10;
    await page.waitForFunction(
      () => JSON.parse(UTF8ToString(Module._frostpaw_prefs())).currentQuestIndex === 1,
      null,
      { timeout: 10000, polling: 250 },
    );
    await waitForQuestLine(page, 'Find the Weapon in the Pine Forest');
    assert.ok((await shootCanvas(page, 'quest-done.png')) > 20, 'the game is not drawn');
  });

  test('the next quest is still the one after a reload', async () => {
    await page.waitForFunction(() => !Module.frostpawStore?.busy);
    await page.reload();
    await openGame(page);
    assert.equal((await prefs(page)).currentQuestIndex, 1);
    await startGame(page);
    const quests = component((await stateOf(page, ['GameController/Quests'])).entities[0], 'QuestController');
    assert.equal(quests.currentQuestIndex, 1);
    await waitForQuestLine(page, 'Find the Weapon in the Pine Forest');
    assert.ok((await shootCanvas(page, 'quest-after-reload.png')) > 20, 'the game is not drawn');
  });
});

describe('on a desktop', () => {
  test('the mouse plays: a click on Play starts a game', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      const page = await context.newPage();
      await openGame(page);
      assert.equal(await page.evaluate(() => Module.frostpawPlatform), 'desktop');
      const play = await widgetCentre(page, 'Canvas/MainMenu/PlayButton');
      await page.mouse.click(play.x, play.y);
      await page.waitForFunction(
        () => JSON.parse(UTF8ToString(Module._frostpaw_state_dump())).entities.some((e) => e.path === 'Player'),
        null,
        { timeout: 30000, polling: 250 },
      );
    } finally {
      await context.close();
    }
  });
});
