// The story played through the whole program: the seeded run, the player's steps and the opening.
#include "story_run.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include "platform/banned.h"

namespace story_run {

using testing_support::Player;
using walks::Cell;
namespace key = kit::key;
namespace screens = testing_support::screens;

std::unique_ptr<GameRun> NewRun(std::uint32_t seed, const std::string& prefix) {
  auto run = std::make_unique<GameRun>();
  auto backend = std::make_unique<Seeded>(seed);
  run->backend = backend.get();
  run->backend->SetFrameLimit(60000);
  run->backend->SetDumpFolder(testing_support::FramesFolder());
  run->player = std::make_unique<Player>(*run->backend);
  run->prefix = prefix;
  kit::InstallBackend(std::move(backend));
  return run;
}

// The store roots must be set before `RunGame`. It returns only once the scripted steps end the
// program, and its exit code is kept in `run.result`.
void Play(GameRun& run, const std::string& saveRoot, const std::string& shipped) {
  kit::SetStoreRoots(shipped, saveRoot);
  run.result = RunGame();
}

// Copies every pixel of the canvas, `kScreenWidth * kScreenHeight` 16-bit values in row order.
std::vector<std::uint16_t> CanvasCopy() { return {kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight}; }

// Renders the expected text on a scratch canvas and compares it with the live frame. The frame is
// saved, the screen is filled with 0xE0FFFF and the text is drawn, then the saved frame is copied
// back so the game's own canvas is unchanged. Only a band 20 rows tall from (x, y) is compared, as
// wide as the text plus 4 pixels; everything outside it is ignored.
bool ShowsOnWindow(int x, int y, const char* text, int colour, int font) {
  const std::vector<std::uint16_t> was = CanvasCopy();
  kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0xE0FFFF);
  kit::DrawText(x, y, text, colour, font);
  const std::vector<std::uint16_t> want = CanvasCopy();
  std::copy(was.begin(), was.end(), kit::MutableCanvas());
  const int width = kit::TextWidth(text, font) + 4;
  for (int yy = y; yy < y + 20; ++yy) {
    // Columns stop before 1019 whatever the width. For example, with x = 900 and a width of 200,
    // only columns 900 to 1018 are compared.
    for (int xx = x; xx < std::min(1019, x + width); ++xx) {
      const std::size_t i = static_cast<std::size_t>(yy * kit::kScreenWidth + xx);
      if (was[i] != want[i]) return false;
    }
  }
  return true;
}

bool EditorOpen(const GameRun& run) {
  const auto& log = run.backend->EditorLog();
  // An empty log means the editor never opened. Otherwise the latest entry decides.
  return !log.empty() && log.back().on;
}

// Each leg of the route holds its arrow for 4 frames per tile. A 3-tile leg is held 12 frames,
// then released. `at` becomes the target actually reached.
void Script::Walk(int map, Cell& at, const std::vector<Cell>& to) {
  const walks::Route r = walks::RouteTo(map, at, to);
  for (const walks::Leg& leg : r.legs) p_.Press(leg.key).Idle(4 * leg.tiles).Release(leg.key);
  at = r.reached;
}

void Script::Turn(int code) { p_.Press(code).Idle(1).Release(code).Idle(3); }

void Script::Talk() { p_.Tap(key::kZ).Idle(1); }

void Script::FirstPage(const std::string& name) {
  // `name` is captured by value because the call runs later, while the game plays.
  p_.Until(name, screens::Window).Call([this, name](Player&) { Keep(name); });
}

void Script::Pages(int n) {
  for (int i = 0; i < n; ++i) p_.Tap(key::kZ).Idle(1);
}

void Script::ToTheEnd(const std::string& what) {
  p_.TapUntil(key::kZ, what, [](const Player& pl) { return !screens::Window(pl); });
}

