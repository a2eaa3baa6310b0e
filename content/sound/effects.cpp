// The sound effects of the game: clicks, bat and glove sounds, doors, chimes, stings.
#include "sound/effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace content::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

// The buffer is zeroed and its length is truncated to whole samples.
Mono Make(double seconds) { return Mono(static_cast<std::size_t>(seconds * kRate), 0.0f); }

double Time(std::size_t i) { return static_cast<double>(i) / kRate; }

// Returns 0 before its start, so callers may pass t - start for times before that start.
double Decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

// A raised-cosine bump that is 0 outside [from, to] and 1 at its middle.
double Bump(double t, double from, double to) {
  // For example, from 0 to 0.3: at t = 0.15, x = 0.5 and the result is 1; at t = 0.075 it is 0.5.
  if (t <= from || t >= to) return 0;
  double x = (t - from) / (to - from);
  return 0.5 - 0.5 * std::cos(2 * kPi * x);
}

// A decaying sine partial (a mode of a struck body) starting at `at` seconds.
void AddMode(Mono* m, double at, double hz, double tau, double amp) {
  // Starts at sample at * kRate and stops after nine time constants, where exp(-9) is about
  // 0.0001, or at the end of the buffer. hz * t is the phase in cycles.
  std::size_t from = static_cast<std::size_t>(at * kRate);
  for (std::size_t i = from; i < m->size(); ++i) {
    double t = Time(i - from);
    if (t > tau * 9) break;
    (*m)[i] += static_cast<float>(amp * Sin01(hz * t) * Decay(t, tau));
  }
}

// A burst of high-passed noise: the instant of an impact.
void AddTransient(Mono* m, double at, double tau, double amp, double highPass, std::uint32_t seed) {
  Noise n(seed);
  Svf f;
  // Noise is seeded, so the same seed gives the same burst each time.
  f.Set(highPass, 0.7);
  std::size_t from = static_cast<std::size_t>(at * kRate);
  for (std::size_t i = from; i < m->size(); ++i) {
    double t = Time(i - from);
    if (t > tau * 9) break;
    f.Process(n.Next());
    (*m)[i] += static_cast<float>(amp * f.High() * Decay(t, tau));
  }
}

// A thump: a sine whose pitch drops from `hz * (1 + drop)` to `hz`.
void AddThump(Mono* m, double at, double hz, double drop, double tau, double amp) {
  std::size_t from = static_cast<std::size_t>(at * kRate);
  double phase = 0;
  for (std::size_t i = from; i < m->size(); ++i) {
    double t = Time(i - from);
    if (t > tau * 9) break;
    // The pitch offset decays three times faster than the loudness. For example, 170 Hz with drop
    // 0.6 starts at 272 Hz.
    phase += hz * (1 + drop * Decay(t, tau * 0.3)) / kRate;
    (*m)[i] += static_cast<float>(amp * Sin01(phase) * Decay(t, tau));
  }
}

// Noise through a band-pass whose centre and loudness follow the given curves.
void AddSweep(Mono* m, std::uint32_t seed, double q, const std::function<double(double)>& centre,
              const std::function<double(double)>& amp) {
  Noise n(seed);
  Svf f;
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    double a = amp(t);
    // The filter centre is updated only every 16 samples, starting at sample 0. Between updates it
    // holds its last value.
    if (i % 16 == 0) f.Set(centre(t), q);
    f.Process(n.Next());
    (*m)[i] += static_cast<float>(a * f.BandNormalized());
  }
}

// Converts seconds to samples, including each (offset, pitch) pair, and renders through
// RenderNote. Left and right are averaged into m from index 0, over the shorter of the two
// lengths.
void AddNote(Mono* m, const Instrument& inst, double at, double held, std::vector<std::pair<double, double>> pitches,
             double velocity) {
  VoiceNote v;
  v.start = static_cast<long>(at * kRate);
  v.gate = static_cast<long>(held * kRate);
  for (auto& [offset, pitch] : pitches) v.pitches.push_back({static_cast<long>(offset * kRate), pitch});
  v.velocity = velocity;
  Stereo s;
  RenderNote(inst, v, &s);
  for (std::size_t i = 0; i < s.Size() && i < m->size(); ++i) (*m)[i] += 0.5f * (s.left[i] + s.right[i]);
}

