#pragma once

#include <string>

#include "engine/display/display_object.h"
#include "loader/tessaro_loader.h"

namespace zumbo::tags {

/// The level tag of an object; the default tag for objects the loader did not build.
inline int tagOf(const engine::DisplayObjectPtr& object) {
  const loader::TSObject* ts = object ? loader::ts_objectOf(object.get()) : nullptr;
  return ts ? ts->tsTag : loader::DEFAULT_TAG;
}

/// The level's unique name of an object; empty for objects the loader did not build.
inline std::string uniqueNameOf(const engine::DisplayObjectPtr& object) {
  const loader::TSObject* ts = object ? loader::ts_objectOf(object.get()) : nullptr;
  return ts ? ts->tsUniqueName : std::string();
}

}  // namespace zumbo::tags
