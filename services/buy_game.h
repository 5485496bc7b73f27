#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumbo {

class Game;

/// Where one store sells the game: the page of the ad-free edition and of the free edition.
struct StoreLinks {
  std::string adFree;
  std::string free;
};

/// The links of a store ("play", "itunes", "amazon"); nothing for any other.
std::optional<StoreLinks> storeLinksOf(std::string_view targetPlatform);

/// Opens the ad-free edition's page of the build's store; without network, a notice instead.
void buy_game(Game& game);
/// Opens the page where the edition being played is rated; without network, a notice instead.
void review_game(Game& game);

}  // namespace zumbo
