// What every picture fuzz target checks of a decode: false leaves nothing behind, true gives a
// whole picture that the format's encoder can write and its decoder read back.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/codecs/image.h"

namespace fuzz {

// Stops the run with a message when a promise of the codecs is broken.
inline void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

inline void CheckDecoded(bool ok, const kit::Image& img) {
  if (!ok) {
    Require(img.width == 0 && img.height == 0 && img.rgba.empty(), "a failed decode leaves the picture empty");
    return;
  }
  Require(img.width > 0 && img.height > 0 && img.width <= kit::kMaxImageSide && img.height <= kit::kMaxImageSide,
          "a decoded picture has sides within the limit");
  Require(img.rgba.size() == static_cast<std::size_t>(img.width) * img.height * 4, "rgba holds every pixel");
}

// Round trips are only tried on small pictures, to keep the runs fast.
inline bool Small(const kit::Image& img) { return static_cast<std::size_t>(img.width) * img.height <= (1u << 16); }

}  // namespace fuzz
