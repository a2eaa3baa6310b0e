// The trade: choosing up to four players to give away, the partner and the wanted position,
// then the newcomer drawn from the candidate file and built from what was given.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "team/squads.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr char kCandidatesPath[] = "./material/ad/adplayer/トレード/トレード候補.txt";
// ReadTradeCandidates stops after this many records even when the file holds more.
constexpr int kMaxCandidates = 150;
// The cap is counted across all three squads together. It comes from the one chosenCount in
// ChoosePlayers, not from each squad's flags.
constexpr int kMaxGiven = 4;
constexpr int kButtonColour = 0x7FFFD4;
constexpr int kActiveColour = 0xEEE8AA;
constexpr int kBackColour = 0x8EEEAA;

// Signed 32-bit arithmetic with two's-complement wrapping, as the totals and the newcomer's
// formulas are written.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }
// a is widened before the sum and the result is then wrapped back to 32 bits. For example,
// Add(2147483647, 1) gives -2147483648.
std::int32_t Add(std::int32_t a, std::int64_t b) { return Wrap(static_cast<std::int64_t>(a) + b); }
// An ability is a count: a formula that comes out below 0 stores 0.
std::uint32_t Ability(std::int64_t v) {
  // A formula value is wrapped first and then floored. For example, -5 stores 0, and 3000000000,
  // which wraps to a negative number, also stores 0.
  const std::int32_t w = Wrap(v);
  return w < 0 ? 0u : static_cast<std::uint32_t>(w);
}
// The result is Rand's remainder by n, so n must not be 0.
int Roll(int n) { return kit::Rand() % n; }

