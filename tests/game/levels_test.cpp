/*
 * Pins the built-in level table: the first five rows are compared with literals, and the whole
 * table is checked for its size, its numbering and lookups beyond its ends. Levels and groups are
 * both numbered from 1, so level n sits at index n - 1. Outside the range a level lookup gives a
 * null pointer and a group name gives an empty optional.
 */
#include "game/levels.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "game/levels_group.h"

using namespace zumbo;

namespace {

// Holds only what differs between the first rows; the values they share are checked directly in
// the loop. line2 is optional because a level without a second line must compare equal to nullopt,
// which an empty string would not.
struct Row {
  std::string_view name, leaderboard, title, line1;
  std::optional<std::string_view> line2;
  int time, lives;
  double x, y;
};

TEST(Levels, FirstRowsHoldTheirTextsTimesAndStarts) {
  const Row rows[] = {
      {"level01", "1093017", "LEVEL 1", "Roll the ball to collect all stars ",
       "and enter the teleport", 5, 21, 50, 160},
      {"level02", "1093047", "LEVEL 2", "Jump over the obstacles", std::nullopt, 15, 21, 80, 70},
      {"level03", "1093057", "LEVEL 3", "Avoid the spikes", std::nullopt, 15, 21, 50, 160},
      {"level04", "1093067", "LEVEL 4", "Break the ice", std::nullopt, 25, 21, 50, 160},
      {"level05", "1093077", "LEVEL 5", "Make your way through", std::nullopt, 20, 21, 50, 160},
  };
  for (int n = 1; n <= 5; ++n) {
    const Row& row = rows[n - 1];
    const LevelRecord* level = levels::record(n);
    // An assertion that stops the test, since the lines below dereference the pointer.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, row.name);
    EXPECT_EQ(level->of_leaderboard_id, row.leaderboard);
    EXPECT_EQ(level->title, row.title);
    EXPECT_EQ(level->on_load_title, row.line1);
    EXPECT_EQ(level->on_load_title_ext, row.line2);
    EXPECT_EQ(level->time_to_finish, row.time);
    EXPECT_EQ(level->lives, row.lives);
    EXPECT_EQ(level->startx, row.x);
    EXPECT_EQ(level->starty, row.y);
    // Shared by the first rows.
    EXPECT_EQ(level->gravity, 9.8);
    EXPECT_EQ(level->density, 1);
    EXPECT_EQ(level->bounce, 0.3);
    EXPECT_EQ(level->friction, 0.8);
    // One sum stands for four checks: as long as no count is negative, 0 means that these levels
    // give no power-ups.
    EXPECT_EQ(level->sticky_cnt + level->stop_cnt + level->turbo_cnt + level->bomb_cnt, 0);
    ASSERT_EQ(level->bg_effects.size(), 1u);
    EXPECT_EQ(level->bg_effects[0], "");
    ASSERT_EQ(level->bg_images.size(), 1u);
    EXPECT_EQ(level->bg_images[0].image, "bg_fill_blue_02.png");
    EXPECT_EQ(level->bg_images[0].width, 1);
    EXPECT_EQ(level->bg_images[0].height, 1920);
    EXPECT_EQ(level->bg_images[0].alpha, 1.0);
    EXPECT_EQ(level->bg_images[0].autoresize, 1);
    // Level 2 has an empty strip list, the others none at all.
    EXPECT_EQ(level->parallax.has_value(), n == 2);
    // value_or turns a missing list into an empty one, so this line covers both level 2 and the
    // others.
    EXPECT_TRUE(level->parallax.value_or(std::span<const ParallaxStrip>{}).empty());
  }
}

TEST(Levels, CountFollowsTheTableAndFitsTheGroups) {
  EXPECT_EQ(levels::count(), static_cast<int>(levels::table().size()));
  EXPECT_GE(levels::count(), 5);
  EXPECT_LE(levels::count(), 60);
  EXPECT_EQ(levels::record(0), nullptr);
  EXPECT_EQ(levels::record(levels::count() + 1), nullptr);
  // Compares addresses, not contents: the lookup hands out the table's own row, and the highest
  // number reaches the last one.
  EXPECT_EQ(levels::record(levels::count()), &levels::table().back());
}

// Level files, stored runs and mixes go by the level's number: a group short of rows would move
// every later level off its number.
TEST(Levels, RowNIsNamedAfterItsNumber) {
  for (int n = 1; n <= levels::count(); ++n) {
    char name[16];
    // Pads to two digits, so row 1 must be level01 and row 10 level10.
    std::snprintf(name, sizeof name, "level%02d", n);
    EXPECT_EQ(levels::record(n)->name, name) << "row " << n;
  }
}

TEST(LevelsGroup, NamesGroupsFromOne) {
  EXPECT_EQ(levels_group::name(1), "EASY DOES IT");
  EXPECT_EQ(levels_group::name(6), "LET'S FINISH IT");
  // 0 and 7 lie just outside the valid numbers 1 to 6.
  EXPECT_EQ(levels_group::name(0), std::nullopt);
  EXPECT_EQ(levels_group::name(7), std::nullopt);
}

}  // namespace
