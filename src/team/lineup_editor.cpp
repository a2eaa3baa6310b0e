// The two line-up editors: the first squad's ten line-up slots and bench, and (from the
// adventure) the same with the special players and the off list of the players they displaced.
#include <algorithm>
#include <utility>

#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr int kOutlineColour = 0xFFFF00;
constexpr int kNameColour = 0xFF4500;
constexpr int kSpecialNameColour = 0x800000;
constexpr int kFirstOffItem = 31;
constexpr int kLineupSlots = 10;
// Line-up slots in the order the highlight looks for the first mark.
constexpr int kLineupOrder[kLineupSlots] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

struct Box {
  int x1, y1, x2, y2;  // edges included
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Box PlayerBox(int k) { return k % 2 == 0 ? Box{0, 70 * k, 370, 70 * k + 100} : Box{400, 70 * k - 30, 770, 70 * k + 70}; }
Box CodeBox(int k) { return k % 2 == 0 ? Box{40, 70 * k + 70, 110, 70 * k + 95} : Box{440, 70 * k + 38, 510, 70 * k + 65}; }
Box BenchBox(int i) { return {768, 25 * i + 23, 855, 25 * i + 45}; }
Box SpecialBox(int m) { return {768, 25 * m + 523, 855, 25 * m + 545}; }
Box OffBox(int j) { return {768, 25 * j + 648, 855, 25 * j + 670}; }

int SquadCount(const GameState& g) { return std::clamp<int>(g.firstSquadCount, 0, kFirstSquadOrdinary); }
int OffCount(const GameState& g) { return std::clamp<int>(g.offListCount, 0, 3); }
int SpecialSlots(const GameState& g) { return std::clamp<int>(g.specialCount, 0, 3); }

LineupTarget Target(LineupTargetKind kind, int item, const Box& b) { return {kind, item, b.x1, b.y1, b.x2, b.y2}; }

int FirstMarked(const LineupEditor& e, int last) {
  for (int i = 0; i <= last; ++i) {
    if (e.che[i]) return i;
  }
  return -1;
}

void ClearMarks(LineupEditor& e) { std::fill(std::begin(e.che), std::end(e.che), 0); }

bool Special(const GameState& g, int slot) { return IsSpecialPlayer(g.firstSquad[slot]); }

void AppendToOffList(GameState& g, const PlayerRecord& r) {
  const int n = OffCount(g);
  g.offList[n] = r;
  g.offListCount = n + 1;
}

// Closes up the special area at slot s: the specials behind it move up one slot and the last
// slot the area used receives the empty record.
void CloseArea(GameState& g, int s, int areaBefore) {
  const int last = kFirstSpecialSlot + areaBefore - 1;
  for (int t = s; t < last; ++t) g.firstSquad[t] = g.firstSquad[t + 1];
  if (last >= s) g.firstSquad[last] = EmptyRecord();
}

// The way back: the special player in squad slot k returns to the first free special slot and
// off-list entry j takes the slot; the entries behind j move up. Statistics do not move.
void WayBack(GameState& g, int k, int j) {
  const int area = SpecialAreaCount(g);
  if (area >= SpecialSlots(g)) return;  // no free special slot (the invariants rule it out): nothing moves
  g.firstSquad[kFirstSpecialSlot + area] = g.firstSquad[k];
  g.firstSquad[k] = g.offList[j];
  const int n = OffCount(g);
  for (int i = j; i + 1 < n; ++i) g.offList[i] = g.offList[i + 1];
  g.offList[n - 1] = EmptyRecord();
  g.offListCount = n - 1;
}

void SwapCodes(GameState& g, int a, int b) {
  if (a < kLineupSlots && b < kLineupSlots) std::swap(g.lineupPositions[a], g.lineupPositions[b]);
}

// A player target of the first screen: two squad slots trade their players; two line-up slots
// also trade their codes, so each starter keeps his position in the field.
void ExchangeFirstScreen(GameState& g, int k, int source) {
  SwapPlayers(g, source, k);
  if (k < kLineupSlots && source < kLineupSlots) SwapCodes(g, source, k);
}

// A line-up or bench slot k of the second screen receiving the source item. A special player
// who would be displaced into the off list (by another special, or by an off-list player
// coming onto his slot) takes the way back to the special area instead, so the off list holds
// only regular players.
void ExchangeOntoSquadSlot(GameState& g, int k, int source) {
  const int areaBefore = SpecialAreaCount(g);
  const bool fromArea = source >= kFirstSpecialSlot && source < kFirstOffItem;
  if (fromArea && !Special(g, k) && OffCount(g) >= 3) return;  // no entry left for the displaced
  if (source < kFirstOffItem) {
    SwapPlayers(g, source, k);
  } else {
    const int j = source - kFirstOffItem;
    if (Special(g, k)) {
      WayBack(g, k, j);
    } else {
      SwapWithOffList(g, k, j);
    }
  }
  if (k < kLineupSlots && source < kLineupSlots) SwapCodes(g, source, k);
  // A special player who came from the area displaced the regular now standing in the area
  // slot: that one waits in the off list and the area closes up. A special displaced by a
  // special simply stands in the area slot the other left.
  if (fromArea && Special(g, k) && !Special(g, source)) {
    AppendToOffList(g, g.firstSquad[source]);
    CloseArea(g, source, areaBefore);
  }
}

// Special entry m receiving the player of line-up slot `source`.
void ExchangeOntoSpecialEntry(GameState& g, int m, int source) {
  const int slot = kFirstSpecialSlot + m;
  const int areaBefore = SpecialAreaCount(g);
  if (!Special(g, source) && OffCount(g) >= 3) return;
  SwapPlayers(g, source, slot);
  if (Special(g, source) && !Special(g, slot)) {
    AppendToOffList(g, g.firstSquad[slot]);
    CloseArea(g, slot, areaBefore);
  }
}

// Off-list entry j receiving the player of line-up slot `source`: a regular trades places with
// the waiting player; a special player takes the way back instead of waiting in the off list.
void ExchangeOntoOffEntry(GameState& g, int j, int source) {
  if (Special(g, source)) {
    WayBack(g, source, j);
  } else {
    SwapWithOffList(g, source, j);
  }
}

void Exchange(GameState& g, bool withSpecials, int item, int source) {
  if (!withSpecials) {
    ExchangeFirstScreen(g, item, source);
  } else if (item < kFirstSpecialSlot) {
    ExchangeOntoSquadSlot(g, item, source);
  } else if (item < kFirstOffItem) {
    ExchangeOntoSpecialEntry(g, item - kFirstSpecialSlot, source);
  } else {
    ExchangeOntoOffEntry(g, item - kFirstOffItem, source);
  }
}

const char* CodeLabel(int code) {
  if (code >= kPitcher && code <= kRightField) return kPositionLabels[code];
  if (code == kDesignatedHitter) return "ＤＨ";
  return nullptr;
}

void DrawEditor(const GameState& g, bool withSpecials) {
  const int f16 = gAssets.fontDefault16;
  const int f20 = gAssets.fontDefault20;
  const int count = SquadCount(g);
  kit::FillRect(0, 0, 1024, 768, 0x808080);
  kit::FillRect(950, 5, 1020, 55, 0x7FFFD4);
  kit::DrawText(960, 25, "戻る", 0, f16);
  for (int k = 0; k < kLineupSlots; ++k) {
    const bool even = k % 2 == 0;
    const int textY = even ? 70 * k + 70 : 70 * k + 40;
    const int left = even ? 0 : 400;
    if (k < count) {
      const PlayerRecord& p = g.firstSquad[k];
      kit::DrawPicture(left + 250, even ? 70 * k : 70 * k - 30, p.pictureHandle, false);
      kit::DrawTextF(left + 120, textY, kNameColour, f20, "%s", p.fullName);
    }
    kit::DrawTextF(left, textY, kNameColour, f20, "%d番", k + 1);
    if (const char* label = CodeLabel(g.lineupPositions[k])) kit::DrawText(left + 40, textY, label, 0, f20);
  }
  kit::DrawText(770, 0, "控え", 0, f16);
  for (int i = 0; kLineupSlots + i < count; ++i) {
    kit::DrawTextF(770, 25 * i + 25, kNameColour, f16, "%s", g.firstSquad[kLineupSlots + i].fullName);
  }
  if (!withSpecials) return;
  kit::DrawText(770, 500, "特別選手", 0, f16);
  for (int m = 0; m < SpecialSlots(g); ++m) {
    kit::DrawTextF(770, 25 * m + 525, kSpecialNameColour, f16, "%s", g.firstSquad[kFirstSpecialSlot + m].fullName);
  }
  kit::DrawText(770, 625, "オフ", 0, f16);
  for (int j = 0; j < OffCount(g); ++j) kit::DrawTextF(770, 25 * j + 650, kNameColour, f16, "%s", g.offList[j].fullName);
}

void Outline(const Box& b) { kit::StrokeRect(b.x1, b.y1, b.x2 + 1, b.y2 + 1, kOutlineColour); }

// The boxes of the first marked items of each pending choice.
void DrawPendingChoices(const LineupEditor& e) {
  if (e.all[0] == 0) {
    bool drawn = false;
    for (int k : kLineupOrder) {
      if (!drawn && e.che[k]) {
        Outline(PlayerBox(k));
        drawn = true;
      }
    }
    for (int slot = 10; slot <= 25 && !drawn; ++slot) {
      if (e.che[slot]) {
        Outline(BenchBox(slot - 10));
        drawn = true;
      }
    }
    for (int m = 0; m < 3 && !drawn && e.withSpecials; ++m) {
      if (e.che[kFirstSpecialSlot + m]) {
        Outline(SpecialBox(m));
        drawn = true;
      }
    }
  }
  if (e.all[1] == 0) {
    for (int k : kLineupOrder) {
      if (e.che[k]) {
        Outline(CodeBox(k));
        break;
      }
    }
  }
}

}  // namespace

