// The roster sources' parser and the writers of the save texts' line layouts.
#include "rosters/roster_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/detail/encoding.h"

namespace content::rosters {
namespace {

// Splits a line into blank-separated words. Space, tab and carriage return all count as blanks, so
// CR LF sources parse like LF ones. Each word is a view into the caller's text, which must outlive
// the result; for example "bat  A | B" yields "bat", "A", "B".
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // "|" only groups columns for the reader's eye. (UTF-8 never hides an ASCII byte inside a
    // character, so a plain byte test is safe.)
    if (j > i && line.substr(i, j - i) != "|") out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Accepts a token only if from_chars consumes all of it. So "12x" and an empty token fail, while
// "-3" parses in base 10. A hex value is read without any prefix.
bool Number(std::string_view s, long long* value, int base = 10) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *value, base);
  return ec == std::errc() && p == end;
}

// 32-bit FNV-1a over the bytes. Each player gets a fixed hash from his name, so the filled-in
// career fields and the jitter are the same on every run.
std::uint32_t Fnv(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Converts to CP932 and fails if any character has no CP932 form, or if the result is empty or
// fills the whole buffer. Keeping the size below capacity leaves at least one zero byte, so a
// 16-byte field takes at most 15 bytes. The buffer is zeroed first so no earlier bytes trail the
// text.
bool CopyText(std::string_view utf8, char* dest, std::size_t capacity, std::string* why) {
  bool lossless = true;
  std::string cp = kit::Utf8ToCp932(utf8, &lossless);
  if (!lossless) {
    *why = "not encodable in CP932: " + std::string(utf8);
    return false;
  }
  if (cp.empty() || cp.size() >= capacity) {
    *why = "too long for its field: " + std::string(utf8);
    return false;
  }
  std::memset(dest, 0, capacity);
  std::memcpy(dest, cp.data(), cp.size());
  return true;
}

// The code goes into an 8-byte field: up to 7 characters plus the zero byte the memset leaves.
bool PictureCode(std::string_view code, char* dest, std::string* why) {
  bool ok = !code.empty() && code.size() <= 7;
  for (char c : code) ok = ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
  if (!ok) {
    *why = "a picture code is 1 to 7 of [a-z0-9_]: " + std::string(code);
    return false;
  }
  std::memset(dest, 0, 8);
  std::memcpy(dest, code.data(), code.size());
  return true;
}

// Built once on first use; the keys are the words accepted before the colon of a pitch token.
const std::map<std::string_view, int>& PitchNames() {
  static const std::map<std::string_view, int> names = {
      {"slider", kSlider}, {"curve", kCurve}, {"fork", kFork}, {"sinker", kSinker}, {"shoot", kShoot},
      {"twoseam", kTwoSeam}, {"changeup", kChangeUp}, {"knuckle", kKnuckle}};
  return names;
}

// What every row carries after its abilities: pitches (pitchers) and key=value options.
struct Options {
  bool development = false;
  // Each has* flag tells FillCareer that the source gave the value, so an explicit 0 is kept
  // rather than replaced by a derived one.
  long long rank = 0, pay = 0, years = 0, durability = 0;
  bool hasRank = false, hasPay = false, hasYears = false, hasDurability = false;
};

// Accepts the bare flag "dev" or key=value with an integer value for rank, pay, years or dur. A
// repeated key keeps its last value, and any other token fails with the token in the message.
bool ParseOption(std::string_view token, Options* o, std::string* why) {
  if (token == "dev") {
    o->development = true;
    return true;
  }
  std::size_t eq = token.find('=');
  long long v = 0;
  if (eq == std::string_view::npos || !Number(token.substr(eq + 1), &v)) {
    *why = "unknown option " + std::string(token);
    return false;
  }
  std::string_view key = token.substr(0, eq);
  if (key == "rank") {
    o->rank = v;
    o->hasRank = true;
  } else if (key == "pay") {
    o->pay = v;
    o->hasPay = true;
  } else if (key == "years") {
    o->years = v;
    o->hasYears = true;
  } else if (key == "dur") {
    o->durability = v;
    o->hasDurability = true;
  } else {
    *why = "unknown option " + std::string(token);
    return false;
  }
  return true;
}

// The quick result's terms but mental.
std::int64_t StrengthWithoutMental(const PlayerRecord& p) {
  // Widened to 64 bits before the twelve 32-bit terms are added; velocity counts three times.
  return std::int64_t{p.contactRight} + p.contactLeft + p.power + p.wrist + p.speed + p.battingEye + p.catching +
         p.armStrength + 3 * std::int64_t{p.velocity} + p.pitchPower + p.control + p.stamina;
}

// Display-only fields the source may leave out: deterministic from the name and the age.
void FillCareer(PlayerRecord& p, const Options& o, std::uint32_t hash) {
  p.registered = o.development ? 0 : 1;
  // Example for a player aged 25 with no options: years = clamp(25 - 21, 1, 18) = 4. His draftRank
  // is 1 + hash % 6, in 1..6. His salary is 440 + 4 * 180 plus 0 to 19 steps of 40, so 1160 to
  // 1920. Durability falls in 200..899.
  long long years = o.hasYears ? o.years : std::clamp<long long>(static_cast<long long>(p.age) - 21, 1, 18);
  p.proYears = static_cast<std::int16_t>(years);
  if (o.hasRank) {
    p.draftRank = static_cast<std::int32_t>(o.rank);
  } else {
    // A development player gets registered 0, a negative draftRank of -1 to -3 and, below, a
    // salary of 240 to 400 in steps of 20.
    p.draftRank = o.development ? -static_cast<std::int32_t>(1 + hash % 3) : static_cast<std::int32_t>(1 + hash % 6);
  }
  if (o.hasPay) {
    p.salary = static_cast<std::int32_t>(o.pay);
  } else if (o.development) {
    p.salary = static_cast<std::int32_t>(240 + (hash >> 8) % 9 * 20);
  } else {
    p.salary = static_cast<std::int32_t>(440 + years * 180 + (hash >> 8) % 20 * 40);
  }
  p.durability = o.hasDurability ? static_cast<std::int32_t>(o.durability) : static_cast<std::int32_t>(200 + (hash >> 4) % 700);
}

// Holds the running settings tier_, strength_ and squad_, which a setting line changes for every
// row after it. Rows are appended to out_ in source order. Their balancing offsets are collected
// for CentreOffsets, which runs once the whole text is read.
class Parser {
 public:
  Parser(std::string_view name, Source* out) : name_(name), out_(out) { out_->name = std::string(name); }

  // Lines are counted from 1, including blank and comment-only lines, so a message points at the
  // right source line. Everything from the first '#' is dropped. Reading stops at the first bad
  // line with "name:line: reason".
  bool Run(std::string_view text, std::string* error) {
    int lineNo = 0;
    while (!text.empty()) {
      std::size_t nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      // A last line without a newline is still read: find returns npos, substr takes the rest and
      // the loop ends.
      text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
      ++lineNo;
      std::size_t hash = line.find('#');
      if (hash != std::string_view::npos) line = line.substr(0, hash);
      std::vector<std::string_view> t = Tokens(line);
      if (t.empty()) continue;
      std::string why;
      if (!Line(t, &why)) {
        *error = name_ + ":" + std::to_string(lineNo) + ": " + why;
        return false;
      }
    }
    // Runs only after every row is read, since a squad's mean offset needs all of its rows.
    CentreOffsets();
    return true;
  }

 private:
  bool Line(const std::vector<std::string_view>& t, std::string* why) {
    std::string_view kind = t[0];
    if (kind == "header") return Header(t, why);
    if (kind == "colours") return Colours(t, why);
    if (kind == "tier" || kind == "strength" || kind == "squad") return Setting(t, why);
    if (kind == "bat") return Batter(t, why);
    if (kind == "pit") return Pitcher(t, why);
    if (kind == "coach") return Coach(t, why);
    if (kind == "trade") return Trade(t, why);
    *why = "unknown line kind " + std::string(kind);
    return false;
  }

  // The limits are checked after conversion, so they count CP932 bytes, not characters.
  bool Header(const std::vector<std::string_view>& t, std::string* why) {
    if (t.size() != 3) {
      *why = "header takes two words";
      return false;
    }
    bool ok1 = true, ok2 = true;
    out_->header1 = kit::Utf8ToCp932(t[1], &ok1);
    out_->header2 = kit::Utf8ToCp932(t[2], &ok2);
    if (!ok1 || !ok2 || out_->header1.size() > 63 || out_->header2.size() > 15) {
      *why = "header words must be CP932, at most 63 and 15 bytes";
      return false;
    }
    return true;
  }

  bool Colours(const std::vector<std::string_view>& t, std::string* why) {
    long long cap = 0, uniform = 0;
    if (t.size() != 3 || !Number(t[1], &cap, 16) || !Number(t[2], &uniform, 16)) {
      *why = "colours takes two RGB hex values";
      return false;
    }
    out_->capRgb = static_cast<std::uint32_t>(cap);
    out_->uniformRgb = static_cast<std::uint32_t>(uniform);
    return true;
  }

  // Only changes parser state, so it affects only the rows below it. tier raises batters' contact
  // and pitchers' sharpness by 3 per step. A strength of 0 turns balancing off, and squad files
  // the following rows.
  bool Setting(const std::vector<std::string_view>& t, std::string* why) {
    long long v = 0;
    if (t.size() != 2 || !Number(t[1], &v)) {
      *why = std::string(t[0]) + " takes one number";
      return false;
    }
    if (t[0] == "tier") tier_ = static_cast<int>(v);
    if (t[0] == "strength") strength_ = static_cast<int>(v);
    if (t[0] == "squad") squad_ = static_cast<int>(v);
    return true;
  }

  // name, short name, picture code, age, hand: the start of every player row.
  bool Person(const std::vector<std::string_view>& t, PlayerRecord& p, std::string* why) {
    // Callers have checked that t holds the name columns. The order here is full name, short name,
    // picture code; coach and trade lines put the picture code second.
    if (!CopyText(t[1], p.fullName, sizeof p.fullName, why)) return false;
    if (!CopyText(t[2], p.shortName, sizeof p.shortName, why)) return false;
    if (!PictureCode(t[3], p.pictureCode, why)) return false;
    long long age = 0;
    if (!Number(t[4], &age) || age < 15 || age > 60) {
      *why = "bad age " + std::string(t[4]);
      return false;
    }
    p.age = static_cast<std::uint32_t>(age);
    if (t[5] != "R" && t[5] != "L") {
      *why = "hand is R or L";
      return false;
    }
    p.hand = t[5] == "R" ? kRightHanded : kLeftHanded;
    p.squad = static_cast<std::int16_t>(squad_);
    p.practice = kPracticeGeneral;
    return true;
  }

  // Reads count integers starting at word "from", each at least zero. Words after them are left
  // for Finish.
  bool Values(const std::vector<std::string_view>& t, std::size_t from, std::size_t count,
              std::vector<long long>* v, std::string* why) {
    if (t.size() < from + count) {
      *why = "expected " + std::to_string(count) + " values after the name columns";
      return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
      long long x = 0;
      if (!Number(t[from + i], &x) || x < 0) {
        *why = "bad value " + std::string(t[from + i]);
        return false;
      }
      v->push_back(x);
    }
    return true;
  }

  // Must come last in Batter and Pitcher, because balancing sums the abilities already set. Reads
  // the row's tail, fills the derived fields and mental, then appends the record.
  bool Finish(PlayerRecord& p, const std::vector<std::string_view>& t, std::size_t from, bool pitcher, std::string* why) {
    Options o;
    int slot = 0;
    for (std::size_t i = from; i < t.size(); ++i) {
      std::size_t colon = t[i].find(':');
      // Only a pitcher's words with a colon are pitches, seven at most. On a batter such a word
      // goes to ParseOption and fails as an unknown option. Unused slots stay zero from the
      // record's value-initialisation.
      if (pitcher && colon != std::string_view::npos) {
        auto type = PitchNames().find(t[i].substr(0, colon));
        long long level = 0;
        if (type == PitchNames().end() || !Number(t[i].substr(colon + 1), &level) || slot >= 7) {
          *why = "bad pitch " + std::string(t[i]);
          return false;
        }
        p.pitchType[slot] = type->second;
        p.pitchLevel[slot] = static_cast<std::int32_t>(level);
        ++slot;
        continue;
      }
      if (!ParseOption(t[i], &o, why)) return false;
    }
    // The hash is of the full name as written in UTF-8, so renaming a player changes his derived
    // fields and his jitter.
    const std::uint32_t hash = Fnv(t[1]);
    FillCareer(p, o, hash);
    if (strength_ > 0) {
      // Balance the quick result: every player of a squad sums to its target, within +-50.
      const std::int64_t jitter = static_cast<std::int64_t>(hash % 91) - 45;
      // Example: strength 5000, jitter 0 and abilities summing to 5100 give mental -100. A batter
      // then gives up 150 of control (300 to 150) to lift mental to 50; a pitcher would give it
      // from catching.
      std::int64_t mental = strength_ + jitter - StrengthWithoutMental(p);
      // A strong player makes room by giving up free values he never uses in a match.
      std::uint32_t* freeFields[3] = {&p.control, &p.pitchPower, &p.catching};
      for (std::uint32_t* f : pitcher ? std::vector<std::uint32_t*>{freeFields[2]}
                                      : std::vector<std::uint32_t*>{freeFields[0], freeFields[1]}) {
        // Each step takes just enough to reach 50, or the whole field if that is less. So either
        // mental reaches 50 or the field reaches 0, and each field takes at most one step.
        while (mental < 50 && *f > 0) {
          std::uint32_t step = std::min<std::uint32_t>(*f, static_cast<std::uint32_t>(50 - mental));
          *f -= step;
          mental += step;
        }
      }
      if (mental < 50) {
        *why = "abilities exceed the squad's strength target";
        return false;
      }
      p.mental = static_cast<std::uint32_t>(mental);
      // Records the jitter under the index the player is about to take, so CentreOffsets can
      // correct this record later.
      offsets_.push_back({squad_, strength_, out_->players.size(), jitter});
    } else {
      // Without a strength target every player gets a fixed mental of 500 and no offset.
      p.mental = 500;
    }
    out_->players.push_back(p);
    return true;
  }

  // bat name short code age hand pos | cR cL power wrist eye | speed run steal |
  //     arm throw accuracy catching step lead [options]
  bool Batter(const std::vector<std::string_view>& t, std::string* why) {
    // Seven words cover the kind, the five name columns and the position; Values checks the
    // fourteen numbers after them.
    if (t.size() < 7) {
      *why = "a bat row needs its name columns";
      return false;
    }
    PlayerRecord p{};
    if (!Person(t, p, why)) return false;
    long long position = 0;
    if (!Number(t[6], &position) || position < 2 || position > 9) {
      *why = "a batter's position is 2..9";
      return false;
    }
    p.position = static_cast<std::int16_t>(position);
    std::vector<long long> v;
    if (!Values(t, 7, 14, &v, why)) return false;
    // Both contact values move up by 3 per tier step.
    const std::int64_t shift = 3 * static_cast<std::int64_t>(tier_);
    p.contactRight = static_cast<std::uint32_t>(v[0] + shift);
    p.contactLeft = static_cast<std::uint32_t>(v[1] + shift);
    p.power = static_cast<std::uint32_t>(v[2]);
    p.wrist = static_cast<std::uint32_t>(v[3]);
    p.battingEye = static_cast<std::uint32_t>(v[4]);
    p.speed = static_cast<std::uint32_t>(v[5]);
    p.baseRunning = static_cast<std::uint32_t>(v[6]);
    p.stealing = static_cast<std::uint32_t>(v[7]);
    p.armStrength = static_cast<std::uint32_t>(v[8]);
    p.throwingSpeed = static_cast<std::uint32_t>(v[9]);
    p.throwingAccuracy = static_cast<std::uint32_t>(v[10]);
    p.catching = static_cast<std::uint32_t>(v[11]);
    p.firstStep = static_cast<std::uint32_t>(v[12]);
    p.catcherLead = static_cast<std::uint32_t>(v[13]);
    // A fielder's pitching values never enter a match; they are the quick result's free terms.
    p.velocity = 110;
    p.pitchPower = 300;
    p.control = 300;
    p.stamina = 50;
    p.sharpness = 300;
    p.quickDelivery = 300;
    // Pitches and options would start after 7 + 14 words.
    return Finish(p, t, 21, false, why);
  }

  // pit name short code age hand | velocity pitchPower control stamina sharpness quick |
  //     pitches (type:level) [options]
  bool Pitcher(const std::vector<std::string_view>& t, std::string* why) {
    // Six words are the kind and the name columns; the six numbers and the tail follow.
    if (t.size() < 6) {
      *why = "a pit row needs its name columns";
      return false;
    }
    PlayerRecord p{};
    if (!Person(t, p, why)) return false;
    p.position = kPitcher;
    std::vector<long long> v;
    if (!Values(t, 6, 6, &v, why)) return false;
    p.velocity = static_cast<std::uint32_t>(v[0]);
    p.pitchPower = static_cast<std::uint32_t>(v[1]);
    p.control = static_cast<std::uint32_t>(v[2]);
    p.stamina = static_cast<std::int32_t>(v[3]);
    // The tier shift lands on sharpness for pitchers, as it lands on contact for batters.
    p.sharpness = static_cast<std::uint32_t>(v[4] + 3 * static_cast<std::int64_t>(tier_));
    p.quickDelivery = static_cast<std::uint32_t>(v[5]);
    // A pitcher never bats (the designated hitter bats for him) and fields no ball in play.
    p.contactRight = p.contactLeft = 300;
    p.power = 300;
    p.wrist = 200;
    p.battingEye = 150;
    p.speed = 700;
    p.baseRunning = 700;
    p.stealing = 100;
    p.armStrength = 700;
    p.throwingSpeed = 600;
    p.throwingAccuracy = 2000;
    p.catching = 3000;
    p.firstStep = 3000;
    p.catcherLead = 0;
    // The tail starts after 6 + 6 words; its pitches fill slots in the order written.
    return Finish(p, t, 12, true, why);
  }

  // coach name picture short age skill manManagement salary
  bool Coach(const std::vector<std::string_view>& t, std::string* why) {
    // Exactly eight words, so a coach row takes no options.
    if (t.size() != 8) {
      *why = "coach takes name, picture, short name, age, skill, man-management, salary";
      return false;
    }
    CoachRecord c{};
    if (!CopyText(t[1], c.fullName, sizeof c.fullName, why)) return false;
    if (!PictureCode(t[2], c.pictureCode, why)) return false;
    if (!CopyText(t[3], c.shortName, sizeof c.shortName, why)) return false;
    long long v[4];
    for (int i = 0; i < 4; ++i) {
      if (!Number(t[4 + i], &v[i])) {
        *why = "bad coach value " + std::string(t[4 + i]);
        return false;
      }
    }
    c.age = static_cast<std::int16_t>(v[0]);
    c.coachingSkill = static_cast<std::int32_t>(v[1]);
    c.manManagement = static_cast<std::int32_t>(v[2]);
    c.salary = static_cast<std::int32_t>(v[3]);
    // Coaches are filed by their order in the source, three per squad. For example, the fifth
    // coach gets 1 + 4 / 3 = 2.
    c.squad = static_cast<std::int16_t>(1 + out_->coaches.size() / 3);
    out_->coaches.push_back(c);
    return true;
  }

  // trade name picture short
  bool Trade(const std::vector<std::string_view>& t, std::string* why) {
    if (t.size() != 4) {
      *why = "trade takes name, picture, short name";
      return false;
    }
    // A scratch player record lends its fixed-size fields, so a candidate passes the same length
    // and CP932 checks as a player. The zero-terminated buffers are then copied into strings.
    PlayerRecord scratch{};
    if (!CopyText(t[1], scratch.fullName, sizeof scratch.fullName, why)) return false;
    if (!PictureCode(t[2], scratch.pictureCode, why)) return false;
    if (!CopyText(t[3], scratch.shortName, sizeof scratch.shortName, why)) return false;
    out_->candidates.push_back({scratch.fullName, scratch.pictureCode, scratch.shortName});
    return true;
  }

  // The offsets of one squad average zero, so that a squad and its CPU opponent, balanced to the
  // same target, are even on the mean and differ only player by player.
  void CentreOffsets() {
    // For each balanced row, averages the offsets of all rows with the same squad and strength,
    // then subtracts that mean from the row's mental. The mean rounds half away from zero: offsets
    // 10, -3 and 20 sum to 27, giving (27 + 1) / 3 = 9. The group always includes the row itself,
    // so n is never zero.
    for (const Offset& group : offsets_) {
      std::int64_t sum = 0, n = 0;
      for (const Offset& o : offsets_) {
        if (o.squad == group.squad && o.strength == group.strength) {
          sum += o.value;
          ++n;
        }
      }
      const std::int64_t mean = (sum >= 0 ? sum + n / 2 : sum - n / 2) / n;
      out_->players[group.player].mental = static_cast<std::uint32_t>(out_->players[group.player].mental - mean);
    }
  }

  struct Offset {
    int squad, strength;
    std::size_t player;
    std::int64_t value;
  };
  std::vector<Offset> offsets_;
  std::string name_;
  Source* out_;
  int tier_ = 0;
  int strength_ = 0;
  int squad_ = 1;
};

// Each number carries its leading blank, so a line is the text fields followed by " n" per value.
void Append(std::string& s, long long v) {
  s += ' ';
  s += std::to_string(v);
}

}  // namespace

