// CP932 <-> UTF-8 with iconv: a decoding table built once, and per-character encoding so that a
// character CP932 lacks is dropped alone.
#include "platform/detail/encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <vector>

namespace kit {
namespace {

// Stands for any byte sequence that is no character; Utf8ToCp932 also drops a literal U+FFFD in
// its input, since it cannot tell it from a broken sequence.
constexpr std::uint32_t kReplacement = 0xFFFD;

// Code point of every two-byte CP932 character, indexed by (lead << 8 | trail); 0 = none.
struct DecodeTable {
  // Only two-byte characters live here; a pair whose entry stays 0 decodes to U+FFFD.
  std::vector<std::uint32_t> pairs = std::vector<std::uint32_t>(65536, 0);
  DecodeTable() {
    // When this fails, every entry stays 0 and every two-byte character decodes to U+FFFD.
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932Lead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        // The same trail range, without 0x7F, that Cp932CodePoint accepts before it looks a pair
        // up.
        if (trail == 0x7F) continue;
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::uint32_t out[2] = {0, 0};
        char* ip = in;
        char* op = reinterpret_cast<char*>(out);
        std::size_t il = 2, ol = sizeof(out);
        // Resets the converter's state, so a pair refused before cannot affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Accepted only when both bytes were consumed and exactly one 4-byte code point came out
        // (4 of the 8 output bytes used).
        if (iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0 && ol == 4) {
          pairs[(lead << 8) | trail] = out[0];
        }
      }
    }
    iconv_close(cd);
  }
};

// Built once, on first use, by the first caller.
const DecodeTable& Table() {
  static const DecodeTable table;
  return table;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Example: U+3042 becomes E3 81 82.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Next code point of UTF-8 text at s[i], advancing i; kReplacement for a broken sequence.
std::uint32_t NextUtf8(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  // A byte 0x80..0xBF here is a continuation byte with no lead, so it is broken.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return kReplacement;
  // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  std::uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call decodes it on its own.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::uint32_t Cp932CodePoint(const char* s, std::size_t available, int* length) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  *length = 1;
  if (c < 0x80) return c;
  // Half-width katakana are single bytes: 0xB1 gives 0xFF61 + 0x10 = U+FF71.
  if (c >= 0xA1 && c <= 0xDF) return 0xFF61 + (c - 0xA1);
  if (!IsCp932Lead(c)) return kReplacement;
  // A lead byte at the end of the text is one bad byte.
  if (available < 2) return kReplacement;
  unsigned char trail = static_cast<unsigned char>(s[1]);
  // A lead byte without a valid trail byte is one bad byte; the next byte stands on its own.
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return kReplacement;
  *length = 2;
  // Both bytes are consumed even when the pair has no character.
  std::uint32_t cp = Table().pairs[(c << 8) | static_cast<unsigned char>(s[1])];
  return cp ? cp : kReplacement;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  std::size_t i = 0;
  while (i < cp932.size()) {
    int len = 1;
    std::uint32_t cp = Cp932CodePoint(cp932.data() + i, cp932.size() - i, &len);
    AppendUtf8(out, cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8, bool* lossless) {
  // One converter per thread, opened on that thread's first call.
  thread_local iconv_t cd = iconv_open("CP932", "UTF-32LE");
  if (lossless) *lossless = true;
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::uint32_t cp = NextUtf8(utf8, i);
    // ASCII, control characters included, is copied as it is.
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char buf[8];
    bool ok = false;
    if (cp != kReplacement && cd != reinterpret_cast<iconv_t>(-1)) {
      char* ip = reinterpret_cast<char*>(&cp);
      char* op = buf;
      std::size_t il = 4, ol = sizeof(buf);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0;
      // sizeof(buf) - ol is the one or two bytes iconv wrote.
      if (ok) out.append(buf, sizeof(buf) - ol);
    }
    if (!ok && lossless) *lossless = false;
  }
  return out;
}

}  // namespace kit
