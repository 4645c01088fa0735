// A new player's first minutes in the web build, in headless Chromium with real taps: from an empty
// browser storage through the main menu, the egg (colours, element, cracking the shell) and naming
// to the home scene; then a reload, which must find the same dragon under the same name.
//
//   node web/test/journey.mjs
//
// It builds nothing: it serves an existing build (TOLVANE_WEB_SITE, default build/web/site).
// Screenshots of the menu and the home go to TOLVANE_WEB_SHOTS (default a fresh temp folder), with
// journey.json holding the timings. CHROMIUM names the browser (default: chromium on PATH).
// The page is driven through the `window.tolvane` hooks the web build provides.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const site = path.resolve(process.env.TOLVANE_WEB_SITE || path.join(repo, 'build', 'web', 'site'));
const shots = path.resolve(process.env.TOLVANE_WEB_SHOTS || mkdtempSync(path.join(os.tmpdir(), 'tolvane-web-shots-')));
const DRAGON_NAME = 'Saffron';
// A portrait phone; the pixel ratio gives the canvas about the size of the native screenshots.
const VIEWPORT = { width: 412, height: 915 };
const PIXEL_RATIO = 540 / 412;
// Where the egg sits, as a share of the canvas's width and height.
const EGG = { x: 0.5, y: 0.57 };
const CHROMIUM_ARGS = [
  '--disable-gpu', // WebGL 2 in software: ANGLE on SwiftShader
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

let page = null;
let cdp = null;
let step = 'starting';
const pageLog = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class JourneyError extends Error {}
function fail(message) {
  throw new JourneyError(message);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  fail('no Chromium found: install the chromium package or set CHROMIUM');
}

async function inspect() {
  try {
    return await page.evaluate(() => window.tolvane.inspect());
  } catch (e) {
    fail(`tolvane.inspect() failed: ${e.message.split('\n')[0]}`);
  }
}

// A widget answers to its name, then its text key, then the text it shows (as tap-button does).
function findWidget(state, ref) {
  const widgets = state.widgets || [];
  return (
    widgets.find((w) => w.name === ref) || widgets.find((w) => w.key === ref) || widgets.find((w) => w.text === ref)
  );
}

function describe(state) {
  const names = (state.widgets || [])
    .map((w) => (w.text && w.text !== w.name ? `${w.name || w.key} ${JSON.stringify(w.text)}` : w.name || w.key))
    .join(', ');
  return `scene "${state.scene}", widgets: ${names || '(none)'}`;
}

// Polls the page until `test(state)` holds; fails with `what` and what the page shows after `ms`.
async function waitFor(what, test, ms = 20000) {
  const end = Date.now() + ms;
  let state = null;
  for (;;) {
    state = await inspect();
    const found = test(state);
    if (found) return found;
    if (Date.now() > end) fail(`waited ${ms / 1000} s for ${what}; the page shows ${describe(state)}`);
    await sleep(100);
  }
}

const waitScene = (scene, ms) => waitFor(`the scene "${scene}"`, (s) => s.scene === scene && s, ms);
const waitWidget = (ref, ms) => waitFor(`a widget "${ref}"`, (s) => findWidget(s, ref), ms);
const waitGone = (ref, ms) => waitFor(`the widget "${ref}" to go`, (s) => !findWidget(s, ref) && s, ms);

const centre = (w) => ({ x: w.x + w.w / 2, y: w.y + w.h / 2 });

// A finger on the glass for a tenth of a second, as a player's tap. The lift is sent a tenth of a second after
// the press, not after the page has handled it: a busy page answers late, and waiting for it would hold the
// finger down for as long as the page was busy (a long press rather than a tap).
async function touch(point) {
  const down = cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await sleep(100);
  await Promise.all([down, cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] })]);
}

// Taps the widget `ref` and waits until `then(state)` holds. A tap that lands while the screen
// still fades in may be ignored: while the widget is still there, it is tapped again.
async function tap(ref, then, ms = 20000) {
  let w = await waitWidget(ref);
  const end = Date.now() + ms;
  for (let taps = 1; ; ++taps) {
    await touch(centre(w));
    const again = Date.now() + 4000;
    while (Date.now() < again) {
      const state = await inspect();
      if (then(state)) {
        await sleep(300); // lets the screen settle before the next tap
        return state;
      }
      w = findWidget(state, ref) || null;
      await sleep(100);
    }
    const state = await inspect();
    if (Date.now() > end || taps >= 4) fail(`tapped "${ref}" ${taps} times, but ${then.what}; the page shows ${describe(state)}`);
    if (!w) {
      // The tap was taken: what follows it is slow, not missing.
      await waitFor(then.what, then, Math.max(1000, end - Date.now()));
      return inspect();
    }
    console.log(`  the tap on "${ref}" did not take; tapping again`);
  }
}

