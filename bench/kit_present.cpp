// Benchmark: one full 1024 x 768 canvas uploaded and presented through the SDL backend, pacing
// off (run under scripts/with-xvfb when there is no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Arg 0: the path the game takes (the window's own buffer); 1: SDL's OpenGL renderer whatever it
// runs on (on a virtual display that is Mesa's llvmpipe, which the game never loads); 2: SDL's
// software renderer.
void BM_Present(benchmark::State& state) {
  setenv("HAKKYU_NO_PACING", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (state.range(0) == 1) setenv("SDL_RENDER_DRIVER", "opengl", 1);
  if (state.range(0) == 2) setenv("SDL_RENDER_DRIVER", "software", 1);
  auto backend = kit::MakeSdlBackend();
  kit::WindowConfig config;
  config.captionUtf8 = "BM_Present";
  bool opened = backend->Open(config);
  unsetenv("SDL_RENDER_DRIVER");
  if (!opened) {
    state.SkipWithError("no window: run under scripts/with-xvfb");
    return;
  }
  std::vector<std::uint16_t> canvas(1024 * 768);
  for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = static_cast<std::uint16_t>(i * 2654435761u >> 7);
  kit::InputState input;
  std::size_t frame = 0;
  for (auto _ : state) {
    // A frame differs from the last, as the game's do.
    canvas[(frame * 4099) % canvas.size()] ^= 0xFFFF;
    if (!backend->Present(canvas.data())) {
      state.SkipWithError("the window closed");
      break;
    }
    if (++frame % 30 == 0) {
      state.PauseTiming();
      backend->Pump(input);
      state.ResumeTiming();
    }
  }
  backend->Close();
  unsetenv("HAKKYU_NO_PACING");
}
BENCHMARK(BM_Present)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
