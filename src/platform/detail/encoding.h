// Shift-JIS (CP932) <-> UTF-8 at the edges of the game: file names, glyphs, captions, dialogs.
// Internal to the kit (the content generator and the tests use it too); game code never converts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// True for a byte that starts a two-byte CP932 character.
inline bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Converts CP932 text to UTF-8; bytes that do not form a character become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// Converts UTF-8 to CP932. Characters CP932 lacks (and broken UTF-8) are dropped and *lossless
// set to false.
std::string Utf8ToCp932(std::string_view utf8, bool* lossless = nullptr);
// The Unicode code point of the CP932 character at s (1 or 2 bytes, given by *length);
// U+FFFD for a byte sequence that is no character.
std::uint32_t Cp932CodePoint(const char* s, std::size_t available, int* length);

}  // namespace kit
