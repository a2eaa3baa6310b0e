// The content generator: writes every shipped file into the data root.
//   hakkyu-content <data root> <review folder> <content source folder>
#include <cstdio>

#include "generator.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <data root> <review folder> <content source folder>\n", argv[0]);
    return 2;
  }
  content::Output out(argv[1], argv[2], argv[3]);
  content::GenerateArt(out);
  content::GenerateSounds(out);
  content::GenerateRosters(out);
  content::GenerateMaps(out);
  if (out.Failures() > 0) {
    std::fprintf(stderr, "content: %d files failed\n", out.Failures());
    return 1;
  }
  return 0;
}
