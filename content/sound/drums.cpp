// The drum kit (synthesized one-shots) and the echo and reverb buses.
#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/synth.h"

namespace content::sound {
namespace {

// Phases here are in cycles (0..1), not radians: every oscillator below adds hz / kRate per
// sample, and Metal and Sin01 are fed such phases.
constexpr double kPi = 3.14159265358979323846;

// The six square oscillators of a classic analogue cymbal, mixed; phases in cycles.
struct Metal {
  // The start phases are staggered so that the six squares do not all begin in the same half of
  // their cycle: four start at +1 and two at -1.
  double phase[6] = {0, 0.13, 0.29, 0.41, 0.57, 0.73};
  double inc[6];
  explicit Metal(double scale) {
    static const double kHz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    // inc is cycles per sample. The scale moves every partial together; for example, with 1.35
    // (the ride) the 800 Hz square runs at 1080 Hz.
    for (int i = 0; i < 6; ++i) inc[i] = kHz[i] * scale / kRate;
  }
  float Next() {
    double s = 0;
    for (int i = 0; i < 6; ++i) {
      // Each square is +1 in the first half of its cycle and -1 in the second. The sum of six lies
      // in -6..6, so the division by 6 keeps the output in -1..1.
      s += phase[i] < 0.5 ? 1.0 : -1.0;
      phase[i] += inc[i];
      if (phase[i] >= 1) phase[i] -= 1;
    }
    return static_cast<float>(s / 6.0);
  }
};

// At t = tau this gives about 0.37. The clap below uses it directly, while the other drums step
// their decays per sample instead.
double Decay(double t, double tau) { return std::exp(-t / tau); }

// A cheap odd saturation curve close to tanh on -3..3, flat beyond.
double SoftClip(double x) {
  // The clamps join the curve without a step: at x = 3 it gives 3 * (27 + 9) / (27 + 81) = 108 /
  // 108 = 1.
  if (x > 3) return 1;
  if (x < -3) return -1;
  return x * (27 + x * x) / (27 + 9 * x * x);
}

// The fade that closes every hit, so no hit ends on a step.
double Fade(double t, double len) {
  // Holds unity for the first 80% of len, then falls linearly to 0 at len. For example, with len
  // 0.45 s it holds until 0.36 s, is 0.5 at 0.405 s, and is 0 from 0.45 s on.
  double x = t / len;
  return x >= 1 ? 0 : (x < 0.8 ? 1.0 : 1.0 - (x - 0.8) / 0.2);
}

}  // namespace

// Exact, case-sensitive match against a fixed table. When nothing matches, *drum is left as it was
// and the result is false.
bool DrumFromName(const std::string& name, Drum* drum) {
  static const std::pair<const char*, Drum> names[] = {
      {"kick", Drum::Kick},       {"snare", Drum::Snare},   {"hat", Drum::Hat},         {"ohat", Drum::OpenHat},
      {"crash", Drum::Crash},     {"ride", Drum::Ride},     {"tomh", Drum::TomHigh},    {"tomm", Drum::TomMid},
      {"toml", Drum::TomLow},     {"clap", Drum::Clap},     {"rim", Drum::Rim},         {"shaker", Drum::Shaker},
      {"timp", Drum::Timpani},    {"taiko", Drum::Taiko}};
  for (const auto& [n, d] : names) {
    if (name == n) {
      *drum = d;
      return true;
    }
  }
  return false;
}

// Synthesizes one hit of kLength seconds and adds it into bus.dry from sample start, with an
// equal-power pan. A mono copy goes into bus.reverb when there is a reverb bus and a positive
// send. Noise is seeded, so equal arguments give equal samples.
void RenderDrum(Drum drum, double velocity, double pan, long start, std::uint32_t seed, Bus bus, double reverbSend) {
  // Both tables are indexed by the Drum value, so their 14 entries must keep the enum's order.
  static const double kLength[] = {0.45, 0.32, 0.09, 0.42, 1.9, 1.1, 0.45, 0.5, 0.55, 0.36, 0.07, 0.13, 2.2, 1.0};
  // Base levels that sit the kit under a melody at equal drum settings.
  static const double kGain[] = {0.5, 0.6, 0.5, 0.45, 0.45, 0.5, 0.55, 0.55, 0.55, 0.5, 0.5, 0.5, 0.8, 0.7};
  const double len = kLength[static_cast<int>(drum)];
  velocity *= kGain[static_cast<int>(drum)];
  const long n = static_cast<long>(len * kRate);
  // Reserve comes before any raw pointer is taken. Every write below lands at indices start ..
  // start + n - 1.
  bus.Reserve(static_cast<std::size_t>(start + n));
  Stereo* out = bus.dry;
  // A null pointer here means no reverb bus or a send of zero or less, and the loop then skips the
  // send.
  float* reverb = bus.reverb && reverbSend > 0 ? bus.reverb->data() + start : nullptr;
  const float reverbGain = static_cast<float>(reverbSend * 0.5);
  pan = std::clamp(pan, -1.0, 1.0);
  // The angle runs 0..pi/2 as pan runs -1..1. At pan 0, cos and sin are both 0.707, so times sqrt
  // 2 each side gets the full velocity. At pan -1, left gets 1.41 times velocity and right gets 0.
  double angle = (pan + 1.0) * kPi / 4.0;
  float gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0) * velocity);
  float gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0) * velocity);

  Noise noise(seed);
  Svf f1, f2;
  OnePole lp;
  // Built for every drum, but read only by the hats, crash and ride. The ride's partials run 1.35
  // times higher.
  Metal metal(drum == Drum::Ride ? 1.35 : 1.0);
  double phase = 0, phase2 = 0, phase3 = 0;
  // Up to five exponential decays, stepped once per sample (cheaper than exp at every sample).
  double tau[5] = {1, 1, 1, 1, 1};
  switch (drum) {
    case Drum::Kick: lp.SetLowPass(3000); tau[0] = 0.032; tau[1] = 0.2; tau[2] = 0.0018; break;
    case Drum::Snare: f1.Set(1800, 0.7); f2.Set(9000, 0.7); tau[0] = 0.02; tau[1] = 0.045; tau[2] = 0.085; break;
    case Drum::Hat: f1.Set(7200, 0.9); tau[0] = 0.017; break;
    case Drum::OpenHat: f1.Set(7200, 0.9); tau[0] = 0.11; break;
    case Drum::Crash: f1.Set(4200, 0.7); tau[0] = 0.5; tau[1] = 0.08; break;
    case Drum::Ride: f1.Set(5200, 1.2); tau[0] = 0.25; tau[1] = 0.33; break;
    case Drum::Clap: f1.Set(1150, 1.4); break;
    case Drum::Shaker: f1.Set(6500, 1.3); tau[0] = 0.03; break;
    case Drum::Timpani: lp.SetLowPass(900); tau[0] = 0.05; tau[1] = 0.9; tau[2] = 0.6; tau[3] = 0.4; tau[4] = 0.012; break;
    case Drum::Taiko: lp.SetLowPass(1100); tau[0] = 0.03; tau[1] = 0.26; tau[2] = 0.02; break;
    case Drum::Rim: lp.SetLowPass(2500); tau[0] = 0.007; tau[1] = 0.014; tau[2] = 0.002; break;
    // The default branch covers the three toms.
    default: lp.SetLowPass(2500); tau[0] = 0.045; tau[1] = 0.16; tau[2] = 0.006; break;  // toms
  }
  double e[5], ratio[5];
  for (int k = 0; k < 5; ++k) {
    e[k] = 1.0;
    // ratio is the per-sample factor. After tau * kRate steps, e[k] has fallen to 1/e, matching
    // Decay(t, tau) without an exp per sample.
    ratio[k] = std::exp(-1.0 / (tau[k] * kRate));
  }
  for (long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    switch (drum) {
      case Drum::Kick: {
        // The pitch starts at 47 + 115 = 162 Hz and sinks toward 47 Hz as e[0] decays, with tau 32
        // ms.
        phase += (47 + 115 * e[0]) / kRate;
        double body = Sin01(phase) * e[1];
        double click = lp.Low(noise.Next()) * e[2] * 0.9;
        // Dividing by SoftClip(1.6) makes body + click = 1 come out at 1: SoftClip(1.6) = 1.6 *
        // 29.56 / 50.04, which is about 0.945.
        v = SoftClip(1.6 * (body + click)) / SoftClip(1.6);
        break;
      }
      case Drum::Snare: {
        // The tone starts at 188 Hz and settles at 178 Hz as (1 - e[0]) rises from 0 to 1.
        phase += (188 - 10 * (1 - e[0])) / kRate;
        phase2 += 332.0 / kRate;
        double tone = (0.55 * Sin01(phase) + 0.28 * Sin01(phase2)) * e[1];
        f1.Process(noise.Next());
        // The high output of the 1800 Hz filter is fed through the low output of the 9000 Hz
        // filter, which leaves a band between the two.
        f2.Process(f1.High());
        v = tone + f2.Low() * e[2] * 0.95;
        break;
      }
      case Drum::Hat: case Drum::OpenHat: {
        f1.Process(0.55f * metal.Next() + 0.6f * noise.Next());
        v = f1.High() * e[0] * 1.1;
        break;
      }
      case Drum::Crash: {
        f1.Process(0.4f * metal.Next() + 0.8f * noise.Next());
        // This is a linear 2 ms onset. It reaches 1 at t = 0.002 and stays there.
        double attack = std::min(1.0, t / 0.002);
        v = f1.High() * attack * (0.7 * e[0] + 0.3 * e[1]);
        break;
      }
      case Drum::Ride: {
        f1.Process(0.7f * metal.Next() + 0.25f * noise.Next());
        phase += 3150.0 / kRate;
        phase2 += 4470.0 / kRate;
        double bell = (0.25 * Sin01(phase) + 0.15 * Sin01(phase2)) * e[0];
        // The two fixed bell partials fade with e[0] inside the overall e[1] decay.
        v = (f1.BandNormalized() * 0.8 + bell) * e[1];
        break;
      }
      case Drum::TomHigh: case Drum::TomMid: case Drum::TomLow: {
        // The pitch starts 1.45 times the base and falls to it. For example, the high tom glides
        // from 304.5 Hz down to 210 Hz.
        double base = drum == Drum::TomHigh ? 210 : drum == Drum::TomMid ? 155 : 108;
        phase += base * (1 + 0.45 * e[0]) / kRate;
        v = Sin01(phase) * e[1] + lp.Low(noise.Next()) * e[2] * 0.35;
        break;
      }
      case Drum::Clap: {
        double env = 0;
        // Three bursts 11 ms apart, each decaying with tau 4.5 ms, and then a longer 75 ms tail
        // from 30 ms on. The envelope sums whichever of these have started.
        for (double at : {0.0, 0.011, 0.022}) {
          if (t >= at) env += Decay(t - at, 0.0045);
        }
        if (t >= 0.03) env += 0.75 * Decay(t - 0.03, 0.075);
        f1.Process(noise.Next());
        v = f1.BandNormalized() * env * 1.6;
        break;
      }
      case Drum::Rim: {
        phase += 1650.0 / kRate;
        phase2 += 520.0 / kRate;
        v = Sin01(phase) * e[0] + 0.5 * Sin01(phase2) * e[1] + lp.Low(noise.Next()) * e[2] * 0.5;
        break;
      }
      case Drum::Shaker: {
        f1.Process(noise.Next());
        // During the first 15 ms the envelope is a linear rise.
        double env = t < 0.015 ? t / 0.015 : e[0];
        if (t < 0.015) e[0] = 1.0 / ratio[0];  // the decay starts when the rise ends
        v = f1.BandNormalized() * env * 1.3;
        break;
      }
      case Drum::Timpani: {
        // All three partials share a 3% pitch drop that fades with tau 50 ms. The upper partials
        // sit at 1.504 and 1.742 times 73.4 Hz.
        double drop = 1 + 0.03 * e[0];
        phase += 73.4 * drop / kRate;
        phase2 += 73.4 * 1.504 * drop / kRate;
        phase3 += 73.4 * 1.742 * drop / kRate;
        v = Sin01(phase) * e[1] + 0.45 * Sin01(phase2) * e[2] + 0.25 * Sin01(phase3) * e[3] +
            lp.Low(noise.Next()) * e[4] * 0.6;
        v *= 0.8;
        break;
      }
      case Drum::Taiko: {
        phase += 62 * (1 + 0.6 * e[0]) / kRate;
        double body = Sin01(phase) * e[1];
        double skin = lp.Low(noise.Next()) * e[2] * 0.8;
        v = SoftClip(1.4 * (body + skin)) / SoftClip(1.4);
        break;
      }
      case Drum::Count: break;
    }
    // The decays are stepped after the sample is made, so the first sample uses e = 1.
    for (int k = 0; k < 5; ++k) e[k] *= ratio[k];
    float s = static_cast<float>(v * Fade(t, len));
    std::size_t at = static_cast<std::size_t>(start + i);
    out->left[at] += s * gl;
    out->right[at] += s * gr;
    // The send is mono. At pan 0, gl + gr = 2 * velocity, so with reverbGain = send / 2 this adds
    // send * velocity * s.
    if (reverb) reverb[i] += reverbGain * s * (gl + gr);
  }
}

