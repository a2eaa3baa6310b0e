// Mixing a score's voices and drums through the echo and reverb buses into one loop.
#include "sound/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace content::sound {
namespace {

constexpr double kTailSeconds = 6.0;  // longer than any release, echo or reverb tail
constexpr double kSquashDb = 4.0;     // how far drum transients may be rounded off

// Where each drum sits in the stereo picture.
double DrumPan(Drum d) {
  switch (d) {
    case Drum::Hat: case Drum::OpenHat: return 0.3;
    case Drum::Ride: return -0.35;
    case Drum::Crash: return -0.25;
    case Drum::TomHigh: return -0.3;
    case Drum::TomLow: return 0.3;
    case Drum::Shaker: return 0.4;
    case Drum::Rim: return -0.2;
    default: return 0.0;
  }
}

// Converts through seconds, so tempo is honoured, and rounds to the nearest sample.
long ToSample(const Score& s, long tick) { return std::lround(TickSeconds(s, tick) * kRate); }

// Notes that sound alike are rendered once and mixed in wherever they recur, as a sample
// player would: the key holds everything that shapes the sound.
struct NoteKey {
  std::size_t voice;
  long gate;
  double velocity;
  std::vector<std::pair<long, double>> pitches;
  bool operator<(const NoteKey& o) const {
    return std::tie(voice, gate, velocity, pitches) < std::tie(o.voice, o.gate, o.velocity, o.pitches);
  }
};

// mix, echo and reverb grow together, so they always have the same length. The sends receive the
// mono sum of left and right.
void AddAt(const Stereo& sound, long start, float echoGain, float reverbGain, Stereo* mix, std::vector<float>* echo,
           std::vector<float>* reverb) {
  std::size_t end = static_cast<std::size_t>(start) + sound.Size();
  if (mix->Size() < end) {
    mix->Resize(end);
    echo->resize(end, 0.0f);
    reverb->resize(end, 0.0f);
  }
  // The pointers are taken only after any resize.
  float* l = mix->left.data() + start;
  float* r = mix->right.data() + start;
  float* e = echo->data() + start;
  float* v = reverb->data() + start;
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    float a = sound.left[i], b = sound.right[i];
    l[i] += a;
    r[i] += b;
    e[i] += echoGain * (a + b);
    v[i] += reverbGain * (a + b);
  }
}

}  // namespace

