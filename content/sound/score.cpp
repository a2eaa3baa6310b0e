// Reading the music notation: header settings, voices, grooves, sections, melodies in a
// compact note language, and accompaniment patterns derived from chord lines.
#include "sound/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace content::sound {
namespace {

// Ticks in a whole note. A written length n becomes kWhole / n ticks, so only lengths that divide
// kWhole exactly are accepted; a quarter note (4) is one beat.
constexpr long kWhole = 4 * kTicksPerBeat;
// One cap shared by bracket repeats in melodies, `name*N` repeats in drum lines, and `name*N`
// repeats in the form line.
constexpr int kMaxRepeat = 64;          // repeats of a bracket, a groove or a section
// Build compares the whole form's playing time, computed by TickSeconds, against this limit.
constexpr double kMaxSeconds = 600;     // a score longer than this is a mistake

// Splits on any whitespace. A blank string gives an empty vector, and callers test for that before
// taking the first word.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Accepts the text only if strtod consumes all of it, so "0.5s" fails. *v is still written in that
// case, and callers ignore it.
bool ToNumber(const std::string& s, double* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(s.c_str(), &end);
  return end && *end == 0;
}

// C++ % keeps the sign of the left operand, so the extra +12 folds negatives into 0..11: Mod12(-1)
// is 11 and Mod12(-56) is 4.
int Mod12(int x) { return ((x % 12) + 12) % 12; }

// The raw text of one track, gathered from all its lines in a section. `line` is where it starts
// and is used in error messages.
struct TrackText {
  std::string text;
  int line = 0;
};

// A section as written: each track's text keyed by "chords", "drums" or a voice name. The tracks
// are only parsed later, in BuildSection.
struct Section {
  std::map<std::string, TrackText> tracks;
  // Lets the first line a section writes for a track replace text copied by `section X from Y`,
  // while later lines append to it.
  std::set<std::string> written;  // tracks given in this section itself (not inherited)
  int line = 0;
};

// Each row pairs a drum with a string of step characters. A drum may appear on several rows.
struct Groove {
  std::vector<std::pair<Drum, std::string>> rows;
  int line = 0;
};

using ChordSpan = ScoreChord;

// What one section contributes, with ticks counted from the section's start.
struct SectionPart {
  // Section length in ticks. Every track of the section must fill exactly this much.
  long ticks = 0;
  std::vector<ChordSpan> chords;
  std::map<std::string, std::vector<ScoreNote>> notes;
  std::vector<ScoreHit> hits;
};

// Error reporter. It writes "line N: what" when an error string was supplied and always returns
// false, so callers can write `return fail_(...)`.
class Fail {
 public:
  explicit Fail(std::string* error) : error_(error) {}
  bool operator()(int line, const std::string& what) {
    if (error_) *error_ = "line " + std::to_string(line) + ": " + what;
    return false;
  }

 private:
  std::string* error_;
};

// Expands [ ... ]N repeats (N defaults to 2; repeats nest).
bool ExpandRepeats(const std::string& in, std::string* out, std::string* why) {
  // Works recursively: each bracket's inside is expanded first, then repeated. For "[c d]3 e" the
  // scan ends with j just past the ']', inner is "c d", and the output is "c d c d c d  e".
  out->clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == ']') {
      *why = "']' without '['";
      return false;
    }
    if (c != '[') {
      *out += c;
      continue;
    }
    int depth = 1;
    std::size_t j = i + 1;
    // Counts nesting so that the matching ']' is found. After the loop, j is one past it.
    for (; j < in.size() && depth > 0; ++j) {
      if (in[j] == '[') ++depth;
      if (in[j] == ']') --depth;
    }
    if (depth != 0) {
      *why = "'[' without ']'";
      return false;
    }
    std::string inner;
    // The inside runs from after '[' to before ']', which is j - i - 2 characters.
    if (!ExpandRepeats(in.substr(i + 1, j - i - 2), &inner, why)) return false;
    int count = 0;
    // Stops reading digits once the count passes the cap, so a long digit run cannot overflow
    // before the check below rejects it.
    while (j < in.size() && std::isdigit(static_cast<unsigned char>(in[j])) && count <= kMaxRepeat) {
      count = count * 10 + (in[j++] - '0');
    }
    // No digits (or an explicit 0) means two plays.
    if (count == 0) count = 2;
    if (count > kMaxRepeat) {
      *why = "more than " + std::to_string(kMaxRepeat) + " repeats";
      return false;
    }
    // A space after each copy keeps a note at the end of one copy from fusing with the first token
    // of the next.
    for (int k = 0; k < count; ++k) *out += inner + " ";
    // The outer loop's ++i then resumes at the first character after the repeat count.
    i = j - 1;
  }
  return true;
}

// The melody language (one voice): notes c d e f g a b with + or # (sharp) and - (flat), a
// length (1 2 4 8 16 32, 3 6 12 24 for triplets) and dots; r rest; ^len ties more length on;
// & joins the next note (tied if the same pitch, slurred otherwise); {ceg}4 a chord; o4 sets
// the octave (o4 c = middle C), > and < step it; l8 default length; v80 loudness in percent;
// q1..q8 how much of each note is held; ! accents the next note; | must fall on a bar line.
class MelodyReader {
 public:
  // Holds a reference to `text`, so the string must outlive the reader.
  MelodyReader(const std::string& text, long barTicks) : text_(text), barTicks_(barTicks) {}

