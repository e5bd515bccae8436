// node player_page_test.mjs PAGE.html PLAYER SAMPLE_DIR: the released page as a player uses it,
// in headless Chromium: the scrollback read back to the first row after 200 turns and wrapped
// anew at a phone's width and at 200 % zoom; a reload that continues the game; positions saved
// and restored; the command history; the boxes' focus and place; themes, text size and print;
// copy keeping blank rows; a pasted block of lines; ?seed= up to 4294967295, replayed by the
// terminal player's --check.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, settled } from './browser.mjs';

const [pageFile, player, sampleDir] = process.argv.slice(2);
const failures = [];
const check = (ok, what, detail) => { if (!ok) failures.push(`${what}: ${JSON.stringify(detail)}`); };

// One command typed and entered as the player does; a key box on the way is closed by Enter.
async function enter(page, text) {
  while (await settled(page) === 'dialog') await page.keyboard.press('Enter');
  await page.focus('#command');
  await page.$eval('#command', (el) => { el.value = ''; });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  return settled(page);
}

async function toPrompt(page) {
  let state = await settled(page);
  while (state === 'dialog') {
    await page.keyboard.press('Enter');
    state = await settled(page);
  }
  return state;
}

// The screen's rows and how they sit in it.
const screenRows = (page) => page.evaluate(() => {
  const screen = document.getElementById('screen');
  const right = screen.getBoundingClientRect().right;
  const rows = [...screen.querySelectorAll('.row')];
  return {
    texts: rows.map((row) => row.textContent),
    overflowing: rows.filter((row) => row.scrollWidth > row.clientWidth ||
      row.getBoundingClientRect().right > right + 0.5).map((row) => row.textContent),
    bottom: screen.scrollTop + screen.clientHeight >= screen.scrollHeight - 2,
  };
});
const words = (texts) => texts.join(' ').split(/ +/).filter(Boolean).join(' ');
const blankRows = (texts) => texts.filter((text) => text.trim() === '').length;

async function scrollbackAndRewrap(browser) {
  const { page, refused, errors } = await openPage(browser, pageFile, '?seed=7',
    { width: 1280, height: 800 });
  await toPrompt(page);
  // The storm ends the game on the way: END's Yes plays again, below the text of the first.
  const commands = ['look', 'help', 'inventory', 'score'];
  for (let i = 0; i < 200; ++i) {
    await page.$eval('#command', (el, text) => { el.value = text; }, commands[i % 4].toUpperCase());
    await page.focus('#command');
    await page.keyboard.press('Enter');
    while (await settled(page) === 'dialog') {
      const ask = await page.evaluate(() => document.body.dataset.box === 'ask');
      await page.keyboard.press(ask ? 'KeyY' : 'Enter');
    }
  }
  const wide = await screenRows(page);
  const looks = wide.texts.filter((text) => text === 'LOOK').length;
  check(wide.texts[0] === 'STORM LIGHT' && looks === 50 && wide.bottom,
    'the scrollback after 200 turns', { first: wide.texts[0], looks, rows: wide.texts.length });
  // The wheel takes the player back to the first row, which is then on the screen.
  await page.mouse.move(400, 300);
  for (let i = 0; i < 60; ++i) await page.mouse.wheel({ deltaY: -4000 });
  await page.waitForFunction(() => document.getElementById('screen').scrollTop === 0);
  const top = await page.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    const first = document.querySelector('#screen .row').getBoundingClientRect();
    return first.top >= screen.top && first.bottom <= screen.bottom;
  });
  check(top, 'the first row scrolled back to', top);
  // A turn played from there shows the newest rows again.
  await page.focus('#command');
  await enter(page, 'look');
  check((await screenRows(page)).bottom, 'after a turn the view is at the newest row', false);
  const before = await screenRows(page);
  // A phone's 375 pixels, then 200 % zoom of a desktop window: every row wrapped anew, none
  // wider than the screen, every word and blank row of the session still there.
  for (const viewport of [{ width: 375, height: 667, deviceScaleFactor: 2 },
    { width: 640, height: 400, deviceScaleFactor: 2 }, { width: 1280, height: 800 }]) {
    await page.setViewport(viewport);
    await page.waitForFunction((width) => document.getElementById('rows').clientWidth <= width &&
      Number(document.body.dataset.lastWrap) >= 0 && document.body.dataset.wrapWidth ===
      String(document.getElementById('rows').clientWidth), {}, viewport.width);
    const after = await screenRows(page);
    const name = `at ${viewport.width} pixels`;
    check(after.overflowing.length === 0, `${name}, rows wider than the screen`, after.overflowing.slice(0, 3));
    check(words(after.texts) === words(before.texts), `${name}, the words of the session`, after.texts.length);
    check(blankRows(after.texts) === blankRows(before.texts), `${name}, blank rows`, blankRows(after.texts));
    check(after.bottom, `${name}, the view at the newest row`, after.bottom);
    if (viewport.width === 375) check(after.texts.length > before.texts.length, 'narrower rows', after.texts.length);
  }
  check(refused.length === 0 && errors.length === 0, 'requests and errors', [refused, errors]);
  await page.close();
}