Stereo RenderScore(const Score& score, bool normalize) {
  const long loop = LoopSamples(score);
  // The mix runs 6 s past the loop so that every tail can be folded back.
  const std::size_t size = static_cast<std::size_t>(loop + static_cast<long>(kTailSeconds * kRate));
  Stereo mix(size);
  std::vector<float> echoSend(size, 0.0f), reverbSend(size, 0.0f);

  for (std::size_t vi = 0; vi < score.voices.size(); ++vi) {
    const ScoreVoice& voice = score.voices[vi];
    // The gains are halved because the sends are fed left + right.
    const float echoGain = static_cast<float>(voice.inst.echoSend * 0.5);
    const float reverbGain = static_cast<float>(voice.inst.reverbSend * 0.5);
    std::map<NoteKey, Stereo> rendered;
    for (const ScoreNote& n : voice.notes) {
      const double at = TickSeconds(score, n.start);
      // The gate is measured in samples from the real start time and is at least 1. Pitch offsets
      // are measured the same way.
      NoteKey key{vi, std::max(1L, std::lround((TickSeconds(score, n.start + n.held) - at) * kRate)), n.velocity, {}};
      for (const auto& [offset, pitch] : n.pitches) {
        key.pitches.push_back({std::lround((TickSeconds(score, n.start + offset) - at) * kRate), static_cast<double>(pitch)});
      }
      auto it = rendered.find(key);
      if (it == rendered.end()) {
        VoiceNote v;
        v.gate = key.gate;
        v.pitches = key.pitches;
        v.velocity = n.velocity;
        v.seed = static_cast<std::uint32_t>(vi * 100003u + static_cast<std::uint32_t>(n.pitches.front().second) * 131u + 1u);
        it = rendered.emplace(key, Stereo()).first;
        // The entry is rendered in place. A std::map keeps existing entries where they are as new
        // ones are added.
        RenderNote(voice.inst, v, &it->second);
      }
      AddAt(it->second, ToSample(score, n.start), echoGain, reverbGain, &mix, &echoSend, &reverbSend);
    }
  }
  std::map<std::pair<int, double>, Stereo> hits;
  const float drumReverb = static_cast<float>(score.drumReverb * 0.5);
  for (const ScoreHit& h : score.hits) {
    // Hits with the same drum and final velocity share one rendering.
    double vel = h.velocity * score.drumVolume * score.drumGain[static_cast<int>(h.drum)];
    auto key = std::make_pair(static_cast<int>(h.drum), vel);
    auto it = hits.find(key);
    if (it == hits.end()) {
      it = hits.emplace(key, Stereo()).first;
      // Each distinct hit is rendered at sample 0 into its own buffer, with a per-drum seed and no
      // reverb bus. The reverb send is added later through AddAt.
      RenderDrum(h.drum, vel, DrumPan(h.drum), 0, static_cast<std::uint32_t>(key.first * 7919 + 17), Bus{&it->second});
    }
    AddAt(it->second, ToSample(score, h.tick), 0.0f, drumReverb, &mix, &echoSend, &reverbSend);
  }

  if (score.hasEcho) {
    EchoParams e = score.echo;
    // The echo time follows the tempo. For example, 0.75 beats at 120 bpm gives 0.375 s.
    e.seconds = score.echoBeats * 60.0 / score.tempo;
    ApplyEcho(e, echoSend, &mix);
  }
  if (score.hasReverb) ApplyReverb(score.reverb, reverbSend, &mix);

  // Remove any DC before the fold, so the loop joins at the same level it started from.
  OnePole dcl, dcr;
  dcl.SetLowPass(12);
  dcr.SetLowPass(12);
  for (std::size_t i = 0; i < mix.Size(); ++i) {
    mix.left[i] = dcl.High(mix.left[i]);
    mix.right[i] = dcr.High(mix.right[i]);
  }

  if (score.once) {
    // A one-shot keeps `tail` seconds past the loop and ends with a 50 ms linear fade.
    std::size_t end = std::min(mix.Size(), static_cast<std::size_t>(loop + static_cast<long>(score.tail * kRate)));
    mix.Resize(end);
    const std::size_t fade = std::min<std::size_t>(end, kRate / 20);
    for (std::size_t k = 0; k < fade; ++k) {
      float g = static_cast<float>(k) / static_cast<float>(fade);
      mix.left[end - 1 - k] *= g;
      mix.right[end - 1 - k] *= g;
    }
  } else {
    // The tail is folded onto the head modulo the loop length, so a tail longer than the loop
    // wraps more than once. For example, with a loop of 100000, sample 100010 lands on 10.
    for (std::size_t i = static_cast<std::size_t>(loop); i < mix.Size(); ++i) {
      std::size_t at = i % static_cast<std::size_t>(loop);
      mix.left[at] += mix.left[i];
      mix.right[at] += mix.right[i];
    }
    mix.Resize(static_cast<std::size_t>(loop));
  }
  // The peak ceiling is -1 dBFS.
  if (normalize) Normalize(score.level, -1.0, kSquashDb, &mix);
  return mix;
}

namespace {

// Multiplies by gain; with squash, what passes the knee is rounded off smoothly into the
// ceiling, sample by sample (so a loop's join is untouched).
void ApplyGain(double gain, double ceiling, bool squash, Stereo* audio) {
  // The knee sits at 0.6 of the ceiling. Above it, tanh squeezes the excess into the remaining
  // 0.4, so the output approaches the ceiling but never passes it. For example, with a -1 dB
  // ceiling of 0.891, the knee is 0.535.
  const double knee = 0.6 * ceiling;
  auto shape = [&](float x) {
    double y = x * gain;
    if (!squash) return static_cast<float>(y);
    double a = std::fabs(y);
    if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    return static_cast<float>(y < 0 ? -a : a);
  };
  for (std::size_t i = 0; i < audio->Size(); ++i) {
    audio->left[i] = shape(audio->left[i]);
    audio->right[i] = shape(audio->right[i]);
  }
}

}  // namespace