void Click() { kit::PlaySound(gAssets.sndClick, kit::Play::Once); }
// All four edges count as inside.
bool InBox(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// The flags of one squad's players chosen to go.
std::uint8_t* FlagsOf(TradeChoice& c, int squad) {
  // Any squad number other than the first or second squad's selects the third squad's flags.
  return squad == kFirstSquad ? c.first : squad == kSecondSquad ? c.second : c.third;
}

// Counts the non-zero flags among the first count entries only.
int ChosenIn(const std::uint8_t* flags, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += flags[i] ? 1 : 0;
  return n;
}

// ------------------------------------------------------------------ screen 1: who goes

// False when the trade is abandoned ("戻る" or the window's close).
bool ChoosePlayers(GameState& g, TradeChoice& c) {
  // The squad whose names are listed; the screen opens on the first squad.
  int current = kFirstSquad;
  // A single count across all squads, checked against kMaxGiven. It is reset only by the R key.
  int chosenCount = 0;
  // Set by any click over a name, including one already chosen or past the cap. Together with
  // TradeKeepsFirstSquad, it decides whether "次へ" answers.
  bool anyChosen = false;
  RefusalLine refusal;
  const int f16 = gAssets.fontDefault16;
  struct SquadButton {
    int squad, y1, y2, labelY;
    const char* label;
  };
  constexpr SquadButton kSquadButtons[3] = {
      {kFirstSquad, 200, 250, 220, "一軍"}, {kSecondSquad, 265, 315, 285, "二軍"}, {kThirdSquad, 330, 380, 350, "三軍"}};
  kit::Wait(150);
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return false;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    std::uint8_t buf[256];
    // The key states are read every frame; only R is looked at.
    kit::GetKeys(buf);
    const bool leftDown = (kit::MouseButtons() & kit::kMouseLeft) != 0;

    kit::FillRect(0, 0, 1024, 768, 0xFFFFFF);
    const auto button = [f16](int y1, int y2, int labelY, const char* label, int colour) {
      kit::FillRect(950, y1, 1020, y2, colour);
      kit::DrawText(960, labelY, label, 0, f16);
    };
    button(5, 55, 25, "戻る", kButtonColour);
    button(70, 120, 90, "次へ", kButtonColour);
    for (const SquadButton& b : kSquadButtons) button(b.y1, b.y2, b.labelY, b.label, kButtonColour);
    kit::DrawText(300, 5, "トレードする選手を選択してください（4人まで）", 0xFF8C00, gAssets.fontDefault20);
    kit::DrawText(350, 600, "選択している選手", 0, f16);

    const SquadSlots list = SquadOf(g, current);
    std::uint8_t* chosen = FlagsOf(c, current);
    const int count = list.Count();
    for (int k = 0; k < count; ++k) {
      const PlayerRecord& p = list.players[k];
      kit::DrawTextF(800, 15 + 20 * k, PositionColour(p.position), f16, "%s", p.fullName);
    }
    for (int k = 0; k < count; ++k) {
      // Row k answers on x 800..900 and on y from 15 + 20k up to, but not including, 35 + 20k. For
      // example, row 2 covers y 55..74.
      if (!(x >= 800 && x <= 900 && y >= 15 + 20 * k && y < 35 + 20 * k)) continue;
      kit::FillCircle(782, 22 + 20 * k, 6, 0xBA55D3);
      const PlayerRecord& p = list.players[k];
      DrawPlayerPanel(p, PanelLines::kTrade, x, y);
      if (current == kFirstSquad) DrawSeasonStats(p, g.seasonStats[k]);
      // The button is read as held, not as a fresh press. The test on chosen[k] keeps a held click
      // from counting the same player on every frame.
      if (leftDown) {
        if (!chosen[k] && chosenCount < kMaxGiven) {
          chosen[k] = 1;
          chosenCount += 1;
        }
        anyChosen = true;
      }
    }
    // Rebuilt every frame from the flags, listing the first squad, then the second, then the
    // third. The list is drawn from y 620 at 20 px a line.
    const std::vector<const PlayerRecord*> given = TradeGiven(g, c);
    for (std::size_t j = 0; j < given.size(); ++j) {
      kit::DrawTextF(350, 620 + 20 * static_cast<int>(j), PositionColour(given[j]->position), f16, "%s", given[j]->fullName);
    }
    // R clears the flags of every squad, not only the one shown.
    if (buf[kit::key::kR]) {
      c = TradeChoice{};
      chosenCount = 0;
      anyChosen = false;
    }

    // A trade that would leave the first squad short is refused: "次へ" stays idle, and says why
    // under the title once pressed.
    const bool onNext = x >= 950 && x <= 1020 && y >= 70 && y <= 120;
    const bool keepsFirstSquad = TradeKeepsFirstSquad(g, c);
    refusal.Track(onNext ? 0 : RefusalLine::kNoButton, anyChosen && !keepsFirstSquad ? kFirstSquadNeedsTen : nullptr,
                  leftDown);
    refusal.Draw(300, 30, 0, f16);

    // Everything left to do concerns the button column at x 950..1020. The skip comes after
    // drawing, so only the hover highlights depend on it.
    if (x < 950 || x > 1020) continue;
    if (y >= 5 && y <= 55) {
      button(5, 55, 25, "戻る", kBackColour);
      if (leftDown) {
        Click();
        return false;
      }
    } else if (onNext) {
      // "次へ" answers only when a click has been made and the first squad would keep its players.
      // Otherwise it is drawn in its idle colour.
      if (anyChosen && keepsFirstSquad) {
        button(70, 120, 90, "次へ", kActiveColour);
        if (leftDown) {
          Click();
          kit::Wait(200);
          return true;
        }
      }
    } else {
      // Changing squad keeps the flags already set in the other squads.
      for (const SquadButton& b : kSquadButtons) {
        if (y < b.y1 || y > b.y2) continue;
        button(b.y1, b.y2, b.labelY, b.label, kActiveColour);
        if (leftDown) {
          Click();
          current = b.squad;
        }
      }
    }
  }
}

// ------------------------------------------------------------------ screen 2: partner, position

