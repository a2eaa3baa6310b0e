// Content module: maps.
#include "generator.h"

namespace content {
void GenerateMaps(Output&) {}
std::vector<InventoryItem> MapInventory() { return {}; }
}  // namespace content