void Click(Mono* m) {
  *m = Make(0.06);
  double phase = 0;
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    // The pitch falls from 2400 Hz toward 1500 Hz with tau 6 ms.
    phase += (1500 + 900 * Decay(t, 0.006)) / kRate;
    // A triangle built from the phase's fraction: it is 1 at fraction 0 and -1 at fraction 0.5.
    double tri = 4 * std::fabs(phase - std::floor(phase) - 0.5) - 1;
    (*m)[i] += static_cast<float>(0.8 * tri * Decay(t, 0.011));
  }
  AddTransient(m, 0, 0.0012, 0.5, 2500, 11);
}

void Poka(Mono* m) {
  *m = Make(0.085);
  double phase = 0;
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    double attack = std::min(1.0, t / 0.002);
    // Two parts share one phase accumulator, so the switch at 32 ms has no phase jump. "po" glides
    // from 680 Hz toward 560 Hz. "ka" sits at 930 Hz with its own 2 ms onset.
    phase += (t < 0.032 ? 560 + 120 * Decay(t, 0.01) : 930) / kRate;
    double po = t < 0.032 ? Sin01(phase) * Decay(t, 0.012) * attack : 0;
    double ka = t >= 0.032 ? 0.75 * Sin01(phase) * std::min(1.0, (t - 0.032) / 0.002) * Decay(t - 0.032, 0.013) : 0;
    (*m)[i] += static_cast<float>(po + ka + 0.15 * Sin01(2 * phase) * (po + ka));
  }
}

void Swing(Mono* m) {
  *m = Make(0.32);
  // Raising the bump to the power 1.5 narrows it. It still peaks at 1 at 0.15 s.
  auto bell = [](double t) { return std::pow(Bump(t, 0.0, 0.3), 1.5); };
  // Two noise bands sweep up and back down together. The lower one moves between 320 Hz and 2020
  // Hz, and the upper one runs at 0.35 of the loudness.
  AddSweep(m, 21, 1.4, [&](double t) { return 320 + 1700 * Bump(t, -0.02, 0.32); }, bell);
  AddSweep(m, 22, 2.0, [&](double t) { return 700 + 3300 * Bump(t, -0.02, 0.32); }, [&](double t) { return 0.35 * bell(t); });
}

// Everything starts at `at`. A noise burst, four modes whose decays shorten as they rise, and a
// falling thump make one impact. scale multiplies every amplitude.
void Crack(Mono* m, double at, double scale) {
  AddTransient(m, at, 0.0015, 1.0 * scale, 2000, 31);
  AddMode(m, at, 1250, 0.030, 0.6 * scale);
  AddMode(m, at, 1910, 0.022, 0.45 * scale);
  AddMode(m, at, 2830, 0.015, 0.35 * scale);
  AddMode(m, at, 4100, 0.008, 0.2 * scale);
  AddThump(m, at, 170, 0.6, 0.03, 0.5 * scale);
}

void Punch(Mono* m) {
  *m = Make(0.3);
  Crack(m, 0, 1.0);
  // The stands throw the crack back a moment later.
  Noise n(33);
  OnePole lp;
  lp.SetLowPass(1600);
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    (*m)[i] += static_cast<float>(0.12 * lp.Low(n.Next()) * Decay(t, 0.07) * std::min(1.0, t / 0.01));
  }
  AddMode(m, 0.068, 1250, 0.02, 0.08);
}