  // A single left-to-right pass. pos_ advances by each note, chord or rest length, and the final
  // pos_ becomes *end, the track's length in ticks. Octave, default length, loudness and gate
  // persist from where they are set until changed.
  bool Read(std::vector<ScoreNote>* notes, long* end, std::string* why) {
    while (i_ < text_.size()) {
      char c = text_[i_];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i_;
        continue;
      }
      ++i_;
      switch (c) {
        case '|':
          // Example: in 4/4 with pos_ at 1.5 bars, the message names bar 2 and the half-bar of
          // ticks it is off by.
          if (pos_ % barTicks_ != 0) {
            *why = "bar line " + std::to_string(pos_ / barTicks_ + 1) + " is off by " +
                   std::to_string(pos_ % barTicks_) + " ticks";
            return false;
          }
          break;
        case 'o': {
          int v;
          if (!Int(&v) || v < 0 || v > 8) return Bad(why, "octave");
          octave_ = v;
          break;
        }
        // Neither step is range-checked here. The octave is only limited through the C0..C9 pitch
        // check on each note.
        case '>': ++octave_; break;
        case '<': --octave_; break;
        case 'l':
          if (!Length(defaultLength_, &defaultLength_, why, false)) return false;
          break;
        case 'v': {
          int v;
          if (!Int(&v) || v > 200) return Bad(why, "loudness");
          // The percent becomes a multiplier, so v50 halves and v200 doubles. Accents multiply on
          // top of it.
          velocity_ = v / 100.0;
          break;
        }
        case 'q': {
          int v;
          if (!Int(&v) || v < 1 || v > 8) return Bad(why, "gate");
          gate_ = v;
          break;
        }
        case '&':
          // link_ is consumed by the next note, or cleared by a chord. A rest after it, or the end
          // of the text, is rejected.
          if (notes->empty()) return Bad(why, "'&' before any note");
          link_ = true;
          break;
        case '!': accent_ = true; break;
        case 'r': {
          if (link_) return Bad(why, "'&' before a rest");
          long len;
          if (!Length(defaultLength_, &len, why, true)) return false;
          pos_ += len;
          break;
        }
        case '{': {
          std::vector<int> pitches;
          int octave = octave_;
          // Octave shifts inside braces change only a local copy, so the voice's octave after the
          // chord is unchanged.
          while (i_ < text_.size() && text_[i_] != '}') {
            char d = text_[i_++];
            if (std::isspace(static_cast<unsigned char>(d))) continue;
            if (d == '>') { ++octave; continue; }
            if (d == '<') { --octave; continue; }
            int p;
            if (!Pitch(d, octave, &p)) return Bad(why, std::string("'") + d + "' in a chord");
            if (p < 12 || p > 120) return Bad(why, "a note outside C0..C9");
            pitches.push_back(p);
          }
          // Reached the end without '}', or the braces held no notes.
          if (i_ >= text_.size() || pitches.empty()) return Bad(why, "unclosed or empty chord");
          ++i_;
          long len;
          if (!Length(defaultLength_, &len, why, true)) return false;
          // Each chord pitch becomes its own note at the same position. The first Add consumes any
          // pending accent.
          for (int p : pitches) Add(notes, p, len, false);
          link_ = false;
          pos_ += len;
          break;
        }
        default: {
          int p;
          if (!Pitch(c, octave_, &p)) return Bad(why, std::string("unknown '") + c + "'");
          if (p < 12 || p > 120) return Bad(why, "a note outside C0..C9");
          long len;
          if (!Length(defaultLength_, &len, why, true)) return false;
          Add(notes, p, len, link_);
          link_ = false;
          pos_ += len;
          break;
        }
      }
    }
    if (link_) return Bad(why, "'&' at the end");
    *end = pos_;
    return true;
  }

 private:
  bool Bad(std::string* why, const std::string& what) {
    *why = what + " near \"" + text_.substr(i_ > 8 ? i_ - 8 : 0, 16) + "\"";
    return false;
  }

  bool Int(int* v) {
    // Returns false without consuming anything when no digit follows, which lets Length fall back
    // to the default. There is no overflow guard.
    if (i_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[i_]))) return false;
    *v = 0;
    while (i_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[i_]))) *v = *v * 10 + (text_[i_++] - '0');
    return true;
  }

  // A length: digits (a fraction of a whole note) or the default, then dots, then ^ ties.
  bool Length(long fallback, long* out, std::string* why, bool ties) {
    // Example with a quarter note L: "4.." is L + L/2 + L/4, because each dot adds half of the
    // previous addition.
    long len = fallback;
    int n;
    if (Int(&n)) {
      if (n <= 0 || kWhole % n != 0) return Bad(why, "length " + std::to_string(n));
      len = kWhole / n;
    }
    long add = len;
    while (i_ < text_.size() && text_[i_] == '.') {
      ++i_;
      add /= 2;
      len += add;
    }
    // Ties only at the outer level: each tied piece is read with ties off, but this loop picks up
    // any further '^', so "c4^8^16" sums all three.
    while (ties && i_ < text_.size() && text_[i_] == '^') {
      ++i_;
      long more;
      if (!Length(defaultLength_, &more, why, false)) return false;
      len += more;
    }
    *out = len;
    return true;
  }

  bool Pitch(char c, int octave, int* pitch) {
    // Pitch classes of the letters a..g. The result follows the common numbering where o4 c is 60.
    static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (c < 'a' || c > 'g') return false;
    int p = 12 * (octave + 1) + kPc[c - 'a'];
    // Accidentals stack, so "c++" is two semitones up and "c+-" cancels out.
    while (i_ < text_.size() && (text_[i_] == '+' || text_[i_] == '#' || text_[i_] == '-')) {
      p += text_[i_] == '-' ? -1 : 1;
      ++i_;
    }
    *pitch = p;
    return true;
  }

  long Held(long total, long last) const {
    // Sounding length: the full length minus the smaller of (8 - gate)/8 of the last segment and a
    // sixteenth (a quarter beat). Gate 8 holds everything, and the default gate 7 trims an eighth
    // of the last segment.
    return total - std::min(last * (8 - gate_) / 8, kTicksPerBeat / 4);
  }

  void Add(std::vector<ScoreNote>* notes, int pitch, long len, bool linked) {
    // Computed (and the accent cleared) before the merge test. A merged continuation keeps the
    // first note's velocity.
    double vel = velocity_ * (accent_ ? 1.3 : 1.0);
    accent_ = false;
    if (linked && !notes->empty()) {
      ScoreNote& last = notes->back();
      // A link merges only with a note ending exactly here, so a following note of the same pitch
      // lengthens it (a tie), and another pitch is recorded as a change at an offset from the
      // note's start (a slur).
      if (last.start + last.length == pos_) {
        if (last.pitches.back().second != pitch) last.pitches.push_back({pos_ - last.start, pitch});
        last.length += len;
        last.held = Held(last.length, len);
        return;
      }
    }
    ScoreNote n;
    n.start = pos_;
    n.length = len;
    n.held = Held(len, len);
    n.pitches.push_back({0, pitch});
    n.velocity = vel;
    notes->push_back(n);
  }

  const std::string& text_;
  long barTicks_;
  std::size_t i_ = 0;
  long pos_ = 0;
  int octave_ = 4;
  long defaultLength_ = kTicksPerBeat;
  double velocity_ = 1.0;
  int gate_ = 7;
  bool link_ = false;
  bool accent_ = false;
};

