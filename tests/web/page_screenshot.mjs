// node page_screenshot.mjs PAGE.html OUT.png OUT-QUIT.png: the released page a few turns into
// the game, and its QUIT box, as the README shows them.
import { launch, openPage, settled } from './browser.mjs';

const [file, out, outQuit] = process.argv.slice(2);
const { browser, close } = await launch();
try {
  const { page } = await openPage(browser, file, '?seed=1', { width: 720, height: 520 });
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
  await page.keyboard.type('inv');
  await page.screenshot({ path: out });
  await page.$eval('#command', (el) => { el.value = ''; });
  await page.keyboard.type('quit');
  await page.keyboard.press('Enter');
  await settled(page);
  await page.screenshot({ path: outQuit });
  await page.keyboard.press('Escape');
} finally {
  await close();
}
