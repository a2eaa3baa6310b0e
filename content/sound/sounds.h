// The 28 shipped sounds: where each goes, what makes it, how long it may play, and the
// function that makes one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/image.h"
#include "sound/render.h"
#include "sound/score.h"

namespace content::sound {

struct SoundFile {
  const char* path;    // relative to the data root
  const char* source;  // an effect's name, or the score content/sound/data/<source>.txt
  bool music;
  double minSeconds, maxSeconds;  // playing time
  int kbps;
  double peakDb;       // effects: the peak they are brought to
  double loudDb = 0;   // effects: when below 0, the short-term level they are brought to instead,
                       // peakDb then being the ceiling
};

const std::vector<SoundFile>& SoundFiles();

struct MadeSound {
  Pcm pcm;
  std::vector<std::uint8_t> mp3;
  Score score;  // music only
};

// Makes one sound. Music reads its score from sourceRoot/sound/data/. False with a reason on
// a missing or faulty score or a failed encode.
bool MakeSound(const SoundFile& file, const std::string& sourceRoot, MadeSound* out, std::string* error);

// A review picture of a piece: waveform over a spectrogram, with the section starts (seconds)
// marked.
kit::Image DrawReview(const Pcm& pcm, const std::vector<double>& marks);

}  // namespace content::sound