async function continueAfterReload(browser) {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPage(browser, pageFile, '', { width: 800, height: 600 }, context);
  const asked = [];
  page.on('dialog', async (dialog) => {
    asked.push(dialog.type());
    await dialog.accept();
  });
  await toPrompt(page);
  for (const command of ['north', 'get coat', 'wear coat']) await enter(page, command);
  const before = await screenRows(page);
  await page.reload();
  check(asked.includes('beforeunload'), 'a reload mid-game asks first', asked);
  check(await settled(page) === 'resume', 'the offer to continue', await page.evaluate(() => document.body.dataset.state));
  const offer = await page.evaluate(() => [document.getElementById('resume').open,
    document.activeElement.id, document.getElementById('resume-title').textContent]);
  check(offer[0] && offer[1] === 'resume-continue' && offer[2] === 'Project', 'the offer', offer);
  await page.keyboard.press('Enter');
  check(await settled(page) === 'ready', 'continued', await page.evaluate(() => document.body.dataset.state));
  const after = await screenRows(page);
  check(JSON.stringify(after.texts) === JSON.stringify(before.texts), 'the same screen after the reload',
    after.texts.slice(-4));
  await page.focus('#command');
  await page.keyboard.press('ArrowUp');
  check(await page.$eval('#command', (el) => el.value) === 'WEAR COAT', 'history after the reload',
    await page.$eval('#command', (el) => el.value));
  await page.keyboard.press('Escape');
  await enter(page, 'inv');
  // A position saved, the game played on, the position restored: the screen as it was.
  await page.click('#menu summary');
  await page.click('#save-position');
  await page.$eval('#position-name', (el) => { el.value = ''; });
  await page.type('#position-name', 'coat on');
  await page.keyboard.press('Enter');
  const saved = await screenRows(page);
  await settled(page);
  await enter(page, 'south');
  await enter(page, 'east');
  await page.click('#restore-position');
  const buttons = await page.$$eval('#positions-list button', (list) => list.map((b) => b.textContent));
  check(buttons.length === 1 && buttons[0].startsWith('coat on'), 'the positions kept', buttons);
  await page.click('#positions-list button');
  await toPrompt(page);
  const restored = await screenRows(page);
  check(JSON.stringify(restored.texts) === JSON.stringify(saved.texts), 'the restored position',
    restored.texts.slice(-4));
  // New game instead of Continue starts the game afresh, and the kept game goes.
  await page.reload();
  await settled(page);
  await page.click('#resume-new');
  await settled(page);
  const fresh = await screenRows(page);
  check(fresh.texts[0] === 'STORM LIGHT' && fresh.texts.length < 20, 'New game after a reload', fresh.texts.length);
  check(errors.length === 0, 'page errors', errors);
  await context.close();
}

