// GameState construction (defaults, the adventure's pictures and sounds, the adventure save) and
// the new-game reset.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "state/state.h"

#include "platform/banned.h"

namespace {

constexpr char kDefaultHeroName[] = "もちまる";
constexpr std::int32_t kStartMoney = 100000;
constexpr std::int32_t kDefaultLineup[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
constexpr char kSaveMissing[] = "data.binをオープンできませんでした";
constexpr char kSaveCaption[] = "失敗";

// Every actor's walking frames (32 x 32) and faces (96 x 96); a sheet that cannot be loaded
// leaves its frames kNoHandle.
void LoadCharacterSheets(GameState& s) {
  char path[128];
  for (const auto& a : ActorSheetsOf(s)) {
    std::fill(a.walk, a.walk + a.walkCount, kit::kNoHandle);
    std::fill(a.face, a.face + a.faceCount, kit::kNoHandle);
    std::snprintf(path, sizeof(path), "./material/ad/キャラ/$Actor%d.png", a.actor);
    kit::LoadTiles(path, a.walkCount, 3, a.walkRows, 32, 32, a.walk);
    std::snprintf(path, sizeof(path), "./material/ad/キャラ/Actor%d.png", a.actor);
    kit::LoadTiles(path, a.faceCount, 4, a.faceRows, 96, 96, a.face);
  }
}

void LoadAdventurePictures(GameState& s) {
  const struct {
    int* handle;
    const char* path;
  } pictures[] = {
      {&s.imgAdventureBack, "./material/ad/画像/背景画像.png"},
      {&s.imgTeamBack, "./material/ad/画像/編成メイン画面.png"},
      {&s.imgPracticeIcons, "./material/ad/画像/練習メニュー.png"},
      {&s.imgSurprise, "./material/ad/画像/びっくり.png"},
      {&s.imgSecretary, "./material/ad/画像/秘書.png"},
      {&s.imgSpeechBox, "./material/ad/画像/発言.png"},
      {&s.imgEvent, "./material/ad/画像/event.png"},
      {&s.imgWorldMap, "./material/ad/画像/地図.png"},
      {&s.imgTradePartner1, "./material/ad/画像/樹海.jpg"},
      {&s.imgTradePartner2, "./material/ad/画像/メガネ.jpg"},
      {&s.imgTradePartner3, "./material/ad/画像/こいのぼり.jpg"},
      {&s.imgThugsCutin, "./material/ad/画像/大差.png"},
      {&s.imgPicture1, "./material/ad/画像/絵1.png"},
      {&s.imgPicture2, "./material/ad/画像/絵2.png"},
      {&s.imgPicture3, "./material/ad/画像/絵3.png"},
      {&s.imgPicture4, "./material/ad/画像/絵4.png"},
      {&s.imgPicture5, "./material/ad/画像/絵5.png"},
      {&s.imgShade, "./material/ad/adplayer/shade2.jpg"},
      {&s.imgBrainwash, "./material/ad/画像/洗脳.png"},
      {&s.imgHumanWall, "./material/ad/画像/肉壁.png"},
      {&s.imgClear, "./material/ad/画像/クリア.png"},
      {&s.imgEventListBack, "./material/ad/画像/イベントリスト.png"},
      {&s.imgEventListButton1, "./material/ad/画像/イベントリスト差分1.png"},
      {&s.imgEventListButton2, "./material/ad/画像/イベントリスト差分2.png"},
  };
  for (const auto& p : pictures) *p.handle = kit::LoadPicture(p.path);
}

void LoadCutins(GameState& s) {
  constexpr int kActorOfCutin[16] = {0, 1, 5, 8, 9, 21, 22, 23, 40, 46, 19, 20, 15, 17, 50, 14};
  char path[128];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(path, sizeof(path), "./material/ad/キャラ/cutin_%d.jpg", kActorOfCutin[i]);
    s.cutins[i] = kit::LoadPicture(path);
  }
}

void LoadAdventureSounds(GameState& s) {
  constexpr const char* kFiles[20] = {
      "poka.mp3",          "Room_door.mp3",         "Room_door_C.mp3",
      "notice.mp3",        "powerup.mp3",           "Clapping.mp3",
      "Cutter.mp3",        "Tarvin1.mp3",           "sinano1.mp3",
      "tw055.mp3",         "chocolatedaisakusen.mp3", "ashitaetudukusora.mp3",
      "tw037.mp3",         "tozasaretaseihoukei.mp3", "funenotabi.mp3",
      "harugakita.mp3",    "tw052.mp3",             "senka.mp3",
      "ryunomai.mp3",      "aveverumcorpus.mp3",
  };
  char path[128];
  for (int i = 0; i < 20; ++i) {
    std::snprintf(path, sizeof(path), "./material/sound/%s", kFiles[i]);
    s.sounds[i] = kit::LoadSound(path, 3);
  }
}

// Where a new game begins: map 1, tile (23, 46), facing down. Also what "つづきから" finds when no
// adventure save could be read.
void SetNewGameStart(GameState& s) {
  s.startX = 23;
  s.startY = 46;
  s.startFacing = kFacingDown;
  s.currentMap = 1;
}

void SetDefaultNameAndMoney(GameState& s) {
  std::memset(s.heroName, 0, sizeof(s.heroName));
  std::memcpy(s.heroName, kDefaultHeroName, sizeof(kDefaultHeroName));
  s.money = kStartMoney;
}

}  // namespace

GameState::GameState() {
  // Every member starts as zero here, once: the step state, the story flags, the event-seen
  // flags, the last games' runs, the win and loss counters, the statistics, matchMode (skip)
  // and the conversion gate keep that value; the steps below set the rest.
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  std::fill(std::begin(tileHandles), std::end(tileHandles), kit::kNoHandle);

  LoadAdventurePictures(*this);
  LoadCutins(*this);
  LoadCharacterSheets(*this);
  SetDefaultNameAndMoney(*this);
  heroNameLength = static_cast<std::int32_t>(std::strlen(heroName));
  std::copy(std::begin(kDefaultLineup), std::end(kDefaultLineup), lineupPositions);
  SetNewGameStart(*this);

  std::vector<std::uint8_t> save;
  if (!kit::ReadFile(kAdventureSavePath, &save) || !ReadAdventureSave(save, *this)) {
    kit::ShowMessage(kSaveMissing, kSaveCaption);
  }
  // The event-seen file is only checked for; its flags are never read back.
  if (!kit::CanReadFile(kEventSeenPath)) kit::ShowMessage("データ.binをオープンできませんでした", kSaveCaption);

  LoadAdventureSounds(*this);
  static_assert(kMatchSkip == 0, "the zeroed state starts in the skip mode");
}

void StartNewGame(GameState& s) {
  // The save is only checked for here; the new game's values replace what it holds.
  if (!kit::CanReadFile(kAdventureSavePath)) kit::ShowMessage(kSaveMissing, kSaveCaption);
  SetNewGameStart(s);
  SetDefaultNameAndMoney(s);
  std::fill(std::begin(s.storyFlags), std::end(s.storyFlags), 0);
  std::copy(std::begin(kDefaultLineup), std::end(kDefaultLineup), s.lineupPositions);
}
