// The parts the roster screens share: a player's detail panel with its ability details, the
// season statistics of a first-squad player, and the practice strip with its pitch-drill menu.
#include <cstdio>

#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr int kStripColour = 0x6495ED;
constexpr int kMenuTextColour = 0xA495ED;
// The hand is written in a pale green that needs a dark ground, beside the portrait where the
// screens behind the panel are light (the hub's whiteboard, the trade's white): it stands on a
// dark plate of its own, 2 px around its cell.
constexpr int kHandX = 110, kHandY = 50, kHandColour = 0xBC8F8F;
constexpr int kHandPlateColour = 0x4208;

// Reinterprets an unsigned field as signed for the %d formats, so a stored value of 2^31 or more
// is shown as a negative number.
std::int32_t S(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// One ability shown beside the summary line the pointer is on.
struct Detail {
  // A printf format taking one int, filled from the field named by value.
  const char* format;
  // A pointer to member, read as p.*value, so one table serves every player record.
  std::uint32_t PlayerRecord::*value;
  // The row the text is drawn on, which can lie outside the pointer band that selects it.
  int y;
};
struct DetailGroup {
  int y1, y2;  // the pointer's rows, both included
  // Only the first count entries are read; the rest stay zero.
  Detail rows[3];
  int count;
};
// Each band is one 30 px row of the summary column that DrawPlayerPanel draws from y 150 down. For
// example, the pointer at y 215 falls in 210..239, so the three running abilities appear at y 185,
// 215 and 245.
const DetailGroup kDetailGroups[] = {
    {150, 179, {{"右巧打 %d", &PlayerRecord::contactRight, 150}, {"左巧打 %d", &PlayerRecord::contactLeft, 180}}, 2},
    {180, 209, {{"パワー %d", &PlayerRecord::power, 165}, {"リスト %d", &PlayerRecord::wrist, 195}}, 2},
    {210, 239,
     {{"脚力 %d", &PlayerRecord::speed, 185},
      {"ﾍﾞｰｽﾗﾝﾆﾝｸﾞ %d", &PlayerRecord::baseRunning, 215},
      {"盗塁 %d", &PlayerRecord::stealing, 245}},
     3},
    {240, 269,
     {{"自肩 %d", &PlayerRecord::armStrength, 215},
      {"投げる速さ %d", &PlayerRecord::throwingSpeed, 245},
      {"送球精度 %d", &PlayerRecord::throwingAccuracy, 275}},
     3},
    {270, 299, {{"捕球 %d", &PlayerRecord::catching, 270}, {"一歩目 %d", &PlayerRecord::firstStep, 300}}, 2},
};

void DrawAbilityDetails(const PlayerRecord& p, int x, int y) {
  // Details answer only while the pointer stands in the column of the summary labels, x 5..100.
  if (x < 5 || x > 100) return;
  const int font = gAssets.fontDefault20;
  for (const DetailGroup& g : kDetailGroups) {
    if (y < g.y1 || y > g.y2) continue;
    for (int r = 0; r < g.count; ++r) kit::DrawTextF(150, g.rows[r].y, 0, font, g.rows[r].format, S(p.*g.rows[r].value));
  }
  // This band matches the breaking-ball summary line at y 420. Each of the seven pitch slots gets
  // its own row at 380 + 30 * a.
  if (y >= 420 && y <= 449) {
    static const char* const kFormats[9] = {"",         "スライダー %d", "カーブ %d",       "フォーク %d", "シンカー %d",
                                            "シュート %d", "ツーシーム %d", "チェンジアップ %d", "ナックル %d"};
    for (int a = 0; a < 7; ++a) {
      const int type = p.pitchType[a];
      // The type indexes kFormats directly, so a slot whose type lies outside kSlider..kKnuckle
      // leaves its row empty.
      if (type >= kSlider && type <= kKnuckle) kit::DrawTextF(150, 380 + 30 * a, 0, font, kFormats[type], p.pitchLevel[a]);
    }
  }
  // This band matches the "other" summary at y 450 and lists the six fields that SummarizePlayer
  // averages into it.
  if (y >= 450 && y <= 479) {
    kit::DrawTextF(150, 410, 0, font, "選球眼 %d", S(p.battingEye));
    kit::DrawTextF(150, 440, 0, font, "Ｃリード %d", S(p.catcherLead));
    kit::DrawTextF(150, 470, 0, font, "メンタル %d", S(p.mental));
    kit::DrawTextF(150, 500, 0, font, "キレ %d", S(p.sharpness));
    kit::DrawTextF(150, 530, 0, font, "クイック %d", S(p.quickDelivery));
    kit::DrawTextF(150, 560, 0, font, "体 %d", p.durability);
  }
}

// Maps a practice code to the strip slot whose ring marks it. Codes 0..3 and 5..lastSlot stand for
// themselves, and every pitch-drill code shares slot 4. For example, practice 2 gives slot 2,
// ringed at x 169 + 74 = 243.
int SlotOfPractice(int practice, int lastSlot) {
  if (practice >= 0 && practice <= 3) return practice;
  if (practice >= 5 && practice <= lastSlot) return practice;
  if (practice >= kPracticePitchDrillFirst && practice <= kPracticeAllPitches) return 4;
  return -1;  // the special mark, or a code no slot stands for
}

// SlotX is the ring's centre. The hit box spans the centre plus or minus 16 px across and rows
// 21..49 around the ring's centre row 35; for slot 0 that is x 153..185.
int SlotX(int s) { return 169 + 37 * s; }
bool OnSlot(int s, int x, int y) { return x >= 153 + 37 * s && x <= 185 + 37 * s && y >= 21 && y <= 49; }
// The rectangle of the open drill menu. Its top rows 36..49 overlap the lower part of slot 4.
bool InMenuArea(int x, int y) { return x >= 301 && x <= 383 && y >= 36 && y <= 234; }

}  // namespace

