/*
 * Builds the ball of a level with its images, physics body, animations, timers and input, and
 * takes them all down again. Creation is in two steps, since the callbacks need a weak handle to
 * an object already owned by a shared pointer. Delayed work goes through stashes of timers and
 * transitions, so that it can be paused or cancelled as a whole. Each stashed callback does
 * nothing once the player is gone or being destroyed.
 */
#include "ball/player.h"

#include "game/game.h"
#include "ball/aim_controls.h"
#include "objects/explosions.h"
#include "ball/sheet_data.h"
#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "game/images.h"

namespace zumbo {

namespace {

constexpr double kBallRadius = 16;
constexpr double kBallImageSize = 96;
constexpr double kFaceSize = 32;
constexpr double kArrowSize = 134;
constexpr double kGlowSize = 190;
constexpr std::uint16_t kBallCategory = 2;
// 57 is 32 + 16 + 8 + 1, so the mask leaves out the ball's own category, 2.
constexpr std::uint16_t kBallMask = 57;
constexpr double kCheckMs = 66;
constexpr double kIdleFaceMs = 3000;

// The face animations: data module, sequence name and how long one frame shows. The frame
// lists hold a pose by repeating cells, which only means something when each frame takes its
// own time: over the whole sequence, a blink of ten frames in 30 ms would pass within a tick.
struct FaceSequence {
  const char* name;
  double frameMs;
};
constexpr FaceSequence kFaceSequences[] = {
    {"blink1", 30},          {"blink2", 30},         {"blink3", 30},
    {"look_right", 40},      {"look_left", 40},      {"look_left_right", 23},
    {"look_half_close", 40}, {"look_half_open", 40}, {"look_collision", 30},
};
// A puff's whole life: a short trail of a few puffs behind a fast ball.
constexpr double kSmokeMs = 170;

}  // namespace

PlayerParts Player::create(Game& game, const LevelRecord& record,
                           std::function<void()> on_level_ended) {
  auto player = std::make_shared<Player>(Token{}, game, record, std::move(on_level_ended));
  // Kept out of the constructor, where weak_from_this would still give an empty handle.
  player->build();
  return {player, player->m_playerStatic, player->m_smokeTrail};
}

Player::Player(Token, Game& game, const LevelRecord& record, std::function<void()> on_level_ended)
    : m_game(game), m_record(record), m_onLevelEnded(std::move(on_level_ended)) {}

Player::~Player() {
  destroy();
}

// The order matters: the body is attached to the ball's group, and the collision listener to the
// body. Timers also take the ball as an argument, so the groups must exist before them.
void Player::build() {
  explosions::defineTypes(m_game.engine.particles());
  buildGroups();
  buildBody();
  buildSpriteSets();
  stash(&Player::m_timers, nextName("idle_face"), kIdleFaceMs, 0, [](Player& p) { p.idleBlink(); });
  startListeners();
  // This timer is in neither stash, so setPause doesn't hold it and destroy cancels it by itself.
  check_player_timer = m_game.engine.timers().performWithDelay(
      kCheckMs,
      [weak = weak_from_this()](const engine::TimerEvent&) {
        if (auto self = weak.lock()) self->check_player_moving();
      },
      0, m_ball);
}

void Player::buildGroups() {
  auto& display = m_game.engine.display();
  engine::Group* level = m_game.levelGroup.get();
  m_smokeTrail = display.newGroup(level);
  m_ball = display.newGroup(level);
  m_ball->name = name;
  m_ball->x = m_record.startx;
  m_ball->y = m_record.starty;
  moving_x_offset = m_record.startx;
  moving_y_offset = m_record.starty;
  player = newImage(m_game, m_ball.get(), "ball.png", kBallImageSize, kBallImageSize);
  face = newImage(m_game, m_ball.get(), "ball_face.png", kFaceSize, kFaceSize);
  face_half_open = newImage(m_game, m_ball.get(), "ball_face_half_open.png", kFaceSize, kFaceSize);
  if (face_half_open) face_half_open->isVisible = false;

  // The arrow and glow have a group beside the ball's, not inside it: the frame listener copies
  // only the position, so they follow the ball without turning with it.
  m_playerStatic = display.newGroup(level);
  m_playerStatic->x = m_ball->x;
  m_playerStatic->y = m_ball->y;
  arrow = newImage(m_game, m_playerStatic.get(), "arrow.png", kArrowSize, kArrowSize);
  glow = newImage(m_game, m_playerStatic.get(), "glow.png", kGlowSize, kGlowSize);
  if (arrow) {
    arrow->name = "arrow";
    arrow->isVisible = false;
  }
  // Cleared along with the new, hidden arrow, so a value left by an earlier ball doesn't carry
  // over.
  m_game.run.aimShown = false;
  if (glow) {
    glow->name = "glow";
    glow->isVisible = false;
  }
}

void Player::buildBody() {
  engine::FixtureDef circle{engine::CircleShape{kBallRadius}};
  circle.density = m_record.density;
  circle.friction = m_record.friction;
  circle.bounce = m_record.bounce;
  circle.filter = {kBallCategory, kBallMask, 0};
  auto body = m_game.engine.physics().addBody(m_ball, engine::BodyKind::Dynamic, {circle});
  // Without a body the ball counts as gone in isGone, and startListeners adds no collision
  // listener.
  if (!body) {
    engine::print_debug::print_d("player: the ball got no body");
    return;
  }
  body->setLinearDamping(0.3);
  body->setAngularDamping(2);
  // Bullet mode asks the physics engine for continuous collision, so that a fast ball doesn't skip
  // through a thin body between two steps.
  body->setBullet(true);
  body->setSleepingAllowed(false);
}

void Player::buildSpriteSets() {
  auto& display = m_game.engine.display();
  // The duration is a callback because the number of frames is known only once the sheet has
  // loaded. Ten cells at 30 ms each make a sequence of 300 ms, while the smoke ignores the count
  // and keeps its fixed life.
  auto makeSet = [&](const std::string& module, const std::string& image, const char* sequence,
                     auto sequenceMs) -> engine::FrameSetPtr {
    auto data = getSpriteSheetData(module + m_game.suffix());
    auto sheet = engine::ImageSheet::load(display, image, data.frames);
    // A sheet that fails to load still leaves an entry in m_faceSets, holding null, so finding the
    // name there doesn't prove that the set exists.
    if (!sheet) return nullptr;
    // Kept so that destroy can release every sheet loaded here.
    m_sheets.push_back(sheet);
    int count = sheet->frameCount();
    auto set = engine::FrameSet::fromSheet(sheet, 1, count);
    if (set) set->addSequence({sequence, 1, count, sequenceMs(count), 1});
    return set;
  };
  for (const auto& sequence : kFaceSequences) {
    std::string module = std::string("spr_ani_face_") + sequence.name;
    m_faceSets[sequence.name] =
        makeSet(module, "spr_ball_ani_face.png", sequence.name,
                [&sequence](int frames) { return sequence.frameMs * frames; });
  }
  m_smokeSet = makeSet("spr_ani_smoke_trail", "spr_ani_smoke_trail.png", "smoke_trail",
                       [](int) { return kSmokeMs; });
}

void Player::startListeners() {
  auto& engine = m_game.engine;
  // The listeners that call into the player capture this weak handle; a shared one would keep the
  // player alive for as long as it stayed registered.
  std::weak_ptr<Player> weak = weak_from_this();
  m_overlayListener = engine.frameListeners().add([weak](const engine::FrameEvent&) {
    auto self = weak.lock();
    if (!self || !self->m_playerStatic) return;
    self->m_playerStatic->x = self->m_ball->x;
    self->m_playerStatic->y = self->m_ball->y;
    // Collisions are handled after the step, when a hit has already changed the velocity.
    if (auto* b = self->body()) self->m_velocityBeforeStep = b->linearVelocity();
  });
  m_particleListener = engine.frameListeners().add(
      [&particles = engine.particles()](const engine::FrameEvent&) { particles.update(); });
  if (auto* b = body())
    m_collisionListener = b->addCollisionListener([weak](const engine::CollisionEvent& event) {
      if (auto self = weak.lock()) self->onBallCollision(event);
    });
  enablePlayerTouch();
  m_stopTapListener = engine.input().addTouchListener([weak](const engine::TouchEvent& event) {
    auto self = weak.lock();
    return self ? self->onStopTap(event) : false;
  });
  // The player owns the controls and they hold it weakly, so the two don't keep each other alive.
  m_aimControls = AimControls::create(m_game, weak);
}

// Looked up on each call and not cached, so callers must allow for null when the ball or its body
// is missing.
engine::Body* Player::body() const {
  return m_ball ? m_ball->attachment<engine::Body>() : nullptr;
}

// The anchor is data on the ball's image, not on its group; null means that the image carries
// none.
const Anchor* Player::anchor() const {
  return player ? player->findData<Anchor>() : nullptr;
}

bool Player::isGone() const {
  return !m_ball || m_ball->isRemoved() || !body();
}

// All prefixes share one counter, so after_7 may be followed by tween_8. A key is never handed out
// twice by one player, and a new entry can't replace a pending one.
std::string Player::nextName(const char* what) {
  return std::string(what) + "_" + std::to_string(++m_nextName);
}

// Runs the action on a timer and files that timer in the chosen stash under the key. With
// iterations of 0 the entry is never dropped by the callback, which is how the idle blink stays in
// m_timers until it is cancelled.
engine::TimerPtr Player::stash(engine::TimerStash Player::*into, const std::string& key, double ms,
                               int iterations, Action action) {
  auto callback = [weak = weak_from_this(), into, key, iterations,
                   action = std::move(action)](const engine::TimerEvent& event) {
    auto self = weak.lock();
    if (!self || self->destroying_in_progress) return;
    // The last firing removes its own entry before the action runs, so an action that works on the
    // whole stash no longer meets the finished timer.
    if (iterations > 0 && event.count >= iterations) (self.get()->*into).forget(key);
    action(*self);
  };
  auto timer = m_game.engine.timers().performWithDelay(ms, callback, iterations, m_ball);
  (this->*into).store(key, timer);
  return timer;
}

engine::TimerPtr Player::after(double ms, Action action) {
  return stash(&Player::m_timers, nextName("after"), ms, 1, std::move(action));
}

// Filed apart from the general timers, so the stop countdown can be handled without disturbing
// them.
engine::TimerPtr Player::countdownAfter(double ms, Action action) {
  return stash(&Player::m_stopCountdown, nextName("count"), ms, 1, std::move(action));
}

engine::TransitionPtr Player::tween(const engine::DisplayObjectPtr& target,
                                    engine::TransitionParams params, Action then) {
  std::string key = nextName("tween");
  // This replaces any onComplete the caller put in the parameters; work for the end of the tween
  // has to be passed as the last argument.
  params.onComplete = [weak = weak_from_this(), key, then = std::move(then)] {
    auto self = weak.lock();
    if (!self || self->destroying_in_progress) return;
    self->m_transitions.forget(key);
    if (then) then(*self);
  };
  auto transition = m_game.engine.transitions().to(target, std::move(params));
  m_transitions.store(key, transition);
  return transition;
}

// Besides detaching the listener this drops the aim in progress, which setPause does not do.
void Player::disablePlayerTouch() {
  if (m_ball && m_touchListener) m_ball->removeTouchListener(m_touchListener);
  m_touchListener = 0;
  hideAim();
  strength.reset();
}

void Player::enablePlayerTouch() {
  // A nonzero id means that a listener is attached. Adding a second would overwrite the only id
  // kept, and the first could no longer be removed.
  if (!m_ball || m_touchListener || destroying_in_progress) return;
  m_touchListener =
      m_ball->addTouchListener([weak = weak_from_this()](const engine::TouchEvent& e) {
        auto self = weak.lock();
        return self ? self->onTouch(e) : false;
      });
}

void Player::setPause(bool paused) {
  if (destroying_in_progress) return;
  auto& input = m_game.engine.input();
  if (paused) {
    if (m_ball && m_touchListener) m_ball->removeTouchListener(m_touchListener);
    m_touchListener = 0;
    input.removeTouchListener(m_stopTapListener);
    m_stopTapListener = 0;
    // Only the two timer stashes are held here; tweens are not touched by this method.
    m_stopCountdown.pauseAll();
    m_timers.pauseAll();
    return;
  }
  enablePlayerTouch();
  if (!m_stopTapListener)
    m_stopTapListener =
        input.addTouchListener([weak = weak_from_this()](const engine::TouchEvent& e) {
          auto self = weak.lock();
          return self ? self->onStopTap(e) : false;
        });
  m_stopCountdown.resumeAll();
  m_timers.resumeAll();
  movingAroundLevel = false;
}

// Safe to repeat, as the destructor does after an explicit call: the flag set below turns later
// calls away. Pending work is cancelled first, then listeners are detached, and the display
// objects go last.
void Player::destroy() {
  if (destroying_in_progress) return;
  m_transitions.cancelAll();
  m_stopCountdown.cancelAll();
  m_timers.cancelAll();
  for (auto& sheet : m_sheets) sheet->release();
  m_sheets.clear();
  if (check_player_timer) check_player_timer->cancel();
  m_aimControls.reset();
  auto& engine = m_game.engine;
  engine.frameListeners().remove(m_overlayListener);
  engine.frameListeners().remove(m_particleListener);
  engine.input().removeTouchListener(m_stopTapListener);
  if (m_ball && m_touchListener) m_ball->removeTouchListener(m_touchListener);
  // Done while the ball still has its body, since the listener can only be reached through it.
  if (auto* b = body()) b->removeCollisionListener(m_collisionListener);
  // From here on, late timer and tween callbacks return early, and neither enablePlayerTouch nor
  // setPause can attach listeners again.
  destroying_in_progress = true;
  removeAnchor();
  if (bomb) bomb->removeSelf();
  // The images come before the groups that contain them. An image may be null, hence the test on
  // each.
  for (const auto& object : std::initializer_list<engine::DisplayObjectPtr>{
           face, player, m_ball, glow, arrow, m_playerStatic})
    if (object) object->removeSelf();
}

}  // namespace zumbo
