#include "services/buy_game.h"

#include "game/game.h"
#include "services/native_alert.h"

namespace zumbo {

namespace {

// The store pages of the game. Google Play lists only the free edition, so both links name it.
constexpr const char* kPlayLink = "market://details?id=com.zumbogame.zumbofree";
constexpr const char* kItunesAdFreeLink = "https://itunes.apple.com/app/id583922531";
constexpr const char* kItunesFreeLink = "https://itunes.apple.com/app/id583922374";
constexpr const char* kAmazonAdFreeLink = "https://www.amazon.com/gp/product/B00AHZ6M2K";
constexpr const char* kAmazonFreeLink = "https://www.amazon.com/gp/product/B00AHZ5XQ8";

// False (after telling the player) when the store cannot be reached.
bool networkOrNotice(Game& game) {
  if (game.engine.system().isNetworkReachable()) return true;
  showNativeAlert(game, "Notice", "You need active internet connection to continue!", {"OK"});
  return false;
}

}  // namespace

std::optional<StoreLinks> storeLinksOf(std::string_view targetPlatform) {
  if (targetPlatform == "play") return StoreLinks{kPlayLink, kPlayLink};
  if (targetPlatform == "itunes") return StoreLinks{kItunesAdFreeLink, kItunesFreeLink};
  if (targetPlatform == "amazon") return StoreLinks{kAmazonAdFreeLink, kAmazonFreeLink};
  return std::nullopt;
}

void buy_game(Game& game) {
  if (!networkOrNotice(game)) return;
  if (auto links = storeLinksOf(game.flags.targetPlatform))
    game.engine.system().openURL(links->adFree);
}

void review_game(Game& game) {
  if (!networkOrNotice(game)) return;
  if (auto links = storeLinksOf(game.flags.targetPlatform))
    game.engine.system().openURL(game.flags.showAds ? links->free : links->adFree);
}

}  // namespace zumbo