// The gain is whichever is smaller: the one that reaches the target RMS, or the one that lets the
// peak overshoot the ceiling by squashDb. For example, with 4 dB the peak may reach 1.585 times
// the ceiling before ApplyGain rounds it down.
void Normalize(double rmsDb, double peakDb, double squashDb, Stereo* audio) {
  double sum = 0, peak = 0;
  for (std::size_t i = 0; i < audio->Size(); ++i) {
    double l = audio->left[i], r = audio->right[i];
    sum += l * l + r * r;
    peak = std::max({peak, std::fabs(l), std::fabs(r)});
  }
  // Empty or silent audio is left unchanged, which also avoids dividing by zero.
  if (audio->Size() == 0 || peak <= 0) return;
  const double rms = std::sqrt(sum / (2.0 * static_cast<double>(audio->Size())));
  const double ceiling = std::pow(10.0, peakDb / 20.0);
  const double gain = std::min(std::pow(10.0, rmsDb / 20.0) / rms, ceiling * std::pow(10.0, squashDb / 20.0) / peak);
  ApplyGain(gain, ceiling, squashDb > 0, audio);
}

void LevelEffect(double loudDb, double peakDb, Stereo* audio) {
  // The loudest 100 ms, in 10 ms steps, as Measure reports it.
  const std::size_t window = kRate / 100;
  std::vector<double> energy;
  for (std::size_t w = 0; w + window <= audio->Size(); w += window) {
    double e = 0;
    for (std::size_t i = w; i < w + window; ++i) e += audio->left[i] * audio->left[i] + audio->right[i] * audio->right[i];
    energy.push_back(e / (2.0 * static_cast<double>(window)));
  }
  // With fewer than ten windows, all of them are averaged. With none, the loudest stays 0 and the
  // audio is left alone.
  const std::size_t span = std::min<std::size_t>(10, energy.size());
  double loudest = 0;
  for (std::size_t k = 0; span > 0 && k + span <= energy.size(); ++k) {
    double e = 0;
    for (std::size_t j = k; j < k + span; ++j) e += energy[j];
    loudest = std::max(loudest, e / static_cast<double>(span));
  }
  if (loudest <= 0) return;
  // The gain brings the loudest 100 ms to loudDb, and the output is always squashed under peakDb.
  ApplyGain(std::pow(10.0, loudDb / 20.0) / std::sqrt(loudest), std::pow(10.0, peakDb / 20.0), true, audio);
}

Pcm ToPcm(const Stereo& audio, int channels) {
  Pcm pcm;
  pcm.channels = channels;
  pcm.samples.reserve(audio.Size() * static_cast<std::size_t>(channels));
  auto q = [](double x) {
    // The clamp is symmetric, so -32768 is never produced.
    return static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0), -32767L, 32767L));
  };
  for (std::size_t i = 0; i < audio.Size(); ++i) {
    if (channels == 1) {
      // Mono output is the average of the two channels.
      pcm.samples.push_back(q(0.5 * (audio.left[i] + audio.right[i])));
    } else {
      pcm.samples.push_back(q(audio.left[i]));
      pcm.samples.push_back(q(audio.right[i]));
    }
  }
  return pcm;
}

