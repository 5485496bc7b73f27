/*
 * Checks the arithmetic of the level selector without a screen: which levels share a page, where
 * their buttons stand, which stars and open state a record gives, and which way a swipe turns the
 * page. pageOf() comes first in most tests; the page it returns is what the positions, the group
 * names, the checks for neighbouring pages and the swipes work from.
 */
#include "ui/level_selector_page.h"

#include <gtest/gtest.h>

using namespace zumbo::level_selector_page;

TEST(LevelSelectorPage, PagesHoldTenLevelsUnderTheirGroup) {
  struct Case {
    int first, count;
    int expectFirst, expectLast, expectGroup;
    bool previous, next;
  };
  // Pages start at 1, 11, 21 and so on, and the group is the page's number: 51 gives group 6. The
  // last level is cut to the table, so page 21 of 25 levels ends at 25, not 30.
  for (const auto& c : {
           Case{1, 60, 1, 10, 1, false, true}, Case{11, 60, 11, 20, 2, true, true},
           Case{51, 60, 51, 60, 6, true, false},
           Case{21, 25, 21, 25, 3, true, false},  // a short last page
           Case{1, 5, 1, 5, 1, false, false},
           Case{0, 5, 1, 5, 1, false, false},  // below the table: the first page
       }) {
    Page page = pageOf(c.first, c.count);
    EXPECT_EQ(page.first, c.expectFirst) << c.first;
    EXPECT_EQ(page.last, c.expectLast) << c.first;
    EXPECT_EQ(page.group, c.expectGroup) << c.first;
    EXPECT_EQ(hasPrevious(page), c.previous) << c.first;
    EXPECT_EQ(hasNext(page, c.count), c.next) << c.first;
  }
  EXPECT_EQ(groupName(pageOf(1, 60)), "EASY DOES IT");
  EXPECT_EQ(groupName(pageOf(31, 60)), "UP AND DOWN");
  EXPECT_EQ(groupName(pageOf(51, 60)), "LET'S FINISH IT");
  // A group beyond the six named ones gets an empty name instead of failing.
  EXPECT_EQ(groupName(Page{.first = 61, .last = 61, .group = 7}), "");
}

TEST(LevelSelectorPage, ButtonsStandInTwoRowsOfFive) {
  Page second = pageOf(11, 60);
  // The step is about 56.86 points. Level 11 is in the first column at 70 + 56.86 = 126.86, level
  // 15 in the fifth at 354.29, and level 16 is back in the first column, 60 points lower.
  double step = 363.0 / 7 + 5;
  EXPECT_DOUBLE_EQ(buttonPosition(second, 11).x, 70 + step);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 11).y, 130);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 15).x, 70 + 5 * step);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 15).y, 130);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 16).x, 70 + step);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 16).y, 190);
  EXPECT_DOUBLE_EQ(buttonPosition(second, 20).y, 190);
}

TEST(LevelSelectorPage, StarsEverWonAndOpenStateComeFromTheStoredRecord) {
  zumbo::LevelProgress lostAfterThree{.high_score = 900,
                               .level_unlocked = 1,
                               .old_star1 = 1,
                               .old_star2 = 1,
                               .old_star3 = 1};
  EXPECT_EQ(starsEverWon(lostAfterThree), 3);
  EXPECT_TRUE(isUnlocked(lostAfterThree));
  // Only the old_star fields count: this record has all three stars of a run but none ever won,
  // and level_unlocked is left out.
  zumbo::LevelProgress locked{.star1 = 1, .star2 = 1, .star3 = 1};
  EXPECT_EQ(starsEverWon(locked), 0);
  EXPECT_FALSE(isUnlocked(locked));
}

TEST(LevelSelectorPage, OnlyLongHorizontalSwipesTowardsAPageTurnIt) {
  Page first = pageOf(1, 60);
  Page middle = pageOf(11, 60);
  Page last = pageOf(51, 60);
  struct Case {
    const char* what;
    Page page;
    engine::Point start, end;
    Swipe expected;
  };
  // A swipe must cover more than 50 points, so 51 counts and 50 does not. It must also be more
  // sideways than upright: 60 left with 70 down is ignored. A swipe to the left asks for the next
  // page, and an end page refuses the direction that has no neighbour.
  for (const auto& c : {
           Case{"51 left", middle, {300, 150}, {249, 150}, Swipe::Next},
           Case{"exactly 50 left", middle, {300, 150}, {250, 150}, Swipe::None},
           Case{"51 right", middle, {200, 150}, {251, 150}, Swipe::Prev},
           Case{"diagonal 60 left, 70 down", middle, {300, 100}, {240, 170}, Swipe::None},
           Case{"right on the first page", first, {100, 150}, {300, 150}, Swipe::None},
           Case{"left on the first page", first, {300, 150}, {100, 150}, Swipe::Next},
           Case{"left on the last page", last, {300, 150}, {100, 150}, Swipe::None},
           Case{"right on the last page", last, {100, 150}, {300, 150}, Swipe::Prev},
       }) {
    EXPECT_EQ(swipeOf(c.start, c.end, c.page, 60), c.expected) << c.what;
  }
}
