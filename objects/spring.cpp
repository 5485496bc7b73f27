/*
 * Turns a touch on a spring into a launch: the touching body gets a new velocity, the spring
 * disarms itself, its plate moves out and back, and a timer arms it again. `prepareSprings` must
 * run first, since it creates the `SpringState` that the collision handler, the launch and the
 * timer share. The rotation tables compare exactly with 0, 90, 180 and 270, so a spring at 45 or
 * 360 still sounds, disarms and re-arms but moves nothing.
 */
#include "objects/spring.h"

#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "game/images.h"
#include "loader/ts_sprite.h"
#include "objects/level_object.h"

namespace zumbo {

namespace {

constexpr double kRearmMs = 250;
// Out and back take 130 ms each, 260 in all, so the spring is armed again about 10 ms before its
// plate is home.
constexpr double kPlateMoveMs = 130;
constexpr double kPlatePush = 19;
constexpr const char* kRearmTimer = "deactivateSpringCollisionTimer";
constexpr const char* kPlateTransition = "moveSpringTransition";

// A 40 × 10 bar with its corners cut by one point, in the plate's own coordinates.
engine::FixtureDef plateFixture() {
  engine::FixtureDef bar{
      engine::PolygonShape{{0, 1, 1, 0, 39, 0, 40, 1, 40, 9, 39, 10, 1, 10, 0, 9}}};
  bar.density = 1.6;
  bar.friction = 0.5;
  bar.bounce = 0.2;
  return bar;
}

// The plate is a child of the level group and not of the spring, so rotation and offset are
// applied by hand: a spring at (100, 200) turned by 90 gets its plate at (104, 180). A plate
// without a body is still returned and still moves.
engine::DisplayObjectPtr buildPlate(Game& game, const engine::DisplayObject& spring) {
  auto plate = newImage(game, game.levelGroup.get(), "pixel.png", 1, 1);
  if (!plate) return nullptr;
  plate->name = "virtualSpring";
  plate->rotation = spring.rotation;
  engine::Point offset = springPlateOffset(spring.rotation);
  plate->x = spring.x + offset.x;
  plate->y = spring.y + offset.y;
  if (!game.engine.physics().addBody(plate, engine::BodyKind::Static, {plateFixture()}))
    engine::print_debug::print_d("level: a spring plate got no body");
  return plate;
}

// Targets are absolute, and an axis without a push gets none. With the plate at y 300, a push of
// -19 goes to 281, and the way back adds 19 to that.
engine::TransitionParams plateMove(const engine::DisplayObject& plate, engine::Point by) {
  engine::TransitionParams move;
  move.time = kPlateMoveMs;
  move.transition = engine::easing::outQuad;
  if (by.x != 0) move.x = plate.x + by.x;
  if (by.y != 0) move.y = plate.y + by.y;
  return move;
}

// Out by `push` and, once there, back by the same distance from where the plate then stands.
void pushPlate(Game& game, const engine::DisplayObjectPtr& plate, engine::Point push) {
  engine::TransitionParams out = plateMove(*plate, push);
  std::weak_ptr<engine::DisplayObject> weakPlate = plate;
  // The callback holds the plate weakly so that it does not extend its life, and a plate removed
  // meanwhile gets no way back.
  out.onComplete = [&game, weakPlate, push] {
    auto plate = weakPlate.lock();
    if (!plate || plate->isRemoved()) return;
    auto back = game.engine.transitions().to(plate, plateMove(*plate, {-push.x, -push.y}));
    game.transitionStash.store(kPlateTransition, back);
  };
  game.transitionStash.store(kPlateTransition, game.engine.transitions().to(plate, out));
}

void rearmLater(Game& game, const engine::DisplayObjectPtr& spring) {
  std::weak_ptr<engine::DisplayObject> weakSpring = spring;
  auto rearm = [weakSpring](const engine::TimerEvent&) {
    // The state is looked up when the timer fires, because a reference taken earlier could outlive
    // the spring.
    if (auto spring = weakSpring.lock())
      if (auto* state = spring->findData<SpringState>()) state->isSpringCollisionActive = true;
  };
  // Owned by the spring as well, so it never fires after the spring is gone.
  game.timerStash.store(kRearmTimer,
                        game.engine.timers().performWithDelay(kRearmMs, rearm, 1, spring));
}

void launch(Game& game, const engine::DisplayObjectPtr& spring, SpringState& state,
            engine::Body& other) {
  if (auto sprite = loader::TSSprite::of(spring))
    sprite->startAnimationWithUniqueName("springAnimation");
  // Disarmed before the velocity changes, so contacts that follow from the launch only sound until
  // the timer arms the spring.
  state.isSpringCollisionActive = false;
  if (auto velocity = springLaunchVelocity(spring->rotation, other.linearVelocity()))
    other.setLinearVelocity(*velocity);
  auto push = springPlatePush(spring->rotation);
  if (push && state.virtualSpring) pushPlate(game, state.virtualSpring, *push);
  rearmLater(game, spring);
}

void prepareSpring(Game& game, const engine::DisplayObjectPtr& spring) {
  if (!spring) return;
  SpringState& state = spring->data<SpringState>();
  state.isSpringCollisionActive = true;
  // The plate comes before the listener, so the handler finds the state complete. It may be null;
  // `launch` checks that.
  state.virtualSpring = buildPlate(game, *spring);
  if (!attachHandler<SpringState>(game, spring, on_spring_collision)) {
    const auto* ts = loader::ts_objectOf(spring.get());
    engine::print_debug::print_d("level: spring '" + (ts ? ts->tsUniqueName : "") +
                                 "' has no body to launch from");
  }
}

}  // namespace

engine::Point springPlateOffset(double rotation) {
  if (rotation == 0) return {-20, -4};
  if (rotation == 90) return {4, -20};
  if (rotation == 180) return {20, 4};
  if (rotation == 270) return {-4, 20};
  return {0, 0};
}

std::optional<engine::Point> springLaunchVelocity(double rotation, engine::Point v) {
  // Upright springs drive a body down at 2500 and hanging ones up at 1000, as the levels were
  // tuned with; sideways ones push it away at 1000.
  if (rotation == 0) return engine::Point{v.x, 2500};
  if (rotation == 90) return engine::Point{1000, v.y};
  if (rotation == 180) return engine::Point{v.x, -1000};
  if (rotation == 270) return engine::Point{-1000, v.y};
  return std::nullopt;
}

std::optional<engine::Point> springPlatePush(double rotation) {
  if (rotation == 0) return engine::Point{0, -kPlatePush};
  if (rotation == 90) return engine::Point{kPlatePush, 0};
  if (rotation == 180) return engine::Point{0, kPlatePush};
  if (rotation == 270) return engine::Point{-kPlatePush, 0};
  return std::nullopt;
}

void prepareSprings(Game& game) {
  for (const auto& spring : taggedSprites(game, loader::SPRING)) prepareSpring(game, spring);
}

void detachSprings(Game& game) {
  for (const auto& spring : taggedSprites(game, loader::SPRING)) detachHandler<SpringState>(spring);
}

void on_spring_collision(Game& game, const engine::CollisionEvent& event) {
  if (!event.target || !event.other) return;
  auto* other = event.other->attachment<engine::Body>();
  // Static bodies are left out before the sound, the spring's own plate among them; a disarmed
  // spring still sounds for the others.
  if (!other || other->isRemoved() || other->kind() == engine::BodyKind::Static) return;
  game.sounds.play("spring_collision");
  auto* state = event.target->findData<SpringState>();
  if (state && state->isSpringCollisionActive) launch(game, event.target, *state, *other);
}

}  // namespace zumbo
