// People of the game: how each one looks, their walking frames (32 x 32, the figure against
// the frame's left edge) and their portraits in every mood.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paint.h"

namespace content::art {

enum class HairStyle { Short, Spiky, Long, Ponytail, TwinTails, Bob, Bun, Bald, Slick, Messy };
enum class Outfit { Suit, Shirt, Dress, LabCoat, Apron, Vest, Uniform, Cardigan, Baseball, Coat };

struct Look {
  Rgb skinLight, skin, skinShade;
  Rgb hair;
  HairStyle hairStyle = HairStyle::Short;
  Rgb eyes;
  Rgb top, accent, bottom, shoes;
  Outfit outfit = Outfit::Shirt;
  bool female = false;
  bool glasses = false;
  bool beard = false;
  bool moustache = false;
  bool old = false;
  bool cap = false;
  Rgb capColour;
  Rgb backA, backB;    // portrait background, top and bottom
  int faceWidth = 0;   // -2..2 narrower or wider
  int jaw = 0;         // 0 soft, 1 square, 2 pointed
  int eyeSize = 0;     // -1 narrow, 0 normal, 1 big
  int brow = 0;        // 0 plain, 1 thick, 2 thin
  int nose = 0;        // 0 small, 1 bigger
  int fringe = 0;      // variation of the bangs
  bool headband = false;
  bool freckles = false;
  bool stubble = false;
  bool scar = false;
  // Under a ball cap: 0 cropped, 1 longer at the nape, 2 curls at the sides, 3 buzzed,
  // 4 long sideburns.
  int capHair = 0;
  int earSize = 0;   // -1 small, 0, 1 large and standing out
  int browTilt = 0;  // -1 drooping toward the temples, 0 level, 1 rising
};

// The moods a portrait can show.
enum class Mood {
  Neutral, Smile, Grin, Laugh, Determined, Worried, Wailing, Shocked, Angry, Pain, Speechless,
  Dismayed, Pout, Teasing, Munching, Sly, Doubtful, Panic, Eager, Polite, Scolding, Curious,
  Calm, Serious, Gentle, Relieved, Mocking, Confident, Smug, Begging, Gossip, Grateful, Explaining, Urgent
};

// One walking frame: row 0 down, 1 left, 2 right, 3 up, with column 0 and 1 a subtle stride
// and column 2 the neutral standing pose; rows 4..6 are the special poses (cheer, surprise,
// kneel / collapse / sit).
Pic WalkFrame(const Look& look, int row, int column);
// A whole walking sheet of 3 x rows frames.
Pic WalkSheet(const Look& look, int rows);

// A 96 x 96 portrait in the given mood, on the look's coloured background (or on nothing when
// background is false, for cut-ins and busts).
Pic Portrait(const Look& look, Mood mood, bool background = true);
// A face sheet: frames of 96 x 96, columns x rows, frame i in moods[i % moods.size()].
Pic FaceSheet(const Look& look, const std::vector<Mood>& moods, int columns, int rows);

// A player's 100 x 100 head-and-shoulders picture in cap and uniform.
struct PlayerLook {
  Rgb cap, uniform;
  std::uint32_t seed;
  bool special = false;  // the laboratory's special players, on a golden ground
  int age = 0;           // the player's age, 0 when unknown: veterans look it, rookies too
};
Pic PlayerFace(const PlayerLook& p);
// The hired player's picture: a silhouette on a plain background.
Pic Silhouette(std::uint32_t seed);
// A varied look for a person drawn from a seed (townsfolk, players).
Look RandomLook(std::uint32_t seed, bool female);

// Shade and light versions of a colour in the palette's manner (shadows lean violet).
Rgb ShadeOf(Rgb c);
Rgb LightOf(Rgb c);

}  // namespace content::art