void KeyLock(Mono* m) {
  *m = Make(0.2);
  // Two clicks 55 ms apart, with the second quieter and higher.
  AddTransient(m, 0, 0.001, 0.9, 3000, 41);
  AddMode(m, 0, 2350, 0.012, 0.5);
  AddMode(m, 0, 3450, 0.008, 0.35);
  AddMode(m, 0, 890, 0.02, 0.3);
  AddTransient(m, 0.055, 0.0008, 0.35, 3000, 42);
  AddMode(m, 0.055, 2650, 0.008, 0.18);
  AddMode(m, 0.055, 1480, 0.012, 0.12);
}

void Bonda(Mono* m) {
  *m = Make(0.2);
  AddThump(m, 0, 95, 0.6, 0.04, 0.9);
  AddMode(m, 0, 420, 0.018, 0.3);
  Noise n(51);
  Svf f;
  f.Set(1100, 0.9);
  // A 1100 Hz noise band decays with tau 10 ms over the thump.
  for (std::size_t i = 0; i < m->size(); ++i) {
    f.Process(n.Next());
    (*m)[i] += static_cast<float>(0.8 * f.BandNormalized() * Decay(Time(i), 0.010));
  }
}

// Many voices at once: bands of noise, each swelling and falling at its own slow pace.
void AddCrowd(Mono* m, double from, double full, double hold, double end, double amp, std::uint32_t seed) {
  // Five noise bands. Each has its own noise seed (seed + 7b) and modulation seed (seed + 100 +
  // b), and its modulation is smoothed by a low-pass of 7 to 15 Hz. The level of each band is
  // floored at 0.2 of its swing.
  const double bands[] = {330, 620, 1150, 2100, 3300};
  const double gains[] = {0.8, 1.0, 0.9, 0.55, 0.3};
  for (int b = 0; b < 5; ++b) {
    Noise n(seed + static_cast<std::uint32_t>(b) * 7);
    Noise lfo(seed + 100 + static_cast<std::uint32_t>(b));
    Svf f;
    f.Set(bands[b], 0.9);
    OnePole smooth;
    smooth.SetLowPass(7 + 2 * b);
    for (std::size_t i = 0; i < m->size(); ++i) {
      double t = Time(i);
      // Zero before `from`, a power-1.5 rise to 1 at `full`, a hold until `hold`, a linear fall to
      // 0 at `end`, and zero after. This needs from < full and hold < end.
      double shape = t < from ? 0 : t < full ? std::pow((t - from) / (full - from), 1.5) : t < hold ? 1 : t < end ? 1 - (t - hold) / (end - hold) : 0;
      double mod = 0.6 + 2.5 * smooth.Low(lfo.Next());
      f.Process(n.Next());
      // The filter and smoother run on every sample, even while the shape is 0, so their state is
      // already moving when the band starts.
      if (shape > 0) (*m)[i] += static_cast<float>(amp * gains[b] * shape * std::max(0.2, mod) * f.BandNormalized());
    }
  }
}

void Hanatsu(Mono* m) {
  *m = Make(1.5);
  Crack(m, 0, 1.2);
  AddThump(m, 0, 110, 0.8, 0.05, 0.4);
  // The centre starts at 500 Hz and doubles three times to 4000 Hz by 0.9 s, then holds there.
  AddSweep(m, 61, 1.2, [](double t) { return 500 * std::pow(2.0, 3.0 * std::min(1.0, t / 0.9)); },
           [](double t) { return 1.1 * Bump(t, 0.03, 1.05); });
  AddCrowd(m, 0.15, 0.9, 1.25, 1.5, 2.2, 71);
}

