// node bench/web_page_bench.mjs PAGE.html TRANSCRIPT [RUNS]
// The released page's figures in headless Chromium: its size, the time from navigation to the
// page waiting for the player (the first box or the command line), and the time of each turn of
// the transcript's commands, from Enter to the screen brought up to date; and the time to wrap a
// full scrollback (10,000 rows) anew at another width, from the resize to the rows in place. Run it with the page
// tests' npm install (build/tests/web/node, made by ctest's web.setup), see bench/web_page_bench.sh.
import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, settled } from './browser.mjs';

const [file, transcript, runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);
const commands = fs.readFileSync(transcript, 'utf8').split('\n')
  .filter((line) => line.startsWith('> ')).map((line) => line.slice(2));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { browser, close } = await launch();
const loads = [];
const turns = [];
const wraps = [];
let wrapRows = 0;
try {
  for (let run = 0; run < runs; ++run) {
    const { page } = await openPage(browser, file, '?seed=1');
    await settled(page);
    loads.push(Number(await page.evaluate(() => document.body.dataset.firstWait)));
    for (const command of commands) {
      const state = await settled(page);
      if (state === 'over') break;
      if (state === 'dialog') {
        await page.keyboard.press(/^n/i.test(command) ? 'Escape' : 'Enter');
        continue;
      }
      await page.$eval('#command', (el, text) => { el.value = text.toUpperCase(); }, command);
      await page.focus('#command');
      await page.keyboard.press('Enter');
      if (await settled(page) === 'ready') {
        turns.push(Number(await page.evaluate(() => document.body.dataset.lastTurn)));
      }
    }
    await page.close();
  }
  // A full scrollback: LOOK until the page holds 10,000 rows (END's Yes plays again), then
  // three widths.
  const { page } = await openPage(browser, file, '?seed=1', { width: 1280, height: 800 });
  let rows = 0;
  while (rows < 10000) {
    const state = await settled(page);
    if (state === 'dialog') {
      const ask = await page.evaluate(() => document.body.dataset.box === 'ask');
      await page.keyboard.press(ask ? 'KeyY' : 'Enter');
      continue;
    }
    await page.$eval('#command', (el) => { el.value = 'LOOK'; });
    await page.focus('#command');
    await page.keyboard.press('Enter');
    await settled(page);
    rows = await page.evaluate(() => document.querySelectorAll('#screen .row').length);
  }
  for (const width of [900, 375, 1280]) {
    await page.setViewport({ width, height: 800 });
    await page.waitForFunction(() => document.body.dataset.wrapWidth ===
      String(document.getElementById('rows').clientWidth));
    wraps.push(Number(await page.evaluate(() => document.body.dataset.lastWrap)));
  }
  wrapRows = await page.evaluate(() => document.querySelectorAll('#screen .row').length);
} finally {
  await close();
}
console.log(`page size: ${fs.statSync(file).size} bytes (${path.basename(file)})`);
console.log(`load to the first wait for the player: median ${median(loads)} ms, ` +
  `max ${Math.max(...loads)} ms over ${loads.length} loads`);
console.log(`turn: median ${median(turns).toFixed(2)} ms, max ${Math.max(...turns).toFixed(2)} ms ` +
  `over ${turns.length} turns`);
console.log(`re-wrap of the scrollback (${wrapRows} rows) at a new width: ` +
  `max ${Math.max(...wraps).toFixed(1)} ms over ${wraps.length} widths`);
