// Pictures: loading (once per path), cutting into tiles, and drawing at natural size.
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/detail/canvas.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "platform/detail/pictures.h"
#include "platform/detail/store.h"

namespace kit::detail {
namespace {

// Pixels of a large picture come from the system with their pages mapped in one call, rather
// than a page fault for every 4 KB as the decode first writes them; small ones from the heap.
constexpr std::size_t kMappedBytes = 256 << 10;

struct FreePixels {
  std::size_t bytes = 0;
  void operator()(std::uint16_t* p) const {
    if (bytes >= kMappedBytes) {
      ::munmap(p, bytes);
    } else {
      delete[] p;
    }
  }
};

// A picture's pixels, row-major; the tiles of a sheet share one block.
struct Picture {
  int width = 0, height = 0;
  int deferred = -1;                       // while its decode is not taken: its gDeferred entry
  bool anyTransparent = false;             // some pixel is 0
  std::shared_ptr<std::uint16_t[]> pixels;  // the top-left pixel; owns (a share of) the block

  std::size_t Count() const { return static_cast<std::size_t>(width) * height; }
  const std::uint16_t* RowAt(int y) const { return pixels.get() + static_cast<std::size_t>(y) * width; }
  // Room for the pixels, left unset: every one is written before the picture is used.
  void Allocate(int w, int h) {
    width = w;
    height = h;
    const std::size_t bytes = Count() * sizeof(std::uint16_t);
    pixels.reset();
    if (bytes >= kMappedBytes) {
      void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      // Should the shared pointer's own bookkeeping fail to allocate, it still unmaps the pages.
      pixels = std::shared_ptr<std::uint16_t[]>(static_cast<std::uint16_t*>(p), FreePixels{bytes});
    } else {
      pixels = std::shared_ptr<std::uint16_t[]>(new std::uint16_t[Count()], FreePixels{bytes});
    }
  }
};

std::vector<Picture> gPictures;            // handle h is gPictures[h - 1]
std::map<std::string, int> gPictureByPath;  // normalized path -> handle
std::map<std::tuple<std::string, int, int, int, int, int>, std::vector<int>> gTilesByKey;

bool AnyZero(const std::uint16_t* p, std::size_t n) { return std::find(p, p + n, 0) != p + n; }

int AddPicture(Picture p) {
  gPictures.push_back(std::move(p));
  return static_cast<int>(gPictures.size());
}

[[gnu::cold]] void Settle(int deferred);

// The picture of a handle, once its decode is in; null for an unknown handle or a picture whose
// file proved broken.
const Picture* Find(int handle) {
  if (handle <= 0 || handle > static_cast<int>(gPictures.size())) return nullptr;
  Picture* p = &gPictures[handle - 1];
  if (p->deferred >= 0) [[unlikely]] Settle(p->deferred);
  return p->pixels ? p : nullptr;
}

// Decodes straight into a picture's 565 pixels, a row at a time: a pixel with alpha under 128
// is 0, the transparent key; any other keeps its colour's high bits.
class PictureSink final : public ImageSink {
 public:
  explicit PictureSink(Picture* out) : out_(out) {}

  bool Start(int width, int height) override {
    out_->Allocate(width, height);
    out_->anyTransparent = false;
    return true;
  }

  void Row(int y, const std::uint8_t* s, int channels) override {
    const int width = out_->width;
    std::uint16_t* d = out_->pixels.get() + static_cast<std::size_t>(y) * width;
    // Whether a pixel came out 0 is gathered on the way (one pass over the row, not two).
    bool zero = false;
    if (channels == 4) {
      for (int x = 0; x < width; ++x, s += 4) {
        const std::uint16_t v = s[3] < 128 ? 0 : To565(s[0], s[1], s[2]);
        d[x] = v;
        zero |= v == 0;
      }
    } else if (channels == 3) {
      for (int x = 0; x < width; ++x, s += 3) {
        const std::uint16_t v = To565(s[0], s[1], s[2]);
        d[x] = v;
        zero |= v == 0;
      }
    } else {
      for (int x = 0; x < width; ++x, ++s) {
        const std::uint16_t v = To565(*s, *s, *s);
        d[x] = v;
        zero |= v == 0;
      }
    }
    out_->anyTransparent |= zero;
  }

