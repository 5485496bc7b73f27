/*
 * Holds the table of levels 1 to 11 and looks rows up by level number. The table is built at
 * compile time: each row lists its own values, and firstLevel or springLevel adds the ones that
 * its group shares. A level's number is its place in the table, and record turns the one into the
 * other. Callers get views of this one constant array, so nothing is copied or freed.
 */
#include "app/levels.h"

#include "app/levels_group.h"

namespace zumbo::levels {

namespace {

// The content height; rows that start the ball halfway down use half of it.
constexpr double kContentHeight = 320;

// This array has one entry, an empty name, so its size is 1 and not 0.
constexpr std::string_view kNoEffects[] = {""};
constexpr BackgroundLayer kBlueFill[] = {
    {.image = "bg_fill_blue_02.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
};
// Level 2 passes this itself. The helpers below leave `parallax` alone, so a row's own value
// survives them and the other rows keep LevelRecord's default.
constexpr std::span<const ParallaxStrip> kNoStrips{};

// The first levels share their physics, their power-ups (none) and their background.
constexpr LevelRecord firstLevel(LevelRecord row) {
  // These assignments replace whatever the row gave for the same fields. A level that needs other
  // physics must change them after this call, as springLevel does with the effects.
  row.gravity = 9.8;
  row.density = 1;
  row.bounce = 0.3;
  row.friction = 0.8;
  row.bg_effects = kNoEffects;
  row.bg_images = kBlueFill;
  return row;
}

// The spring levels drift clouds behind the play.
constexpr std::string_view kClouds[] = {"clouds"};
constexpr LevelRecord springLevel(LevelRecord row) {
  // Must come first: firstLevel sets `bg_effects` to kNoEffects and would wipe out the clouds if
  // it ran last.
  row = firstLevel(row);
  row.bg_effects = kClouds;
  return row;
}

// The order is the numbering: level 3 is the row at index 2. A row put in the middle or taken out
// renumbers all that follow, while their names and titles stay as written. The name matters too,
// as GameSession adds ".ptss" to it to find the level's file. Start heights given as
// kContentHeight / 2 come to 160.
constexpr LevelRecord kLevels[] = {
    firstLevel({.name = "level01",
                .of_leaderboard_id = "1093017",
                .title = "LEVEL 1",
                .on_load_title = "Roll the ball to collect all stars ",
                .on_load_title_ext = "and enter the teleport",
                .time_to_finish = 5,
                .lives = 21,
                .startx = 50,
                .starty = kContentHeight / 2}),
    firstLevel({.name = "level02",
                .of_leaderboard_id = "1093047",
                .title = "LEVEL 2",
                .on_load_title = "Jump over the obstacles",
                .time_to_finish = 15,
                .lives = 21,
                .startx = 80,
                .starty = 70,
                .parallax = kNoStrips}),
    firstLevel({.name = "level03",
                .of_leaderboard_id = "1093057",
                .title = "LEVEL 3",
                .on_load_title = "Avoid the spikes",
                .time_to_finish = 15,
                .lives = 21,
                .startx = 50,
                .starty = kContentHeight / 2}),
    firstLevel({.name = "level04",
                .of_leaderboard_id = "1093067",
                .title = "LEVEL 4",
                .on_load_title = "Break the ice",
                .time_to_finish = 25,
                .lives = 21,
                .startx = 50,
                .starty = kContentHeight / 2}),
    firstLevel({.name = "level05",
                .of_leaderboard_id = "1093077",
                .title = "LEVEL 5",
                .on_load_title = "Make your way through",
                .time_to_finish = 20,
                .lives = 21,
                .startx = 50,
                .starty = kContentHeight / 2}),
    firstLevel({.name = "level06",
                .of_leaderboard_id = "1093087",
                .title = "LEVEL 6",
                .on_load_title = "Mind the gaps",
                .on_load_title_ext = "and hop from step to step",
                .time_to_finish = 40,
                .lives = 21,
                .startx = 50,
                .starty = kContentHeight / 2}),
    firstLevel({.name = "level07",
                .of_leaderboard_id = "1093097",
                .title = "LEVEL 7",
                .on_load_title = "Use the whole screen",
                .time_to_finish = 25,
                .lives = 21,
                .startx = 40,
                .starty = 60}),
    firstLevel({.name = "level08",
                .of_leaderboard_id = "1093107",
                .title = "LEVEL 8",
                .on_load_title = "Climb to the top",
                .time_to_finish = 30,
                .lives = 21,
                .startx = 50,
                .starty = 560}),
    firstLevel({.name = "level09",
                .of_leaderboard_id = "1093117",
                .title = "LEVEL 9",
                .on_load_title = "Roll down the hill",
                .time_to_finish = 35,
                .lives = 21,
                .startx = 40,
                .starty = 60}),
    firstLevel({.name = "level10",
                .of_leaderboard_id = "1093127",
                .title = "LEVEL 10",
                .on_load_title = "Over the spikes",
                .on_load_title_ext = "and through the ice",
                .time_to_finish = 60,
                .lives = 21,
                .startx = 50,
                .starty = 560}),
    springLevel({.name = "level11",
                 .of_leaderboard_id = "1093137",
                 .title = "LEVEL 11",
                 .on_load_title = "Jump on the spring",
                 .time_to_finish = 30,
                 .lives = 21,
                 .startx = 50,
                 .starty = kContentHeight / 2}),
};

// Every page of ten levels needs a group name.
static_assert(std::size(kLevels) <= levels_group::kLevelsPerGroup * levels_group::kNames.size());

}  // namespace

// Index 0 is level 1 here, unlike in record, which counts from 1. The span stays valid for the
// whole run of the program.
std::span<const LevelRecord> table() {
  return kLevels;
}

// Follows the array, so a new row needs no change here. The cast gives record an int to compare
// with, so that a negative number is not turned into a huge unsigned one.
int count() {
  return static_cast<int>(std::size(kLevels));
}

const LevelRecord* record(int n) {
  // With 11 rows, 1 to 11 pass and 11 reads index 10; 0, negative numbers and 12 give null, which
  // callers must check for.
  if (n < 1 || n > count()) return nullptr;
  return &kLevels[n - 1];
}

}  // namespace zumbo::levels
