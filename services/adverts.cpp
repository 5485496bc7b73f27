/*
 * Picks the advertising ids that match the build's target platform and passes them to the native
 * bridge. The two Android stores share one path, while the iTunes build also chooses a banner size
 * by device model and works out where it goes. Nothing is returned or remembered here, so each
 * call to the entry point starts the adverts again.
 */
#include "services/adverts.h"

#include "game/game.h"

namespace zumbo {

namespace {

// The advertising accounts of the game.
constexpr const char* kAdmobId = "a1509c4e7d2f3b8";  // Google Play and Amazon
constexpr const char* kAdmobTabletId = "a1509c4f0e6a2d1";
constexpr const char* kAdmobPhoneId = "a1509c4f1b97c05";

struct Chartboost {
  const char* appId;
  const char* appSignature;
};
constexpr Chartboost kChartboostPlay{"50a3b7e216ba47d05f000012",
                                     "8c1f0a2e5d47b39e6a0c2f18d4b7e9531a6c0d2f"};
constexpr Chartboost kChartboostAmazon{"50a3b80c16ba47e15f00000b",
                                       "3e9d5b1c7a2f40e86b1d9c3a5f7e2b0d4c6a8e19"};
constexpr Chartboost kChartboostItunes{"50a3b84917ba47d35e00001a",
                                       "f2a4c6e8b0d1357924a6c8e0f1b3d5a7c9e2f4b6"};

// Both Android stores use the same AdMob id; only the Chartboost pair differs.
void startAndroid(AdvertisingBridge& bridge, const Chartboost& chartboost) {
  bridge.loadAdmob(kAdmobId, "production");
  bridge.loadChartboost(chartboost.appId, chartboost.appSignature);
}

void startIos(AdvertisingBridge& bridge, const std::string& deviceModel) {
  // A reported width of 768 puts the tablet banner at y = 678, and one of 320 puts the phone
  // banner at 270.
  double w = bridge.getScreenWidth();
  // The banner sits at the bottom: its y is the screen's width (landscape) less its height.
  if (deviceModel == "iPad" || deviceModel == "iPad Simulator")
    bridge.loadAdMob(kAdmobTabletId, "728x90", "false", 0, w - 90);
  else
    bridge.loadAdMob(kAdmobPhoneId, "320x50", "false", 0, w - 50);
  bridge.loadChartboost(kChartboostItunes.appId, kChartboostItunes.appSignature);
}

}  // namespace

void startAdverts(const BuildFlags& flags, const std::string& deviceModel,
                  AdvertisingBridge* bridge) {
  // The null test comes first because a desktop build has no bridge to call.
  if (!bridge || !flags.showAds || !flags.nativeBridgeBuild) return;
  // A platform that matches none of the three names starts no adverts.
  if (flags.targetPlatform == "amazon")
    startAndroid(*bridge, kChartboostAmazon);
  else if (flags.targetPlatform == "play")
    startAndroid(*bridge, kChartboostPlay);
  else if (flags.targetPlatform == "itunes")
    startIos(*bridge, deviceModel);
}

}  // namespace zumbo
