// node markup_page_test.mjs PAGE.html TEXT: the page's screen shows TEXT as a row, character for
// character, and nothing in it became markup or ran, nor in the opening card's title, author and
// blurb; a letter typed into the key box lands in the command line, which refuses what the files
// cannot hold in words a player understands; rows printed after the page narrowed to a phone's
// width fit it.
import { launch, openPage, settled } from './browser.mjs';

const [file, text] = process.argv.slice(2);
const { browser, close } = await launch();
const problems = [];
try {
  const { page, refused, errors } = await openPage(browser, file, '', { width: 1600, height: 900 });
  const state = await settled(page);
  const seen = await page.evaluate(() => ({
    rows: [...document.querySelectorAll('#screen .row')].map((row) => row.textContent),
    elements: document.querySelectorAll('#screen .row *, #card * *').length,
    card: [...document.querySelectorAll('#card > *')].map((el) => el.textContent),
    meta: ['author', 'description'].map((name) =>
      document.querySelector(`meta[name=${name}]`).getAttribute('content')),
    injected: window.fwInjected,
  }));
  const card = ['<b>Storm & Light</b>', 'by <i>Ann & "Bo"</i>', '<script>window.fwInjected=3</script>'];
  if (JSON.stringify(seen.card) !== JSON.stringify(card) ||
      JSON.stringify(seen.meta) !== JSON.stringify(card.slice(1).map((t) => t.replace(/^by /, '')))) {
    problems.push(`the card and meta tags read ${JSON.stringify(seen)}`);
  }
  // A letter typed while the key box is up closes it and lands in the command line.
  if (state === 'dialog') await page.keyboard.press('KeyX');
  await settled(page);
  seen.title = await page.evaluate(() => document.title);
  const ahead = await page.$eval('#command', (el) => [el.value, document.activeElement === el]);
  if (ahead[0] !== 'X' || !ahead[1]) problems.push(`after X in the key box: ${JSON.stringify(ahead)}`);
  await page.$eval('#command', (el) => { el.value = ''; });
  // A character the project files cannot hold is refused where it is typed, and said why in a
  // player's words.
  await page.focus('#command');
  await page.keyboard.type('go\u221e');
  const field = await page.evaluate(() => ({
    value: document.getElementById('command').value,
    notice: document.getElementById('notice').textContent,
  }));
  if (field.value !== 'GO' || !field.notice.includes('\u221e') || /1252|Unicode/.test(field.notice)) {
    problems.push(`the field took ${JSON.stringify(field)}`);
  }
  // A phone's narrow screen: every row, those printed before it narrowed too, is wrapped to fit.
  await page.setViewport({ width: 320, height: 640 });
  await new Promise((resolve) => setTimeout(resolve, 200));
  await page.$eval('#command', (el) => { el.value = ''; });
  await page.keyboard.type('north');
  await page.keyboard.press('Enter');
  await settled(page);
  const narrow = await page.evaluate(() => {
    const rows = [...document.querySelectorAll('#screen .row')];
    const from = rows.findIndex((row) => row.textContent === 'NORTH');
    const screen = document.getElementById('screen');
    return {
      rows: rows.slice(from).map((row) => row.textContent),
      overflowing: rows.filter((row) => row.scrollWidth > row.clientWidth).length,
      fits: rows.every((row) => row.getBoundingClientRect().right <= screen.getBoundingClientRect().right),
    };
  });
  if (narrow.rows[0] !== 'NORTH' || narrow.rows.length < 4 || narrow.overflowing || !narrow.fits) {
    problems.push(`on a narrow screen: ${JSON.stringify(narrow)}`);
  }
  if (!seen.rows.join(' ').includes(text)) problems.push(`no row reads ${text}: ${JSON.stringify(seen.rows)}`);
  if (seen.elements !== 0) problems.push(`${seen.elements} elements inside the rows`);
  if (seen.injected !== undefined) problems.push(`the game's text ran: ${seen.injected}`);
  if (seen.title !== '<b>Storm & Light</b>') problems.push(`the title reads ${seen.title}`);
  if (refused.length) problems.push(`requests made: ${refused.join(' ')}`);
  if (errors.length) problems.push(`page errors: ${errors.join(' | ')}`);
} finally {
  await close();
}
if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}
