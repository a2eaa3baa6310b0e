// The ability card: one player's abilities on a full-screen card, a pitcher's or a fielder's,
// every number in the colour of its band.
#include <algorithm>

#include "match/match.h"
#include "match/wrapping.h"

#include "platform/banned.h"

namespace {

// Thirteen colours indexed by band number, zero for the lowest band; both band functions below
// pick from this table and never index past its last entry.
constexpr int kBands[13] = {0x696969, 0xB0E0E6, 0x1E90FF, 0x191970, 0xFFF8DC, 0xFFDEAD, 0xBDB76B,
                            0xFA8072, 0xFF0000, 0x800000, 0xADFF2F, 0x00FF00, 0x006400};

using wrapping::S;

// One ability shown under a summary column: where its label goes, which PlayerRecord field holds
// its value, and the x of the value, which shares the label's y.
struct Detail {
  const char* label;
  int labelX, labelY;
  // Pointer to member: DrawFielder reads the value as v.player.*value, so one table serves every
  // ability field.
  std::uint32_t PlayerRecord::*value;
  int valueX;
};

// The abilities behind each summary column of the fielder layout.
struct DetailColumn {
  Detail rows[3];
  int count;
};
// Indexed like AbilityCardView::summary, so column k here lists the fields that
// MakeAbilityCardView averages into summary[k], and its label x matches that summary's x of 200 +
// 85 * k.
const DetailColumn kDetails[6] = {
    {{{"右巧打", 200, 100, &PlayerRecord::contactRight, 280}, {"左巧打", 200, 150, &PlayerRecord::contactLeft, 280}}, 2},
    {{{"パワー", 285, 100, &PlayerRecord::power, 365}, {"リスト", 285, 150, &PlayerRecord::wrist, 365}}, 2},
    {{{"走力", 370, 100, &PlayerRecord::speed, 455},
      {"ベースランニング", 370, 150, &PlayerRecord::baseRunning, 555},
      {"盗塁", 370, 200, &PlayerRecord::stealing, 455}},
     3},
    {{{"自肩", 455, 100, &PlayerRecord::armStrength, 540},
      {"送球動作", 455, 150, &PlayerRecord::throwingSpeed, 555},
      {"正確さ", 455, 200, &PlayerRecord::throwingAccuracy, 545}},
     3},
    {{{"走力", 540, 100, &PlayerRecord::speed, 625},
      {"捕球", 540, 150, &PlayerRecord::catching, 625},
      {"一歩目", 540, 200, &PlayerRecord::firstStep, 630}},
     3},
    {{{"選球眼", 625, 100, &PlayerRecord::battingEye, 715},
      {"Ｃリード", 625, 150, &PlayerRecord::catcherLead, 720},
      {"メンタル", 625, 200, &PlayerRecord::mental, 720}},
     3},
};

// Draws one line of pitching numbers at y = 70, in columns 85 pixels apart from x = 200. The
// velocity is coloured by its own km/h bands and every other number by AbilityBandColour.
void DrawPitcher(const AbilityCardView& v, int x, int y) {
  const int font = gAssets.fontDefault20;
  const PlayerRecord& p = v.player;
  kit::DrawText(30, 30, "名前　　　　　　球速　　球威　　制球　　体力　　キレ　 変化球", 0, font);
  kit::DrawTextF(200, 70, VelocityBandColour(p.velocity), font, "%u", p.velocity);
  kit::DrawTextF(285, 70, AbilityBandColour(p.pitchPower), font, "%u", p.pitchPower);
  kit::DrawTextF(370, 70, AbilityBandColour(p.control), font, "%u", p.control);
  kit::DrawTextF(455, 70, AbilityBandColour(p.stamina), font, "%d", p.stamina);
  kit::DrawTextF(540, 70, AbilityBandColour(p.sharpness), font, "%u", p.sharpness);
  const std::int32_t average = v.pitchAverage;
  // Averages below 500 print unpadded; larger ones are right-aligned to five characters like the
  // fielder summaries.
  if (average < 500) {
    kit::DrawTextF(625, 70, AbilityBandColour(average), font, "%d", average);
  } else {
    kit::DrawTextF(625, 70, AbilityBandColour(average), font, "%5d", average);
  }
  // Hovering over the last column's number (x 615 to 695, y 70 to 90) lists the pitches that
  // MakeAbilityCardView collected, one row every 50 pixels from y = 100.
  if (x > 615 && x < 695 && y > 70 && y < 90) {
    for (int k = 0; k < v.listed; ++k) {
      kit::DrawText(525, 50 * k + 100, kPitchTypeLabels[v.listedType[k]], 0, font);
      kit::DrawTextF(720, 50 * k + 100, AbilityBandColour(v.listedLevel[k]), font, "%d", v.listedLevel[k]);
    }
  }
}

// Draws the six summaries, then the detail rows of whichever summary the mouse is over.
void DrawFielder(const AbilityCardView& v, int x, int y) {
  const int font = gAssets.fontDefault20;
  kit::DrawText(30, 30, "名前　　　　　　　巧打　パワー　　走塁　　　肩　　守備　その他", 0, font);
  for (int k = 0; k < 6; ++k) {
    kit::DrawTextF(200 + 85 * k, 70, AbilityBandColour(v.summary[k]), font, "%5d", v.summary[k]);
  }
  for (int k = 0; k < 6; ++k) {
    // Each hover box is 70 pixels wide with columns 85 apart, so they never overlap and at most
    // one column's details are drawn; for example x = 400, y = 80 opens column 2, the one spanning
    // 370 to 440.
    if (!(x > 200 + 85 * k && x < 270 + 85 * k && y > 70 && y < 90)) continue;
    const DetailColumn& column = kDetails[k];
    for (int r = 0; r < column.count; ++r) {
      const Detail& d = column.rows[r];
      const std::uint32_t value = v.player.*d.value;
      kit::DrawText(d.labelX, d.labelY, d.label, 0, font);
      kit::DrawTextF(d.valueX, d.labelY, AbilityBandColour(value), font, "%u", value);
    }
  }
}

}  // namespace