async function historyAndBoxes(browser) {
  const { page } = await openPage(browser, pageFile, '?seed=3', { width: 800, height: 600 });
  // The key box is a line below the screen, clear of its text.
  await settled(page);
  const place = await page.evaluate(() => ({
    box: document.body.dataset.box,
    keybar: document.getElementById('keybar').getBoundingClientRect().top,
    screen: document.getElementById('screen').getBoundingClientRect().bottom,
    modal: document.querySelector('dialog[open]') !== null,
  }));
  check(place.box === 'key' && place.keybar >= place.screen && !place.modal, 'the key box\'s place', place);
  await toPrompt(page);
  const field = () => page.$eval('#command', (el) => el.value);
  for (let i = 1; i <= 55; ++i) await enter(page, `x${i}`);
  await page.focus('#command');
  await page.keyboard.type('ex');
  await page.keyboard.press('ArrowUp');
  const newest = await field();
  for (let i = 0; i < 60; ++i) await page.keyboard.press('ArrowUp');
  const oldest = await field();
  await page.keyboard.press('ArrowDown');
  const next = await field();
  for (let i = 0; i < 60; ++i) await page.keyboard.press('ArrowDown');
  const draft = await field();
  await page.keyboard.press('Escape');
  check([newest, oldest, next, draft, await field()].join() === 'X55,X6,X7,EX,',
    'Up, Down and Escape', [newest, oldest, next, draft]);
  // QUIT, then Enter twice: No, then an empty line; the game goes on.
  await enter(page, 'quit');
  const ask = await page.evaluate(() => [document.body.dataset.box, document.activeElement.id,
    document.getElementById('box-title').textContent]);
  check(ask.join() === 'ask,box-no,Project', 'QUIT\'s box', ask);
  await page.keyboard.press('Enter');
  await settled(page);
  await page.keyboard.press('Enter');
  const state = await settled(page);
  const last = (await screenRows(page)).texts.slice(-1)[0];
  check(state === 'ready' && last === 'What next?', 'after QUIT and Enter twice', [state, last]);
  // A pasted block of three lines plays as three commands; the text after the last break waits.
  await page.focus('#command');
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'north\r\nget coat\nwear coat\ninv');
    document.getElementById('command').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.getElementById('command').value === 'INV');
  const pasted = (await screenRows(page)).texts;
  const echoed = ['NORTH', 'GET COAT', 'WEAR COAT'].map((line) => pasted.lastIndexOf(line));
  check(echoed.every((at, i) => at > 0 && (i === 0 || at > echoed[i - 1])) && !pasted.includes('INV'),
    'a pasted block of lines', echoed);
  await page.close();
}

async function readingComfort(browser) {
  const context = await browser.createBrowserContext();
  const { page } = await openPage(browser, pageFile, '?seed=1', { width: 1600, height: 900 }, context);
  await settled(page);
  const look = () => page.evaluate(() => {
    const screen = getComputedStyle(document.getElementById('screen'));
    const rows = [...document.querySelectorAll('#screen .row')];
    return {
      background: screen.backgroundColor, text: screen.color, size: screen.fontSize,
      longest: Math.max(...rows.map((row) => row.textContent.length)),
      overflowing: rows.filter((row) => row.scrollWidth > row.clientWidth).length,
      notice: getComputedStyle(document.getElementById('notice')).display,
    };
  });
  const wide = await look();
  check(wide.longest <= 80 && wide.notice !== 'none', 'a line at 1600 pixels, the status line', wide);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  check((await look()).background === 'rgb(18, 18, 18)', 'the system\'s dark', await look());
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.click('#menu summary');
  await page.select('#theme', 'contrast');
  await page.select('#text-size', '1.5');
  await page.waitForFunction(() => Number(document.body.dataset.lastWrap) >= 0 &&
    getComputedStyle(document.getElementById('screen')).fontSize === '24px');
  const big = await look();
  check(big.background === 'rgb(0, 0, 0)' && big.text === 'rgb(255, 255, 255)' && big.overflowing === 0,
    'high contrast at a larger size', big);
  // The choice is kept for the next visit.
  await page.close();
  const again = (await openPage(browser, pageFile, '?seed=1', { width: 1600, height: 900 }, context)).page;
  await settled(again);
  const kept = await again.evaluate(() => [document.getElementById('theme').value,
    getComputedStyle(document.getElementById('screen')).fontSize]);
  check(kept.join() === 'contrast,24px', 'the theme and size kept', kept);
  // A drag that selects text keeps the focus off the command line, and the copy keeps the
  // opening's blank row; a plain click goes to the command line.
  await again.select('#theme', 'game');
  await again.keyboard.press('Enter');
  await settled(again);
  await again.$eval('#command', (el) => el.blur());
  const rows = await again.$$('#screen .row');
  const [from, to] = [await rows[0].boundingBox(), await rows[4].boundingBox()];
  await again.mouse.move(from.x + 1, from.y + 2);
  await again.mouse.down();
  await again.mouse.move(to.x + 200, to.y + 5, { steps: 5 });
  await again.mouse.up();
  const copied = await again.evaluate(() => {
    const data = new DataTransfer();
    document.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
    return { text: data.getData('text/plain'), focus: document.activeElement.id };
  });
  const want = await again.$$eval('#screen .row', (list) => list.slice(0, 5).map((row) => row.textContent));
  check(copied.focus !== 'command' && copied.text.startsWith(want.slice(0, 4).join('\n')) &&
    copied.text.includes('\n\n'), 'a copy of the first rows', copied);
  await again.mouse.click(from.x + 5, from.y + 5);
  await new Promise((resolve) => setTimeout(resolve, 50));
  check(await again.evaluate(() => document.activeElement.id) === 'command', 'a click', 'not on the command');
  // Print shows the whole session and none of the controls.
  await again.emulateMediaType('print');
  const printed = await again.evaluate(() => [getComputedStyle(document.getElementById('screen')).overflowY,
    getComputedStyle(document.getElementById('controls')).display]);
  check(printed.join() === 'visible,none', 'the print style', printed);
  await context.close();
}