void SchoolChime(Mono* m) {
  *m = Make(4.6);
  const double notes[] = {76, 72, 74, 67};  // the four-note phrase of the classic chime
  for (int k = 0; k < 4; ++k) {
    // The notes are 0.85 s apart, and each rings until the end of the 4.6 s buffer.
    double at = 0.85 * k, hz = PitchToHz(notes[k]);
    std::size_t from = static_cast<std::size_t>(at * kRate);
    double pc = 0, pm = 0, ph = 0;
    for (std::size_t i = from; i < m->size(); ++i) {
      double t = Time(i - from);
      // The FM index falls from 2.5 toward 0.3 with tau 0.25 s. Dividing by 2 pi turns an index in
      // radians into the cycles Sin01 takes.
      double index = 0.3 + 2.2 * Decay(t, 0.25);
      double attack = std::min(1.0, t / 0.002);
      double bell = Sin01(pc + index / (2 * kPi) * Sin01(pm)) * Decay(t, 1.1);
      double body = 0.5 * Sin01(pc) * Decay(t, 1.6) + 0.12 * Sin01(ph) * Decay(t, 2.0);
      (*m)[i] += static_cast<float>(0.5 * attack * (bell + body));
      pc += hz / kRate;
      pm += hz * 3.5 / kRate;
      ph += hz * 0.5 / kRate;
      // All three phases are wrapped to 0..1 so precision holds over the 4.6 s.
      ph -= std::floor(ph);
      pc -= std::floor(pc);
      pm -= std::floor(pm);
    }
  }
  // A loudspeaker in a hall: a little reverb.
  Stereo s(m->size());
  // Both channels start as the dry sound. ApplyReverb adds its wet output on top, and the two are
  // then averaged back to mono.
  s.left = *m;
  s.right = *m;
  ApplyReverb(ReverbParams{0.7, 0.5, 0.5}, *m, &s);
  for (std::size_t i = 0; i < m->size(); ++i) (*m)[i] = 0.5f * (s.left[i] + s.right[i]);
}

// A door hinge: a buzzing pulse whose pitch wanders, through a narrow band.
void AddCreak(Mono* m, double from, double to, double startHz, double endHz, double amp, std::uint32_t seed) {
  Noise wobble(seed);
  OnePole smooth;
  smooth.SetLowPass(9);
  Svf f;
  f.Set(1300, 2.5);
  double phase = 0;
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    // Outside [from, to] the sample is skipped, so the phase, smoothing and filter do not advance
    // there.
    if (t < from || t > to) continue;
    double x = (t - from) / (to - from);
    // The pitch glides linearly from startHz to endHz and is multiplied by 1 + 0.9 times slow
    // smoothed noise.
    double hz = (startHz + (endHz - startHz) * x) * (1 + 0.9 * smooth.Low(wobble.Next()));
    phase += hz / kRate;
    // A sawtooth running from -1 to 1 across each cycle.
    double saw = 2 * (phase - std::floor(phase)) - 1;
    f.Process(static_cast<float>(saw));
    (*m)[i] += static_cast<float>(amp * Bump(t, from, to) * f.BandNormalized());
  }
}

void Latch(Mono* m, double at, double amp, std::uint32_t seed) {
  AddTransient(m, at, 0.0008, 0.8 * amp, 2500, seed);
  AddMode(m, at, 1900, 0.006, 0.6 * amp);
  AddMode(m, at, 3100, 0.004, 0.4 * amp);
}

void DoorOpen(Mono* m) {
  *m = Make(0.5);
  // The handle's latch, then the door swinging on its hinges with the air it moves: the body of
  // the sound lies in the swing, so it reaches the closing door's level without a sharp peak.
  Latch(m, 0.004, 0.55, 81);
  Latch(m, 0.035, 0.35, 82);
  AddThump(m, 0.05, 110, 0.3, 0.05, 0.35);
  AddCreak(m, 0.06, 0.36, 140, 210, 0.8, 83);
  AddSweep(m, 84, 0.7, [](double) { return 380; }, [](double t) { return 0.3 * Bump(t, 0.05, 0.4); });
}