// Values are banded in steps of 500: 1234 gives band 1234 / 500 = 2, 499 gives band 0, and 7000
// gives 14, capped to 12. Negative values get colour 0.
int AbilityBandColour(std::int64_t value) {
  if (value < 0) return 0;
  // Beyond the last band a value keeps the top band's colour rather than vanishing.
  return kBands[std::min<std::int64_t>(value / 500, 12)];
}

// Below 50 the colour is 0, from 50 to 99 it is band 0, from 100 to 129 bands 1 to 3 in steps of
// 10, and from 130 band 4 plus one per 5; 147 gives 4 + 17 / 5 = 7, and 170 or more reaches the
// cap of 12.
int VelocityBandColour(std::int64_t kmh) {
  if (kmh < 50) return 0;
  if (kmh < 100) return kBands[0];
  if (kmh < 130) return kBands[1 + (kmh - 100) / 10];
  return kBands[std::min<std::int64_t>(4 + (kmh - 130) / 5, 12)];
}

// Builds everything the card shows once, so the drawing loop only reads it. An out-of-range slot
// or a team other than 0 or 1 returns a view with valid unset, which DrawAbilityCard refuses to
// show.
AbilityCardView MakeAbilityCardView(const GameState& g, int slot, int team) {
  AbilityCardView v;
  const PlayerRecord* record = nullptr;
  if (team == 0) {
    if (slot < 0 || slot >= kFirstSquadSlots) return v;
    // Ordinary slots past the squad's players are empty; the special slots hold what they hold.
    if (slot >= kFirstSquadOrdinary || slot < g.firstSquadCount) record = &g.firstSquad[slot];
  } else if (team == 1) {
    if (slot < 0 || slot >= kCpuRosterSize) return v;
    // For team 1, only slots below the CPU first squad's player count have a record; the rest of
    // the roster range gives a blank card.
    if (slot < g.cpuFirstSquadCount) record = &g.cpuFirstSquad[slot];
  } else {
    return v;
  }
  // A slot in range is valid even without a record; it then shows a default-built player with no
  // picture handle.
  v.valid = true;
  if (record) {
    v.player = *record;
  } else {
    v.player.pictureHandle = kit::kNoHandle;
  }
  const PlayerRecord& p = v.player;

  // A player listed as a pitcher, or one of the hero's first ten slots assigned the pitcher
  // position in the line-up, gets the pitching layout even if listed at another position.
  v.pitcherLayout = p.position == kPitcher || (team == 0 && slot <= 9 && g.lineupPositions[slot] == kPitcher);

  // Sums wrap at 32 bits, shifts are logical and divisions truncate, all on the unsigned values.
  v.summary[0] = S((p.contactRight + p.contactLeft) >> 1);
  // For example, power 1000 and wrist 600 give (3000 + 600) >> 2 = 900, weighting power three to
  // one.
  v.summary[1] = S((3 * p.power + p.wrist) >> 2);
  v.summary[2] = S((4 * p.speed + p.baseRunning + p.stealing) / 6);
  v.summary[3] = S((2 * p.armStrength + p.throwingSpeed + p.throwingAccuracy) >> 2);
  v.summary[4] = S((2 * p.catching + 2 * p.speed + p.firstStep) / 5);
  v.summary[5] = S((p.battingEye + p.catcherLead + p.mental) / 3);

  // Opponents' pitches are read like the hero's players': a type and a level per slot.
  std::int64_t sum = 0;
  int withLevel = 0;
  // The average counts only slots with a non-zero level, while the list takes every slot whose
  // type is in the range kSlider to kKnuckle, even one at level 0.
  for (int j = 0; j < 7; ++j) {
    if (p.pitchLevel[j] != 0) {
      sum += p.pitchLevel[j];
      ++withLevel;
    }
    if (p.pitchType[j] >= kSlider && p.pitchType[j] <= kKnuckle) {
      v.listedType[v.listed] = p.pitchType[j];
      v.listedLevel[v.listed] = p.pitchLevel[j];
      ++v.listed;
    }
  }
  // For example, levels 300, 0 and 500 average 800 / 2 = 400; a player with no levels averages 0
  // instead of dividing by zero.
  v.pitchAverage = withLevel == 0 ? 0 : static_cast<std::int32_t>(sum / withLevel);
  return v;
}

// Shows the card modally: it redraws every frame from the fixed view until the platform reports
// the window is closing or Backspace is held.
void DrawAbilityCard(GameState& g, int slot, int team) {
  const AbilityCardView v = MakeAbilityCardView(g, slot, team);
  if (!v.valid) return;
  for (;;) {
    // A non-zero return from either the frame flip or the message pump ends the card at once,
    // without the Backspace delay.
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    // GetKeys fills one byte per key code; a non-zero byte means that key is down this frame.
    std::uint8_t buf[256];
    kit::GetKeys(buf);
    kit::DrawPicture(0, 0, gAssets.imgLineupEditBack, false);
    kit::DrawTextF(30, 70, 0, gAssets.fontDefault20, "%s", v.player.fullName);
    kit::DrawPicture(30, 100, v.player.pictureHandle, false);
    if (v.pitcherLayout) {
      DrawPitcher(v, x, y);
    } else {
      DrawFielder(v, x, y);
    }
    if (buf[kit::key::kBackspace]) {
      // The pause keeps the Backspace press that closes the card from also being read by the
      // screen that regains control.
      kit::Wait(150);
      return;
    }
  }
}
