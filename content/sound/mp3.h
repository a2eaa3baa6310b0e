// MP3 through LAME: a repeatable encoder (the same PCM always gives the same bytes) that
// records its delay and padding, and a decoder that honours them, so loops stay exact.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/render.h"

namespace content::sound {

// Constant bit rate, no ID3 tag, with a LAME info frame first: players that read it (SDL_mixer
// through mpg123 does) drop the encoder's leading silence and trailing padding.
bool EncodeMp3(const Pcm& pcm, int kbps, std::vector<std::uint8_t>* out);

// Decodes to PCM with the encoder delay and padding removed, as a gapless player does.
bool DecodeMp3(const std::vector<std::uint8_t>& mp3, Pcm* out);

// Sets up LAME's shared tables once; call before encoding on several threads.
void WarmUpEncoder();

}  // namespace content::sound