struct Option {
  const char* label;
  int x, y, x2;  // drawn at (x, y); answers on x..x2 and y..y + 19
};
// The index of an entry is what ChoosePartner reports as *wanted. BuildNewcomer turns 0 and 1 into
// kPitcher and keeps 2..9 as the position. For example, "二" at index 4 gives position 4.
constexpr Option kOptions[10] = {
    {"先発", 850, 570, 879}, {"リリーフ", 880, 570, 929}, {"捕", 850, 590, 864}, {"一", 865, 590, 879},
    {"二", 880, 590, 894},   {"三", 895, 590, 909},       {"遊", 910, 590, 924}, {"左", 925, 590, 939},
    {"中", 940, 590, 954},   {"右", 955, 590, 969},
};

struct Partner {
  int x1, x2;  // the area, y 100..400
  int nameX;
  const char* name;
  const char* lines[2];
};
// Entry i is reported as partner i + 1. The three areas do not overlap.
constexpr Partner kPartners[3] = {
    {0, 300, 40, "樹海", {"年齢的には峠を過ぎているものの、", "能力の高い選手を期待できます。"}},
    {340, 640, 380, "メガネ", {"優秀なキャッチャーや、", "制球力のある投手を期待できます。"}},
    {680, 980, 705, "こいのぼり", {"若く将来性抜群の選手を期待できます。", nullptr}},
};

// False when the trade is abandoned ("キャンセル" or the window's close).
bool ChoosePartner(GameState& g, int* partner, int* wanted) {
  const int f12 = gAssets.fontDefault12;
  const int f16 = gAssets.fontDefault16;
  const int f20 = gAssets.fontDefault20;
  *partner = kNoPartner;
  *wanted = -1;
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return false;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    const bool leftDown = (kit::MouseButtons() & kit::kMouseLeft) != 0;

    kit::FillRect(0, 0, 1024, 768, 0xFFFFFF);
    kit::DrawPicture(0, 100, g.imgTradePartner1, false);
    kit::DrawPicture(340, 100, g.imgTradePartner2, false);
    kit::DrawPicture(680, 100, g.imgTradePartner3, false);
    kit::FillRect(950, 5, 1020, 55, kButtonColour);
    kit::DrawText(955, 25, "キャンセル", 0, f12);
    kit::FillRect(950, 470, 1020, 520, kButtonColour);
    kit::DrawText(970, 490, "次へ", 0, f16);
    for (const Partner& p : kPartners) kit::DrawText(p.nameX, 420, p.name, 0, f20);
    kit::DrawText(100, 20, "トレード先を選んでください", 0, f20);
    kit::FillRect(5, 663, 1019, 763, 0x00FF7F);
    kit::DrawText(850, 550, "希望ポジション", 0, f16);
    for (const Option& o : kOptions) kit::DrawText(o.x, o.y, o.label, 0, f12);

    // Holds 1-based partner numbers, or kNoPartner when the mouse is over no area.
    int hovered = kNoPartner;
    for (int i = 0; i < 3; ++i) {
      if (x >= kPartners[i].x1 && x <= kPartners[i].x2 && y >= 100 && y <= 400) hovered = i + 1;
    }
    // The hovered partner's text is shown first. With no hover, the text of the partner already
    // picked is shown.
    const int described = hovered != kNoPartner ? hovered : *partner;
    if (described != kNoPartner) {
      const Partner& p = kPartners[described - 1];
      kit::DrawText(p.nameX, 420, p.name, kHighlightOverBlack, f20);
      kit::DrawText(110, 665, p.lines[0], 0, f16);
      if (p.lines[1]) kit::DrawText(110, 685, p.lines[1], 0, f16);
    }
    if (hovered != kNoPartner && leftDown) {
      Click();
      *partner = hovered;
    }
    // A choice stays after the mouse leaves it and stays highlighted. A new click on another
    // option replaces it.
    for (int i = 0; i < 10; ++i) {
      const Option& o = kOptions[i];
      const bool over = x >= o.x && x <= o.x2 && y >= o.y && y < o.y + 20;
      if (over && leftDown) *wanted = i;
      if (over || *wanted == i) kit::DrawText(o.x, o.y, o.label, kHighlightOverBlack, f12);
    }
    if (InBox(x, y, 950, 5, 1020, 55)) {
      kit::FillRect(950, 5, 1020, 55, kActiveColour);
      kit::DrawText(955, 25, "キャンセル", 0, f12);
      if (leftDown) {
        Click();
        kit::Wait(150);
        return false;
      }
    }
    // "次へ" answers only once both a partner and a position have been picked.
    if (InBox(x, y, 950, 470, 1020, 520) && *partner != kNoPartner && *wanted >= 0) {
      kit::FillRect(950, 470, 1020, 520, kActiveColour);
      kit::DrawText(970, 490, "次へ", 0, f16);
      if (leftDown) {
        Click();
        kit::Wait(150);
        return true;
      }
    }
  }
}

