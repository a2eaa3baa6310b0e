// Where the game's screens write text over the generated pictures: the picture, its place on
// the screen, and each text's position, font and colour int, with a sample of its longest
// content. The art checks measure the contrast there, and the review tool draws the samples.
#pragma once

#include <string>
#include <vector>

#include "paint.h"
#include "platform/codecs/image.h"

namespace content::art {

struct TextSpot {
  std::string picture;  // shipped path, UTF-8
  int pictureX = 0, pictureY = 0;  // where the screen draws the picture
  std::string screen;   // which screen writes it (for reports), UTF-8
  int x = 0, y = 0;     // screen position of the text's first cell
  std::string sample;   // CP932: the longest text usually written there
  int size = 16;        // the font's cell height
  bool pop = false;     // the title face
  int thickness = -1;
  std::vector<int> colours;  // the game's colour ints that may be drawn there (low 16 bits: RGB565)
  int rows = 1;         // the same text repeated down the screen...
  int stepY = 0;        // ...this far apart
  int extraW = 0;       // width beyond the sample, for texts longer than it (lists)
  // The plain ground its board keeps around the text's cells on every side: the text is measured
  // over it too, and a yielding text gives way there as on the text itself.
  int margin = 0;
  // A text of a passing state (an open menu) or one shown again elsewhere: where it falls on a
  // text of another screen, that text's tone wins and this one is not measured.
  bool yields = false;
};

// Every text spot, grouped by picture.
const std::vector<TextSpot>& TextSpots();

// The contrast a text needs: 4.5:1 under 20 px, 3:1 from 20 px.
inline double NeededContrast(int size) { return size >= 20 ? 3.0 : 4.5; }

// The on-screen colour of one of the game's colour ints.
Rgb ScreenColour(int colour);

// One text's reading: its worst pixel for one of its colours.
struct SpotReading {
  const TextSpot* spot = nullptr;
  int colour = 0;
  double contrast = 0;  // at the worst pixel
  double needed = 0;    // what that pixel must reach
  int x = 0, y = 0;     // the worst pixel, screen coordinates
  double Margin() const { return contrast / needed; }
};

// Measures every text spot of a picture against the picture as the screen shows it (decoded and
// reduced to 565). A pixel must give each text over it the contrast its size needs; where texts
// that no single tone can serve meet (black and light blue of two screens, or the colours one
// spot can take), it must come within 10 % of the best compromise any tone gives them. A
// yielding text is measured only where no other text lies.
std::vector<SpotReading> MeasureTextSpots(const std::string& picture, const kit::Image& shown);
// The same over a given set of spots (all of one picture).
std::vector<SpotReading> MeasureTextSpots(const std::vector<const TextSpot*>& spots, const kit::Image& shown);
// The best any single background gives a set of colours, each over its needed contrast.
double BestCompromise(const std::vector<std::pair<int, double>>& colourNeeds);

}  // namespace content::art
