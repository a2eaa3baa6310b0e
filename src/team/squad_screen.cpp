// The squad screens: one squad's players, the details and practice menu of one of them, the
// moves between squads, the registration of development players, the day advance and the way
// to the line-up editor.
#include <algorithm>

#include "team/squads.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr int kButtonColour = 0x7FFFD4;
constexpr int kActiveColour = 0xEEE8AA;
constexpr int kMarkerColour = 0xBA55D3;
// The lowest row the first name may be turned down to (the last row that still shows a name).
constexpr int kLowestFirstRow = 36;

enum class Action { kBack, kNextDay, kNothing, kPromote, kDemote, kRegister, kLineup };

struct Label {
  const char* text;
  int x, y;
};
struct SquadButton {
  Action action;
  int y1, y2;
  int hitX2;  // the right edge that answers (the first squad's "初期化" reaches the screen's edge)
  Label labels[2];
  int labelCount;
};

// Buttons 1 to 5 of each squad, top to bottom; every box spans x 950..1020.
constexpr SquadButton kBack{Action::kBack, 5, 55, 1020, {{"戻る", 960, 25}}, 1};
constexpr SquadButton kNext{Action::kNextDay, 70, 120, 1020, {{"進", 970, 90}}, 1};
constexpr SquadButton kButtons[3][5] = {
    {kBack, kNext, {Action::kNothing, 135, 185, 1024, {{"初期化", 955, 155}}, 1},
     {Action::kDemote, 200, 250, 1020, {{"降格", 960, 220}}, 1},
     {Action::kLineup, 265, 315, 1020, {{"スタメン", 952, 285}}, 1}},
    {kBack, kNext, {Action::kPromote, 135, 185, 1020, {{"昇格", 960, 155}}, 1},
     {Action::kDemote, 200, 250, 1020, {{"降格", 960, 220}}, 1},
     {Action::kRegister, 265, 315, 1020, {{"支配下", 959, 270}, {"登録", 968, 295}}, 2}},
    {kBack, kNext, {Action::kPromote, 135, 185, 1020, {{"昇格", 960, 155}}, 1},
     {Action::kRegister, 200, 250, 1020, {{"支配下", 959, 205}, {"登録", 968, 230}}, 2},
     {Action::kNothing, 0, -1, 0, {}, 0}},  // nothing drawn, nothing answers
};

void DrawButton(const SquadButton& b, int colour) {
  if (b.labelCount == 0) return;
  kit::FillRect(950, b.y1, 1020, b.y2, colour);
  for (int i = 0; i < b.labelCount; ++i) kit::DrawText(b.labels[i].x, b.labels[i].y, b.labels[i].text, 0, gAssets.fontDefault16);
}

bool Under(const SquadButton& b, int x, int y) { return x >= 950 && x <= b.hitX2 && y >= b.y1 && y <= b.y2; }

// Moves the selected player of `from` to the end of `to`; the players behind him move up one
// place and the slot the last of them leaves is emptied. Statistics and line-up codes stay with
// the slots. The selection is left on its slot.
void MoveSelected(GameState& g, int from, int to, const std::uint8_t* che) {
  SquadSlots src = SquadOf(g, from);
  SquadSlots dst = SquadOf(g, to);
  if (dst.Count() >= dst.capacity) return;
  const int count = src.Count();
  int m = 0;
  while (m < count && !che[m]) ++m;
  if (m == count) return;
  PlayerRecord& p = src.players[m];
  p.squad = static_cast<std::int16_t>(to);
  dst.players[dst.Count()] = p;
  *dst.count = dst.Count() + 1;
  // The players behind him move up; the last of the squad's slots is never read past.
  for (; m + 1 < count; ++m) src.players[m] = src.players[m + 1];
  *src.count = count - 1;
  src.players[count - 1] = EmptyRecord();
}

bool AnySelectedDevelopmentPlayer(const SquadSlots& s, const std::uint8_t* che) {
  for (int i = 0; i < s.Count(); ++i) {
    if (che[i] && s.players[i].registered == 0) return true;
  }
  return false;
}

// Where the squad screens write why a button refused: on the top row, beside the money.
constexpr int kRefusalX = 344, kRefusalY = 1;
constexpr const char* kNoRoomIn[3] = {"一軍にはもう空きがありません", "二軍にはもう空きがありません",
                                      "三軍にはもう空きがありません"};
constexpr char kRegisterFirst[] = "育成選手は支配下登録するまで一軍に上げられません";

// A move button under the pointer: whether it lights and answers, and why it refuses a press
// (null when it moves the selected player, or has nobody to move).
struct MoveButton {
  bool lit;
  const char* refusal;
};
MoveButton MoveButtonOf(GameState& g, const SquadScreen& s, int from, int to) {
  const SquadSlots src = SquadOf(g, from);
  const SquadSlots dst = SquadOf(g, to);
  // The third squad sends players up without a selection too (none moves then).
  if (from != kThirdSquad && !s.selected) return {false, nullptr};
  if (from == kFirstSquad && src.Count() <= kFirstSquadMinimum) return {false, kFirstSquadNeedsTen};
  if (dst.Count() >= dst.capacity) return {false, kNoRoomIn[to - 1]};
  // Development players join the first squad only once registered: the button lights and refuses.
  if (to == kFirstSquad && AnySelectedDevelopmentPlayer(src, s.che)) return {true, kRegisterFirst};
  return {true, nullptr};
}

}  // namespace

