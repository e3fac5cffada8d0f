// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's keys beyond the arrows: a screenful up or down, the first and last screenful,
// the next and previous section, help, the four tunes, the sound, the window and the search.
#pragma once

void handle_shortcuts();  // once a reader frame, after the arrows
// As the reader starts: presses and typing of the intro, when none of these keys is read, are
// let go rather than acted on in the reader's first frame.
void forget_shortcut_presses();
