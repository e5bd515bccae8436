// node play_page_test.mjs PAGE.html TRANSCRIPT...
// Plays each golden transcript into the released page in headless Chromium, opened from file://
// with the terminal player's seed: every command typed into the command line, every answer given
// in the page's boxes by keyboard. Checks that the rows the screen shows are the transcript's
// rows (joined where the page's narrower screen wrapped them), that the boxes carry their
// titles and texts, that BG, FG and BEEP reach the screen and the speaker, that the saved
// transcript is the golden one, and that the page made no request at all.
import fs from 'node:fs';
import path from 'node:path';
import { launch, openPage, settled } from './browser.mjs';

const [pageFile, ...transcripts] = process.argv.slice(2);
const failures = [];
const fail = (name, text) => failures.push(`${name}: ${text}`);

// The screen's rows, each seen once, in the order the screen added them.
async function newRows(page, seen, into) {
  const rows = await page.evaluate(() => [...document.querySelectorAll('#screen .row')]
    .map((row) => [Number(row.dataset.serial), row.textContent, row.scrollWidth > row.clientWidth]));
  for (const [serial, text, overflows] of rows) {
    if (seen.has(serial)) continue;
    seen.add(serial);
    into.push({ row: text });
    // The page's wrap measured the row as the browser draws it.
    if (overflows) into.overflowing = (into.overflowing ?? []).concat(text);
  }
}

// The rows as words, so that rows wrapped at another width compare equal; a blank or empty row,
// a box's line and a typed line each count whole.
function tokens(items) {
  const out = [];
  for (const item of items) {
    if (item.row === undefined) out.push('\u00a7' + (item.input ?? item.box));
    else if (item.row.trim() === '') out.push('\u00b6' + item.row);
    else out.push(...item.row.split(/ +/).filter(Boolean));
  }
  return out;
}

function compareRows(name, golden, shown) {
  const want = tokens(golden.map((line) => (line.startsWith('> ') ? { input: line }
    : /^(Press a key|Do you really want|Game Over|Do you want to play)/.test(line) ? { box: line }
      : { row: line })));
  const got = tokens(shown);
  const n = want.findIndex((token, i) => got[i] !== token);
  if (n >= 0 || got.length !== want.length) {
    const at = n >= 0 ? n : want.length;
    fail(name, `the screen differs at word ${at}: ${JSON.stringify(got.slice(at - 5, at + 5))}, ` +
      `not ${JSON.stringify(want.slice(at - 5, at + 5))}`);
  }
}

