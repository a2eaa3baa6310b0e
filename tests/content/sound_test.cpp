// The sound generator: synthesizer parts, the music notation, seamless loops, and the 28
// shipped sounds (they parse, play their stated length, loop exactly, and come out the same
// every time).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generator.h"
#include "platform/codecs/mp3_info.h"
#include "sound/effects.h"
#include "sound/mp3.h"
#include "sound/render.h"
#include "sound/score.h"
#include "sound/sounds.h"
#include "sound/synth.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using namespace content::sound;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ScoreText(const char* source) {
  std::vector<std::uint8_t> b = ReadBytes(std::string(HAKKYU_CONTENT_DIR) + "/sound/data/" + source + ".txt");
  return std::string(b.begin(), b.end());
}

struct Extent {
  double peak = 0;
  double energy = 0;
  bool finite = true;
};

Extent Scan(const Stereo& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  Extent e;
  for (std::size_t i = from; i < std::min(to, s.Size()); ++i) {
    for (float x : {s.left[i], s.right[i]}) {
      if (!std::isfinite(x)) e.finite = false;
      e.peak = std::max(e.peak, static_cast<double>(std::fabs(x)));
      e.energy += static_cast<double>(x) * x;
    }
  }
  return e;
}

TEST(SoundSynth, EnvelopeStaysInRangeAndReleasesToExactZero) {
  struct Case {
    Adsr adsr;
    double gate;
  } cases[] = {
      {{0.01, 0.2, 0.6, 0.1}, 0.5},   // an ordinary note
      {{0.05, 0.2, 0.6, 0.1}, 0.01},  // released during its attack
      {{0.0, 0.0, 1.0, 0.05}, 0.2},   // no attack, no decay
      {{0.002, 0.3, 0.0, 0.3}, 1.0},  // decays to nothing while held
      {{0.5, 1.0, 0.9, 2.0}, 3.0},    // a slow pad
  };
  for (const Case& c : cases) {
    Envelope env(c.adsr, c.gate);
    const long n = env.Length();
    float prev = 0, top = 0, biggestStep = 0;
    for (long i = 0; i < n; ++i) {
      float v = env.Next();
      ASSERT_GE(v, 0.0f);
      ASSERT_LE(v, 1.0f);
      top = std::max(top, v);
      if (i >= std::lround(c.gate * kRate)) biggestStep = std::max(biggestStep, std::fabs(v - prev));
      prev = v;
    }
    // Length() samples in, the envelope is silent for good.
    EXPECT_EQ(env.Next(), 0.0f) << c.gate;
    EXPECT_TRUE(env.Done());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(env.Next(), 0.0f);
    EXPECT_LT(prev, 0.01f) << "the last sample before silence is near zero";
    // The release starts from the level reached, so it never jumps.
    EXPECT_LT(biggestStep, 0.05f) << c.gate;
    if (c.gate > c.adsr.attack) {
      EXPECT_GT(top, 0.99f);
    }
  }
}

TEST(SoundSynth, EveryWaveRendersFiniteBoundedAudioThatEndsInSilence) {
  const char* waves[] = {"pulse", "tri", "saw", "sine", "fm", "organ", "pluck", "noise", "choir"};
  for (const char* name : waves) {
    for (int unison : {1, 2}) {
      for (double pitch : {28.0, 69.0, 100.0}) {
        for (bool filtered : {false, true}) {
          Instrument inst;
          ASSERT_TRUE(WaveFromName(name, &inst.wave));
          ASSERT_TRUE(SetInstrumentParam(&inst, "fm", "3.5,1,6,0.1"));
          ASSERT_TRUE(SetInstrumentParam(&inst, "oct", "0.5"));
          ASSERT_TRUE(SetInstrumentParam(&inst, "vib", "0.5,6,0.05"));
          if (filtered) {
            ASSERT_TRUE(SetInstrumentParam(&inst, "lp", "2000"));
            ASSERT_TRUE(SetInstrumentParam(&inst, "q", "4"));
            ASSERT_TRUE(SetInstrumentParam(&inst, "fenv", "3,0.1"));
          }
          inst.unison = unison;
          inst.detune = 15;
          inst.volume = 0.3;
          VoiceNote note;
          note.start = 100;
          note.gate = kRate / 4;
          note.pitches = {{0, pitch}, {kRate / 8, pitch + 7}};
          note.velocity = 1.2;
          Stereo out;
          long written = RenderNote(inst, note, &out);
          std::string what = std::string(name) + " unison " + std::to_string(unison) + " pitch " + std::to_string(pitch) +
                             (filtered ? " filtered" : "");
          Extent all = Scan(out);
          EXPECT_TRUE(all.finite) << what;
          // Gain 0.36; a resonant filter (q 4) may lift one harmonic a few times over, but
          // anything past that is a filter or oscillator running away.
          EXPECT_LT(all.peak, 3.0) << what;
          EXPECT_GT(all.energy, 1e-3) << what;
          EXPECT_EQ(out.Size(), static_cast<std::size_t>(note.start + written)) << what;
          EXPECT_EQ(Scan(out, 0, 100).peak, 0.0) << what;  // nothing before the note
          EXPECT_LT(Scan(out, out.Size() - 20).peak, 0.01) << what;  // the release ran out
        }
      }
    }
  }
}

