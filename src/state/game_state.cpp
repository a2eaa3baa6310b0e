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

struct ActorSheets {
  int actor;
  int* walk;
  int walkCount, walkCols, walkRows;
  int* face;
  int faceCount, faceCols, faceRows;
};

// The actors with their frame arrays and cuts, in load order.
void LoadCharacterSheets(GameState& s) {
  const ActorSheets sheets[] = {
      {0, s.walkActor0, 21, 3, 7, s.faceActor0, 16, 4, 4},
      {1, s.walkActor1, 21, 3, 7, s.faceActor1, 16, 4, 4},
      {2, s.walkActor2, 12, 3, 4, s.faceActor2, 8, 4, 2},
      {3, s.walkActor3, 12, 3, 4, s.faceActor3, 8, 4, 2},
      {4, s.walkActor4, 12, 3, 4, s.faceActor4, 8, 4, 2},
      {5, s.walkActor5, 21, 3, 7, s.faceActor5, 16, 4, 4},
      {6, s.walkActor6, 12, 3, 4, s.faceActor6, 8, 4, 2},
      {7, s.walkActor7, 12, 3, 4, s.faceActor7, 8, 4, 2},
      {8, s.walkActor8, 21, 3, 4, s.faceActor8, 16, 4, 4},  // the cut fills the first 12
      {9, s.walkActor9, 21, 3, 4, s.faceActor9, 16, 4, 4},
      {10, s.walkActor10, 12, 3, 4, s.faceActor10, 8, 4, 2},
      {21, s.walkActor21, 12, 3, 4, s.faceActor21, 16, 4, 4},
      {22, s.walkActor22, 12, 3, 4, s.faceActor22, 8, 4, 2},
      {23, s.walkActor23, 12, 3, 4, s.faceActor23, 8, 4, 2},
      {40, s.walkActor40, 12, 3, 4, s.faceActor40, 16, 4, 4},
      {46, s.walkActor46, 12, 3, 4, s.faceActor46, 16, 4, 4},
      {19, s.walkActor19, 21, 3, 7, s.faceActor19, 16, 4, 4},
      {20, s.walkActor20, 12, 3, 4, s.faceActor20, 16, 4, 4},
      {15, s.walkActor15, 12, 3, 4, s.faceActor15, 16, 4, 4},
      {16, s.walkActor16, 12, 3, 4, s.faceActor16, 16, 4, 4},
      {17, s.walkActor17, 12, 3, 4, s.faceActor17, 16, 4, 4},
      {50, s.walkActor50, 12, 3, 4, s.faceActor50, 16, 4, 4},
      {14, s.walkActor14, 12, 3, 4, s.faceActor14, 16, 4, 4},
      {38, s.walkActor38, 12, 3, 4, s.faceActor38, 16, 4, 4},
  };
  char path[128];
  for (const ActorSheets& a : sheets) {
    std::fill(a.walk, a.walk + a.walkCount, kit::kNoHandle);
    std::fill(a.face, a.face + a.faceCount, kit::kNoHandle);
    std::snprintf(path, sizeof(path), "./material/ad/キャラ/$Actor%d.png", a.actor);
    kit::LoadTiles(path, a.walkCount, a.walkCols, a.walkRows, 32, 32, a.walk);
    std::snprintf(path, sizeof(path), "./material/ad/キャラ/Actor%d.png", a.actor);
    kit::LoadTiles(path, a.faceCount, a.faceCols, a.faceRows, 96, 96, a.face);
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
  // Members no step below sets start as zeros (their first writers come later).
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  std::fill(std::begin(tileHandles), std::end(tileHandles), kit::kNoHandle);

  isMoving = 0;
  stepCount = 0;
  std::fill(std::begin(storyFlags), std::end(storyFlags), 0);
  LoadAdventurePictures(*this);
  LoadCutins(*this);
  LoadCharacterSheets(*this);
  SetDefaultNameAndMoney(*this);
  heroNameLength = static_cast<std::int32_t>(std::strlen(heroName));
  std::fill(std::begin(eventSeen), std::end(eventSeen), 0);
  std::copy(std::begin(kDefaultLineup), std::end(kDefaultLineup), lineupPositions);
  SetNewGameStart(*this);

  std::vector<std::uint8_t> save;
  if (!kit::ReadFile(kAdventureSavePath, &save) || !ReadAdventureSave(save, *this)) {
    kit::ShowMessage(kSaveMissing, kSaveCaption);
  }
  // The event-seen file is only checked for; its flags are never read back.
  std::vector<std::uint8_t> seen;
  if (!kit::ReadFile(kEventSeenPath, &seen)) kit::ShowMessage("データ.binをオープンできませんでした", kSaveCaption);

  LoadAdventureSounds(*this);
  ourRuns = oppRuns = secondOurRuns = secondOppRuns = thirdOurRuns = thirdOppRuns = 0;
  firstWins = firstLosses = secondWins = secondLosses = thirdWins = thirdLosses = 0;
  std::memset(seasonStats, 0, sizeof(seasonStats));
  matchMode = kMatchSkip;
  convertEnabled = 0;
}

void StartNewGame(GameState& s) {
  std::vector<std::uint8_t> save;
  if (!kit::ReadFile(kAdventureSavePath, &save)) kit::ShowMessage(kSaveMissing, kSaveCaption);
  SetNewGameStart(s);
  SetDefaultNameAndMoney(s);
  std::fill(std::begin(s.storyFlags), std::end(s.storyFlags), 0);
  std::copy(std::begin(kDefaultLineup), std::end(kDefaultLineup), s.lineupPositions);
}
