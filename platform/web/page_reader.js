// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's place on the page around the frame: the address names the section shown (the
// editions' anchors, "#monthly-chart"), so a link opens the reader there and Back and Forward
// step through the sections visited; the title follows the section; and the section's text sits
// in the page's text layer for screen readers, the browser's find and copying, the lines on
// screen marked as the reader scrolls. The window kit reports the place and takes the sections
// asked for (window_show_place, window_asked_section). The page's own controls press the
// reader's keys through the same kit (window_kit.cpp takes them a press a frame).
// Emscripten puts this file ahead of the program's own code in vellorix.js (--pre-js).
Module['vellorix_page'] = (function () {
  'use strict';
  const issue_title = document.title;  // as the build wrote it from the issue file
  let sections = [];   // {number, anchor, name, lines}, from vellorix-text.json
  let asked = 0;       // a section the address asks for, until the program takes it
  let shown = 0;       // the section the program last showed, 0 before the reader
  let shown_lines = '';
  const presses = [];  // key presses of the page's controls, SDL key codes each, in order

  const section_named = function (hash) {
    let anchor = hash.replace(/^#/, '');
    try { anchor = decodeURIComponent(anchor); } catch (e) { return 0; }
    const s = sections.find(function (x) { return x.anchor === anchor; });
    return s ? s.number : 0;
  };
  // An address opened, edited, or reached by Back or Forward.
  window.addEventListener('popstate', function () {
    const s = section_named(location.hash);
    if (s !== 0) asked = s;
  });

  function use_contents(contents) {
    sections = contents && Array.isArray(contents.sections) ? contents.sections : [];
    asked = section_named(location.hash);
  }

  // The lines of the section, split where the screen shows them.
  function fill_text_layer(s, first, last) {
    const layer = document.getElementById('text');
    if (!layer) return;
    // Page line 0 is always empty, and the edition's lines start at line 1.
    const lines = s.lines, from = Math.max(0, first - 1), to = Math.max(from, last);
    document.getElementById('text-name').textContent = s.name;
    document.getElementById('text-above').textContent = lines.slice(0, from).join('\n');
    document.getElementById('text-shown').textContent = lines.slice(from, to).join('\n');
    document.getElementById('text-below').textContent = lines.slice(to).join('\n');
  }

  // The first place shown takes the page's own history entry; each later section is a new one.
  function show_place(section, first, last) {
    const s = sections[section - 1];
    if (!s) return;
    if (section !== shown) {
      document.title = `${s.name.replace(/\.$/, '')} — ${issue_title}`;
      const hash = '#' + s.anchor;
      if (location.hash !== hash) {
        if (shown === 0) history.replaceState(null, '', hash);
        else history.pushState(null, '', hash);
      }
      shown = section;
    }
    const place = `${section} ${first} ${last}`;
    if (place !== shown_lines) {
      shown_lines = place;
      fill_text_layer(s, first, last);
    }
  }

  function take_asked_section() {
    const s = asked;
    asked = 0;
    return s;
  }

  // The page's own controls, for a screen without a keyboard: the next and previous section
  // (Tab, Shift+Tab), leaving (Escape) and the search (Ctrl+F), whose field here brings up the
  // screen's keyboard. What is typed there reaches the reader as typing, a deletion as
  // Backspace, Enter as Enter; the keys typed there go no further, so nothing arrives twice.
  const keys = {};  // the SDL key codes of the keys pressed, which the window kit sets
  const press = function (codes) { presses.push(codes); };
  const field = document.getElementById('search');
  const field_text = document.getElementById('search-text');
  let field_typed = [];  // what the reader has been sent, character by character
  function open_field() {
    press([keys.control, keys.f]);
    field_typed = [];
    field_text.value = '';
    field.hidden = false;
    field_text.focus();
  }
  function close_field() {
    press([keys.escape]);
    field.hidden = true;
    field_text.blur();
  }
  const actions = {
    previous: function () { press([keys.shift, keys.tab]); },
    next: function () { press([keys.tab]); },
    search: function () { field.hidden ? open_field() : close_field(); },
    leave: function () { field.hidden ? press([keys.escape]) : close_field(); },
  };
  document.querySelectorAll('[data-press]').forEach(function (button) {
    button.addEventListener('click', function () { actions[button.dataset.press](); });
  });
  if (field) {
    field_text.addEventListener('input', function () {
      const now = Array.from(field_text.value);
      let same = 0;
      while (same < field_typed.length && same < now.length && field_typed[same] === now[same]) ++same;
      for (let i = field_typed.length; i > same; --i) press([keys.backspace]);
      if (now.length > same) presses.push(now.slice(same).join(''));
      field_typed = now;
    });
    for (const type of ['keydown', 'keyup', 'keypress']) {
      field_text.addEventListener(type, function (e) {
        e.stopPropagation();
        if (type !== 'keydown') return;
        if (e.key === 'Enter') press([keys.enter]);
        if (e.key === 'Escape') close_field();
        if (e.key === 'Enter' || e.key === 'Escape') e.preventDefault();
      });
    }
    field.addEventListener('submit', function (e) { e.preventDefault(); });
    document.getElementById('search-close').addEventListener('click', close_field);
  }

  return {
    use_contents: use_contents,
    show_place: show_place,
    take_asked_section: take_asked_section,
    presses: presses,
    keys: keys,
    get section() { return shown; },
    section_name: function (n) { const s = sections[n - 1]; return s ? s.name.replace(/\.$/, '') : ''; },
    get asked() { return asked; },
  };
})();
