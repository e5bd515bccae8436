// The released page: starts the game's WebAssembly module on the game's files, shows the
// session's text as a scrollback wrapped by the game's own rule at the page's width, takes the
// player's commands and answers the game's questions in in-page boxes, and keeps the game in the
// browser's storage so that a reload comes back to it. Every text of the game reaches the page
// as text (textContent), never as markup.
(() => {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const rowsEl = $('rows');
  const command = $('command');
  const notice = $('notice');
  const newGame = $('new-game');
  const save = $('save-transcript');
  const box = $('box');
  const [boxTitle, boxText, boxYes, boxNo] = ['box-title', 'box-text', 'box-yes', 'box-no'].map($);
  const [keybar, keybarText, keybarOk] = ['keybar', 'keybar-text', 'keybar-ok'].map($);
  const pageTitle = document.title;
  const gameKey = 'fablewright.game.' + document.body.dataset.game;
  const positionsKey = 'fablewright.positions.' + document.body.dataset.game;
  const settingsKey = 'fablewright.settings';
  const kHistory = 50;
  const kPositions = 5;
  const shown = [];  // the elements of the scrollback's rows, top to bottom
  let nextSerial = 1;  // each row element's number, new for every row added, for automation
  let game = null;
  let busy = false;
  let inGame = false;
  let transcriptUrl = null;
  let typeAhead = '';  // keys typed into the key box, for the command line once it is back
  let follow = true;  // the player is at the newest row, and the view stays there
  let turnStart = null;  // the first row the turn in play may add, while it runs

  // Windows-1252's characters 0x80 to 0x9F; the rest are Latin-1's own.
  const kHigh = [0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178];
  const cp1252Char = (b) => String.fromCharCode(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);

  // The browser's storage, which a page may be refused (a private window, storage switched off):
  // the game then plays on without it.
  const store = {
    get(key) {
      try {
        return JSON.parse(localStorage.getItem(key) ?? 'null');
      } catch (error) {
        return null;
      }
    },
    set(key, value) {
      try {
        if (value === null) localStorage.removeItem(key);
        else localStorage.setItem(key, JSON.stringify(value));
      } catch (error) {
        // Full or refused: the game goes on unsaved.
      }
    },
  };

  // The state tells automation (and the page's tests) when the page waits for the player; the
  // first wait is when the page became playable, in milliseconds from its load.
  function setState(state) {
    const data = document.body.dataset;
    data.state = state;
    if (!data.firstWait && ['ready', 'dialog', 'resume'].includes(state)) {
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

  // ---- The scrollback ----

  const atBottom = () => screenEl.scrollTop + screenEl.clientHeight >= screenEl.scrollHeight - 2;
  // Where the page itself last scrolled to, and whether that was the newest row. A scroll event
  // arrives a frame late, when a resize may have moved the bottom: only the player's own
  // scrolling decides whether the view follows.
  let placed = { top: -1, follow: true };
  screenEl.addEventListener('scroll', () => {
    follow = screenEl.scrollTop === placed.top ? placed.follow : atBottom();
  }, { passive: true });

  // Rows sit in chunks of kChunk, and the browser lays out only the chunks on the screen.
  const kChunk = 100;
  // A chunk off the screen takes the height of its rows, 1.25em each, unlaid.
  const fitChunk = (chunk) => {
    chunk.style.containIntrinsicSize = `auto ${chunk.childElementCount * 1.25}em`;
  };
  function removeRow(el) {
    const chunk = el.parentNode;
    el.remove();
    if (!chunk || chunk === rowsEl) return;
    if (chunk.firstChild) fitChunk(chunk);
    else chunk.remove();
  }

  function makeRow(text) {
    const el = document.createElement('div');
    el.className = 'row';
    el.dataset.serial = String(nextSerial++);
    el.textContent = text;
    return el;
  }

  // Brings the page's rows up to the scrollback's by its row update, as the play window follows
  // its screen: rows gone go from the page, new rows are appended, so the live region announces
  // only what is new. A turn (`turnStart`, the first row it may add) scrolls to show the newest
  // row, or the turn's first row where the turn printed more than the screen holds.
  function render() {
    game._fw_take_rows();
    const [dropTop, dropBottom, append] = [0, 1, 2].map((part) => game._fw_row_update(part));
    const keep = follow || turnStart !== null;
    if (dropTop + dropBottom === shown.length && shown.length > 0) {
      // Every row goes (a new width, a new game): at once.
      shown.length = 0;
      rowsEl.textContent = '';
    } else {
      shown.splice(0, dropTop).forEach(removeRow);
      shown.splice(shown.length - dropBottom, dropBottom).forEach(removeRow);
    }
    const count = game._fw_row_count();
    if (append > 0) {
      const texts = game.UTF8ToString(game._fw_rows(count - append, append)).split('\n');
      const fragment = document.createDocumentFragment();
      let chunk = rowsEl.lastElementChild;
      for (const text of texts) {
        if (!chunk || chunk.childElementCount >= kChunk) {
          if (chunk) fitChunk(chunk);
          chunk = document.createElement('div');
          chunk.className = 'chunk';
          fragment.appendChild(chunk);
        }
        const el = makeRow(text);
        chunk.appendChild(el);
        shown.push(el);
      }
      fitChunk(chunk);
      rowsEl.appendChild(fragment);
    }
    if (keep) {
      const first = turnStart !== null ? shown[Math.min(turnStart, shown.length - 1)] : null;
      let top = screenEl.scrollHeight - screenEl.clientHeight;
      if (first) {
        const below = first.getBoundingClientRect().top - screenEl.getBoundingClientRect().top;
        top = Math.min(top, screenEl.scrollTop + below - screenEl.clientTop -
          parseFloat(getComputedStyle(screenEl).paddingTop));
      }
      screenEl.scrollTop = top;
      follow = atBottom();
      placed = { top: screenEl.scrollTop, follow };
    }
    paint();
  }

  // ---- Colours, theme and text size ----

  const hex = (rgb) => '#' + (rgb >>> 0).toString(16).padStart(6, '0');
  const luminance = (rgb) => {
    const part = (shift) => {
      const c = ((rgb >> shift) & 255) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * part(16) + 0.7152 * part(8) + 0.0722 * part(0);
  };
  const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  const settings = Object.assign({ theme: 'game', size: '1' }, store.get(settingsKey) ?? {});

  // The game's BG and FG colour the screen under the game's own theme, once the game chose
  // them; a choice the player could not read (black on black) and the other themes leave the
  // page's colours, which follow the system's light or dark.
  function paint() {
    if (!game) return;
    const [background, text] = [game._fw_colour(0), game._fw_colour(1)];
    const chosen = !(background === 0xFFFFFF && text === 0x000000);
    const own = settings.theme === 'game' && chosen && contrast(background, text) >= 2;
    screenEl.style.backgroundColor = own ? hex(background) : '';
    screenEl.style.color = own ? hex(text) : '';
  }

  function applySettings() {
    if (settings.theme === 'game') delete document.body.dataset.theme;
    else document.body.dataset.theme = settings.theme;
    document.body.style.setProperty('--text-size', settings.size);
    $('theme').value = settings.theme;
    $('text-size').value = settings.size;
    paint();
  }

  // ---- The measure ----

  // The rows' width and R, the rows that fit, and every character's width in the rows' font.
  // A new width wraps the scrollback anew, which the render after it brings to the page.
  function measure() {
    if (!game) return;
    const started = performance.now();
    const style = getComputedStyle(rowsEl);
    const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    if (font !== measure.font) {
      const canvas = document.createElement('canvas').getContext('2d');
      canvas.font = font;
      if ('fontKerning' in canvas) canvas.fontKerning = 'none';
      for (let b = 0; b < 256; ++b) game._fw_advance(b, canvas.measureText(cp1252Char(b)).width);
      measure.font = font;
    }
    const px = (from, name) => parseFloat(from[name]) || 0;
    const screenStyle = getComputedStyle(screenEl);
    const width = rowsEl.clientWidth;
    const probe = makeRow(' ');
    rowsEl.appendChild(probe);
    const rowHeight = probe.getBoundingClientRect().height || 16;
    probe.remove();
    const height = screenEl.clientHeight - px(screenStyle, 'paddingTop') -
      px(screenStyle, 'paddingBottom');
    // A pixel to spare, since the page may round a row's width up where the sum did not.
    game._fw_metrics(Math.max(1, width - 1), Math.max(1, Math.floor(height / rowHeight)));
    render();
    document.body.dataset.lastWrap = (performance.now() - started).toFixed(1);
    document.body.dataset.wrapWidth = String(width);
  }

  let resizing = 0;
  let lastSize = '';
  new ResizeObserver(() => {
    const size = `${rowsEl.clientWidth}x${screenEl.clientHeight}`;
    if (size === lastSize) return;
    lastSize = size;
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(measure);
  }).observe(screenEl);

  // ---- Boxes ----

  // Y and N answer a question wherever the focus is in it; the focus starts on No, so that
  // Enter pressed twice never quits.
  function showAsk(text) {
    render();
    setState('dialog');
    document.body.dataset.box = 'ask';
    boxTitle.textContent = pageTitle;
    boxText.textContent = text.replace(/\r\n|\n\r|\r/g, '\n');
    return new Promise((resolve) => {
      const done = (answer) => {
        box.removeEventListener('keydown', onKey);
        box.removeEventListener('cancel', onCancel);
        boxYes.onclick = boxNo.onclick = null;
        box.close();
        delete document.body.dataset.box;
        setState('busy');
        resolve(answer);
      };
      const onKey = (event) => {
        if (event.ctrlKey || event.metaKey || event.altKey) return;
        const key = event.key.toLowerCase();
        if (key !== 'y' && key !== 'n') return;
        event.preventDefault();
        done(key === 'y' ? 1 : 0);
      };
      const onCancel = (event) => { event.preventDefault(); done(0); };
      box.addEventListener('keydown', onKey);
      box.addEventListener('cancel', onCancel);
      boxYes.onclick = () => done(1);
      boxNo.onclick = () => done(0);
      saveGame();
      box.showModal();
      boxNo.focus();
    });
  }

  // The key box is a line below the screen, which it leaves to be read. Any key closes it; a
  // letter typed there goes to the command line, as if the player had typed ahead.
  function showKey(text) {
    render();
    setState('dialog');
    document.body.dataset.box = 'key';
    keybarText.textContent = text.replace(/\r\n|\n\r|\r/g, '\n');
    return new Promise((resolve) => {
      const done = () => {
        document.removeEventListener('keydown', onKey, true);
        keybarOk.onclick = null;
        keybar.hidden = true;
        delete document.body.dataset.box;
        setState('busy');
        resolve(0);
      };
      const onKey = (event) => {
        if (['Shift', 'Control', 'Alt', 'Meta', 'CapsLock', 'Tab'].includes(event.key)) return;
        if (event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        event.stopPropagation();
        if (event.repeat) return;
        if (event.key.length === 1 && event.key !== ' ') typeAhead += event.key;
        done();
      };
      document.addEventListener('keydown', onKey, true);
      keybarOk.onclick = done;
      saveGame();
      keybar.hidden = false;
      keybarOk.focus();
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

  // ---- Playing ----

  async function step(name, types, args, firstRow = null) {
    busy = true;
    turnStart = firstRow;
    setState('busy');
    try {
      const result = await game.ccall(name, 'number', types, args, { async: true });
      render();
      busy = false;
      turnStart = null;
      return result;
    } catch (error) {
      stopped(error);
      throw error;
    }
  }

  // What the player did so far, as the game replays it.
  function inputs() {
    const count = game._fw_input_count();
    return count ? game.UTF8ToString(game._fw_inputs()).split('\n').slice(0, count) : [];
  }

  // After every turn and at every box: the game's seed and what the player typed and answered,
  // under the game's digest; a game that is over leaves nothing to continue.
  function saveGame() {
    if (!game) return;
    const lines = inputs();
    inGame = lines.length > 0;
    store.set(gameKey, inGame ? {
      seed: game._fw_seed(), inputs: lines, history, when: Date.now(),
    } : null);
  }

  function ready() {
    command.disabled = false;
    setState('ready');
    command.focus();
    if (typeAhead) {
      command.value += typeAhead;
      typeAhead = '';
      command.dispatchEvent(new Event('input'));
    }
  }

  // A new game; its start clears the rows, which the next render takes from the page.
  async function start() {
    newGame.hidden = true;
    notice.textContent = '';
    history.length = historyAt = 0;
    game._fw_reseed(urlSeed);
    await step('fw_open', [], [], 0);
    saveGame();
    ready();
  }

  // The game played again with the lines from `seed`, to where they leave it.
  async function replay(seed, lines, historyLines = []) {
    newGame.hidden = true;
    notice.textContent = '';
    history.splice(0, history.length, ...historyLines.slice(-kHistory));
    historyAt = history.length;
    const playing = await step('fw_replay', ['number', 'string', 'number'],
      [seed, lines.join('\n'), lines.length]);
    follow = true;
    screenEl.scrollTop = screenEl.scrollHeight;
    placed = { top: screenEl.scrollTop, follow };
    if (!playing) {
      over();
      return;
    }
    saveGame();
    ready();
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
    inGame = false;
    store.set(gameKey, null);
    notice.textContent = 'The game is over.';
    setState('over');
    newGame.focus();
  }

  // The first character of `text` that the game's files cannot hold, if any.
  function unknownCharacter(text) {
    for (const c of text) {
      const code = c.codePointAt(0);
      const known = (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF) ||
        (kHigh.includes(code) && code >= 0x100);
      if (!known) return c;
    }
    return null;
  }

  function refusal(text) {
    const c = unknownCharacter(text);
    const named = c === null || c.codePointAt(0) < 0x20 ? 'that character' : `“${c}”`;
    return `The game cannot take ${named}; type it without.`;
  }

  // The line in the game's capitals, or null when the game cannot take it (the notice says why).
  function capitals(text) {
    const result = game.ccall('fw_capitals', 'number', ['string'], [text]);
    if (result === 0) {
      notice.textContent = refusal(text);
      return null;
    }
    return game.UTF8ToString(result);
  }

  let lastGood = '';
  command.addEventListener('input', () => {
    const caret = command.selectionStart;
    const text = capitals(command.value);
    if (text === null) {
      command.value = lastGood;
      return;
    }
    if (text !== command.value) {
      command.value = text;
      command.setSelectionRange(caret, caret);
    }
    lastGood = text;
    notice.textContent = '';
  });

  // Up and Down walk the last commands; the line being typed comes back below the newest.
  const history = [];
  let historyAt = 0;
  let draft = '';
  function remember(text) {
    if (history[history.length - 1] !== text) history.push(text);
    if (history.length > kHistory) history.splice(0, history.length - kHistory);
    historyAt = history.length;
  }
  function recall(delta) {
    const at = Math.max(0, Math.min(history.length, historyAt + delta));
    if (at === historyAt) return;
    if (historyAt === history.length) draft = command.value;
    historyAt = at;
    command.value = lastGood = at === history.length ? draft : history[at];
    command.setSelectionRange(command.value.length, command.value.length);
  }

  // One Enter in the command line with `text`.
  async function play(text) {
    const started = performance.now();
    const end = await step('fw_turn', ['string'], [text], shown.length);
    document.body.dataset.lastTurn = (performance.now() - started).toFixed(2);
    if (end === TurnEnd.kIgnored) return end;
    remember(text);
    if (end === TurnEnd.kClose) {
      command.value = lastGood = '';
      over();
      return end;
    }
    saveGame();
    return end;
  }

  async function enter(text) {
    const end = await play(text);
    if (end === TurnEnd.kClose) return;
    if (end !== TurnEnd.kIgnored) command.value = lastGood = '';
    ready();
  }

  command.addEventListener('keydown', (event) => {
    if (event.isComposing || busy) return;
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      recall(event.key === 'ArrowUp' ? -1 : 1);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      command.value = lastGood = '';
      historyAt = history.length;
    } else if (event.key === 'PageUp' || event.key === 'PageDown') {
      event.preventDefault();
      const page = Math.max(1, screenEl.clientHeight - 40);
      screenEl.scrollBy(0, event.key === 'PageUp' ? -page : page);
    } else if (event.key === 'Enter' && !event.repeat) {
      event.preventDefault();
      enter(command.value);
    }
  });

  // A block of lines pasted plays as one command a line, as the terminal player reads them; the
  // text after the last line break stays in the command line.
  command.addEventListener('paste', async (event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (!/[\r\n]/.test(text) || busy) return;
    event.preventDefault();
    const lines = text.split(/\r\n|\r|\n/);
    const rest = lines.pop();
    lines[0] = command.value.slice(0, command.selectionStart) + lines[0];
    const played = [];
    for (const line of lines) {
      if (line.trim() === '') continue;
      const field = capitals(line);
      if (field === null) return;
      played.push(field);
    }
    for (const line of played) {
      if (await play(line) === TurnEnd.kClose) return;
    }
    command.value = lastGood = capitals(rest) ?? '';
    ready();
  });

  // A click that selects text leaves the focus where it is; a plain click goes to the command.
  // A click inside a selection clears it only after the mouse is up.
  screenEl.addEventListener('mouseup', () => setTimeout(() => {
    const selection = getSelection();
    if (selection.isCollapsed && !command.disabled) command.focus({ preventScroll: true });
  }));

  // The rows copied as the screen shows them, blank rows kept.
  document.addEventListener('copy', (event) => {
    const selection = getSelection();
    if (!selection.rangeCount || selection.isCollapsed) return;
    const range = selection.getRangeAt(0);
    const rows = shown.filter((el) => range.intersectsNode(el));
    if (!rows.length || !event.clipboardData) return;
    const text = rows.map((el) => {
      const part = document.createRange();
      part.selectNodeContents(el);
      if (el.contains(range.startContainer)) part.setStart(range.startContainer, range.startOffset);
      if (el.contains(range.endContainer)) part.setEnd(range.endContainer, range.endOffset);
      return part.toString();
    }).join('\n');
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  });

  newGame.addEventListener('click', () => { start(); });
  save.addEventListener('click', () => {
    const text = game ? game.UTF8ToString(game._fw_transcript()) : '';
    if (transcriptUrl) URL.revokeObjectURL(transcriptUrl);
    transcriptUrl = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    save.href = transcriptUrl;
  });
  $('theme').addEventListener('change', (event) => {
    settings.theme = event.target.value;
    store.set(settingsKey, settings);
    applySettings();
  });
  $('text-size').addEventListener('change', (event) => {
    settings.size = event.target.value;
    store.set(settingsKey, settings);
    applySettings();
  });

  // A reload or a closed tab in the middle of a game asks first, though the game is kept.
  window.addEventListener('beforeunload', (event) => {
    if (!inGame) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // ---- Positions and transcripts ----

  const positionsBox = $('positions');
  const positionName = $('position-name');
  const positionsList = $('positions-list');

  function closePositions() {
    positionsBox.close();
    if (!busy && !command.disabled) ready();
  }

  // Save position: a name and Save; Restore position: one button a position kept.
  function openPositions(saving) {
    if (busy || !game) return;
    const positions = store.get(positionsKey) ?? [];
    $('positions-title').textContent = saving ? 'Save position' : 'Restore position';
    $('positions-save').hidden = !saving;
    positionsList.replaceChildren();
    for (const position of saving ? [] : positions) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${position.name} (${new Date(position.when).toLocaleString()})`;
      button.addEventListener('click', () => {
        positionsBox.close();
        replay(position.seed, position.inputs, position.history);
      });
      item.appendChild(button);
      positionsList.appendChild(item);
    }
    if (!saving && positions.length === 0) {
      const item = document.createElement('li');
      item.textContent = 'No position is saved yet.';
      positionsList.appendChild(item);
    }
    positionName.value = `Position ${positions.length + 1}`;
    positionsBox.showModal();
    (saving ? positionName : positionsList.querySelector('button') ?? $('positions-close')).focus();
  }

  function keepPosition() {
    const name = positionName.value.trim() || 'Position';
    const positions = (store.get(positionsKey) ?? []).filter((p) => p.name !== name);
    positions.push({ name, seed: game._fw_seed(), inputs: inputs(), history, when: Date.now() });
    store.set(positionsKey, positions.slice(-kPositions));
    notice.textContent = `Position “${name}” saved.`;
    closePositions();
  }

  $('save-position').addEventListener('click', () => openPositions(true));
  $('restore-position').addEventListener('click', () => openPositions(false));
  $('position-keep').addEventListener('click', keepPosition);
  positionName.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      keepPosition();
    }
  });
  $('positions-close').addEventListener('click', closePositions);

  // A transcript saved from a page (or the terminal player) is played again to its end: its
  // seed, then its typed lines and box answers.
  const transcriptFile = $('transcript-file');
  $('load-transcript').addEventListener('click', () => { if (!busy) transcriptFile.click(); });
  transcriptFile.addEventListener('change', async () => {
    const file = transcriptFile.files[0];
    transcriptFile.value = '';
    if (!file || busy) return;
    const lines = (await file.text()).split(/\r\n|\n/);
    const seedLine = lines.find((line) => /^#: seed \d{1,10}$/.test(line));
    const seed = seedLine ? Number(seedLine.slice(8)) : NaN;
    if (!lines.includes('#: fablewright transcript') || !(seed <= 0xFFFFFFFF)) {
      notice.textContent = `${file.name} is not a transcript of a game this page can continue.`;
      return;
    }
    await replay(seed, lines.filter((line) => line.startsWith('> ')).map((l) => l.slice(2)));
  });

  // ---- Start ----

  // ?seed=N draws the chances as `fablewright-play --seed N` does: 0 to 4294967295.
  const seedText = new URLSearchParams(location.search).get('seed');
  const urlSeed = seedText !== null && /^\d{1,10}$/.test(seedText) && Number(seedText) <= 0xFFFFFFFF
    ? Number(seedText) : -1;

  // A game kept from the last visit: Continue plays it again to where it was, New game starts.
  function offerSaved(saved) {
    const resume = $('resume');
    $('resume-title').textContent = pageTitle;
    const turns = saved.inputs.length;
    $('resume-text').textContent = `A game is kept from ${new Date(saved.when).toLocaleString()}, ` +
      `${turns} ${turns === 1 ? 'line' : 'lines'} in.`;
    const choose = (resumed) => {
      resume.close();
      if (resumed) replay(saved.seed, saved.inputs, saved.history ?? []);
      else start();
    };
    $('resume-continue').onclick = () => choose(true);
    $('resume-new').onclick = () => choose(false);
    resume.addEventListener('cancel', (event) => { event.preventDefault(); choose(true); },
      { once: true });
    resume.showModal();
    $('resume-continue').focus();
    setState('resume');
  }

  const author = $('card-author');
  if (author.textContent) author.textContent = 'by ' + author.textContent;
  if (!author.textContent && !$('card-blurb').textContent) $('card').hidden = true;
  applySettings();
  createFablewright({
    wasmBinary: decode($('fw-wasm').textContent.trim()),
    fwPage: {
      ask: (title, text) => showAsk(text),
      key: (title, text) => showKey(text),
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
    const error = game.ccall('fw_load', 'string', ['string', 'number'], ['/game', urlSeed]);
    if (error) {
      notice.textContent = error;
      setState('failed');
      return;
    }
    measure();
    const saved = store.get(gameKey);
    if (saved && Array.isArray(saved.inputs) && saved.inputs.length > 0) offerSaved(saved);
    else start();
  }).catch(stopped);
})();