// Clears out first so nothing from an earlier parse remains; on failure out holds the rows read
// before the bad line.
bool Parse(std::string_view name, std::string_view utf8, Source* out, std::string* error) {
  *out = Source{};
  return Parser(name, out).Run(utf8, error);
}

// Starts with the CP932 name, picture code and short name, then writes the numbers in save order.
// Salary and proYears are dropped only for kCpuFarm, and draftRank is kept only for kPlayer.
std::string PlayerLine(const PlayerRecord& p, Layout layout) {
  std::string s = std::string(p.fullName) + ' ' + p.pictureCode + ' ' + p.shortName;
  // Unsigned abilities are written as their values, 16-bit fields as signed numbers.
  const long long values[] = {p.spare1, p.age, p.registered, p.spare2, p.position, p.contactRight, p.contactLeft,
                              p.power, p.wrist, p.battingEye, p.speed, p.baseRunning, p.stealing, p.armStrength,
                              p.throwingSpeed, p.throwingAccuracy, p.catching, p.firstStep, p.catcherLead,
                              p.mental, p.velocity, p.pitchPower, p.control, p.stamina, p.sharpness,
                              p.quickDelivery};
  for (long long v : values) Append(s, v);
  // All seven pitch slots are written as type-level pairs, so an unused slot appears as "0 0".
  for (int j = 0; j < 7; ++j) {
    Append(s, p.pitchType[j]);
    Append(s, p.pitchLevel[j]);
  }
  Append(s, p.durability);
  Append(s, p.squad);
  Append(s, p.practice);
  if (layout != Layout::kCpuFarm) Append(s, p.salary);
  Append(s, p.hand);
  if (layout == Layout::kPlayer) Append(s, p.draftRank);
  if (layout != Layout::kCpuFarm) Append(s, p.proYears);
  s += "\r\n";
  return s;
}

// The text fields come in the same order as on a player line, followed by four numbers.
std::string CoachLine(const CoachRecord& c) {
  // Skill comes before man-management in the file, the reverse of the record.
  std::string s = std::string(c.fullName) + ' ' + c.pictureCode + ' ' + c.shortName;
  Append(s, c.age);
  Append(s, c.coachingSkill);
  Append(s, c.manManagement);
  Append(s, c.salary);
  s += "\r\n";
  return s;
}

// Three text fields only; the strings are already CP932.
std::string CandidateLine(const Source::Candidate& c) {
  return c.fullName + ' ' + c.pictureCode + ' ' + c.shortName + "\r\n";
}

}  // namespace content::rosters
