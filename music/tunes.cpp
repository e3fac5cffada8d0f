// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's music: the selection and the calls that start and stop a module.
#include "music/tunes.h"

#include "platform/platform.h"

int32_t current_tune = 1;  // changed only by choose_tune
int32_t sound_off = 0;     // changed by switch_sound and choose_tune

void reset_tunes() {
    current_tune = 1;
    sound_off = 0;
}

void start_muted() { sound_off = 1; }

void choose_first_tune(int32_t n) { current_tune = n; }

void start_tune(int32_t n) {
    xm_play(nullptr, 0, 0);
    if (n >= 1 && n <= tune_count) xm_play(tune_module[n], tune_module_size[n], 1);
}

void stop_tune() { xm_play(nullptr, 0, 0); }

void choose_tune(int32_t n) {
    current_tune = n;
    sound_off = 0;
    start_tune(current_tune);
}

// Switching back on restarts the selected tune from its beginning: there is no resume.
void switch_sound() {
    if (sound_off == 0) {
        sound_off = 1;
        stop_tune();
    } else {
        sound_off = 0;
        start_tune(current_tune);
    }
}
