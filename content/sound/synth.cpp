// Oscillators, envelopes, filters and the note renderer of the synthesizer.
#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace content::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSinSize = 4096;

// Built once on first use; the extra entry at index kSinSize repeats the start of the cycle, so
// Sin01 can always read t[i + 1].
const std::array<float, kSinSize + 1>& SinTable() {
  static const std::array<float, kSinSize + 1> table = [] {
    std::array<float, kSinSize + 1> t{};
    for (int i = 0; i <= kSinSize; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kSinSize));
    return t;
  }();
  return table;
}

// Wraps into [0, 1): Frac(-0.25) is 0.75, which is how phases and Sin01 accept any real value.
double Frac(double x) { return x - std::floor(x); }

// Band-limited step correction for a discontinuity at phase 0 (t and dt in cycles).
double Blep(double t, double dt) {
  // Within dt after the jump, t / dt runs 0..1 and the correction rises from -1 to 0; the mirrored
  // branch covers the last dt before the wrap, rising from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double PulseWave(double t, double dt, double duty) {
  // The rising edge at phase 0 and the falling edge at phase duty each get a correction; shifting
  // by 1 - duty moves the second edge to Blep's phase 0, with the opposite sign.
  double v = (t < duty ? 1.0 : -1.0) + Blep(t, dt) - Blep(Frac(t + 1.0 - duty), dt);
  return v - (2.0 * duty - 1.0);  // centred, so a narrow pulse carries no DC into the envelope
}

double SawWave(double t, double dt) { return 2.0 * t - 1.0 - Blep(t, dt); }

double TriangleWave(double t) { return 4.0 * std::fabs(t - 0.5) - 1.0; }

// Reads at most `want` comma-separated numbers. Any other separator, trailing text, a number past
// `want` or an empty value refuses, and *got is then left untouched. "0.5,0.2" gives got = 2.
bool ParseNumbers(const std::string& value, double* out, int want, int* got) {
  int n = 0;
  const char* p = value.c_str();
  while (*p && n < want) {
    char* end = nullptr;
    double v = std::strtod(p, &end);
    if (end == p) return false;
    out[n++] = v;
    p = end;
    if (*p == ',') ++p;
    else if (*p) return false;
  }
  if (*p) return false;
  *got = n;
  return n > 0;
}

struct Formant {
  double f1, f2, f3;
};

Formant VowelFormants(char vowel) {
  switch (vowel) {
    case 'o': return {570, 840, 2410};
    case 'u': return {300, 870, 2240};
    case 'e': return {530, 1840, 2480};
    case 'i': return {270, 2290, 3010};
    default: return {730, 1090, 2440};
  }
}

// Constant-power pan: gains for left and right.
void PanGains(double pan, float* gl, float* gr) {
  // The angle runs 0..pi/2 and sqrt(2) makes the centre unity: pan 0 gives 1 and 1, and pan -1
  // gives about 1.414 left and 0 right.
  pan = std::clamp(pan, -1.0, 1.0);
  double angle = (pan + 1.0) * kPi / 4.0;
  *gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
  *gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
}


}  // namespace

float Sin01(double x) {
  const auto& t = SinTable();
  double pos = Frac(x) * kSinSize;
  int i = static_cast<int>(pos);
  // Frac of a tiny negative x can round to exactly 1.0, giving pos = 4096; clamping i to 4095 with
  // f = 1 still reads the last table entry.
  if (i >= kSinSize) i = kSinSize - 1;
  float f = static_cast<float>(pos - i);
  return t[i] + f * (t[i + 1] - t[i]);
}