void Script::PlayOut(const std::string& name) {
  // The two Z taps that follow pass both pages of the comparison before the match screen is
  // awaited.
  p_.Until(name + "'s comparison", screens::Matchup).Mark(name).Call([this, name](Player&) { Keep(name + "_matchup"); });
  p_.Tap(key::kZ).Idle(1).Tap(key::kZ);
  p_.Until(name + "'s match", screens::Match);
  // A right click in the wait for a pitch opens the menu; one that meets a notice or a pitch's
  // outcome only moves the match on, so the pair is tried until the result screen shows.
  const auto at = [](int x, int y, int buttons) {
    return [x, y, buttons](kit::InputState& in) {
      in.mouseX = x;
      in.mouseY = y;
      in.buttons = buttons;
    };
  };
  // This step changes nothing in the input state and serves as a pause in the cycle.
  const Player::Input none = [](kit::InputState&) {};
  // There are seven steps per cycle: press and release the right button at (300, 300), a pause, a
  // left click at (350, 435), releasing it at (600, 600), then two pauses.
  p_.RepeatUntil(name + "'s result screen",
                 {at(300, 300, kit::kMouseRight), at(300, 300, 0), none, at(350, 435, kit::kMouseLeft),
                  at(600, 600, 0), none, none},
                 screens::Result, 30000);
  p_.Mark(name + "_result");
  p_.Call([this, name](Player&) { Keep(name + "_result"); });
  // This click closes the result screen, and the mouse is then moved away to (600, 600).
  p_.Click(950, 680).Move(600, 600);
}

void Script::Keep(const std::string& name) {
  // A second `Keep` under the same name replaces the earlier frame in `kept`. The PNG file is
  // named "<prefix>_<name>.png".
  run_.kept[name] = CanvasCopy();
  kit::headless::DumpCanvas(testing_support::FramesFolder() + "/" + run_.prefix + "_" + name + ".png");
}

// The check runs as one of the player's steps, at that point in the game. A failure only appends
// `what` to `run_.checks`, so the run goes on.
void Script::Check(const std::string& what, std::function<bool()> f) {
  p_.Call([this, what, f](Player&) {
    if (!f()) run_.checks.push_back(what);
  });
}

void NewGame(Script& s) { s.P().Move(600, 600).Idle(3).Tap(key::kEnter).Mark("new game").Idle(10); }

// One Down from the first title row, then Enter.
void Continue(Script& s) { s.P().Move(600, 600).Idle(3).Tap(key::kDown).Idle(1).Tap(key::kEnter).Idle(10); }

void SaveAndQuit(Script& s) {
  s.P().Click(950, 20).Move(600, 600).Idle(2).Click(950, 740).Move(600, 600).Idle(4);
  // These three Downs lead to the title's "終了", as described in the header.
  for (int i = 0; i < 3; ++i) s.P().Tap(key::kDown).Idle(1);
  s.P().Press(key::kEnter);  // the program ends on it
}

Cell PlayToTheTable(Script& s) {
  GameRun& run = s.Run();
  NewGame(s);
  // Home: to the house, to the mother.
  Cell at{23, 46};
  // The target (55, 38) is warp 3 into map 3, which lands the hero at (14, 24). That is why `at`
  // is set by hand on the next line.
  s.Walk(1, at, {{55, 38}});
  at = {14, 24};
  s.Walk(3, at, {{9, 11}});
  s.Turn(key::kUp);
  s.P().Mark("send-off");
  s.Talk();
  s.FirstPage("send_off");
  s.Pages(5);  // four pages, "野球チームを手に入れた！", and on into the name entry
  s.FirstPage("name_entry");
  s.Pages(2);  // the mother asks his name; the prompt
  s.P().Call([&s](Player&) { s.Keep("name_prompt"); });
  s.P().Tap(key::kZ);
  s.P().Until("the name entry's editor", [&run](const Player&) { return EditorOpen(run); });
  s.P().Idle(1).Call([&s](Player&) { s.Keep("name_editor"); });
  // Clears up to five characters already in the editor before the name is typed.
  for (int i = 0; i < 5; ++i) s.P().Tap(key::kBackspace).Idle(1);
  s.P().Type(testing_support::U8(u8"ハルト")).Idle(1);
  // Enter twice: the first closes the editor and, held on, opens it again; the second ends it.
  s.P().Press(key::kEnter).Idle(3);
  s.P().Until("the editor again", [&run](const Player&) { return EditorOpen(run); });
  s.P().Release(key::kEnter).Idle(1).Tap(key::kEnter).Idle(2);
  // This text is expected in colour 0xFF0000 at (110, 665).
  s.Check("the name announced", [] {
    return ShowsOnWindow(110, 665, "あなたの名前は ハルト になりました。", 0xFF0000, gAssets.fontDefault16);
  });
  s.P().Call([&s](Player&) { s.Keep("name_announced"); });
  s.ToTheEnd("the end of the name entry");
  s.P().Mark("name entry over");

  // Out, to the laboratory, to the professor.
  s.Walk(3, at, {{13, 25}, {14, 25}, {15, 25}});
  at = {55, 39};
  // (55, 13) is warp 1 into map 2, arriving at (14, 24).
  s.Walk(1, at, {{55, 13}});
  at = {14, 24};
  s.Walk(2, at, {{13, 11}});
  s.Turn(key::kUp);
  s.Talk();
  s.FirstPage("professor");
  s.ToTheEnd("the end of the explanation");

  // Out and north: the messenger sends the hero back to row 2.
  s.Walk(2, at, {{13, 25}, {14, 25}});
  at = {55, 14};
  // Row 1 is targeted rather than warp 5's row 0. `RouteTo` avoids warp cells that are not
  // targets, so the walk stops short of the warp and the messenger appears.
  s.Walk(1, at, {{26, 1}, {27, 1}, {28, 1}});
  s.FirstPage("messenger");
  s.Check("the messenger calls the hero by his name", [] {
    return ShowsOnWindow(110, 685, "おーい、ハルト！　博士がお前を呼んでたぞ！", 0, gAssets.fontDefault16);
  });
  s.ToTheEnd("the end of the messenger's call");
  // Only y changes; the hero keeps the column the walk reached.
  at.y = 2;

  // Back to the laboratory's table: the choice.
  s.Walk(1, at, {{55, 13}});
  at = {14, 24};
  s.Walk(2, at, {{13, 19}});
  s.Turn(key::kUp);
  return at;
}