// Codes outside the four groups get 0.
int PositionColour(int position) {
  if (position == kPitcher) return 0xFF0000;
  if (position == kCatcher) return 0x0000FF;
  if (position >= kFirstBase && position <= kShortstop) return 0xFFFF00;
  if (position >= kLeftField && position <= kRightField) return 0x00FF00;
  return 0;
}

// Weighted averages are taken in unsigned arithmetic before the S conversion, with the shifts
// dividing by 2 and 4. For example, contactRight 60 and contactLeft 71 give 131 >> 1 = 65.
PlayerSummary SummarizePlayer(const PlayerRecord& p) {
  PlayerSummary s;
  s.contact = S((p.contactRight + p.contactLeft) >> 1);
  s.power = S((3 * p.power + p.wrist) >> 2);
  s.running = S((4 * p.speed + p.baseRunning + p.stealing) / 6);
  s.arm = S((2 * p.armStrength + p.throwingSpeed + p.throwingAccuracy) >> 2);
  s.fielding = S((2 * p.catching + 2 * p.speed + p.firstStep) / 5);
  std::int64_t sum = 0;
  int withLevel = 0;
  // Only pitch slots with a nonzero level count toward the divisor. Levels 3, 5 and five zeros
  // give 8 / 2 = 4; all zeros give 0 / 1 = 0.
  for (int k = 0; k < 7; ++k) {
    sum += p.pitchLevel[k];
    withLevel += p.pitchLevel[k] != 0;
  }
  s.breaking = static_cast<std::int32_t>(sum / (withLevel == 0 ? 1 : withLevel));
  s.other = S((p.battingEye + p.catcherLead + p.mental + p.sharpness + p.quickDelivery +
               static_cast<std::uint32_t>(p.durability)) / 6);
  return s;
}

