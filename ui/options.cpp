/*
 * Builds the options screen: a volume row each for sound and music, and a button that clears the
 * saved levels. build reads the stored volumes into the rows. A press on a step button then goes
 * to stepVolume, which moves the row's level, rescales its bar and passes the volume to applySound
 * or applyMusic. Those two set the game's field, the audio channels and the store together, so
 * that the three agree after every press.
 */
#include "ui/options.h"

#include "game/game.h"
#include "game/sound_table.h"
#include "services/native_alert.h"
#include "game/display_text.h"
#include "game/images.h"

namespace zumbo {

namespace {

constexpr double kControlX = 300, kSoundY = 105, kMusicY = 150;
constexpr double kControlWidth = 162, kControlHeight = 33;
constexpr double kStepSize = 27;
constexpr double kBarWidth = 9, kBarHeight = 22, kFrameWidth = 94, kFrameHeight = 26;
constexpr double kCaptionGap = 8, kCaptionSize = 20;
constexpr double kClearY = 215, kWideWidth = 294, kWideHeight = 35;

}  // namespace

Options::Options(Game& game, ScreenCallback callback)
    : BoardScreen(game, "options"), m_callback(std::move(callback)) {}

void Options::build() {
  buildBoard();
  addCloseButton(whileShown(*this, [](Options& options) {
    if (options.m_callback) options.m_callback(kClose);
  }));
  addTitle("OPTIONS");
  // levelOf clamps what was stored, so a stored 1.4 shows a full bar and gives the game a volume
  // of 1. The store itself keeps the old value until a button is pressed.
  sound.level = options_volume::levelOf(m_game.store.getSound());
  m_game.soundVolume = sound.level.volume;
  addVolumeRow(sound, "Sound FX", kSoundY, Channel::Sound);
  music.level = options_volume::levelOf(m_game.store.getMusic());
  m_game.musicVolume = music.level.volume;
  addVolumeRow(music, "Music", kMusicY, Channel::Music);
  addClearButton();
}

void Options::addVolumeRow(VolumeRow& row, const char* caption, double y, Channel channel) {
  // The plate's left edge is 300 - 81 = 219. The caption ends 8 points before it at 211, and the
  // step buttons are centred at 235.5 and 364.5, each 3 points inside the plate's ends.
  double left = kControlX - kControlWidth / 2;
  m_group->insert(displayText(m_game.engine.display(), caption, left - kCaptionGap, y, kCaptionSize,
                              true, true, engine::TextAlign::Right));
  auto back =
      newImage(m_game, m_group.get(), "menu_button_volume_1-1.png", kControlWidth, kControlHeight);
  if (back) back->x = kControlX, back->y = y;
  row.minus = addStepButton("menu_ico_minus_1-1.png", "menu_ico_minus_1-2.png",
                            left + kStepSize / 2 + 3, y, channel, -2);
  row.plus = addStepButton("menu_ico_plus_1-1.png", "menu_ico_plus_1-2.png",
                           left + kControlWidth - kStepSize / 2 - 3, y, channel, +2);
  // Later parts are drawn over earlier ones, so the bar comes after the plate and before the frame
  // that surrounds it.
  row.bar = newImage(m_game, m_group.get(), "menu_button_bar_1-1.png", kBarWidth, kBarHeight);
  if (row.bar) {
    // The bar grows from its left edge, which stays where a full bar starts in the frame.
    row.bar->setReferencePoint(engine::ReferencePoint::CenterLeft);
    // A full bar is 10 times 9 points wide and runs from 255 to 345, inside the frame's 253 to
    // 347. A volume of 0.6 scales it to 54 points, ending at 309.
    row.bar->x = kControlX - 5 * kBarWidth;
    row.bar->y = y;
    row.bar->xScale = row.level.bar;
  }
  auto frame =
      newImage(m_game, m_group.get(), "menu_button_scaler_1-3.png", kFrameWidth, kFrameHeight);
  if (frame) frame->x = kControlX, frame->y = y;
}

ButtonPtr Options::addStepButton(const char* image, const char* pressed, double x, double y,
                                 Channel channel, int d) {
  auto options = imageButton(image, pressed, kStepSize, kStepSize);
  options.x = x;
  options.y = y;
  options.multiClick = true;
  options.onRelease = whileShown(
      *this, [channel, d](Options& screen) { screen.stepVolume(channel, d); });
  return newButton(m_game, m_group.get(), std::move(options));
}

void Options::stepVolume(Channel channel, int d) {
  VolumeRow& row = channel == Channel::Sound ? sound : music;
  // Minus on a bar of 6 gives a bar of 4 and a volume of 0.4. The new level is kept in the row,
  // where the next press starts from it, and the volume changes even if the bar's image is
  // missing.
  row.level = options_volume::step(row.level, d);
  if (row.bar) row.bar->xScale = row.level.bar;
  if (channel == Channel::Sound)
    applySound(row.level.volume);
  else
    applyMusic(row.level.volume);
}

void Options::applySound(double volume) {
  m_game.soundVolume = volume;
  auto& audio = m_game.engine.audio();
  for (int channel = kFirstEffectChannel; channel <= kLastEffectChannel; ++channel)
    audio.setVolume(channel, volume);
  m_game.store.setSound(volume);
}

void Options::applyMusic(double volume) {
  m_game.musicVolume = volume;
  auto& audio = m_game.engine.audio();
  // The menu music channel is set by itself, then the whole range of music channels, both ends
  // included.
  audio.setVolume(kMenuMusicChannel, volume);
  for (int channel = kFirstMusicChannel; channel <= kLastMusicChannel; ++channel)
    audio.setVolume(channel, volume);
  m_game.store.setMusic(volume);
}

void Options::addClearButton() {
  auto options = imageButton("menu_button_1-1.png", "menu_button_1-2.png", kWideWidth, kWideHeight);
  options.text = "Clear all levels";
  options.font = kDisplayFont;
  options.multiClick = true;
  options.x = m_game.W / 2;
  options.y = kClearY;
  options.onRelease = whileShown(*this, &Options::confirmClear);
  clearButton = newButton(m_game, m_group.get(), std::move(options));
}

void Options::confirmClear() {
  // The answer may come after this screen has gone, so the handler captures the game and not the
  // screen. The game must outlive the alert.
  Game& game = m_game;
  showNativeAlert(game, "Clear all levels", "Are you sure?", {"Yes", "No"},
                  [&game](const engine::AlertEvent& answer) {
                    // "Yes" is first in the list of buttons. Only a click with index 1 clears the
                    // levels; any other answer leaves them as they are.
                    if (answer.action == "clicked" && answer.index == 1)
                      game.store.clearAllLevels();
                  });
}

}  // namespace zumbo
