/*
 * Checks sprite sheet frame tables against fixed counts, against their double-density twins and
 * against the image files. A module name with "-hd" added gives the twin; both tables hold the
 * same cells in the same order, with x and width doubled. The second test needs a runtime, because
 * it loads the bitmaps to compare their size with the rectangles.
 */
#include "ball/sheet_data.h"

#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

using namespace zumbo;

TEST(SheetData, EveryModuleHasItsFrameCountAndTheHdTwinDoublesEveryRectangle) {
  struct Case {
    const char* module;
    std::size_t frames;
  };
  for (auto c : {Case{"spr_ani_face_blink1", 10}, Case{"spr_ani_face_blink2", 18},
                 Case{"spr_ani_face_blink3", 25}, Case{"spr_ani_face_look_right", 12},
                 Case{"spr_ani_face_look_left", 12}, Case{"spr_ani_face_look_left_right", 37},
                 Case{"spr_ani_face_look_half_close", 5}, Case{"spr_ani_face_look_half_open", 4},
                 Case{"spr_ani_face_look_collision", 19}, Case{"spr_ani_smoke_trail", 5},
                 Case{"spr_ani_loading", 7}, Case{"spr_ani_spring", 7}}) {
    auto plain = getSpriteSheetData(c.module).frames;
    auto hd = getSpriteSheetData(std::string(c.module) + "-hd").frames;
    // Both sizes must match before the loop starts, because it indexes the two lists with the same
    // i.
    ASSERT_EQ(plain.size(), c.frames) << c.module;
    ASSERT_EQ(hd.size(), c.frames) << c.module;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(plain[i].name, hd[i].name);
      EXPECT_EQ(hd[i].textureRect.x, 2 * plain[i].textureRect.x);
      EXPECT_EQ(hd[i].textureRect.width, 2 * plain[i].textureRect.width);
      EXPECT_EQ(plain[i].spriteColorRect.y, plain[i].textureRect.y);
      EXPECT_EQ(plain[i].sourceWidth, plain[i].textureRect.width);
      EXPECT_FALSE(plain[i].spriteTrimmed || plain[i].textureRotated);
    }
  }
  // An unknown name gives an empty table instead of an error.
  EXPECT_TRUE(getSpriteSheetData("spr_ani_nothing").frames.empty());
}

TEST(SheetData, FramesNameTheirCellsAndLieInsideBothSheetImages) {
  auto blink = getSpriteSheetData("spr_ani_face_blink1").frames;
  EXPECT_EQ(blink[0].name, "ball_ani-face_0-hd");
  EXPECT_EQ(blink[7].name, "ball_ani-face_1-4-hd");
  EXPECT_EQ(blink[7].textureRect.x, 0);
  EXPECT_EQ(blink[7].textureRect.y, 35);
  auto collision = getSpriteSheetData("spr_ani_face_look_collision").frames;
  // From its seventh frame on, the collision sequence names the same cell as the first blink
  // frame.
  for (std::size_t i = 6; i < collision.size(); ++i) EXPECT_EQ(collision[i].name, blink[0].name);

  engine::TestRuntime rt;
  auto& display = rt.engine().display();
  struct Sheet {
    const char* image;
    const char* module;
  };
  for (auto s : {Sheet{"spr_ball_ani_face", "spr_ani_face_look_left_right"},
                 Sheet{"spr_ani_smoke_trail", "spr_ani_smoke_trail"}}) {
    // Declared as std::string so that s.module + suffix joins text; two const char pointers could
    // not be added.
    for (std::string suffix : {"", "-hd"}) {
      auto bitmap = display.loadBitmap("images/" + std::string(s.image) + suffix + ".png");
      ASSERT_TRUE(bitmap) << s.image << suffix;
      for (const auto& f : getSpriteSheetData(s.module + suffix).frames) {
        EXPECT_LE(f.textureRect.x + f.textureRect.width, bitmap->width()) << f.name << suffix;
        EXPECT_LE(f.textureRect.y + f.textureRect.height, bitmap->height()) << f.name << suffix;
      }
    }
  }
}
