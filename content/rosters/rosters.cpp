// Content module: rosters.
#include "generator.h"

namespace content {
void GenerateRosters(Output&) {}
std::vector<InventoryItem> RosterInventory() { return {}; }
std::vector<FaceRequest> RosterFaces() { return {}; }
}  // namespace content