// Twelve semitones per octave: 81 gives 880 Hz and 57 gives 220 Hz.
double PitchToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Envelope::Envelope(const Adsr& adsr, double gateSeconds) : adsr_(adsr) {
  // At least one sample each, so Length() is never zero and the release division in Next() never
  // divides by zero.
  gateSamples_ = std::max(1L, std::lround(gateSeconds * kRate));
  releaseSamples_ = std::max(1L, std::lround(adsr.release * kRate));
  // The attack rises linearly to 1. An attack of 0.005 s is 220.5 samples, a step of about 0.0045,
  // so full level comes on sample 221. A zero attack reaches 1 on the first sample.
  attackStep_ = adsr.attack > 0 ? 1.0 / (adsr.attack * kRate) : 1.0;
  // After `decay` seconds the gap to sustain has shrunk to e^-4, under 2%. A zero decay gives a
  // coefficient of 0, so the level lands on sustain on the sample after the attack.
  decayCoef_ = adsr.decay > 0 ? std::exp(-4.0 / (adsr.decay * kRate)) : 0.0;
}

float Envelope::Next() {
  if (done_) return 0.0f;
  float out;
  // While the gate is held the envelope attacks until the level reaches 1, then decays. If the
  // gate ends during the attack, the release starts from that partial level.
  if (n_ < gateSamples_) {
    if (attackStep_ > 0) {
      level_ += attackStep_;
      if (level_ >= 1.0) {
        level_ = 1.0;
        attackStep_ = 0;  // attack over: decay from here on
      }
    } else {
      level_ = adsr_.sustain + (level_ - adsr_.sustain) * decayCoef_;
    }
    out = static_cast<float>(level_);
  } else {
    // Taking the level of the last gated sample makes the release start with no jump.
    if (n_ == gateSamples_) releaseFrom_ = level_;
    double x = static_cast<double>(n_ - gateSamples_) / releaseSamples_;
    if (x >= 1.0) {
      done_ = true;
      return 0.0f;
    }
    // The fade is quadratic: halfway through the release the output is a quarter of releaseFrom_.
    // x reaches 1 exactly at Length(), the first sample that returns zero.
    out = static_cast<float>(releaseFrom_ * (1.0 - x) * (1.0 - x));
  }
  ++n_;
  return out;
}

void Svf::Set(double cutoffHz, double q) {
  // Keeps the cutoff between 10 Hz and 19845 Hz, below kRate / 2, where tan would diverge.
  cutoffHz = std::clamp(cutoffHz, 10.0, kRate * 0.45);
  g_ = std::tan(kPi * cutoffHz / kRate);
  // k is 1/q, with q floored at 0.05 so that k never exceeds 20.
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

void Svf::Process(float x) {
  // ic1_ and ic2_ are the two integrator states. Each is advanced as 2v - ic, so the next call
  // continues from this sample.
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  low_ = static_cast<float>(v2);
  band_ = static_cast<float>(v1);
  high_ = static_cast<float>(x - k_ * v1 - v2);
}

void OnePole::SetLowPass(double cutoffHz) {
  a_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoffHz, 1.0, kRate * 0.49) / kRate);
}

bool WaveFromName(const std::string& name, Wave* wave) {
  // Matching is exact and case-sensitive; "square" is a second name for the pulse wave.
  static const std::pair<const char*, Wave> names[] = {
      {"pulse", Wave::Pulse}, {"square", Wave::Pulse}, {"tri", Wave::Triangle}, {"saw", Wave::Saw},
      {"sine", Wave::Sine},   {"fm", Wave::Fm},        {"organ", Wave::Organ},  {"pluck", Wave::Pluck},
      {"noise", Wave::Noise}, {"choir", Wave::Choir}};
  for (const auto& [n, w] : names) {
    if (name == n) {
      *wave = w;
      return true;
    }
  }
  return false;
}

