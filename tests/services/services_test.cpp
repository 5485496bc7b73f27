/*
 * Checks what the game asks of the world outside it: the advert calls, through a bridge that
 * records them as strings, and the store pages, through the test runtime's list of opened URLs.
 * Ids are matched by their form, then compared with each other where stores or devices share them
 * or differ. Where pages should open, each one gets its own engine and game, so its list holds
 * that one action's links.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/event_log.h"
#include "game/game.h"
#include "engine/testing/test_runtime.h"
#include "recording_bridge.h"
#include "services/adverts.h"
#include "services/buy_game.h"

using namespace zumbo;

namespace {

// The form of each call: ids of their fixed length in hexadecimal, the sizes and positions.
const std::string kAdmob = "a[0-9a-f]{14}";
const std::string kChartboost = "loadChartboost [0-9a-f]{24} [0-9a-f]{40}";

// regex_match needs the whole call to fit, so anything extra before or after the pattern fails.
bool matches(const std::string& call, const std::string& pattern) {
  return std::regex_match(call, std::regex(pattern));
}

TEST(Adverts, EachStoreAndDeviceGetsItsCallsInOrder) {
  struct Case {
    const char* store;
    const char* model;
    std::vector<std::string> calls;  // patterns
  };
  const Case cases[] = {
      {"play", "Linux desktop", {"loadAdmob " + kAdmob + " production", kChartboost}},
      {"amazon", "Kindle Fire", {"loadAdmob " + kAdmob + " production", kChartboost}},
      {"itunes",
       "iPad",
       {"getScreenWidth", "loadAdMob " + kAdmob + " 728x90 false 0 934", kChartboost}},
      {"itunes",
       "iPad Simulator",
       {"getScreenWidth", "loadAdMob " + kAdmob + " 728x90 false 0 934", kChartboost}},
      {"itunes",
       "iPhone",
       {"getScreenWidth", "loadAdMob " + kAdmob + " 320x50 false 0 974", kChartboost}},
      {"ouya", "OUYA", {}},
  };
  std::vector<std::vector<std::string>> seen;
  for (const auto& c : cases) {
    // The banner positions expected above follow from this 1024 less the banner's height: 1024 -
    // 90 = 934 on the tablet and 1024 - 50 = 974 on the phone.
    RecordingBridge bridge(1024);
    BuildFlags flags = phoneFreeEdition();
    flags.targetPlatform = c.store;
    startAdverts(flags, c.model, &bridge);
    // The count comes first because the loop indexes the recorded calls by the expected ones; for
    // ouya it is the whole check.
    ASSERT_EQ(bridge.calls.size(), c.calls.size()) << c.store << " " << c.model;
    for (std::size_t i = 0; i < c.calls.size(); ++i)
      EXPECT_TRUE(matches(bridge.calls[i], c.calls[i])) << bridge.calls[i];
    seen.push_back(bridge.calls);
  }
  // The indexes follow the order of the rows: 0 play, 1 amazon, 2 iPad, 4 iPhone. Moving a row
  // means changing them.
  EXPECT_EQ(seen[0][0], seen[1][0]) << "Google Play and Amazon share the AdMob id";
  EXPECT_NE(seen[0][1], seen[1][1]) << "each store has its own Chartboost app";
  // "loadAdMob " has 10 characters and the id 15, so the first 25 leave out the banner size, which
  // differs anyway.
  EXPECT_NE(seen[2][1].substr(0, 25), seen[4][1].substr(0, 25)) << "tablet and phone ids differ";
}

TEST(Adverts, NothingIsCalledWithoutAdsOrWithoutTheBridge) {
  // All the starts with a bridge share this one, so a call from any of them fails the single
  // check.
  RecordingBridge bridge;
  startAdverts({.nativeBridgeBuild = true, .showAds = false}, "iPad", &bridge);
  startAdverts({.nativeBridgeBuild = false, .showAds = true}, "iPad", &bridge);
  startAdverts({.targetPlatform = "itunes", .nativeBridgeBuild = true, .showAds = false}, "iPad",
               &bridge);
  startAdverts({}, "iPad", &bridge);  // the desktop's edition
  EXPECT_TRUE(bridge.calls.empty());
  // Nothing can be recorded here; the test passes if the null bridge is not used.
  startAdverts(phoneFreeEdition(), "Linux desktop", nullptr);  // a desktop build has no bridge
}

class StoreLinksTest : public ::testing::Test {
 protected:
  std::vector<std::string> open(const char* store, bool showAds, bool review) {
    engine::TestRuntime rt;
    // Without network the game would show its notice and open no page.
    rt.engine().system().setReachability([] { return true; });
    Game game(rt.engine(), {.flags = {.targetPlatform = store, .showAds = showAds}});
    review ? review_game(game) : buy_game(game);
    return rt.engine().system().openedURLs();
  }
};

TEST_F(StoreLinksTest, EachStoreOpensItsPagesForBuyingAndRating) {
  for (const char* store : {"play", "itunes", "amazon"}) {
    auto links = storeLinksOf(store);
    ASSERT_TRUE(links) << store;
    using V = std::vector<std::string>;
    // Buying leads to the ad-free page from either edition; rating depends on showAds.
    EXPECT_EQ(open(store, true, false), V{links->adFree}) << store;
    EXPECT_EQ(open(store, false, false), V{links->adFree}) << store;
    EXPECT_EQ(open(store, true, true), V{links->free}) << "the free edition is rated there";
    EXPECT_EQ(open(store, false, true), V{links->adFree}) << "the ad-free edition is rated there";
  }
  // On play both links are equal, so the checks above cannot tell its two pages apart.
  EXPECT_EQ(storeLinksOf("play")->adFree, storeLinksOf("play")->free);
  EXPECT_TRUE(storeLinksOf("play")->free.starts_with("market://details?id="));
  EXPECT_NE(storeLinksOf("itunes")->adFree, storeLinksOf("itunes")->free);
  EXPECT_TRUE(
      std::regex_match(storeLinksOf("amazon")->free, std::regex("https://.*/[0-9A-Z]{10}")));
  // A store without links opens nothing.
  EXPECT_TRUE(open("ouya", true, false).empty());
}

TEST_F(StoreLinksTest, WithoutNetworkANoticeIsShownAndNothingOpens) {
  engine::TestRuntime rt;  // the test runtime starts without network
  Game game(rt.engine());
  game.events = std::make_shared<EventLog>([] { return 0LL; });
  buy_game(game);
  review_game(game);
  rt.ticks(1);
  EXPECT_TRUE(rt.engine().system().openedURLs().empty());
  // One notice for buying and one for rating: the first does not hold back the second.
  ASSERT_EQ(rt.alerts().size(), 2u);
  EXPECT_EQ(rt.alerts()[0].title, "Notice");
  EXPECT_EQ(rt.alerts()[0].message, "You need active internet connection to continue!");
  EXPECT_EQ(rt.alerts()[0].buttons, std::vector<std::string>{"OK"});
  auto logged = game.events->linesOf("alert");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("\"title\": \"Notice\", \"buttons\": [\"OK\"]"), std::string::npos)
      << logged[0];
}

}  // namespace
