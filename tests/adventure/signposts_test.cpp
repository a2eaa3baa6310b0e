// Every signpost through the talk tests, as the hero reads it: the place on the tag line, then
// the world map with its marker (none for the two in the home town), with no sound; only from
// its tiles and, but for a few, facing up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "story_fixture.h"

#include "platform/banned.h"

namespace {

using story_test::Count;
using story_test::CountOther;
using testing_support::Player;
namespace key = kit::key;

constexpr int kAny = -1;

struct Signpost {
  int map;
  std::vector<std::pair<int, int>> tiles;
  int facing;
  const char* place;
  int markerX = -1, markerY = -1;
};
const Signpost kSignposts[] = {
    {1, {{57, 14}}, kFacingUp, "ここはアマギ博士の研究所"},
    {1, {{57, 39}}, kFacingUp, "ここはあなたの家"},
    {1, {{6, 43}}, kFacingUp, "ここはオオイタの街", 492, 756},
    {4, {{2, 46}}, kFacingUp, "ここはオオイタ-フクオカ間道路", 492, 690},
    {5, {{1, 44}}, kFacingUp, "ここはフクオカの街", 492, 629},
    {10, {{31, 47}}, kFacingUp, "ここはフクオカ西道路", 357, 629},
    {11, {{1, 43}}, kAny, "ここはカゴシマの町", 242, 463},
    {12, {{43, 20}, {44, 20}}, kAny, "ここはカゴシマ-オキナワ間道路", 119, 463},
    {13, {{45, 2}}, kAny, "ここはオキナワの街", 15, 463},
    {14, {{3, 40}}, kFacingUp, "ここはフクオカ-シマネ間道路", 751, 626},
    {15, {{1, 9}}, kFacingUp, "ここはシマネの街", 751, 464},
    {16, {{1, 2}}, kFacingUp, "ここはシマネ-カガワ間道路", 860, 464},
    {17, {{3, 14}}, kFacingUp, "ここはカガワの街", 973, 464},
    {18, {{9, 22}}, kFacingUp, "ここはカゴシマ-ハママツ間道路", 241, 390},
    {19, {{48, 17}, {49, 17}}, kFacingUp, "ここはハママツの街", 241, 324},
    {20, {{5, 16}}, kFacingUp, "ここはハママツ-ナゴヤ間道路の街", 370, 324},
    {21, {{33, 35}}, kFacingUp, "ここはナゴヤの街", 492, 324},
    {22, {{23, 1}, {24, 1}}, kFacingUp, "ここはナゴヤ-イシカワ間道路", 609, 324},
    {23, {{8, 24}}, kFacingUp, "ここはシマネ-イシカワ間道路", 751, 388},
    {24, {{3, 18}}, kFacingUp, "ここはイシカワの街", 751, 324},
    {25, {{4, 2}}, kFacingUp, "ここはオオサカ-シマネ間道路", 611, 464},
    {26, {{8, 16}}, kFacingUp, "ここはオオサカの街", 492, 464},
    {27, {{1, 1}, {2, 1}}, kFacingUp, "ここはオオサカ-カゴシマ間道路", 358, 464},
    {28, {{1, 3}}, kFacingUp, "ここはオオサカ-フクオカ間道路", 492, 536},
    {29, {{8, 27}}, kFacingUp, "ここはオオサカ-ナゴヤ間道路", 492, 387},
    {30, {{8, 44}}, kFacingUp, "ここは首都南道路", 492, 285},
    {31, {{1, 71}}, kFacingUp, "ここは首都トウキョウ", 492, 252},
    {32, {{2, 3}, {3, 3}}, kFacingUp, "ここは首都東道路", 656, 252},
    {33, {{12, 2}, {13, 2}}, kFacingUp, "ここはカナガワの街", 863, 252},
    {34, {{15, 2}}, kFacingUp, "ここは首都西道路", 295, 252},
    {35, {{3, 9}, {4, 9}}, kFacingUp, "ここはイワテの街", 87, 250},
    {36, {{4, 69}}, kFacingUp, "ここはイワテ-ホッカイ間道路", 87, 140},
    {37, {{1, 46}}, kFacingUp, "ここはホッカイの街", 87, 12},
    {38, {{3, 4}}, kFacingLeft, "ここは？道路", 87, 318},
    {39, {{41, 4}, {42, 4}}, kFacingUp, "ここは？の街", 87, 382},
};

class Signposts : public story_test::StoryTest {
 protected:
  void SetUp() override { Start(); }
  // Z in a standing frame on (x, y) facing `facing`: the pages the talk tests showed.
  std::vector<std::vector<std::uint16_t>> Read(int map, int x, int y, int facing, int pages) {
    Stand(map, x, y, facing);
    std::vector<std::vector<std::uint16_t>> shown;
    auto grab = [&shown](Player&) { shown.push_back(story_test::CanvasCopy()); };
    player->Idle(1).Call(grab);
    for (int p = 1; p < pages; ++p) player->Tap(key::kZ).Idle(1).Call(grab);
    player->Tap(key::kZ);
    frame.key[key::kZ] = 1;
    const int before = watch->Frame();
    EXPECT_EQ(RunTalkEvents(*gs, frame), AdventureStep::kGoOn);
    if (watch->Frame() == before) return {};  // nothing answered
    EXPECT_TRUE(player->Finished()) << player->Waiting();
    return shown;
  }
};

TEST_F(Signposts, EveryOneAnswersWithItsMarkerAndNoSound) {
  ASSERT_EQ(story::Signposts().size(), std::size(kSignposts));
  const std::vector<std::uint16_t> world =
      story_test::OnWindow([&] { kit::DrawPicture(0, 0, gs->imgWorldMap, false); });
  int kept = 0;
  for (const Signpost& s : kSignposts) {
    for (std::size_t t = 0; t < s.tiles.size(); ++t) {
      const auto [x, y] = s.tiles[t];
      SCOPED_TRACE(std::to_string(s.map) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")");
      const bool marker = s.markerX >= 0;
      const std::size_t sounds = watch->SoundLog().size();
      const auto pages = Read(s.map, x, y, s.facing == kAny ? static_cast<int>(t) % 4 : s.facing, marker ? 2 : 1);
      ASSERT_EQ(pages.size(), marker ? 2u : 1u);
      EXPECT_EQ(watch->SoundLog().size(), sounds) << "a signpost makes no sound";
      // Page 0: the place on the tag line of an empty window.
      EXPECT_TRUE(story_test::SameIn(pages[0], story_test::OnWhite(110, 665, s.place, gAssets.fontDefault16), 5, 663,
                                     1019, 763));
      if (!marker) continue;
      // Page 1: the world map over everything, the marker a filled circle on the point.
      const auto& map = pages[1];
      EXPECT_EQ(map[static_cast<std::size_t>(s.markerY * 1024 + s.markerX)], 0x0000);
      const int x1 = std::max(0, s.markerX - 9), x2 = std::min(1024, s.markerX + 10);
      const int y1 = std::max(0, s.markerY - 9), y2 = std::min(768, s.markerY + 10);
      EXPECT_GT(Count(map, x1, y1, x2, y2, 0x0000), (x2 - x1) * (y2 - y1) / 2);
      EXPECT_TRUE(story_test::SameIn(map, world, 0, 0, 1024, std::max(0, s.markerY - 12)));
      EXPECT_TRUE(story_test::SameIn(map, world, 0, std::min(768, s.markerY + 12), 1024, 768));
      if (kept++ == 0) Keep("signpost_world_map", map);
    }
  }
}

// Facing another way than the signpost asks, nothing answers; the signposts of maps 11 to 13
// answer in every facing, the one of map 38 only facing left.
TEST_F(Signposts, TheFacingsTheyAnswerTo) {
  struct Case {
    int map, x, y, facing;
    bool answers;
  } cases[] = {
      {1, 6, 43, kFacingDown, false},  {1, 6, 43, kFacingLeft, false}, {4, 2, 46, kFacingRight, false},
      {11, 1, 43, kFacingUp, true},    {11, 1, 43, kFacingLeft, true}, {11, 1, 43, kFacingDown, true},
      {12, 44, 20, kFacingRight, true}, {13, 45, 2, kFacingDown, true}, {38, 3, 4, kFacingLeft, true},
      {38, 3, 4, kFacingUp, false},    {1, 6, 42, kFacingUp, false},   {33, 11, 2, kFacingUp, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " facing " + std::to_string(c.facing));
    const auto pages = Read(c.map, c.x, c.y, c.facing, 2);
    EXPECT_EQ(pages.size(), c.answers ? 2u : 0u);
    if (!c.answers) player = std::make_unique<Player>(*watch);  // its steps were never played
  }
}

}  // namespace
