#include "effects/effects.h"

#include <string>

#include "game/game.h"
#include "effects/weather.h"
#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

constexpr double kPointingDown = 180;
constexpr double kDuration = 99999;
// The first child of the level group is drawn first, under every piece.
constexpr int kBackOfTheLevel = 1;

}  // namespace

Effects::Effects(Game& game) : m_game(game) {}

Effects::~Effects() {
  if (m_frameListener) m_game.engine.frameListeners().remove(m_frameListener);
}

void Effects::setEffects(std::string_view name) {
  registerAdvance();
  std::optional<Weather> w = weather(name);
  if (!w) return;
  if (!m_game.levelGroup) {
    engine::print_debug::print_d("effects: no level to put the " + std::string(name) + " in");
    return;
  }
  auto& particles = m_game.engine.particles();
  const std::string emitter(w->emitterName), type(w->typeName);
  // At the top of the world and inside the level group, so it scrolls with the world; at the
  // back of it, so that the weather never washes out the pieces, the stars or the ball.
  auto made =
      particles.newEmitter(emitter, m_game.world_W * 0.5, 0, kPointingDown, true, false, true);
  // Every weather is blurred: it may be drawn at a lower resolution where blending is dear.
  if (made) made->soft = true;
  m_game.levelGroup->insert(kBackOfTheLevel, made);
  particles.defineType(type, w->type(std::string(w->image), m_game.world_W));
  particles.attach(emitter, type, w->rate, kDuration, 0);
  particles.start(emitter, engine::EmissionMode::Continuous);
}

void Effects::registerAdvance() {
  if (m_frameListener) return;
  // The facility advances by elapsed time: the engine's tick and the ball asking too do not
  // speed it up.
  m_frameListener = m_game.engine.frameListeners().add(
      [&particles = m_game.engine.particles()](const engine::FrameEvent&) { particles.update(); });
}

void Effects::pause() {
  m_game.engine.particles().freeze();
}

void Effects::resume() {
  m_game.engine.particles().wakeUp();
}

void Effects::destroy() {
  m_game.engine.particles().cleanUp();
}

}  // namespace zumbo
