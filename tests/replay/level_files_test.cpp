/*
 * Builds each level of the table from its file and checks that it can be started: each sprite
 * record has a built piece, there is exactly one teleport and at least one star, and the start
 * point lies inside the world and clear of the pieces. record() maps the test's parameter to its
 * table entry; build() loads that entry's file, then makes the physics boundaries, then the
 * objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/levels.h"
#include "engine/testing/test_runtime.h"
#include "loader/tessaro_loader.h"

namespace {

constexpr int kStarTag = 5;

// Level n of the table built from its file in the repository's assets, as the game builds it.
class LevelFile : public ::testing::TestWithParam<int> {
 protected:
  LevelFile() {
    director = runtime.engine().display().newGroup();
    config.directorGroup = director;
    config.levelsSubfolder = "levels";
    config.imagesSubfolder = "images";
  }

  const zumbo::LevelRecord& record() const { return *zumbo::levels::record(GetParam()); }

  loader::TessaroLoaderPtr build() {
    auto level = loader::TessaroLoader::initWithContentOfFile(
        {runtime.engine(), &config, &registry}, std::string(record().name) + ".ptss");
    if (level->hasPhysicBoundaries()) level->createPhysicBoundaries(runtime.engine().physics());
    level->instantiateObjects(runtime.engine().physics());
    return level;
  }

  // Declared first, so destroyed last: the director group made from its display is let go while
  // the engine still stands.
  engine::TestRuntime runtime;
  loader::TessaroSettings config;
  loader::TSAnimationsMgr registry;
  engine::GroupPtr director;
};

}  // namespace

TEST_P(LevelFile, BuildsEveryPieceWithOneTeleportStarsAndRoomAtTheStart) {
  auto level = build();
  const auto& sprites = level->records().TSSprites;
  ASSERT_FALSE(sprites.empty());
  int teleports = 0;
  for (const auto& sprite : sprites) {
    auto name = std::string(sprite.text("UniqueName").value_or(""));
    teleports += name == "teleport";
    // Each piece was built from the level art: none was skipped for a missing image.
    EXPECT_TRUE(level->spriteWithUniqueName(name)) << name;
  }
  EXPECT_EQ(teleports, 1);
  auto teleport = level->spriteWithUniqueName("teleport");
  ASSERT_TRUE(teleport);
  EXPECT_GE(level->spritesWithTag(kStarTag).size(), 1u);

  auto world = level->getGameWorldRect();
  ASSERT_TRUE(world);
  EXPECT_TRUE(level->hasPhysicBoundaries());
  double x = record().startx, y = record().starty;
  EXPECT_GT(x, 16);
  EXPECT_GT(y, 16);
  EXPECT_LT(x, world->size.width - 16);
  EXPECT_LT(y, world->size.height - 16);
  // The ball (radius 16) starts clear of every piece.
  for (const auto& sprite : sprites) {
    auto name = std::string(sprite.text("UniqueName").value_or(""));
    auto piece = level->spriteWithUniqueName(name);
    auto box = piece->contentBounds();
    // One side apart is enough, and touching counts as clear: with the ball at x 84 and a box that
    // begins at 100, 84 + 16 <= 100 holds; at x 85 another side must be clear.
    bool clear =
        x + 16 <= box.xMin || x - 16 >= box.xMax || y + 16 <= box.yMin || y - 16 >= box.yMax;
    EXPECT_TRUE(clear) << name << " covers the start point";
  }
  level->removeSelf();
}

// Range leaves out its upper end, so count() + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelFile, ::testing::Range(1, zumbo::levels::count() + 1));
