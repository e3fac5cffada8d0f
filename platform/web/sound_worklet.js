// SPDX-License-Identifier: GPL-2.0-or-later
// The page's audio worklet, on the browser's audio thread: the sound engine
// (platform/web/sound_engine.cpp, compiled to a WebAssembly module of its own) plays what the
// page's kits send it, one render quantum at a time, so the page's main thread only draws.
// Messages from the page: {kind: 'module', image} starts an XM module looping; {kind: 'tune',
// image, sub_tune} loads the PSID tune silent; {kind: 'resume'} lets the tune play; {kind:
// 'stop'}. Back to the page goes the opening of each tune started, as samples, for the checks.
'use strict';

const opening_frames = 16384;  // about a third of a second of each tune's start

// The engine needs a few calls of a C library's system; nothing here has a file or a clock.
function engine_imports(memory_of) {
  const unsupported = () => 52;  // ENOSYS
  const unsupported_call = () => -52;
  return {
    env: {
      setTempRet0: () => {},
      emscripten_notify_memory_growth: () => {},
      __syscall_stat64: unsupported_call,
      __syscall_getdents64: unsupported_call,
      __syscall_unlink: unsupported_call,
    },
    wasi_snapshot_preview1: {
      clock_time_get: unsupported,
      fd_close: unsupported,
      fd_read: unsupported,
      fd_write: unsupported,
      fd_seek: unsupported,
      environ_sizes_get: (count, size) => {
        const words = new Uint32Array(memory_of().buffer);
        words[count >> 2] = 0;
        words[size >> 2] = 0;
        return 0;
      },
      environ_get: () => 0,
      proc_exit: (code) => { throw new Error(`the sound engine exited with ${code}`); },
    },
  };
}

class VellorixSound extends AudioWorkletProcessor {
  constructor(options) {
    super();
    let instance = null;
    const imports = engine_imports(() => instance.exports.memory);
    instance = new WebAssembly.Instance(new WebAssembly.Module(options.processorOptions.engine), imports);
    this.engine = instance.exports;
    this.engine._initialize();
    this.stride = this.engine.sound_block_stride();
    this.opening = null;  // the opening being recorded: samples and how many so far
    this.port.onmessage = (e) => this.receive(e.data);
  }

  // The image goes into the engine's own memory before it loads.
  place(image) {
    const at = this.engine.sound_image_room(image.byteLength);
    new Uint8Array(this.engine.memory.buffer, at, image.byteLength).set(new Uint8Array(image));
    return image.byteLength;
  }

  receive(m) {
    if (m.kind === 'module') {
      const started = this.engine.sound_play_module(this.place(m.image), sampleRate);
      if (started) this.opening = { samples: new Float32Array(opening_frames), filled: 0, kind: 'module' };
    } else if (m.kind === 'tune') {
      this.engine.sound_load_tune(this.place(m.image), m.sub_tune, sampleRate);
    } else if (m.kind === 'resume') {
      this.engine.sound_resume_tune();
      this.opening = { samples: new Float32Array(opening_frames), filled: 0, kind: 'tune' };
    } else if (m.kind === 'stop') {
      this.engine.sound_stop();
      this.opening = null;
    }
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const frames = out[0].length;
    const at = this.engine.sound_render(frames);
    const left = new Float32Array(this.engine.memory.buffer, at, frames);
    out[0].set(left);
    if (out.length > 1) out[1].set(new Float32Array(this.engine.memory.buffer, at + 4 * this.stride, frames));
    const o = this.opening;
    if (o) {
      const n = Math.min(frames, opening_frames - o.filled);
      o.samples.set(left.subarray(0, n), o.filled);
      o.filled += n;
      if (o.filled === opening_frames) {
        this.port.postMessage({ kind: 'opening', of: o.kind, samples: o.samples }, [o.samples.buffer]);
        this.opening = null;
      }
    }
    return true;
  }
}

registerProcessor('vellorix-sound', VellorixSound);