// ------------------------------------------------------------------ screen 3: the result

// Returns once "ＯＫ" is clicked or the window is closed: either way the trade drawn stands.
void ShowTradeResult(const GameState& g, const TradeChoice& c, const PlayerRecord& newcomer) {
  const int f16 = gAssets.fontDefault16;
  // Built once, because the choice does not change while the result is shown.
  const std::vector<const PlayerRecord*> given = TradeGiven(g, c);
  for (;;) {
    // A close returns just as "ＯＫ" does. RunTrade then applies the trade in both cases.
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::FillRect(0, 0, 1024, 768, 0xFFFFFF);
    kit::FillRect(400, 500, 800, 700, kButtonColour);
    kit::DrawText(560, 580, "ＯＫ", 0, gAssets.fontPop30);
    kit::DrawPicture(20, 20, newcomer.pictureHandle, false);
    kit::DrawTextF(20, 125, 0, f16, "%s", newcomer.fullName);
    kit::DrawText(80, 150, "↑↓", 0, gAssets.fontPop30);
    for (std::size_t j = 0; j < given.size(); ++j) {
      // The given players are laid out 110 px apart. For example, the fourth one (j = 3) is drawn
      // at x 350.
      const int left = 20 + 110 * static_cast<int>(j);
      kit::DrawPicture(left, 200, given[j]->pictureHandle, false);
      kit::DrawTextF(left, 205, 0, f16, "%s", given[j]->fullName);
    }
    if (InBox(x, y, 400, 500, 800, 700)) {
      kit::FillRect(400, 500, 800, 700, kBackColour);
      kit::DrawText(560, 580, "ＯＫ", 0, gAssets.fontPop30);
      if (kit::MouseButtons() & kit::kMouseLeft) {
        Click();
        return;
      }
    }
  }
}

// Copies at most size - 1 bytes and zero-fills the rest, so the text always ends in 0. For
// example, with size 8, "abcdefghij" becomes "abcdefg". size must be at least 1.
void CopyText(char* to, std::size_t size, const char* from) {
  const std::size_t n = strnlen(from, size - 1);
  std::memcpy(to, from, n);
  std::memset(to + n, 0, size - n);
}

}  // namespace

// The counts are clamped to the squads' slots, so flags past a squad's end are never read. The
// pointers point into g's squads, and ApplyTrade later moves those records.
std::vector<const PlayerRecord*> TradeGiven(const GameState& g, const TradeChoice& c) {
  std::vector<const PlayerRecord*> out;
  const int first = std::clamp<int>(g.firstSquadCount, 0, kFirstSquadOrdinary);
  const int second = std::clamp<int>(g.secondSquadCount, 0, kFarmSquadSlots);
  const int third = std::clamp<int>(g.thirdSquadCount, 0, kFarmSquadSlots);
  for (int i = 0; i < first; ++i) {
    if (c.first[i]) out.push_back(&g.firstSquad[i]);
  }
  for (int i = 0; i < second; ++i) {
    if (c.second[i]) out.push_back(&g.secondSquad[i]);
  }
  for (int i = 0; i < third; ++i) {
    if (c.third[i]) out.push_back(&g.thirdSquad[i]);
  }
  return out;
}

