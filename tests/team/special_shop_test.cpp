// The special-player shop on the headless kit over the shipped team: the panel over the last
// frame, both services with their refusals in order, the held "決定", the ability table, the
// markers, special players standing in the line-up, and money below zero on every screen that
// shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using kit::headless::Event;
using kit::headless::Script;
using screen_test::Count;
using screen_test::Px;
using testing_support::U8;

// Where the shop answers.
constexpr int kStrengthenX = 300, kStrengthenY = 70;
constexpr int kConvertX = 300, kConvertY = 100;
constexpr int kDecideX = 950, kDecideY = 75;
constexpr int kBackX = 950, kBackY = 575;
constexpr int kNameX = 850;
int NameY(int row) { return 80 + 30 * row; }

constexpr std::uint16_t kRed = 0xFF0000 & 0xFFFF;

PlayerRecord Special(const char* name, int position) {
  PlayerRecord p{};
  p.practice = kSpecialMark;
  p.position = static_cast<std::int16_t>(position);
  p.squad = kFirstSquad;
  p.registered = 1;
  p.contactRight = p.power = p.speed = p.velocity = 300;
  p.pictureHandle = kit::kNoHandle;
  std::strncpy(p.fullName, name, sizeof p.fullName - 1);
  std::strncpy(p.shortName, name, sizeof p.shortName - 1);
  std::strncpy(p.pictureCode, "S0", sizeof p.pictureCode - 1);
  return p;
}

class ShopTest : public screen_test::ShippedScreen {
 protected:
  // The shop opened over a frame filled with `ground`, with `specials` special players packed
  // from slot 28 and the money given.
  void Open(int specials, int money, int ground = 0x1234) {
    for (int i = 0; i < 3; ++i) game->firstSquad[kFirstSpecialSlot + i] = PlayerRecord{};
    const char* names[3] = {"トクベツ一", "トクベツ二", "トクベツ三"};
    for (int i = 0; i < specials; ++i) game->firstSquad[kFirstSpecialSlot + i] = Special(names[i], kShortstop);
    game->specialCount = specials;
    game->money = money;
    kit::FillRect(0, 0, 1024, 768, ground);
    RunShop();
  }
  // The shop with nothing held as it opens: the kit shared by the tests is pumped once, so the
  // input the last test left behind is gone before the shop looks.
  void RunShop() {
    kit::PumpMessages();
    RunSpecialPlayerShop(*game);
  }
  // Sum of a record's abilities (the ones the shop can raise, and mental).
  static std::uint64_t Abilities(const PlayerRecord& p) {
    return std::uint64_t{p.contactRight} + p.contactLeft + p.power + p.wrist + p.battingEye + p.speed +
           p.baseRunning + p.stealing + p.armStrength + p.throwingSpeed + p.throwingAccuracy + p.catching +
           p.firstStep + p.catcherLead + p.mental + p.velocity + p.pitchPower + p.control + p.sharpness +
           p.quickDelivery;
  }
};

