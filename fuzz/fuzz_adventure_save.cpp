// libFuzzer target: the adventure save (data.bin) read into the state. A save that is taken must
// hold a terminated name of its stated length, and write back to bytes that read the same.
#include <cstring>
#include <vector>

#include "fuzz_loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static GameState* first = new GameState(fuzz::Pristine());
  static GameState* second = new GameState(fuzz::Pristine());
  *first = fuzz::Pristine();
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (!ReadAdventureSave(bytes, *first)) {
    fuzz::Require(std::memcmp(first, &fuzz::Pristine(), sizeof(GameState)) == 0, "a refused save changes nothing");
    return 0;
  }
  fuzz::Require(first->heroNameLength >= 0 && first->heroNameLength <= kHeroNameBytes, "the name's length is in range");
  fuzz::Require(first->heroName[first->heroNameLength] == 0, "the name is terminated at its length");
  fuzz::Require(first->currentMap >= 1 && first->currentMap <= kMapCount, "the map is one of the maps");

  // Written back as the side menu writes it (the hero where the save put him) and read again.
  first->heroX = first->startX;
  first->heroY = first->startY;
  first->facing = first->startFacing;
  const std::vector<std::uint8_t> written = EncodeAdventureSave(*first);
  *second = fuzz::Pristine();
  fuzz::Require(ReadAdventureSave(written, *second), "a save the game wrote reads back");
  fuzz::Require(second->startX == first->startX && second->startY == first->startY &&
                    second->startFacing == first->startFacing && second->currentMap == first->currentMap &&
                    second->money == first->money,
                "the position, map and money survive a round trip");
  fuzz::Require(std::memcmp(second->storyFlags, first->storyFlags, sizeof(first->storyFlags)) == 0,
                "the story flags survive a round trip");
  fuzz::Require(std::memcmp(second->lineupPositions, first->lineupPositions, sizeof(first->lineupPositions)) == 0,
                "the line-up survives a round trip");
  fuzz::Require(std::strcmp(second->heroName, first->heroName) == 0, "the name survives a round trip");
  return 0;
}