TradeTotals SumTradeTotals(const GameState& g, const TradeChoice& c) {
  TradeTotals t;
  for (const PlayerRecord* p : TradeGiven(g, c)) {
    t.velocity = Add(t.velocity, p->velocity);
    // Four pitching abilities per given player are summed here. Stamina is added just after, so
    // the total covers five values.
    t.pitching = Add(t.pitching, static_cast<std::int64_t>(p->pitchPower) + p->control + p->sharpness + p->quickDelivery);
    t.pitching = Add(t.pitching, p->stamina);
    std::int32_t levels = 0;
    for (int k = 0; k < 7; ++k) levels = Add(levels, p->pitchLevel[k]);
    t.pitchLevels = levels;
    t.mentalBody = Add(t.mentalBody, static_cast<std::int64_t>(p->mental) + p->durability);
    t.catcherLead = Add(t.catcherLead, p->catcherLead);
    t.salary = Add(t.salary, p->salary);
    // The thirteen batting and fielding abilities are summed; BuildNewcomer divides this total by
    // 13.
    for (std::uint32_t v : {p->contactRight, p->contactLeft, p->power, p->wrist, p->battingEye, p->speed, p->baseRunning,
                            p->stealing, p->armStrength, p->throwingSpeed, p->throwingAccuracy, p->catching, p->firstStep}) {
      t.field = Add(t.field, v);
    }
  }
  return t;
}

// Accepts 1 to 7 bytes. strnlen stops at 8, so a code of 8 or more bytes gives n = 8 and is
// refused.
bool IsPlainPictureCode(const char* code) {
  const std::size_t n = strnlen(code, 8);
  if (n == 0 || n > 7) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(code[i]);
    // A two-byte character's second byte may be 0x5C without being a "\".
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      ++i;
      continue;
    }
    if (b == '/' || b == '\\') return false;
    // Only two dots in a row are refused: "a.b" passes, "a..b" does not.
    if (b == '.' && i + 1 < n && code[i + 1] == '.') return false;
  }
  return true;
}

// Returns false only when the file cannot be opened. An empty file gives true with an empty list,
// which RunTrade checks for.
bool ReadTradeCandidates(std::vector<TradeCandidate>* out) {
  out->clear();
  const int f = kit::OpenText(kCandidatesPath);
  if (f == 0) return false;
  while (static_cast<int>(out->size()) < kMaxCandidates) {
    TradeCandidate c;
    char code[64] = {};
    // Reading stops at the first record that does not yield all three fields.
    if (kit::ReadFields(f, {kit::F(c.fullName), kit::F(code), kit::F(c.shortName)}) != 3) break;
    // The code becomes part of a path: one that could name anything but a plain file in the
    // candidates' folder counts as a missing picture and is not kept.
    if (IsPlainPictureCode(code)) {
      CopyText(c.pictureCode, sizeof c.pictureCode, code);
      char path[128];
      std::snprintf(path, sizeof path, "material/ad/adplayer/トレード/%s.jpg", c.pictureCode);
      c.picture = kit::LoadPicture(path);  // loaded once: the kit keeps one picture per path
    }
    // The candidate is kept either way. With a refused code, its pictureCode and picture stay as
    // TradeCandidate left them.
    out->push_back(c);
  }
  kit::CloseText(f);
  return true;
}

