// SPDX-License-Identifier: GPL-2.0-or-later
// The page's sound, outside the program's thread: the one audio context the start gesture made,
// the sound engine in its audio worklet (vellorix-sound.js, vellorix-sound.wasm), and what the
// page's music kits send it. The sound pauses while the page is hidden, and only one page of the
// magazine plays at a time: the one shown or used last, the others pausing until they are again.
// Emscripten puts this file ahead of the program's own code in vellorix.js (--pre-js).
Module['vellorix_sound'] = (function () {
  'use strict';
  const me = Math.random().toString(36).slice(2);  // this page among the magazine's pages
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('vellorix-sound') : null;
  let context = null;    // the page's audio context, made by the start gesture; null without Web Audio
  let node = null;       // the worklet's node, once its engine runs
  let waiting = [];      // what the kits sent before the node was there, in order
  let silent = false;    // no worklet or no engine here: the magazine runs silent
  let yielded = false;   // another page of the magazine plays now
  let ended = false;     // the program has ended; the context is closed
  let announced = false; // the other pages have been told this one plays
  const openings = [];   // each tune's first third of a second as played, for the checks

  // The context runs exactly while this page is shown, has not yielded and has not ended. A page
  // that has had its gesture may resume its own context without another.
  function settle() {
    if (!context || context.state === 'closed') return;
    const run = !ended && !document.hidden && !yielded;
    (run ? context.resume() : context.suspend()).catch(function () {});
  }

  // Shown or used again: this page plays, and tells the others to pause when it had not yet.
  function claim() {
    if (!context || ended) return;
    if (yielded || !announced) {
      yielded = false;
      announced = true;
      if (channel) channel.postMessage({ playing: me });
    }
    settle();
  }

  if (channel) {
    channel.onmessage = function (e) {
      if (e.data && e.data.playing && e.data.playing !== me) {
        yielded = true;
        settle();
      }
    };
  }
  document.addEventListener('visibilitychange', function () { document.hidden ? settle() : claim(); });
  window.addEventListener('focus', claim);
  window.addEventListener('pointerdown', claim, true);
  window.addEventListener('keydown', claim, true);

  function deliver(message, transfer) { node.port.postMessage(message, transfer); }

  // In the start gesture: the context made there, and the engine's code as it arrives.
  function start(made, engine) {
    context = made;
    if (!context || !context.audioWorklet || !engine) {
      silent = true;
      return;
    }
    claim();
    context.audioWorklet.addModule('vellorix-sound.js')
      .then(function () { return engine; })
      .then(function (code) {
        node = new AudioWorkletNode(context, 'vellorix-sound',
          { numberOfInputs: 0, outputChannelCount: [2], processorOptions: { engine: code } });
        node.port.onmessage = function (e) { if (e.data.kind === 'opening') openings.push(e.data); };
        node.connect(context.destination);
        waiting.forEach(function (w) { deliver(w[0], w[1]); });
        waiting = [];
      })
      .catch(function (e) {
        silent = true;
        waiting = [];
        console.warn('the magazine plays no sound: ' + e);
      });
  }

  // What a kit sends; false when the page has no sound, as a missing sound card is on the desktop.
  function send(message, transfer) {
    if (silent || !context) return false;
    if (node) deliver(message, transfer || []);
    else waiting.push([message, transfer || []]);
    return true;
  }

  function end() {
    ended = true;
    if (context && context.state !== 'closed') context.close();
  }

  return {
    start: start,
    send: send,
    end: end,
    openings: openings,
    get context() { return context; },
    get node() { return node; },
    get yielded() { return yielded; },
  };
})();