 private:
  Picture* out_;
};

// Decodes the file at a normalized path into 565 pixels. Safe on any thread: it touches no table.
bool DecodeFile(const std::string& relative, Picture* out) {
  std::vector<std::uint8_t> bytes;
  if (!ReadStoreFile(relative, &bytes)) return false;
  PictureSink sink(out);
  if (DecodeImageTo(bytes.data(), bytes.size(), &sink)) return true;
  *out = Picture{};
  return false;
}

// A picture asked for ahead: decoded by whichever comes first, a worker or the game thread.
struct Prefetch {
  std::string relative;
  std::mutex mutex;
  std::condition_variable done;
  bool taken = false;     // a thread is decoding it (or has)
  bool finished = false;  // result and picture are final
  bool ok = false;
  Picture picture;
};

// Decodes the job unless another thread has taken it; returns at once when one has.
void RunPrefetch(Prefetch& job) {
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    if (job.taken) return;
    job.taken = true;
  }
  Picture picture;
  bool ok = false;
  try {
    ok = DecodeFile(job.relative, &picture);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    job.ok = ok;
    job.picture = std::move(picture);
    job.finished = true;
  }
  job.done.notify_all();
}

// Decodes prefetched pictures on up to eight threads (no more than the machine has cores),
// started as the jobs come.
class DecodePool {
 public:
  ~DecodePool() { Stop(); }

  void Add(std::shared_ptr<Prefetch> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
      const std::size_t wanted = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
      if (workers_.size() < wanted && workers_.size() < jobs_.size()) workers_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
  }

  // Lets the workers finish the decode each holds and ends them; jobs not begun are dropped.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.clear();
    stopping_ = false;
  }

 private:
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      std::shared_ptr<Prefetch> job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      RunPrefetch(*job);
      job.reset();
      lock.lock();
      if (--busy_ == 0 && jobs_.empty() && !stopping_) {
        // The last decode asked for is done: each worker's allocator still holds the files and
        // the decoders' buffers it freed, megabytes that no later load may ask for again. One
        // trim at a time: two at once race where the allocator is still to be set up.
        lock.unlock();
        {
          std::lock_guard<std::mutex> one(trimming_);
          malloc_trim(0);
        }
        lock.lock();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Prefetch>> jobs_;
  std::vector<std::thread> workers_;
  std::mutex trimming_;
  int busy_ = 0;  // workers in a decode
  bool stopping_ = false;
};

DecodePool gPool;
std::map<std::string, std::shared_ptr<Prefetch>> gPrefetched;  // normalized path -> its decode

// The decode asked for ahead of a normalized path, out of the table; null when there is none.
std::shared_ptr<Prefetch> TakePrefetch(const std::string& relative) {
  auto it = gPrefetched.find(relative);
  if (it == gPrefetched.end()) return nullptr;
  std::shared_ptr<Prefetch> job = std::move(it->second);
  gPrefetched.erase(it);
  return job;
}

// The picture of a prefetched decode: decoded here if no worker has begun it, else waited for.
bool TakeDecode(Prefetch& job, Picture* out) {
  RunPrefetch(job);
  {
    std::unique_lock<std::mutex> lock(job.mutex);
    job.done.wait(lock, [&] { return job.finished; });
  }
  if (job.ok) *out = std::move(job.picture);
  return job.ok;
}

// Cuts n tiles of w x h, cols to a row, row-major, from a sheet, into one block of memory (each
// tile's rows together, as the drawing reads them best); the part of a tile past the sheet's
// edge is 0 (transparent).
std::vector<Picture> CutSheet(const Picture& sheet, int n, int cols, int w, int h) {
  std::vector<Picture> tiles(static_cast<std::size_t>(n));
  if (n == 0) return tiles;
  Picture block;
  block.Allocate(w, h * n);
  for (int i = 0; i < n; ++i) {
    const int tx = (i % cols) * w, ty = (i / cols) * h;
    Picture& tile = tiles[static_cast<std::size_t>(i)];
    tile.width = w;
    tile.height = h;
    std::uint16_t* first = block.pixels.get() + static_cast<std::size_t>(i) * w * h;
    tile.pixels = std::shared_ptr<std::uint16_t[]>(block.pixels, first);
    const int cw = std::clamp(sheet.width - tx, 0, w), ch = std::clamp(sheet.height - ty, 0, h);
    for (int y = 0; y < h; ++y) {
      std::uint16_t* d = first + static_cast<std::size_t>(y) * w;
      if (y < ch) {
        const std::uint16_t* src = sheet.RowAt(ty + y) + tx;
        std::copy(src, src + cw, d);
      }
      std::fill(d + (y < ch ? cw : 0), d + w, std::uint16_t{0});
    }
    tile.anyTransparent = AnyZero(first, tile.Count());
  }
  return tiles;
}

// A load of a prefetched picture returns its handles at once; they wait for the decode at their
// first use. One picture, or a sheet's count tiles, with the handles first, first + 1, ...
struct Deferred {
  std::shared_ptr<Prefetch> job;
  int first = 0;
  int count = 1;
  bool tiles = false;
  int cols = 0, w = 0, h = 0;  // the cut, for tiles
};

std::vector<std::unique_ptr<Deferred>> gDeferred;  // null once settled

// Gives a deferred load's handles their pictures: the decoded picture or its tiles, or, for a
// file that proved broken (or memory that ran out), nothing, as if there were no handle.
void Settle(int deferred) {
  std::unique_ptr<Deferred> d = std::move(gDeferred[static_cast<std::size_t>(deferred)]);
  Picture decoded;
  std::vector<Picture> pictures;
  try {
    if (TakeDecode(*d->job, &decoded)) {
      if (d->tiles) {
        pictures = CutSheet(decoded, d->count, d->cols, d->w, d->h);
      } else {
        pictures.push_back(std::move(decoded));
      }
    }
  } catch (const std::bad_alloc&) {
    pictures.clear();
  }
  for (int i = 0; i < d->count; ++i) {
    Picture& p = gPictures[static_cast<std::size_t>(d->first - 1 + i)];
    p = pictures.empty() ? Picture{} : std::move(pictures[static_cast<std::size_t>(i)]);
  }
}

// A deferred load of a normalized path: the file is there, so count handles are given now, in
// order, waiting for the job at their first use.
int DeferLoad(std::shared_ptr<Prefetch> job, int count, bool tiles, int cols, int w, int h) {
  auto d = std::make_unique<Deferred>();
  d->job = std::move(job);
  d->first = static_cast<int>(gPictures.size()) + 1;
  d->count = count;
  d->tiles = tiles;
  d->cols = cols;
  d->w = w;
  d->h = h;
  const int first = d->first;
  gPictures.reserve(gPictures.size() + static_cast<std::size_t>(count));
  gDeferred.push_back(std::move(d));
  for (int i = 0; i < count; ++i) {
    Picture p;
    p.deferred = static_cast<int>(gDeferred.size()) - 1;
    AddPicture(std::move(p));
  }
  return first;
}

}  // namespace

