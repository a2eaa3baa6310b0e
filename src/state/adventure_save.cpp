// The adventure save's two files: the binary position-and-story file, both ways, and the text of
// the special players.
#include <cstring>

#include "state/state.h"

#include "platform/banned.h"

namespace {

// heroX, heroY, facing (one byte), map, money, 19 story flags, the name's length N, N name
// bytes, 10 line-up codes; every int 32-bit little-endian, no padding: 137 + N bytes.
constexpr std::size_t kNameLengthOffset = 93;
constexpr std::size_t kNameOffset = 97;
constexpr std::size_t kFixedBytes = 137;

// Saved tiles lie on a map (at most 80 x 100 cells) or one step beside it; anything further out
// is damage, and would overflow the drawing's arithmetic.
constexpr std::int32_t kLowestTile = -1, kHighestTile = 100;

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                    static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

void PutInt32(std::vector<std::uint8_t>& b, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

bool TileInRange(std::int32_t v) { return v >= kLowestTile && v <= kHighestTile; }

}  // namespace

std::vector<std::uint8_t> EncodeAdventureSave(GameState& s) {
  s.heroNameLength = static_cast<std::int32_t>(strnlen(s.heroName, kHeroNameBytes));
  const auto n = static_cast<std::size_t>(s.heroNameLength);
  std::vector<std::uint8_t> b;
  b.reserve(kFixedBytes + n);
  PutInt32(b, s.heroX);
  PutInt32(b, s.heroY);
  b.push_back(s.facing);
  PutInt32(b, s.currentMap);
  PutInt32(b, s.money);
  for (std::int32_t flag : s.storyFlags) PutInt32(b, flag);
  PutInt32(b, s.heroNameLength);
  b.insert(b.end(), s.heroName, s.heroName + n);
  for (std::int32_t code : s.lineupPositions) PutInt32(b, code);
  return b;
}

bool ReadAdventureSave(const std::vector<std::uint8_t>& b, GameState& s) {
  if (b.size() < kNameOffset) return false;
  const std::int32_t nameLength = Int32At(b, kNameLengthOffset);
  if (nameLength < 0 || nameLength > kHeroNameBytes) return false;
  const auto n = static_cast<std::size_t>(nameLength);
  if (b.size() < kFixedBytes + n) return false;
  const std::int32_t x = Int32At(b, 0), y = Int32At(b, 4), map = Int32At(b, 9);
  if (!TileInRange(x) || !TileInRange(y) || b[8] > kFacingRight || map < 1 || map > kMapCount) return false;

  s.startX = x;
  s.startY = y;
  s.startFacing = b[8];
  s.currentMap = map;
  s.money = Int32At(b, 13);
  for (int i = 0; i < kStoryFlags; ++i) s.storyFlags[i] = Int32At(b, 17 + 4 * static_cast<std::size_t>(i));
  s.heroNameLength = nameLength;
  std::memcpy(s.heroName, b.data() + kNameOffset, n);
  s.heroName[n] = 0;
  for (int i = 0; i < 10; ++i) s.lineupPositions[i] = Int32At(b, kNameOffset + n + 4 * static_cast<std::size_t>(i));
  return true;
}

void WriteSpecialPlayers(kit::TextWriter& out, const GameState& s) {
  int written = 0;
  for (const PlayerRecord& r : s.firstSquad) {
    if (written >= s.specialCount) return;
    if (IsSpecialPlayer(r)) {
      WritePlayerLine(out, r);
      ++written;
    }
  }
  for (const PlayerRecord& r : s.offList) {
    if (written >= s.specialCount) return;
    if (IsSpecialPlayer(r)) {
      WritePlayerLine(out, r);
      ++written;
    }
  }
}
