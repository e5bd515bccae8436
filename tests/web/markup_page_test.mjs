// node markup_page_test.mjs PAGE.html TEXT: the page's screen shows TEXT as a row, character for
// character, and nothing in it became markup or ran; the command line refuses what the files
// cannot hold; rows printed after the page narrowed to a phone's width fit it.
import { launch, openPage, settled } from './browser.mjs';

const [file, text] = process.argv.slice(2);
const { browser, close } = await launch();
const problems = [];
try {
  const { page, refused, errors } = await openPage(browser, file, '', { width: 1600, height: 900 });
  const state = await settled(page);
  const seen = await page.evaluate(() => ({
    rows: [...document.querySelectorAll('#screen .row')].map((row) => row.textContent),
    elements: document.querySelectorAll('#screen .row *').length,
    injected: window.fwInjected,
  }));
  // The key box names itself in the title while it is up.
  if (state === 'dialog') await page.keyboard.press('KeyX');
  await settled(page);
  seen.title = await page.evaluate(() => document.title);
  // A character the project files cannot hold is refused where it is typed, and said why.
  await page.focus('#command');
  await page.keyboard.type('go\u221e');
  const field = await page.evaluate(() => ({
    value: document.getElementById('command').value,
    notice: document.getElementById('notice').textContent,
  }));
  if (field.value !== 'GO' || !field.notice) problems.push(`the field took ${JSON.stringify(field)}`);
  // A phone's narrow screen: rows printed after the page narrowed are wrapped to fit it.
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
      overflowing: rows.slice(from).filter((row) => row.scrollWidth > row.clientWidth).length,
      fits: screen.scrollHeight <= screen.clientHeight,
    };
  });
  if (narrow.rows.length < 4 || narrow.overflowing || !narrow.fits) {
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
