// The special-player shop: strengthening (one ability chosen at random + 50) and conversion (a
// random natural position), drawn as a panel over whatever the screen last showed.
#include <array>

#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr int kStrengthenPrice = 10000;  // 万円
constexpr int kConvertPrice = 1000;
constexpr int kStrengthenWaitMs = 200;
constexpr int kConvertWaitMs = 50;
constexpr int kAbilityRise = 50;

constexpr int kBoxColour = 0x7FFFD4;
constexpr int kHoverColour = 0xE6E6FA;
constexpr int kMarkColour = 0xFF0000;

enum Service : int { kStrengthen = 0, kConvert = 1, kNoService = -1 };

// The ability that rises for each roll of rand() % 20. power stands in it twice and mental not
// at all: power comes up twice as often as the others, and mental never rises here.
constexpr std::array<std::uint32_t PlayerRecord::*, 20> kStrengthenTable = {
    &PlayerRecord::contactRight,  &PlayerRecord::contactLeft,     &PlayerRecord::wrist,
    &PlayerRecord::power,         &PlayerRecord::power,           &PlayerRecord::battingEye,
    &PlayerRecord::speed,         &PlayerRecord::baseRunning,     &PlayerRecord::stealing,
    &PlayerRecord::armStrength,   &PlayerRecord::throwingSpeed,   &PlayerRecord::throwingAccuracy,
    &PlayerRecord::catching,      &PlayerRecord::firstStep,       &PlayerRecord::catcherLead,
    &PlayerRecord::velocity,      &PlayerRecord::pitchPower,      &PlayerRecord::control,
    &PlayerRecord::quickDelivery, &PlayerRecord::sharpness,
};

// The special players the shop offers: the records that carry the mark, wherever they stand in
// the first squad (a special in the line-up leaves an empty record in the slot from 28 that the
// count alone would point at). At most three, in slot order.
struct Offer {
  std::array<PlayerRecord*, 3> players = {};
  int count = 0;
};

Offer SpecialPlayersOf(GameState& g) {
  Offer offer;
  for (int s = 0; s < kFirstSquadSlots && offer.count < 3; ++s) {
    if (IsSpecialPlayer(g.firstSquad[s])) offer.players[static_cast<std::size_t>(offer.count++)] = &g.firstSquad[s];
  }
  return offer;
}

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

void DrawBox(int x1, int y1, int x2, int y2, int colour, int labelX, int labelY, const char* label) {
  kit::FillRect(x1, y1, x2, y2, colour);
  kit::DrawText(labelX, labelY, label, 0, gAssets.fontDefault16);
}

void DrawDecide(int colour) { DrawBox(900, 50, 1000, 100, colour, 935, 70, "決定"); }
void DrawBack(int colour) { DrawBox(900, 550, 1000, 600, colour, 935, 570, "戻る"); }

// A refusal's box. The button still held when it closes asks nothing more until released.
void Refuse(const char* text, const char* caption) {
  kit::ShowMessage(text, caption);
  kit::IgnoreHeldInput();
}

// One press of "決定" with a service chosen: the purchase, or the refusal that applies first.
void Buy(GameState& g, int service, const Offer& offer, int target) {
  const bool anyone = offer.count > 0;
  PlayerRecord* player = target < offer.count ? offer.players[static_cast<std::size_t>(target)] : nullptr;
  if (service == kStrengthen) {
    if (anyone && g.money >= kStrengthenPrice && player != nullptr) {
      player->*kStrengthenTable[static_cast<std::size_t>(kit::Rand() % 20)] += kAbilityRise;
      g.money -= kStrengthenPrice;
      kit::Wait(kStrengthenWaitMs);
    } else if (!anyone) {
      Refuse("特別選手がいません", "強化不可能");
    } else if (g.money < kStrengthenPrice) {
      Refuse("お金が足りません", "購入不可能");
    }
  } else if (service == kConvert) {
    if (anyone && g.money >= kConvertPrice && player != nullptr) {
      player->position = static_cast<std::int16_t>(kit::Rand() % 9 + 1);
      g.money -= kConvertPrice;
      kit::Wait(kConvertWaitMs);
    } else if (!anyone) {
      Refuse("特別選手がいません", "コンバート不可能");
    } else if (g.money < kConvertPrice) {
      Refuse("お金が足りません", "購入不可能");
    }
  }
}

}  // namespace

void RunSpecialPlayerShop(GameState& g) {
  kit::IgnoreHeldInput();  // the key that opened the shop buys nothing
  int service = kNoService;
  int target = 0;
  const Offer offer = SpecialPlayersOf(g);
  std::uint8_t keys[256];
  for (;;) {
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::GetKeys(keys);
    const bool click = (kit::MouseButtons() & kit::kMouseLeft) != 0;

    kit::FillRect(100, 5, 1000, 600, 0xFFFFFF);
    DrawDecide(kBoxColour);
    DrawBack(kBoxColour);
    kit::DrawTextF(200, 10, 0, gAssets.fontDefault20, "所持金 %d万円", g.money);
    kit::DrawText(120, 60, "特別選手強化        10000万円", 0, gAssets.fontDefault20);
    kit::DrawText(120, 90, "特別選手コンバート  1000万円", 0, gAssets.fontDefault20);

    for (int i = 0; i < 2; ++i) {
      if (Within(x, 120, 800) && y >= 60 + 30 * i && y < 90 + 30 * i) {
        kit::FillCircle(105, 70 + 30 * i, 3, kMarkColour);
        if (click) service = i;
      }
    }

    if (service != kNoService) {
      for (int row = 0; row < offer.count; ++row) {
        kit::DrawText(800, 70 + 30 * row, offer.players[static_cast<std::size_t>(row)]->fullName, 0,
                      gAssets.fontDefault16);
        if (Within(x, 800, 900) && Within(y, 70 + 30 * row, 99 + 30 * row)) {
          kit::FillCircle(785, 78 + 30 * row, 3, kMarkColour);
          if (click) target = row;
        }
      }
    }

    if (Within(x, 900, 1000) && Within(y, 50, 100)) {
      DrawDecide(kHoverColour);
      if (click) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        Buy(g, service, offer, target);
      }
    }
    if (Within(x, 900, 1000) && Within(y, 550, 600)) {
      DrawBack(kHoverColour);
      if (click) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        return;
      }
    }

    if (target < offer.count) kit::FillCircle(785, 78 + 30 * target, 3, kMarkColour);
    if (keys[kit::key::kR]) service = kNoService;
    if (service != kNoService) kit::FillCircle(105, 70 + 30 * service, 3, kMarkColour);

    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
  }
}