void PlayTheOpening(Script& s, int row, bool* rivalWon, const std::string& resultName) {
  Cell at = PlayToTheTable(s);
  s.Talk();
  s.P().Idle(1).Call([&s](Player&) { s.Keep("choice_box"); });
  // `row` Downs from the box's first row; 0 picks the first candidate.
  for (int i = 0; i < row; ++i) s.P().Tap(key::kDown).Idle(1);
  s.P().Tap(key::kZ).Idle(2).Call([&s](Player&) { s.Keep("choice_made"); });
  s.P().Tap(key::kZ).Idle(2);

  // The professor's farewell.
  s.Walk(2, at, {{13, 11}});
  s.Turn(key::kUp);
  s.Talk();
  s.FirstPage("farewell");
  s.ToTheEnd("the end of the farewell");

  // North again: the rival owner.
  s.Walk(2, at, {{13, 25}, {14, 25}});
  at = {55, 14};
  s.Walk(1, at, {{26, 1}, {27, 1}, {28, 1}});
  s.P().Mark("rival");
  s.FirstPage("rival");
  s.Pages(4);
  s.P().Call([&s](Player&) { s.Keep("versus"); });
  s.P().Tap(key::kZ);
  s.P().Until("the comparison", screens::Matchup).Call([&s](Player&) { s.Keep("matchup_ours"); });
  s.P().Tap(key::kZ).Idle(1).Call([&s](Player&) { s.Keep("matchup_theirs"); }).Tap(key::kZ);
  // The match: the tactics menu's fifth row plays the rest without waiting.
  s.P().Until("the match", screens::Match).Mark("match");
  // The same menu path as `PlayOut`: (300, 300) and then (350, 435) pick the fifth row.
  s.P().Click(300, 300, true).Idle(2).Click(350, 435).Move(600, 600);
  s.P().Until("the result screen", screens::Result, 30000).Mark("result");
  s.P().Call([&s](Player&) { s.Keep("result"); });
  s.P().Click(950, 680).Move(600, 600);
  s.FirstPage(resultName);
  // `rivalWon` must outlive the run, because it is written inside the deferred check. The check
  // passes only when exactly one of the two lines shows; if both or neither show, it fails.
  s.Check("the won or the lost dialogue", [rivalWon] {
    const bool won = ShowsOnWindow(110, 685, "うう、負けちゃった……。", 0, gAssets.fontDefault16);
    const bool lost = ShowsOnWindow(110, 685, "やったあ、私の勝ち！", 0, gAssets.fontDefault16);
    *rivalWon = won;
    return won != lost;
  });
  s.ToTheEnd("the end of the rival's words");
}

}  // namespace story_run
