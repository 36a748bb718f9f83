// The page around the game: it decodes the pictures and sounds the game draws and plays, keeps
// the settings in the browser's storage, turns the first tap into sound and full screen, the back
// gesture into the back key, and shows the end picture when the game quits. The game's C++ calls
// in through Module.sparkle (src/platform/web/).
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');
  const params = new URLSearchParams(location.search);
  const settingsKey = 'sparkle-house/settings';
  const settingsFile = '/settings/settings.json';

  // Canvas pixels are the screen's real pixels: sharp on high-DPI screens.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  function filesUnder(folder) {
    const out = [];
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) out.push(...filesUnder(path));
      else out.push(path);
    }
    return out;
  }

  function decodeImage(bytes) {
    const img = new Image();
    img.src = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    return img.decode().then(() => img, () => null);
  }

  const images = new Map();
  const inline = [];
  const paint = document.createElement('canvas');
  const paint2d = paint.getContext('2d');

  const audio = {
    context: null, master: null, buffers: new Map(), voices: new Map(), next: 1, paused: false,
    open(folder) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
      this.master = this.context.createGain();
      this.master.connect(this.context.destination);
      for (const path of filesUnder(folder)) {
        if (!/\.(wav|ogg)$/.test(path)) continue;
        const bytes = FS.readFile(path);
        this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
          .then((b) => this.buffers.set(path, b), () => console.warn('sound file ' + path + ' cannot be played'));
      }
    },
    // Before the first tap the browser keeps the sound locked: a one-shot is dropped, a loop
    // (the music) waits and starts with the unlock.
    start(file, volume, loop) {
      const buffer = this.buffers.get(file);
      if (!this.context || !buffer || (!loop && this.context.state !== 'running')) return -1;
      const source = this.context.createBufferSource();
      const gain = this.context.createGain();
      source.buffer = buffer;
      source.loop = loop;
      gain.gain.value = volume;
      source.connect(gain).connect(this.master);
      const handle = this.next++;
      this.voices.set(handle, source);
      source.onended = () => this.voices.delete(handle);
      source.start();
      return handle;
    },
    stop(handle) {
      const source = this.voices.get(handle);
      if (source) source.stop();
      this.voices.delete(handle);
    },
    stopAll() { for (const h of [...this.voices.keys()]) this.stop(h); },
    setMasterVolume(v) { if (this.master) this.master.gain.value = v; },
    setPaused(p) {
      this.paused = p;
      if (!this.context) return;
      if (p) this.context.suspend();
      else if (unlocked) this.context.resume();
    },
  };

  let unlocked = false;
  function unlock() {
    if (unlocked) return;
    unlocked = true;
    if (audio.context && !audio.paused) audio.context.resume();
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement && params.get('fullscreen') !== '0') {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  }
  for (const type of ['touchstart', 'mousedown', 'keydown'])
    window.addEventListener(type, unlock, { capture: true, passive: true });

  // The browser's back gesture is the game's back key: one entry of our own stays in the history.
  history.pushState({ sparkle: true }, '');
  window.addEventListener('popstate', () => {
    Module._sparkle_back();
    history.pushState({ sparkle: true }, '');
  });

  let wakeLock = null, keepAwakeWanted = false;
  function requestWakeLock() {
    if (!keepAwakeWanted || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then((l) => { wakeLock = l; }, () => {});
  }
  document.addEventListener('visibilitychange', requestWakeLock);

  const sparkle = {
    picturesReady: false,
    shots: {},            // screenshots the play took, as PNG data addresses, by name
    stats: {},            // per scene: frames drawn, steps run, their work in ms
    firstFrameMs: null,   // page start to the first drawn frame of the game
    marks: {},            // page start to each step of the start (ms): runtime, pictures
    result: null,         // how a play went: its title line
    addInlinePicture(name, svg) { inline.push([name, svg]); },
    decodePictures(folder) {
      const work = filesUnder(folder).filter((p) => p.endsWith('.svg'))
        .map((p) => decodeImage(FS.readFile(p)).then((img) => img && images.set(p, img)));
      for (const [name, svg] of inline)
        work.push(decodeImage(new TextEncoder().encode(svg)).then((img) => img && images.set(name, img)));
      Promise.all(work).then(() => {
        sparkle.marks.pictures = performance.now();
        sparkle.picturesReady = true;
      });
    },
    drawPicture(name, w, h) {
      const img = images.get(name);
      if (!img) return null;
      paint.width = w;
      paint.height = h;
      paint2d.drawImage(img, 0, 0, w, h);
      return paint;
    },
    drawText(text, px) {
      if (!text) return null;
      const font = px + 'px "DejaVu Sans", sans-serif';
      paint2d.font = font;
      const m = paint2d.measureText(text);
      const ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.93);
      paint.width = Math.max(1, Math.ceil(m.width));
      paint.height = Math.max(1, ascent + Math.ceil(m.fontBoundingBoxDescent || px * 0.24));
      paint2d.font = font;  // resizing the canvas resets its state
      paint2d.fillStyle = '#fff';
      paint2d.fillText(text, 0, ascent);
      return paint;
    },
    audio,
    keepAwake(never) {
      keepAwakeWanted = never;
      if (never) requestWakeLock();
      else if (wakeLock) wakeLock.release().catch(() => {});
    },
    keepShot(name, pixels, w, h) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      const img = g.createImageData(w, h);
      for (let y = 0; y < h; ++y)  // GL rows start at the bottom
        img.data.set(pixels.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
      g.putImageData(img, 0, 0);
      sparkle.shots[name] = c.toDataURL('image/png');
    },
    saveSettings(text) {
      try { localStorage.setItem(settingsKey, text); } catch (e) { console.warn('settings cannot be kept: ' + e); }
    },
    scene: null,          // the scene of the last drawn frame
    frameDrawn(scene, steps, stepMs, drawMs) {
      sparkle.scene = scene;
      if (sparkle.firstFrameMs === null) {
        sparkle.firstFrameMs = performance.now();
        notice.style.display = 'none';
        console.log('first frame drawn ' + Math.round(sparkle.firstFrameMs) + ' ms after the page started');
      }
      const s = sparkle.stats[scene] || (sparkle.stats[scene] = { frames: 0, steps: 0, stepMs: 0, drawMs: 0, maxMs: 0 });
      s.frames += 1;
      s.steps += steps;
      s.stepMs += stepMs;
      s.drawMs += drawMs;
      s.maxMs = Math.max(s.maxMs, stepMs / steps + drawMs);
    },
    report(title, text) {
      sparkle.result = title;
      document.title = title;
      console.log(text);
    },
    ended(quit) {
      if (!quit) return;
      audio.stopAll();
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      canvas.style.display = 'none';
      document.getElementById('end').style.display = 'flex';
    },
  };
  document.getElementById('again').addEventListener('click', () => location.reload());

  // Options from the address: ?play=NAME runs plays/NAME.play as --play does; &seed=N.
  async function gameArguments() {
    const args = [];
    const play = params.get('play');
    if (play !== null) {
      if (!/^[A-Za-z0-9_-]+$/.test(play)) throw new Error('a play is named by letters, digits, - and _');
      const response = await fetch('plays/' + play + '.play');
      if (!response.ok) throw new Error('plays/' + play + '.play: ' + response.status);
      FS.mkdirTree('/plays');
      FS.writeFile('/plays/' + play + '.play', new Uint8Array(await response.arrayBuffer()));
      args.push('--play', '/plays/' + play + '.play');
    }
    const seed = params.get('seed');
    if (seed !== null && /^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
    return args;
  }

  window.Module = {
    canvas,
    sparkle,
    print: (t) => console.log(t),
    printErr: (t) => console.log(t),
    onRuntimeInitialized() {
      sparkle.marks.runtime = performance.now();
      FS.mkdirTree('/settings');
      const kept = localStorage.getItem(settingsKey);
      if (kept) FS.writeFile(settingsFile, kept);
      gameArguments().then((args) => Module.callMain(args), (e) => sparkle.report('sparkle-house: ' + e.message, e.message));
    },
  };

  if ('serviceWorker' in navigator && params.get('offline') !== '0')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
})();
