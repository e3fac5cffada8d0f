// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop entry's icon at a whole multiple of its size, each pixel a square of pixels, for
// the web page's manifest (browsers install a page whose icons reach 192 and 512 pixels).
// Reads the 8-bit RGBA PNG that make_icon writes.
//
//   node tools/web/scale_icon.js ICON.png FACTOR OUTPUT.png
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [input, factor_text, output] = process.argv.slice(2);
const factor = Number(factor_text);
const fault = (message) => {
  console.error(`${input}: ${message}`);
  process.exit(1);
};
if (!output || !Number.isInteger(factor) || factor < 1 || factor > 16) {
  console.error('usage: node tools/web/scale_icon.js ICON.png FACTOR(1..16) OUTPUT.png');
  process.exit(2);
}

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const png = fs.readFileSync(input);
if (!png.subarray(0, 8).equals(signature)) fault('not a PNG file');
let width = 0, height = 0;
const packed = [];
for (let at = 8; at + 12 <= png.length;) {
  const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
  const data = png.subarray(at + 8, at + 8 + length);
  if (type === 'IHDR') {
    width = data.readUInt32BE(0);
    height = data.readUInt32BE(4);
    if (data[8] !== 8 || data[9] !== 6 || data[12] !== 0) fault('not an 8-bit RGBA PNG without interlacing');
  }
  if (type === 'IDAT') packed.push(data);
  at += 12 + length;
}
if (width < 1 || height < 1 || width > 1024 || height > 1024) fault('no icon size between 1 and 1024 pixels');

// Rows as libpng filtered them, each opening with its filter byte.
const raw = zlib.inflateSync(Buffer.concat(packed));
const stride = width * 4;
if (raw.length !== height * (stride + 1)) fault('the image data does not match its size');
const pixels = Buffer.alloc(height * stride);
for (let y = 0; y < height; ++y) {
  const filter = raw[y * (stride + 1)];
  for (let x = 0; x < stride; ++x) {
    const value = raw[y * (stride + 1) + 1 + x];
    const a = x >= 4 ? pixels[y * stride + x - 4] : 0;
    const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
    const c = x >= 4 && y > 0 ? pixels[(y - 1) * stride + x - 4] : 0;
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
    if (predicted === undefined) fault(`row ${y} has an unknown filter ${filter}`);
    pixels[y * stride + x] = (value + predicted) & 0xff;
  }
}

const scaled_width = width * factor, scaled_height = height * factor;
const rows = Buffer.alloc(scaled_height * (scaled_width * 4 + 1));
for (let y = 0; y < scaled_height; ++y) {
  const row = y * (scaled_width * 4 + 1);
  for (let x = 0; x < scaled_width; ++x) {
    pixels.copy(rows, row + 1 + x * 4, Math.floor(y / factor) * stride + Math.floor(x / factor) * 4,
      Math.floor(y / factor) * stride + Math.floor(x / factor) * 4 + 4);
  }
}

const crc_table = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc = (bytes) => {
  let c = 0xffffffff;
  for (const byte of bytes) c = crc_table[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const chunk = (type, data) => {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
};
const header = Buffer.alloc(13);
header.writeUInt32BE(scaled_width, 0);
header.writeUInt32BE(scaled_height, 4);
header.set([8, 6, 0, 0, 0], 8);
fs.writeFileSync(output, Buffer.concat([signature, chunk('IHDR', header),
  chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
