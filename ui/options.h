#pragma once

#include <memory>
#include <string>

#include "engine/display/image.h"
#include "ui/board.h"
#include "ui/options_volume.h"

namespace zumbo {

/// Sound and music volume in six steps each, applied to the channels and saved at every
/// press, and "Clear all levels" after a confirmation. Scene "options".
class Options : public BoardScreen {
 public:
  /// What the options send.
  enum Code : int { kClose = 3 };

  Options(Game& game, ScreenCallback callback);

  /// A volume row: its bar (left edge fixed, scaled by the level) and its buttons.
  struct VolumeRow {
    options_volume::Level level;
    std::shared_ptr<engine::Image> bar;
    ButtonPtr minus;
    ButtonPtr plus;
  };
  VolumeRow sound;
  VolumeRow music;
  ButtonPtr clearButton;

 protected:
  void build() override;

 private:
  enum class Channel { Sound, Music };

  void addVolumeRow(VolumeRow& row, const char* caption, double y, Channel channel);
  ButtonPtr addStepButton(const char* image, const char* pressed, double x, double y,
                          Channel channel, int d);
  void stepVolume(Channel channel, int d);
  void applySound(double volume);
  void applyMusic(double volume);
  void addClearButton();
  void confirmClear();

  ScreenCallback m_callback;
};

}  // namespace zumbo
