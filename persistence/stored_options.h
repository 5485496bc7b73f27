#pragma once

#include <cstdint>

#include "persistence/table.h"

namespace zumbo {

/// The game's settings as the options file keeps them.
struct StoredOptions {
  double music = 0.6;  ///< volume, 0 to 1
  double sound = 0.8;  ///< volume, 0 to 1
  int menu_size = 3;
  std::int64_t ads_cnt = 0;                      ///< games counted for the advert cadence
  std::int64_t rate_dialog_first_show_date = 0;  ///< seconds since 1970 of the last answer
  int rate_dialog_choice = 1;  ///< 1 ask again later, 2 chose to rate, 3 do not ask again
};

/// The defaults of a file made at `now` (seconds since 1970): the rate date lies a day before.
StoredOptions defaultOptions(std::int64_t now);

/// The settings of a stored record; each field that is absent or unsound takes its default.
StoredOptions readOptions(const Table& record, std::int64_t now);

/// Stores the fields in a record, keeping any other entries it holds.
void writeOptions(const StoredOptions& options, Table& record);

}  // namespace zumbo
