// Pictures: loading (once per path), cutting into tiles, and drawing at natural size.
#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "platform/detail/canvas.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "platform/detail/pictures.h"
#include "platform/detail/store.h"

namespace kit::detail {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint16_t> pixels;
  bool anyTransparent = false;  // some pixel is 0
};

std::vector<Picture> gPictures;            // handle h is gPictures[h - 1]
std::map<std::string, int> gPictureByPath;  // normalized path -> handle
std::map<std::tuple<std::string, int, int, int, int, int>, std::vector<int>> gTilesByKey;

int AddPicture(Picture p) {
  p.anyTransparent = std::find(p.pixels.begin(), p.pixels.end(), 0) != p.pixels.end();
  gPictures.push_back(std::move(p));
  return static_cast<int>(gPictures.size());
}

const Picture* Find(int handle) {
  if (handle <= 0 || handle > static_cast<int>(gPictures.size())) return nullptr;
  return &gPictures[handle - 1];
}

// Decodes the file at a normalized path into 565 pixels.
bool LoadPixels(const std::string& relative, Picture* out) {
  std::vector<std::uint8_t> bytes;
  if (!ReadStoreFile(relative, &bytes)) return false;
  Image img;
  if (!DecodeImage(bytes.data(), bytes.size(), &img)) return false;
  out->width = img.width;
  out->height = img.height;
  out->pixels.resize(static_cast<std::size_t>(img.width) * img.height);
  const std::uint8_t* s = img.rgba.data();
  for (std::size_t i = 0; i < out->pixels.size(); ++i, s += 4) {
    out->pixels[i] = s[3] < 128 ? 0 : To565(s[0], s[1], s[2]);
  }
  return true;
}

}  // namespace

int PictureFromPixels(int width, int height, const std::uint16_t* pixels) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
  return AddPicture(std::move(p));
}

void ReleasePictures() {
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
    Picture p;
    if (!LoadPixels(rel, &p)) return kNoHandle;
    const std::size_t before = gPictures.size();
    try {
      int h = AddPicture(std::move(p));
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
    Picture sheet;
    if (!LoadPixels(rel, &sheet)) return -1;
    std::vector<int> handles;
    handles.reserve(n);
    for (int i = 0; i < n; ++i) {
      int tx = (i % cols) * w, ty = (i / cols) * h;
      Picture tile;
      tile.width = w;
      tile.height = h;
      tile.pixels.assign(static_cast<std::size_t>(w) * h, 0);
      for (int y = 0; y < h; ++y) {
        int sy = ty + y;
        if (sy >= sheet.height) break;
        for (int x = 0; x < w; ++x) {
          int sx = tx + x;
          if (sx >= sheet.width) break;
          tile.pixels[static_cast<std::size_t>(y) * w + x] = sheet.pixels[static_cast<std::size_t>(sy) * sheet.width + sx];
        }
      }
      handles.push_back(AddPicture(std::move(tile)));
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
    const std::uint16_t* src = p->pixels.data() + static_cast<std::size_t>(py - y) * p->width + (x0 - x);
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