int PictureFromPixels(int width, int height, const std::uint16_t* pixels) {
  Picture p;
  p.Allocate(width, height);
  std::copy(pixels, pixels + p.Count(), p.pixels.get());
  p.anyTransparent = AnyZero(p.pixels.get(), p.Count());
  return AddPicture(std::move(p));
}

void ReleasePictures() {
  gPool.Stop();
  gPrefetched.clear();
  // The pictures still waiting hold their decodes; the workers have let go of them.
  gDeferred.clear();
  gPictures.clear();
  gPictureByPath.clear();
  gTilesByKey.clear();
}

}  // namespace kit::detail

namespace kit {

using namespace detail;

// Memory running out while a picture loads reads as a file that cannot be loaded: the caller
// shows its message for that, and nothing half-made stays in the tables.
int LoadPicture(const char* path) {
  try {
    std::string rel = NormalizePath(path);
    if (rel.empty()) return kNoHandle;
    auto it = gPictureByPath.find(rel);
    if (it != gPictureByPath.end()) return it->second;
    const std::size_t before = gPictures.size();
    try {
      int h = kNoHandle;
      if (std::shared_ptr<Prefetch> job = TakePrefetch(rel)) {
        if (FindForRead(rel).empty()) return kNoHandle;
        h = DeferLoad(std::move(job), 1, false, 0, 0, 0);
      } else {
        Picture p;
        if (!DecodeFile(rel, &p)) return kNoHandle;
        h = AddPicture(std::move(p));
      }
      gPictureByPath[rel] = h;
      return h;
    } catch (const std::bad_alloc&) {
      gPictures.resize(before);
      throw;
    }
  } catch (const std::bad_alloc&) {
    return kNoHandle;
  }
}

namespace {

// Some tiles were already cut from this sheet: a cut asked for again reuses them, so decoding
// the sheet ahead would most likely be wasted.
bool IsCutSheet(const std::string& rel) {
  for (const auto& entry : gTilesByKey) {
    if (std::get<0>(entry.first) == rel) return true;
  }
  return false;
}

}  // namespace

void PrefetchPictures(const char* const* paths, int count) {
  try {
    for (int i = 0; i < count; ++i) {
      std::string rel = NormalizePath(paths[i]);
      if (rel.empty() || gPictureByPath.count(rel) || gPrefetched.count(rel) || IsCutSheet(rel)) continue;
      auto job = std::make_shared<Prefetch>();
      job->relative = rel;
      gPrefetched.emplace(rel, job);
      gPool.Add(std::move(job));
    }
  } catch (const std::exception&) {
    // Memory or threads ran out: whatever was not queued is decoded when it is loaded.
  }
}

namespace {

int CutTiles(const char* path, int count, int cols, int rows, int w, int h, int* out) {
  // Bounds on the cut itself, so no argument can overflow or ask for an absurd allocation.
  if (count < 0 || cols <= 0 || rows <= 0 || w <= 0 || h <= 0 || out == nullptr) return -1;
  if (cols > 4096 || rows > 4096 || w > 4096 || h > 4096) return -1;
  if (static_cast<long long>(std::min(count, cols * rows)) * w * h > (64LL << 20)) return -1;
  std::string rel = NormalizePath(path);
  if (rel.empty()) return -1;
  int n = std::min(count, cols * rows);
  auto key = std::make_tuple(rel, count, cols, rows, w, h);
  auto it = gTilesByKey.find(key);
  if (it == gTilesByKey.end()) {
    std::vector<int> handles;
    handles.reserve(n);
    std::shared_ptr<Prefetch> job = TakePrefetch(rel);
    if (job && n > 0) {
      if (FindForRead(rel).empty()) return -1;
      const int first = DeferLoad(std::move(job), n, true, cols, w, h);
      for (int i = 0; i < n; ++i) handles.push_back(first + i);
    } else {
      Picture sheet;
      if (!(job ? TakeDecode(*job, &sheet) : DecodeFile(rel, &sheet))) return -1;
      for (Picture& tile : CutSheet(sheet, n, cols, w, h)) handles.push_back(AddPicture(std::move(tile)));
    }
    it = gTilesByKey.emplace(key, std::move(handles)).first;
  }
  std::copy(it->second.begin(), it->second.end(), out);
  return 0;
}

}  // namespace

int LoadTiles(const char* path, int count, int cols, int rows, int w, int h, int* out) {
  const std::size_t before = gPictures.size();
  try {
    return CutTiles(path, count, cols, rows, w, h, out);
  } catch (const std::bad_alloc&) {
    // The tiles cut so far belong to no handle the caller got: drop them.
    if (gPictures.size() > before) gPictures.resize(before);
    return -1;
  }
}

bool PictureSize(int handle, int* width, int* height) {
  const Picture* p = Find(handle);
  if (!p) return false;
  if (width) *width = p->width;
  if (height) *height = p->height;
  return true;
}

void DrawPicture(int x, int y, int handle, bool transparent) {
  const Picture* p = Find(handle);
  if (!p) return;
  if (x >= kW || y >= kH || x <= -p->width || y <= -p->height) return;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + p->width, kW), y1 = std::min(y + p->height, kH);
  if (x0 >= x1 || y0 >= y1) return;
  int n = x1 - x0;
  bool keyed = transparent && p->anyTransparent;
  for (int py = y0; py < y1; ++py) {
    const std::uint16_t* src = p->RowAt(py - y) + (x0 - x);
    std::uint16_t* dst = gCanvas + py * kW + x0;
    if (gBlend.on) {
      for (int i = 0; i < n; ++i) {
        if (keyed && src[i] == 0) continue;
        dst[i] = Mix565(dst[i], src[i], gBlend.alpha);
      }
    } else if (!keyed) {
      std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(std::uint16_t));
    } else {
      // A select rather than a conditional store, so the loop vectorises.
      for (int i = 0; i < n; ++i) dst[i] = src[i] != 0 ? src[i] : dst[i];
    }
  }
}

}  // namespace kit
