// The headless runner: plays the game on the headless backend under an input script and writes
// what it played, said and showed.
//   hakkyu-runner [--data DIR] [--save DIR] [--out DIR] [--frames N] [--script FILE]
// Defaults: the shipped data beside the program, a fresh save folder under the output folder,
// output in ./runner-out, a limit of 36000 frames (ten virtual minutes).
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "shell/shell.h"

namespace {

int Usage(const char* self) {
  std::fprintf(stderr, "usage: %s [--data DIR] [--save DIR] [--out DIR] [--frames N] [--script FILE]\n", self);
  return 2;
}

void MakeFolders(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    ::mkdir(path.substr(0, pos).c_str(), 0755);
  }
  ::mkdir(path.c_str(), 0755);
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = kit::DefaultShippedRoot(), save, out = "runner-out", scriptPath;
  int frames = 36000;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage(argv[0]);
    std::string value = argv[++i];
    if (arg == "--data") data = value;
    else if (arg == "--save") save = value;
    else if (arg == "--out") out = value;
    else if (arg == "--frames") frames = std::atoi(value.c_str());
    else if (arg == "--script") scriptPath = value;
    else return Usage(argv[0]);
  }
  if (save.empty()) save = out + "/save";
  MakeFolders(out);
  MakeFolders(save);

  kit::headless::Script script;
  if (!scriptPath.empty()) {
    std::ifstream in(scriptPath);
    if (!in) {
      std::fprintf(stderr, "runner: cannot read %s\n", scriptPath.c_str());
      return 2;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!kit::headless::Script::Parse(text, &script, &error)) {
      std::fprintf(stderr, "runner: %s: %s\n", scriptPath.c_str(), error.c_str());
      return 2;
    }
  }
  kit::headless::HeadlessBackend* backend = kit::headless::InstallHeadless(std::move(script));
  backend->SetFrameLimit(frames);
  backend->SetDumpFolder(out);
  kit::SetStoreRoots(data, save);

  // The log is written as the game goes, in the order things happened, so that a run of any
  // length holds none of it in memory.
  std::ofstream log(out + "/log.txt", std::ios::binary | std::ios::trunc);
  backend->StreamLog([&log](const std::string& line) { log << line; });
  int code = RunGame();
  backend->StreamLog(nullptr);
  log << "frames " << backend->Frame() << "\nexit " << code << "\n";
  kit::headless::DumpCanvas(out + "/last.png");
  std::printf("runner: exit %d after %d frames; log in %s/log.txt\n", code, backend->Frame(), out.c_str());
  return code == 0 ? 0 : 1;
}
