// libFuzzer target: the trade's candidate file through ReadTradeCandidates. Whatever the file, at
// most 150 candidates come back, each with terminated names and a picture code that is empty or
// plain (it becomes part of a path).
#include <cstring>
#include <vector>

#include "fuzz_loaders.h"
#include "team/team.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::UseScratchStore();
  static const char* const kPath[] = {"./material/ad/adplayer/トレード/トレード候補.txt"};
  fuzz::PutParts(fuzz::Parts(data, size, 1), kPath);
  std::vector<TradeCandidate> candidates;
  fuzz::Require(ReadTradeCandidates(&candidates), "a candidate file that is there opens");
  fuzz::Require(candidates.size() <= 150, "at most 150 candidates");
  for (const TradeCandidate& c : candidates) {
    fuzz::Require(fuzz::Terminated(c.fullName) && fuzz::Terminated(c.shortName) && fuzz::Terminated(c.pictureCode),
                  "a candidate's names are terminated");
    fuzz::Require(c.pictureCode[0] == 0 || IsPlainPictureCode(c.pictureCode), "a kept picture code is plain");
    fuzz::Require(c.pictureCode[0] != 0 || c.picture == kit::kNoHandle, "no picture without a code");
  }
  return 0;
}