PlayerRecord BuildNewcomer(const TradeTotals& t, int partner, int wanted, const TradeCandidate& who) {
  PlayerRecord z = EmptyRecord();
  // A fifth of the pitching total. For example, a total of 1500 gives 300, and then each pitching
  // ability comes out as 300 - (0..199) + 90, which is 191..390.
  const std::int64_t pt5 = t.pitching / 5;
  switch (partner) {
    // The age ranges are 30..44 for kPartnerJukai and 25..34 for kPartnerMegane. Any other partner
    // gives 19..26.
    case kPartnerJukai: z.age = static_cast<std::uint32_t>(Roll(15) + 30); break;
    case kPartnerMegane: z.age = static_cast<std::uint32_t>(Roll(10) + 25); break;
    default: z.age = static_cast<std::uint32_t>(Roll(8) + 19); break;
  }
  z.registered = 1;
  z.practice = kPracticeGeneral;
  z.pictureHandle = who.picture;
  z.spare2 = 0;
  z.hand = kRightHanded;
  z.spare1 = 10;
  z.draftRank = 0;
  // With nothing to split (MT 0) both halves are 0 and no draw is made.
  const std::int32_t durability = t.mentalBody == 0 ? 0 : kit::Rand() % t.mentalBody;
  z.durability = durability;
  z.mental = Ability(static_cast<std::int64_t>(t.mentalBody) - durability);
  // The total + 5 - (0..9) lands from 4 below the total to 5 above it.
  z.velocity = Ability(static_cast<std::int64_t>(t.velocity) - Roll(10) + 5);
  z.pitchPower = Ability(pt5 - Roll(200) + 90);
  // kPartnerMegane's control offset is 350 in place of 90. catcherLead below works the same way,
  // with 380 in place of 80.
  z.control = Ability(pt5 - Roll(200) + (partner == kPartnerMegane ? 350 : 90));
  z.sharpness = Ability(pt5 - Roll(200) + 90);
  z.quickDelivery = Ability(pt5 - Roll(200) + 90);
  z.stamina = Wrap(pt5 - Roll(200) + 90);
  // One divisor from 1..5 is drawn for all seven pitches. Each level is then the pitch-level total
  // / d, plus or minus up to 15.
  const int d = Roll(5) + 1;
  for (int k = 0; k < 7; ++k) {
    z.pitchType[k] = Roll(8) + 1;
    z.pitchLevel[k] = Wrap(t.pitchLevels / d - Roll(30) + 15);
  }
  // Only the first three pitches are kept. Slots 3..6 were drawn in the loop above and are cleared
  // here.
  for (int k = 3; k < 7; ++k) z.pitchType[k] = z.pitchLevel[k] = 0;
  // The average of the thirteen summed abilities. Each new ability is that average + 80 -
  // (0..199).
  const std::int64_t ft13 = t.field / 13;
  for (std::uint32_t PlayerRecord::*a :
       {&PlayerRecord::contactRight, &PlayerRecord::contactLeft, &PlayerRecord::power, &PlayerRecord::wrist,
        &PlayerRecord::battingEye, &PlayerRecord::speed, &PlayerRecord::baseRunning, &PlayerRecord::stealing,
        &PlayerRecord::armStrength, &PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy,
        &PlayerRecord::catching, &PlayerRecord::firstStep}) {
    z.*a = Ability(ft13 - Roll(200) + 80);
  }
  z.catcherLead = Ability(static_cast<std::int64_t>(t.catcherLead) - Roll(200) + (partner == kPartnerMegane ? 380 : 80));
  // The given salaries' total + 5000 - (0..9999), so the result stays within 5000 of the total.
  z.salary = Wrap(static_cast<std::int64_t>(t.salary) - Roll(10000) + 5000);
  z.proYears = 1;
  CopyText(z.fullName, sizeof z.fullName, who.fullName);
  CopyText(z.pictureCode, sizeof z.pictureCode, who.pictureCode);
  CopyText(z.shortName, sizeof z.shortName, who.shortName);
  // Index 0 or 1 gives kPitcher. So does -1, which means no position was picked, since it is also
  // 1 or less.
  z.position = static_cast<std::int16_t>(wanted <= 1 ? kPitcher : std::clamp(wanted, 2, 9));
  return z;
}