void DoorClose(Mono* m) {
  *m = Make(0.5);
  AddCreak(m, 0.0, 0.2, 200, 150, 0.3, 91);
  AddSweep(m, 92, 0.7, [](double) { return 320; }, [](double t) { return 0.2 * Bump(t, 0.0, 0.22); });
  AddThump(m, 0.2, 80, 0.5, 0.06, 1.0);
  Noise n(93);
  OnePole lp;
  lp.SetLowPass(500);
  // The slam's low rumble starts at 0.2 s, the same moment as the thump, and decays with tau 30
  // ms.
  for (std::size_t i = static_cast<std::size_t>(0.2 * kRate); i < m->size(); ++i) {
    (*m)[i] += static_cast<float>(0.6 * lp.Low(n.Next()) * Decay(Time(i) - 0.2, 0.03));
  }
  Latch(m, 0.215, 0.5, 94);
}

// A pulse of the given duty, with vibrato that comes in after 0.15 s.
Instrument ChipLead(double duty) {
  Instrument in;
  in.wave = Wave::Pulse;
  in.duty = duty;
  in.amp = Adsr{0.002, 0.25, 0.5, 0.1};
  in.volume = 0.5;
  in.vibDepth = 0.25;
  in.vibRate = 7;
  in.vibDelay = 0.15;
  return in;
}

void Notice(Mono* m) {
  *m = Make(0.6);
  Instrument lead = ChipLead(0.25);
  Mono dry = Make(0.6);
  AddNote(&dry, lead, 0, 0.06, {{0, 83}}, 0.9);
  AddNote(&dry, lead, 0.07, 0.3, {{0, 88}}, 1.0);
  Instrument low = lead;
  low.wave = Wave::Triangle;
  AddNote(&dry, low, 0.07, 0.3, {{0, 76}}, 0.5);
  for (std::size_t i = 0; i < m->size(); ++i) {
    // Two repeats at 90 ms and 180 ms with gains 0.35 and 0.12. dry and m are the same length, so
    // every index read is in range.
    std::size_t d1 = static_cast<std::size_t>(0.09 * kRate), d2 = 2 * d1;
    (*m)[i] = dry[i] + (i >= d1 ? 0.35f * dry[i - d1] : 0.0f) + (i >= d2 ? 0.12f * dry[i - d2] : 0.0f);
  }
}

void PowerUp(Mono* m) {
  *m = Make(1.0);
  Instrument lead = ChipLead(0.125);
  lead.amp = Adsr{0.002, 0.1, 0.7, 0.05};
  lead.pwmDepth = 0.2;
  lead.pwmRate = 3;
  const double steps[] = {60, 64, 67, 72, 76, 79, 84, 88};
  // Eight notes 55 ms apart, an octave above the table, with velocity rising from 0.6 to 0.95.
  for (int k = 0; k < 8; ++k) AddNote(m, lead, 0.055 * k, 0.05, {{0, steps[k] + 12}}, 0.6 + 0.05 * k);
  Instrument hold = lead;
  hold.amp = Adsr{0.002, 0.5, 0.4, 0.25};
  // The held top note alternates between pitches 96 and 91 every 40 ms.
  AddNote(m, hold, 0.44, 0.3, {{0, 96}, {0.04, 91}, {0.08, 96}, {0.12, 91}, {0.16, 96}}, 0.8);
}

