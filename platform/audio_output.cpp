// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the default wave output for one of the music kits.
#include "platform/audio_output.h"

#include "platform/window_kit.h"

SDL_AudioDeviceID open_audio_output(int channels, int frames_per_callback, SDL_AudioCallback callback) {
    // Audio starts apart from video, so a missing sound card never stops the magazine.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(frames_per_callback);
    want.callback = callback;
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

// Without a parent a window manager may put the box behind the full-screen window.
void show_no_output_boxes(const char* reason) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", reason, kit_window());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", reason, kit_window());
}
