// The browser build played in a real browser through touch: Debian's Chromium
// driven by playwright-core with a touch screen. It taps Play, swipes the
// house strip, enters house 1 and plays 1-1 to its Next button with a finger,
// checks that sound started and that nothing went wrong on the console, and
// compares the main menu and 1-1 with the desktop build's headless pictures.
//
//   node tests/web/web_test.js SITE_DIR [DESKTOP_BINARY] [OUT_DIR]
//
// Exit 0 when every check passed, 1 on a failure, 3 when Chromium cannot start
// here (the caller reports the skip).
'use strict';
const { chromium } = require('playwright-core');
const http = require('http');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const site = path.resolve(process.argv[2] || 'build-web/site');
const desktop = process.argv[3] ? path.resolve(process.argv[3]) : '';
const outDir = path.resolve(process.argv[4] || path.join(site, '..', 'web-test'));
const W = 1280, H = 720;
fs.mkdirSync(outDir, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) {
    ++passed;
    console.log(`ok    ${what}${detail ? ' (' + detail + ')' : ''}`);
  } else {
    ++failed;
    console.log(`FAIL  ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
function serve() {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      const file = path.join(rel.startsWith('/shots/') ? outDir : site, rel.replace(/^\/shots\//, '/'));
      fs.readFile(file, (err, data) => {
        if (err) { res.writeHead(404); res.end(); return; }
        res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
        res.end(data);
      });
    });
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

async function launch() {
  try {
    return await chromium.launch({
      executablePath: process.env.LH_CHROMIUM || '/usr/bin/chromium',
      // WebGL on the CPU: CI has no GPU.
      args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
    });
  } catch (e) {
    console.log(`web test: skipped: Chromium cannot start here (${String(e.message).split('\n')[0]})`);
    process.exit(3);
  }
}

// The console and the page's own errors, kept for the checks.
function watch(page, log) {
  page.on('console', (m) => {
    const text = m.text();
    if (m.type() === 'error' || /emoji not in the atlas/.test(text)) log.push(`${m.type()}: ${text}`);
  });
  page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
  page.on('crash', () => log.push('the page crashed'));
}

async function open(page, port, query) {
  await page.goto(`http://127.0.0.1:${port}/index.html?${query}`);
  await page.waitForFunction(() => window.lh && window.lh.ready !== false, null, { timeout: 60000 });
  return page.evaluate(() => window.lh.ready);
}

// The driver's commands, at once on the game's virtual clock (queries only
// here: the game itself runs on the browser's frames).
async function run(page, script) {
  return page.evaluate((s) => window.lh.run(s), script);
}
async function query(page, ref) {
  const r = await run(page, `query ${ref}`);
  return JSON.parse(r.output.trim().split('\n')[0]);
}
// A screen point of the game (pixels from the bottom-left) as a page point.
function toPage(p) { return { x: p[0], y: H - p[1] }; }

async function until(page, what, fn, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}
const inSection = (page, name) => async () =>
  (await run(page, `expect section ${name}\nexpect control`)).status === 0;

async function shot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  return file;
}

// A finger on the glass through the browser's touch events.
class Finger {
  constructor(page) { this.page = page; }
  async attach() { this.cdp = await this.page.context().newCDPSession(this.page); }
  async send(type, p) {
    await this.cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [] });
  }
  async down(p) { await this.send('touchStart', p); }
  async move(p) { await this.send('touchMove', p); }
  async up() { await this.send('touchEnd', null); }
  async swipe(a, b, ms) {
    await this.down(a);
    const steps = Math.max(2, Math.round(ms / 16));
    for (let i = 1; i <= steps; ++i) {
      await this.move({ x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps });
      await this.page.waitForTimeout(16);
    }
    await this.up();
  }
}

// How far two pictures differ, measured in the page: the mean difference of
// a channel (0..255) and the share of pixels off by more than 48 in any channel.
async function compare(page, a, b) {
  return page.evaluate(async ([ua, ub]) => {
    const load = (u) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = u; });
    const [ia, ib] = await Promise.all([load(ua), load(ub)]);
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    if (ia.width !== ib.width || ia.height !== ib.height) return { size: [ia.width, ia.height, ib.width, ib.height] };
    const pa = pixels(ia), pb = pixels(ib);
    let sum = 0, off = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(pa[i + k] - pb[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++off;
    }
    const n = pa.length / 4;
    return { mean: sum / (3 * n), off: off / n };
  }, [`/shots/${path.basename(a)}`, `/shots/${path.basename(b)}`]);
}

