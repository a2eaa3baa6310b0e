// Runs a fuzz target without libFuzzer, in the game's own sanitized build: every file of the given
// folders as it stands, then a fixed number of inputs made from them by small changes that are
// the same on every run (a byte set, bytes dropped or repeated, a cut, a number written in, two
// files spliced). This is the quick smoke run of the tests; the long runs use scripts/fuzz.
// When the target stops the process, the input it was given is written to the artifact path.
//   fuzz_replay_<target> <mutated inputs> <artifact path> <folder>...
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Present in a sanitized build only: called when a sanitizer ends the process.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*)(void));

namespace {

std::string gArtifact;
std::vector<std::uint8_t> gCurrent;

// Writes the input under test; only calls that are safe in a signal handler.
void WriteCurrent() {
  static bool written = false;
  if (written || gArtifact.empty()) return;
  written = true;
  static const char kSaid[] = "fuzz replay: the input that stopped the target is in the artifact path\n";
  ssize_t ignored = ::write(2, kSaid, sizeof(kSaid) - 1);
  if (FILE* f = std::fopen(gArtifact.c_str(), "wb")) {
    std::fwrite(gCurrent.data(), 1, gCurrent.size(), f);
    std::fclose(f);
  }
  (void)ignored;
}

void OnAbort(int) {
  WriteCurrent();
  signal(SIGABRT, SIG_DFL);
  raise(SIGABRT);
}

void Run(const std::vector<std::uint8_t>& input) {
  gCurrent = input;
  // A copy of exactly the input's size, so that a read past its end is seen.
  std::vector<std::uint8_t> copy(input);
  LLVMFuzzerTestOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
}

// One small change to `in`, drawn from `rng`; `other` is a second input for splicing.
void Mutate(std::vector<std::uint8_t>& in, const std::vector<std::uint8_t>& other, std::mt19937& rng) {
  static const std::uint8_t kBytes[] = {0, 0xFF, 0x7F, 0x80, ' ', '\r', '\n', '\t', '-', '0', '9', 0x81, 0x5C};
  static const char* const kNumbers[] = {"-1", "0", "255", "256", "32767", "65536", "2147483647", "-2147483648",
                                         "4294967296", "99999999999999999999", "1e400", "-0"};
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  const std::size_t at = pick(in.size() + 1);
  switch (rng() % 7) {
    case 0:
      if (!in.empty()) in[pick(in.size())] = static_cast<std::uint8_t>(rng());
      break;
    case 1:
      if (!in.empty()) in[pick(in.size())] = kBytes[pick(std::size(kBytes))];
      break;
    case 2:
      in.erase(in.begin() + at, in.begin() + std::min(in.size(), at + 1 + pick(16)));
      break;
    case 3: {
      const std::size_t end = std::min(in.size(), at + 1 + pick(64));
      std::vector<std::uint8_t> run(in.begin() + at, in.begin() + end);
      in.insert(in.begin() + pick(in.size() + 1), run.begin(), run.end());
      break;
    }
    case 4:
      in.resize(at);
      break;
    case 5: {
      const std::string n = kNumbers[pick(std::size(kNumbers))];
      in.insert(in.begin() + at, n.begin(), n.end());
      break;
    }
    default: {
      const std::size_t from = pick(other.size() + 1);
      in.resize(at);
      in.insert(in.end(), other.begin() + from, other.end());
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <mutated inputs> <artifact path> <folder>...\n", argv[0]);
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  gArtifact = argv[2];
  signal(SIGABRT, OnAbort);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCurrent);

  std::vector<std::filesystem::path> files;
  for (int i = 3; i < argc; ++i) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "fuzz replay: no input files\n");
    return 1;
  }
  std::vector<std::vector<std::uint8_t>> inputs;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Run(inputs.back());
  }
  std::mt19937 rng(1);
  for (long k = 0; k < count; ++k) {
    std::vector<std::uint8_t> input = inputs[rng() % inputs.size()];
    for (int changes = 1 + static_cast<int>(rng() % 4); changes > 0; --changes) {
      Mutate(input, inputs[rng() % inputs.size()], rng);
    }
    Run(input);
  }
  std::printf("fuzz replay: %zu files and %ld changed inputs, no finding\n", files.size(), count);
  return 0;
}