bool SquadScreenFrame(GameState& g, SquadScreen& s) {
  const int squadIndex = std::clamp(s.squad, 1, 3) - 1;
  const int squad = squadIndex + 1;
  kit::ClearScreen();
  int x = 0, y = 0;
  kit::GetMouse(&x, &y);
  std::uint8_t buf[256];
  kit::GetKeys(buf);
  const bool leftDown = (kit::MouseButtons() & kit::kMouseLeft) != 0;
  const bool enter = buf[kit::key::kEnter] != 0;

  kit::DrawPicture(0, 0, g.imgTeamBack, false);
  for (const SquadButton& b : kButtons[squadIndex]) DrawButton(b, kButtonColour);
  const int f16 = gAssets.fontDefault16;
  kit::DrawTextF(5, 1, 0xDC143C, f16, "%d年%d月%d日", g.year, g.month, g.day);
  kit::DrawTextF(150, 1, 0xDC553C, f16, "%d万円", g.money);
  kit::DrawPicture(150, 20, g.imgPracticeIcons, true);

  SquadSlots list = SquadOf(g, squad);
  const int count = list.Count();
  if (squad != kFirstSquad) {
    // Forward turns move the list down; it stops where its first name is still on the screen
    // at the bottom, or its last at the top.
    s.offset = std::clamp(s.offset + kit::WheelSteps(), std::min(0, 1 - count), kLowestFirstRow);
  }
  const int offset = squad == kFirstSquad ? 0 : s.offset;

  for (int i = 0; i < count; ++i) {
    const PlayerRecord& p = list.players[i];
    const int font = squad == kFirstSquad || p.registered == 1 ? f16 : gAssets.fontDefault16Thick;
    kit::DrawTextF(800, 15 + 20 * (i + offset), PositionColour(p.position), font, "%s", p.fullName);
  }

  const PanelLines lines = squad == kFirstSquad ? PanelLines::kFirstSquad : PanelLines::kFarmSquad;
  for (int i = 0; i < count; ++i) {
    const int rowY = 15 + 20 * (i + offset);
    const bool hovered = x >= 800 && x <= 900 && y >= rowY && y < rowY + 20;
    if (!hovered && !s.che[i]) continue;
    kit::FillCircle(782, rowY + 7, 6, kMarkerColour);
    if (!s.selected || s.che[i]) {
      PlayerRecord& p = list.players[i];
      DrawPlayerPanel(p, lines, x, y);
      if (squad == kFirstSquad) DrawSeasonStats(p, g.seasonStats[i]);
      RunPracticeStrip(p, s.strip, x, y, leftDown, true);
    }
    if (leftDown) {
      std::fill(std::begin(s.che), std::end(s.che), 0);
      s.che[i] = 1;
      s.selected = true;
    }
  }

  if (buf[kit::key::kR]) {
    std::fill(std::begin(s.che), std::end(s.che), 0);
    s.selected = false;
  }
  ClosePracticeMenuAway(s.strip, x, y);

  const SquadButton* under = nullptr;
  for (const SquadButton& b : kButtons[squadIndex]) {
    if (Under(b, x, y)) {
      under = &b;
      break;
    }
  }
  const bool press = leftDown || enter;
  const bool moves = under && (under->action == Action::kPromote || under->action == Action::kDemote);
  const int to = moves && under->action == Action::kPromote ? squad - 1 : squad + 1;  // the squad a move goes to
  const MoveButton move = moves ? MoveButtonOf(g, s, squad, to) : MoveButton{false, nullptr};
  s.refusal.Track(under ? static_cast<int>(under - kButtons[squadIndex]) : RefusalLine::kNoButton, move.refusal, press);
  s.refusal.Draw(kRefusalX, kRefusalY, 0, f16);
  if (!under) return true;
  switch (under->action) {
    case Action::kBack:
      DrawButton(*under, kActiveColour);
      if (press) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(150);
        return false;
      }
      break;
    case Action::kNextDay:
      DrawButton(*under, kActiveColour);
      if (leftDown) {
        kit::Wait(150);
        AdvanceOneDay(g);
      }
      break;
    case Action::kNothing:
      break;
    case Action::kPromote:
    case Action::kDemote:
      if (!move.lit) break;
      DrawButton(*under, kActiveColour);
      if (press) {
        if (move.refusal == nullptr) MoveSelected(g, squad, to, s.che);
        kit::Wait(150);
      }
      break;
    case Action::kRegister:
      if (!s.selected || !AnySelectedDevelopmentPlayer(list, s.che)) break;
      DrawButton(*under, kActiveColour);
      if (press) {
        for (int i = 0; i < count; ++i) {
          if (s.che[i]) list.players[i].registered = 1;
        }
      }
      break;
    case Action::kLineup:
      DrawButton(*under, kActiveColour);
      if (press) {
        EditLineup(g);
        kit::IgnoreHeldInput();
      }
      break;
  }
  return true;
}

bool RunSquadScreen(GameState& g, int squad) {
  if (squad < kFirstSquad || squad > kThirdSquad) return true;
  SquadScreen s;
  s.squad = squad;
  kit::Wait(150);
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) {
      kit::Wait(150);
      return true;
    }
    if (!SquadScreenFrame(g, s)) return true;
  }
}
