// The maps' sources as the generator reads them: a mistake in a legend or a map's art is a
// clear message naming the file and the line, never a crash or a read without end.
#include <gtest/gtest.h>

#include <string>

#include "maps/map_text.h"
#include "support/test_support.h"

namespace {

using content::maps::Legend;
using content::maps::MapArt;
using content::maps::ParseLegend;
using content::maps::ParseMapArt;

// A small legend whose third line is the one each case replaces.
std::string LegendWith(const std::string& line) {
  return "sheet t.png\n"
         "tile . walk grass\n" +
         line +
         "\n"
         "tile W block wall\n";
}

TEST(MapText, LegendMistakesNameTheirLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"colour grass #GGHHII", "#RRGGBB"},
      {"colour grass #12", "#RRGGBB"},
      {"colour grass #12345Z", "#RRGGBB"},
      {"tile r block roof roof=#XYZ123", "#RRGGBB"},
      {"tile D walk door on=W/x", "on="},
      {"tile D walk door on=W/99", "on="},
      {"tile D walk door on=W/", "on="},
      {"tile D walk door on=", "on="},
      {"tile D walk door on=W15", "on="},
      {"tile D walk door on=Q", "unknown character: Q"},
      {"tile @ block like Q", "unknown character: Q"},
  };
  for (const Case& c : cases) {
    Legend legend;
    std::string error;
    EXPECT_FALSE(ParseLegend("t.txt", LegendWith(c.line), &legend, &error)) << c.line;
    EXPECT_EQ(error.rfind("t.txt:3: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
  }

  // The good forms of the same lines read.
  for (const char* line : {"colour grass #70c050", "tile D walk door on=W/11", "tile D walk door on=W",
                           "tile r block roof roof=#5078C8"}) {
    Legend legend;
    std::string error;
    EXPECT_TRUE(ParseLegend("t.txt", LegendWith(line), &legend, &error)) << line << " -> " << error;
  }
}

// art-from naming its own file, or files that take their art from each other, end in a message
// on the line of the art-from that closes the circle.
TEST(MapText, ArtFromInACircleIsAnError) {
  testing_support::TempDir folder;
  const std::string head = "legend t\ntiles 1\nsize 3 2\n";
  testing_support::WriteFixture(folder.Path(), "self.txt", head + "art-from self.txt\n");
  testing_support::WriteFixture(folder.Path(), "a.txt", head + "art-from b.txt\n");
  testing_support::WriteFixture(folder.Path(), "b.txt", head + "art-from a.txt\n");
  testing_support::WriteFixture(folder.Path(), "base.txt", head + "art\n...\n.W.\n");
  testing_support::WriteFixture(folder.Path(), "copy.txt", head + "art-from base.txt\n");

  struct Case {
    const char* file;
    const char* says;
  };
  for (const Case& c : {Case{"self.txt", "self.txt:4: art-from goes round in a circle: self.txt -> self.txt"},
                        Case{"a.txt", "b.txt:4: art-from goes round in a circle: a.txt -> b.txt -> a.txt"}}) {
    MapArt art;
    std::string error;
    const std::string text = testing_support::ReadFixture(folder.Path() + "/" + c.file);
    EXPECT_FALSE(ParseMapArt(c.file, text, folder.Path(), &art, &error)) << c.file;
    EXPECT_EQ(error, c.says);
  }

  // A chain without a circle reads, the same file twice in a row included.
  MapArt art;
  std::string error;
  ASSERT_TRUE(ParseMapArt("copy.txt", testing_support::ReadFixture(folder.Path() + "/copy.txt"), folder.Path(), &art,
                          &error))
      << error;
  ASSERT_EQ(art.rows.size(), 2u);
  EXPECT_EQ(art.rows[1], ".W.");
  const std::string twice = head + "art-from base.txt\nart-from base.txt\n";
  EXPECT_TRUE(ParseMapArt("twice.txt", twice, folder.Path(), &art, &error)) << error;
}

TEST(MapText, AnOverrideOutsideTheArtNamesItsLine) {
  MapArt art;
  std::string error;
  EXPECT_FALSE(ParseMapArt("o.txt", "legend t\ntiles 1\nsize 3 1\nart\n...\nblock 3 0\n", ".", &art, &error));
  EXPECT_EQ(error, "o.txt:6: the cell lies outside the art");
}

}  // namespace