bool SetInstrumentParam(Instrument* inst, const std::string& key, const std::string& value) {
  double v[4] = {0, 0, 0, 0};
  int n = 0;
  // The vowel is a letter, so it is handled before the numeric parse; only a single letter from
  // "aoeui" is accepted.
  if (key == "vowel") {
    if (value.size() != 1 || std::string("aoeui").find(value[0]) == std::string::npos) return false;
    inst->vowel = value[0];
    return true;
  }
  if (!ParseNumbers(value, v, 4, &n)) return false;
  auto one = [&](double* field) {
    if (n != 1) return false;
    *field = v[0];
    return true;
  };
  if (key == "duty") return one(&inst->duty) && inst->duty > 0 && inst->duty < 1;
  // Keys such as pwm, vib, bend and fenv take one or more numbers. Optional numbers that are left
  // out keep their current value, and extra numbers up to four are ignored.
  if (key == "pwm") {
    inst->pwmDepth = v[0];
    if (n > 1) inst->pwmRate = v[1];
    return true;
  }
  if (key == "env") {
    // Exactly four numbers are required, in Adsr order: attack, decay, sustain, release.
    if (n != 4) return false;
    inst->amp = Adsr{v[0], v[1], v[2], v[3]};
    return true;
  }
  if (key == "vol") return one(&inst->volume);
  if (key == "pan") return one(&inst->pan);
  if (key == "vib") {
    inst->vibDepth = v[0];
    if (n > 1) inst->vibRate = v[1];
    if (n > 2) inst->vibDelay = v[2];
    return true;
  }
  if (key == "glide") return one(&inst->glide);
  if (key == "bend") {
    inst->bendFrom = v[0];
    if (n > 1) inst->bendTime = v[1];
    return true;
  }
  if (key == "fm") {
    // The ratio and index are required. Without a third number the peak equals the steady index,
    // so the index never moves.
    if (n < 2) return false;
    inst->fmRatio = v[0];
    inst->fmIndex = v[1];
    inst->fmIndexPeak = n > 2 ? v[2] : v[1];
    if (n > 3) inst->fmIndexDecay = v[3];
    return true;
  }
  if (key == "oct") return one(&inst->octaveMix);
  if (key == "uni") {
    if (n != 1 || (v[0] != 1 && v[0] != 2)) return false;
    inst->unison = static_cast<int>(v[0]);
    return true;
  }
  if (key == "detune") return one(&inst->detune);
  if (key == "spread") return one(&inst->spread);
  if (key == "lp" || key == "hp" || key == "bp") {
    inst->filter = key == "lp" ? FilterKind::LowPass : key == "hp" ? FilterKind::HighPass : FilterKind::BandPass;
    return one(&inst->cutoff);
  }
  if (key == "q") return one(&inst->resonance);
  if (key == "fenv") {
    inst->filterEnv = v[0];
    if (n > 1) inst->filterDecay = v[1];
    return true;
  }
  if (key == "key") return one(&inst->keyTrack);
  if (key == "bright") return one(&inst->pluckDamp);
  if (key == "accent") return one(&inst->accent);
  if (key == "echo") return one(&inst->echoSend);
  if (key == "rev") return one(&inst->reverbSend);
  return false;
}

void Bus::Reserve(std::size_t n) {
  // Buffers only grow, and new samples are zero. A smaller n never shrinks a buffer, and null
  // buffers are skipped.
  if (dry && dry->Size() < n) dry->Resize(n);
  if (echo && echo->size() < n) echo->resize(n, 0.0f);
  if (reverb && reverb->size() < n) reverb->resize(n, 0.0f);
}

