/*
 * Emits particles of the attached types along a cycle clock, ages them and draws them. advanceTo
 * first moves the living particles, then emitOver cuts the elapsed time into stretches that end at
 * cycle borders, and emit works out for each type what falls due in a stretch. spawn ages a
 * newborn to the end of the step, so a long step spreads particles much as several short ones
 * would. start must follow at least one attach, and removal ends emission for good.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/group.h"
#include "engine/render/canvas.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

constexpr double kMarkerHalf = 4;  // points
// Milliseconds, or a fraction of a particle, lost to rounding in sums; without it a total just
// below a whole number would be held back a step.
constexpr double kTimeSlack = 1e-9;

// Tests a circle around the image's corners, so rotation does not matter: a 32 × 32 image at scale
// 1 reaches about 22.6 points. The root of the determinant gives the transform's mean scale.
bool whollyOutside(const Particle& p, const ParticleType& type, const Affine& toContent,
                   const Bounds& screen) {
  Point c = toContent.apply({p.x, p.y});
  double matrixScale = std::sqrt(std::abs(toContent.a * toContent.d - toContent.b * toContent.c));
  double reach = std::hypot(type.imageWidth, type.imageHeight) / 2 * p.scale * matrixScale;
  return c.x + reach < screen.xMin || c.x - reach > screen.xMax || c.y + reach < screen.yMin ||
         c.y - reach > screen.yMax;
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::string emitterName, double direction, bool looping,
                                 bool drawn, bool removeWhenFinished, double now)
    : direction(direction),
      looping(looping),
      drawn(drawn),
      removeWhenFinished(removeWhenFinished),
      m_lastTime(now) {
  name = std::move(emitterName);
}

bool ParticleEmitter::attach(ParticleTypePtr type, double rate, double duration, double delay) {
  if (isRemoved()) return false;
  // Written as negated comparisons so that NaN is refused too. A positive duration also keeps the
  // cycle length above zero, which the loop in emitOver needs to come to an end.
  if (!type || !(rate > 0) || !(duration > 0) || !(delay >= 0)) {
    print_debug::print_d("emitter " + name + ": attach refused (rate " + std::to_string(rate) +
                         ", duration " + std::to_string(duration) + ", delay " +
                         std::to_string(delay) + ")");
    return false;
  }
  m_attached.push_back({std::move(type), rate, duration, delay});
  return true;
}

bool ParticleEmitter::start(EmissionMode mode, ParticleRandom& random) {
  if (isRemoved()) return false;
  if (m_attached.empty()) {
    print_debug::print_d("emitter " + name + ": nothing attached to start");
    return false;
  }
  m_mode = mode;
  m_started = true;
  m_emitting = true;
  // A restart resets the clock, bursts and carried fractions but leaves particles of an earlier
  // run alive.
  m_cycleTime = 0;
  for (Attached& a : m_attached) {
    a.burstSent = false;
    a.owed = 0;
  }
  emitOver(0, random);
  return true;
}

void ParticleEmitter::advanceTo(double now, ParticleRandom& random, const Bounds& screen) {
  double ms = now - m_lastTime;
  // Taken over before the early return, so a second call at the same time sees 0 ms and does
  // nothing.
  m_lastTime = now;
  if (ms <= 0 || isRemoved()) return;
  // Must come before emitOver: new particles are already aged by spawn and would otherwise move
  // twice.
  moveParticles(ms, screen);
  emitOver(ms, random);
}

void ParticleEmitter::moveParticles(double ms, const Bounds& screen) {
  Affine toContent = parent() ? parent()->contentTransform() : Affine{};
  for (Attached& a : m_attached) {
    const ParticleType& type = a.type->settings;
    for (Particle& p : a.particles) advanceParticle(p, type, ms);
    std::erase_if(a.particles, [&](const Particle& p) {
      return !isAlive(p, type) ||
             (type.killOutsideScreen && whollyOutside(p, type, toContent, screen));
    });
  }
}

double ParticleEmitter::cycleLength() const {
  double length = 0;
  for (const Attached& a : m_attached) length = std::max(length, a.delay + a.duration);
  return length;
}

// Runs the cycle clock on by `ms`, emitting for each stretch; a looping emitter wraps around.
void ParticleEmitter::emitOver(double ms, ParticleRandom& random) {
  // With a cycle of 1000 ms, the clock at 900 and a step of 250, a looping emitter runs 900 to
  // 1000 with 150 ms left over, then 0 to 150 of the next cycle.
  double cycle = cycleLength();
  double left = ms;
  while (m_emitting) {
    double stretch = std::min(left, cycle - m_cycleTime);
    for (Attached& a : m_attached)
      emit(a, m_cycleTime, m_cycleTime + stretch, left - stretch, random);
    m_cycleTime += stretch;
    left -= stretch;
    if (m_cycleTime < cycle - kTimeSlack) return;
    if (!looping) {
      m_emitting = false;
      return;
    }
    m_cycleTime = 0;
    // Bursts are armed again for the new cycle, while the fraction in `owed` carries across.
    for (Attached& a : m_attached) a.burstSent = false;
    if (left <= kTimeSlack) return;
  }
}

// Emits what falls due between cycle times `from` and `to`; `laterMs` of the step remain
// after `to`, so particles born earlier in a long step are already that much older.
void ParticleEmitter::emit(Attached& a, double from, double to, double laterMs,
                           ParticleRandom& random) {
  if (m_mode == EmissionMode::OneShot) {
    // burstSent is needed because this test stays true for the rest of the cycle once the delay
    // has passed.
    if (a.burstSent || to + kTimeSlack < a.delay) return;
    a.burstSent = true;
    // With a delay of 100 and a stretch from 90 to 120, the burst is 20 ms old, plus whatever
    // follows the stretch.
    double age = std::max(0.0, to - a.delay) + laterMs;
    for (long i = std::lround(a.rate); i > 0; --i) spawn(a, age, random);
    return;
  }
  double low = std::max(from, a.delay), high = std::min(to, a.delay + a.duration);
  if (high <= low) return;
  // At rate 30, a 50 ms stretch owes 1.5: one particle is born and 0.5 carried, so the next such
  // stretch gives two.
  a.owed += a.rate * (high - low) / 1000;
  double whole = std::floor(a.owed + kTimeSlack);
  // The slack can round up past what was owed, so the rest is kept from going negative.
  a.owed = std::max(0.0, a.owed - whole);
  int count = static_cast<int>(whole);
  for (int i = 0; i < count; ++i) {
    // Spreads births evenly, counting back from the end: two particles over 0 to 50 are born at 50
    // and 25.
    double born = high - (high - low) * i / count;
    spawn(a, to - born + laterMs, random);
  }
}

void ParticleEmitter::spawn(Attached& a, double ageMs, ParticleRandom& random) {
  const ParticleType& type = a.type->settings;
  if (ageMs >= type.lifeTime) return;  // already over by the end of this step
  // The emitter's present place and rotation are used even for a particle born earlier in the
  // step.
  Particle p = spawnParticle(type, {x, y}, direction + rotation, rotation, random);
  advanceParticle(p, type, ageMs);
  a.particles.push_back(p);
}

std::size_t ParticleEmitter::particleCount() const {
  std::size_t count = 0;
  for (const Attached& a : m_attached) count += a.particles.size();
  return count;
}

std::vector<Particle> ParticleEmitter::particles() const {
  std::vector<Particle> all;
  for (const Attached& a : m_attached)
    all.insert(all.end(), a.particles.begin(), a.particles.end());
  return all;
}

// Covers the marker alone; particles do not count towards the bounds.
Bounds ParticleEmitter::localBounds() const {
  if (!drawn) return {};
  return {-kMarkerHalf, -kMarkerHalf, kMarkerHalf, kMarkerHalf};
}

// Every attached type adds its light (snow) rather than covering what lies below.
bool ParticleEmitter::addsLight() const {
  // all_of is true for an empty list, hence the separate check.
  return !m_attached.empty() &&
         std::all_of(m_attached.begin(), m_attached.end(), [](const Attached& a) {
           return a.type->settings.blendMode == BlendMode::Add;
         });
}

void ParticleEmitter::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible || isRemoved()) return;
  float groupAlpha = parentAlpha * static_cast<float>(alpha);
  if (soft) canvas.beginSoftLayer(addsLight());
  for (const Attached& a : m_attached) {
    const LoadedParticleType& type = *a.type;
    if (!type.bitmap) continue;
    Bounds source{0, 0, static_cast<double>(type.bitmap->width()),
                  static_cast<double>(type.bitmap->height())};
    double w = type.settings.imageWidth / 2, h = type.settings.imageHeight / 2;
    for (const Particle& p : a.particles) {
      // Uses the parent's transform without the emitter's own, since particles live in the
      // parent's coordinates. Read from the right: scale and rotate about the image's centre, then
      // move into place.
      Affine m = parent * Affine::translate(p.x, p.y) * Affine::rotate(p.rotation) *
                 Affine::scale(p.scale, p.scale);
      canvas.drawBitmap(type.bitmap, source, {-w, -h, w, h}, m,
                        groupAlpha * static_cast<float>(p.alpha), type.settings.blendMode);
    }
  }
  if (soft) canvas.endSoftLayer();
  // The marker comes after the soft layer has ended and, unlike the particles, follows the
  // emitter's own transform.
  if (!drawn) return;
  Bounds b = localBounds();
  const Point marker[] = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
  canvas.fillConvex(marker, parent * localTransform(), Color{1, 1, 1, 1}, groupAlpha * 0.5f,
                    BlendMode::Normal);
}

// Clearing the particles at once leaves nothing to draw or count for anyone still holding the
// emitter.
void ParticleEmitter::onRemoved() {
  m_emitting = false;
  for (Attached& a : m_attached) a.particles.clear();
}

}  // namespace engine
