const { chromium } = require('playwright-core');
const http = require('http'), fs = require('fs'), path = require('path');
const site = process.argv[2];
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const p = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
  fs.readFile(p.endsWith('/') ? p + 'index.html' : p, (err, data) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(p)] || 'application/octet-stream' });
    res.end(data);
  });
}).listen(0, async () => {
  const port = server.address().port;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'] });
  const ctx = await browser.newContext({ hasTouch: true, viewport: { width: 1280, height: 720 } });
  const page = await ctx.newPage();
  page.on('console', (m) => console.log('console', m.type(), m.text()));
  page.on('crash', () => console.log('CRASH'));
  page.on('pageerror', (e) => console.log('pageerror', e.message));
  await page.goto(`http://127.0.0.1:${port}/index.html?seed=1`);
  await page.waitForFunction(() => window.lh && window.lh.ready !== false, null, { timeout: 90000 });
  console.log('ready', await page.evaluate(() => [window.lh.ready, window.lh.firstFrameMs]));
  await page.waitForTimeout(4000);
  await page.screenshot({ path: '/tmp/web-menu.png' });
  console.log(await page.evaluate(() => window.lh.run('query @but_Play')));
  console.log('frameMs', await page.evaluate(() => window.lh.frameMs()));
  await browser.close();
  server.close();
});
