// Content module: art.
#include "generator.h"

namespace content {
void GenerateArt(Output&) {}
std::vector<InventoryItem> ArtInventory() { return {}; }
}  // namespace content