async function play(browser, file, downloads) {
  const name = path.basename(file);
  const whole = fs.readFileSync(file, 'utf8').replace(/\n$/, '').split('\n');
  // The header names the seed the game was played with; the rest is the session.
  const header = whole.filter((line) => line.startsWith('#: '));
  const golden = whole.slice(header.length);
  const seed = (header.find((line) => line.startsWith('#: seed ')) ?? '#: seed 1').slice(8);
  const inputs = golden.filter((line) => line.startsWith('> ')).map((line) => line.slice(2));
  const { page, refused, errors } = await openPage(browser, pageFile, `?seed=${seed}`);
  const seen = new Set();
  const shown = [];  // rows, box texts and inputs, in order
  const answerTo = (i) => golden[i].startsWith('> ') && golden[i - 1] === 'Do you want to play again?';
  const restarted = golden.some((line, i) => answerTo(i) && /^> y/i.test(line));
  const declined = golden.some((line, i) => answerTo(i) && /^> n/i.test(line));
  const answers = new Set();  // the inputs that answered a Yes/No box, by number
  for (const [number, input] of inputs.entries()) {
    const state = await settled(page);
    await newRows(page, seen, shown);
    if (state === 'dialog') {
      const box = await page.evaluate(() => {
        const key = document.body.dataset.box === 'key';
        const ask = document.getElementById('box');
        return {
          key,
          title: key ? document.getElementById('keybar-title').textContent
            : document.getElementById('box-title').textContent,
          text: document.getElementById(key ? 'keybar-text' : 'box-text').textContent,
          open: key ? !document.getElementById('keybar').hidden : ask.open,
          role: key ? document.getElementById('keybar').getAttribute('role') : ask.tagName,
          focus: document.activeElement.textContent,
          tab: document.title,
        };
      });
      for (const line of box.text.split('\n')) shown.push({ box: line });
      shown.push({ input: '> ' + input });
      // Every box is titled with the game's title, never the game's own code for it, and the
      // tab keeps the game's title.
      const role = box.key ? 'alertdialog' : 'DIALOG';
      if (box.title !== 'Project' || box.tab !== 'Project' || !box.open || box.role !== role) {
        fail(name, `box ${JSON.stringify(box)}`);
      }
      if (box.key) {
        await page.keyboard.press('Enter');
      } else {
        answers.add(number);
        // The focus is on No, so that Enter never quits by a slip; Y answers Yes.
        if (box.focus !== 'No') fail(name, `the box's focus is on ${box.focus}`);
        await page.keyboard.press(/^y/i.test(input) ? 'KeyY' : 'Enter');
      }
    } else if (state === 'ready') {
      shown.push({ input: '> ' + input });
      await page.focus('#command');
      await page.keyboard.type(input);
      const field = await page.$eval('#command', (el) => el.value);
      if (field !== input.toUpperCase()) fail(name, `the command line holds ${field} for ${input}`);
      await page.keyboard.press('Enter');
    } else {
      fail(name, `the page is ${state} with input left: ${input}`);
      break;
    }
  }
  const end = await settled(page);
  await newRows(page, seen, shown);
  if (!restarted) compareRows(name, golden, shown);
  if (shown.overflowing) fail(name, `rows wider than the screen: ${shown.overflowing.join(' | ')}`);
  // Lighting the lens turns the screen navy with yellow text (BG 5, FG 12) and beeps.
  if (inputs.includes('light lens')) {
    const look = await page.$eval('#screen', (el) => ({
      background: getComputedStyle(el).backgroundColor, text: getComputedStyle(el).color,
      beeps: window.fwBeeps,
    }));
    if (look.background !== 'rgb(0, 0, 128)' || look.text !== 'rgb(255, 255, 0)' || look.beeps < 1) {
      fail(name, `after LIGHT LENS the screen is ${JSON.stringify(look)}`);
    }
  }

  // The transcript the page saves is the golden one, the command lines in capitals.
  const client = await page.target().createCDPSession();
  await client.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id,
  });
  const saved = path.join(downloads, 'session.transcript');
  fs.rmSync(saved, { force: true });
  await page.click('#menu summary');
  await page.click('#save-transcript');
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
  // The page writes a box's answer as y or n, as the player would type it for the terminal.
  let typed = -1;
  const expected = golden.map((line) => {
    if (!line.startsWith('> ')) return line;
    return answers.has(++typed) ? '> ' + line[2] : line;
  });
  const got = fs.existsSync(saved) ? fs.readFileSync(saved, 'utf8').toUpperCase().split('\n') : [];
  const want = header.concat(expected).map((line) => line.toUpperCase());
  if (got.pop() !== '' || got.join('\n') !== want.join('\n')) {
    const n = want.findIndex((line, i) => got[i] !== line);
    fail(name, `the saved transcript differs at line ${n + 1}: ${JSON.stringify(got[n])}, not ${JSON.stringify(want[n])}`);
  }
  if (declined && end !== 'over') {
    fail(name, `after END's No the page is ${end}`);
  } else if (declined) {
    // Its New game button, reached by keyboard back from the Save transcript link just used,
    // opens the game afresh.
    let focused = '';
    await page.keyboard.down('Shift');
    for (let i = 0; i < 8 && focused !== 'new-game'; ++i) {
      await page.keyboard.press('Tab');
      focused = await page.evaluate(() => document.activeElement.id);
    }
    await page.keyboard.up('Shift');
    await page.keyboard.press('Enter');
    const again = await settled(page);
    const first = await page.$eval('#screen .row', (row) => row.textContent);
    if (focused !== 'new-game' || again !== 'dialog' || first !== golden[0]) {
      fail(name, `New game: focus on ${focused}, then ${again} with ${first}`);
    }
  }
  if (refused.length) fail(name, `requests made: ${refused.join(' ')}`);
  if (errors.length) fail(name, `page errors: ${errors.join(' | ')}`);
  await page.close();
}

const { browser, close, profile } = await launch();
try {
  for (const file of transcripts) await play(browser, file, path.join(profile, 'downloads'));
} finally {
  await close();
}
if (failures.length) {
  console.error(failures.join('\n'));
  process.exit(1);
}
console.log(`${transcripts.length} transcripts played in the page`);
