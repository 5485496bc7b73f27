#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/runtime/window_runner.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

std::vector<Uint8> pixels(SDL_Surface* s) {
  std::vector<Uint8> bytes;
  if (!s) return bytes;
  for (int y = 0; y < s->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    bytes.insert(bytes.end(), row, row + s->w * 4);
  }
  return bytes;
}

class PicturesAhead : public ::testing::Test {
 protected:
  PicturesAhead() {
    EXPECT_TRUE(writeTestPng(m_dir.file("boxes.png"), 300, 200,
                             {{0, 0, 150, 200, 200, 0, 0}, {150, 50, 100, 100, 0, 0, 250, 128}}));
  }
  TempDir m_dir;
  PictureDecoder m_decoder;
};

}  // namespace

// Whether the decoder's thread got to a picture first or the drawing asked for it before, the
// pixels are the ones decoded at once.
TEST_F(PicturesAhead, AreThePixelsDecodedAtOnce) {
  auto atOnce = Bitmap::load(m_dir.file("boxes.png"));
  ASSERT_TRUE(atOnce);
  std::vector<BitmapPtr> ahead;
  for (int i = 0; i < 20; ++i) ahead.push_back(Bitmap::loadAhead(m_dir.file("boxes.png"), m_decoder));
  ASSERT_TRUE(ahead.front());
  EXPECT_EQ(ahead.front()->width(), 300);
  EXPECT_EQ(ahead.front()->height(), 200);
  // Some asked for at once (racing the thread), the rest once the thread is done.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pixels(ahead[i]->surface()), pixels(atOnce->surface()));
  EXPECT_TRUE(m_decoder.waitUntilIdle(10000));
  EXPECT_FALSE(m_decoder.busy());
  for (int i = 10; i < 20; ++i) EXPECT_EQ(pixels(ahead[i]->surface()), pixels(atOnce->surface()));
}

// A screen left before its pictures were decoded takes its decoding along.
TEST_F(PicturesAhead, ThatNoOneHoldsAnyMoreAreNotWaitedFor) {
  std::vector<BitmapPtr> ahead;
  for (int i = 0; i < 200; ++i) ahead.push_back(Bitmap::loadAhead(m_dir.file("boxes.png"), m_decoder));
  EXPECT_TRUE(m_decoder.busy());
  ahead.clear();
  EXPECT_TRUE(m_decoder.waitUntilIdle(10000));
  EXPECT_FALSE(m_decoder.busy());
}

// A PNG broken past its header is sized and draws nothing, as when decoded at once; a file that
// is no PNG is refused at once.
TEST_F(PicturesAhead, ThatDoNotDecodeGiveNoPixels) {
  std::ifstream in(m_dir.file("boxes.png"), std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  m_dir.write("cut.png", bytes.substr(0, 40));
  auto cut = Bitmap::loadAhead(m_dir.file("cut.png"), m_decoder);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 300);
  EXPECT_EQ(cut->surface(), nullptr);
  m_dir.write("text.png", "not an image at all");
  EXPECT_EQ(Bitmap::loadAhead(m_dir.file("text.png"), m_decoder), nullptr);
}

// In a window, a tick that brings a new picture is shown with it: the window holds its last
// frame while the picture decodes and runs no tick meanwhile, then draws the frame that shows it.
// Ticks that fall due together (a loaded machine) run in one pass, so the checks wait for the
// first tick after the pass that brought the picture, however many ticks that pass ran.
TEST(WindowPicturesAhead, TheFrameThatBringsAPictureShowsIt) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  TempDir dir;
  // Large enough that its decoding outlasts a few ticks, which would run if the hold let them.
  ASSERT_TRUE(writeTestPng(dir.file("big.png"), 3000, 2000, {{0, 0, 3000, 2000, 0, 200, 0}}));
  TempDir documents;
  Engine engine({.mode = RenderMode::Window,
                 .audio = AudioOutput::None,
                 .resourceDir = dir.path(),
                 .documentsDir = documents.path()});
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_TRUE(engine.window());
  SDL_SetWindowSize(engine.window(), 480, 320);
  auto shownAtCentre = [&] {
    Uint32 rgba = 0;
    SDL_Rect at{240, 160, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(engine.window()), &at, SDL_PIXELFORMAT_RGBA8888, &rgba, 4);
    return rgba;
  };
  std::shared_ptr<Image> image;
  int ticks = 0;
  FrameTimes times;
  std::size_t framesBefore = 0;  // timed before the pass that brought the picture
  // Whether it was still decoding when the pass ended, as near to that as a listener comes.
  bool pendingAtEnd = false;
  engine.frameListeners().add(
      [&](const FrameEvent&) { pendingAtEnd = engine.display().picturesPending(); });
  bool checked = false;
  ASSERT_EQ(runWindow(
                engine,
                [&] {
                  if (++ticks == 2) {
                    image = engine.display().newImage(nullptr, "big.png", 480, 320);
                    image->x = 240, image->y = 160;
                    framesBefore = times.frames().size();
                  }
                  if (!image || times.frames().size() == framesBefore) return true;
                  EXPECT_FALSE(engine.display().picturesPending()) << "no tick while held";
                  EXPECT_EQ(shownAtCentre(), 0x00c800ffu) << "the window shows the picture";
                  checked = true;
                  return false;
                },
                true, {}, &times),
            0);
  ASSERT_TRUE(checked);
  EXPECT_NEAR(engine.clock().ms(), (ticks - 1) * Engine::kTickMs, 1e-6)
      << "no tick but those let run";
  EXPECT_FALSE(engine.display().picturesPending());
  // A pass whose picture was still decoding is held: timed undrawn, then again with its drawing.
  const auto& frames = times.frames();
  ASSERT_GT(frames.size(), framesBefore);
  EXPECT_TRUE(frames.back().drawn) << "the frame that shows it";
  if (pendingAtEnd) {
    EXPECT_FALSE(frames[framesBefore].drawn) << "held, not drawn while it decoded";
    EXPECT_EQ(frames.size() - framesBefore, 2u) << "a held frame is timed twice";
  }
}
