// The modal one-line editor: typed text (UTF-8 from the backend) kept as whole CP932 characters
// within a byte limit, drawn on the canvas over the frame it opened on.
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/canvas.h"
#include "platform/detail/encoding.h"
#include "platform/kit.h"

namespace kit {
namespace detail {
extern InputState gInput;
}  // namespace detail

namespace {

// Byte offset of the last whole character of CP932 text (0 when empty).
std::size_t LastCharStart(const std::string& s) {
  std::size_t i = 0, last = 0;
  while (i < s.size()) {
    last = i;
    i += (IsCp932Lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
  }
  return last;
}

// Cuts CP932 text to at most max bytes without splitting a two-byte character.
std::string FitBytes(const std::string& s, std::size_t max) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t len = (IsCp932Lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    if (i + len > max) break;
    i += len;
  }
  return s.substr(0, i);
}

}  // namespace

int EditLine(int x, int y, int maxBytes, char* text, std::size_t textSize) {
  if (text == nullptr || textSize == 0) return -1;
  if (maxBytes < 0) maxBytes = 0;
  if (static_cast<std::size_t>(maxBytes) > textSize - 1) maxBytes = static_cast<int>(textSize - 1);
  std::string current = FitBytes(std::string(text, strnlen(text, textSize)), static_cast<std::size_t>(maxBytes));

  // Made per call: a handle kept across a shutdown would draw nothing.
  int font = MakeFont(nullptr, 16, kDefaultThickness);
  std::vector<std::uint16_t> under(detail::gCanvas, detail::gCanvas + detail::kW * detail::kH);

  Backend* backend = CurrentBackend();
  if (backend) backend->SetTextInput(true);
  detail::gInput.text.clear();
  // Keys held when the editor opens must be released before they act here.
  bool enterWasDown = true, backWasDown = true;
  int result = -1;
  const int boxW = maxBytes * 8 + 12;
  for (;;) {
    if (ShowFrame() != 0 || PumpMessages() != 0) break;
    for (const std::string& typed : detail::gInput.text) {
      std::size_t i = 0;
      // Each character on its own, so one that CP932 lacks or that does not fit is refused alone.
      while (i < typed.size()) {
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
        bool lossless = true;
        std::string sjis = Utf8ToCp932(typed.substr(i, len), &lossless);
        i += len;
        if (!lossless || sjis.empty()) continue;
        if (sjis.size() == 1 && static_cast<unsigned char>(sjis[0]) < 0x20) continue;
        if (current.size() + sjis.size() <= static_cast<std::size_t>(maxBytes)) current += sjis;
      }
    }
    detail::gInput.text.clear();
    bool enterDown = KeyDown(key::kEnter), backDown = KeyDown(key::kBackspace);
    if (backDown && !backWasDown && !current.empty()) current.erase(LastCharStart(current));
    backWasDown = backDown;
    if (enterDown && !enterWasDown) {
      result = 0;
      break;
    }
    enterWasDown = enterDown;

    std::memcpy(detail::gCanvas, under.data(), under.size() * sizeof(std::uint16_t));
    FillRect(x - 4, y - 4, x + boxW, y + 22, 0xFFFF);
    StrokeRect(x - 4, y - 4, x + boxW, y + 22, 0x0000);
    DrawText(x, y, current.c_str(), 0, font);
    if ((Millis() / 500) % 2 == 0) {
      int cx = x + TextWidth(current.c_str(), font);
      FillRect(cx, y, cx + 2, y + 17, 0x001F);
    }
  }
  if (backend) backend->SetTextInput(false);
  std::memcpy(detail::gCanvas, under.data(), under.size() * sizeof(std::uint16_t));
  std::memcpy(text, current.c_str(), current.size() + 1);
  return result;
}

}  // namespace kit