// ?seed=4294967295 plays as --seed 4294967295: the terminal player replays the page's saved
// transcript exactly. A page opened without a seed saves its own, up to 10 digits, which ?seed=
// takes back; 4294967296 is no seed.
async function seeds(browser, downloads) {
  const saveTranscript = async (query) => {
    const { page } = await openPage(browser, pageFile, query, { width: 800, height: 600 });
    await toPrompt(page);
    for (const command of ['north', 'look', 'south', 'east']) await enter(page, command);
    const client = await page.target().createCDPSession();
    await client.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id,
    });
    const file = path.join(downloads, 'session.transcript');
    fs.rmSync(file, { force: true });
    await page.click('#menu summary');
    await page.click('#save-transcript');
    // A loaded machine may take seconds to write the download.
    for (let i = 0; i < 400 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    await page.close();
    const kept = path.join(downloads, `seed${query.replace(/\W/g, '')}.transcript`);
    fs.renameSync(file, kept);
    return kept;
  };
  const seedOf = (file) => /^#: seed (\d+)$/m.exec(fs.readFileSync(file, 'utf8'))?.[1];
  const replays = (file) => {
    try {
      execFileSync(player, ['--check', file, sampleDir], { stdio: 'pipe' });
      return true;
    } catch (error) {
      return String(error.stdout) + String(error.stderr);
    }
  };
  const top = await saveTranscript('?seed=4294967295');
  check(seedOf(top) === '4294967295' && replays(top) === true, '?seed=4294967295', [seedOf(top), replays(top)]);
  const own = await saveTranscript('');
  const again = await saveTranscript(`?seed=${seedOf(own)}`);
  check(seedOf(again) === seedOf(own) && fs.readFileSync(again, 'utf8') === fs.readFileSync(own, 'utf8'),
    'the page\'s own seed taken back', [seedOf(own), seedOf(again)]);
  const over = await saveTranscript('?seed=4294967296');
  check(seedOf(over) !== '4294967296' && seedOf(over) !== '0', '?seed=4294967296', seedOf(over));
  // A saved transcript loaded into a fresh page continues its game: the same commands played
  // with its seed, and the game kept as the page keeps its own.
  const { page } = await openPage(browser, pageFile, '', { width: 800, height: 600 });
  await toPrompt(page);
  const input = await page.$('#transcript-file');
  await input.uploadFile(top);
  await page.waitForFunction(() => JSON.parse(localStorage.getItem(
    'fablewright.game.' + document.body.dataset.game) ?? '{}').seed === 4294967295);
  await toPrompt(page);
  const loaded = await page.evaluate(() => ({
    kept: JSON.parse(localStorage.getItem('fablewright.game.' + document.body.dataset.game)).inputs,
    rows: [...document.querySelectorAll('#screen .row')].map((row) => row.textContent),
  }));
  const echoes = loaded.rows.filter((row) => ['NORTH', 'LOOK', 'SOUTH', 'EAST'].includes(row));
  check(loaded.kept.join().toLowerCase() === ',north,look,south,east' && echoes.join() === 'NORTH,LOOK,SOUTH,EAST' &&
    loaded.rows[0] === 'STORM LIGHT', 'a transcript loaded', loaded.kept);
  await page.close();
}

const { browser, close, profile } = await launch();
try {
  await scrollbackAndRewrap(browser);
  await continueAfterReload(browser);
  await historyAndBoxes(browser);
  await readingComfort(browser);
  fs.mkdirSync(path.join(profile, 'downloads'), { recursive: true });
  await seeds(browser, path.join(profile, 'downloads'));
} finally {
  await close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log('the page played as a player plays it');