// A ping-pong delay. The send enters only the left line, and each line's output is low-passed at
// 3500 Hz, scaled by the feedback and written into the other line. Repeats therefore land on the
// left at d samples, on the right at 2d, and on the left again at 3d.
void ApplyEcho(const EchoParams& p, const std::vector<float>& send, Stereo* out) {
  // The delay is at least one sample, so the buffers are never empty and pos always wraps.
  std::size_t d = static_cast<std::size_t>(std::max(1.0, p.seconds * kRate));
  std::vector<float> bl(d, 0.0f), br(d, 0.0f);
  OnePole dl, dr;
  dl.SetLowPass(3500);
  dr.SetLowPass(3500);
  std::size_t pos = 0;
  const float fb = static_cast<float>(p.feedback), wet = static_cast<float>(p.wet);
  // Only the overlap of send and out is processed. Echoes that would fall past the end are
  // dropped.
  const std::size_t n = std::min(send.size(), out->Size());
  for (std::size_t i = 0; i < n; ++i) {
    // Each slot is read before it is overwritten, so what comes out is exactly d samples old.
    float l = bl[pos], r = br[pos];
    bl[pos] = send[i] + fb * dr.Low(r);
    br[pos] = fb * dl.Low(l);
    out->left[i] += wet * l;
    out->right[i] += wet * r;
    if (++pos == d) pos = 0;
  }
}