// Conditions for tap(): each says what it waits for, for the failure message.
const sceneIs = (scene) => Object.assign((s) => s.scene === scene, { what: `the scene did not become "${scene}"` });
const shows = (ref) => Object.assign((s) => !!findWidget(s, ref), { what: `no widget "${ref}" appeared` });
const hides = (ref) => Object.assign((s) => !findWidget(s, ref), { what: `the widget "${ref}" stayed` });

async function screenshot(name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  console.log(`  screenshot ${file}`);
}

// Loads (or reloads) the page and waits for its first frame; returns the load time seen from here.
async function open(load) {
  const start = Date.now();
  await load();
  const hooks = await page
    .waitForFunction(() => window.tolvane && window.tolvane.ready, null, { timeout: 60000 })
    .catch(() => null);
  if (!hooks) fail('the page defined no window.tolvane.ready within 60 s');
  await page.evaluate(() => window.tolvane.ready).catch((e) => fail(`tolvane.ready was rejected: ${e.message}`));
  return Date.now() - start;
}

// The file of the page's lasting storage that holds `text`, or null: the store as the page keeps it
// in the browser (the game's files under /persist, copied to and from IndexedDB).
function storedIn(text) {
  return page.evaluate((wanted) => {
    if (typeof FS === 'undefined') return null;
    const bytes = new TextEncoder().encode(wanted);
    const holds = (data) => {
      for (let i = 0; i + bytes.length <= data.length; ++i) {
        let j = 0;
        while (j < bytes.length && data[i + j] === bytes[j]) ++j;
        if (j === bytes.length) return true;
      }
      return false;
    };
    const search = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const file = `${dir}/${name}`;
        const found = FS.isDir(FS.stat(file).mode) ? search(file) : holds(FS.readFile(file)) && file;
        if (found) return found;
      }
      return null;
    };
    try {
      return search('/persist');
    } catch {
      return null;
    }
  }, text);
}

// The dragon's name in the home's information panel, closed again with the back key. Where the
// page lists no texts but those of tappable things, the name is looked for in the page's storage.
async function checkName(where) {
  await tap('info-button', shows('info-dragon'));
  await sleep(500);
  const state = await inspect();
  const texts = [...(state.widgets || []), ...(state.texts || [])].map((w) => w.text);
  if (texts.includes(DRAGON_NAME)) {
    console.log(`  ${where}: the information panel shows the name "${DRAGON_NAME}"`);
  } else if (state.texts === undefined) {
    const file = await storedIn(DRAGON_NAME);
    if (!file) fail(`${where}: the page's storage holds no "${DRAGON_NAME}"; the page shows ${describe(state)}`);
    console.log(`  ${where}: the name "${DRAGON_NAME}" is kept in ${file} (inspect() lists no label texts)`);
  } else {
    fail(`${where}: the information panel does not show the name "${DRAGON_NAME}"; it shows ${JSON.stringify(texts)}`);
  }
  await page.keyboard.press('Escape');
  await waitGone('info-dragon', 20000);
}

