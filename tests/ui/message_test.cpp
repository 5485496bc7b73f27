/*
 * Checks the two message lines: what they put on the stage, when they go and how they affect one
 * another. A line consists of a panel, a shadow text and a white text, and a timer takes it off
 * after the time given. stageTexts() reads the texts from the stage in drawing order, leaving out
 * the panels, and the tests step the clock and compare. A new main message cancels the timer of
 * the one before; a new second line does not.
 */
#include "game/message.h"

#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

using namespace zumbo;
using engine::Text;

namespace {

struct Layer {
  std::string text;
  double x, y;
  // 1 for the white text and 0 for its shadow, which tells the two apart.
  float red;
  bool operator==(const Layer&) const = default;
};

// For readable failures.
std::ostream& operator<<(std::ostream& out, const Layer& l) {
  return out << "'" << l.text << "' at " << l.x << "," << l.y << " red " << l.red;
}

class MessageTest : public ::testing::Test {
 protected:
  // The texts on the stage, back to front.
  std::vector<Layer> stageTexts() {
    std::vector<Layer> layers;
    for (const auto& child : m_rt.engine().stage().children())
      if (auto text = std::dynamic_pointer_cast<Text>(child))
        layers.push_back({text->text(), text->x, text->y, text->color.r});
    return layers;
  }
  std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const auto& layer : stageTexts()) texts.push_back(layer.text);
    return texts;
  }
  void showLevelTexts() {
    m_message.displayMessage("Break the ice", 7000);
    m_message.displayMessageExt("and enter the teleport", 7000);
  }

  engine::TestRuntime m_rt;
  // Declared after m_rt, so it is destroyed first, while the display and timers it uses still
  // exist.
  Message m_message{m_rt.engine().display(), m_rt.engine().timers(), 480, 320};
};

using Texts = std::vector<std::string>;

TEST_F(MessageTest, LinesAreShadowedWhiteTextsInMidScreen) {
  showLevelTexts();
  // Each shadow stands 1 right of and 1 below its text and is drawn first; the second line is 30
  // under the first.
  EXPECT_EQ(stageTexts(), (std::vector<Layer>{{"Break the ice", 241, 161, 0},
                                              {"Break the ice", 240, 160, 1},
                                              {"and enter the teleport", 241, 191, 0},
                                              {"and enter the teleport", 240, 190, 1}}));
}

TEST_F(MessageTest, ANewMessageReplacesTheTextAndRestartsTheRemoval) {
  m_message.displayMessage("first");
  m_rt.advanceMs(1000);
  m_message.displayMessage("second");
  EXPECT_EQ(shownTexts(), (Texts{"second", "second"}));
  // Now 2360 ms in, 1360 after the second call. A removal comes within 1430 of its call, so the
  // first one's would already have fired and taken the text away.
  m_rt.advanceMs(1360);
  EXPECT_TRUE(m_message.isMessageShown()) << "the first call's removal was cancelled";
  m_rt.advanceMs(70);
  EXPECT_FALSE(m_message.isMessageShown());
  EXPECT_TRUE(stageTexts().empty());
}

TEST_F(MessageTest, AMessageWhileTheLevelTextsShowRemovesTheSecondLineAtOnce) {
  showLevelTexts();
  m_message.displayMessage("Sticky on");
  EXPECT_EQ(shownTexts(), (Texts{"Sticky on", "Sticky on"}));
  EXPECT_FALSE(m_message.isMessageExtShown());
}

TEST_F(MessageTest, AnEmptyMessageOfNoTimeClearsBothLines) {
  showLevelTexts();
  m_message.displayMessage("", 0);
  // Even an empty message makes a shadow and a text, which stay until the next tick ends their
  // zero time.
  EXPECT_EQ(shownTexts(), (Texts{"", ""}));
  m_rt.ticks(1);
  EXPECT_TRUE(stageTexts().empty());
}

TEST_F(MessageTest, AnEarlierRemovalOfTheSecondLineStillFires) {
  m_message.displayMessageExt("a", 1000);
  m_rt.advanceMs(500);
  m_message.displayMessageExt("b", 5000);
  EXPECT_EQ(shownTexts(), (Texts{"b", "b"}));
  // At 1040 ms the timer of "a", due at 1000, has removed "b", although b's own time would run to
  // 5500.
  m_rt.advanceMs(540);
  EXPECT_FALSE(m_message.isMessageExtShown());
}

// Cancelling the second line's removal without removing it would leave it up for good.
TEST_F(MessageTest, AMessageAfterTheMainLineWentTakesTheSecondLineToo) {
  showLevelTexts();
  m_message.removeMessage();
  m_message.displayMessage("Game over");
  EXPECT_EQ(shownTexts(), (Texts{"Game over", "Game over"}));
  m_rt.advanceMs(10000);
  EXPECT_TRUE(stageTexts().empty());
}

TEST_F(MessageTest, RemovingWhatIsNotShownDoesNothing) {
  m_message.removeMessage();
  m_message.removeMessageExt();
  showLevelTexts();
  m_message.removeMessageExt();
  m_message.removeMessageExt();
  EXPECT_EQ(shownTexts(), (Texts{"Break the ice", "Break the ice"}));
  m_message.removeMessage();
  m_message.removeMessage();
  EXPECT_TRUE(stageTexts().empty());
}

TEST_F(MessageTest, LinesStayAboveWhatWasMadeBeforeThem) {
  auto backdrop = m_rt.engine().display().newRect(nullptr, 0, 0, 480, 320);
  m_message.displayMessage("on top");
  EXPECT_EQ(m_rt.engine().stage().indexOf(backdrop.get()), 1);
  EXPECT_EQ(m_rt.engine().stage().numChildren(), 4) << "the line's panel, shadow and text";
}

// Each line stands on a dark panel as wide as its text, so it reads over any sky or piece; an
// empty second line shows none.
TEST_F(MessageTest, EachLineStandsOnAPanelAsWideAsItsText) {
  m_message.displayMessage("a longer line");
  m_message.displayMessageExt("");
  std::vector<std::shared_ptr<engine::RectShape>> panels;
  std::shared_ptr<Text> front;
  for (const auto& child : m_rt.engine().stage().children()) {
    if (auto panel = std::dynamic_pointer_cast<engine::RectShape>(child)) panels.push_back(panel);
    // Both lines have a white text; the first one found, the main line's, is kept.
    if (auto text = std::dynamic_pointer_cast<Text>(child); text && text->color.r == 1)
      front = front ? front : text;
  }
  ASSERT_EQ(panels.size(), 2u);
  ASSERT_TRUE(front);
  EXPECT_TRUE(panels[0]->isVisible);
  // width() leaves out the scale, so the product is the width drawn, 20 more than the text.
  EXPECT_NEAR(panels[0]->width() * panels[0]->xScale, front->width() + 20, 1e-6);
  EXPECT_FALSE(panels[1]->isVisible) << "nothing to stand behind";
}

TEST(Message, DestroyingItRemovesTheLinesAndSilencesItsTimers) {
  engine::TestRuntime rt;
  {
    Message message(rt.engine().display(), rt.engine().timers(), 480, 320);
    message.displayMessageExt("a", 1000);
    message.displayMessageExt("b", 2000);  // leaves the first removal untracked
    message.displayMessage("c", 1500);
  }
  EXPECT_EQ(rt.engine().stage().numChildren(), 0);
  // Past all three times, 1000, 1500 and 2000, so a timer still alive would have fired by now.
  rt.advanceMs(2500);
  EXPECT_EQ(rt.engine().stage().numChildren(), 0);
}

}  // namespace
