// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's contents, from the text edition the exporter writes: for every section its
// number, its anchor (the edition's, from the file name "NN-anchor.txt"), its menu name and its
// lines as the reader shows them, one JSON file for the page's addresses, title and text layer.
//
//   node tools/web/page_contents.js TEXT_DIR ISSUE_TITLE OUTPUT.json
'use strict';
const fs = require('fs');
const path = require('path');

const [dir, title, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node tools/web/page_contents.js TEXT_DIR ISSUE_TITLE OUTPUT.json');
  process.exit(2);
}
const sections = [];
for (const file of fs.readdirSync(dir).sort()) {
  const named = /^([0-9]+)-([a-z0-9-]+)\.txt$/.exec(file);
  if (!named) continue;
  // The edition's file: "TITLE - Name", an empty line, then the page's lines.
  const [heading, blank, ...lines] = fs.readFileSync(path.join(dir, file), 'utf8').replace(/\n$/, '').split('\n');
  const prefix = `${title} - `;
  if (!heading.startsWith(prefix) || blank !== '') {
    console.error(`${path.join(dir, file)}:1: expected "${prefix}<section name>" and an empty line`);
    process.exit(1);
  }
  sections.push({ number: Number(named[1]), anchor: named[2], name: heading.slice(prefix.length), lines });
}
if (sections.length === 0 || sections.some((s, i) => s.number !== i + 1)) {
  console.error(`${dir}: expected sections numbered from 1 without a gap`);
  process.exit(1);
}
fs.writeFileSync(output, JSON.stringify({ title, sections }));