// What a player downloads: the built folder's bytes, as stored and gzipped as a web server sends them.
function downloadSize(folder) {
  let bytes = 0;
  let gzipBytes = 0;
  for (const entry of readdirSync(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const data = readFileSync(path.join(entry.parentPath ?? entry.path, entry.name));
    bytes += data.length;
    gzipBytes += zlib.gzipSync(data).length;
  }
  return { bytes, gzipBytes };
}

async function journey() {
  const results = { site, viewport: VIEWPORT, pixelRatio: PIXEL_RATIO, download: downloadSize(site) };
  console.log(`download: ${results.download.bytes} bytes, ${results.download.gzipBytes} gzipped`);

  step = 'the first visit: page load';
  const url = server.address;
  results.loadToFirstFrameMs = await open(() => page.goto(url, { waitUntil: 'load', timeout: 60000 }));
  let state = await waitScene('MainMenu', 30000);
  results.firstFrameMs = state.firstFrameMs;
  console.log(`first frame after ${results.loadToFirstFrameMs} ms (the page counts ${state.firstFrameMs} ms)`);

  step = 'the main menu of a new player';
  await waitWidget('play-button');
  state = await inspect();
  if (findWidget(state, 'market-button')) fail('the market is offered before there is a dragon: the storage was not empty');
  await sleep(1000);
  await screenshot('web-menu.png');
  await tap('play-button', sceneIs('GameEgg'));

  step = 'the egg: the scales colour';
  await tap('ChooseDragonScalesDialogOk', shows('Potion-3'));
  await tap('Potion-3', shows('ChooseDragonPartsDialogOk'));
  step = 'the egg: the colour of the parts';
  await tap('ChooseDragonPartsDialogOk', shows('Potion-1'));
  await tap('Potion-1', shows('Element-WATER'));
  step = 'the egg: the element';
  await tap('Element-WATER', shows('ChooseElementOk'));
  await tap('ChooseElementOk', shows('HelpToCrackOk'));
  await tap('HelpToCrackOk', hides('HelpToCrackOk'));
  await sleep(1500); // taps on the shell count once the help has faded out

  step = 'the egg: cracking the shell';
  const egg = await page.evaluate(({ x, y }) => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: Math.round(r.left + r.width * x), y: Math.round(r.top + r.height * y) };
  }, EGG);
  let taps = 0;
  for (;;) {
    state = await inspect();
    if (findWidget(state, 'PreviewAccept')) break;
    // Twelve taps crack the shell; a few more are allowed for a tap that lands while the machine stalls.
    if (taps >= 16) fail(`the egg did not hatch after ${taps} taps at (${egg.x}, ${egg.y}); the page shows ${describe(state)}`);
    await touch(egg);
    ++taps;
    await sleep(250);
    // Twelve taps crack it and the hatching takes a few seconds: wait for it before tapping more.
    if (taps % 12 === 0) await waitWidget('PreviewAccept', 12000).catch(() => {});
  }
  console.log(`  the egg hatched after ${taps} taps`);

  step = 'naming the dragon';
  await tap('PreviewAccept', shows('dragon-name-input'));
  const field = await waitWidget('dragon-name-input');
  await touch(centre(field));
  await sleep(300);
  await page.keyboard.type(DRAGON_NAME, { delay: 40 });
  await waitFor(
    `the name field to show the typed "${DRAGON_NAME}"`,
    (s) => findWidget(s, 'dragon-name-input')?.text === DRAGON_NAME,
    20000,
  );
  await tap('dragon-name-ok', sceneIs('GameRegular'));

  step = 'the home';
  await sleep(3000);
  await screenshot('web-home.png');
  state = await inspect();
  results.homeFrameCpuMs = state.frameCpuMs;
  console.log(`frame CPU in the home: p50 ${state.frameCpuMs?.p50} ms, p99 ${state.frameCpuMs?.p99} ms`);
  step = "the dragon's name in the home";
  await checkName('before the reload');

  step = 'the reload';
  results.reloadToFirstFrameMs = await open(() => page.reload({ waitUntil: 'load', timeout: 60000 }));
  state = await waitScene('MainMenu', 30000);
  await waitWidget('play-button');
  state = await inspect();
  if (!findWidget(state, 'market-button')) fail('after the reload the main menu offers no market: the dragon was not kept');
  await tap('play-button', Object.assign((s) => s.scene === 'GameRegular' || s.scene === 'GameEgg', { what: 'no scene followed' }));
  state = await inspect();
  if (state.scene === 'GameEgg') fail('after the reload Play leads to a new egg: the storage lost the dragon');
  step = "the dragon's name after the reload";
  await checkName('after the reload');
  return results;
}

if (!existsSync(path.join(site, 'index.html'))) {
  console.error(`web journey: no web build in ${site} (scripts/build-web.sh makes it)`);
  process.exit(1);
}
const server = await startServer({ folder: site, port: 0 }).catch((e) => {
  console.error(`web journey: cannot serve ${site}: ${e.message}`);
  process.exit(1);
});
const profile = mkdtempSync(path.join(os.tmpdir(), 'tolvane-web-profile-'));
let context = null;
let code = 0;
try {
  mkdirSync(shots, { recursive: true });
  step = 'starting Chromium';
  // A persistent profile, so the page's IndexedDB outlives the reload; fresh, so it starts empty.
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: VIEWPORT,
    deviceScaleFactor: PIXEL_RATIO,
    isMobile: true,
    hasTouch: true,
  });
  page = context.pages()[0] || (await context.newPage());
  cdp = await context.newCDPSession(page);
  page.on('console', (m) => pageLog.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => pageLog.push(`uncaught: ${e.message}`));
  const results = await journey();
  writeFileSync(path.join(shots, 'journey.json'), JSON.stringify(results, null, 2) + '\n');
  console.log(`web journey passed: ${JSON.stringify(results)}`);
} catch (e) {
  code = 1;
  console.error(`web journey failed at ${step}: ${e instanceof JourneyError ? e.message : e.stack}`);
  if (page) await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
  if (pageLog.length) console.error(`the page's last messages:\n  ${pageLog.slice(-40).join('\n  ')}`);
  console.error(`screenshots in ${shots}`);
} finally {
  if (context) await context.close().catch(() => {});
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(code);
