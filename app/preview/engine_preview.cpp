/*
 * Builds a small playable scene out of the engine's parts: a loaded level, a physics ball, snow,
 * two texts and music. The constructor creates them in a fixed order, because the ball and the
 * snow go into the level group that buildLevel makes, and the texts go into the root after it.
 * From then on control comes through the touch listener, which turns a tap into an impulse on the
 * ball. The destructor takes the scene apart, starting with that listener.
 */
#include "app/preview/engine_preview.h"

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace zumbo {

namespace {

constexpr const char* kLevelFile = "engine_preview.ptss";
constexpr double kBallRadius = 16;
constexpr engine::Point kBallStart{70, 240};
constexpr double kPushPerPoint = 0.012;  // newton-seconds per point between ball and touch
// The cap is reached at 2.5 / 0.012, about 208 points; a touch 100 points away pushes with 1.2.
constexpr double kLargestPush = 2.5;
constexpr int kMusicChannel = 1;

// The snow of the weather effects, falling from above the screen.
engine::ParticleType snow() {
  engine::ParticleType t;
  t.image = "effect_snow.png";
  t.imageWidth = t.imageHeight = 128;
  t.velocityStart = 75;
  t.velocityVariation = 100;
  t.directionVariation = 45;
  t.alphaStart = 0;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -1;
  // The delay of 3000 lies inside the lifeTime of 4000, so a flake begins to fade in the last
  // quarter of its life.
  t.fadeOutDelay = 3000;
  t.scaleStart = 0.25;
  t.scaleVariation = 1;
  t.scaleInSpeed = 0.25;
  t.rotationChange = 30;
  t.weight = 0.02;
  t.emissionShape = engine::EmissionShape::Line;
  t.emissionRadius = 240;
  t.lifeTime = 4000;
  t.blendMode = engine::BlendMode::Add;
  return t;
}

// Pushes the ball towards where the player touched.
bool push(const engine::TouchEvent& touch, engine::Group& ball, const engine::Group& level) {
  if (touch.phase != engine::TouchPhase::Began) return false;
  auto* body = ball.attachment<engine::Body>();
  if (!body) return false;
  // The ball's position is relative to the level group, so the group's own offset is added before
  // comparing it with the touch.
  engine::Point at{ball.x + level.x, ball.y + level.y};
  double dx = touch.x - at.x, dy = touch.y - at.y;
  double length = std::hypot(dx, dy);
  // A touch on the very centre gives no direction to divide by; it still counts as handled.
  if (length < 1) return true;
  double strength = std::min(kLargestPush, length * kPushPerPoint);
  // The impulse is applied at the ball's own position, in level coordinates, so it moves the ball
  // without setting it spinning.
  body->applyLinearImpulse({dx / length * strength, dy / length * strength}, {ball.x, ball.y});
  return true;
}

}  // namespace

EnginePreview::EnginePreview(engine::Engine& engine)
    : m_engine(engine), m_root(engine.display().newGroup()) {
  m_engine.backgroundColor = {0.35f, 0.7f, 0.95f, 1};
  buildLevel();
  addBall();
  addSnow();
  addTexts();
  playMusic();
  // The listener holds weak pointers, so it does not keep the groups alive, and it returns false
  // once either is gone or the ball has been removed.
  m_touchListener = m_engine.input().addTouchListener(
      [ball = std::weak_ptr<engine::Group>(m_ball),
       level = std::weak_ptr<engine::Group>(m_levelGroup)](const engine::TouchEvent& e) {
        auto b = ball.lock();
        auto l = level.lock();
        return b && l && !b->isRemoved() && push(e, *b, *l);
      });
  m_engine.physics().start();
}

// The listener goes first so that no touch arrives during the teardown. The level is removed
// before the root that contains its group, and physics stops last.
EnginePreview::~EnginePreview() {
  m_engine.input().removeTouchListener(m_touchListener);
  if (m_music) m_engine.audio().release(m_music);  // stops the channel that plays it
  m_engine.particles().cleanUp();
  m_config.directorGroup.reset();
  m_level->removeSelf();
  m_root->removeSelf();
  m_engine.physics().stop();
}

void EnginePreview::buildLevel() {
  auto& display = m_engine.display();
  auto sky = display.newImage(m_root.get(), "bg_fill_blue_02.png", 480, 320);
  if (sky) sky->x = 240, sky->y = 160;
  m_levelGroup = display.newGroup(m_root.get());
  // The loader receives a pointer to m_config, so the group must be set before the call.
  m_config.directorGroup = m_levelGroup;
  m_level =
      loader::TessaroLoader::initWithContentOfFile({m_engine, &m_config, nullptr}, kLevelFile);
  if (m_level->hasPhysicBoundaries()) m_level->createPhysicBoundaries(m_engine.physics());
  m_level->instantiateObjects(m_engine.physics());
  m_level->setGravity(m_engine.physics());
}

void EnginePreview::addBall() {
  auto& display = m_engine.display();
  m_ball = display.newGroup(m_levelGroup.get());
  display.newImage(m_ball.get(), "ball.png", 96, 96);
  display.newImage(m_ball.get(), "ball_face.png", 32, 32);
  m_ball->x = kBallStart.x;
  m_ball->y = kBallStart.y;
  // The radius of 16 is half the 32-point width of the face picture, not of the 96-point ball
  // picture.
  engine::FixtureDef circle{engine::CircleShape{kBallRadius}};
  circle.bounce = 0.4;
  auto body = m_engine.physics().addBody(m_ball, engine::BodyKind::Dynamic, {circle});
  // Without a body the ball stays as a picture, and push ignores touches.
  if (!body) return;
  // Bullet mode checks the path between steps, so a fast ball does not skip through thin shapes.
  body->setBullet(true);
  body->setSleepingAllowed(false);
  body->setLinearDamping(0.3);
  body->setAngularDamping(2);
}

void EnginePreview::addSnow() {
  auto& particles = m_engine.particles();
  // The names tie these calls together: the type and the emitter must exist before attach joins
  // them.
  particles.defineType("Snow", snow());
  auto emitter = particles.newEmitter("weather", 240, -20, 180, true, false, false);
  m_levelGroup->insert(emitter);
  particles.attach("weather", "Snow", 3, 99999, 0);
  particles.start("weather", engine::EmissionMode::Continuous);  // the tick advances it
}

void EnginePreview::addTexts() {
  auto& display = m_engine.display();
  // Above the snow, and the hint on the earth of the floor, where it reads best.
  display.newText(m_root.get(), "Zumbo - engine preview", 240, 24, kDisplayFont, 26);
  display.newText(m_root.get(),
                  "Tap to push the ball. The game itself is still being built. Escape quits.", 240,
                  308, engine::FontLibrary::kSystemBold, 11);
}

void EnginePreview::playMusic() {
  m_music = m_engine.audio().loadStream("defaultmusic.mp3");
  m_engine.audio().setVolume(kMusicChannel, 0.6);
  m_engine.audio().play(kMusicChannel, m_music, {.forever = true, .fadeInMs = 2000});
}

}  // namespace zumbo
