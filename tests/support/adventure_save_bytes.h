// Adventure saves written byte by byte for tests, by the file's own layout (never by the game's
// writer): tile, facing, map, money, 19 story flags, the name with its length, 10 line-up codes.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

struct AdventureSaveFields {
  std::int32_t x = 23, y = 46;
  std::uint8_t facing = 2;
  std::int32_t map = 1;
  std::int32_t money = 100000;
  std::int32_t flags[19] = {};
  std::string name = "\x82\xe0\x82\xbf\x82\xdc\x82\xe9";  // もちまる in CP932
  std::int32_t lineup[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
};

inline void PutLittleEndian(std::string* b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// 137 + name bytes: offsets 0 x, 4 y, 8 facing, 9 map, 13 money, 17 flags, 93 N, 97 name,
// 97 + N line-up codes.
inline std::string AdventureSaveBytes(const AdventureSaveFields& f) {
  std::string b;
  PutLittleEndian(&b, f.x);
  PutLittleEndian(&b, f.y);
  b.push_back(static_cast<char>(f.facing));
  PutLittleEndian(&b, f.map);
  PutLittleEndian(&b, f.money);
  for (std::int32_t flag : f.flags) PutLittleEndian(&b, flag);
  PutLittleEndian(&b, static_cast<std::int32_t>(f.name.size()));
  b += f.name;
  for (std::int32_t code : f.lineup) PutLittleEndian(&b, code);
  return b;
}

// The fields at their offsets, read back from bytes the same way.
inline std::int32_t LittleEndianAt(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b.at(at + static_cast<std::size_t>(i)));
  return static_cast<std::int32_t>(v);
}

}  // namespace testing_support