namespace {

// A feedback comb with a one-pole low-pass in its loop. The output is the input delayed by the
// buffer length. damp_ 0 feeds back the raw delayed sample, and larger values dull each pass.
class Comb {
 public:
  Comb(std::size_t n, float feedback, float damp) : buf_(n, 0.0f), fb_(feedback), damp_(damp) {}
  float Process(float x) {
    float y = buf_[pos_];
    // store_ is the filter's memory. It persists between calls and starts at 0.
    store_ = y * (1 - damp_) + store_ * damp_;
    buf_[pos_] = x + store_ * fb_;
    if (++pos_ == buf_.size()) pos_ = 0;
    return y;
  }

 private:
  std::vector<float> buf_;
  std::size_t pos_ = 0;
  float fb_, damp_, store_ = 0;
};

// A delay line whose loop gain is fixed at 0.5. It returns the delayed sample minus the input.
class AllPass {
 public:
  explicit AllPass(std::size_t n) : buf_(n, 0.0f) {}
  float Process(float x) {
    float b = buf_[pos_];
    float y = b - x;
    buf_[pos_] = x + b * 0.5f;
    if (++pos_ == buf_.size()) pos_ = 0;
    return y;
  }

 private:
  std::vector<float> buf_;
  std::size_t pos_ = 0;
};

}  // namespace