// The value of lines chooses the profile lines. kSpecial drops hand, position, draft rank and
// salary; kFirstSquad adds the year count at 530; kFarmSquad adds the unregistered note and the
// years at 550. The ability details are drawn last, over the panel.
void DrawPlayerPanel(const PlayerRecord& p, PanelLines lines, int x, int y) {
  const int f20 = gAssets.fontDefault20;
  const int f16 = gAssets.fontDefault16;
  kit::DrawPicture(5, 40, p.pictureHandle, false);
  kit::DrawTextF(5, 20, 0, f20, "%s %d歳", p.shortName, S(p.age));
  const bool profile = lines != PanelLines::kSpecial;
  // kHandLabels is indexed only for the two known hand codes.
  if (profile && (p.hand == kRightHanded || p.hand == kLeftHanded)) {
    kit::FillRect(kHandX - 2, kHandY - 2, kHandX + 22, kHandY + 22, kHandPlateColour);
    kit::DrawText(kHandX, kHandY, kHandLabels[p.hand], kHandColour, f20);
  }
  const PlayerSummary s = SummarizePlayer(p);
  kit::DrawTextF(5, 150, 0, f20, "巧打 %d", s.contact);
  kit::DrawTextF(5, 180, 0, f20, "長打 %d", s.power);
  kit::DrawTextF(5, 210, 0, f20, "走塁 %d", s.running);
  kit::DrawTextF(5, 240, 0, f20, "肩力 %d", s.arm);
  kit::DrawTextF(5, 270, 0, f20, "守備 %d", s.fielding);
  kit::DrawTextF(5, 300, 0, f20, "球速 %dキロ", S(p.velocity));
  kit::DrawTextF(5, 330, 0, f20, "球威 %d", S(p.pitchPower));
  kit::DrawTextF(5, 360, 0, f20, "制球 %d", S(p.control));
  kit::DrawTextF(5, 390, 0, f20, "体力 %d", p.stamina);
  kit::DrawTextF(5, 420, 0, f20, "変化球 %d", s.breaking);
  kit::DrawTextF(5, 450, 0, f20, "その他 %d", s.other);
  if (profile) {
    if (p.position >= kPitcher && p.position <= kRightField) {
      kit::DrawText(5, 480, kPositionLabels[p.position], PositionColour(p.position), f20);
    }
    if (p.draftRank > 0) {
      kit::DrawTextF(80, 480, 0, f16, "%d位指名", p.draftRank);
    } else if (p.draftRank < 0) {
      // The rank is widened before negation, so the most negative value cannot overflow; -3 is
      // printed as 3.
      kit::DrawTextF(80, 480, 0, f16, "育成%lld位指名", -static_cast<long long>(p.draftRank));
    }
    kit::DrawTextF(5, 510, 0, f16, "年俸 %d万円", p.salary);
  }
  if (lines == PanelLines::kFirstSquad) {
    kit::DrawTextF(5, 530, 0, f16, "%d年目", p.proYears);
  } else if (lines == PanelLines::kFarmSquad) {
    if (p.registered == 0) kit::DrawText(5, 530, "※育成選手", 0, f16);
    kit::DrawTextF(5, 550, 0, f16, "%d年目", p.proYears);
  }
  DrawAbilityDetails(p, x, y);
}

// Every text is formatted into the one shared buffer, and add copies it at once, so each push must
// directly follow its snprintf.
std::vector<PanelText> SeasonStatsTexts(const PlayerRecord& p, const StatsRecord& s) {
  std::vector<PanelText> out;
  char line[64];
  const auto add = [&out, &line](int x, int y) { out.push_back({x, y, line}); };
  // A rate with nothing to divide by reads "---".
  const auto rate = [&line, &add](int x, int y, const char* label, double numerator, double denominator) {
    if (denominator != 0) {
      std::snprintf(line, sizeof line, "%s %.3f", label, numerator / denominator);
    } else {
      std::snprintf(line, sizeof line, "%s ---", label);
    }
    add(x, y);
  };
  // The on-base rate is shown only for a player with at-bats, as the others over at-bats.
  const bool batted = s.atBats != 0;
  rate(300, 300, "打率", s.hits, s.atBats);
  // Total bases are hits plus the extra bases: one for a double, two for a triple, three for a
  // home run. For example, 10 hits with 2 doubles and 1 home run in 40 at-bats give 15 / 40 =
  // .375.
  rate(400, 320, "長打率", s.hits + s.doubles + 2 * s.triples + 3 * s.homeRuns, s.atBats);
  // With no at-bats the denominator is forced to 0, so 3 walks and 0 at-bats still read "---".
  rate(400, 340, "出塁率", s.hits + s.walks, batted ? s.atBats + s.walks : 0);
  rate(400, 360, "盗塁成功率", s.stolenBases, s.stolenBases + s.caughtStealing);
  std::snprintf(line, sizeof line, "本塁打 %d", s.homeRuns);
  add(300, 320);
  std::snprintf(line, sizeof line, "打点 %d", s.runsBattedIn);
  add(300, 340);
  std::snprintf(line, sizeof line, "盗塁 %d", s.stolenBases);
  add(300, 360);
  if (p.position == kPitcher) {
    // Runs times nine over innings: 4 runs in 12 innings give 3.000; zero innings read "---".
    rate(300, 500, "防御率", s.runsAllowed * 9, s.inningsPitched);
    std::snprintf(line, sizeof line, "投球回 %.1f回", s.inningsPitched);
    add(300, 520);
    std::snprintf(line, sizeof line, "奪三振 %d", s.pitcherStrikeouts);
    add(300, 540);
    std::snprintf(line, sizeof line, "与四球 %d", s.walksAllowed);
    add(300, 560);
  }
  return out;
}

