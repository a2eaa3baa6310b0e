// Inside the art module: the pictures it makes, the cast of the story, and the painters of
// each picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generator.h"
#include "paint.h"
#include "people.h"

namespace content::art {

// UTF-8 text from a u8"" literal: paths of shipped files are UTF-8 on disk, while ordinary
// literals in this module are CP932 (text drawn with the kit's fonts).
inline std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// One picture to make: where it goes, what the checks expect, and how to paint it.
struct ArtJob {
  std::string path;  // relative to the data root, UTF-8
  int width = 0, height = 0;
  bool transparent = false;  // drawn keyed: black background, nothing near black
  bool noNearBlack = false;  // opaque, but some frames are drawn keyed
  std::function<Pic()> paint;
};
// Every picture of the module, in the order of the inventory.
std::vector<ArtJob> ArtJobs();

// ---------------------------------------------------------------- the cast

struct Actor {
  int number;
  Look look;
  int walkRows;            // 7 or 4
  int faceRows;            // 4 or 2 (four columns)
  std::vector<Mood> moods; // mood of every face frame
  std::string name;        // CP932, for cut-ins ("" for none)
  Mood cutinMood = Mood::Determined;
};
const std::vector<Actor>& Cast();
const Actor& ActorByNumber(int number);
// The 544 x 150 banner of an actor for the versus page.
Pic CutIn(const Actor& actor);
Pic SecretaryBust();
Pic TradePartner(int which);  // 0 樹海, 1 メガネ, 2 こいのぼり

// ---------------------------------------------------------------- global pictures

Pic ToveBack();
Pic TitleBack();
Pic LineupBack();
Pic CardBack();
Pic GroundBack();
Pic PitcherSprite();
Pic BatterSprite();
Pic BasePicture(bool first, bool second, bool third);
Pic ForestBack();
Pic ResultBack();
Pic DetailBack();
Pic BallSprite();
Pic TacticsMenu();
Pic BillowsBack();
Pic HitFan(int direction);  // 1 left, 2 right, 3 centre
Pic PramBack();

// ---------------------------------------------------------------- adventure pictures

Pic AdventureBack();
Pic TeamBack();
Pic PracticeIcons();
Pic SurpriseMark();
Pic SpeechBox();
Pic EventPicture();
Pic WorldMap();
Pic ThugsCutin();
Pic Painting(int which);  // 1..5
Pic Brainwashed();
Pic HumanWall();
Pic ClearPicture();
Pic EventListBack();
Pic EventListArrow(bool upperSlot);

// ---------------------------------------------------------------- shared scenery

// Painted at half size and doubled, for the chunky look of the era's backgrounds.
void Cloud(Pic& p, int x, int y, int w, Rgb light, Rgb shade);
void Crowd(Pic& p, int x, int y, int w, int h, std::uint32_t seed, double density = 1.0);
void Tree(Pic& p, int x, int y, int size, Rgb leaf);
// A picture frame in the game's UI style: outer ink line, light bevel, fill.
void Panel(Pic& p, int x, int y, int w, int h, Rgb fill, Rgb border);
// Noise in [0, 1) for a lattice point, smooth value noise for a position.
double Hash01(int x, int y, std::uint32_t seed);
double ValueNoise(double x, double y, std::uint32_t seed);

// The small files of the module (default adventure save, event-seen bytes, boot count).
std::vector<std::uint8_t> DefaultAdventureSave();

}  // namespace content::art
