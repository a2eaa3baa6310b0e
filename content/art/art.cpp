// Content module: art. The table of every picture the module makes, the small files it ships,
// the parallel painting of the pictures, and the review sheets.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

#include "art.h"
#include "palette.h"
#include "platform/encoding.h"

namespace content {
namespace art {
namespace {

constexpr const char8_t* kFight = u8"material/fightGazou/";
constexpr const char8_t* kBack = u8"material/back/";
constexpr const char8_t* kAdPic = u8"material/ad/画像/";
constexpr const char8_t* kChara = u8"material/ad/キャラ/";
constexpr const char8_t* kPlayers = u8"material/ad/adplayer/";
constexpr const char8_t* kTrade = u8"material/ad/adplayer/トレード/";

std::string P(const char8_t* folder, const char8_t* name) { return U8(folder) + U8(name); }

ArtJob Job(std::string path, int w, int h, std::function<Pic()> paint, bool transparent = false) {
  ArtJob j;
  j.path = std::move(path);
  j.width = w;
  j.height = h;
  j.transparent = transparent;
  j.paint = std::move(paint);
  return j;
}

// A picture code names a file: only short plain names are accepted.
bool SafeCode(const std::string& code) {
  if (code.empty() || code.size() > 7) return false;
  for (char c : code) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Faces of the shipped team files, and the module's own: the special players and the hired one.
void AddFaces(std::vector<ArtJob>& jobs) {
  std::set<std::string> done;
  auto add = [&](const std::string& path, std::function<Pic()> paint) {
    if (!done.insert(path).second) return;
    jobs.push_back(Job(path, 100, 100, std::move(paint)));
  };
  // The special players wear the hero's colours on a golden ground.
  const char* specials[] = {"S0", "S1", "S2"};
  for (int i = 0; i < 3; ++i) {
    add(U8(kPlayers) + specials[i] + ".jpg", [i] {
      PlayerLook pl{C(32, 48, 96), C(240, 240, 236), 9001u + static_cast<std::uint32_t>(i) * 97u, true};
      return PlayerFace(pl);
    });
  }
  add(U8(kPlayers) + "shade.jpg", [] { return Silhouette(4242u); });
  std::vector<FaceRequest> requests = RosterFaces();
  std::set<std::string> rosterCodes;
  for (const FaceRequest& r : requests)
    if (!r.tradeCandidate) rosterCodes.insert(r.pictureCode);
  for (const FaceRequest& r : requests) {
    if (!SafeCode(r.pictureCode)) {
      std::fprintf(stderr, "content: picture code \"%s\" is not a plain name of at most 7 bytes; skipped\n",
                   r.pictureCode.c_str());
      continue;
    }
    PlayerLook pl{Hex(r.capRgb), Hex(r.uniformRgb), r.seed};
    auto paint = [pl] { return PlayerFace(pl); };
    if (r.tradeCandidate) {
      add(U8(kTrade) + r.pictureCode + ".jpg", paint);
      // A traded player keeps his code and is looked up in adplayer/ from then on.
      if (!rosterCodes.count(r.pictureCode)) add(U8(kPlayers) + r.pictureCode + ".jpg", paint);
    } else {
      add(U8(kPlayers) + r.pictureCode + ".jpg", paint);
    }
  }
}

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// One labelled sheet of every picture of a folder, scaled to fit a cell.
Pic ContactSheet(const std::string& folder, const std::vector<const ArtJob*>& jobs, const std::vector<Pic>& pics,
                 const std::vector<std::size_t>& index) {
  const int cellW = 212, cellH = 180, thumbW = 200, thumbH = 150, cols = 6;
  int n = static_cast<int>(index.size());
  int rows = (n + cols - 1) / cols;
  Pic sheet(cols * cellW + 8, rows * cellH + 40, C(44, 44, 54));
  Font label{12, false, -1};
  Text(sheet, 8, 10, kit::Utf8ToCp932(folder), Font{16, false, 2}, C(230, 230, 240));
  for (int k = 0; k < n; ++k) {
    const ArtJob& job = *jobs[index[k]];
    const Pic& pic = pics[index[k]];
    int cx = 8 + (k % cols) * cellW, cy = 36 + (k / cols) * cellH;
    Pic thumb;
    if (pic.W() <= 64 && pic.H() <= 64) {
      thumb = pic.Scaled(2);
    } else if (pic.W() <= thumbW && pic.H() <= thumbH) {
      thumb = pic;
    } else {
      double s = std::min(static_cast<double>(thumbW) / pic.W(), static_cast<double>(thumbH) / pic.H());
      thumb = pic.Resized(std::max(1, static_cast<int>(pic.W() * s)), std::max(1, static_cast<int>(pic.H() * s)));
    }
    sheet.Rect(cx - 1, cy - 1, thumb.W() + 2, thumb.H() + 2, C(90, 90, 104));
    sheet.Rect(cx, cy, thumb.W(), thumb.H(), C(0, 0, 0));
    sheet.Blit(thumb, cx, cy);
    char size[32];
    std::snprintf(size, sizeof size, " %dx%d", pic.W(), pic.H());
    Text(sheet, cx, cy + thumbH + 6, kit::Utf8ToCp932(BaseName(job.path)) + size, label, C(220, 220, 200));
  }
  return sheet;
}

}  // namespace

std::vector<std::uint8_t> DefaultAdventureSave() {
  std::vector<std::uint8_t> b;
  auto i32 = [&](std::int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
  };
  i32(23);  // heroX: the home town's start tile
  i32(46);  // heroY
  b.push_back(2);  // facing down
  i32(1);   // map 1
  i32(100000);
  for (int k = 0; k < 19; ++k) i32(0);
  const std::string name = "もちまる";  // CP932
  i32(static_cast<std::int32_t>(name.size()));
  b.insert(b.end(), name.begin(), name.end());
  for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) i32(code);
  return b;
}

std::vector<ArtJob> ArtJobs() {
  std::vector<ArtJob> j;
  // The 25 global pictures, in the game's load order.
  j.push_back(Job(P(kBack, u8"tove.jpg"), 1024, 768, ToveBack));
  j.push_back(Job(P(kBack, u8"menu.jpg"), 1024, 768, TitleBack));
  j.push_back(Job(P(kBack, u8"スタメン.jpg"), 1024, 768, LineupBack));
  j.push_back(Job(P(kBack, u8"スタメンいじり.jpg"), 1024, 768, CardBack));
  j.push_back(Job(P(kBack, u8"グラウンド.jpg"), 1024, 768, GroundBack));
  j.push_back(Job(P(kFight, u8"ピッチャー.png"), 96, 128, PitcherSprite, true));
  j.push_back(Job(P(kFight, u8"バッター.png"), 96, 128, BatterSprite, true));
  const char8_t* bases[] = {u8"base.bmp", u8"base1.bmp", u8"base2.bmp", u8"base3.bmp",
                            u8"base12.bmp", u8"base13.bmp", u8"base23.bmp", u8"base123.bmp"};
  const bool occupied[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  for (int k = 0; k < 8; ++k) {
    bool a = occupied[k][0], b = occupied[k][1], c = occupied[k][2];
    j.push_back(Job(P(kFight, bases[k]), 124, 100, [a, b, c] { return BasePicture(a, b, c); }));
  }
  j.push_back(Job(P(kBack, u8"mori.jpg"), 1024, 768, ForestBack));
  j.push_back(Job(P(kFight, u8"結果.png"), 1024, 768, ResultBack));
  j.push_back(Job(P(kFight, u8"詳細成績発表.png"), 1024, 720, DetailBack));
  j.push_back(Job(P(kFight, u8"ball.png"), 44, 44, BallSprite, true));
  j.push_back(Job(P(kFight, u8"采配.png"), 100, 150, TacticsMenu));
  j.push_back(Job(P(kBack, u8"波濤.jpg"), 1024, 768, BillowsBack));
  j.push_back(Job(P(kFight, u8"ヒット1.png"), 200, 150, [] { return HitFan(1); }));
  j.push_back(Job(P(kFight, u8"ヒット2.png"), 200, 150, [] { return HitFan(2); }));
  j.push_back(Job(P(kFight, u8"ヒット3.png"), 200, 150, [] { return HitFan(3); }));
  j.push_back(Job(P(kBack, u8"Pram.jpg"), 1024, 768, PramBack));

  // The 24 pictures of the game state, in its load order.
  j.push_back(Job(P(kAdPic, u8"背景画像.png"), 1024, 768, AdventureBack));
  j.push_back(Job(P(kAdPic, u8"編成メイン画面.png"), 1024, 768, TeamBack));
  j.push_back(Job(P(kAdPic, u8"練習メニュー.png"), 520, 32, PracticeIcons, true));
  j.push_back(Job(P(kAdPic, u8"びっくり.png"), 16, 16, SurpriseMark, true));
  j.push_back(Job(P(kAdPic, u8"秘書.png"), 192, 190, SecretaryBust, true));
  j.push_back(Job(P(kAdPic, u8"発言.png"), 340, 80, SpeechBox, true));
  j.push_back(Job(P(kAdPic, u8"event.png"), 640, 480, EventPicture));
  j.push_back(Job(P(kAdPic, u8"地図.png"), 1024, 768, WorldMap));
  j.push_back(Job(P(kAdPic, u8"樹海.jpg"), 300, 300, [] { return TradePartner(0); }));
  j.push_back(Job(P(kAdPic, u8"メガネ.jpg"), 300, 300, [] { return TradePartner(1); }));
  j.push_back(Job(P(kAdPic, u8"こいのぼり.jpg"), 300, 300, [] { return TradePartner(2); }));
  j.push_back(Job(P(kAdPic, u8"大差.png"), 1024, 768, ThugsCutin));
  const char8_t* paintings[] = {u8"絵1.png", u8"絵2.png", u8"絵3.png", u8"絵4.png", u8"絵5.png"};
  for (int k = 0; k < 5; ++k) j.push_back(Job(P(kAdPic, paintings[k]), 320, 240, [k] { return Painting(k + 1); }));
  j.push_back(Job(P(kPlayers, u8"shade2.jpg"), 100, 100, [] { return Silhouette(777u); }));
  j.push_back(Job(P(kAdPic, u8"洗脳.png"), 32, 32, Brainwashed, true));
  j.push_back(Job(P(kAdPic, u8"肉壁.png"), 32, 32, HumanWall, true));
  j.push_back(Job(P(kAdPic, u8"クリア.png"), 512, 192, ClearPicture));
  j.push_back(Job(P(kAdPic, u8"イベントリスト.png"), 1024, 768, EventListBack));
  j.push_back(Job(P(kAdPic, u8"イベントリスト差分1.png"), 88, 78, [] { return EventListArrow(true); }, true));
  j.push_back(Job(P(kAdPic, u8"イベントリスト差分2.png"), 88, 78, [] { return EventListArrow(false); }, true));

  // Character sheets: walking frames (keyed) and faces (some frames are drawn keyed).
  for (const Actor& a : Cast()) {
    std::string n = std::to_string(a.number);
    const Actor* actor = &a;
    j.push_back(Job(U8(kChara) + "$Actor" + n + ".png", 96, 32 * a.walkRows,
                    [actor] { return WalkSheet(actor->look, actor->walkRows); }, true));
    ArtJob face = Job(U8(kChara) + "Actor" + n + ".png", 384, 96 * a.faceRows,
                      [actor] { return FaceSheet(actor->look, actor->moods, 4, actor->faceRows); });
    face.noNearBlack = true;
    j.push_back(face);
  }
  // Cut-ins, one per actor of the table.
  for (int k : {0, 1, 5, 8, 9, 21, 22, 23, 40, 46, 19, 20, 15, 17, 50, 14}) {
    j.push_back(Job(U8(kChara) + "cutin_" + std::to_string(k) + ".jpg", 544, 150, [k] { return CutIn(ActorByNumber(k)); }));
  }
  AddFaces(j);
  return j;
}

}  // namespace art

std::vector<InventoryItem> ArtInventory() {
  std::vector<InventoryItem> items;
  for (const art::ArtJob& job : art::ArtJobs()) {
    InventoryItem it{InventoryItem::Kind::Picture, job.path};
    it.width = job.width;
    it.height = job.height;
    it.transparent = job.transparent;
    it.noNearBlack = job.noNearBlack;
    items.push_back(it);
  }
  InventoryItem save{InventoryItem::Kind::Binary, "material/ad/data.bin"};
  save.size = 145;
  items.push_back(save);
  InventoryItem seen{InventoryItem::Kind::Binary, art::U8(u8"material/save/データ.bin")};
  seen.size = 15;
  items.push_back(seen);
  items.push_back(InventoryItem{InventoryItem::Kind::Text, art::U8(u8"material/save/起動回数.csv")});
  return items;
}

void GenerateArt(Output& out) {
  using namespace art;
  std::vector<ArtJob> jobs = ArtJobs();
  std::vector<Pic> pics(jobs.size());
  std::vector<std::vector<std::uint8_t>> bytes(jobs.size());
  std::vector<char> ok(jobs.size(), 0);
  // Pictures are independent: paint and encode them in parallel, write them in table order.
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      pics[i] = jobs[i].paint();
      kit::Image image = pics[i].ToImage(jobs[i].transparent || jobs[i].noNearBlack);
      ok[i] = EncodePicture(jobs[i].path, image, false, &bytes[i]) ? 1 : 0;
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ok[i]) {
      // Encoding again through the output counts and reports the failure.
      out.WritePicture(jobs[i].path, pics[i].ToImage(jobs[i].transparent || jobs[i].noNearBlack));
      continue;
    }
    out.Write(jobs[i].path, bytes[i]);
  }
  out.Write("material/ad/data.bin", DefaultAdventureSave());
  out.Write(U8(u8"material/save/データ.bin"), std::vector<std::uint8_t>(15, 0));
  out.WriteText(U8(u8"material/save/起動回数.csv"), "1\r\n");

  // Review sheets, one per folder.
  std::map<std::string, std::vector<std::size_t>> byFolder;
  std::vector<const ArtJob*> ptrs;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    byFolder[Folder(jobs[i].path)].push_back(i);
    ptrs.push_back(&jobs[i]);
  }
  for (const auto& [folder, index] : byFolder) {
    std::string name = folder;
    std::replace(name.begin(), name.end(), '/', '_');
    out.WriteReview("art_" + name + ".png", ContactSheet(folder, ptrs, pics, index).ToImage());
  }
}

}  // namespace content