TEST(SoundSynth, DrumHitsAreFiniteAndDieAway) {
  for (int d = 0; d < static_cast<int>(Drum::Count); ++d) {
    Stereo out;
    RenderDrum(static_cast<Drum>(d), 1.0, 0.0, 50, 7, Bus{&out});
    Extent all = Scan(out);
    EXPECT_TRUE(all.finite) << d;
    EXPECT_GT(all.peak, 0.05) << d;
    EXPECT_LT(all.peak, 1.5) << d;
    EXPECT_EQ(Scan(out, 0, 50).peak, 0.0) << d;
    EXPECT_LT(Scan(out, out.Size() - 10).peak, 1e-3) << d;
  }
}

const char* kFixture = R"(# a small score
tempo 120
meter 4/4
echo 0.75 0.4 0.5
reverb 0.6 0.4 0.5
form A B A
voice lead pulse duty=0.25 env=0.01,0.2,0.7,0.8 vol=0.3 echo=0.5 rev=0.5
voice bass tri vol=0.4
groove beat
  kick  x...x...x...x...
  hat   ..x...x...x...x.
section A
chords | C | G/B |
lead   | o5 e4 g4 > c4 < g4 | d2 & b2 |
bass   ~bass R.F.R.F. o2
drums  beat beat
section B
chords | Am F |
lead   | a2 f2 |
bass   ~bass R-F- o2
drums  -
)";

TEST(SoundScore, LoopLengthIsTheComposedBars) {
  // Section A is two bars, B one bar; a loop is its bars at the tempo, swing or not.
  struct Case {
    const char* meter;
    double tempo;
    const char* swing;
    const char* form;
    double quarterNotes;
  } cases[] = {
      {"4/4", 120, "0.5", "A B A", 5 * 4},
      {"4/4", 150, "0.62", "A*2 B", 5 * 4},
      {"3/4", 132, "0.5", "A B", 3 * 3},
      {"6/8", 90, "0.5", "B A*3", 7 * 3},
      {"2/2", 100, "0.5", "B", 1 * 4},
  };
  for (const Case& c : cases) {
    std::string text = std::string("tempo ") + std::to_string(c.tempo) + "\nmeter " + c.meter + "\nswing " + c.swing +
                       "\nform " + c.form + "\nvoice lead pulse\nsection A\ndrums - -\nsection B\ndrums -\n";
    Score score;
    std::string error;
    ASSERT_TRUE(ParseScore(text, &score, &error)) << error;
    long want = std::lround(c.quarterNotes * 60.0 / c.tempo * kRate);
    EXPECT_EQ(LoopSamples(score), want) << c.meter << " " << c.form;
    EXPECT_EQ(static_cast<long>(RenderScore(score).Size()), want) << c.meter << " " << c.form;
  }
  Score fixture;
  std::string error;
  ASSERT_TRUE(ParseScore(kFixture, &fixture, &error)) << error;
  EXPECT_EQ(fixture.bars, 5);
  EXPECT_EQ(static_cast<long>(RenderScore(fixture).Size()), 10L * kRate);
}

