// Cost of one frame of a busy scene: drawing through the offscreen software renderer, and the
// per-tick update alone. The frame budget at 30 ticks a second is 33.3 ms.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/render/image_library.h"
#include "engine/runtime/engine.h"

namespace {

// Fills a 32 by 32 surface with one opaque colour, saves it as "ball.png" in a temporary folder
// and returns that folder. BusyScene passes the result on as the resource folder, so the file must
// exist before its images are asked for.
std::string writeSprite() {
  auto dir = std::filesystem::temp_directory_path() / "zumbo-bench-scene";
  std::filesystem::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 180, 40, 255));
  engine::images().SavePNG(s, (dir / "ball.png").c_str());
  SDL_FreeSurface(s);
  return dir.string();
}

// The frame listener captures this, so a scene must stay where it was built. The engine is
// declared first and so destroyed last, after the list of images.
struct BusyScene {
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::shared_ptr<engine::Image>> images;

  explicit BusyScene(engine::RenderMode mode) {
    engine::EngineOptions options;
    options.mode = mode;
    options.audio = engine::AudioOutput::None;
    options.resourceDir = writeSprite();
    engine = std::make_unique<engine::Engine>(options);
    auto& display = engine->display();
    auto world = display.newGroup();
    for (int i = 0; i < 1000; ++i) {
      auto image = display.newImage(world.get(), "ball.png", 24, 24);
      // The strides spread the images over 480 by 320 points without a random source, so each run
      // draws the same scene. Image 13 lands at x 481 % 480 = 1 and y 689 % 320 = 49.
      image->x = (i * 37) % 480;
      image->y = (i * 53) % 320;
      image->rotation = i;
      images.push_back(image);
    }
    for (int i = 0; i < 500; ++i) {
      auto line = display.newLine(world.get(), {double(i % 480), double(i % 320)},
                                  {double((i * 7) % 480), double((i * 11) % 320)});
      line->width = 2;
      // The third point makes each line two segments.
      line->append({double((i * 13) % 480), double((i * 3) % 320)});
    }
    for (int i = 0; i < 50; ++i)
      display.newText(world.get(), "Score 12,345", (i * 97) % 480, (i * 31) % 320,
                      engine::FontLibrary::kSystemBold, 14);
    // The per-tick work: every image turns each frame, a tenth of them also slide.
    engine->frameListeners().add([this](const engine::FrameEvent&) {
      for (auto& image : images) image->rotation += 3;
    });
    // The huge duration keeps these 100 slides from finishing, so their cost stays in the measured
    // updates.
    for (size_t i = 0; i < images.size(); i += 10)
      engine->transitions().to(images[i], {.time = 1e9, .x = 1000});
  }
};

void BM_DrawBusyScene(benchmark::State& state) {
  BusyScene scene(engine::RenderMode::Offscreen);
  // The scene is built before the loop and so left out of the timing; without updates, nothing
  // turns or slides between frames.
  for (auto _ : state) scene.engine->draw();
  state.SetLabel("1000 rotated images, 500 lines, 50 texts");
}
BENCHMARK(BM_DrawBusyScene)->Unit(benchmark::kMicrosecond);

void BM_UpdateBusyScene(benchmark::State& state) {
  BusyScene scene(engine::RenderMode::None);
  for (auto _ : state) scene.engine->update();
}
BENCHMARK(BM_UpdateBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
