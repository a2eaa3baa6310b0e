// The signposts of every map: the place's name on the tag line, then the world map with the
// place's marker. One row each; the events are built from the rows once.
#include <vector>

#include "adventure/story.h"

#include "platform/banned.h"

namespace story {
namespace {

constexpr int kUp = kFacingUp;

// One signpost: where the hero reads it (one or two tiles of a row, the facing he needs), what it
// says, and the marker on the world map (none for the two in the home town).
struct SignpostRow {
  int map;
  int x1, x2, y;
  int facing;
  const char* place;
  int markerX = -1, markerY = -1;
};
constexpr SignpostRow kRows[] = {
    {1, 57, 57, 14, kUp, "ここはアマギ博士の研究所"},
    {1, 57, 57, 39, kUp, "ここはあなたの家"},
    {1, 6, 6, 43, kUp, "ここはオオイタの街", 492, 756},
    {4, 2, 2, 46, kUp, "ここはオオイタ-フクオカ間道路", 492, 690},
    {5, 1, 1, 44, kUp, "ここはフクオカの街", 492, 629},
    {10, 31, 31, 47, kUp, "ここはフクオカ西道路", 357, 629},
    {11, 1, 1, 43, kAnyFacing, "ここはカゴシマの町", 242, 463},
    {12, 43, 44, 20, kAnyFacing, "ここはカゴシマ-オキナワ間道路", 119, 463},
    {13, 45, 45, 2, kAnyFacing, "ここはオキナワの街", 15, 463},
    {14, 3, 3, 40, kUp, "ここはフクオカ-シマネ間道路", 751, 626},
    {15, 1, 1, 9, kUp, "ここはシマネの街", 751, 464},
    {16, 1, 1, 2, kUp, "ここはシマネ-カガワ間道路", 860, 464},
    {17, 3, 3, 14, kUp, "ここはカガワの街", 973, 464},
    {18, 9, 9, 22, kUp, "ここはカゴシマ-ハママツ間道路", 241, 390},
    {19, 48, 49, 17, kUp, "ここはハママツの街", 241, 324},
    {20, 5, 5, 16, kUp, "ここはハママツ-ナゴヤ間道路の街", 370, 324},
    {21, 33, 33, 35, kUp, "ここはナゴヤの街", 492, 324},
    {22, 23, 24, 1, kUp, "ここはナゴヤ-イシカワ間道路", 609, 324},
    {23, 8, 8, 24, kUp, "ここはシマネ-イシカワ間道路", 751, 388},
    {24, 3, 3, 18, kUp, "ここはイシカワの街", 751, 324},
    {25, 4, 4, 2, kUp, "ここはオオサカ-シマネ間道路", 611, 464},
    {26, 8, 8, 16, kUp, "ここはオオサカの街", 492, 464},
    {27, 1, 2, 1, kUp, "ここはオオサカ-カゴシマ間道路", 358, 464},
    {28, 1, 1, 3, kUp, "ここはオオサカ-フクオカ間道路", 492, 536},
    {29, 8, 8, 27, kUp, "ここはオオサカ-ナゴヤ間道路", 492, 387},
    {30, 8, 8, 44, kUp, "ここは首都南道路", 492, 285},
    {31, 1, 1, 71, kUp, "ここは首都トウキョウ", 492, 252},
    {32, 2, 3, 3, kUp, "ここは首都東道路", 656, 252},
    {33, 12, 13, 2, kUp, "ここはカナガワの街", 863, 252},
    {34, 15, 15, 2, kUp, "ここは首都西道路", 295, 252},
    {35, 3, 4, 9, kUp, "ここはイワテの街", 87, 250},
    {36, 4, 4, 69, kUp, "ここはイワテ-ホッカイ間道路", 87, 140},
    {37, 1, 1, 46, kUp, "ここはホッカイの街", 87, 12},
    {38, 3, 3, 4, kFacingLeft, "ここは？道路", 87, 318},
    {39, 41, 42, 4, kUp, "ここは？の街", 87, 382},
};
constexpr int kCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
static_assert(kCount == 35);

// What each row becomes: its tiles, its two pages (the world map only with a marker), the
// dialogue and its one step.
struct Scene {
  Area area;
  Page pages[2];
  Dialogue talk;
  Step step;
};

std::vector<StoryEvent> Build() {
  static Scene scenes[kCount];
  std::vector<StoryEvent> events;
  for (int i = 0; i < kCount; ++i) {
    const SignpostRow& r = kRows[i];
    Scene& s = scenes[i];
    const bool marker = r.markerX >= 0;
    s.area = {r.x1, r.x2, r.y, r.y, r.facing};
    s.pages[0] = {.page = 0, .speaker = &kNoTag, .text = {r.place}};
    s.pages[1] = {.page = 1, .speaker = &kNoTag, .show = Show::kWorldMap, .markerX = r.markerX, .markerY = r.markerY};
    s.talk = {.pages = std::span<const Page>(s.pages, marker ? 2 : 1), .closing = marker ? 2 : 1, .pageWait = 150};
    s.step = Say(s.talk);
    // No sound: a signpost is read, not heard.
    events.push_back({r.place, {Kind::kTalk, r.map, std::span<const Area>(&s.area, 1)}, {Music::kNone, 200}, &kNoTag,
                      std::span<const Step>(&s.step, 1)});
  }
  return events;
}

}  // namespace

std::span<const StoryEvent> Signposts() {
  static const std::vector<StoryEvent> events = Build();
  return events;
}

}  // namespace story
