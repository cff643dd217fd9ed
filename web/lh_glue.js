// The page's side of the browser backend: the canvas size, pointer events,
// Web Audio, visibility and full screen. The game itself is littlehomes.wasm.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const params = new URLSearchParams(location.search);
  const kRate = 44100;
  let audio = null;      // the AudioContext, made on the first touch
  let nextTime = 0;      // where the next block of sound starts on its clock
  let wakeLock = null;

  function canvasSize() {
    // Device pixels, so the picture is as sharp as the screen (within reason).
    const dpr = Math.min(window.devicePixelRatio || 1, 3);
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    return [w, h];
  }

  function startAudio() {
    if (audio || params.has('mute')) return;
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    try {
      audio = new Ctx({ sampleRate: kRate, latencyHint: 'interactive' });
    } catch (e) {
      audio = new Ctx();
    }
    audio.resume();
    nextTime = 0;
  }

  function audioBuffered() {
    if (!audio || audio.state !== 'running') return -1;
    return Math.max(0, nextTime - audio.currentTime);
  }

  function audioWrite(ptr, frames) {
    if (!audio) return;
    const buf = audio.createBuffer(2, frames, kRate);
    const left = buf.getChannelData(0), right = buf.getChannelData(1);
    const data = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + 2 * frames);
    for (let i = 0; i < frames; ++i) {
      left[i] = data[2 * i];
      right[i] = data[2 * i + 1];
    }
    const src = audio.createBufferSource();
    src.buffer = buf;
    src.connect(audio.destination);
    // After a stall the sound starts again a little ahead instead of in the past.
    if (nextTime < audio.currentTime + 0.01) nextTime = audio.currentTime + 0.02;
    src.start(nextTime);
    nextTime += frames / kRate;
  }

  function audioPause(paused) {
    if (!audio) return;
    if (paused) audio.suspend(); else audio.resume();
    nextTime = 0;
  }

  function options() {
    const args = [];
    if (params.has('start')) args.push('--start', params.get('start'));
    if (params.has('seed')) args.push('--seed', params.get('seed'));
    for (const flag of ['mute', 'no-music', 'no-sound']) if (params.has(flag)) args.push('--' + flag);
    return args.map((a) => a.replace(/\s/g, '')).join(' ');
  }

  function point(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }

  function onDown(e) {
    e.preventDefault();
    startAudio();
    if (audio && audio.state !== 'running') audio.resume();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* a synthetic pointer */ }
    const [x, y] = point(e);
    Module._lh_pointer(0, e.pointerId, x, y);
  }
  function onMove(e) {
    const [x, y] = point(e);
    Module._lh_pointer(1, e.pointerId, x, y);
  }
  function onUp(e) {
    // Touch screens grant sound only when the finger lifts.
    startAudio();
    if (audio && audio.state !== 'running') audio.resume();
    const [x, y] = point(e);
    Module._lh_pointer(2, e.pointerId, x, y);
  }
  function onCancel() { Module._lh_pointer(3, 0, 0, 0); }

  function listen() {
    canvas.addEventListener('pointerdown', onDown);
    canvas.addEventListener('pointermove', onMove);
    canvas.addEventListener('pointerup', onUp);
    canvas.addEventListener('pointercancel', onCancel);
    canvas.addEventListener('lostpointercapture', onUp);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('visibilitychange', () => Module._lh_visibility(document.hidden ? 1 : 0));
    const fs = document.getElementById('fullscreen');
    fs.addEventListener('click', () => {
      const el = document.documentElement;
      if (el.requestFullscreen) el.requestFullscreen().then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }).catch(() => {});
    });
  }

  const loadStart = performance.now();
  window.Module = {
    canvas: canvas,
    print: (line) => console.log(line),
    // The engine's own error lines are errors on the console; the rest are notes.
    printErr: (line) => (line.startsWith('[error]') ? console.error : console.warn)(line),
    lh: {
      canvasSize: canvasSize,
      audioBuffered: audioBuffered,
      audioWrite: audioWrite,
      audioPause: audioPause,
      options: options,
      startScript: () => params.get('script') || '',
      openUrl: (url) => { if (/^https?:/.test(url)) window.open(url, '_blank', 'noopener'); },
      keepAwake: (on) => {
        if (on && navigator.wakeLock && !wakeLock)
          navigator.wakeLock.request('screen').then((l) => { wakeLock = l; }).catch(() => {});
        if (!on && wakeLock) { wakeLock.release(); wakeLock = null; }
      },
      ready: (ok, why) => {
        window.lh.ready = ok ? true : why;
        window.lh.firstFrameMs = performance.now() - loadStart;
        if (!ok) console.error('the game did not start: ' + why);
        else listen();
      },
    },
  };

  // For tests and tools: the driver's script commands, run at once on the
  // game's virtual clock; returns {status, output}.
  window.lh = {
    ready: false,
    run: (script) => {
      const text = Module.ccall('lh_run', 'string', ['string'], [script]);
      const nl = text.indexOf('\n');
      return { status: Number(text.slice(0, nl)), output: text.slice(nl + 1) };
    },
    hold: (on) => Module._lh_hold(on ? 1 : 0),
    frameMs: () => Module._lh_frame_ms(),
    audioState: () => (audio ? audio.state : 'none'),
    audioFrames: () => Number(Module._lh_audio_frames()),
  };
})();
