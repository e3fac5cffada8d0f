// The tune table and the two music operations over the XM kit.
#include "frame/tunes.h"

#include "platform/platform.h"

const uint8_t* tune_module[tune_count + 1] = {};
int32_t tune_module_size[tune_count + 1] = {};
std::string tune_title[tune_count + 1];
std::string tune_composer[tune_count + 1];
int32_t current_tune = 1;
int32_t sound_off = 0;

void start_tune(int32_t n) {
    xm_play(nullptr, 0, 0);
    if (n >= 1 && n <= tune_count) {
        xm_play(tune_module[n], tune_module_size[n], 1);
    }
}

void stop_tune() { xm_play(nullptr, 0, 0); }