int SpecialAreaCount(const GameState& g) {
  int n = 0;
  for (int m = 0; m < SpecialSlots(g); ++m) n += Special(g, kFirstSpecialSlot + m) ? 1 : 0;
  return n;
}

void KeepPitcherOnTenthSlot(GameState& g) {
  if (g.lineupPositions[9] == kPitcher) return;
  for (int k = 0; k < 9; ++k) {
    if (g.lineupPositions[k] == kPitcher) std::swap(g.lineupPositions[k], g.lineupPositions[9]);
  }
}

LineupTarget LineupTargetAt(const GameState& g, bool withSpecials, int x, int y) {
  const int count = SquadCount(g);
  for (int k = 0; k < kLineupSlots && k < count; ++k) {
    const Box code = CodeBox(k);
    if (code.Contains(x, y)) {
      // The tenth slot's code follows its player on the second screen: its box is no target.
      if (withSpecials && k == 9) return {};
      return Target(LineupTargetKind::kCode, k, code);
    }
    const Box player = PlayerBox(k);
    if (player.Contains(x, y)) return Target(LineupTargetKind::kPlayer, k, player);
  }
  const int lastBench = withSpecials ? 9 : 14;
  for (int i = 0; i <= lastBench && kLineupSlots + i < count; ++i) {
    if (BenchBox(i).Contains(x, y)) return Target(LineupTargetKind::kPlayer, kLineupSlots + i, BenchBox(i));
  }
  if (!withSpecials) return {};
  const int area = SpecialAreaCount(g);
  for (int m = 0; m < area; ++m) {
    if (SpecialBox(m).Contains(x, y)) return Target(LineupTargetKind::kPlayer, kFirstSpecialSlot + m, SpecialBox(m));
  }
  for (int j = 0; j < OffCount(g); ++j) {
    if (OffBox(j).Contains(x, y)) return Target(LineupTargetKind::kPlayer, kFirstOffItem + j, OffBox(j));
  }
  return {};
}

