// The system's Chromium, headless, on a fresh profile, for the page's tests and benchmark. Never
// a downloaded browser.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fw-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox cannot start as root (CI runs the tests as root).
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.FW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}

// A page of the browser that refuses, and records, every request but the page file's own.
// Each page has a browser context, and so a storage, of its own unless it is given one.
export async function openPage(browser, file, query = '', viewport = { width: 480, height: 1800 },
  context = null) {
  const page = await (context ?? await browser.createBrowserContext()).newPage();
  await page.setViewport(viewport);
  const url = 'file://' + path.resolve(file) + query;
  const refused = [];
  const errors = [];
  // Counts the page's beeps: each is one tone of the page's sound device.
  await page.evaluateOnNewDocument(() => {
    window.fwBeeps = 0;
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      createOscillator() {
        ++window.fwBeeps;
        return super.createOscillator();
      }
    };
  });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url() === url) {
      request.continue();
      return;
    }
    refused.push(request.url());
    request.abort();
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  return { page, refused, errors };
}

// Waits until the page takes input again: the command line, a box, the offer to continue a kept
// game, or the game's end.
export async function settled(page) {
  await page.waitForFunction(
    () => ['ready', 'dialog', 'resume', 'over', 'failed'].includes(document.body.dataset.state),
    { timeout: 15000 });
  return page.evaluate(() => document.body.dataset.state);
}