void DrawSeasonStats(const PlayerRecord& p, const StatsRecord& s) {
  for (const PanelText& t : SeasonStatsTexts(p, s)) kit::DrawText(t.x, t.y, t.text.c_str(), 0, gAssets.fontDefault16);
}

// Rings the current slot, then returns the practice code under the pointer this frame, or -1.
// p.practice is written only when leftDown and canChange both hold. Slot 4 only opens the menu,
// and the menu stays open until ClosePracticeMenuAway closes it.
int RunPracticeStrip(PlayerRecord& p, PracticeStrip& strip, int x, int y, bool leftDown, bool canChange) {
  const int current = SlotOfPractice(p.practice, strip.lastSlot);
  if (current >= 0) kit::StrokeCircle(SlotX(current), 35, 17, kStripColour);
  int pointed = -1;
  const auto choose = [&](int code) {
    pointed = code;
    if (leftDown && canChange) p.practice = code;
  };

  // The first area under the pointer answers: slots 0..3, the drill slot, the open menu (which
  // lies over slots 5 and 6), then the other slots.
  bool answered = false;
  for (int s = 0; s <= 3 && !answered; ++s) {
    if (!OnSlot(s, x, y)) continue;
    kit::StrokeCircle(SlotX(s), 35, 17, kStripColour);
    choose(s);
    answered = true;
  }
  if (!answered && OnSlot(4, x, y)) {
    kit::StrokeCircle(SlotX(4), 35, 17, kStripColour);
    strip.menuOpen = true;
    answered = true;
  }
  int hoveredRow = -1;
  if (!answered && strip.menuOpen && InMenuArea(x, y)) {
    // Rows are open intervals, so a pointer on an edge row such as y 75 hovers no row. At y 100,
    // row 2 answers (95 < 100 < 115).
    for (int b = 0; b < 9; ++b) {
      if (y > 55 + 20 * b && y < 75 + 20 * b) hoveredRow = b;
    }
    answered = true;
  }
  for (int s = 5; s <= strip.lastSlot && !answered; ++s) {
    if (!OnSlot(s, x, y)) continue;
    kit::StrokeCircle(SlotX(s), 35, 17, kStripColour);
    choose(s);
    answered = true;
  }

  // A closed menu draws nothing more.
  if (!strip.menuOpen) return pointed;
  static const char* const kRows[9] = {"スライダー練習", "カーブ練習",         "フォーク練習",
                                       "シンカー練習",   "シュート練習",       "ツーシーム練習",
                                       "チェンジアップ練習", "ナックル練習", "変化球全体練習"};
  // The dot marks the drill that is currently set.
  if (p.practice >= kPracticePitchDrillFirst && p.practice <= kPracticeAllPitches) {
    kit::FillCircle(310, 60 + 20 * (p.practice - kPracticePitchDrillFirst), 4, kStripColour);
  }
  for (int b = 0; b < 9; ++b) kit::DrawText(317, 55 + 20 * b, kRows[b], kMenuTextColour, gAssets.fontDefault16);
  // The hovered row is chosen after the slot checks, so a click on a row sets
  // kPracticePitchDrillFirst + row.
  if (hoveredRow >= 0) {
    kit::FillCircle(310, 60 + 20 * hoveredRow, 4, kStripColour);
    choose(kPracticePitchDrillFirst + hoveredRow);
  }
  return pointed;
}

void ClosePracticeMenuAway(PracticeStrip& strip, int x, int y) {
  if (!InMenuArea(x, y)) strip.menuOpen = false;
}