// For each channel, six combs run in parallel on the mono send, and their sum passes through three
// all-passes in series. Every right-channel length is 23 samples longer than the left one, so the
// two sides do not match.
void ApplyReverb(const ReverbParams& p, const std::vector<float>& send, Stereo* out) {
  static const std::size_t kCombs[] = {1116, 1277, 1422, 1557, 1188, 1356};
  static const std::size_t kAll[] = {556, 441, 341};
  // Size is clamped to 0..1, which gives comb lengths of 0.6..1.2 times the table and feedback of
  // 0.72..0.97. For example, size 0.5 gives 1116 -> 1004 samples (1027 on the right) and feedback
  // 0.845.
  const double scale = 0.6 + 0.6 * std::clamp(p.size, 0.0, 1.0);
  const float fb = static_cast<float>(0.72 + 0.25 * std::clamp(p.size, 0.0, 1.0));
  // Damping is clamped to 0..0.95.
  const float damp = static_cast<float>(std::clamp(p.damp, 0.0, 0.95));
  std::vector<Comb> combs[2];
  std::vector<AllPass> alls[2];
  for (int c = 0; c < 2; ++c) {
    for (std::size_t len : kCombs) combs[c].emplace_back(static_cast<std::size_t>(len * scale) + 23 * c, fb, damp);
    for (std::size_t len : kAll) alls[c].emplace_back(len + 23 * c);
  }
  // The wet level is scaled by 0.06 because it is applied to the sum of six comb outputs.
  const float wet = static_cast<float>(p.wet * 0.06);
  const std::size_t n = std::min(send.size(), out->Size());
  for (std::size_t i = 0; i < n; ++i) {
    float x = send[i];
    float y[2];
    for (int c = 0; c < 2; ++c) {
      float s = 0;
      for (Comb& comb : combs[c]) s += comb.Process(x);
      for (AllPass& a : alls[c]) s = a.Process(s);
      y[c] = s;
    }
    out->left[i] += wet * y[0];
    out->right[i] += wet * y[1];
  }
}

}  // namespace content::sound
