// The content generator's shared pieces: the output tree, the inventory of shipped files, and
// the entry point of each module (art, sound, rosters, maps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/image.h"

namespace content {

// Where generated files go: the shipped data root, and a folder for review sheets.
class Output {
 public:
  Output(std::string dataRoot, std::string reviewRoot, std::string sourceRoot);

  // Writes bytes to dataRoot/relative (UTF-8 path, folders made as needed). A file whose
  // content is unchanged is left alone, so its time stamp stays. False on failure.
  bool Write(const std::string& relative, const std::vector<std::uint8_t>& bytes);
  bool WriteText(const std::string& relative, const std::string& bytes);
  // Encodes and writes a picture by the path's extension (.png, .jpg, .bmp).
  bool WritePicture(const std::string& relative, const kit::Image& image, bool withAlpha = false);
  // Writes a review picture (contact sheet) under the review folder.
  bool WriteReview(const std::string& name, const kit::Image& image);

  // Content sources shipped in the repository (content/), for modules that read text art.
  const std::string& SourceRoot() const { return sourceRoot_; }
  const std::string& DataRoot() const { return dataRoot_; }
  const std::string& ReviewRoot() const { return reviewRoot_; }
  // Counts a failure that is no write (a faulty source, say) and reports it on stderr.
  void Fail(const std::string& message);
  int Failures() const { return failures_; }

 private:
  std::string dataRoot_, reviewRoot_, sourceRoot_;
  int failures_ = 0;
};

// One shipped file and what a check expects of it.
struct InventoryItem {
  enum class Kind { Picture, Sound, Binary, Text } kind;
  std::string path;       // relative to the data root, UTF-8
  int width = 0;          // pictures: exact size (0 = any)
  int height = 0;
  bool transparent = false;  // drawn with transparency: black background, no near-black
  bool noNearBlack = false;  // opaque, but parts are drawn with transparency: no near-black
  double minSeconds = 0;     // sounds: playing time range
  double maxSeconds = 0;
  std::size_t size = 0;      // binary: exact byte count (0 = any)
};

// Encodes a picture by the path's extension (.png, .jpg, .bmp); false when it cannot.
bool EncodePicture(const std::string& relative, const kit::Image& image, bool withAlpha,
                   std::vector<std::uint8_t>* out);

// Every file the generator writes, as the modules declare them.
std::vector<InventoryItem> Inventory();

// A player face the art module must paint: the picture code of a roster line (the file
// <folder>/<code>.jpg) and the colours of the player's team.
struct FaceRequest {
  std::string pictureCode;
  // UTF-8 folder under the data root: team players' faces live in material/ad/adplayer, the
  // trade candidates' in material/ad/adplayer/トレード.
  std::string folder = "material/ad/adplayer";
  std::uint32_t capRgb = 0x203060;      // 0xRRGGBB
  std::uint32_t uniformRgb = 0xF0F0F0;  // 0xRRGGBB
  std::uint32_t seed = 0;               // varies skin, hair and features
  int age = 0;                          // the player's age (0 when the file gives none)
};
// Every picture code the shipped team files use (the rosters module knows them).
std::vector<FaceRequest> RosterFaces();

// The modules. Each writes its files through out and declares them in its inventory.
void GenerateArt(Output& out);
std::vector<InventoryItem> ArtInventory();
void GenerateSounds(Output& out);
std::vector<InventoryItem> SoundInventory();
void GenerateRosters(Output& out);
std::vector<InventoryItem> RosterInventory();
void GenerateMaps(Output& out);
std::vector<InventoryItem> MapInventory();

}  // namespace content
