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
#include "platform/detail/encoding.h"

namespace content {
namespace art {
namespace {

constexpr const char8_t* kFight = u8"material/fightGazou/";
constexpr const char8_t* kBack = u8"material/back/";
constexpr const char8_t* kAdPic = u8"material/ad/画像/";
constexpr const char8_t* kChara = u8"material/ad/キャラ/";
constexpr const char8_t* kPlayers = u8"material/ad/adplayer/";

std::string P(const char8_t* folder, const char8_t* name) { return U8(folder) + U8(name); }

// Bundles a path, its size, its painter and the keyed flag; noNearBlack is not set here, and
// callers set it on the returned job.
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
  // A code must be 1 to 7 letters, digits, '_' or '-', so a code such as "a/b" or ".." never
  // reaches a path.
  if (code.empty() || code.size() > 7) return false;
  for (char c : code) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A face's folder must stay inside the shipped tree's material folder.
bool SafeFolder(const std::string& folder) {
  // The prefix test comes first, so back() is only read on a non-empty string; a trailing slash is
  // refused because the path is built as folder + "/" + code.
  return folder.rfind("material/", 0) == 0 && folder.find("..") == std::string::npos &&
         folder.find('\\') == std::string::npos && folder.back() != '/';
}

// Faces of the shipped team files, and the module's own: the special players and the hired one.
void AddFaces(std::vector<ArtJob>& jobs) {
  // Holds the paths already queued: the first painter added for a path wins, and later requests
  // for the same path are dropped.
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
  // This is kPlayers without its trailing slash, the form a request's folder takes when it names
  // the team folder.
  const std::string team = U8(kPlayers).substr(0, U8(kPlayers).size() - 1);
  // The team players' codes are gathered before the loop, so a traded copy never takes a team
  // player's path, whatever the order of the requests.
  std::set<std::string> teamCodes;
  for (const FaceRequest& r : requests)
    if (r.folder == team) teamCodes.insert(r.pictureCode);
  for (const FaceRequest& r : requests) {
    // A rejected request is reported and skipped, and the rest of the roster still gets its faces.
    if (!SafeCode(r.pictureCode) || !SafeFolder(r.folder)) {
      std::fprintf(stderr, "content: face \"%s\" in \"%s\" is not a plain picture code and folder; skipped\n",
                   r.pictureCode.c_str(), r.folder.c_str());
      continue;
    }
    PlayerLook pl{Hex(r.capRgb), Hex(r.uniformRgb), r.seed};
    pl.age = r.age;
    // The same painter is given to both paths below, so a traded player's two files paint the same
    // face.
    auto paint = [pl] { return PlayerFace(pl); };
    add(r.folder + "/" + r.pictureCode + ".jpg", paint);
    // A traded player keeps his candidate's code, and the team's loader looks him up in the
    // team folder from then on: his picture goes there too, unless a team player has that code.
    if (r.folder != team && !teamCodes.count(r.pictureCode)) add(team + "/" + r.pictureCode + ".jpg", paint);
  }
}

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Labelled sheets of every picture of a folder, each scaled to fit its cell; a folder of many
// pictures is split over several sheets so that none grows past the encoders' limits.
std::vector<Pic> ContactSheets(const std::string& folder, const std::vector<ArtJob>& jobs, const std::vector<Pic>& pics,
                               const std::vector<std::size_t>& index) {
  // Each sheet is 1280 wide with at most 36 rows of cells, and each thumbnail fits within 200 x
  // 150.
  const int thumbW = 200, thumbH = 150, sheetW = 1280, maxRows = 36;
  auto thumbOf = [&](const Pic& pic) {
    // Pictures up to 64 x 64 are doubled, those within 200 x 150 are kept, and larger ones shrink
    // by the smaller ratio: 1024 x 720 gives s = 200/1024 ≈ 0.195, so 200 x 140.
    if (pic.W() <= 64 && pic.H() <= 64) return pic.Scaled(2);
    if (pic.W() <= thumbW && pic.H() <= thumbH) return pic;
    double s = std::min(static_cast<double>(thumbW) / pic.W(), static_cast<double>(thumbH) / pic.H());
    return pic.Resized(std::max(1, static_cast<int>(pic.W() * s)), std::max(1, static_cast<int>(pic.H() * s)));
  };
  std::vector<Pic> thumbs;
  int cellW = 0, cellH = 0;
  Font label{12, false, -1};
  // One cell size serves the whole folder: the widest thumbnail or label plus 12, and the tallest
  // thumbnail plus 34 for the two label lines drawn at +4 and +17.
  for (std::size_t k : index) {
    // thumbs[n] belongs to index[n], and the drawing loop relies on the two lining up.
    thumbs.push_back(thumbOf(pics[k]));
    int tw = std::max(thumbs.back().W(), TextWidth(kit::Utf8ToCp932(BaseName(jobs[k].path)), label));
    cellW = std::max(cellW, tw + 12);
    cellH = std::max(cellH, thumbs.back().H() + 34);
  }
  // Worked example: cells 212 wide give (1280 - 8) / 212 = 6 columns and 216 cells a sheet, so 300
  // pictures make two sheets of 216 and 84, the second 14 rows tall.
  int cols = std::max(1, (sheetW - 8) / cellW);
  int perSheet = cols * maxRows;
  std::vector<Pic> sheets;
  for (std::size_t first = 0; first < index.size(); first += static_cast<std::size_t>(perSheet)) {
    int n = static_cast<int>(std::min(index.size() - first, static_cast<std::size_t>(perSheet)));
    int rows = (n + cols - 1) / cols;
    Pic sheet(sheetW, rows * cellH + 40, C(44, 44, 54));
    std::string title = folder;
    // A sheet number appears in the title only when the folder spills over more than one sheet.
    if (index.size() > static_cast<std::size_t>(perSheet)) title += " (" + std::to_string(sheets.size() + 1) + ")";
    Text(sheet, 8, 10, kit::Utf8ToCp932(title), Font{16, false, 2}, C(230, 230, 240));
    for (int k = 0; k < n; ++k) {
      std::size_t i = index[first + static_cast<std::size_t>(k)];
      const Pic& thumb = thumbs[first + static_cast<std::size_t>(k)];
      // Cells start 8 pixels from the left and 36 from the top, below the title.
      int cx = 8 + (k % cols) * cellW, cy = 36 + (k / cols) * cellH;
      sheet.Rect(cx - 1, cy - 1, thumb.W() + 2, thumb.H() + 2, C(90, 90, 104));
      sheet.Rect(cx, cy, thumb.W(), thumb.H(), C(0, 0, 0));
      sheet.Blit(thumb, cx, cy);
      char size[32];
      // The label gives the picture's own size, not the thumbnail's.
      std::snprintf(size, sizeof size, "%dx%d", pics[i].W(), pics[i].H());
      Text(sheet, cx, cy + thumb.H() + 4, kit::Utf8ToCp932(BaseName(jobs[i].path)), label, C(220, 220, 200));
      Text(sheet, cx, cy + thumb.H() + 17, size, label, C(150, 150, 160));
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace

// Builds the save from little-endian 32-bit integers (low byte first; negatives keep their
// two's-complement bits), one facing byte and a length-prefixed name; without the name it is 137
// bytes, so it matches the 145 that ArtInventory lists only when the name takes 8 bytes.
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

// Every job of the module comes in a fixed order, which is both the order GenerateArt writes them
// and the order ArtInventory lists them.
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
  // Row k marks the bases named by the digits of bases[k]: base13 has the first and third bases
  // taken.
  const bool occupied[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  for (int k = 0; k < 8; ++k) {
    bool a = occupied[k][0], b = occupied[k][1], c = occupied[k][2];
    // a, b and c are captured by value, so each of the eight jobs keeps its own bases.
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
    // Sheet heights grow with the actor's rows: 32 pixels per walking row and 96 per face row.
    j.push_back(Job(U8(kChara) + "$Actor" + n + ".png", 96, 32 * a.walkRows,
                    [actor] { return WalkSheet(actor->look, actor->walkRows); }, true));
    ArtJob face = Job(U8(kChara) + "Actor" + n + ".png", 384, 96 * a.faceRows,
                      [actor] { return FaceSheet(actor->look, actor->moods, 4, actor->faceRows); });
    // With noNearBlack set, GenerateArt converts the face with the same flag the keyed pictures
    // get, though the face is not marked transparent.
    face.noNearBlack = true;
    j.push_back(face);
  }
  // Cut-ins, one per actor of the table.
  for (int k : {0, 1, 5, 8, 9, 21, 22, 23, 40, 46, 19, 20, 15, 17, 50, 14}) {
    j.push_back(Job(U8(kChara) + "cutin_" + std::to_string(k) + ".jpg", 544, 150, [k] { return CutIn(ActorByNumber(k)); }));
  }
  // Faces are appended last, and their duplicate check covers only the faces themselves.
  AddFaces(j);
  return j;
}

}  // namespace art

// Lists what GenerateArt writes: every job with its size and flags, then the three other files;
// the sizes here must agree with the bytes GenerateArt writes for them (15 zero bytes for the
// second).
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
  // This is char rather than vector<bool>, because packed bits would make writes from different
  // threads to neighbouring entries race.
  std::vector<char> ok(jobs.size(), 0);
  // Pictures are independent: paint and encode them in parallel, write them in table order.
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // Each fetch of next hands out a distinct index, so every slot of pics, bytes and ok is
    // written by exactly one thread; a thread stops at the first index past the end.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      pics[i] = jobs[i].paint();
      kit::Image image = pics[i].ToImage(jobs[i].transparent || jobs[i].noNearBlack);
      ok[i] = EncodePicture(jobs[i].path, image, false, &bytes[i]) ? 1 : 0;
    }
  };
  // hardware_concurrency may report 0, which the clamp turns into 1; the calling thread is one of
  // the workers, so the pool holds threads - 1.
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // All painting is joined before any write, so the output follows the table's order whatever the
  // threads did.
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (!ok[i]) {
      // Encoding again through the output counts and reports the failure.
      out.WritePicture(jobs[i].path, pics[i].ToImage(jobs[i].transparent || jobs[i].noNearBlack));
      continue;
    }
    out.Write(jobs[i].path, bytes[i]);
  }
  // These three files are the non-picture entries that ArtInventory lists.
  out.Write("material/ad/data.bin", DefaultAdventureSave());
  out.Write(U8(u8"material/save/データ.bin"), std::vector<std::uint8_t>(15, 0));
  out.WriteText(U8(u8"material/save/起動回数.csv"), "1\r\n");

  // Review sheets, one per folder.
  std::map<std::string, std::vector<std::size_t>> byFolder;
  // The map orders folders by name, and each folder's indices stay in table order.
  for (std::size_t i = 0; i < jobs.size(); ++i) byFolder[Folder(jobs[i].path)].push_back(i);
  for (const auto& [folder, index] : byFolder) {
    std::string name = folder;
    // For example, material/back becomes art_material_back.png, or art_material_back_1.png onward
    // when it needs several sheets.
    std::replace(name.begin(), name.end(), '/', '_');
    std::vector<Pic> sheets = ContactSheets(folder, jobs, pics, index);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
      std::string file = "art_";
      file.append(name);
      if (sheets.size() > 1) file.append("_").append(std::to_string(k + 1));
      file.append(".png");
      out.WriteReview(file, sheets[k].ToImage());
    }
  }
}

}  // namespace content
