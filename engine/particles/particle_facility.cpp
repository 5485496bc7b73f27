/*
 * Keeps particle types and emitters by name and drives the emitters from one clock and one random
 * generator. Callers define a type, make an emitter, attach the type and start it; update then
 * advances the emitters and drops those that are removed or finished. The list shares ownership of
 * its emitters, so they run on even when no caller holds them. Freezing stops the advancing, and
 * wakeUp moves their time forward without moving particles.
 */
#include "engine/particles/particle_facility.h"

#include <algorithm>

#include "engine/system/print_debug.h"

namespace engine {

ParticleFacility::ParticleFacility(std::shared_ptr<const Clock> clock, Display& display,
                                   Bounds screen)
    : m_clock(std::move(clock)), m_display(display), m_screen(screen) {}

void ParticleFacility::defineType(const std::string& name, ParticleType settings) {
  auto loaded = std::make_shared<LoadedParticleType>();
  loaded->bitmap = m_display.loadBitmap(settings.image);
  if (!loaded->bitmap) print_debug::print_d("particle type " + name + ": no image, drawn unseen");
  // Moved after loadBitmap has read the image name. A redefinition stores a new object, so
  // emitters holding the old one are unaffected.
  loaded->settings = std::move(settings);
  m_types[name] = std::move(loaded);
}

ParticleTypePtr ParticleFacility::type(const std::string& name) const {
  auto it = m_types.find(name);
  return it == m_types.end() ? nullptr : it->second;
}

ParticleEmitterPtr ParticleFacility::newEmitter(const std::string& name, double x, double y,
                                                double direction, bool looping, bool drawn,
                                                bool removeWhenFinished) {
  auto emitter = std::make_shared<ParticleEmitter>(name, direction, looping, drawn,
                                                   removeWhenFinished, m_clock->ms());
  emitter->x = x;
  emitter->y = y;
  m_emitters.push_back(emitter);
  return emitter;
}

ParticleEmitterPtr ParticleFacility::emitter(const std::string& name) const {
  // Searches from the newest, so a reused name finds the latest live emitter; once that one is
  // removed, an older one of the same name is found again.
  auto it = std::find_if(m_emitters.rbegin(), m_emitters.rend(),
                         [&](const auto& e) { return e->name == name && !e->isRemoved(); });
  return it == m_emitters.rend() ? nullptr : *it;
}

ParticleEmitterPtr ParticleFacility::traceMissingEmitter(const std::string& name) const {
  ParticleEmitterPtr found = emitter(name);
  if (!found) print_debug::print_d("no particle emitter named " + name);
  return found;
}

bool ParticleFacility::attach(const std::string& emitterName, const std::string& typeName,
                              double rate, double duration, double delay) {
  ParticleEmitterPtr target = traceMissingEmitter(emitterName);
  if (!target) return false;
  ParticleTypePtr attached = type(typeName);
  if (!attached) {
    print_debug::print_d("no particle type named " + typeName);
    return false;
  }
  return target->attach(std::move(attached), rate, duration, delay);
}

bool ParticleFacility::start(const std::string& emitterName, EmissionMode mode) {
  ParticleEmitterPtr target = traceMissingEmitter(emitterName);
  if (!target) return false;
  // Bring its older particles up to now first, so the new cycle starts from the present.
  if (!m_frozen) target->advanceTo(m_clock->ms(), m_random, m_screen);
  // If the last update was at 1000 and now is 1016, skipping the advance above would charge those
  // 16 ms to the new cycle. While frozen, a burst without delay is still born here but stands
  // still.
  return target->start(mode, m_random);
}

void ParticleFacility::update() {
  // Runs even while frozen, so emitters removed elsewhere are let go.
  std::erase_if(m_emitters, [](const auto& e) { return e->isRemoved(); });
  if (m_frozen) return;
  double now = m_clock->ms();
  for (const ParticleEmitterPtr& e : m_emitters) e->advanceTo(now, m_random, m_screen);
  std::erase_if(m_emitters, [](const auto& e) {
    // isFinished requires a start, so an emitter still waiting to be started is kept.
    if (!e->removeWhenFinished || !e->isFinished()) return false;
    e->removeSelf();
    return true;
  });
}

void ParticleFacility::wakeUp() {
  m_frozen = false;
  double now = m_clock->ms();
  // Without this the next update would play the whole frozen time as one long step.
  for (const ParticleEmitterPtr& e : m_emitters) e->skipTo(now);
}

void ParticleFacility::cleanUp() {
  // The list is taken out first, so the facility is already empty while its emitters are being
  // removed.
  auto emitters = std::move(m_emitters);
  m_emitters.clear();
  for (const ParticleEmitterPtr& e : emitters) e->removeSelf();
  // A type still held by an emitter lives on until that emitter lets go.
  m_types.clear();
  m_frozen = false;
}

// Removed emitters stay in the list until the next update, so they are skipped here.
std::size_t ParticleFacility::emitterCount() const {
  return static_cast<std::size_t>(std::count_if(m_emitters.begin(), m_emitters.end(),
                                                [](const auto& e) { return !e->isRemoved(); }));
}

std::size_t ParticleFacility::particleCount() const {
  std::size_t count = 0;
  for (const ParticleEmitterPtr& e : m_emitters)
    if (!e->isRemoved()) count += e->particleCount();
  return count;
}

}  // namespace engine