TEST(SoundScore, TheLoopJoinsSeamlessly) {
  // One pass, folded, must equal either half of two passes: then playing it over and over is
  // one continuous performance, releases, echo and reverb included.
  Score one, two;
  std::string error;
  ASSERT_TRUE(ParseScore(kFixture, &one, &error)) << error;
  std::string twice = kFixture;
  twice.replace(twice.find("form A B A"), 10, "form A B A A B A");
  ASSERT_TRUE(ParseScore(twice, &two, &error)) << error;
  Stereo a = RenderScore(one, false), b = RenderScore(two, false);
  ASSERT_EQ(b.Size(), 2 * a.Size());
  double worst = 0;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    worst = std::max({worst, std::fabs(static_cast<double>(a.left[i]) - b.left[i]),
                      std::fabs(static_cast<double>(a.left[i]) - b.left[i + a.Size()]),
                      std::fabs(static_cast<double>(a.right[i]) - b.right[i + a.Size()])});
  }
  EXPECT_LT(worst, 1e-4);
  // The lead's last note rings past the end; its tail is heard at the start.
  EXPECT_GT(Scan(a, 0, 200).peak, 1e-3);
}

TEST(SoundScore, FaultsNameTheirLine) {
  struct Case {
    std::string from, to, want;
  } cases[] = {
      {"| d2 & b2 |", "| d2 & b4 |", "line 14"},          // the track stops short of the section
      {"| o5 e4 g4 > c4 < g4 |", "| o5 e4 g4 > c4 |", "bar line"},
      {"chords | C | G/B |", "chords | C | H |", "bad chord H"},
      {"bass   ~bass R.F.R.F. o2", "bass   ~bass R.X.R.F. o2", "bass step 'X'"},
      {"drums  beat beat", "drums  beat boat", "no groove boat"},
      {"  hat   ..x...x...x...x.", "  hat   ..x...x...x...", "does not split the bar"},
      {"form A B A", "form A C A", "no section C"},
      {"section B\nchords | Am F |\nlead", "section B\nchords | Am F |\nflute", "no voice flute"},
      {"voice bass tri vol=0.4", "voice bass tri vol=loud", "bad setting vol=loud"},
      {"| a2 f2 |", "| [a2 f2 |", "'[' without ']'"},
      {"| a2 f2 |", "| o8 >> a2 f2 |", "outside C0..C9"},
      {"form A B A", "form A*64 B*64 A*64", "longer than ten minutes"},
      {"form A B A", "form A*65", "bad repeat A*65"},
  };
  for (const Case& c : cases) {
    std::string text = kFixture;
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), c.from.size(), c.to);
    Score score;
    std::string error;
    EXPECT_FALSE(ParseScore(text, &score, &error)) << c.to;
    EXPECT_NE(error.find(c.want), std::string::npos) << c.to << " -> " << error;
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  }
}

TEST(SoundScore, ChordSymbols) {
  struct Case {
    const char* symbol;
    int root, bass;
    std::vector<int> intervals;
  } cases[] = {
      {"C", 0, 0, {0, 4, 7}},          {"Am", 9, 9, {0, 3, 7}},         {"G7/B", 7, 11, {0, 4, 7, 10}},
      {"F#m7b5", 6, 6, {0, 3, 6, 10}}, {"Bbmaj7", 10, 10, {0, 4, 7, 11}}, {"Dsus4", 2, 2, {0, 5, 7}},
      {"Ebdim7", 3, 3, {0, 3, 6, 9}},  {"C/E", 0, 4, {0, 4, 7}},       {"Cb", 11, 11, {0, 4, 7}},
  };
  for (const Case& c : cases) {
    Chord chord;
    ASSERT_TRUE(ParseChord(c.symbol, &chord)) << c.symbol;
    EXPECT_EQ(chord.root, c.root) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    EXPECT_EQ(chord.intervals, c.intervals) << c.symbol;
  }
  Chord unused;
  for (const char* bad : {"", "H", "Cxyz", "C/", "C/Q", "c"}) EXPECT_FALSE(ParseChord(bad, &unused)) << bad;
}