int ThirdOf(const Chord& c) {
  // The first match wins: major third, minor third, then the 4th or 2nd of sus chords. A power
  // chord with no third gets a major third.
  for (int iv : {4, 3, 5, 2}) {
    if (std::find(c.intervals.begin(), c.intervals.end(), iv) != c.intervals.end()) return iv;
  }
  return 4;
}
int FifthOf(const Chord& c) {
  // Perfect, then diminished, then augmented fifth, defaulting to a perfect fifth.
  for (int iv : {7, 6, 8}) {
    if (std::find(c.intervals.begin(), c.intervals.end(), iv) != c.intervals.end()) return iv;
  }
  return 7;
}
int SeventhOf(const Chord& c) {
  for (int iv : {10, 11, 9}) {
    if (iv == 9 && c.intervals.size() < 4) break;  // a sixth chord's 6 is no seventh
    if (std::find(c.intervals.begin(), c.intervals.end(), iv) != c.intervals.end()) return iv;
  }
  // 12 tells the bass 'S' step that no seventh exists, and that step then plays the octave.
  return 12;
}

// The lowest pitch of class pc at or above E of the given octave (o1: E1..D#2).
int PlaceBass(int pc, int octave) {
  // Example, octave 2: the floor is 40 (E2), and pc 0 lands at 40 + Mod12(-40) = 48 (C3).
  int floor = 12 * (octave + 1) + 4;
  return floor + Mod12(pc - floor);
}

// A close voicing of the chord in the given octave, led from the previous voicing.
std::vector<int> Voicing(const Chord& c, int octave, const std::vector<int>& prev) {
  // Pitch classes without duplicates. Interval 14 folds onto the 2 here.
  std::vector<int> pcs;
  for (int iv : c.intervals) {
    int pc = Mod12(c.root + iv);
    if (std::find(pcs.begin(), pcs.end(), pc) == pcs.end()) pcs.push_back(pc);
  }
  // With five pitch classes the fifth is dropped first, and any extra above four is cut from the
  // end.
  if (pcs.size() > 4) pcs.erase(std::find(pcs.begin(), pcs.end(), Mod12(c.root + FifthOf(c))));
  while (pcs.size() > 4) pcs.pop_back();
  std::sort(pcs.begin(), pcs.end());
  const int base = 12 * (octave + 1);
  std::vector<int> best;
  double bestCost = 1e9;
  // Tries each pitch class as the lowest note, stacking the rest in rotation, each at the nearest
  // pitch strictly above the last. Example, C major in octave 4 with no previous voicing: 60-64-67
  // (mean 63.7), 64-67-72 (67.7), 67-72-76 (71.7). The middle one is nearest G4 (67), so 64-67-72
  // wins.
  for (std::size_t r = 0; r < pcs.size(); ++r) {
    std::vector<int> v;
    int p = base + Mod12(pcs[r] - base);
    v.push_back(p);
    for (std::size_t k = 1; k < pcs.size(); ++k) {
      int pc = pcs[(r + k) % pcs.size()];
      // The lowest pitch of class pc strictly above p.
      p = p + 1 + Mod12(pc - p - 1);
      v.push_back(p);
    }
    double mean = 0;
    for (int x : v) mean += x;
    mean /= static_cast<double>(v.size());
    double cost;
    // The cost is chosen by case: with no previous voicing, distance from the octave's G; with the
    // same size, the total semitones each voice moves; otherwise, the shift of the mean, scaled by
    // the voice count.
    if (prev.empty()) {
      cost = std::fabs(mean - (base + 7));
    } else if (prev.size() == v.size()) {
      cost = 0;
      for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - prev[k]);
    } else {
      double pm = 0;
      for (int x : prev) pm += x;
      pm /= static_cast<double>(prev.size());
      cost = std::fabs(mean - pm) * static_cast<double>(v.size());
    }
    // Strictly better only, so on a tie the earlier rotation stays.
    if (cost < bestCost - 1e-9) {
      bestCost = cost;
      best = v;
    }
  }
  return best;
}

