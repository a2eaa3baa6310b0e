// The shared palette: every picture of the game is painted from these colours (and dithered
// mixes of them), which keeps the look of one piece.
#pragma once

#include "paint.h"

namespace content::art::pal {

// Outlines and darks: never below (24,24,24), so keyed sprites keep them.
constexpr Rgb kInk = C(40, 32, 52);
constexpr Rgb kInkSoft = C(70, 58, 80);

// Neutrals.
constexpr Rgb kWhite = C(248, 248, 240);
constexpr Rgb kPaper = C(244, 238, 220);
constexpr Rgb kCream = C(228, 216, 186);
constexpr Rgb kLight = C(208, 208, 200);
constexpr Rgb kSilver = C(176, 178, 180);
constexpr Rgb kMid = C(140, 140, 138);
constexpr Rgb kGrey = C(110, 110, 112);
constexpr Rgb kSlate = C(76, 80, 92);
constexpr Rgb kCharcoal = C(52, 52, 62);

// Skin tones: light, base, shade.
constexpr Rgb kSkinFairL = C(255, 232, 208), kSkinFair = C(246, 206, 170), kSkinFairS = C(218, 160, 124);
constexpr Rgb kSkinTanL = C(244, 210, 168), kSkinTan = C(226, 182, 134), kSkinTanS = C(188, 134, 92);
constexpr Rgb kSkinDarkL = C(206, 150, 106), kSkinDark = C(174, 118, 78), kSkinDarkS = C(130, 84, 56);

// Hair.
constexpr Rgb kHairBlack = C(58, 50, 70), kHairBrown = C(112, 72, 44), kHairChestnut = C(160, 80, 48);
constexpr Rgb kHairBlonde = C(228, 192, 96), kHairSilver = C(196, 198, 214), kHairNavy = C(52, 62, 120);
constexpr Rgb kHairRed = C(196, 60, 56), kHairPink = C(232, 138, 168), kHairTeal = C(56, 136, 140);
constexpr Rgb kHairViolet = C(112, 80, 160);

// Grass and leaves.
constexpr Rgb kLeafDark = C(40, 84, 56), kGrassDark = C(58, 114, 58), kGrass = C(86, 156, 70);
constexpr Rgb kGrassLight = C(140, 196, 96), kGrassPale = C(188, 222, 140);

// Earth and wood.
constexpr Rgb kDirtDark = C(132, 84, 54), kDirt = C(182, 126, 80), kDirtLight = C(214, 170, 118);
constexpr Rgb kSand = C(234, 210, 160);
constexpr Rgb kWoodDark = C(104, 62, 38), kWood = C(156, 100, 58), kWoodLight = C(200, 146, 92);

// Sky and water.
constexpr Rgb kSkyDeep = C(60, 112, 200), kSky = C(108, 164, 232), kSkyPale = C(180, 214, 246);
constexpr Rgb kCloud = C(240, 244, 252);
constexpr Rgb kSeaDeep = C(40, 92, 160), kSea = C(70, 132, 196), kSeaLight = C(150, 196, 232);

// Accents.
constexpr Rgb kRedDark = C(140, 30, 40), kRed = C(204, 52, 52), kRedLight = C(236, 104, 88);
constexpr Rgb kOrange = C(240, 150, 48), kYellow = C(250, 216, 72), kGold = C(222, 172, 48);
constexpr Rgb kNavy = C(40, 48, 104), kBlue = C(56, 92, 188), kBlueLight = C(120, 156, 232);
constexpr Rgb kPurple = C(112, 72, 152), kPink = C(240, 168, 192), kTeal = C(48, 140, 136);
constexpr Rgb kLime = C(170, 220, 90);

}  // namespace content::art::pal