TEST(SoundScore, AccompanimentFollowsTheChordLine) {
  Score score;
  std::string error;
  ASSERT_TRUE(ParseScore("tempo 120\nform A\nvoice bass tri\nvoice pad saw\nvoice arp pulse\n"
                         "section A\nchords | C G/B | Am F |\nbass ~bass RFTA o2\npad ~pad o4\narp ~arp 0123 o4\n",
                         &score, &error))
      << error;
  auto pitches = [&](int voice) {
    std::vector<int> out;
    for (const ScoreNote& n : score.voices[static_cast<std::size_t>(voice)].notes) out.push_back(n.pitches.front().second);
    return out;
  };
  // Bass, a step a beat: C3 and its fifth; over G/B the third above the slash bass, then a
  // half step above A2 (the next root); A2, E3, the third of F, and a half step above the C
  // that the loop returns to (lifted an octave to stay in range).
  EXPECT_EQ(pitches(0), (std::vector<int>{48, 55, 59, 46, 45, 52, 45, 49}));
  // The pad moves by the smallest steps: E G C, D G B, E A C, F A C.
  EXPECT_EQ(pitches(1), (std::vector<int>{64, 67, 72, 62, 67, 71, 64, 69, 72, 65, 69, 72}));
  // The arpeggio walks up each voicing and into the next octave.
  EXPECT_EQ(pitches(2), (std::vector<int>{64, 67, 71, 74, 64, 69, 72, 77}));
}

TEST(SoundFiles, EveryScoreParsesAndLastsAsLongAsItsRangeAllows) {
  for (const SoundFile& f : SoundFiles()) {
    if (!f.music) continue;
    Score score;
    std::string error;
    ASSERT_TRUE(ParseScore(ScoreText(f.source), &score, &error)) << f.source << ": " << error;
    double seconds = static_cast<double>(LoopSamples(score)) / kRate + (score.once ? score.tail : 0);
    EXPECT_GE(seconds, f.minSeconds) << f.source;
    EXPECT_LE(seconds, f.maxSeconds) << f.source;
  }
}

TEST(SoundFiles, EveryShippedSoundPlaysItsStatedLengthAndLoopsExactly) {
  std::vector<content::InventoryItem> items = content::SoundInventory();
  ASSERT_EQ(items.size(), 28u);
  ASSERT_EQ(items.size(), SoundFiles().size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const content::InventoryItem& item = items[i];
    const SoundFile& f = SoundFiles()[i];
    EXPECT_EQ(item.kind, content::InventoryItem::Kind::Sound);
    std::vector<std::uint8_t> bytes = ReadBytes(testing_support::ShippedData() + "/" + item.path);
    ASSERT_FALSE(bytes.empty()) << item.path;
    kit::Mp3Info info;
    ASSERT_TRUE(kit::ReadMp3Info(bytes.data(), bytes.size(), &info)) << item.path;
    EXPECT_EQ(info.sampleRate, kRate) << item.path;
    EXPECT_GE(info.seconds, item.minSeconds) << item.path;
    EXPECT_LE(info.seconds, item.maxSeconds) << item.path;

    Pcm pcm;
    ASSERT_TRUE(DecodeMp3(bytes, &pcm)) << item.path;
    // What a gapless player plays is exactly what the kit reports.
    EXPECT_NEAR(static_cast<double>(pcm.Frames()) / kRate, info.seconds, 1e-6) << item.path;
    WaveStats s = Measure(pcm);
    EXPECT_GT(s.peak, 0.1) << item.path;
    EXPECT_LT(s.dc, 0.002) << item.path;
    if (!f.music) continue;
    EXPECT_EQ(pcm.channels, 2) << item.path;
    Score score;
    std::string error;
    ASSERT_TRUE(ParseScore(ScoreText(f.source), &score, &error)) << error;
    if (score.once) continue;
    EXPECT_EQ(pcm.Frames(), LoopSamples(score)) << item.path << ": the loop is the composed bars, no more";
    EXPECT_LT(s.longestQuiet, 0.5) << item.path << ": a silent gap inside the loop";
    EXPECT_LT(s.seamJump, std::max(0.05, 2 * s.typicalStep)) << item.path << ": a click where the loop joins";
    EXPECT_GT(s.rmsDb, -24) << item.path;
  }
}