WaveStats Measure(const Pcm& pcm) {
  WaveStats s;
  const long frames = pcm.Frames();
  const int ch = pcm.channels;
  if (frames == 0) return s;
  s.seconds = static_cast<double>(frames) / kRate;
  double sum = 0;
  std::vector<double> mean(static_cast<std::size_t>(ch), 0.0);
  std::vector<int> steps(32769, 0);
  for (long i = 0; i < frames; ++i) {
    for (int c = 0; c < ch; ++c) {
      int x = pcm.samples[static_cast<std::size_t>(i * ch + c)];
      sum += static_cast<double>(x) * x;
      mean[static_cast<std::size_t>(c)] += x;
      s.peak = std::max(s.peak, std::abs(x) / 32767.0);
      // Counts every sample at full scale in either channel.
      if (std::abs(x) >= 32767) ++s.clipped;
      if (i > 0) {
        int d = std::abs(x - pcm.samples[static_cast<std::size_t>((i - 1) * ch + c)]);
        // A histogram of sample-to-sample steps within each channel, with one bucket per size up
        // to 32768.
        ++steps[static_cast<std::size_t>(std::min(d, 32768))];
      }
    }
  }
  // Silence reports -200 dB.
  s.rmsDb = sum > 0 ? 10 * std::log10(sum / (static_cast<double>(frames) * ch) / (32767.0 * 32767.0)) : -200;
  for (int c = 0; c < ch; ++c) {
    s.dc = std::max(s.dc, std::fabs(mean[static_cast<std::size_t>(c)] / static_cast<double>(frames)) / 32767.0);
    int first = pcm.samples[static_cast<std::size_t>(c)];
    int last = pcm.samples[static_cast<std::size_t>((frames - 1) * ch + c)];
    // seamJump is the largest difference between the last and first frame in any channel: the step
    // a loop makes at its join.
    s.seamJump = std::max(s.seamJump, std::abs(first - last) / 32767.0);
  }
  // typicalStep is the smallest step that covers 99% of all steps.
  long total = 0, want = static_cast<long>(0.99 * static_cast<double>((frames - 1) * ch));
  for (int d = 0; d <= 32768; ++d) {
    total += steps[static_cast<std::size_t>(d)];
    if (total >= want) {
      s.typicalStep = d / 32767.0;
      break;
    }
  }
  const long window = kRate / 100;
  // Windows whose mean power is below -50 dB of full scale count as quiet.
  const double quiet = std::pow(10.0, -50.0 / 10.0) * 32767.0 * 32767.0;
  long run = 0, longest = 0;
  for (long w = 0; w + window <= frames; w += window) {
    double e = 0;
    for (long i = w; i < w + window; ++i) {
      for (int c = 0; c < ch; ++c) {
        double x = pcm.samples[static_cast<std::size_t>(i * ch + c)];
        e += x * x;
      }
    }
    e /= static_cast<double>(window * ch);
    run = e < quiet ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  // The longest run of quiet windows, in seconds.
  s.longestQuiet = static_cast<double>(longest * window) / kRate;
  // Short-term level: ten 10 ms windows at a time, the loudest run of them.
  std::vector<double> energy;
  for (long w = 0; w + window <= frames; w += window) {
    double e = 0;
    for (long i = w; i < w + window; ++i)
      for (int c = 0; c < ch; ++c) {
        double x = pcm.samples[static_cast<std::size_t>(i * ch + c)];
        e += x * x;
      }
    energy.push_back(e / static_cast<double>(window * ch));
  }
  const std::size_t span = std::min<std::size_t>(10, energy.size());
  double loudest = 0;
  for (std::size_t k = 0; k + span <= energy.size() && span > 0; ++k) {
    double e = 0;
    for (std::size_t j = k; j < k + span; ++j) e += energy[j];
    loudest = std::max(loudest, e / static_cast<double>(span));
  }
  if (loudest > 0) s.loudDb = 10 * std::log10(loudest / (32767.0 * 32767.0));
  return s;
}

std::string Describe(const WaveStats& s) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%6.2f s  peak %5.1f dBFS  rms %5.1f dBFS  loud %5.1f dBFS  dc %.5f  quiet %.2f s  seam %.4f (step %.4f)  clipped %d",
                s.seconds, 20 * std::log10(std::max(s.peak, 1e-9)), s.rmsDb, s.loudDb, s.dc, s.longestQuiet, s.seamJump,
                s.typicalStep, s.clipped);
  return buf;
}

// A 44-byte header followed by little-endian 16-bit PCM at kRate.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  const std::uint32_t data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out(44 + data);
  std::size_t at = 0;
  auto bytes = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(s[i]);
  };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto u16 = [&](std::uint16_t v) {
    out[at++] = static_cast<std::uint8_t>(v);
    out[at++] = static_cast<std::uint8_t>(v >> 8);
  };
  bytes("RIFF");
  // The RIFF size counts everything after this field: 36 header bytes plus the data.
  u32(36 + data);
  bytes("WAVE");
  bytes("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(pcm.channels));
  u32(kRate);
  // The byte rate comes first, then the block align of two bytes per channel per frame.
  u32(static_cast<std::uint32_t>(kRate * 2 * pcm.channels));
  u16(static_cast<std::uint16_t>(2 * pcm.channels));
  u16(16);
  bytes("data");
  u32(data);
  for (std::int16_t v : pcm.samples) u16(static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace content::sound
