/*
 * Drives sprites over a generated sheet through a test runtime, whose ticks of 33 1/3 ms step the
 * animator. A sheet is cut into cells, a frame set numbers cells from one or more sheets, and a
 * sequence picks a run of those frames with a time and a number of repetitions. Since each cell
 * has its own width, the tests read the shown picture from width() and the position in the
 * sequence from currentFrame(). Only the last test renders and looks at pixels.
 */
#include <gtest/gtest.h>

#include "engine/sprite/sprite_animator.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// Cell k (1..6) of the sheet is k pixels wide, so a sprite's width tells which cell it shows.
std::vector<FrameDescription> numberedCells(int count) {
  std::vector<FrameDescription> cells;
  for (int k = 1; k <= count; ++k) {
    // Cells start 10 pixels apart, so cell 3 covers x 20 to 23 and six cells fit into the 60-pixel
    // sheet.
    PixelRect r{10.0 * (k - 1), 0, static_cast<double>(k), 10};
    cells.push_back({"cell" + std::to_string(k), r, r, r.width, r.height, false, false});
  }
  return cells;
}

class SpriteTest : public ::testing::Test {
 protected:
  // The order matters: the picture must be on disk before the runtime that reads from this folder
  // loads it, and the frame set is built from the loaded sheet.
  void SetUp() override {
    ASSERT_TRUE(writeTestPng(m_dir.path() + "/sheet.png", 60, 10, {{0, 0, 60, 10, 255, 0, 0}}));
    m_rt = std::make_unique<TestRuntime>(TestRuntimeOptions{.resourceDir = m_dir.path()});
    m_sheet = ImageSheet::load(display(), "sheet.png", numberedCells(6));
    ASSERT_TRUE(m_sheet);
    m_set = FrameSet::fromSheet(m_sheet, 1, 6);
    ASSERT_TRUE(m_set);
  }

  Display& display() { return m_rt->engine().display(); }
  SpriteAnimator& animator() { return m_rt->engine().sprites(); }

  // A sprite prepared to a sequence of all six frames.
  SpritePtr sixFrameSprite(double time, int repetitions) {
    // The time is that of one whole pass, so 600 ms give each frame 100 ms; 0 repetitions mean
    // endless. The sequence goes into the shared set, and the sprite is returned without playing.
    m_set->addSequence({"walk", 1, 6, time, repetitions});
    auto sprite = animator().newSprite(nullptr, m_set);
    sprite->prepare("walk");
    return sprite;
  }

  struct Recorded {
    int next = 0;
    int ends = 0;
    double endTime = -1;
  };
  void record(Sprite& sprite, Recorded& into) {
    // The listener keeps a reference to `into`, which must live for as long as the sprite can
    // still send events.
    sprite.addEventListener([this, &into](const SpriteEvent& e) {
      if (e.phase == SpritePhase::Next) ++into.next;
      if (e.phase != SpritePhase::End) return;
      ++into.ends;
      into.endTime = m_rt->engine().clock().ms();
    });
  }

  // Members are destroyed in reverse order: the frame set and the sheet go before the runtime that
  // loaded them, and the folder goes last.
  TempDir m_dir;
  std::unique_ptr<TestRuntime> m_rt;
  ImageSheetPtr m_sheet;
  FrameSetPtr m_set;
};

TEST_F(SpriteTest, SixFramesOverSixHundredMsStepByElapsedTime) {
  auto sprite = sixFrameSprite(600, 1);
  sprite->play();
  // 17 ticks are 566.7 ms, still inside the pass that ends at 600.
  for (int tick = 1; tick <= 17; ++tick) {
    m_rt->ticks();
    double t = m_rt->engine().clock().ms();
    // Three ticks should be 100 ms, but the sum may fall a hair short; the small addition keeps
    // the division from giving frame 1 where frame 2 is due.
    int expected = static_cast<int>((t + 1e-6) / 100) + 1;
    EXPECT_EQ(sprite->currentFrame(), expected) << "at " << t << " ms";
    EXPECT_EQ(sprite->width(), expected) << "shows the current cell";
  }
}

