// The page around the game: it loads the game where the browser can run it, decodes the pictures
// and sounds the game draws and plays, keeps the settings in the browser's storage, turns the first
// tap into sound and full screen, the back gesture into the back key, asks for the tablet to be
// turned when it is upright, offers a new version on the front menu, and shows the end picture
// when the game quits. The game's C++ calls in through Module.sparkle (src/platform/web/).
'use strict';

(function () {
  // The build (scripts/web.sh) names the game's files by their contents.
  const BUILT = @BUILT@;
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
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
    const url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    img.src = url;
    return img.decode().then(() => img, () => null).finally(() => URL.revokeObjectURL(url));
  }

  // The pictures the scene files name, in the order of the scene list (the first scene's first)
  // and each once; a scene's shared parts ("shared/….json") are read where they are named.
  function sceneOrder(spritesFolder, scenesFolder, known) {
    const order = [], seen = new Set();
    const visit = (file) => {
      if (seen.has(file) || !FS.analyzePath(file).exists) return;
      seen.add(file);
      for (const [, s] of FS.readFile(file, { encoding: 'utf8' }).matchAll(/"([^"\\]+)"/g)) {
        const sprite = spritesFolder + '/' + s + '.svg';
        if (s.endsWith('.json')) visit(scenesFolder + '/' + s);
        else if (known.has(sprite) && !order.includes(sprite)) order.push(sprite);
      }
    };
    let scenes = [];
    try { scenes = JSON.parse(FS.readFile(scenesFolder + '/scenes.json', { encoding: 'utf8' })).scenes || []; } catch (e) {}
    for (const name of scenes) if (typeof name === 'string') visit(scenesFolder + '/' + name + '.json');
    return order;
  }

  // The scenes that wait for the second package: the rooms of the scene list (every scene where
  // the list cannot be read).
  function roomScenes(scenesFolder) {
    try {
      return JSON.parse(FS.readFile(scenesFolder + '/scenes.json', { encoding: 'utf8' })).rooms.map((r) => r.scene);
    } catch (e) {
      return null;
    }
  }

  // Every picture of the packages is decoded once. One a frame asks for is decoded at once (the
  // frame waits for it); the others follow in the background, one an animation frame, so that
  // decoding never keeps the game's frames from being drawn: particle shapes first (tiny), then
  // the pictures in the order the scenes name them, then the rest; the second package's join
  // the queue when it is unpacked. A play wants them all before it starts, as fast as they come.
  const pictures = {
    images: new Map(),   // file (or "shape:" name) -> decoded image
    inline: new Map(),   // "shape:" name -> its SVG text
    queue: [],           // still to decode, the next first
    busy: new Set(),     // being decoded
    known: new Set(),    // every picture queued so far
    first: [],           // files the game draws from code (the ad creatives): decoded first
    folders: null,       // [sprites, scenes]
    allAtOnce: false,
    start(spritesFolder, scenesFolder, allAtOnce) {
      this.folders = [spritesFolder, scenesFolder];
      this.allAtOnce = allAtOnce;
      more.rooms = roomScenes(scenesFolder);
      this.add([...this.inline.keys(), ...this.first.filter((f) => FS.analyzePath(f).exists)]);
      if (allAtOnce) more.load();
    },
    // Queues the pictures of the packages not queued yet, in the order above.
    add(first = []) {
      const [spritesFolder, scenesFolder] = this.folders;
      const files = filesUnder(spritesFolder).filter((p) => p.endsWith('.svg'));
      const named = sceneOrder(spritesFolder, scenesFolder, new Set(files));
      const rest = files.filter((f) => !named.includes(f));
      const fresh = [];
      for (const f of [...first, ...named, ...rest]) {
        if (this.known.has(f)) continue;
        this.known.add(f);
        fresh.push(f);
      }
      const idle = !this.queue.length;
      this.queue.push(...fresh);
      if (this.allAtOnce) {
        for (const name of this.queue.splice(0)) this.decode(name);
        this.finish();
      } else if (idle) {
        this.background();
      }
    },
    background() {
      if (!this.queue.length) return this.finish();
      if (!this.busy.size) this.decode(this.queue.shift());
      requestAnimationFrame(() => this.background());
    },
    // A browser may refuse a decode now and then: a picture is taken for unreadable only after
    // three refusals.
    decode(name, attempt = 1) {
      const svg = this.inline.get(name);
      this.busy.add(name);
      decodeImage(svg !== undefined ? new TextEncoder().encode(svg) : FS.readFile(name)).then((img) => {
        this.busy.delete(name);
        if (img) this.images.set(name, img);
        else if (attempt < 3) return this.decode(name, attempt + 1);
        this.finish();
      });
    },
    finish() {
      if (this.queue.length || this.busy.size || !more.ready || sparkle.picturesReady) return;
      sparkle.marks.pictures = performance.now();
      sparkle.picturesReady = true;
    },
    // 2 decoded, 1 still decoding (now at once), 0 not a picture of the package or one the
    // browser cannot read.
    state(name) {
      if (this.images.has(name)) return 2;
      if (this.busy.has(name)) return 1;
      const at = this.queue.indexOf(name);
      if (at < 0) return 0;
      this.decode(this.queue.splice(at, 1)[0]);
      return 1;
    },
  };
  // Pictures and texts are drawn for upload in one canvas, made when the game first needs it. It
  // draws in memory: a canvas the graphics card draws would first have to set up its own drawing
  // there, which holds the page still (half a second in software GL), and each picture goes up
  // to the card once anyway.
  let paint, paint2d;
  function paintCanvas() {
    if (!paint) {
      paint = document.createElement('canvas');
      paint2d = paint.getContext('2d', { willReadFrequently: true });
    }
    return paint2d;
  }

  // Sound through Web Audio. The sound files are decoded only once the game's first frame is
  // drawn (they would delay it); music asked for before its file is decoded starts when it is.
  let soundsLoaded;
  const audio = {
    context: null, master: null, analyser: null, folder: null, volume: 1, buffers: new Map(),
    coming: new Map(), voices: new Map(), next: 1, paused: false, loading: false,
    asked: -Infinity,  // when an activation last asked the sound to run
    played: 0,         // sounds started, or going on, while the sound runs
    loaded: new Promise((resolve) => { soundsLoaded = resolve; }),
    open(folder) { this.folder = folder; },
    // Made on the first activation (so that it may start at once) or when the sounds load.
    makeContext() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (this.context || !Context) return;
      this.context = new Context();
      this.master = this.context.createGain();
      this.master.gain.value = this.volume;
      this.analyser = this.context.createAnalyser();
      this.master.connect(this.analyser).connect(this.context.destination);
      this.context.addEventListener('statechange', () => {
        if (this.running()) this.played += [...this.voices.values()].filter((v) => v).length;
      });
      if (this.paused) this.context.suspend();
      else if (this.asked > -Infinity) this.context.resume().catch(() => {});
    },
    running() { return !!this.context && this.context.state === 'running'; },
    // A real activation lets the context run; one the browser did not count leaves it
    // suspended, and the next activation tries again.
    unlock() {
      this.makeContext();
      if (!this.context || this.running()) return;
      this.asked = performance.now();
      if (!this.paused) this.context.resume().catch(() => {});
    },
    // One-shots are heard while the sound runs, or is starting on an activation just now.
    audible() { return this.running() || performance.now() - this.asked < 500; },
    // How loud the sound is right now (0 silent, 1 full scale).
    level() {
      if (!this.analyser) return 0;
      const samples = new Float32Array(this.analyser.fftSize);
      this.analyser.getFloatTimeDomainData(samples);
      return samples.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
    },
    // Decodes the sound files not decoded yet (the second package's come later); the promise
    // holds until they are.
    load() {
      if (!this.folder) return Promise.resolve();
      this.makeContext();
      if (!this.context) return Promise.resolve();
      this.loading = true;
      for (const path of filesUnder(this.folder)) {
        if (!/\.(wav|ogg)$/.test(path) || this.coming.has(path)) continue;
        const bytes = FS.readFile(path);
        this.coming.set(path, this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
          .then((b) => { this.buffers.set(path, b); return b; },
                () => { console.warn('sound file ' + path + ' cannot be played'); return null; }));
      }
      soundsLoaded();
      return Promise.all(this.coming.values());
    },
    // Before the first activation the browser keeps the sound locked: a one-shot is dropped, a
    // loop (the music) waits and starts with the unlock. Once asked to run, a context that is
    // still starting plays what it is given a moment later.
    start(file, volume, loop) {
      const buffer = this.buffers.get(file);
      if (!buffer) {
        if (!loop) return -1;
        const handle = this.next++;
        this.voices.set(handle, null);
        this.loaded.then(() => this.coming.get(file)).then((b) => {
          if (!this.voices.has(handle) || this.voices.get(handle)) return;  // stopped meanwhile
          if (b) this.play(handle, b, volume, true);
          else this.voices.delete(handle);
        });
        return handle;
      }
      if (!this.context || (!loop && !this.audible())) return -1;
      const handle = this.next++;
      this.play(handle, buffer, volume, loop);
      return handle;
    },
    play(handle, buffer, volume, loop) {
      const source = this.context.createBufferSource();
      const gain = this.context.createGain();
      source.buffer = buffer;
      source.loop = loop;
      gain.gain.value = volume;
      source.connect(gain).connect(this.master);
      this.voices.set(handle, source);
      source.onended = () => this.voices.delete(handle);
      source.start();
      if (this.running()) this.played += 1;
    },
    stop(handle) {
      const source = this.voices.get(handle);
      if (source) source.stop();
      this.voices.delete(handle);
    },
    stopAll() { for (const h of [...this.voices.keys()]) this.stop(h); },
    setMasterVolume(v) {
      this.volume = v;
      if (this.master) this.master.gain.value = v;
    },
    setPaused(p) {
      this.paused = p;
      if (!this.context) return;
      if (p) this.context.suspend();
      else if (this.asked > -Infinity) this.context.resume().catch(() => {});
    },
  };

  // The second package (scripts/web_packages.py): the rooms' pictures and sounds and the voices
  // the rooms speak. It comes after the first frame (for a play, before it starts), asked for
  // again while the network fails; a room starts only once it is unpacked and its sounds are
  // decoded (the scene before it runs on meanwhile).
  const more = {
    rooms: null,   // the scenes that wait for it (null: every one)
    asked: false,
    ready: false,
    waits(scene) { return !this.ready && (!this.rooms || this.rooms.includes(scene)); },
    async load() {
      if (this.asked) return;
      this.asked = true;
      for (let pause = 1000; ; pause = Math.min(2 * pause, 30000)) {
        try {
          const response = await fetch(BUILT.files['sparkle-more.data']);
          if (!response.ok) throw new Error('status ' + response.status);
          this.unpack(new Uint8Array(await response.arrayBuffer()));
          break;
        } catch (e) {
          console.warn('the rooms\' files did not come (' + e.message + '); asking again');
          await new Promise((resolve) => setTimeout(resolve, pause));
        }
      }
      if (audio.loading) await audio.load();
      this.ready = true;
      sparkle.marks.more = performance.now();
      pictures.add();
      keepOffline();
    },
    // A 4-byte little-endian length, a JSON index of that length, then the files' bytes.
    unpack(bytes) {
      const length = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0, true);
      const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
      const data = bytes.subarray(4 + length);
      for (const file of index) {
        FS.mkdirTree(file.path.slice(0, file.path.lastIndexOf('/')));
        FS.writeFile(file.path, data.subarray(file.start, file.end), { canOwn: true });
      }
    },
  };

  // Browsers let a page start its sound and go full screen only from a real activation: a tap
  // that ends, a click, a key; a touch that only begins is none. Every activation tries again
  // what has not worked yet. Full screen also asks to keep the screen landscape.
  const root = document.documentElement;
  let screenWanted = params.get('fullscreen') !== '0' && !!root.requestFullscreen, screenAsked = false;
  const activations = ['pointerup', 'touchend', 'click', 'keydown'];
  function activated() {
    audio.unlock();
    if (screenWanted && !screenAsked && !document.fullscreenElement) {
      screenAsked = true;
      root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        screenWanted = false;
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }, () => {}).finally(() => { screenAsked = false; });
    }
    if (audio.running() && !screenWanted)
      for (const type of activations) window.removeEventListener(type, activated, { capture: true });
  }
  for (const type of activations) window.addEventListener(type, activated, { capture: true, passive: true });

  // An upright tablet would show the game as a strip: a picture asks to turn it, and the game
  // waits under it.
  const turn = document.getElementById('turn');
  const upright = matchMedia('(orientation: portrait)');
  let over = false;
  function coverWhenUpright() {
    const covered = upright.matches && !over;
    turn.classList.toggle('hidden', !covered);
    if (Module._sparkle_cover) Module._sparkle_cover(covered ? 1 : 0);
  }
  upright.addEventListener('change', coverWhenUpright);

  // A fault the grown-up must read: the game cannot run here.
  function fault(text) {
    loading.classList.add('hidden');
    const box = document.getElementById('fault');
    box.textContent = text;
    box.classList.remove('hidden');
  }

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
    picturesReady: false, // every picture decoded
    shots: {},            // screenshots the play took, as PNG data addresses, by name
    stats: {},            // per scene: frames drawn, steps run, their work in ms
    firstFrameMs: null,   // page start to the first drawn frame of the game
    marks: {},            // page start to each step of the start (ms): runtime, pictures
    result: null,         // how a play went: its title line
    addInlinePicture(name, svg) { pictures.inline.set(name, svg); },
    decodeFirst(file) { pictures.first.push(file); },
    decodePictures(spritesFolder, scenesFolder, allAtOnce) { pictures.start(spritesFolder, scenesFolder, allAtOnce); },
    pictureState(name) { return pictures.state(name); },
    sceneReady(scene) { return !more.waits(scene); },
    drawPicture(name, w, h) {
      const img = pictures.images.get(name);
      if (!img) return null;
      paintCanvas();
      paint.width = w;
      paint.height = h;
      paint2d.drawImage(img, 0, 0, w, h);
      return paint;
    },
    drawText(text, px) {
      if (!text) return null;
      const font = px + 'px "DejaVu Sans", sans-serif';
      paintCanvas().font = font;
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
        loading.classList.add('gone');  // fades out over the first frame
        setTimeout(() => { audio.load(); more.load(); }, 0);  // once this frame is on the screen
        log('first frame drawn ' + Math.round(sparkle.firstFrameMs) + ' ms after the page started');
      }
      offerUpdate();
      const s = sparkle.stats[scene] || (sparkle.stats[scene] = { frames: 0, steps: 0, stepMs: 0, drawMs: 0, maxMs: 0 });
      s.frames += 1;
      s.steps += steps;
      s.stepMs += stepMs;
      s.drawMs += drawMs;
      s.maxMs = Math.max(s.maxMs, (steps ? stepMs / steps : 0) + drawMs);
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
      over = true;
      coverWhenUpright();
      canvas.style.display = 'none';
      document.getElementById('update').classList.add('hidden');
      document.getElementById('end').classList.remove('hidden');
    },
  };
  document.getElementById('again').addEventListener('click', () => location.reload());

  // Options from the address: ?play=NAME runs plays/NAME.play as --play does; &seed=N; &ads=on|off.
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
    // The play modes for this visit: ?taps=1&gentle=1&calm=1&switch=2 (seconds, 1 to 5).
    for (const mode of ['taps', 'gentle', 'calm']) if (params.get(mode) === '1') args.push('--' + mode);
    const step = params.get('switch');
    if (step !== null && /^[0-5]$/.test(step)) args.push('--switch', step);
    // Ads: the site's own setting (<meta name="sparkle-ads">), then ?ads=on|off over it.
    const siteAds = document.querySelector('meta[name="sparkle-ads"]')?.content;
    const ads = params.get('ads') ?? siteAds;
    if (ads === 'on' || ads === 'off') args.push('--ads', ads);
    return args;
  }

  // The console gets the game's warnings and errors; ?log=all gives it every line of the log.
  const fullLog = params.get('log') === 'all';
  function log(line) {
    if (line.startsWith('ERROR ')) console.error(line);
    else if (line.startsWith('WARNING ')) console.warn(line);
    else if (fullLog) console.log(line);
  }

  // The first WebGL context of a browser's run sets up its graphics, which can hold the page
  // still for a third of a second (software GL): a worker pays for that while the game's files
  // download, and the game makes its own context after it.
  const graphicsReady = new Promise((resolve) => {
    if (typeof OffscreenCanvas !== 'function' || typeof Worker !== 'function') return resolve();
    try {
      const code = "new OffscreenCanvas(1, 1).getContext('webgl'); postMessage(0);";
      const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
      const worker = new Worker(url);
      const done = () => { worker.terminate(); URL.revokeObjectURL(url); resolve(); };
      worker.onmessage = done;
      worker.onerror = done;
      setTimeout(done, 3000);
    } catch (e) {
      resolve();
    }
  });

  window.Module = {
    canvas,
    sparkle,
    // The page decodes the pictures and sounds itself, when the game needs them.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: log,
    printErr: log,
    locateFile: (name) => BUILT.files[name] || name,
    // The package's download, as "… (got/total)".
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (!m) return;
      const share = Math.round(100 * Number(m[1]) / Math.max(1, Number(m[2])));
      document.getElementById('fill').style.width = Math.max(4, share) + '%';
      loading.setAttribute('aria-valuenow', String(share));
    },
    onAbort() {
      fault('Sparkle House could not start in this browser. Please open it in an up-to-date browser, '
        + 'or update this one.');
    },
    onRuntimeInitialized() {
      sparkle.marks.runtime = performance.now();
      FS.mkdirTree('/settings');
      const kept = localStorage.getItem(settingsKey);
      if (kept) FS.writeFile(settingsFile, kept);
      Promise.all([gameArguments(), graphicsReady]).then(([args]) => {
        Module.callMain(args);
        coverWhenUpright();
      }, (e) => sparkle.report('sparkle-house: ' + e.message, e.message));
    },
  };

  // A new version: the offline copy has taken every file of a newer build while this one runs.
  // The page offers it on the front menu only, never in a room; a tap there starts it.
  let newVersion = false;
  const update = document.getElementById('update');
  update.addEventListener('click', () => location.reload());
  function offerUpdate() {
    update.classList.toggle('hidden', !(newVersion && !over && sparkle.scene === 'MainMenu'));
  }
  // The offline copy is made once the game has both packages: its files are then in the
  // browser's cache, so a first visit downloads nothing twice.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || params.get('offline') === '0') return;
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
  }
  if ('serviceWorker' in navigator) {
    const kept = !!navigator.serviceWorker.controller;  // a first visit's copy is no new version
    navigator.serviceWorker.addEventListener('controllerchange', () => { newVersion = kept; });
  }

  // The game's files, where the browser can run them.
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fault('Sparkle House needs WebAssembly, which this browser does not have or has switched off. '
      + 'Please open it in an up-to-date browser, or switch WebAssembly on in this one.');
    return;
  }
  // They are asked for once the loading picture is on the screen, so that nothing holds up
  // its first paint (where the browser cannot tell when that is, after the next frame).
  let asked = false;
  function loadGame() {
    if (asked) return;
    asked = true;
    for (const script of BUILT.scripts) {
      const element = document.createElement('script');
      element.src = script;
      element.async = false;  // the package's loader before the program
      document.body.appendChild(element);
    }
  }
  if (document.hidden || !(window.PerformanceObserver && PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
    requestAnimationFrame(() => setTimeout(loadGame, 0));
  } else {
    new PerformanceObserver((list, observer) => {
      observer.disconnect();
      loadGame();
    }).observe({ type: 'paint', buffered: true });
  }
  setTimeout(loadGame, 1000);  // a page that paints nothing (a hidden tab) loads all the same
})();