void HoldButton(Script& s, int frame, int frames, int x, int y) {
  s.Move(frame, x, y);
  s.Add({frame, Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  s.Add({frame + frames, Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
}

TEST_F(ShopTest, ThePanelIsDrawnOverTheLastFrameAndBackReturnsWithTheClick) {
  Script script;
  script.Move(1, kStrengthenX, kStrengthenY);
  script.Click(2, kStrengthenX, kStrengthenY);
  script.Move(4, kBackX, kBackY);
  script.Click(6, kBackX, kBackY);
  Grab(2);  // hovering the first service
  Grab(4);  // the service chosen, its name list beside it
  Grab(5);  // hovering "戻る"
  Start(script);
  Open(1, 12345);
  EXPECT_EQ(Frames(), 6);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"play click"});
  EXPECT_TRUE(Messages().empty());

  const auto& hover = Grabbed(2);
  ASSERT_FALSE(hover.empty());
  // Around the panel the frame it opened over stays; the panel is white with its two boxes.
  EXPECT_EQ(Px(hover, 50, 300), 0x1234);
  EXPECT_EQ(Px(hover, 1010, 700), 0x1234);
  EXPECT_EQ(Px(hover, 500, 700), 0x1234);
  EXPECT_EQ(Px(hover, 500, 300), 0xFFFF);
  EXPECT_EQ(Px(hover, 905, 55), 0x7FFFD4 & 0xFFFF);
  EXPECT_EQ(Px(hover, 905, 555), 0x7FFFD4 & 0xFFFF);
  EXPECT_GT(Count(hover, 100, 65, 111, 76, kRed), 10);  // the hovered service's mark
  EXPECT_GT(Count(hover, 780, 73, 791, 84, kRed), 10) << "the target's mark is drawn from the start";
  EXPECT_EQ(Count(hover, 800, 70, 900, 90, 0), 0) << "no names before a service is chosen";

  const auto& chosen = Grabbed(4);
  ASSERT_FALSE(chosen.empty());
  EXPECT_GT(Count(chosen, 800, 70, 900, 90, 0), 20) << "the special player's name";
  EXPECT_GT(Count(chosen, 100, 65, 111, 76, kRed), 10) << "the chosen service keeps its mark";
  EXPECT_GT(Count(chosen, 780, 73, 791, 84, kRed), 10) << "the target's mark";

  const auto& back = Grabbed(5);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(Px(back, 905, 555), 0xE6E6FA & 0xFFFF);
  Keep("shop_panel", chosen);
}

// One press of "決定" after choosing a service (or none), with the money and the special players
// given: what the money becomes and which box, if any, refuses.
struct PurchaseCase {
  const char* name;
  int service;  // 0 strengthen, 1 convert, -1 none
  int specials;
  int money;
  int moneyAfter;
  const char8_t* message;  // "caption|text", or empty
};

class ShopPurchaseTest : public ShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ShopPurchaseTest, OnePress) {
  const PurchaseCase& c = GetParam();
  Script script;
  if (c.service >= 0) script.Click(1, kStrengthenX, kStrengthenY + 30 * c.service);
  script.Click(3, kDecideX, kDecideY);
  script.Click(6, kBackX, kBackY);
  Start(script);
  Open(c.specials, c.money);
  EXPECT_EQ(game->money, c.moneyAfter);
  const std::string expected = U8(c.message);
  EXPECT_EQ(Messages(), expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
  // The click sound for "決定" whatever follows, and for "戻る".
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click", "play click"}));
  if (c.specials > 0 && c.moneyAfter == c.money) {
    const PlayerRecord untouched = Special("トクベツ一", kShortstop);
    EXPECT_EQ(std::memcmp(&game->firstSquad[kFirstSpecialSlot], &untouched, sizeof untouched), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopPurchaseTest,
    ::testing::Values(
        PurchaseCase{"StrengthenWithExactlyThePrice", 0, 1, 10000, 0, u8""},
        PurchaseCase{"StrengthenOneShort", 0, 1, 9999, 9999, u8"購入不可能|お金が足りません"},
        PurchaseCase{"StrengthenNobody", 0, 0, 50000, 50000, u8"強化不可能|特別選手がいません"},
        PurchaseCase{"StrengthenNobodyAndNoMoney", 0, 0, 0, 0, u8"強化不可能|特別選手がいません"},
        PurchaseCase{"ConvertWithExactlyThePrice", 1, 1, 1000, 0, u8""},
        PurchaseCase{"ConvertOneShort", 1, 1, 999, 999, u8"購入不可能|お金が足りません"},
        PurchaseCase{"ConvertNobody", 1, 0, 5000, 5000, u8"コンバート不可能|特別選手がいません"},
        PurchaseCase{"ConvertBelowZero", 1, 2, -150, -150, u8"購入不可能|お金が足りません"},
        PurchaseCase{"NoServiceChosen", -1, 1, 50000, 50000, u8""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, AHeldDecideBuysOnEveryFrameWithItsWaitUntilTheMoneyRunsShort) {
  const struct {
    int service, money, bought, moneyLeft, waitMs;
  } cases[] = {{0, 35000, 3, 5000, 200}, {1, 3500, 3, 500, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    Script script;
    script.Click(1, kStrengthenX, kStrengthenY + 30 * c.service);
    HoldButton(script, 3, 10, kDecideX, kDecideY);
    script.Click(16, kBackX, kBackY);
    Start(script);
    const int before = kit::Millis();
    Open(1, c.money);
    EXPECT_EQ(game->money, c.moneyLeft);
    // Ten frames held: three purchases, then one refusal; the held button asks no more.
    EXPECT_EQ(Messages(), std::vector<std::string>{U8(u8"購入不可能|お金が足りません")});
    const int frames = Frames();
    const int waited = kit::Millis() - before - frames * 1000 / 60;
    EXPECT_NEAR(waited, c.bought * c.waitMs, 2);
    if (c.service == 0) {
      EXPECT_EQ(Abilities(game->firstSquad[kFirstSpecialSlot]),
                Abilities(Special("トクベツ一", kShortstop)) + 50u * c.bought);
    }
  }
}

// The roll of rand() % 20 picks the ability: power twice, mental never.
TEST_F(ShopTest, StrengtheningFollowsItsTableWithPowerTwiceAndMentalNever) {
  constexpr int kBuys = 240;
  Script script;
  script.Click(1, kStrengthenX, kStrengthenY);
  HoldButton(script, 3, kBuys, kDecideX, kDecideY);
  script.Click(kBuys + 6, kBackX, kBackY);
  Start(script, kBuys + 50);
  kit::SeedRand(77);
  Open(1, 10000 * kBuys);
  EXPECT_EQ(game->money, 0);
  ASSERT_TRUE(Messages().empty());

  using Field = std::uint32_t PlayerRecord::*;
  const Field table[20] = {
      &PlayerRecord::contactRight, &PlayerRecord::contactLeft, &PlayerRecord::wrist, &PlayerRecord::power,
      &PlayerRecord::power, &PlayerRecord::battingEye, &PlayerRecord::speed, &PlayerRecord::baseRunning,
      &PlayerRecord::stealing, &PlayerRecord::armStrength, &PlayerRecord::throwingSpeed,
      &PlayerRecord::throwingAccuracy, &PlayerRecord::catching, &PlayerRecord::firstStep,
      &PlayerRecord::catcherLead, &PlayerRecord::velocity, &PlayerRecord::pitchPower, &PlayerRecord::control,
      &PlayerRecord::quickDelivery, &PlayerRecord::sharpness,
  };
  PlayerRecord expected = Special("トクベツ一", kShortstop);
  kit::SeedRand(77);
  int powerRolls = 0;
  for (int i = 0; i < kBuys; ++i) {
    const int roll = kit::Rand() % 20;
    expected.*table[roll] += 50;
    powerRolls += roll == 3 || roll == 4;
  }
  EXPECT_EQ(std::memcmp(&game->firstSquad[kFirstSpecialSlot], &expected, sizeof expected), 0);
  EXPECT_EQ(game->firstSquad[kFirstSpecialSlot].mental, 0u);
  EXPECT_EQ(game->firstSquad[kFirstSpecialSlot].power, 300u + 50u * powerRolls);
  EXPECT_GT(powerRolls, kBuys / 20 + kBuys / 40) << "power comes up about twice as often as one ability";
}

TEST_F(ShopTest, TheTargetFollowsTheNameRowsThatExistAndRKeepsIt) {
  Script script;
  script.Click(1, kConvertX, kConvertY);
  script.Move(3, kNameX, NameY(2));  // the third row with two special players
  Grab(4);
  script.Click(5, kNameX, NameY(2));
  script.Click(7, kNameX, NameY(1));
  script.Press(9, kit::key::kR);  // the service goes, the target stays
  Grab(11);
  script.Click(11, kDecideX, kDecideY);  // no service: only the sound
  script.Click(13, kConvertX, kConvertY);
  script.Click(15, kDecideX, kDecideY);  // converts the second special player
  script.Click(18, kBackX, kBackY);
  Start(script);
  Open(2, 1000);
  EXPECT_EQ(game->money, 0);
  EXPECT_TRUE(Messages().empty());
  kit::SeedRand(1);
  EXPECT_EQ(game->firstSquad[kFirstSpecialSlot + 1].position, kit::Rand() % 9 + 1);
  EXPECT_EQ(game->firstSquad[kFirstSpecialSlot].position, kShortstop);

  const auto& third = Grabbed(4);
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(Count(third, 780, 130, 791, 150, kRed), 0) << "the third row does not highlight";
  EXPECT_EQ(Count(third, 800, 130, 900, 160, 0), 0) << "nor has a name";
  const auto& cleared = Grabbed(11);
  ASSERT_FALSE(cleared.empty());
  EXPECT_EQ(Count(cleared, 100, 95, 111, 106, kRed), 0) << "R cleared the service";
  EXPECT_GT(Count(cleared, 780, 103, 791, 114, kRed), 10) << "the target stays on the second row";
  EXPECT_EQ(Count(cleared, 800, 70, 900, 130, 0), 0) << "no names without a service";
}

TEST_F(ShopTest, AConversionMayGiveBackThePositionAndStillCosts) {
  kit::SeedRand(5);
  const int same = kit::Rand() % 9 + 1;
  Script script;
  script.Click(1, kConvertX, kConvertY);
  script.Click(3, kDecideX, kDecideY);
  script.Click(6, kBackX, kBackY);
  Start(script);
  for (int i = 0; i < 3; ++i) game->firstSquad[kFirstSpecialSlot + i] = PlayerRecord{};
  game->firstSquad[kFirstSpecialSlot] = Special("トクベツ一", same);
  game->specialCount = 1;
  game->money = 1500;
  kit::SeedRand(5);
  RunShop();
  EXPECT_EQ(game->firstSquad[kFirstSpecialSlot].position, same);
  EXPECT_EQ(game->money, 500);
}

// A special player put into the line-up leaves the empty record in the slot from 28 that the
// count points at: the shop offers and changes the marked records wherever they stand.
TEST_F(ShopTest, SpecialPlayersInTheLineUpAreTheOnesOfferedAndChanged) {
  Script script;
  script.Click(1, kStrengthenX, kStrengthenY);
  Grab(3);
  script.Click(3, kNameX, NameY(1));
  script.Click(5, kDecideX, kDecideY);
  script.Click(8, kBackX, kBackY);
  Start(script);
  for (int i = 0; i < 3; ++i) game->firstSquad[kFirstSpecialSlot + i] = PlayerRecord{};
  const PlayerRecord regular = game->firstSquad[4];
  game->offList[0] = regular;
  game->offListCount = 1;
  game->firstSquad[4] = Special("トクベツ一", kShortstop);
  game->firstSquad[kFirstSpecialSlot] = Special("トクベツ二", kCatcher);
  game->specialCount = 2;
  game->money = 10000;
  RunShop();
  EXPECT_EQ(game->money, 0);
  // Two rows: the one in the line-up first (slot order), then the one in slot 28.
  const auto& names = Grabbed(3);
  ASSERT_FALSE(names.empty());
  EXPECT_GT(Count(names, 800, 70, 900, 90, 0), 20);
  EXPECT_GT(Count(names, 800, 100, 900, 120, 0), 20);
  EXPECT_EQ(Count(names, 800, 130, 900, 150, 0), 0);
  EXPECT_EQ(Abilities(game->firstSquad[kFirstSpecialSlot]), Abilities(Special("トクベツ二", kCatcher)) + 50);
  EXPECT_EQ(Abilities(game->firstSquad[4]), Abilities(Special("トクベツ一", kShortstop)));
  const PlayerRecord empty{};
  EXPECT_EQ(std::memcmp(&game->firstSquad[kFirstSpecialSlot + 1], &empty, sizeof empty), 0);

  // With the only special player in the line-up, slot 28 is empty and he is the one offered.
  Script again;
  again.Click(1, kStrengthenX, kStrengthenY);
  again.Click(3, kDecideX, kDecideY);
  again.Click(6, kBackX, kBackY);
  Start(again);
  for (int i = 0; i < 3; ++i) game->firstSquad[kFirstSpecialSlot + i] = PlayerRecord{};
  game->firstSquad[4] = Special("トクベツ一", kShortstop);
  game->specialCount = 1;
  game->money = 10000;
  RunShop();
  EXPECT_EQ(game->money, 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Abilities(game->firstSquad[4]), Abilities(Special("トクベツ一", kShortstop)) + 50);
  EXPECT_EQ(std::memcmp(&game->firstSquad[kFirstSpecialSlot], &empty, sizeof empty), 0);
}

TEST_F(ShopTest, AClosedWindowEndsTheShop) {
  Script script;
  script.Click(1, kStrengthenX, kStrengthenY);
  script.Close(3);
  Start(script);
  Open(1, 20000);
  EXPECT_EQ(game->money, 20000);
  EXPECT_LE(Frames(), 4);
}

// Money below zero (the bar's payment allows it) is printed with its sign on every screen that
// shows it: the shop, the status view and the hub.
TEST_F(ShopTest, MoneyBelowZeroIsPrintedWithItsSign) {
  struct Screen {
    const char* name;
    int x, y;
    bool big;
    int colour;
    const char* format;
  };
  const Screen screens[] = {
      {"shop", 200, 10, true, 0, "所持金 %d万円"},
      {"status", 60, 160, true, 0, "所持金 %d万円"},
      {"hub", 5, 21, false, 0xDC553C, "%d万円"},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    Script script;
    Grab(3);
    if (std::string(s.name) == "shop") script.Click(4, kBackX, kBackY);
    if (std::string(s.name) == "status") script.Click(4, 920, 700);
    if (std::string(s.name) == "hub") script.Click(4, 985, 95);  // "終了"
    Start(script);
    game->money = -150;
    kit::PumpMessages();
    if (std::string(s.name) == "shop") RunSpecialPlayerShop(*game);
    if (std::string(s.name) == "status") ShowStatus(*game);
    if (std::string(s.name) == "hub") RunTeamHub(*game);
    const auto& shown = Grabbed(3);
    ASSERT_FALSE(shown.empty());
    // The same text drawn by the test on the same ground gives the same pixels.
    const int font = s.big ? gAssets.fontDefault20 : gAssets.fontDefault16;
    const int size = s.big ? 20 : 16;
    char text[64];
    std::snprintf(text, sizeof text, s.format, -150);
    const int width = kit::TextWidth(text, font);
    std::copy(shown.begin(), shown.end(), kit::MutableCanvas());
    if (std::string(s.name) == "hub") {
      kit::DrawPicture(0, 0, game->imgTeamBack, false);
    } else {
      kit::FillRect(s.x, s.y, s.x + width, s.y + size, 0xFFFFFF);
    }
    kit::DrawText(s.x, s.y, text, s.colour, font);
    EXPECT_EQ(screen_test::Differ(shown, screen_test::CanvasCopy(), s.x, s.y, s.x + width, s.y + size), 0);
    char positive[64];
    std::snprintf(positive, sizeof positive, s.format, 150);
    EXPECT_GT(width, kit::TextWidth(positive, font)) << "the minus sign takes its place";
  }
}

}  // namespace
