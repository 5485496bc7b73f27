/*
 * Covers the settings object that is created on first use and discarded as a whole, and the helper
 * that puts display objects into the configured group. Both depend on something that may be
 * absent: the settings before their first use, and the group until the configuration names one.
 */
#include <gtest/gtest.h>

#include "engine/display/group.h"
#include "loader/tessaro_settings.h"
#include "loader/ts_settings.h"

using namespace loader;

TEST(TSSettings, RemovingDiscardsEveryChange) {
  TSSettingsShared shared;
  EXPECT_FALSE(shared.current());
  TSSettings& settings = shared.sharedInstance();
  EXPECT_EQ(settings.newSpriteNumber(), 1);
  EXPECT_EQ(settings.newSpriteNumber(), 2);
  settings.enableRetina = false;
  settings.levelDeviceWidth = 1024;
  shared.removeTSSettings();
  EXPECT_FALSE(shared.current());
  // Asks for the object again because the earlier reference belongs to the settings just
  // discarded.
  TSSettings& fresh = shared.sharedInstance();
  EXPECT_TRUE(fresh.enableRetina);
  EXPECT_EQ(fresh.levelDeviceWidth, 480);
  EXPECT_EQ(fresh.levelDeviceHeight, 320);
  EXPECT_EQ(fresh.newSpriteNumber(), 1);
  EXPECT_EQ(fresh.convertRatio().x, 1);
  EXPECT_EQ(fresh.convertRatio().y, 1);
}

TEST(TessaroSettings, ObjectsGoOnTopOfTheDirectorGroupWhenOneIsSet) {
  auto group = std::make_shared<engine::Group>();
  auto first = std::make_shared<engine::Group>();
  auto second = std::make_shared<engine::Group>();
  TessaroSettings config;
  // No group is configured yet, so the call must do nothing.
  ts_addToDirectorGroup(config, first);
  EXPECT_EQ(group->numChildren(), 0);
  config.directorGroup = group;
  ts_addToDirectorGroup(config, first);
  ts_addToDirectorGroup(config, second);
  ASSERT_EQ(group->numChildren(), 2);
  EXPECT_EQ(group->child(2), second);
}
