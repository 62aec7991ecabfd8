// Plays the browser build (build/web, from scripts/web) in Debian's headless Chromium, drawing in
// software, as a phone with a touch screen: the menu is drawn, a tap on Play starts a game, a
// drag on the stick moves the animal, and progress stored in the page survives a reload. A
// desktop browser gets the mouse paths. Screenshots and figures (first frame, frames per second
// in play at medium quality, download size) go to build/web-test/.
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
