/*
 * Builds the in-game display over a level run, keeps it in step with the run and passes touches on
 * to the game. The constructor makes the display objects, and create then attaches the handlers
 * and registers the console as a view, since both steps need a shared pointer that already exists.
 * A tap on a power-up changes the run's choice and no image; showRun is what turns the run's state
 * into clock, counters and button images. The toolbar's group carries counters and buttons along
 * when it slides. destroy takes everything down once, whether called directly or by the
 * destructor.
 */
#include "console/console.h"

#include <algorithm>

#include "game/game.h"
#include "console/hud_layout.h"
#include "console/power_up_slots.h"
#include "engine/input/events.h"
#include "engine/system/print_debug.h"
#include "engine/text/anchored_text.h"
#include "game/images.h"

namespace zumbo {

namespace {

using namespace hud;

constexpr double kFrameThickness = 400;
constexpr double kIconY = 11;
// Left edges of the two slider icons; setSliderIcon adds half the 8-point width, giving centres at
// 247 and 249.
constexpr double kIconOpenX = 243;
constexpr double kIconClosedX = 245;
constexpr double kFirstButtonX = 149;
constexpr double kButtonY = 22;
constexpr double kButtonSize = 36;
constexpr double kDrawnAlpha = 0.7;
// Measured from the button's centre. A 36-point button reaches 18 points out, so the badge, ending
// at 12 + 7.5 = 19.5, juts 1.5 points past the corner's edges.
constexpr double kBadgeAt = 12, kBadgeRadius = 7.5;
constexpr double kSlideMs = 200;
constexpr double kCountdownMs = 1000;
constexpr double kModeMessageMs = 1400;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// "/" and a count, the total of a counter.
std::string totalText(int n) {
  std::string text = "/";
  text += std::to_string(n);
  return text;
}

// Accepts null because an image that could not be made leaves an empty pointer, and the rest of
// the display should still work.
void show(const std::shared_ptr<engine::Image>& image, bool visible) {
  if (image) image->isVisible = visible;
}

}  // namespace

// Slots count from 1 and the array from 0, so slot 4 is m_slots[3]. The range check has to come
// before the cast: slot 0 would otherwise become a huge unsigned index.
PowerUp& PowerUps::operator[](int slot) {
  if (slot >= 1 && slot <= kCount) return m_slots[static_cast<std::size_t>(slot - 1)];
  engine::print_debug::print_d("console: no power-up slot " + std::to_string(slot));
  return m_none;
}

const PowerUp& PowerUps::operator[](int slot) const {
  // Reuses the lookup above, which changes no button, so both overloads treat a bad slot alike.
  return const_cast<PowerUps&>(*this)[slot];
}

// Construction takes two steps because weak_from_this gives an empty pointer while the constructor
// runs. Handlers made there would never reach the console. The constructor is public for
// make_shared, while the private Token marks this function as the way in.
std::shared_ptr<Console> Console::create(Game& game, std::function<void()> show_pause_menu) {
  auto console = std::make_shared<Console>(Token{}, game, std::move(show_pause_menu));
  console->listen();
  game.run.watch(console);
  return console;
}

Console::Console(Token, Game& game, std::function<void()> show_pause_menu)
    : m_game(game), m_showPauseMenu(std::move(show_pause_menu)) {
  const LevelRun& run = game.run;
  makeBorder();
  makeOverlay();
  // Counts the power-ups with no uses at the start, the same test by which makePowerUps hides
  // their buttons. The cast relies on the PowerUpKind values matching slots 1 to 4.
  int hidden = 0;
  for (int slot = 1; slot <= PowerUps::kCount; ++slot)
    hidden += run.powerUpsLeft(static_cast<PowerUpKind>(slot)) <= 0 ? 1 : 0;
  bool hasPowerUps = hidden < PowerUps::kCount;
  // Must be set before makeToolbar, which places the group at this x.
  m_openX = toolbarOpenX(hidden);
  // Closed, the hook with the counters and the slider icon stays on screen.
  m_closedX = -(kToolbarBgWidth + kHookWidth) + (hasPowerUps ? 82 : 91);
  startCountdown(run.secondsLeft);
  // Comes before the counters and power-ups, which are created inside the toolbar's group.
  makeToolbar();
  makeCounters(run);
  makePowerUps(run);
  makePauseButton();
  clock = std::make_unique<ConsoleClock>(m_game.engine.display(),
                                         m_game.W - kPauseButtonInset - kClockOffset,
                                         kPauseButtonInset, run.secondsLeft);
  // The buttons' count labels are created with "0" and every button starts on its idle image; this
  // first call puts in the run's real values.
  showRun(run);
}

// Has no effect on a console already destroyed by hand, as destroy checks its own flag.
Console::~Console() {
  destroy();
}

// Surrounds the content area with four strips 400 points thick. The side strips stop at the bottom
// edge, and the corners below them are filled by the bottom strip, which reaches 200 points past
// each side.
void Console::makeBorder() {
  auto& display = m_game.engine.display();
  const double w = m_game.W, h = m_game.H, t = kFrameThickness;
  border.group = display.newGroup();
  auto rect = [&](double left, double top, double width, double height) {
    auto r = display.newRect(border.group.get(), left, top, width, height);
    r->fillColor = kBlack;
    return r;
  };
  border.topPlatform = rect(-t / 2, -t, w + t, t);
  border.bottomPlatform = rect(-t / 2, h, w + t, t);
  border.rightPlatform = rect(w, -t, t, h + t);
  border.leftPlatform = rect(-t, -t, t, h + t);
}

void Console::makeOverlay() {
  auto& display = m_game.engine.display();
  bg_overlay = display.newGroup();
  auto image = newImage(m_game, bg_overlay.get(), "menu_transparent-bg_1.png", m_game.W, 380);
  if (image) image->x = m_game.W / 2, image->y = m_game.H / 2;
  // Visibility is set on the group, so it holds even when the image could not be made.
  bg_overlay->isVisible = false;
}

void Console::startCountdown(int seconds) {
  // A level without time still gets a (harmless) timer, so pause and resume always find one.
  // The frame owns it: it stops when the console's objects go.
  Game& game = m_game;
  // One tick per second of the run: 90 seconds give 90 ticks of 1,000 ms, and 0 seconds give a
  // single tick. The callback captures the game and not the console. The owner is border.group, so
  // makeBorder has to run first.
  elapsedTimer = m_game.engine.timers().performWithDelay(
      kCountdownMs, [&game](const engine::TimerEvent&) { game.run.secondPassed(); },
      std::max(seconds, 1), border.group);
}

void Console::makeToolbar() {
  auto& display = m_game.engine.display();
  toolbar.group = display.newGroup();
  toolbar.bg = newImage(m_game, toolbar.group.get(), "toolbar_bg_slider_1-1.png", kToolbarBgWidth,
                        kToolbarHeight);
  if (toolbar.bg) {
    // Images are placed by their centres, hence the halves: the background spans 0 to
    // kToolbarBgWidth and the hook starts exactly where it ends.
    toolbar.bg->x = kToolbarBgWidth / 2, toolbar.bg->y = kToolbarHeight / 2;
    toolbar.bg->alpha = kDrawnAlpha;
  }
  toolbar.bg_hook = newImage(m_game, toolbar.group.get(), "toolbar_bg_slider_1-2.png", kHookWidth,
                             kToolbarHeight);
  if (toolbar.bg_hook) {
    toolbar.bg_hook->x = kToolbarBgWidth + kHookWidth / 2, toolbar.bg_hook->y = kToolbarHeight / 2;
    toolbar.bg_hook->alpha = kDrawnAlpha;
  }
  setSliderIcon(true);
  if (toolbar.icon) toolbar.icon->alpha = kDrawnAlpha;
  toolbar.group->x = m_openX;
}

// Replaces the icon with a new image for the given state, removing the old one first so that two
// never overlap. The icon may end up null, so users of it must check.
void Console::setSliderIcon(bool opened) {
  if (toolbar.icon) toolbar.icon->removeSelf();
  toolbar.icon = newImage(
      m_game, toolbar.group.get(),
      opened ? "toolbar_console-ico-slider-1.png" : "toolbar_console-ico-slider-2.png", 8, 21);
  if (!toolbar.icon) return;
  toolbar.icon->x = (opened ? kIconOpenX : kIconClosedX) + 4;
  toolbar.icon->y = kIconY + 10.5;
}

// The current value ends at x 216 and its total starts at 215, so "3" and "/5" read as "3/5"
// whatever the number of digits. The totals are taken from the run as it starts and are not
// touched by showRun, so this must run before any ball is spent.
void Console::makeCounters(const LevelRun& run) {
  auto& display = m_game.engine.display();
  auto label = [&](const std::string& text, double x, double y, double size,
                   engine::TextAlign align) {
    return engine::newAnchoredText(display, {.text = text,
                                             .x = x,
                                             .y = y,
                                             .font = engine::FontLibrary::kSystemBold,
                                             .size = size,
                                             .color = kWhite,
                                             .align = align,
                                             .parent = toolbar.group.get()});
  };
  LivesLeft = label(std::to_string(run.ballsLeft), 216, 13, 15, engine::TextAlign::Right);
  LivesTotal = label(totalText(run.ballsLeft), 215, 14, 12, engine::TextAlign::Left);
  StarsCollected = label("0", 216, 31, 15, engine::TextAlign::Right);
  StarsTotal = label(totalText(run.starsToTake), 215, 32, 12, engine::TextAlign::Left);
}

// Lays the buttons out from right to left, starting at x 149. If slot 2 has no uses, slot 3 takes
// the place one spacing left of slot 1.
void Console::makePowerUps(const LevelRun& run) {
  auto& display = m_game.engine.display();
  double x = kFirstButtonX;
  for (int slot = 1; slot <= PowerUps::kCount; ++slot) {
    const PowerUpSlot& def = kPowerUpSlots[static_cast<std::size_t>(slot - 1)];
    PowerUp& button = powerUps[slot];
    button.group = display.newGroup(toolbar.group.get());
    auto image = [&](const char* file) {
      auto i = newImage(m_game, button.group.get(), file, kButtonSize, kButtonSize);
      // All three images start hidden; the idle one is shown below, and showRun switches between
      // them later.
      if (i) i->isVisible = false;
      return i;
    };
    button.selected = image(def.selectedImage);
    button.idle = image(def.idleImage);
    button.empty = image(def.emptyImage);
    show(button.idle, true);
    // The count sits on a dark badge at the icon's corner, legible over any of its art.
    auto badge = display.newCircle(button.group.get(), kBadgeAt, kBadgeAt, kBadgeRadius);
    badge->fillColor = kBlack;
    badge->strokeColor = kWhite;
    badge->strokeWidth = 1;
    button.label = engine::newAnchoredText(display, {.text = "0",
                                                     .x = kBadgeAt,
                                                     .y = kBadgeAt,
                                                     .font = engine::FontLibrary::kSystemBold,
                                                     .size = 11,
                                                     .color = kWhite,
                                                     .parent = button.group.get()});
    button.group->y = kButtonY;
    button.group->alpha = kDrawnAlpha;
    if (run.powerUpsLeft(def.kind) <= 0) {
      // Only the group is hidden, so listen, showRun and destroy can treat all four slots alike.
      // showRun leaves this flag alone: a button whose uses run out during play stays in place
      // with its empty image.
      button.group->isVisible = false;  // takes no place: the next shown button sits here
    } else {
      button.group->x = x;
      x -= kButtonSpacing;
    }
  }
}

void Console::listen() {
  if (toolbar.bg_hook)
    m_hookListener = toolbar.bg_hook->addTouchListener(handler(&Console::onHookTouch));
  // The handlers hold weak pointers, since shared ones stored in the console's own objects would
  // keep it alive for good.
  std::weak_ptr<Console> weak = weak_from_this();
  for (int slot = 1; slot <= PowerUps::kCount; ++slot) {
    PowerUp& button = powerUps[slot];
    button.listener = button.group->addTouchListener([weak, slot](const engine::TouchEvent& e) {
      auto self = weak.lock();
      // With the console gone a touch handler returns true, whereas the key handler below returns
      // false.
      return !self || self->onPowerUpTouch(slot, e);
    });
  }
  addPauseListener();
  m_keyListener = m_game.engine.input().addKeyListener([weak](const engine::KeyEvent& e) {
    auto self = weak.lock();
    return self && self->onPowerUpKey(e);
  });
}

// Wraps a member function as a touch listener. It locks the console for the length of the call, so
// the object cannot vanish while its own handler runs.
engine::DisplayObject::TouchListener Console::handler(
    bool (Console::*on)(const engine::TouchEvent&)) {
  return [weak = weak_from_this(), on](const engine::TouchEvent& e) {
    auto self = weak.lock();
    return !self || (self.get()->*on)(e);
  };
}

void Console::makePauseButton() {
  canSetPause = false;
  auto& display = m_game.engine.display();
  pauseButton = display.newGroup();
  auto image =
      newImage(m_game, pauseButton.get(), "button-pause.png", kPauseButtonSize, kPauseButtonSize);
  pauseButton->x = m_game.W - kPauseButtonInset;
  pauseButton->y = kPauseButtonInset;
  pauseButton->alpha = kDrawnAlpha;
  // The group exists even without its image, so attaching and detaching the pause listener still
  // works.
  if (!image) engine::print_debug::print_d("console: the pause button has no image");
}

void Console::showRun(const LevelRun& run) {
  // The run may still notify the console between destroy and its deletion; the label pointers are
  // still set then, but their objects have been removed.
  if (m_destroyed) return;
  if (clock) clock->show(run.secondsLeft);
  if (LivesLeft) LivesLeft->setText(std::to_string(run.ballsLeft));
  if (StarsCollected) StarsCollected->setText(std::to_string(run.starsTaken));
  for (int slot = 1; slot <= PowerUps::kCount; ++slot) {
    auto kind = static_cast<PowerUpKind>(slot);
    PowerUp& button = powerUps[slot];
    int left = run.powerUpsLeft(kind);
    // A chosen power-up without uses does not count as selected. That makes the three conditions
    // below exclusive: with 2 left and chosen, selected shows; with 2 left and not chosen, idle;
    // with 0 left, empty.
    bool selected = run.powerUp == kind && left > 0;
    show(button.selected, selected);
    show(button.idle, !selected && left > 0);
    show(button.empty, left <= 0);
    if (button.label) button.label->setText(std::to_string(left));
  }
}

// Toggles the toolbar when a touch that began on the hook ends. While the game is paused nothing
// changes, not even the armed flag.
bool Console::onHookTouch(const engine::TouchEvent& event) {
  if (m_game.game_paused) return true;
  if (event.phase == engine::TouchPhase::Began) {
    toolbar.armed = true;
  } else if (event.phase == engine::TouchPhase::Ended && toolbar.armed) {
    toolbar.armed = false;
    toolbar.opened = !toolbar.opened;
    // Copied so that the icon set at the end of the slide matches that slide's direction.
    // toolbar.opened itself flips at once, before the movement is done.
    bool opened = toolbar.opened;
    // Kept in the stash so that destroy can cancel a slide still under way.
    m_transitions.store(
        "slider", m_game.engine.transitions().to(
                      toolbar.group, {.time = kSlideMs,
                                      .x = opened ? m_openX : m_closedX,
                                      .onComplete =
                                          [weak = weak_from_this(), opened] {
                                            if (auto self = weak.lock()) self->setSliderIcon(opened);
                                          }}));
  }
  return true;
}

// Works as a toggle: tapping the power-up in use sets None, and tapping another switches straight
// to it. Each case shows its own message.
bool Console::onPowerUpTouch(int slot, const engine::TouchEvent& event) {
  if (!m_game.run.acceptsInput) return true;
  PowerUp& button = powerUps[slot];
  const PowerUpSlot& def = kPowerUpSlots[static_cast<std::size_t>(slot - 1)];
  bool hasUses = m_game.run.powerUpsLeft(def.kind) > 0;
  if (event.phase == engine::TouchPhase::Began) {
    if (hasUses) button.armed = true;
    return true;
  }
  // Uses are checked again at the end of the touch, because the count may have reached 0 since it
  // began.
  if (event.phase != engine::TouchPhase::Ended || !button.armed || !hasUses) return true;
  m_game.sounds.play("powerup_tap_button");
  button.armed = false;
  if (m_game.run.powerUp == def.kind) {
    setPowerUp(PowerUpKind::None);
    m_game.message.displayMessage(def.offMessage, kModeMessageMs);
  } else {
    setPowerUp(def.kind);
    m_game.message.displayMessage(def.onMessage, kModeMessageMs);
  }
  return true;
}

bool Console::onPauseTouch(const engine::TouchEvent& event) {
  // While the aim is shown the touch is ignored and canSetPause keeps its value.
  if (m_game.run.aimShown) return true;
  if (event.phase == engine::TouchPhase::Began) {
    canSetPause = true;
  } else if (event.phase == engine::TouchPhase::Ended && m_game.run.acceptsInput &&
             !m_game.run.finished) {
    // Cleared before the callback, so the menu opens with the flag already down.
    canSetPause = false;
    if (m_showPauseMenu) m_showPauseMenu();
  }
  return true;
}

// An id of 0 means that no handler is attached, which makes a repeated call harmless.
void Console::removePauseListener() {
  if (pauseButton && m_pauseListener) pauseButton->removeTouchListener(m_pauseListener);
  m_pauseListener = 0;
}

void Console::addPauseListener() {
  // A non-zero id stops a second handler from being added, which would open the pause menu twice
  // for one tap.
  if (!pauseButton || m_pauseListener) return;
  m_pauseListener = pauseButton->addTouchListener(handler(&Console::onPauseTouch));
}

// Without a ball (between levels) no power-up is in use.
void Console::setPowerUp(PowerUpKind kind) {
  m_game.run.choose(m_game.player ? kind : PowerUpKind::None);
}

void Console::destroy() {
  if (m_destroyed) return;
  // Set before the teardown starts, so a nested call returns at once and showRun stops writing to
  // the labels.
  m_destroyed = true;
  // Slides are cancelled before their target, the toolbar's group, is removed.
  m_transitions.cancelAll();
  if (toolbar.bg_hook) toolbar.bg_hook->removeTouchListener(m_hookListener);
  m_game.engine.input().removeKeyListener(m_keyListener);
  removePauseListener();
  for (int slot = 1; slot <= PowerUps::kCount; ++slot) {
    PowerUp& button = powerUps[slot];
    if (button.group) {
      button.group->removeTouchListener(button.listener);
      button.group->removeSelf();
    }
  }
  // The objects have different types, so each is converted to the common base pointer to fit one
  // list. Null entries are skipped.
  for (const auto& object :
       {engine::DisplayObjectPtr(bg_overlay), engine::DisplayObjectPtr(border.group),
        engine::DisplayObjectPtr(LivesLeft), engine::DisplayObjectPtr(LivesTotal),
        engine::DisplayObjectPtr(StarsCollected), engine::DisplayObjectPtr(StarsTotal),
        engine::DisplayObjectPtr(toolbar.group), engine::DisplayObjectPtr(pauseButton)})
    if (object) object->removeSelf();
  // Without this the countdown could go on taking seconds from the game's run.
  if (elapsedTimer) elapsedTimer->cancel();
  if (clock) clock->remove();
}

}  // namespace zumbo
