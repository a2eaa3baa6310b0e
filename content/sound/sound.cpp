// Content module: sound.
#include "generator.h"

namespace content {
void GenerateSounds(Output&) {}
std::vector<InventoryItem> SoundInventory() { return {}; }
}  // namespace content
