// The tune table and the two music operations over the XM kit.
#include "frame/tunes.h"

#include "assets/tune1_xm.h"
#include "assets/tune2_xm.h"
#include "assets/tune3_xm.h"
#include "assets/tune4_xm.h"
#include "platform/platform.h"

const uint8_t* tune_module[tune_count + 1] = {};
int32_t tune_module_size[tune_count + 1] = {};
std::string tune_title[tune_count + 1];
std::string tune_composer[tune_count + 1];
int32_t current_tune = 1;
int32_t sound_off = 0;

void assign_tune_texts() {
    tune_title[1] = "Brighter Than Tuesday";
    tune_composer[1] = "Quillfen";
    tune_title[2] = "Amber Tide Hours";
    tune_composer[2] = "Mossbelle";
    tune_title[3] = "Steelpulse Corridor";
    tune_composer[3] = "Tindervolt";
    tune_title[4] = "Pocket Comet";
    tune_composer[4] = "Bleepwick";
}

// The lengths are those of the bytes compiled in, never a field read from inside a module.
void set_tune_module_sizes() {
    tune_module[1] = tune1_xm;
    tune_module_size[1] = static_cast<int32_t>(sizeof(tune1_xm));
    tune_module[2] = tune2_xm;
    tune_module_size[2] = static_cast<int32_t>(sizeof(tune2_xm));
    tune_module[3] = tune3_xm;
    tune_module_size[3] = static_cast<int32_t>(sizeof(tune3_xm));
    tune_module[4] = tune4_xm;
    tune_module_size[4] = static_cast<int32_t>(sizeof(tune4_xm));
}

void start_tune(int32_t n) {
    xm_play(nullptr, 0, 0);
    if (n >= 1 && n <= tune_count) {
        xm_play(tune_module[n], tune_module_size[n], 1);
    }
}

void stop_tune() { xm_play(nullptr, 0, 0); }