TEST_F(SpriteTest, RepetitionsDecideWhenTheSingleEndEventComes) {
  struct Case {
    int repetitions;
    double runMs;
    int ends;
    double endMs;  // -1: no end
    int nextEvents;
    bool playing;
  };
  // One pass of six frames has five changes. Two passes have eleven, as the step from frame 6 back
  // to frame 1 counts too.
  const Case cases[] = {
      {1, 1000, 1, 600, 5, false},
      {2, 2000, 1, 1200, 11, false},
      {0, 3000, 0, -1, 30, true},  // endless: 30 frame times, each a change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("repetitions " + std::to_string(c.repetitions));
    // Called again for a new runtime and frame set, so that the clock starts at zero for each case
    // and endTime can be compared directly.
    SetUp();
    auto sprite = sixFrameSprite(600, c.repetitions);
    Recorded got;
    record(*sprite, got);
    sprite->play();
    m_rt->advanceMs(c.runMs);
    EXPECT_EQ(got.ends, c.ends);
    // Without an end event endTime keeps its initial -1, which is what the endless case expects.
    EXPECT_NEAR(got.endTime, c.endMs, 1e-6);
    EXPECT_EQ(got.next, c.nextEvents);
    EXPECT_EQ(sprite->isPlaying(), c.playing);
    if (!c.playing) {
      EXPECT_EQ(sprite->currentFrame(), 6) << "stays on the last frame";
    }
  }
}

TEST_F(SpriteTest, ASequenceShorterThanATickPlaysThroughInOneStep) {
  // The face blinks run 10 frames in 30 ms: every change and the end still reach listeners.
  auto set = FrameSet::fromSheets({{m_sheet, {1, 2, 2, 3, 3, 4, 4, 5, 4, 2}}});
  ASSERT_TRUE(set);
  set->addSequence({"blink1", 1, 10, 30, 1});
  auto sprite = animator().newSprite(nullptr, set);
  Recorded got;
  record(*sprite, got);
  sprite->play();
  // One tick of 33.3 ms is longer than the whole sequence of 30 ms.
  m_rt->ticks();
  // Nine changes lead from frame 1 to frame 10. A step between frames with the same cell, such as
  // 2 to 3, counts as well.
  EXPECT_EQ(got.next, 9);
  EXPECT_EQ(got.ends, 1);
  EXPECT_EQ(sprite->width(), 2) << "the tenth frame is cell 2";
}

TEST_F(SpriteTest, TimeCountsFromPlayNotFromTheLastStep) {
  auto sprite = sixFrameSprite(600, 1);
  // A timer fires after the clock has moved but before the animator steps in the same tick.
  m_rt->engine().timers().performWithDelay(50, [&](const TimerEvent&) { sprite->play(); });
  m_rt->ticks(2);  // 66.7 ms: played now
  ASSERT_TRUE(sprite->isPlaying());
  m_rt->ticks(2);  // 133.3 ms: only 66.7 ms of play
  // Counted from the animator's last step at 33.3 ms, 100 ms would have passed by now and frame 2
  // would show.
  EXPECT_EQ(sprite->currentFrame(), 1);
  m_rt->ticks(1);  // 166.7 ms: 100 ms of play
  EXPECT_EQ(sprite->currentFrame(), 2);
}

TEST_F(SpriteTest, PauseHoldsTheFrameAndPlayGoesOnFromIt) {
  auto sprite = sixFrameSprite(600, 1);
  sprite->play();
  m_rt->advanceMs(250);
  sprite->pause();
  EXPECT_FALSE(sprite->isPlaying());
  m_rt->advanceMs(1000);
  // The pause falls between 200 and 300 ms, the time of frame 3, and the second that passes while
  // paused does not count.
  EXPECT_EQ(sprite->currentFrame(), 3);
  sprite->play();
  m_rt->advanceMs(100);
  EXPECT_EQ(sprite->currentFrame(), 4);
}

TEST_F(SpriteTest, PlayAfterTheEndStartsOver) {
  auto sprite = sixFrameSprite(600, 1);
  sprite->play();
  m_rt->advanceMs(700);
  ASSERT_FALSE(sprite->isPlaying());
  sprite->play();
  // No tick has run since play(), so going back to the first frame happens at once.
  EXPECT_EQ(sprite->currentFrame(), 1);
  Recorded got;
  // Recording starts only now, so the end of the first pass is not counted.
  record(*sprite, got);
  m_rt->advanceMs(600);
  EXPECT_EQ(got.ends, 1);
}

TEST_F(SpriteTest, OutOfRangeFramesReadBackAsSetAndShowTheNearestEnd) {
  auto sprite = sixFrameSprite(600, 0);
  struct Case {
    int frame;
    int shownCell;
  };
  for (Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{6, 6}, Case{7, 6}, Case{40, 6}}) {
    // Neither play() nor a tick is needed for the new frame to show.
    sprite->setFrame(c.frame);
    EXPECT_EQ(sprite->currentFrame(), c.frame);
    EXPECT_EQ(sprite->width(), c.shownCell) << "frame " << c.frame;
  }
  sprite->setFrame(9);
  sprite->play();
  m_rt->advanceMs(100);
  EXPECT_EQ(sprite->currentFrame(), 1) << "playing on from past the end starts a new pass";
}

