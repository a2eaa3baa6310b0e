// The global assets: boot count, pictures, sounds and fonts loaded once at start-up.
#include <cstdint>
#include <iterator>

#include "shell/shell.h"

#include "platform/banned.h"

namespace {

// The boot count is the first comma-separated token of the file's first line, read as a
// decimal integer; no token reads as 0.
std::int32_t ParseBootCount(const char* line) {
  // Leading commas are skipped before the blanks, so ",,7" reads as 7. Text with no digits reads
  // as 0, and "-" reads as 0 as well.
  const char* p = line;
  while (*p == ',') ++p;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::int64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Digits stop adding once v reaches 2^31, so v stays below 2^35 and cannot overflow. For
    // example, "-99999999999" keeps 9999999999, which then clamps to INT32_MIN.
    if (v < 2147483648LL) v = v * 10 + (*p - '0');
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  return static_cast<std::int32_t>(v);
}

// The global pictures, in the order their handles are given.
struct PicturePath {
  // The handle points at a field of gAssets, and LoadGlobalAssets fills it with the loaded
  // picture.
  int* handle;
  const char* path;
};
// Prefetching and loading both walk this table, so each picture's prefetch and load use the same
// path string.
const PicturePath kPictures[] = {
    {&gAssets.imgToveBack, "material\\back\\tove.jpg"},
    {&gAssets.imgMenuBack, "material\\back\\menu.jpg"},
    {&gAssets.imgLineupBack, "material\\back\\スタメン.jpg"},
    {&gAssets.imgLineupEditBack, "material\\back\\スタメンいじり.jpg"},
    {&gAssets.imgGround, "./material/back/グラウンド.jpg"},
    {&gAssets.imgPitcher, "./material/fightGazou/ピッチャー.png"},
    {&gAssets.imgBatter, "./material/fightGazou/バッター.png"},
    {&gAssets.imgBaseEmpty, "./material/fightGazou/base.bmp"},
    {&gAssets.imgBase1, "./material/fightGazou/base1.bmp"},
    {&gAssets.imgBase2, "./material/fightGazou/base2.bmp"},
    {&gAssets.imgBase3, "./material/fightGazou/base3.bmp"},
    {&gAssets.imgBase12, "./material/fightGazou/base12.bmp"},
    {&gAssets.imgBase13, "./material/fightGazou/base13.bmp"},
    {&gAssets.imgBase23, "./material/fightGazou/base23.bmp"},
    {&gAssets.imgBase123, "./material/fightGazou/base123.bmp"},
    {&gAssets.imgForestBack, "./material/back/mori.jpg"},
    {&gAssets.imgResultBack, "./material/fightGazou/結果.png"},
    {&gAssets.imgResultDetailBack, "./material/fightGazou/詳細成績発表.png"},
    {&gAssets.imgBall, "./material/fightGazou/ball.png"},
    {&gAssets.imgTacticsMenu, "./material/fightGazou/采配.png"},
    {&gAssets.imgBillowsBack, "./material/back/波濤.jpg"},
    {&gAssets.imgHit1, "./material/fightGazou/ヒット1.png"},
    {&gAssets.imgHit2, "./material/fightGazou/ヒット2.png"},
    {&gAssets.imgHit3, "./material/fightGazou/ヒット3.png"},
    {&gAssets.imgPramBack, "./material/back/Pram.jpg"},
};

// A missing file shows a message but does not stop start-up. bootCount then keeps the value
// GlobalAssets{} gave it, and so does a file whose first line cannot be read.
void ReadBootCount() {
  int f = kit::OpenText("material\\save\\起動回数.csv");
  if (f == 0) {
    kit::ShowMessage("セーブデータ(csv1)の読み込みに失敗しました", "失敗だー");
    return;
  }
  char buf[200];
  if (kit::ReadLine(f, buf, sizeof(buf))) gAssets.bootCount = ParseBootCount(buf);
  kit::CloseText(f);
}

}  // namespace

void PrefetchGlobalPictures() {
  // The path pointers go in kPictures order; the strings themselves are not copied.
  const char* paths[std::size(kPictures)];
  for (std::size_t i = 0; i < std::size(kPictures); ++i) paths[i] = kPictures[i].path;
  kit::PrefetchPictures(paths, static_cast<int>(std::size(kPictures)));
}

int LoadGlobalAssets() {
  // gAssets is reset first, so a load that fails partway leaves the later handles at their default
  // values.
  gAssets = GlobalAssets{};
  ReadBootCount();

  PrefetchGlobalPictures();
  for (const auto& p : kPictures) {
    *p.handle = kit::LoadPicture(p.path);
    // The first picture that fails ends the load with -1; sounds and fonts are then not loaded.
    if (*p.handle == kit::kNoHandle) return -1;
  }

  const struct {
    int* handle;
    const char* path;
  } sounds[] = {
      {&gAssets.sndClick, "material\\sound\\click.mp3"},
      {&gAssets.sndSwingMiss, "./material/sound/swing.mp3"},
      {&gAssets.sndHit, "./material/sound/punch.mp3"},
      {&gAssets.sndFoul, "./material/sound/key_lock.mp3"},
      {&gAssets.sndHomeRun, "./material/sound/hanatsu.mp3"},
      {&gAssets.sndCatch, "./material/sound/bonda.mp3"},
      {&gAssets.sndPitcherChange, "./material/sound/school_chime.mp3"},
      {&gAssets.bgmOpening, "./material/sound/opening.mp3"},
  };
  // Each sound gets three buffers, so up to three plays can overlap. A failed load stores
  // kNoHandle, and playing that handle does nothing.
  for (const auto& s : sounds) *s.handle = kit::LoadSound(s.path, 3);

  gAssets.fontDefault16 = kit::MakeFont(nullptr, 16, kit::kDefaultThickness);
  // MakeFont converts the face name from CP932 to UTF-8. A null face passes an empty name.
  gAssets.fontPop30 = kit::MakeFont("HG創英角ﾎﾟｯﾌﾟ体", 30, kit::kDefaultThickness);
  gAssets.fontDefault20 = kit::MakeFont(nullptr, 20, kit::kDefaultThickness);
  gAssets.fontDefault12 = kit::MakeFont(nullptr, 12, kit::kDefaultThickness);
  gAssets.fontDefault16Thick = kit::MakeFont(nullptr, 16, 2);
  // Only a failed picture returns -1; sound and font results are not checked.
  return 0;
}
