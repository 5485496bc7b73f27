/*
 * Creates the settings on first demand and then returns that same object.
 */
#include "loader/ts_settings.h"

namespace loader {

TSSettings& TSSettingsShared::sharedInstance() {
  if (!m_settings) m_settings.emplace();
  return *m_settings;
}

}  // namespace loader