async function playThrough(browser, port) {
  const context = await browser.newContext({ hasTouch: true, viewport: { width: W, height: H }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = [];
  watch(page, log);
  const finger = new Finger(page);
  await finger.attach();

  const t0 = Date.now();
  const ready = await open(page, port, 'seed=5');
  if (!check(ready === true, 'the page starts the game', String(ready))) return;
  const firstFrame = await page.evaluate(() => window.lh.firstFrameMs);
  await until(page, 'the main menu', inSection(page, 'm_MainMenu'), 20);
  await until(page, 'Play to be tappable', async () => (await query(page, '@but_Play')).tappable, 10);
  await shot(page, '1-menu.png');
  check(await page.evaluate(() => window.lh.audioState()) === 'none', 'no sound before the first touch');

  const play = await query(page, '@but_Play');
  await page.touchscreen.tap(toPage(play.screen).x, toPage(play.screen).y);
  await until(page, 'the house choice', inSection(page, 'm_Choose_Section'), 15);
  check(true, 'a tap on Play opens the house choice');
  await shot(page, '2-choice.png');
  await until(page, 'the sound to start', async () =>
    (await page.evaluate(() => window.lh.audioState())) === 'running' &&
    (await page.evaluate(() => window.lh.audioFrames())) > 4410, 10).catch(() => false);
  const audio = await page.evaluate(() => [window.lh.audioState(), window.lh.audioFrames()]);
  check(audio[0] === 'running' && audio[1] > 4410, 'the first touch starts the sound and the mixer feeds it', JSON.stringify(audio));

  // Swipe the strip left and see the houses move, then back.
  const before = (await query(page, '@m_Minigames_0')).screen[0];
  await finger.swipe({ x: 0.75 * W, y: 0.75 * H }, { x: 0.25 * W, y: 0.75 * H }, 300);
  await page.waitForTimeout(900);
  const after = (await query(page, '@m_Minigames_0')).screen[0];
  check(after < before - 100, 'a swipe moves the house strip', `house 1 from x ${Math.round(before)} to ${Math.round(after)}`);
  await shot(page, '3-swiped.png');
  await finger.swipe({ x: 0.25 * W, y: 0.75 * H }, { x: 0.75 * W, y: 0.75 * H }, 300);
  await until(page, 'house 1 back on screen', async () => {
    const x = (await query(page, '@m_Minigames_0')).screen[0];
    return x > 0.12 * W && x < 0.88 * W;
  }, 10);
  await page.waitForTimeout(900);

  const house = await query(page, '@m_Minigames_0');
  const hp = toPage([house.screen[0], house.screen[1] + 0.1 * H]);
  await page.touchscreen.tap(hp.x, hp.y);
  await until(page, 'screen 1-1', inSection(page, 'm_Game_1_1'), 20);
  check(true, 'a tap on house 1 opens 1-1');
  await shot(page, '4-game-1-1.png');

  // 1-1 by a finger: hold the monkey and keep its basket under the lowest falling banana.
  const monkey = await query(page, '@m_Monkey');
  const finish = await query(page, '@m_Finish');
  const ppu = (finish.screen[1] - monkey.screen[1]) / (finish.world[1] - monkey.world[1]);
  const fingerY = monkey.screen[1] + 0.75 * ppu;
  let x = monkey.screen[0];
  await finger.down(toPage([x, fingerY]));
  const started = Date.now();
  let frameMs = [], next = null, midShot = false, raf = null;
  await page.evaluate(() => window.lh.frameMs());
  while (Date.now() - started < 150000) {
    const r = await run(page, ['query @m_Next_Button', 'query @m_Busket',
      ...[0, 1, 2, 3, 4, 5].map((i) => `query @m_Bananas_${i}`)].join('\n'));
    const [nextButton, basket, ...bananas] = r.output.trim().split('\n').map((l) => JSON.parse(l));
    if (nextButton.found && nextButton.active && nextButton.tappable) { next = nextButton; break; }
    // Keep still while a catch drops into the basket: turning about would shake it loose.
    const catching = bananas.some((b) => b.found && b.active && Math.abs(b.screen[0] - basket.screen[0]) < 0.8 * ppu &&
      b.screen[1] > basket.screen[1] - 0.4 * ppu && b.screen[1] < basket.screen[1] + 0.6 * ppu);
    let target = null;
    for (const b of bananas)
      if (b.found && b.active && b.screen[1] > basket.screen[1] + 0.3 * ppu && (!target || b.screen[1] < target.screen[1]))
        target = b;
    if (target && !catching) x = target.screen[0];
    await finger.move(toPage([x, fingerY]));
    if (!midShot && Date.now() - started > 8000) {
      midShot = true;
      await shot(page, '5-playing-1-1.png');
      frameMs.push(await page.evaluate(() => window.lh.frameMs()));
      // The browser's own frame pacing over a second of play, while the finger is down.
      raf = await page.evaluate(() => new Promise((done) => {
        const t = [];
        const step = (now) => { t.push(now); if (t.length < 61) requestAnimationFrame(step); else done(t); };
        requestAnimationFrame(step);
      })).then((t) => {
        const d = t.slice(1).map((v, i) => v - t[i]).sort((a, b) => a - b);
        return { mean: d.reduce((a, b) => a + b, 0) / d.length, p95: d[Math.floor(0.95 * d.length)], max: d[d.length - 1] };
      });
    }
    await page.waitForTimeout(30);
  }
  await finger.up();
  frameMs.push(await page.evaluate(() => window.lh.frameMs()));
  if (!check(next !== null, '1-1 played by touch reaches its Next button', `${Math.round((Date.now() - started) / 1000)} s`))
    return;
  await page.waitForTimeout(500);
  await shot(page, '6-next.png');
  const np = await query(page, '@m_Next_Button');
  await page.touchscreen.tap(toPage(np.screen).x, toPage(np.screen).y);
  await until(page, 'the screen after 1-1', async () => {
    const r = await run(page, 'expect section m_Game_1_1');
    return r.status !== 0;
  }, 15);
  check(true, 'Next leaves 1-1');
  await page.waitForTimeout(1500);
  await shot(page, '7-after-next.png');
  // A hidden tab stops the game's frames and the sound; shown again, both go on.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  // A frame the browser had already asked for may still run once; after it, none.
  await page.waitForTimeout(200);
  await page.evaluate(() => window.lh.frameMs());
  await page.waitForTimeout(600);
  const hiddenState = await page.evaluate(() => [window.lh.frameMs(), window.lh.audioState()]);
  check(hiddenState[0] === 0 && hiddenState[1] === 'suspended', 'a hidden tab pauses the game and its sound',
    JSON.stringify(hiddenState));
  await setHidden(false);
  await page.waitForTimeout(600);
  const shownState = await page.evaluate(() => [window.lh.frameMs(), window.lh.audioState()]);
  check(shownState[0] > 0 && shownState[1] === 'running', 'shown again, it goes on', JSON.stringify(shownState));
  check(log.length === 0, 'no error reached the console', log.length ? log.join(' | ') : '');
  console.log(`figures: first frame ${Math.round(firstFrame)} ms after load; 1-1 frame ${frameMs.map((v) => v.toFixed(2)).join(' / ')} ms (game and drawing calls); ` +
    `animation frames ${raf ? `mean ${raf.mean.toFixed(1)} ms, p95 ${raf.p95.toFixed(1)} ms, max ${raf.max.toFixed(1)} ms` : 'not measured'}; ` +
    `1-1 played in ${Math.round((Date.now() - started) / 1000)} s; whole run ${Math.round((Date.now() - t0) / 1000)} s`);
  await context.close();
}

// The same start, seed and script in both builds give the same frame: the
// browser's picture may differ from the desktop's only a little (filtering).
async function compareWithDesktop(browser, port) {
  if (!desktop || !fs.existsSync(desktop)) {
    console.log('web test: the desktop comparison is skipped: no desktop binary given');
    return;
  }
  const cases = [
    { name: 'menu', start: '', script: 'wait control\nwait 1', w: W, h: H },
    { name: '1-1', start: 'm_Game_1_1', script: 'wait control\nwait 1', w: W, h: H },
    // A tablet held upright: the game letterboxed at 4:3, the bars continuing its edges.
    { name: 'upright 1-1', start: 'm_Game_1_1', script: 'wait control\nwait 1', w: 768, h: 1024 },
  ];
  for (const c of cases) {
    const file = c.name.replace(/ /g, '-');
    const desk = path.join(outDir, `desktop-${file}.png`);
    const args = ['--headless', '--seed', '1', '--size', `${c.w}x${c.h}`, '--script', '-'];
    if (c.start) args.push('--start', c.start);
    // The browser draws through WebGL: it is held to the desktop's GL pictures
    // (without a GPU the desktop would pick its software renderer).
    execFileSync(desktop, args, { input: `${c.script}\nscreenshot ${desk}\n`, stdio: ['pipe', 'pipe', 'pipe'], env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'opengl' } });
    const context = await browser.newContext({ viewport: { width: c.w, height: c.h }, deviceScaleFactor: 1 });
    const page = await context.newPage();
    const log = [];
    watch(page, log);
    const q = `seed=1${c.start ? '&start=' + c.start : ''}&script=${encodeURIComponent(c.script)}`;
    await open(page, port, q);
    await page.waitForTimeout(500);
    // The full-screen button is the page's, not the game's.
    await page.evaluate(() => { document.getElementById('fullscreen').style.display = 'none'; });
    const web = await shot(page, `web-${file}.png`);
    const d = await compare(page, web, desk);
    check(d.mean !== undefined && d.mean < 4 && d.off < 0.02,
      `the browser shows ${c.name} as the desktop does`, JSON.stringify(d));
    check(log.length === 0, `no console error on ${c.name}`, log.length ? log.join(' | ') : '');
    await context.close();
  }
}

(async () => {
  if (!fs.existsSync(path.join(site, 'littlehomes.wasm'))) {
    console.log(`web test: no browser build in ${site} (tools/web-build makes it)`);
    process.exit(1);
  }
  const server = await serve();
  const port = server.address().port;
  const browser = await launch();
  try {
    await playThrough(browser, port);
    await compareWithDesktop(browser, port);
  } catch (e) {
    check(false, 'the browser run', e.stack || String(e));
  }
  await browser.close();
  server.close();
  console.log(`pictures in ${outDir}`);
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
