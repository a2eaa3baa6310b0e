// The synthesizer's building blocks: oscillators, envelopes, filters, noise, drums and the
// echo and reverb buses. Everything is deterministic: noise comes from seeded generators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content::sound {

constexpr int kRate = 44100;

// A stereo float buffer; samples are nominally in -1..1.
struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(std::size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
  std::size_t Size() const { return left.size(); }
  void Resize(std::size_t n) {
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
  }
};

// sin(2 pi x) from a table, x in cycles (any real value).
float Sin01(double x);

// Frequency in Hz of a MIDI pitch (69 = A4 = 440 Hz); fractional pitches allowed.
double PitchToHz(double midi);

// Seeded white noise; the same seed always gives the same samples.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  float Next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t state_;
};

// Attack, decay, sustain, release. Times in seconds; attack is linear, decay exponential
// towards the sustain level, release a curve that reaches exactly zero after `release`.
struct Adsr {
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 0.8;
  double release = 0.1;
};

// Steps an Adsr one sample at a time for a note held `gateSeconds`.
class Envelope {
 public:
  Envelope(const Adsr& adsr, double gateSeconds);
  float Next();
  // True once the release has run out: every further sample is zero.
  bool Done() const { return done_; }
  // Samples from note on until Done().
  long Length() const { return gateSamples_ + releaseSamples_; }

 private:
  Adsr adsr_;
  long n_ = 0;
  long gateSamples_;
  long releaseSamples_;
  double level_ = 0;
  double attackStep_;
  double decayCoef_;
  double releaseFrom_ = 0;
  bool done_ = false;
};

// Topology-preserving state-variable filter (stable at any cutoff).
class Svf {
 public:
  void Set(double cutoffHz, double q);
  // Processes one sample; afterwards Low(), Band() and High() hold the three outputs.
  void Process(float x);
  float Low() const { return low_; }
  float Band() const { return band_; }
  // The band-pass output scaled to unity gain at the centre frequency.
  float BandNormalized() const { return static_cast<float>(band_ * k_); }
  float High() const { return high_; }

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
  float low_ = 0, band_ = 0, high_ = 0;
};

// One-pole low-pass and high-pass, for gentle tone shaping and DC removal.
class OnePole {
 public:
  void SetLowPass(double cutoffHz);
  float Low(float x) {
    z_ += a_ * (x - z_);
    return static_cast<float>(z_);
  }
  float High(float x) { return x - Low(x); }

 private:
  double a_ = 1, z_ = 0;
};

enum class Wave { Pulse, Triangle, Saw, Sine, Fm, Organ, Pluck, Noise, Choir };
bool WaveFromName(const std::string& name, Wave* wave);

enum class FilterKind { None, LowPass, HighPass, BandPass };

// Everything that shapes one melodic voice.
struct Instrument {
  Wave wave = Wave::Pulse;
  double duty = 0.5;        // pulse width 0..1
  double pwmDepth = 0;      // pulse width swing around duty
  double pwmRate = 0;       // Hz
  Adsr amp;
  double volume = 0.3;
  double pan = 0;           // -1 left .. 1 right
  double vibDepth = 0;      // semitones
  double vibRate = 5.5;     // Hz
  double vibDelay = 0.2;    // seconds before the vibrato is fully in
  double glide = 0.06;      // seconds for a legato slide between pitches
  double bendFrom = 0;      // semitones the note starts off its pitch, gliding in over bendTime
  double bendTime = 0.03;
  double fmRatio = 1;       // modulator : carrier frequency
  double fmIndex = 0;       // modulation index after the index envelope has decayed
  double fmIndexPeak = 0;   // index at note on
  double fmIndexDecay = 0.2;
  double octaveMix = 0;     // extra oscillator an octave up (pulse, saw, triangle)
  int unison = 1;           // 1 or 2 oscillators
  double detune = 0;        // cents between the unison pair
  double spread = 0.5;      // stereo spread of the unison pair
  FilterKind filter = FilterKind::None;
  double cutoff = 8000;     // Hz
  double resonance = 0.7;   // filter Q
  double filterEnv = 0;     // octaves the cutoff opens at note on
  double filterDecay = 0.2; // seconds for that opening to close
  double keyTrack = 0;      // 0..1: the cutoff follows the pitch
  double pluckDamp = 0.5;   // Karplus-Strong brightness 0..1
  char vowel = 'a';         // choir formants: a, o, u, e, i
  double accent = 0;        // louder on the beat, for arpeggios and bass
  double echoSend = 0;
  double reverbSend = 0;
};

// Applies one "key=value" setting to an instrument; false when the key or value is unknown.
bool SetInstrumentParam(Instrument* inst, const std::string& key, const std::string& value);

// A note to render: pitches are (offset in samples from the start, MIDI pitch); more than one
// entry is a legato line, slid between over the instrument's glide time.
struct VoiceNote {
  long start = 0;
  long gate = 0;  // samples held before the release
  std::vector<std::pair<long, double>> pitches;
  double velocity = 1;
  std::uint32_t seed = 1;
};

// Where rendered sound goes: the dry stereo mix and, when given, the mono echo and reverb sends
// (fed at the instrument's send levels). Buffers grow as needed.
struct Bus {
  Stereo* dry = nullptr;
  std::vector<float>* echo = nullptr;
  std::vector<float>* reverb = nullptr;
  void Reserve(std::size_t n);
};

// Adds one note, panned and with its unison pair, into the bus. Returns the number of samples
// written from note.start.
long RenderNote(const Instrument& inst, const VoiceNote& note, Bus bus);
inline long RenderNote(const Instrument& inst, const VoiceNote& note, Stereo* out) {
  return RenderNote(inst, note, Bus{out});
}

// The drum kit. Each hit is a one-shot.
enum class Drum { Kick, Snare, Hat, OpenHat, Crash, Ride, TomHigh, TomMid, TomLow, Clap, Rim, Shaker, Timpani, Taiko, Count };
bool DrumFromName(const std::string& name, Drum* drum);
// Adds a drum hit at sample `start` with the given loudness; seed varies the noise. The reverb
// send, when the bus has one, is fed at reverbSend.
void RenderDrum(Drum drum, double velocity, double pan, long start, std::uint32_t seed, Bus bus, double reverbSend = 0);

// Ping-pong echo: a stereo delay whose feedback crosses channels and is darkened a little.
struct EchoParams {
  double seconds = 0.3;
  double feedback = 0.3;
  double wet = 0.5;
};
void ApplyEcho(const EchoParams& p, const std::vector<float>& send, Stereo* out);

// Small room reverb (parallel combs into series all-passes, per channel).
struct ReverbParams {
  double size = 0.5;  // 0..1
  double damp = 0.4;  // 0..1
  double wet = 0.35;
};
void ApplyReverb(const ReverbParams& p, const std::vector<float>& send, Stereo* out);

}  // namespace content::sound
