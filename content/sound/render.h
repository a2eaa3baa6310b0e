// Turning a score into finished audio (mixed, looped seamlessly, brought to its level), and
// the waveform figures that stand in for listening.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/score.h"
#include "sound/synth.h"

namespace content::sound {

// 16-bit PCM at kRate, interleaved when stereo.
struct Pcm {
  int channels = 1;
  std::vector<std::int16_t> samples;
  long Frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};

// Renders a score. A looping piece comes out exactly LoopSamples(score) long, with every tail
// that runs past its end (releases, echo, reverb) folded back onto its start, so playing it
// over and over sounds like one endless performance. A piece marked once keeps its tail.
// Unless told otherwise the result is brought to the score's level.
Stereo RenderScore(const Score& score, bool normalize = true);

// Scales audio so its RMS is `rmsDb` dBFS, or less where its peak would pass `peakDb` dBFS by
// more than `squashDb`; peaks above the ceiling are then rounded off smoothly (sample by
// sample, so a loop's join is untouched) into it.
void Normalize(double rmsDb, double peakDb, double squashDb, Stereo* audio);

// Brings an effect's loudest 100 ms to `loudDb` dBFS (RMS), rounding off smoothly whatever
// would pass `peakDb`: effects of one kind then sound equally loud whatever their peaks.
void LevelEffect(double loudDb, double peakDb, Stereo* audio);

// Converts to 16-bit PCM, rounding; channels 1 mixes the two sides.
Pcm ToPcm(const Stereo& audio, int channels);

// The figures a review looks at.
struct WaveStats {
  double seconds = 0;
  double peak = 0;           // largest |sample|, 1 = full scale
  double rmsDb = -200;       // over the whole file
  double dc = 0;             // mean sample value, largest of the channels
  double longestQuiet = 0;   // seconds: longest run of 10 ms windows below -50 dBFS
  double seamJump = 0;       // |last sample - first sample| of each channel, largest
  double typicalStep = 0;    // 99th percentile of |sample-to-sample change|
  int clipped = 0;           // samples at full scale
  double loudDb = -200;      // RMS of the loudest 100 ms (in 10 ms steps): how loud an effect sounds
};
WaveStats Measure(const Pcm& pcm);
std::string Describe(const WaveStats& s);

// A RIFF WAVE file of the PCM, for people to listen to.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace content::sound
