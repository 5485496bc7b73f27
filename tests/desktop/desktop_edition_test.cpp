#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_run.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

// The program is the desktop build: no adverts, so the full edition, with no store to send the
// player to and only links that open a web page.
TEST(DesktopEdition, TheMenusOfferNoAdFreeEditionNoStoreAndOnlyWebPages) {
  std::vector<std::string> scenes;
  GameRun run({.resources = engine::TestRuntime::repositoryAssets(),
               .eventSink = [&scenes](const std::string& line) {
                 if (line.find("\"event\": \"scene\"") != std::string::npos) scenes.push_back(line);
               }});
  EXPECT_FALSE(run.game().flags.showAds);
  EXPECT_FALSE(run.game().flags.nativeBridgeBuild) << "no advertising bridge to start";
  EXPECT_FALSE(run.game().flags.showRateDialog) << "no store to rate the game in";
  run.session().start();
  for (int tick = 0; tick < 150 && run.game().current_scene != "main_menu"; ++tick) {
    run.setTick(tick);
    run.engine().tick();
  }
  ASSERT_EQ(run.game().current_scene, "main_menu");
  ASSERT_FALSE(scenes.empty());
  const std::string& menu = scenes.back();
  EXPECT_NE(menu.find("\"facebook-icon.png\""), std::string::npos) << menu;
  EXPECT_NE(menu.find("\"twitter-icon.png\""), std::string::npos) << menu;
  for (const char* absent : {"menu_ico_ads-free", "google-plus"})
    EXPECT_EQ(menu.find(absent), std::string::npos) << absent << " in " << menu;
}
