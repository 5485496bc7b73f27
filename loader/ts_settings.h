#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"

namespace loader {

/// A listener the loader adds to every sprite it builds.
using TSSpriteListener = engine::DisplayObject::TouchListener;

/// Settings that outlive one loader operation but not a level.
struct TSSettings {
  /// Event name → listener, added to every sprite built afterwards.
  std::map<std::string, TSSpriteListener> spritesEvents;
  /// Look for "-hd" images first.
  bool enableRetina = true;
  /// Design screen size, overwritten from the level file's "SafeFrame".
  double levelDeviceWidth = 480;
  double levelDeviceHeight = 320;
  /// Sprites created on request so far.
  int newSpriteCreated = 0;

  /// Counts one more sprite created on request and returns its number (1, 2, 3, ...).
  int newSpriteNumber() { return ++newSpriteCreated; }
  /// Level files are used unscaled: always (1, 1).
  engine::Point convertRatio() const { return {1, 1}; }
};

/// Holds the shared settings: created on first use, discarded at a loader's teardown.
class TSSettingsShared {
 public:
  /// The shared settings; created with the initial values when there are none.
  TSSettings& sharedInstance();
  /// Discards the settings; the next sharedInstance() makes fresh ones.
  void removeTSSettings() { m_settings.reset(); }
  /// The settings, or null when none exist now.
  TSSettings* current() { return m_settings ? &*m_settings : nullptr; }

 private:
  std::optional<TSSettings> m_settings;
};

}  // namespace loader