bool LineupClick(GameState& g, LineupEditor& e, LineupTargetKind kind, int item) {
  if (item < 0 || item >= 34) return false;
  if (kind == LineupTargetKind::kPlayer) {
    if (e.all[0] == 0 && e.che[item] == 0) {
      int last = 27;
      if (e.withSpecials) last = item < kFirstSpecialSlot ? 33 : 9;
      const int source = FirstMarked(e, last);
      if (source < 0) return false;
      Exchange(g, e.withSpecials, item, source);
      ClearMarks(e);
      e.all[0] = 1;
      return true;
    }
    e.che[item] = 1;
    e.all[0] = 0;
    e.all[1] = 1;
    return false;
  }
  if (kind == LineupTargetKind::kCode) {
    if (e.all[1] == 0 && e.che[item] == 0) {
      const int source = FirstMarked(e, e.withSpecials ? 33 : 27);
      if (source < 0) return false;
      SwapCodes(g, source, item);  // only line-up slots carry codes
      ClearMarks(e);
      e.all[1] = 1;
      return true;
    }
    e.che[item] = 1;
    e.all[1] = 0;
    e.all[0] = 1;
  }
  return false;
}

bool LineupEditorFrame(GameState& g, LineupEditor& e) {
  kit::ClearScreen();
  int x = 0, y = 0;
  kit::GetMouse(&x, &y);
  std::uint8_t buf[256];
  kit::GetKeys(buf);
  DrawEditor(g, e.withSpecials);

  const LineupTarget t = LineupTargetAt(g, e.withSpecials, x, y);
  if (t.kind != LineupTargetKind::kNone) {
    Outline({t.x1, t.y1, t.x2, t.y2});
    const bool offEntry = t.item >= kFirstOffItem;
    if (!offEntry && buf[kit::key::kT]) {
      DrawAbilityCard(g, t.item, 0);
      // The card's Backspace, a held button and T itself wait for their release here. The
      // frame ends on the card's last picture; the next one draws the editor again.
      kit::IgnoreHeldInput();
      return true;
    } else if ((kit::MouseButtons() & kit::kMouseLeft) && LineupClick(g, e, t.kind, t.item)) {
      kit::Wait(150);
    }
  }
  if (buf[kit::key::kR]) {
    ClearMarks(e);
    e.all[0] = 1;
  }
  if (x >= 950 && x <= 1020 && y >= 5 && y <= 55) {
    kit::FillRect(950, 5, 1020, 55, 0xEEE8AA);
    kit::DrawText(960, 25, "戻る", 0, gAssets.fontDefault16);
    if (kit::MouseButtons() & kit::kMouseLeft) {
      kit::PlaySound(gAssets.sndClick, kit::Play::Once);
      kit::Wait(100);
      return false;
    }
  }
  DrawPendingChoices(e);
  if (e.withSpecials) KeepPitcherOnTenthSlot(g);
  return true;
}

namespace {

void RunEditor(GameState& g, bool withSpecials) {
  LineupEditor e;
  e.withSpecials = withSpecials;
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    if (!LineupEditorFrame(g, e)) return;
  }
}

}  // namespace

void EditLineup(GameState& g) { RunEditor(g, false); }
void EditLineupWithSpecials(GameState& g) { RunEditor(g, true); }
