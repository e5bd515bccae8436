// The released page: starts the game's WebAssembly module on the game's files, shows the screen's
// rows, takes the player's commands and answers the game's questions in in-page boxes. Every text
// of the game reaches the page as text (textContent), never as markup.
(() => {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const command = $('command');
  const notice = $('notice');
  const newGame = $('new-game');
  const save = $('save-transcript');
  const box = $('box');
  const [boxTitle, boxText, boxYes, boxNo, boxOk] =
    ['box-title', 'box-text', 'box-yes', 'box-no', 'box-ok'].map($);
  const pageTitle = document.title;
  const shown = [];  // the elements of the screen's rows, top to bottom
  let nextSerial = 1;  // each row element's number, new for every row added, for automation
  let game = null;
  let busy = false;
  let transcriptUrl = null;

  // Windows-1252's characters 0x80 to 0x9F; the rest are Latin-1's own.
  const kHigh = [0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178];
  const cp1252Char = (b) => String.fromCharCode(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);

  // The state tells automation (and the page's tests) when the page waits for the player; the
  // first wait is when the page became playable, in milliseconds from its load.
  function setState(state) {
    const data = document.body.dataset;
    data.state = state;
    if (!data.firstWait && (state === 'ready' || state === 'dialog')) {
      data.firstWait = performance.now().toFixed(1);
    }
  }

  function decode(base64) {
    const bytes = atob(base64);
    const out = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) out[i] = bytes.charCodeAt(i);
    return out;
  }

  // What Enter in the command line did, as the game's TurnEnd numbers it (fw_turn).
  const TurnEnd = Object.freeze({ kIgnored: 0, kPlayed: 1, kRestarted: 2, kClose: 3 });

  const hex = (rgb) => '#' + (rgb >>> 0).toString(16).padStart(6, '0');

  // Brings the screen up to the game's rows by the game's row update, as the play window does:
  // rows gone from the game go from the page, new rows are appended, so the live region
  // announces only what is new.
  function render() {
    game._fw_take_rows();
    const [dropTop, dropBottom, append] = [0, 1, 2].map((part) => game._fw_row_update(part));
    shown.splice(0, dropTop).forEach((el) => el.remove());
    shown.splice(shown.length - dropBottom, dropBottom).forEach((el) => el.remove());
    const count = game._fw_row_count();
    for (let i = count - append; i < count; ++i) {
      const el = document.createElement('div');
      el.className = 'row';
      el.dataset.serial = String(nextSerial++);
      el.textContent = game.UTF8ToString(game._fw_row(i));
      screenEl.appendChild(el);
      shown.push(el);
    }
    screenEl.style.backgroundColor = hex(game._fw_colour(0));
    screenEl.style.color = hex(game._fw_colour(1));
  }

  // The screen's width and R, the rows that fit, and every character's width in its font.
  function measure() {
    if (!game) return;
    const style = getComputedStyle(screenEl);
    const canvas = document.createElement('canvas').getContext('2d');
    canvas.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    if ('fontKerning' in canvas) canvas.fontKerning = 'none';
    for (let b = 0; b < 256; ++b) game._fw_advance(b, canvas.measureText(cp1252Char(b)).width);
    const px = (name) => parseFloat(style[name]) || 0;
    const width = screenEl.clientWidth - px('paddingLeft') - px('paddingRight');
    const probe = document.createElement('div');
    probe.className = 'row';
    probe.textContent = ' ';
    screenEl.appendChild(probe);
    const rowHeight = probe.getBoundingClientRect().height || 16;
    probe.remove();
    const height = screenEl.clientHeight - px('paddingTop') - px('paddingBottom');
    // A pixel to spare, since the page may round a row's width up where the sum did not.
    game._fw_metrics(Math.max(1, width - 1), Math.max(1, Math.floor(height / rowHeight)));
  }

  // One of the game's boxes; resolves with the answer once the player has given it.
  function showBox(kind, title, text) {
    render();
    setState('dialog');
    boxTitle.textContent = title;
    boxText.textContent = text.replace(/\r\n|\n\r|\r/g, '\n');
    boxYes.hidden = boxNo.hidden = kind !== 'ask';
    boxOk.hidden = kind !== 'key';
    if (kind === 'key') document.title = title;
    return new Promise((resolve) => {
      const done = (answer) => {
        box.removeEventListener('keydown', onKey);
        box.removeEventListener('cancel', onCancel);
        boxYes.onclick = boxNo.onclick = boxOk.onclick = null;
        box.close();
        document.title = pageTitle;
        setState('busy');
        resolve(answer);
      };
      const onKey = (event) => {
        if (kind !== 'key' || ['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) return;
        event.preventDefault();
        done(0);
      };
      const onCancel = (event) => { event.preventDefault(); done(0); };
      box.addEventListener('keydown', onKey);
      box.addEventListener('cancel', onCancel);
      boxYes.onclick = () => done(1);
      boxNo.onclick = () => done(0);
      boxOk.onclick = () => done(0);
      box.showModal();
      (kind === 'ask' ? boxYes : boxOk).focus();
    });
  }

  function beep() {
    try {
      beep.audio = beep.audio || new AudioContext();
      const audio = beep.audio;
      // A sound device the page opened before the player pressed a key starts suspended.
      if (audio.state === 'suspended') audio.resume();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.15);
    } catch (error) {
      // No sound device: the game goes on silently.
    }
  }

  async function step(name, args) {
    busy = true;
    setState('busy');
    const types = args.map(() => 'string');
    try {
      const result = await game.ccall(name, 'number', types, args, { async: true });
      render();
      busy = false;
      return result;
    } catch (error) {
      stopped(error);
      throw error;
    }
  }

  // A new game; its start clears the rows, which the next render takes from the page.
  async function start() {
    newGame.hidden = true;
    command.disabled = false;
    notice.textContent = '';
    await step('fw_open', []);
    setState('ready');
    command.focus();
  }

  // The module failed; the page says so rather than seem to wait.
  function stopped(error) {
    command.disabled = true;
    notice.textContent = 'The game stopped: ' + String(error);
    setState('failed');
  }

  function over() {
    command.disabled = true;
    newGame.hidden = false;
    notice.textContent = 'The game is over.';
    setState('over');
    newGame.focus();
  }

  let lastGood = '';
  command.addEventListener('input', () => {
    const caret = command.selectionStart;
    const capitals = game.ccall('fw_capitals', 'number', ['string'], [command.value]);
    if (capitals === 0) {
      notice.textContent = game.UTF8ToString(game._fw_refusal());
      command.value = lastGood;
      return;
    }
    const text = game.UTF8ToString(capitals);
    if (text !== command.value) {
      command.value = text;
      command.setSelectionRange(caret, caret);
    }
    lastGood = text;
    notice.textContent = '';
  });

  command.addEventListener('keydown', async (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.repeat || busy) return;
    event.preventDefault();
    const text = command.value;
    const started = performance.now();
    const end = await step('fw_turn', [text]);
    document.body.dataset.lastTurn = (performance.now() - started).toFixed(2);
    if (end === TurnEnd.kIgnored) {
      setState('ready');
      return;
    }
    command.value = lastGood = '';
    if (end === TurnEnd.kClose) {
      over();
      return;
    }
    setState('ready');
    command.focus();
  });

  screenEl.addEventListener('click', () => { if (!command.disabled) command.focus(); });
  newGame.addEventListener('click', () => { start(); });
  save.addEventListener('click', () => {
    const text = game ? game.UTF8ToString(game._fw_transcript()) : '';
    if (transcriptUrl) URL.revokeObjectURL(transcriptUrl);
    transcriptUrl = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    save.href = transcriptUrl;
  });
  let resizing = 0;
  window.addEventListener('resize', () => {
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(measure);
  });

  const seedText = new URLSearchParams(location.search).get('seed');
  const seed = seedText !== null && /^\d{1,9}$/.test(seedText) ? Number(seedText) : -1;
  createFablewright({
    wasmBinary: decode($('fw-wasm').textContent.trim()),
    fwPage: {
      ask: (title, text) => showBox('ask', title, text),
      key: (title, text) => showBox('key', title, text),
      beep,
    },
    print: () => {},
    printErr: () => {},
  }).then((module) => {
    game = module;
    const files = JSON.parse($('fw-game').textContent);
    game.FS.mkdir('/game');
    for (const [name, data] of Object.entries(files)) {
      game.FS.writeFile('/game/' + name, decode(data));
    }
    const error = game.ccall('fw_load', 'string', ['string', 'number'], ['/game', seed]);
    if (error) {
      notice.textContent = error;
      setState('failed');
      return;
    }
    measure();
    start();
  }).catch(stopped);
})();
