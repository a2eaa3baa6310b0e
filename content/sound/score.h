// The music notation: a small text format of voices, drum grooves, chord lines and sections,
// read into timed notes and drum hits. The format is described in content/sound/data/README.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sound/synth.h"

namespace content::sound {

constexpr long kTicksPerBeat = 96;  // a quarter note

// A chord symbol such as "C", "F#m7", "Bbmaj7", "G7/B": the root and bass as pitch classes
// (0 = C) and the intervals above the root, ascending, starting with 0.
struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;
};
bool ParseChord(const std::string& symbol, Chord* out);

struct ScoreNote {
  long start = 0;   // ticks from the start of the piece
  long length = 0;  // ticks until the next note would start
  long held = 0;    // ticks the note is held before its release
  std::vector<std::pair<long, int>> pitches;  // (ticks after start, MIDI pitch); more = legato
  double velocity = 1;
};

struct ScoreHit {
  long tick = 0;
  Drum drum = Drum::Kick;
  double velocity = 1;
};

struct ScoreChord {
  long start = 0, end = 0;  // ticks
  Chord chord;
};

struct ScoreVoice {
  std::string name;
  Instrument inst;
  std::vector<ScoreNote> notes;
};

struct Score {
  double tempo = 120;  // quarter notes per minute
  long barTicks = 4 * kTicksPerBeat;
  double swing = 0.5;  // where the off-beat eighth falls within the beat (0.5 = straight)
  double level = -16;  // loudness the piece is brought to, dB RMS
  bool once = false;   // plays once (with a natural ending) instead of looping
  double tail = 2.0;   // seconds kept after the last bar when once
  bool hasEcho = false;
  double echoBeats = 0.75;
  EchoParams echo;
  bool hasReverb = false;
  ReverbParams reverb;
  double drumVolume = 0.5;
  double drumReverb = 0.1;
  double drumGain[static_cast<int>(Drum::Count)];
  std::vector<ScoreVoice> voices;
  std::vector<ScoreHit> hits;
  std::vector<ScoreChord> chords;  // the chord lines, for review
  long totalTicks = 0;
  int bars = 0;
  std::vector<std::pair<std::string, int>> form;  // section names in playing order, with bars
  Score();
};

// Reads a score; on failure error names the line and the fault.
bool ParseScore(const std::string& text, Score* score, std::string* error);

// Seconds from the start of the piece to a tick, with the swing applied.
double TickSeconds(const Score& score, long tick);
// The length of one pass through the form, in samples.
long LoopSamples(const Score& score);

}  // namespace content::sound
