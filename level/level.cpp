/*
 * Builds one level of the table into the shared game object, starts, pauses and resumes it, and
 * takes it down again. A load reads and checks the level file first, then builds in a fixed order
 * where later steps read what earlier ones left in the game: the world, its size, the layers, the
 * ball, the first view, the console and the guides. The start then shows the titles, on the story
 * level only once its dialog has closed. Callbacks that reach back into the level hold a weak
 * handle to the load's token, which unloading drops before it destroys anything.
 */
#include "level/level.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/event_log.h"
#include "game/sound_table.h"
#include "audio/music.h"
#include "ball/player.h"
#include "ball/teleport.h"
#include "console/console.h"
#include "effects/effects.h"
#include "engine/system/print_debug.h"
#include "engine/system/while_alive.h"
#include "level/black_frame.h"
#include "level/companions.h"
#include "level/drawing_order.h"
#include "level/first_view.h"
#include "level/level_decoration.h"
#include "level/parallax_strips.h"
#include "objects/crate.h"
#include "objects/ice_block.h"
#include "objects/spring.h"
#include "objects/star.h"

namespace zumbo {

namespace {

constexpr double kTitleMs = 7000;
constexpr int kStoryLevel = 1;

void trace(const std::string& message) {
  engine::print_debug::print_d("level: " + message);
}

}  // namespace

// The camera receives m_layers while the members are being initialised, so m_layers must stay
// declared before m_camera. The table is a span, not a copy: the records have to outlive the
// level.
Level::Level(Game& game, LevelHooks hooks, std::span<const LevelRecord> table)
    : m_game(game),
      m_hooks(std::move(hooks)),
      m_table(table),
      m_camera(std::make_shared<Camera>(game, m_layers)) {}

Level::~Level() {
  unload_level();
}

bool Level::load_level(int n) {
  if (n < 1 || n > static_cast<int>(m_table.size())) {
    trace("there is no level " + std::to_string(n));
    return false;
  }
  const LevelRecord& record = m_table[static_cast<std::size_t>(n - 1)];
  // A level always has sprites (its stars and teleport); a file without any is missing, cut
  // short or foreign, and is refused before anything of the running game changes.
  loader::TessaroLoaderPtr ts = readLevelFile(record);
  if (ts->records().TSSprites.empty()) {
    trace("level " + std::to_string(n) + ": " + std::string(record.name) +
          ".ptss holds no level; it is not loaded");
    return false;
  }
  // Unloading waits until the new file has proved usable, so a refused load leaves the running
  // level untouched.
  if (m_running) {
    trace("a level was still running when level " + std::to_string(n) + " was loaded");
    unload_level();
  }
  auto& engine = m_game.engine;
  engine.audio().stop(kMenuMusicChannel);
  m_game.previous_scene = m_game.current_scene;
  m_game.current_scene = "game";
  setLoadingText(2);
  engine.physics().start();
  m_game.game_paused = false;
  m_game.curr_level = n;
  m_running = true;
  // Each load gets a fresh token, and it must exist before makeBall, handOverTeleport and
  // makeConsole ask for handles: one taken from an empty token is expired from the start, and its
  // callback would never act.
  m_loadToken = std::make_shared<int>(n);

  buildWorld(std::move(ts));
  prepareStars(m_game);
  prepareSprings(m_game);
  setLoadingText(3);
  prepareIceBlocks(m_game);
  prepareCrates(m_game);
  // The layers, the decoration and the first view all work from world_W and world_H, so the size
  // is read before any of them.
  readWorldSize();
  m_layers.build(m_game, record.bg_images, m_game.world_W, m_game.world_H);
  decorateLevel(m_game, record, n, m_layers, m_decorationArt);
  setLoadingText(4);
  buildParallaxStrips(m_game, record.parallax);
  if (!m_game.parallax.empty()) startParallaxScroll();
  addBlackFrame(m_game);
  // The group was created before the layers were built; this raises it above whatever has joined
  // the stage since.
  m_game.levelGroup->toFront();
  engine.physics().setGravity({0, record.gravity});
  m_game.run = LevelRun(runStart(m_game, record));
  makeBall(record);
  handOverTeleport();
  startWeather(m_game, record);
  placeInitialView();
  m_camera->start();
  makeConsole(m_game, engine::whileAlive(thisLoad(), [](Level& level) {
                if (level.m_hooks.show_pause_menu) level.m_hooks.show_pause_menu();
              }));
  // Made before startLevel, because showTitles plans room for the goals plate only when the guides
  // exist.
  m_guides = LevelGuides::create(m_game, *m_camera);
  startLevel(n, record);
  m_game.music = Music::create(m_game, n);
  logStart(n);
  return true;
}

void Level::logStart(int n) {
  if (!m_game.events) return;
  engine::Point ball = m_game.player ? m_game.player->screenPosition() : engine::Point{};
  m_game.events->write(
      "level_start",
      {{"level", static_cast<long long>(n)}, {"ball_x", ball.x}, {"ball_y", ball.y}});
}

loader::TessaroLoaderPtr Level::readLevelFile(const LevelRecord& record) const {
  return loader::TessaroLoader::initWithContentOfFile({m_game.engine, &m_game.ts_settings, nullptr},
                                                      std::string(record.name) + ".ptss");
}

// The loader was given the address of ts_settings before this group existed, and an unload in
// between clears directorGroup, so the group is set here ahead of any building.
void Level::buildWorld(loader::TessaroLoaderPtr ts) {
  auto& engine = m_game.engine;
  m_game.levelGroup = engine.display().newGroup();
  m_game.ts_settings.directorGroup = m_game.levelGroup;
  m_game.ts = std::move(ts);
  if (!m_game.isHighDensity()) m_game.ts->settings().enableRetina = false;
  if (m_game.ts->hasPhysicBoundaries()) m_game.ts->createPhysicBoundaries(engine.physics());
  m_game.ts->instantiateObjects(engine.physics());
}

void Level::readWorldSize() {
  auto world = m_game.ts->getGameWorldRect();
  if (!world) {
    // Without a world the level is at least the screen, so the view and frame stay sound.
    trace("the level file has no game world; the screen's size stands in");
    m_game.world_W = m_game.W;
    m_game.world_H = m_game.H;
    return;
  }
  m_game.world_W = world->size.width;
  m_game.world_H = world->size.height;
}

// Inserting the trail first matters: the ball's position is then counted with the trail already
// among the children.
void Level::makeBall(const LevelRecord& record) {
  PlayerParts parts = Player::create(m_game, record, whileLoaded(&Level::endLevel));
  m_game.player = parts.player;
  m_game.playerStatic = parts.playerStatic;
  m_smokeTrail = parts.smokeTrail;
  engine::Group& group = *m_game.levelGroup;
  group.insert(drawing_order::kSmokeTrail, m_smokeTrail);
  group.insert(drawing_order::kBall, m_game.player->ball());
  group.insert(m_game.playerStatic);
}

void Level::handOverTeleport() {
  m_teleport = std::make_shared<Teleport>(m_game);
  m_game.teleport = m_teleport;
  m_teleport->setTeleport(whileLoaded(&Level::endLevel),
                          m_game.ts->spriteWithUniqueName("teleport"));
}

// The temporary shares the token's count but points at this level, so it owns nothing of the level
// itself. Once m_loadToken is reset, no owner is left and every handle of that load expires
// together.
std::weak_ptr<Level> Level::thisLoad() {
  return std::shared_ptr<Level>(m_loadToken, this);
}

std::function<void()> Level::whileLoaded(void (Level::*act)()) {
  return engine::whileAlive(thisLoad(), act);
}

void Level::endLevel() {
  if (m_hooks.on_level_ended) m_hooks.on_level_ended();
}

void Level::placeInitialView() {
  // The screen-sized page of the world that holds the ball's start; the camera takes over from
  // the next frame.
  engine::Group& group = *m_game.levelGroup;
  Player& player = *m_game.player;
  const engine::Group& ball = *player.ball();
  // Rounds down to whole screens. With H = 320 and the ball at y = 500, floor(500 / 320) is 1, so
  // the group moves to -320 and the ball shows at 180. The result is not held within the world's
  // edges.
  group.y = -std::floor(ball.y / m_game.H) * m_game.H;
  group.x = -std::floor(ball.x / m_game.W) * m_game.W;
  // The player keeps its own copy of the ball's screen position and the group's place, so they are
  // set together with the group.
  player.moving_x_offset = group.x + ball.x;
  player.moving_y_offset = group.y + ball.y;
  player.level_group_x = group.x;
  player.level_group_y = group.y;
  move_backgrounds();
}

void Level::startLevel(int n, const LevelRecord& record) {
  m_game.message.removeMessage();
  m_game.message.removeMessageExt();
  if (n == kStoryLevel)
    openStory(record);
  else
    showTitles(record);
}

void Level::openStory(const LevelRecord& record) {
  // The closing callback keeps a reference to the record, which is an entry of the table and not a
  // local copy. Without a dialog hook it runs at once, and the pause is lifted within the same
  // call.
  pauseLevel();
  // The level may have been torn down (or another loaded) while the dialog was open.
  auto onClosed = engine::whileAlive(thisLoad(), [&record](Level& level) {
    level.resumeLevel();
    level.showTitles(record);
  });
  if (m_hooks.openStoryDialog)
    m_hooks.openStoryDialog(onClosed);
  else
    onClosed();
}

void Level::showTitles(const LevelRecord& record) {
  // The start card (the titles and the goals under them) leaves the ball, the stars and the
  // teleport in sight, where the camera's first frames will show them.
  std::string title(record.on_load_title), second(record.on_load_title_ext.value_or(""));
  StartCardLayout card = planStartCard(m_game, record, m_guides != nullptr).layout;
  m_game.message.placeAt(card.titles.x, card.titles.y);
  m_game.message.displayMessage(title, kTitleMs);
  m_game.message.displayMessageExt(second, kTitleMs);
  // The card's place is for these two titles, so the middle is restored once both are up.
  m_game.message.placeInTheMiddle();
  if (m_guides) m_guides->showGoals(record, m_game.curr_level, card.goals.x, card.goals.y);
}

// Pauses are not counted: one resumeLevel sets game_paused and acceptsInput back however often
// this ran. The members are tested one by one because the story level pauses during its load,
// before its music exists.
void Level::pauseLevel() {
  if (!m_running) return;
  if (m_game.console) {
    m_game.run.acceptsInput = false;
    if (m_game.console->elapsedTimer) m_game.console->elapsedTimer->pause();
  }
  if (m_game.player && m_game.player->check_player_timer)
    m_game.player->check_player_timer->pause();
  stopParallaxScroll();
  m_game.game_paused = true;
  if (m_game.music) m_game.music->pause();
  if (m_game.effects) m_game.effects->pause();
  if (m_game.player) m_game.player->setPause(true);
  m_game.engine.physics().pause();
  if (m_game.ts) m_game.ts->setPaused(true);
}

// Not the mirror image of pauseLevel: the strips come first and the ball's check timer last, after
// physics runs again.
void Level::resumeLevel() {
  if (!m_running) return;
  if (!m_game.parallax.empty()) startParallaxScroll();
  m_game.game_paused = false;
  if (m_game.console) {
    m_game.run.acceptsInput = true;
    if (m_game.console->elapsedTimer) m_game.console->elapsedTimer->resume();
  }
  if (m_game.music) m_game.music->resume();
  if (m_game.effects) m_game.effects->resume();
  if (m_game.ts) m_game.ts->setPaused(false);
  if (m_game.player) m_game.player->setPause(false);
  m_camera->clearDragOwner();
  m_game.engine.physics().start();
  if (m_game.player && m_game.player->check_player_timer)
    m_game.player->check_player_timer->resume();
}

void Level::move_backgrounds() {
  if (!m_game.levelGroup) return;
  m_layers.move_backgrounds(m_game.levelGroup->x, m_game.levelGroup->y);
}

// A nonzero id doubles as the mark that the scroll is registered. Both loading and resuming come
// here; without the test a second listener would move the strips twice a frame, and the first
// one's id would be lost, so it could not be removed.
void Level::startParallaxScroll() {
  if (m_parallaxListener != 0) return;
  m_parallaxListener = m_game.engine.frameListeners().add(
      [&game = m_game](const engine::FrameEvent&) { move_parallax(game.parallax, game.world_W); });
}

void Level::stopParallaxScroll() {
  if (m_parallaxListener == 0) return;
  m_game.engine.frameListeners().remove(m_parallaxListener);
  m_parallaxListener = 0;
}

void Level::unload_level() {
  if (!m_running) return;
  // Cleared first, so that a nested call during the teardown returns at once.
  m_running = false;
  m_loadToken.reset();
  auto& engine = m_game.engine;
  // Physics, timers and transitions stop before the objects they act on are removed.
  engine.physics().stop();
  m_game.timerStash.cancelAll();
  m_game.transitionStash.cancelAll();
  stopParallaxScroll();
  m_camera->stop();
  m_guides.reset();
  // Needs the loader, from which it removes the ball's sprite, so it comes before removeWorld. The
  // springs, ice blocks and crates are likewise detached while the world stands.
  destroyBall();
  destroyWeather(m_game);
  detachSprings(m_game);
  detachIceBlocks(m_game);
  detachCrates(m_game);
  removeWorld();
  m_game.teleport.reset();
  m_teleport.reset();
  destroyMusic(m_game);
  engine.audio().stopAll();
  destroyConsole(m_game);
  m_game.run = LevelRun{};
  m_layers.remove();
}

void Level::destroyBall() {
  if (m_game.player) {
    // The loader gives up its sprite before the player is destroyed; the test covers a level that
    // has none by that name.
    if (m_game.ts && m_game.ts->isSpriteWithUniqueNameInLevel("player"))
      m_game.ts->removeSpriteWithUniqueName("player");
    m_game.player->destroy();
    m_game.player.reset();
    m_game.playerStatic.reset();
  }
  if (m_smokeTrail) {
    m_smokeTrail->removeSelf();
    m_smokeTrail.reset();
  }
}

void Level::removeWorld() {
  // The settings outlive the level, so their hold on the group is dropped here; the loader's
  // objects then go before the group.
  m_game.ts_settings.directorGroup.reset();
  if (m_game.ts) {
    m_game.ts->removeSelf();
    m_game.ts.reset();
  }
  if (m_game.levelGroup) {
    m_game.levelGroup->removeSelf();
    m_game.levelGroup.reset();
  }
}

void Level::setLoadingText(int stage) const {
  if (m_hooks.setLoadingText) m_hooks.setLoadingText(stage);
}

}  // namespace zumbo
