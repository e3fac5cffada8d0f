// SPDX-License-Identifier: GPL-2.0-or-later
// The XM and PSID kits in a browser page: both send their images to the page's sound engine,
// which plays them in the page's audio worklet, off the program's thread (platform/web/
// page_sound.js, sound_worklet.js, sound_engine.cpp). One engine plays one thing at a time, as
// the program asks: the intro's tune, then the reader's modules. Messages keep their order, so
// nothing here needs a lock.
#include <emscripten.h>

#include "platform/platform.h"

// clang-format off
// An image goes over as a copy, which the engine keeps until the next. False when the page has
// no sound (no Web Audio, no worklet): the magazine then runs silent.
EM_JS(bool, page_send_image, (const char* kind, const uint8_t* image, int32_t length, int32_t sub_tune), {
    const copy = HEAPU8.slice(image, image + length).buffer;
    return Module.vellorix_sound.send({kind: UTF8ToString(kind), image: copy, sub_tune: sub_tune}, [copy]);
});

EM_JS(void, page_send, (const char* kind), { Module.vellorix_sound.send({kind: UTF8ToString(kind)}); });
// clang-format on

int32_t xm_play(const uint8_t* image, int32_t length, int32_t flags) {
    page_send("stop");
    if (image == nullptr || flags != 1 || length <= 0) return 0;
    return page_send_image("module", image, length, 0) ? 1 : 0;
}

// The engine is ready in a few milliseconds (reSID makes no filter tables ahead), so there is
// nothing worth making before the window opens.
void sid_prepare() {}

void sid_start(const uint8_t* image, int32_t length, int32_t sub_tune) {
    page_send("stop");
    page_send_image("tune", image, length, sub_tune);
}

void sid_resume() { page_send("resume"); }

void sid_stop() { page_send("stop"); }