// Linear search over half-open spans [start, end). Returns null in a gap or past the last chord.
const ChordSpan* ChordAt(const std::vector<ChordSpan>& chords, long tick) {
  for (const ChordSpan& s : chords) {
    if (tick >= s.start && tick < s.end) return &s;
  }
  return nullptr;
}

class ScoreReader {
 public:
  ScoreReader(Score* score, std::string* error) : score_(score), fail_(error) {}

  // Reads line by line. Header keywords are checked before context, so `tempo` and the rest work
  // anywhere. An `groove` or `section` line switches what following unknown first words mean,
  // until the next such line. Sections are assembled only after all text is read, starting from
  // the form.
  bool Read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    enum { None, InGroove, InSection } context = None;
    std::string current;
    std::vector<std::string> formWords;
    int formLine = 0;
    while (std::getline(in, line)) {
      ++number;
      // Drops the carriage return of CRLF line endings.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t first = line.find_first_not_of(" \t");
      // Skips blank lines and lines whose first non-blank character is '#'.
      if (first == std::string::npos || line[first] == '#') continue;
      std::vector<std::string> w = Words(line);
      const std::string& key = w[0];
      // The raw remainder after the first word, kept unsplit so track text reaches the melody
      // reader intact.
      std::string rest = line.substr(line.find(key) + key.size());
      if (key == "tempo" || key == "swing" || key == "level" || key == "tail") {
        double v;
        if (w.size() != 2 || !ToNumber(w[1], &v)) return fail_(number, key + " wants one number");
        if (key == "tempo") score_->tempo = v;
        if (key == "swing") score_->swing = v;
        if (key == "level") score_->level = v;
        if (key == "tail") score_->tail = v;
        // Checked after every header number, so the defaults are revalidated each time. `level`
        // has no bound here.
        if (score_->tempo <= 0 || score_->swing <= 0 || score_->swing >= 1 || score_->tail < 0 || score_->tail > 6) {
          return fail_(number, "bad " + key);
        }
      } else if (key == "meter") {
        int n = 0, d = 0;
        if (w.size() != 2 || std::sscanf(w[1].c_str(), "%d/%d", &n, &d) != 2 || n <= 0 ||
            (d != 2 && d != 4 && d != 8)) {
          return fail_(number, "meter wants N/2, N/4 or N/8");
        }
        // Ticks per bar: 3/4 gives three beats, and 6/8 gives 6 * kWhole / 8, also three beats'
        // worth.
        score_->barTicks = n * kWhole / d;
      } else if (key == "once") {
        score_->once = true;
      } else if (key == "echo" || key == "reverb") {
        double v[3];
        if (w.size() != 4 || !ToNumber(w[1], &v[0]) || !ToNumber(w[2], &v[1]) || !ToNumber(w[3], &v[2])) {
          return fail_(number, key + " wants three numbers");
        }
        if (key == "echo") {
          score_->hasEcho = true;
          score_->echoBeats = v[0];
          score_->echo.feedback = v[1];
          score_->echo.wet = v[2];
        } else {
          score_->hasReverb = true;
          // The three numbers go into ReverbParams in the order written.
          score_->reverb = ReverbParams{v[0], v[1], v[2]};
        }
      } else if (key == "form") {
        // A later `form` line replaces an earlier one.
        formWords.assign(w.begin() + 1, w.end());
        formLine = number;
      } else if (key == "voice") {
        if (!ReadVoice(w, number)) return false;
      } else if (key == "kit") {
        if (!ReadKit(w, number)) return false;
      } else if (key == "groove") {
        if (w.size() != 2) return fail_(number, "groove wants a name");
        current = w[1];
        if (grooves_.count(current)) return fail_(number, "groove " + current + " twice");
        grooves_[current].line = number;
        context = InGroove;
      } else if (key == "section") {
        // The source of `from` must already be defined above. Only its tracks are copied, not its
        // `written` set.
        if (!(w.size() == 2 || (w.size() == 4 && w[2] == "from"))) return fail_(number, "section NAME [from OTHER]");
        current = w[1];
        if (sections_.count(current)) return fail_(number, "section " + current + " twice");
        Section s;
        if (w.size() == 4) {
          auto it = sections_.find(w[3]);
          if (it == sections_.end()) return fail_(number, "no section " + w[3] + " to copy");
          s.tracks = it->second.tracks;
        }
        s.line = number;
        sections_[current] = s;
        context = InSection;
      } else if (context == InGroove) {
        Drum d;
        if (!DrumFromName(key, &d)) return fail_(number, "no drum " + key);
        std::string steps;
        for (std::size_t k = 1; k < w.size(); ++k) steps += w[k];
        grooves_[current].rows.push_back({d, steps});
      } else if (context == InSection) {
        Section& s = sections_[current];
        // Voices must be declared before a section uses them. `chords` and `drums` are the only
        // other track names.
        if (key != "chords" && key != "drums" && !VoiceIndex(key, nullptr)) {
          return fail_(number, "no voice " + key);
        }
        TrackText& t = s.tracks[key];
        // Within a section, each track's first own line discards inherited text. Later lines are
        // appended after a space.
        if (!s.written.count(key)) {
          t = TrackText{"", number};
          s.written.insert(key);
        }
        t.text += " " + rest;
      } else {
        return fail_(number, "unknown setting " + key);
      }
    }
    // Reported at the last line read, since no form line exists.
    if (formWords.empty()) return fail_(number, "no form");
    return Build(formWords, formLine);
  }

 private:
  // `index` may be null when only existence matters.
  bool VoiceIndex(const std::string& name, std::size_t* index) const {
    for (std::size_t i = 0; i < score_->voices.size(); ++i) {
      if (score_->voices[i].name == name) {
        if (index) *index = i;
        return true;
      }
    }
    return false;
  }

  bool ReadVoice(const std::vector<std::string>& w, int line) {
    if (w.size() < 3) return fail_(line, "voice NAME WAVE key=value...");
    // `chords` and `drums` are reserved as track names, and each voice name may be declared once.
    if (w[1] == "chords" || w[1] == "drums" || VoiceIndex(w[1], nullptr)) return fail_(line, "voice name " + w[1]);
    ScoreVoice v;
    v.name = w[1];
    if (!WaveFromName(w[2], &v.inst.wave)) return fail_(line, "no wave " + w[2]);
    for (std::size_t k = 3; k < w.size(); ++k) {
      std::size_t eq = w[k].find('=');
      if (eq == std::string::npos || !SetInstrumentParam(&v.inst, w[k].substr(0, eq), w[k].substr(eq + 1))) {
        return fail_(line, "bad setting " + w[k]);
      }
    }
    score_->voices.push_back(v);
    return true;
  }

  bool ReadKit(const std::vector<std::string>& w, int line) {
    for (std::size_t k = 1; k < w.size(); ++k) {
      std::size_t eq = w[k].find('=');
      double v;
      if (eq == std::string::npos || !ToNumber(w[k].substr(eq + 1), &v)) return fail_(line, "bad setting " + w[k]);
      std::string name = w[k].substr(0, eq);
      Drum d;
      // `vol` and `rev` set kit-wide values. Any drum name sets that drum's gain, which Score()
      // starts at 1.
      if (name == "vol") score_->drumVolume = v;
      else if (name == "rev") score_->drumReverb = v;
      else if (DrumFromName(name, &d)) score_->drumGain[static_cast<int>(d)] = v;
      else return fail_(line, "bad setting " + w[k]);
    }
    return true;
  }

  // A chord line: bars between '|', chords in a bar sharing it evenly; '.' holds the previous
  // chord, '%' repeats the previous bar.
  bool ReadChords(const TrackText& t, std::vector<ChordSpan>* out, int* bars) {
    std::vector<std::string> barTexts;
    std::string cur;
    // The appended '|' closes the last bar. Bars holding only blanks are dropped and not counted.
    for (char c : t.text + "|") {
      if (c == '|') {
        if (cur.find_first_not_of(" \t") != std::string::npos) barTexts.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    std::vector<std::string> prevBar;
    long barStart = 0;
    for (const std::string& b : barTexts) {
      std::vector<std::string> tokens = Words(b);
      // '%' reuses the previous bar's tokens, including any '.', so it copies the rhythm of chord
      // changes as well.
      if (tokens.size() == 1 && tokens[0] == "%") {
        if (prevBar.empty()) return fail_(t.line, "'%' in the first bar");
        tokens = prevBar;
      }
      long each = score_->barTicks / static_cast<long>(tokens.size());
      // Example: in 3/4, two chords cannot share a bar evenly, while three can.
      if (each * static_cast<long>(tokens.size()) != score_->barTicks) return fail_(t.line, "chords do not split the bar: " + b);
      for (std::size_t k = 0; k < tokens.size(); ++k) {
        long start = barStart + each * static_cast<long>(k);
        // A hold stretches the last chord's span, even across a bar line, instead of adding a
        // span. The spans therefore stay contiguous from tick 0.
        if (tokens[k] == "." || tokens[k] == "-") {
          if (out->empty()) return fail_(t.line, "'.' before any chord");
          out->back().end = start + each;
          continue;
        }
        ChordSpan s;
        if (!ParseChord(tokens[k], &s.chord)) return fail_(t.line, "bad chord " + tokens[k]);
        s.start = start;
        s.end = start + each;
        out->push_back(s);
      }
      prevBar = tokens;
      barStart += score_->barTicks;
    }
    *bars = static_cast<int>(barTexts.size());
    return true;
  }

  // An accompaniment pattern: ~bass, ~arp or ~comp with a step pattern per bar (bars split by
  // '/' cycle), or ~pad; options oN (octave) and vN (loudness in percent).
  bool ReadStyle(const TrackText& t, const Instrument& inst, const std::vector<ChordSpan>& chords, long ticks,
                 std::vector<ScoreNote>* notes) {
    std::vector<std::string> w = Words(t.text);
    // The caller only passes tracks whose first word starts with '~'.
    const std::string style = w[0].substr(1);
    if (chords.empty()) return fail_(t.line, "~" + style + " without a chord line");
    std::vector<std::string> patterns;
    std::size_t k = 1;
    if (style == "bass" || style == "arp" || style == "comp") {
      if (w.size() < 2) return fail_(t.line, "~" + style + " wants a pattern");
      std::string cur;
      // Example: "R.F./R.A." plays the first pattern on even bars and the second on odd bars.
      for (char c : w[1] + "/") {
        if (c == '/') {
          patterns.push_back(cur);
          cur.clear();
        } else {
          cur += c;
        }
      }
      k = 2;
    } else if (style != "pad") {
      return fail_(t.line, "no style ~" + style);
    }
    // Bass sits around octave 2 and the other styles around octave 4, unless `oN` is given.
    int octave = style == "bass" ? 2 : 4;
    double vel = 1.0;
    for (; k < w.size(); ++k) {
      double v;
      if (w[k].size() > 1 && w[k][0] == 'o' && ToNumber(w[k].substr(1), &v)) octave = static_cast<int>(v);
      else if (w[k].size() > 1 && w[k][0] == 'v' && ToNumber(w[k].substr(1), &v)) vel = v / 100.0;
      else return fail_(t.line, "bad option " + w[k]);
    }
    std::vector<int> prev;
    if (style == "pad") {
      // A pad holds every pitch of each chord's voicing for the chord's whole span, with each
      // voicing led from the previous one.
      for (const ChordSpan& s : chords) {
        prev = Voicing(s.chord, octave, prev);
        for (int p : prev) {
          ScoreNote n;
          n.start = s.start;
          n.length = n.held = s.end - s.start;
          n.pitches.push_back({0, p});
          n.velocity = vel;
          notes->push_back(n);
        }
      }
      return true;
    }
    for (const std::string& p : patterns) {
      if (p.empty() || score_->barTicks % static_cast<long>(p.size()) != 0) {
        return fail_(t.line, "pattern \"" + p + "\" does not split the bar");
      }
    }
    // Voicing is recomputed only when the chord span changes, so `prev` carries voice leading from
    // chord to chord.
    const ChordSpan* voiced = nullptr;
    std::vector<std::size_t> open;  // the notes (in made) that a '-' extends
    std::vector<ScoreNote> made;
    // One pattern pass per bar, for as many bars as the section has.
    for (long bar = 0; bar * score_->barTicks < ticks; ++bar) {
      const std::string& p = patterns[static_cast<std::size_t>(bar) % patterns.size()];
      long step = score_->barTicks / static_cast<long>(p.size());
      for (std::size_t s = 0; s < p.size(); ++s) {
        long tick = bar * score_->barTicks + step * static_cast<long>(s);
        const ChordSpan* span = ChordAt(chords, tick);
        if (!span) return fail_(t.line, "no chord at bar " + std::to_string(bar + 1));
        if (span != voiced) {
          prev = Voicing(span->chord, octave, prev);
          voiced = span;
        }
        char c = p[s];
        if (c == '.') {
          // A rest ends the notes a following '-' could extend.
          open.clear();
          continue;
        }
        if (c == '-') {
          for (std::size_t o : open) {
            made[o].length += step;
            // An extension adds a step to every note of the last struck step. The gap before the
            // next note is the same as for a new note.
            made[o].held = made[o].length - std::min(step / 8, kTicksPerBeat / 4);
          }
          continue;
        }
        std::vector<int> pitches;
        const Chord& ch = span->chord;
        if (style == "bass") {
          int root = PlaceBass(ch.bass, octave);
          // `root` is the sounding bass note (the slash bass if given), and rootPc is the chord's
          // root placed at or above it.
          int rootPc = PlaceBass(ch.root, octave);
          if (rootPc < root) rootPc += 12;
          // Places root + iv within the octave above the bass note, strictly above it unless iv is
          // a whole octave. Example, C/E in octave 2: the bass is E2 (40) and the root C3 (48), so
          // T gives E3 (52) and F gives G2 (43).
          auto above = [&](int iv) {
            int pitch = rootPc + iv;
            while (pitch - 12 > root) pitch -= 12;
            while (pitch <= root && iv % 12 != 0) pitch += 12;
            return pitch;
          };
          switch (c) {
            case 'R': pitches.push_back(root); break;
            case 'O': pitches.push_back(root + 12); break;
            case 'T': pitches.push_back(above(ThirdOf(ch))); break;
            case 'F': pitches.push_back(above(FifthOf(ch))); break;
            case 'S': pitches.push_back(SeventhOf(ch) == 12 ? root + 12 : above(SeventhOf(ch))); break;
            // The fifth an octave below what F plays.
            case 'L': pitches.push_back(above(FifthOf(ch)) - 12); break;
            case 'A': {
              // The chord after this span. At the section's end it wraps to the first chord, so a
              // repeated section approaches its own start.
              const ChordSpan* next = ChordAt(chords, span->end);
              if (!next) next = &chords.front();
              int target = PlaceBass(next->chord.bass, octave);
              // Moves the target to within a tritone of the current bass, then approaches it by a
              // semitone from below when rising or level, and from above when falling.
              if (target - root > 6) target -= 12;
              if (root - target > 6) target += 12;
              int approach = target >= root ? target - 1 : target + 1;
              const int floor = 12 * (octave + 1) + 4;
              if (approach < floor) approach += 12;  // never below the bass range
              pitches.push_back(approach);
              break;
            }
            default: return fail_(t.line, std::string("bass step '") + c + "' (R T F S O L A - .)");
          }
        } else if (style == "arp") {
          if (c < '0' || c > '9') return fail_(t.line, std::string("arp step '") + c + "' (0-9 - .)");
          int idx = c - '0';
          int n = static_cast<int>(prev.size());
          // Digits index the voicing and climb an octave per full turn: with three notes, '4' is
          // prev[1] + 12.
          pitches.push_back(prev[static_cast<std::size_t>(idx % n)] + 12 * (idx / n));
        } else {
          if (c != 'x' && c != 'X') return fail_(t.line, std::string("comp step '") + c + "' (x - .)");
          pitches = prev;
        }
        double v = vel * (c == 'X' ? 1.25 : 1.0);
        // On-beat steps are boosted by `accent` and off-beat steps cut by half of it. Example,
        // with accent 0.2: 1.2 against 0.9.
        if (inst.accent > 0) v *= tick % kTicksPerBeat == 0 ? 1.0 + inst.accent : 1.0 - inst.accent * 0.5;
        // Only this step's notes remain extendable by a following '-'.
        open.clear();
        for (int pitch : pitches) {
          ScoreNote n;
          n.start = tick;
          n.length = step;
          n.held = step - std::min(step / 8, kTicksPerBeat / 4);
          n.pitches.push_back({0, pitch});
          n.velocity = v;
          // Records indices into `made` rather than pointers, since push_back may move the notes.
          open.push_back(made.size());
          made.push_back(n);
        }
      }
    }
    notes->insert(notes->end(), made.begin(), made.end());
    return true;
  }

  bool ReadDrums(const TrackText& t, long* ticks, std::vector<ScoreHit>* hits) {
    long bar = 0;
    // Each word is one bar: a groove name, '-' for a silent bar, or name*N for N bars. "|" is only
    // a visual separator.
    for (const std::string& word : Words(t.text)) {
      if (word == "|") continue;
      std::string name = word;
      int count = 1;
      std::size_t star = word.find('*');
      if (star != std::string::npos) {
        name = word.substr(0, star);
        count = std::atoi(word.c_str() + star + 1);
        if (count <= 0 || count > kMaxRepeat) return fail_(t.line, "bad repeat " + word);
      }
      for (int c = 0; c < count; ++c, ++bar) {
        if (name == "-") continue;
        auto it = grooves_.find(name);
        if (it == grooves_.end()) return fail_(t.line, "no groove " + name);
        for (const auto& [drum, steps] : it->second.rows) {
          long n = static_cast<long>(steps.size());
          // Rows are checked when used, and errors point at the groove's own line.
          if (n == 0 || score_->barTicks % n != 0) return fail_(it->second.line, "groove " + name + " does not split the bar");
          long step = score_->barTicks / n;
          for (long s = 0; s < n; ++s) {
            char ch = steps[static_cast<std::size_t>(s)];
            // 'X' is louder and 'o' softer than 'x'. '.' and '-' are silent, and anything else is
            // rejected.
            double v = ch == 'x' ? 1.0 : ch == 'X' ? 1.3 : ch == 'o' ? 0.5 : 0.0;
            if (ch != '.' && ch != '-' && v == 0.0) return fail_(it->second.line, std::string("step '") + ch + "' (x X o .)");
            if (v > 0) hits->push_back({bar * score_->barTicks + s * step, drum, v});
          }
        }
      }
    }
    *ticks = bar * score_->barTicks;
    return true;
  }

  bool BuildSection(const std::string& name, const Section& s, SectionPart* part) {
    std::vector<ChordSpan> chords;
    // The chord line, if present, fixes the section length in bars. Otherwise the first of the
    // drum track or the melody tracks (in name order) does.
    int bars = -1;
    auto ct = s.tracks.find("chords");
    if (ct != s.tracks.end() && !ReadChords(ct->second, &chords, &bars)) return false;
    long ticks = bars >= 0 ? bars * score_->barTicks : -1;
    // The first length seen becomes the section's, and any other track must match it exactly.
    auto agree = [&](long t, int line) {
      if (ticks < 0) ticks = t;
      if (t != ticks) {
        return fail_(line, "section " + name + " is " + std::to_string(ticks / score_->barTicks) +
                               " bars long but this track fills " + std::to_string(t) + " ticks");
      }
      return true;
    };
    auto dt = s.tracks.find("drums");
    if (dt != s.tracks.end()) {
      long t = 0;
      if (!ReadDrums(dt->second, &t, &part->hits) || !agree(t, dt->second.line)) return false;
    }
    for (const auto& [track, text] : s.tracks) {
      // Melody tracks first. Style tracks are read after them because they need the settled length
      // and the chord spans.
      if (track == "chords" || track == "drums" || Words(text.text).empty() || Words(text.text)[0][0] == '~') continue;
      std::string expanded, why;
      if (!ExpandRepeats(text.text, &expanded, &why)) return fail_(text.line, track + ": " + why);
      long end = 0;
      MelodyReader reader(expanded, score_->barTicks);
      // Each track has its own reader starting at tick 0 with the default octave, length, loudness
      // and gate.
      if (!reader.Read(&part->notes[track], &end, &why)) return fail_(text.line, track + ": " + why);
      if (!agree(end, text.line)) return false;
    }
    // A section with no length-giving track, or with zero length, is rejected.
    if (ticks <= 0) return fail_(s.line, "section " + name + " has no length");
    for (const auto& [track, text] : s.tracks) {
      if (track == "chords" || track == "drums" || Words(text.text).empty() || Words(text.text)[0][0] != '~') continue;
      std::size_t vi = 0;
      // Cannot miss, because section track names were checked against declared voices while
      // reading.
      VoiceIndex(track, &vi);
      if (!ReadStyle(text, score_->voices[vi].inst, chords, ticks, &part->notes[track])) return false;
    }
    part->ticks = ticks;
    part->chords = chords;
    return true;
  }

  bool Build(const std::vector<std::string>& formWords, int formLine) {
    // Each section is built once, on first use, and reused for each of its appearances in the
    // form.
    std::map<std::string, SectionPart> parts;
    long offset = 0;
    for (const std::string& word : formWords) {
      std::string name = word;
      int count = 1;
      std::size_t star = word.find('*');
      if (star != std::string::npos) {
        name = word.substr(0, star);
        count = std::atoi(word.c_str() + star + 1);
        if (count <= 0 || count > kMaxRepeat) return fail_(formLine, "bad repeat " + word);
      }
      auto it = sections_.find(name);
      if (it == sections_.end()) return fail_(formLine, "no section " + name);
      // parts[name] is inserted before BuildSection fills it. A failure returns at once, so the
      // half-built entry is never used.
      if (!parts.count(name) && !BuildSection(name, it->second, &parts[name])) return false;
      const SectionPart& part = parts[name];
      for (int c = 0; c < count; ++c) {
        for (const auto& [track, notes] : part.notes) {
          std::size_t vi = 0;
          VoiceIndex(track, &vi);
          // Copied per repetition and shifted by the running offset, the tick where this
          // repetition begins.
          for (ScoreNote n : notes) {
            n.start += offset;
            score_->voices[vi].notes.push_back(n);
          }
        }
        for (ScoreHit h : part.hits) {
          h.tick += offset;
          score_->hits.push_back(h);
        }
        for (ScoreChord ch : part.chords) {
          ch.start += offset;
          ch.end += offset;
          score_->chords.push_back(ch);
        }
        offset += part.ticks;
        // One form entry per repetition, with its length in bars.
        score_->form.push_back({name, static_cast<int>(part.ticks / score_->barTicks)});
      }
    }
    score_->totalTicks = offset;
    score_->bars = static_cast<int>(offset / score_->barTicks);
    if (TickSeconds(*score_, offset) > kMaxSeconds) return fail_(formLine, "the form plays longer than ten minutes");
    for (ScoreVoice& v : score_->voices) {
      // Stable sorting keeps notes with equal starts, such as chord pitches, in the order they
      // were written.
      std::stable_sort(v.notes.begin(), v.notes.end(), [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    }
    std::stable_sort(score_->hits.begin(), score_->hits.end(), [](const ScoreHit& a, const ScoreHit& b) { return a.tick < b.tick; });
    return true;
  }

  Score* score_;
  Fail fail_;
  std::map<std::string, Groove> grooves_;
  std::map<std::string, Section> sections_;
};

}  // namespace

Score::Score() {
  // Every drum starts at full gain until `kit` changes it.
  for (double& g : drumGain) g = 1.0;
}

// A chord symbol: an uppercase root with an optional # or b, a quality matched exactly from the
// table, then an optional /bass note. Example, "Bb7/D": root 10, intervals {0,4,7,10}, bass 2.
bool ParseChord(const std::string& symbol, Chord* out) {
  static const int kPc[7] = {9, 11, 0, 2, 4, 5, 7};
  std::string s = symbol;
  std::string bassText;
  std::size_t slash = s.find('/');
  if (slash != std::string::npos) {
    bassText = s.substr(slash + 1);
    s = s.substr(0, slash);
    // "C/" is rejected, because a slash must be followed by a note.
    if (bassText.empty()) return false;
  }
  auto note = [&](const std::string& t, std::size_t* used, int* pc) {
    if (t.empty() || t[0] < 'A' || t[0] > 'G') return false;
    *pc = kPc[t[0] - 'A'];
    *used = 1;
    if (t.size() > 1 && (t[1] == '#' || t[1] == 'b')) {
      *pc += t[1] == '#' ? 1 : -1;
      *used = 2;
    }
    *pc = Mod12(*pc);
    return true;
  };
  std::size_t used = 0;
  Chord c;
  if (!note(s, &used, &c.root)) return false;
  std::string q = s.substr(used);
  static const std::pair<const char*, std::vector<int>> kQualities[] = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
      {"M7", {0, 4, 7, 11}},     {"m7", {0, 3, 7, 10}},     {"mM7", {0, 3, 7, 11}},    {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},   {"aug", {0, 4, 8}},        {"+", {0, 4, 8}},
      {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},       {"7sus4", {0, 5, 7, 10}},  {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},      {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},  {"9", {0, 4, 7, 10, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"5", {0, 7}}};
  bool found = false;
  for (const auto& [name, ivs] : kQualities) {
    if (q == name) {
      c.intervals = ivs;
      found = true;
      break;
    }
  }
  // An unlisted quality, or a lowercase one such as "min", fails.
  if (!found) return false;
  c.bass = c.root;
  if (!bassText.empty()) {
    std::size_t bu = 0;
    // The bass must be exactly one note name, so "C/Dm" fails.
    if (!note(bassText, &bu, &c.bass) || bu != bassText.size()) return false;
  }
  *out = c;
  return true;
}

bool ParseScore(const std::string& text, Score* score, std::string* error) {
  *score = Score{};
  ScoreReader reader(score, error);
  return reader.Read(text);
}

double TickSeconds(const Score& score, long tick) {
  long beat = tick / kTicksPerBeat;
  double f = static_cast<double>(tick % kTicksPerBeat) / kTicksPerBeat;
  // Swing moves the middle of each beat to `swing` of the way through it, stretching the first
  // half and squeezing the second. Example, swing 2/3 at tempo 120: the off-beat eighth after beat
  // 1 sounds at (1 + 0.667) * 0.5 = 0.833 s instead of 0.75 s.
  if (score.swing != 0.5) f = f < 0.5 ? f / 0.5 * score.swing : score.swing + (f - 0.5) / 0.5 * (1 - score.swing);
  return (static_cast<double>(beat) + f) * 60.0 / score.tempo;
}

// The score's full length in seconds times the sample rate, rounded to the nearest sample.
long LoopSamples(const Score& score) { return std::lround(TickSeconds(score, score.totalTicks) * kRate); }

}  // namespace content::sound
