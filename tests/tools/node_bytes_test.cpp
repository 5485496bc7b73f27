// A try played in another process sends its node back as bytes: they must come back whole, and
// bytes cut short or running on must be refused, not read past.
#include "node_bytes.h"

#include <gtest/gtest.h>

namespace {

using zumbo_tool::solve::Node;

Node aNode() {
  Node node;
  node.items = {{.tick = 20, .action = zumbo::ReplayAction::Down, .x = 80.5, .y = 271.25},
                {.tick = 20,
                 .action = zumbo::ReplayAction::Up,
                 .x = 1,
                 .y = 2,
                 .finger = 2,
                 .key = "Escape"}};
  node.nextTick = 470;
  node.shots = {{.power = 41, .angle = -63, .wait = 15, .powerUp = 2}};
  node.stars = 2;
  node.starsLeft = 1;
  node.score = 1200;
  node.won = true;
  node.storedStars = 3;
  node.secondsLeft = 35;
  node.x = 240.5;
  node.distance = 12.75;
  return node;
}

TEST(NodeBytes, ANodeComesBackWhole) {
  Node node = aNode();
  auto back = zumbo_tool::solve::nodeFromBytes(zumbo_tool::solve::nodeBytes(node));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->items, node.items);
  ASSERT_EQ(back->shots.size(), 1u);
  EXPECT_EQ(back->shots[0].angle, -63);
  EXPECT_EQ(back->shots[0].powerUp, 2);
  EXPECT_EQ(back->nextTick, 470);
  EXPECT_EQ(back->score, 1200);
  EXPECT_TRUE(back->won);
  EXPECT_EQ(back->distance, 12.75);
}

TEST(NodeBytes, BytesCutShortOrRunningOnAreRefused) {
  std::string bytes = zumbo_tool::solve::nodeBytes(aNode());
  for (std::size_t size : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(zumbo_tool::solve::nodeFromBytes(bytes.substr(0, size))) << size;
  EXPECT_FALSE(zumbo_tool::solve::nodeFromBytes(bytes + "x"));
  // A count far past what follows is not taken for a size to make.
  std::string huge = bytes;
  huge.replace(0, sizeof(std::size_t), std::string(sizeof(std::size_t), '\xff'));
  EXPECT_FALSE(zumbo_tool::solve::nodeFromBytes(huge));
}

}  // namespace
