// node page_screenshot.mjs PAGE.html OUT.png OUT-QUIT.png OUT-PHONE.png: the released page a few
// turns into the game, its QUIT box, and the same game on a phone in the system's dark theme,
// scrolled back, as the README shows them.
import { launch, openPage, settled } from './browser.mjs';

const [file, out, outQuit, outPhone] = process.argv.slice(2);
const { browser, close } = await launch();

async function play(page) {
  for (const command of ['', 'north', 'get coat', 'wear coat']) {
    if (await settled(page) === 'dialog') {
      await page.keyboard.press('Enter');
      continue;
    }
    await page.focus('#command');
    await page.keyboard.type(command);
    await page.keyboard.press('Enter');
  }
  await settled(page);
}

try {
  const { page } = await openPage(browser, file, '?seed=1', { width: 720, height: 520 });
  await play(page);
  await page.keyboard.type('inv');
  await page.screenshot({ path: out });
  await page.$eval('#command', (el) => { el.value = ''; });
  await page.keyboard.type('quit');
  await page.keyboard.press('Enter');
  await settled(page);
  await page.screenshot({ path: outQuit });
  await page.keyboard.press('Escape');
  await page.close();
  if (outPhone) {
    const phone = (await openPage(browser, file, '?seed=1', { width: 375, height: 667 })).page;
    await phone.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await play(phone);
    await phone.click('#menu summary');
    await phone.$eval('#screen', (el) => { el.scrollTop = el.scrollHeight - el.clientHeight - 90; });
    await phone.screenshot({ path: outPhone });
  }
} finally {
  await close();
}