int FirstSquadAfterTrade(const GameState& g, const TradeChoice& c) {
  const int count = std::clamp<int>(g.firstSquadCount, 0, kFirstSquadOrdinary);
  // The players kept in the first squad. One more is counted for the newcomer while that number is
  // below kFirstSquadOrdinary. For example, 12 players with 3 chosen give 9, and then 10 when 9 is
  // below the cap.
  const int left = count - ChosenIn(c.first, count);
  return left < kFirstSquadOrdinary ? left + 1 : left;
}

bool TradeKeepsFirstSquad(const GameState& g, const TradeChoice& c) {
  const int after = FirstSquadAfterTrade(g, c);
  // The trade passes when the result reaches kFirstSquadMinimum. It also passes when the first
  // squad would not shrink, so a squad already short can still trade without losing players.
  return after >= kFirstSquadMinimum || after >= g.firstSquadCount;
}

bool ApplyTrade(GameState& g, const TradeChoice& choice, const PlayerRecord& newcomer) {
  TradeChoice c = choice;
  // Checked again here, so applying the trade does not depend on the screen having refused it.
  if (!TradeKeepsFirstSquad(g, c)) return false;
  int room = 0;
  // The first squad, in order first, second, third, that will have a slot free once its chosen
  // players go. room stays 0 when no squad will.
  for (int squad = kFirstSquad; squad <= kThirdSquad && room == 0; ++squad) {
    const SquadSlots s = SquadOf(g, squad);
    if (s.Count() - ChosenIn(FlagsOf(c, squad), s.Count()) < s.capacity) room = squad;
  }
  // Refused before anything is changed, so the squads are left as they were.
  if (room == 0) return false;
  // One pass per squad: the flags name the slots as they were when the players were chosen.
  for (int squad = kFirstSquad; squad <= kThirdSquad; ++squad) {
    const SquadSlots s = SquadOf(g, squad);
    const std::uint8_t* chosen = FlagsOf(c, squad);
    const int count = s.Count();
    int kept = 0;
    // Compacts the squad in place and keeps the order. For example, in a squad of 5 with slots 1
    // and 3 flagged, slots 0, 2 and 4 move to 0, 1 and 2, and the last two slots are emptied.
    for (int i = 0; i < count; ++i) {
      if (chosen[i]) continue;
      if (kept != i) s.players[kept] = s.players[i];
      ++kept;
    }
    for (int i = kept; i < count; ++i) s.players[i] = EmptyRecord();
    *s.count = kept;
  }
  const SquadSlots s = SquadOf(g, room);
  // After compaction, Count() is below the capacity, as the room check required. So this slot is
  // the first free one.
  PlayerRecord& slot = s.players[s.Count()];
  slot = newcomer;
  slot.squad = static_cast<std::int16_t>(room);
  *s.count = s.Count() + 1;
  return true;
}

void RunTrade(GameState& g) {
  TradeChoice choice;
  if (!ChoosePlayers(g, choice)) return;
  kit::IgnoreHeldInput();
  int partner = kNoPartner, wanted = -1;
  if (!ChoosePartner(g, &partner, &wanted)) return;
  kit::IgnoreHeldInput();

  std::vector<TradeCandidate> candidates;
  // An empty file and an unreadable one both end the trade with the same message, before any squad
  // is changed.
  if (!ReadTradeCandidates(&candidates) || candidates.empty()) {
    kit::ShowMessage("セーブデータ(save/トレード候補.txt)の読み込みに失敗しました", "失敗だー");
    return;
  }
  // A random candidate gives the newcomer's names and picture; the totals and the choices give
  // everything else.
  const TradeCandidate& who = candidates[static_cast<std::size_t>(kit::Rand()) % candidates.size()];
  const PlayerRecord newcomer = BuildNewcomer(SumTradeTotals(g, choice), partner, wanted, who);
  // The result is shown before it is applied. A refusal for lack of room is reported only after
  // "ＯＫ".
  ShowTradeResult(g, choice, newcomer);
  if (!ApplyTrade(g, choice, newcomer)) kit::ShowMessage("新しい選手を迎える枠がありません", "トレード不可");
}
