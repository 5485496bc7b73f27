#pragma once

#include <string>

namespace zumbo {

struct BuildFlags;

/// The native advertising bridge of a phone build (AdMob and Chartboost). A desktop build has
/// none. The game calls it only from `startAdverts` and relies on no result of it.
class AdvertisingBridge {
 public:
  virtual ~AdvertisingBridge() = default;
  /// Starts AdMob adverts (Google Play and Amazon builds); the game passes "production".
  virtual void loadAdmob(const std::string& admobId, const std::string& mode) = 0;
  /// Starts an AdMob banner of `size` ("728x90", "320x50") at (x, y) (App Store builds).
  virtual void loadAdMob(const std::string& admobId, const std::string& size,
                         const std::string& flag, double x, double y) = 0;
  virtual void loadChartboost(const std::string& appId, const std::string& appSignature) = 0;
  /// The device screen's width as the native side knows it.
  virtual double getScreenWidth() = 0;
};

/// Hands the advertising ids of the build's store to `bridge`, once, when the build shows
/// adverts and carries the bridge. Without a bridge nothing is called. `deviceModel` picks the
/// tablet or phone banner of an App Store build.
void startAdverts(const BuildFlags& flags, const std::string& deviceModel,
                  AdvertisingBridge* bridge);

}  // namespace zumbo