long RenderNote(const Instrument& inst, const VoiceNote& note, Bus bus) {
  // A note with no pitch or no loudness writes nothing and grows nothing.
  if (note.pitches.empty() || note.velocity <= 0) return 0;
  Envelope env(inst.amp, static_cast<double>(note.gate) / kRate);
  const long length = env.Length();
  // Grows the buffers so that every write at note.start + i, for i below length, lands inside
  // them.
  bus.Reserve(static_cast<std::size_t>(note.start + length));
  Stereo* out = bus.dry;
  // The send pointers are offset to the note's first sample. They stay null when a send is off,
  // and the loop then skips that mix.
  float* echo = bus.echo && inst.echoSend > 0 ? bus.echo->data() + note.start : nullptr;
  float* reverb = bus.reverb && inst.reverbSend > 0 ? bus.reverb->data() + note.start : nullptr;
  const float echoGain = static_cast<float>(inst.echoSend * 0.5), reverbGain = static_cast<float>(inst.reverbSend * 0.5);
  // A plucked string is a single delay loop, so unison is ignored for it.
  const int oscs = inst.unison == 2 && inst.wave != Wave::Pluck ? 2 : 1;
  // Floored at one sample so the glide fraction never divides by zero; a 0.06 s glide is 2646
  // samples.
  const double glideSamples = std::max(1.0, inst.glide * kRate);
  const double gain = inst.volume * note.velocity;

  float gl[2], gr[2];
  if (oscs == 2) {
    // The pair sits at pan - spread and pan + spread, each clamped by PanGains. Pan 0 with spread
    // 0.5 places them at -0.5 and 0.5.
    PanGains(inst.pan - inst.spread, &gl[0], &gr[0]);
    PanGains(inst.pan + inst.spread, &gl[1], &gr[1]);
    for (int o = 0; o < 2; ++o) {
      gl[o] *= 0.7071f;
      gr[o] *= 0.7071f;
    }
  } else {
    PanGains(inst.pan, &gl[0], &gr[0]);
  }

  Noise noise(note.seed);
  double phase[2] = {0, 0}, modPhase[2] = {0, 0};
  for (int o = 0; o < oscs; ++o) phase[o] = 0.25 * o;  // the pair starts apart, so it never cancels
  Svf filt[2];
  Svf formant[2][3];
  Formant vf = VowelFormants(inst.vowel);
  for (int o = 0; o < oscs; ++o) {
    formant[o][0].Set(vf.f1, 6);
    formant[o][1].Set(vf.f2, 8);
    formant[o][2].Set(vf.f3, 10);
  }

  // Karplus-Strong string: a delay loop excited by a burst of noise. The loop's averaging
  // filter shortens the period by (1 - pluckMix) samples; an all-pass makes up the fraction
  // of a sample the delay line cannot, so the string is in tune.
  std::vector<float> string;
  std::size_t stringPos = 0;
  // This is the weight of the current sample in the loop's two-tap average: 0.5 for a dull string,
  // up to 0.95 for a bright one.
  double pluckMix = 0.5 + 0.45 * std::clamp(inst.pluckDamp, 0.0, 1.0);
  double tuneCoef = 0, tuneIn = 0, tuneOut = 0;
  if (inst.wave == Wave::Pluck) {
    // At MIDI 69 with pluckDamp 0.5: 44100 / 440 is about 100.227, and adding 0.275 gives 100.502.
    // whole is then 100, frac is 0.502 and tuneCoef is about 0.332.
    double period = kRate / PitchToHz(note.pitches.front().second) + (1.0 - pluckMix);
    // Subtracting 0.1 before flooring keeps frac between 0.1 and 1.1. The delay line is never
    // shorter than 2 samples.
    double whole = std::max(2.0, std::floor(period - 0.1));
    double frac = period - whole;
    tuneCoef = (1.0 - frac) / (1.0 + frac);
    std::size_t len = static_cast<std::size_t>(whole);
    string.resize(len);
    // The pluck: noise, darker for a duller string (twice low-passed, DC taken out), brought
    // to the same strength whatever its colour.
    const double bright = std::clamp(inst.pluckDamp, 0.0, 1.0);
    // pluckDamp 0.5 gives 0.255. Both cascaded smoothers use this value, so a low setting darkens
    // the burst twice over.
    const double excite = 0.03 + 0.9 * bright * bright;
    double a = 0, b = 0, mean = 0, energy = 0;
    for (float& x : string) {
      a += excite * (noise.Next() - a);
      b += excite * (a - b);
      x = static_cast<float>(b);
      mean += b;
    }
    mean /= static_cast<double>(len);
    for (float& x : string) {
      x = static_cast<float>(x - mean);
      energy += static_cast<double>(x) * x;
    }
    // Scales the burst to an RMS of 0.6. A burst with no energy gets a scale of 0 and stays silent
    // instead of dividing by zero.
    const double scale = energy > 0 ? 0.6 / std::sqrt(energy / static_cast<double>(len)) : 0;
    for (float& x : string) x = static_cast<float>(x * scale);
  }

  constexpr int kBlock = 32;
  double inc[2] = {0, 0};
  double duty = inst.duty, fmIndex = 0;
  std::size_t seg = 0;
  for (long i = 0; i < length; ++i) {
    // Pitch, pulse width, FM index and filter are recomputed every 32 samples and held in between.
    if (i % kBlock == 0) {
      // Control rate: pitch (legato slides, bend-in, vibrato), pulse width, FM index, filter.
      double t = static_cast<double>(i) / kRate;
      while (seg + 1 < note.pitches.size() && note.pitches[seg + 1].first <= i) ++seg;
      // seg moves past every entry whose offset has been reached, so the entries must be in offset
      // order. The first entry sounds from sample 0, whatever its offset.
      double pitch = note.pitches[seg].second;
      if (seg > 0) {
        double since = static_cast<double>(i - note.pitches[seg].first);
        // A linear slide in semitones from the previous pitch: with a 2646-sample glide, 1323
        // samples into a step from 60 to 64 the pitch is 62.
        if (since < glideSamples) {
          double from = note.pitches[seg - 1].second;
          pitch = from + (pitch - from) * (since / glideSamples);
        }
      }
      if (inst.bendFrom != 0 && t < inst.bendTime) pitch += inst.bendFrom * (1.0 - t / inst.bendTime);
      if (inst.vibDepth > 0) {
        // The vibrato depth fades in quadratically over vibDelay, so it is at a quarter depth
        // halfway through.
        double ramp = inst.vibDelay > 0 ? std::min(1.0, t / inst.vibDelay) : 1.0;
        pitch += inst.vibDepth * ramp * ramp * Sin01(inst.vibRate * t);
      }
      double hz = PitchToHz(pitch);
      if (oscs == 2) {
        // 1200 cents per octave, split across the pair: a detune of 10 moves one oscillator down 5
        // cents and the other up 5 cents.
        double c = inst.detune / 2400.0;
        inc[0] = hz * std::pow(2.0, -c) / kRate;
        inc[1] = hz * std::pow(2.0, c) / kRate;
      } else {
        inc[0] = hz / kRate;
      }
      duty = std::clamp(inst.duty + inst.pwmDepth * Sin01(inst.pwmRate * t), 0.05, 0.95);
      // The index decays exponentially from fmIndexPeak toward fmIndex, with time constant
      // fmIndexDecay floored at 1 ms.
      fmIndex = inst.fmIndex + (inst.fmIndexPeak - inst.fmIndex) * std::exp(-t / std::max(inst.fmIndexDecay, 1e-3));
      if (inst.filter != FilterKind::None) {
        // The cutoff opens by filterEnv octaves at note on and closes exponentially. For example,
        // filterEnv 2 at t = 0 gives four times the cutoff.
        double cutoff = inst.cutoff * std::pow(2.0, inst.filterEnv * std::exp(-t / std::max(inst.filterDecay, 1e-3)));
        // At keyTrack 1 the cutoff doubles each time hz doubles relative to 261.63; at 0.5 it
        // grows by about 1.41 per doubling.
        if (inst.keyTrack > 0) cutoff *= std::pow(hz / 261.63, inst.keyTrack);
        for (int o = 0; o < oscs; ++o) filt[o].Set(cutoff, inst.resonance);
      }
    }
    float e = env.Next();
    float l = 0, r = 0;
    for (int o = 0; o < oscs; ++o) {
      double p = phase[o], dt = inc[o];
      double v = 0;
      switch (inst.wave) {
        case Wave::Pulse:
          v = PulseWave(p, dt, duty);
          // The octave copy runs at twice the phase and twice the step, so its band-limiting
          // matches its own rate.
          if (inst.octaveMix > 0) v += inst.octaveMix * PulseWave(Frac(2 * p), 2 * dt, duty);
          break;
        case Wave::Saw:
          v = SawWave(p, dt);
          if (inst.octaveMix > 0) v += inst.octaveMix * SawWave(Frac(2 * p), 2 * dt);
          break;
        case Wave::Triangle:
          v = TriangleWave(p);
          if (inst.octaveMix > 0) v += inst.octaveMix * TriangleWave(Frac(2 * p));
          break;
        case Wave::Sine:
          v = Sin01(p);
          break;
        case Wave::Fm:
          // Sin01 takes cycles, so the index in radians is divided by 2 pi. Each oscillator keeps
          // its own modulator phase, stepped at fmRatio times the carrier step.
          v = Sin01(p + fmIndex / (2 * kPi) * Sin01(modPhase[o]));
          modPhase[o] = Frac(modPhase[o] + dt * inst.fmRatio);
          break;
        case Wave::Organ:
          v = (Sin01(p) + 0.55 * Sin01(2 * p) + 0.3 * Sin01(3 * p) + 0.22 * Sin01(4 * p) + 0.1 * Sin01(6 * p)) / 1.8;
          break;
        case Wave::Pluck: {
          // The output is the stored sample before it is overwritten. That sample is replaced by
          // its average with the next one, slightly damped and passed through the tuning all-pass.
          float a = string[stringPos];
          std::size_t nextPos = stringPos + 1 == string.size() ? 0 : stringPos + 1;
          float b = string[nextPos];
          double damped = 0.9985 * (pluckMix * a + (1.0 - pluckMix) * b);
          tuneOut = tuneCoef * damped + tuneIn - tuneCoef * tuneOut;
          tuneIn = damped;
          string[stringPos] = static_cast<float>(tuneOut);
          stringPos = nextPos;
          v = a;
          break;
        }
        case Wave::Noise:
          // With a unison pair both oscillators draw from the same generator, so each takes a
          // different sample.
          v = noise.Next();
          break;
        case Wave::Choir: {
          double src = SawWave(p, dt);
          auto& f = formant[o];
          f[0].Process(static_cast<float>(src));
          f[1].Process(static_cast<float>(src));
          f[2].Process(static_cast<float>(src));
          v = 2.2 * (f[0].BandNormalized() + 0.7 * f[1].BandNormalized() + 0.3 * f[2].BandNormalized());
          break;
        }
      }
      phase[o] = Frac(p + dt);
      if (inst.filter != FilterKind::None) {
        filt[o].Process(static_cast<float>(v));
        // Each oscillator has its own filter state. Band-pass uses the output normalized to unity
        // gain at the centre frequency.
        v = inst.filter == FilterKind::LowPass ? filt[o].Low()
            : inst.filter == FilterKind::HighPass ? filt[o].High() : filt[o].BandNormalized();
      }
      l += static_cast<float>(v) * gl[o];
      r += static_cast<float>(v) * gr[o];
    }
    float g = static_cast<float>(gain) * e;
    std::size_t at = static_cast<std::size_t>(note.start + i);
    l *= g;
    r *= g;
    out->left[at] += l;
    out->right[at] += r;
    // The sends are mono: the sum of left and right, at half the instrument's send level.
    if (echo) echo[i] += echoGain * (l + r);
    if (reverb) reverb[i] += reverbGain * (l + r);
  }
  return length;
}

}  // namespace content::sound