TEST(SoundFiles, EffectsRiseFromSilenceAndTheDoorsSoundEquallyLoud) {
  double openDb = 0, closeDb = 0;
  for (const SoundFile& f : SoundFiles()) {
    if (f.music) continue;
    SCOPED_TRACE(f.source);
    MadeSound made;
    std::string error;
    ASSERT_TRUE(MakeSound(f, HAKKYU_CONTENT_DIR, &made, &error)) << error;
    const std::vector<std::int16_t>& x = made.pcm.samples;
    ASSERT_GT(x.size(), 200u);
    // A 2-3 ms rise: the first sample is silence and the first half millisecond stays far
    // below the peak, so no effect starts with a click.
    EXPECT_EQ(x[0], 0);
    int early = 0, peak = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (i < static_cast<std::size_t>(kRate / 2000)) early = std::max(early, std::abs(x[i]));
      peak = std::max(peak, std::abs(x[i]));
    }
    EXPECT_LT(early, peak / 10);
    // The shipped file keeps it: its first decoded sample is near silence too.
    Pcm shipped;
    ASSERT_TRUE(DecodeMp3(ReadBytes(testing_support::ShippedData() + "/" + f.path), &shipped));
    ASSERT_FALSE(shipped.samples.empty());
    EXPECT_LT(std::abs(shipped.samples[0]), 655);  // 2 % of full scale: the codec smears a little
    WaveStats s = Measure(made.pcm);
    if (std::string(f.source) == "Room_door") openDb = s.loudDb;
    if (std::string(f.source) == "Room_door_C") closeDb = s.loudDb;
  }
  // Opening and closing are heard one after the other at a doorway: one level.
  EXPECT_NEAR(openDb, closeDb, 1.0);
  EXPECT_GT(openDb, -20.0);
}

TEST(SoundFiles, MakingASoundTwiceGivesTheSameBytes) {
  for (const char* source : {"click", "Cutter", "Tarvin1"}) {
    const SoundFile* file = nullptr;
    for (const SoundFile& f : SoundFiles()) {
      if (std::string(f.source) == source) file = &f;
    }
    ASSERT_NE(file, nullptr) << source;
    MadeSound first, second;
    std::string error;
    ASSERT_TRUE(MakeSound(*file, HAKKYU_CONTENT_DIR, &first, &error)) << error;
    ASSERT_TRUE(MakeSound(*file, HAKKYU_CONTENT_DIR, &second, &error)) << error;
    EXPECT_EQ(first.mp3, second.mp3) << source;
    // The build's own generator (another program, optimised) made the same bytes.
    EXPECT_EQ(first.mp3, ReadBytes(testing_support::ShippedData() + "/" + file->path)) << source;
  }
}

TEST(SoundFiles, Mp3RoundTripKeepsTheSamplesInPlace) {
  // A click train: after encoding and gapless decoding every click is where it was.
  Pcm pcm;
  pcm.channels = 1;
  pcm.samples.assign(kRate, 0);
  for (long at = 1000; at < kRate; at += 5000) pcm.samples[static_cast<std::size_t>(at)] = 20000;
  std::vector<std::uint8_t> mp3;
  ASSERT_TRUE(EncodeMp3(pcm, 96, &mp3));
  Pcm back;
  ASSERT_TRUE(DecodeMp3(mp3, &back));
  ASSERT_EQ(back.Frames(), pcm.Frames());
  for (long at = 1000; at < kRate; at += 5000) {
    long best = 0;
    for (long d = -40; d <= 40; ++d) {
      if (std::abs(back.samples[static_cast<std::size_t>(at + d)]) > std::abs(back.samples[static_cast<std::size_t>(at + best)])) best = d;
    }
    EXPECT_LE(std::abs(best), 2) << at;
  }
  kit::Mp3Info info;
  ASSERT_TRUE(kit::ReadMp3Info(mp3.data(), mp3.size(), &info));
  EXPECT_NEAR(info.seconds, 1.0, 1e-9);
}

}  // namespace
