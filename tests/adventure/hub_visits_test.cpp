// Visits to the team hub from the side menu, over the shipped data: each reloads the opponent
// roster and its faces, plays days and opens every screen the hub leads to, and none of that
// loads a picture, sound or font a visit before had not already loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "platform/detail/pictures.h"
#include "story_fixture.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;

// One visit as a player makes it: the mode to 超スキップ, two days, the mode back to スキップ,
// then each squad screen, the coaches and the trade opened and left by 戻る, and 終了.
Script Visit() {
  constexpr int kMode[2] = {220, 12}, kNextDay[2] = {800, 715}, kBack[2] = {985, 30};
  const struct {
    int x, y;
  } clicks[] = {{kMode[0], kMode[1]}, {kMode[0], kMode[1]}, {kNextDay[0], kNextDay[1]}, {kNextDay[0], kNextDay[1]},
                {kMode[0], kMode[1]}, {985, 30},  {kBack[0], kBack[1]}, {985, 225}, {kBack[0], kBack[1]},
                {985, 290},           {kBack[0], kBack[1]},  {985, 355}, {kBack[0], kBack[1]},
                {985, 420},           {kBack[0], kBack[1]},  {985, 95}};
  Script s;
  int frame = 2;
  for (const auto& c : clicks) {
    s.Click(frame, c.x, c.y);
    frame += 4;
  }
  return s;
}

// How many pictures, sounds and fonts the kit holds, told by the handle the next one gets (each
// look adds one of each).
struct Tables {
  int pictures, sounds, fonts;
  static Tables Look() {
    const std::uint16_t px = 0x1234;
    return {kit::detail::PictureFromPixels(1, 1, &px), kit::LoadSound("material/sound/click.mp3", 1),
            kit::MakeFont(nullptr, 16, kit::kDefaultThickness)};
  }
};

class HubVisits : public story_test::StoryTest {};

TEST_F(HubVisits, LoadNothingTheFirstVisitDidNotAlreadyLoad) {
  Start();
  const auto visit = [&] {
    watch->Restart(Visit(), 400);
    OpenTeamHub(*gs);
  };
  const std::size_t before = watch->SoundLog().size();
  visit();
  // The visit did what it says: two days on, the mode back, every screen opened and left.
  EXPECT_EQ(gs->month * 100 + gs->day, 402);
  EXPECT_EQ(gs->matchMode, kMatchSkip);
  std::vector<std::string> heard;
  for (const std::string& s : Sounds(before)) {
    if (s.rfind("stop ", 0) != 0) heard.push_back(s);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"loop aveverumcorpus", "play click", "play click", "play click",
                                             "play click", "play click", "play click", "play click",
                                             "play click", "play click", "play click", "play click"}));
  EXPECT_GT(watch->Frames(), 60);

  const Tables first = Tables::Look();
  for (int i = 0; i < 30; ++i) visit();
  EXPECT_EQ(gs->month * 100 + gs->day, 601);
  const Tables later = Tables::Look();
  EXPECT_EQ(later.pictures, first.pictures + 1);
  EXPECT_EQ(later.sounds, first.sounds + 1);
  EXPECT_EQ(later.fonts, first.fonts + 1);
}

}  // namespace