TEST_F(SpriteTest, PrepareSelectsASequenceOfTheSetAndRefusesUnknownNames) {
  m_set->addSequence({"tail", 4, 3, 300, 0});
  auto sprite = sixFrameSprite(600, 0);
  // Moved off frame 1 so that the check below proves that prepare() sets the frame back.
  sprite->setFrame(2);
  ASSERT_TRUE(sprite->prepare("tail"));
  EXPECT_EQ(sprite->sequenceName(), "tail");
  EXPECT_EQ(sprite->currentFrame(), 1);
  EXPECT_EQ(sprite->width(), 4) << "frame 1 of tail is frame 4 of the set";
  EXPECT_FALSE(sprite->isPlaying());
  // A refused name leaves the sequence chosen before in place.
  EXPECT_FALSE(sprite->prepare("no such"));
  EXPECT_EQ(sprite->sequenceName(), "tail");
}

TEST_F(SpriteTest, AFreshSpriteShowsTheSetsFirstSequenceOrTheWholeSet) {
  // This set has no sequence, so the sprite gets an unnamed one over all its frames, which are
  // cells 2 to 4 of the sheet.
  auto bare = animator().newSprite(nullptr, FrameSet::fromSheet(m_sheet, 2, 3));
  EXPECT_EQ(bare->sequenceName(), "");
  EXPECT_EQ(bare->sequence().frameCount, 3);
  EXPECT_EQ(bare->width(), 2);
  m_set->addSequence({"first", 3, 2, 100, 1});
  m_set->addSequence({"second", 1, 2, 100, 1});
  EXPECT_EQ(animator().newSprite(nullptr, m_set)->sequenceName(), "first");
}

TEST_F(SpriteTest, FramesFromSeveralSheetsAreNumberedOnThroughTheSet) {
  ASSERT_TRUE(writeTestPng(m_dir.path() + "/other.png", 60, 60, {}));
  PixelRect big{0, 0, 50, 50};
  auto other = ImageSheet::load(display(), "other.png", {{"big", big, big, 50, 50, false, false}});
  ASSERT_TRUE(other);
  // The frames run on from 1 to 5: cell 1, the big cell twice, a cell that does not exist, and
  // cell 6. Cell numbers start at 1 in each sheet.
  auto set = FrameSet::fromSheets({{m_sheet, {1}}, {other, {1, 1, 5}}, {m_sheet, {6}}});
  ASSERT_TRUE(set);
  ASSERT_EQ(set->frameCount(), 5);
  EXPECT_EQ(set->frame(2)->sheet, other);
  EXPECT_EQ(set->frame(4)->description(), nullptr) << "cell 5 of a one-cell sheet";
  set->addSequence({"all", 1, 5, 500, 0});
  auto sprite = animator().newSprite(nullptr, set);
  // The frame without a cell keeps its number and has width 0, so the frames after it do not move
  // up.
  const double widths[] = {1, 50, 50, 0, 6};
  for (int n = 1; n <= 5; ++n) {
    sprite->setFrame(n);
    EXPECT_EQ(sprite->width(), widths[n - 1]) << "frame " << n;
  }
}

TEST_F(SpriteTest, BadInputGivesNothingInsteadOfACrash) {
  EXPECT_FALSE(ImageSheet::load(display(), "missing.png", numberedCells(1)));
  EXPECT_FALSE(ImageSheet::load(display(), "sheet.png", {}));
  EXPECT_FALSE(FrameSet::fromSheet(m_sheet, 1, 0));
  EXPECT_FALSE(FrameSet::fromSheet(m_sheet, 7, 1));
  EXPECT_FALSE(FrameSet::fromSheet(nullptr, 1, 1));
  EXPECT_FALSE(FrameSet::fromSheets({}));
  // Of the ten frames asked for, only cells 5 and 6 exist.
  EXPECT_EQ(FrameSet::fromSheet(m_sheet, 5, 10)->frameCount(), 2) << "cut at the sheet's end";
  EXPECT_FALSE(animator().newSprite(nullptr, nullptr));
  // A sequence must lie wholly inside the set's six frames: "past" would need frames 5 to 7.
  // Unlike fromSheet, addSequence refuses it instead of cutting it short.
  const SpriteSequence refused[] = {
      {"zero count", 1, 0, 100, 0}, {"before", 0, 2, 100, 0},  {"past", 5, 3, 100, 0},
      {"zero time", 1, 6, 0, 0},    {"negative", 1, 6, -5, 0},
  };
  for (const SpriteSequence& s : refused) EXPECT_FALSE(m_set->addSequence(s)) << s.name;
  EXPECT_EQ(m_set->sequence("past"), nullptr);
}