void Clapping(Mono* m) {
  *m = Make(2.0);
  Noise chance(101);
  // Maps a Next() value of -1 to lo and +1 to hi. Every random draw comes from this one seeded
  // stream, so the order of draws fixes the result.
  auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * 0.5 * (chance.Next() + 1.0); };
  // Fourteen clappers. Each has its own rate of 3.8 to 5.2 claps per second, start, loudness,
  // pitch and decay, and claps until 1.9 s with up to 15 ms of jitter per gap.
  for (int person = 0; person < 14; ++person) {
    double rate = uniform(3.8, 5.2), t = uniform(0, 0.2), amp = uniform(0.45, 1.0);
    double centre = uniform(800, 2200), tau = uniform(0.007, 0.012);
    while (t < 1.9) {
      std::size_t from = static_cast<std::size_t>(t * kRate);
      // Each clap's noise seed mixes the clapper with the clap time in hundredths of a second.
      Noise n(static_cast<std::uint32_t>(1000 + person * 97 + static_cast<int>(t * 100)));
      Svf f;
      f.Set(centre * uniform(0.9, 1.1), 1.2);
      // Each clap is cut after eight time constants or at the end of the buffer.
      for (std::size_t i = from; i < m->size() && i < from + static_cast<std::size_t>(tau * 8 * kRate); ++i) {
        double dt = Time(i - from);
        f.Process(n.Next());
        (*m)[i] += static_cast<float>(amp * f.BandNormalized() * std::min(1.0, dt / 0.0005) * Decay(dt, tau));
      }
      t += 1.0 / rate + uniform(-0.015, 0.015);
    }
  }
  for (std::size_t i = 0; i < m->size(); ++i) {
    double t = Time(i);
    // A 150 ms linear rise, then a hold until 1.4 s, then a square-root fall to 0 at 2.0 s.
    double shape = t < 0.15 ? t / 0.15 : t < 1.4 ? 1 : std::sqrt(std::max(0.0, 1 - (t - 1.4) / 0.6));
    (*m)[i] = static_cast<float>((*m)[i] * shape);
  }
}

void Cutter(Mono* m) {
  *m = Make(0.4);
  // The centre rises exponentially from 1500 Hz to 7000 Hz in 120 ms, then falls linearly to 3000
  // Hz by 0.35 s. The loudness rises over 20 ms, holds until 60 ms, and then decays with tau 100
  // ms.
  AddSweep(m, 111, 1.6,
           [](double t) { return t < 0.12 ? 1500 * std::pow(7000.0 / 1500, t / 0.12) : 7000 - 4000 * std::min(1.0, (t - 0.12) / 0.23); },
           [](double t) { return t < 0.02 ? t / 0.02 : t < 0.06 ? 1.0 : Decay(t - 0.06, 0.1); });
  // Each mode is paired with a twin 7 Hz higher, so the two beat at 7 Hz.
  for (double hz : {3150.0, 4730.0, 6120.0}) {
    AddMode(m, 0.05, hz, 0.14, 0.12);
    AddMode(m, 0.05, hz + 7, 0.14, 0.1);
  }
}

}  // namespace

// The lookup is exact and case-sensitive. An unknown name returns false and leaves out as it was.
bool RenderEffect(const std::string& name, Stereo* out) {
  static const std::map<std::string, void (*)(Mono*)> kEffects = {
      {"click", Click},     {"poka", Poka},         {"swing", Swing},         {"punch", Punch},
      {"key_lock", KeyLock}, {"bonda", Bonda},      {"hanatsu", Hanatsu},     {"school_chime", SchoolChime},
      {"Room_door", DoorOpen}, {"Room_door_C", DoorClose}, {"notice", Notice}, {"powerup", PowerUp},
      {"Clapping", Clapping}, {"Cutter", Cutter}};
  auto it = kEffects.find(name);
  if (it == kEffects.end()) return false;
  Mono m;
  it->second(&m);
  // Every effect starts and ends on silence: a 2.5 ms rise opens it (no click at its first
  // sample), a short fade closes whatever still rings.
  const std::size_t rise = std::min<std::size_t>(m.size(), kRate / 400);
  // The rise lasts kRate / 400 samples. It is a raised cosine that starts at 0.
  for (std::size_t k = 0; k < rise; ++k) m[k] *= static_cast<float>(0.5 - 0.5 * std::cos(3.14159265358979 * k / rise));
  OnePole dc;
  dc.SetLowPass(20);
  // The High output of a 20 Hz one-pole takes the slow offset out before the closing fade.
  for (float& x : m) x = dc.High(x);
  const std::size_t fade = std::min<std::size_t>(m.size(), kRate / 100);
  // The last sample is multiplied by 0, and the fade over the final kRate / 100 samples (10 ms) is
  // linear.
  for (std::size_t k = 0; k < fade; ++k) m[m.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
  out->left = m;
  out->right = m;
  return true;
}

}  // namespace content::sound