TEST_F(SpriteTest, ARemovedSpriteStopsAndLeavesTheAnimator) {
  auto group = display().newGroup();
  m_set->addSequence({"walk", 1, 6, 600, 0});
  auto sprite = animator().newSprite(group.get(), m_set);
  Recorded got;
  record(*sprite, got);
  sprite->play();
  // 150 ms cross one frame border, at 100 ms, hence the single change expected below.
  m_rt->advanceMs(150);
  ASSERT_EQ(animator().size(), 1u);
  group->removeSelf();  // the sprite goes with its group
  EXPECT_FALSE(sprite->isPlaying());
  int frame = sprite->currentFrame();
  m_rt->advanceMs(1000);
  EXPECT_EQ(sprite->currentFrame(), frame);
  EXPECT_EQ(animator().size(), 0u);
  EXPECT_EQ(got.next, 1);
  sprite->play();
  EXPECT_FALSE(sprite->isPlaying()) << "a removed sprite never plays again";
}

TEST_F(SpriteTest, AListenerMayRemoveTheSpriteOrRestartItAtTheEnd) {
  auto removed = sixFrameSprite(100, 1);
  std::weak_ptr<Sprite> weak = removed;
  // A shared pointer captured here would make the sprite own itself through its listener, and
  // `weak` could never expire.
  removed->addEventListener([weak](const SpriteEvent& e) {
    if (e.phase == SpritePhase::End) weak.lock()->removeSelf();
  });
  removed->play();
  removed.reset();  // only the stage holds it now
  auto restarted = animator().newSprite(nullptr, m_set);
  restarted->prepare("walk");
  int ends = 0;
  restarted->addEventListener([&](const SpriteEvent& e) {
    // The count goes up only on an end event. The first two ends start the sprite again and the
    // third does not, so three passes of 100 ms fit well into the second that follows.
    if (e.phase == SpritePhase::End && ++ends < 3) restarted->play();
  });
  restarted->play();
  m_rt->advanceMs(1000);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(ends, 3);
  // The restarted sprite stays in the animator after its last pass; only the removed one has left
  // it.
  EXPECT_EQ(animator().size(), 1u);
}

TEST(SpriteDrawing, ShowsTheCurrentCellScaledAndNothingOnceTheSheetIsReleased) {
  TempDir dir;
  // Two 64-pixel cells of a "-hd" sheet: red, then green.
  ASSERT_TRUE(writeTestPng(dir.path() + "/cells-hd.png", 128, 64,
                           {{0, 0, 64, 64, 255, 0, 0}, {64, 0, 64, 64, 0, 255, 0}}));
  // Drawn offscreen, because this test reads pixels back from a screenshot.
  TestRuntime rt({.mode = RenderMode::Offscreen, .resourceDir = dir.path()});
  PixelRect red{0, 0, 64, 64}, green{64, 0, 64, 64};
  auto sheet = ImageSheet::load(
      rt.engine().display(), "cells-hd.png",
      {{"red", red, red, 32, 32, false, false}, {"green", green, green, 32, 32, false, false}});
  ASSERT_TRUE(sheet);
  auto sprite = rt.engine().sprites().newSprite(nullptr, FrameSet::fromSheet(sheet, 1, 2));
  sprite->x = 100;
  sprite->y = 100;
  sprite->xScale = sprite->yScale = 0.5;  // what the loader does for a "-hd" image
  sprite->setFrame(2);
  Bounds onScreen = sprite->contentBounds();
  // 64 pixels at half scale are 32 across.
  EXPECT_DOUBLE_EQ(onScreen.width(), 32);
  EXPECT_DOUBLE_EQ(onScreen.height(), 32);

  std::string shot = dir.path() + "/shot.png";
  ASSERT_TRUE(rt.screenshot(shot));
  SDL_Color seen = pngPixel(shot, 100, 100);
  EXPECT_GT(seen.g, 200);
  EXPECT_LT(seen.r, 50);
  // The sprite stays on the stage and still refers to the sheet; only the picture is given up.
  sheet->release();
  ASSERT_TRUE(rt.screenshot(shot));
  EXPECT_LT(pngPixel(shot, 100, 100).g, 50) << "a released sheet draws nothing";
}

}  // namespace
