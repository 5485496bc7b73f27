#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_type.h"
#include "engine/time/clock.h"

namespace engine {

/// Named particle types and emitters, advanced by game time: the engine's tick advances them,
/// and a frame listener may do so sooner. Two advances in one tick move nothing further than one. Randomness comes from its own seeded generator.
class ParticleFacility {
 public:
  /// `screen` is the content area, for types removed outside the screen.
  ParticleFacility(std::shared_ptr<const Clock> clock, Display& display, Bounds screen);
  ParticleFacility(const ParticleFacility&) = delete;
  ParticleFacility& operator=(const ParticleFacility&) = delete;

  /// Defines or replaces a type and loads its image; a missing image traces, and its particles
  /// then live and move unseen. Emitters keep the type they were given.
  void defineType(const std::string& name, ParticleType settings);
  ParticleTypePtr type(const std::string& name) const;

  /// A new emitter at (x, y), in no group yet (insert it into the group it should scroll
  /// with). A name in use passes to the new emitter; the older one runs on under no name.
  ParticleEmitterPtr newEmitter(const std::string& name, double x, double y, double direction,
                                bool looping, bool drawn, bool removeWhenFinished);
  /// The live emitter of that name, or null.
  ParticleEmitterPtr emitter(const std::string& name) const;
  /// Attaches the named type to the named emitter (see ParticleEmitter::attach); unknown
  /// names trace and give false.
  bool attach(const std::string& emitterName, const std::string& typeName, double rate,
              double duration, double delay);
  /// Starts the named emitter; an unknown name traces and gives false.
  bool start(const std::string& emitterName, EmissionMode mode);

  /// Advances every emitter to the clock's time; nothing while frozen. Finished emitters that
  /// asked for it are removed.
  void update();
  /// Holds every emitter and particle where it is.
  void freeze() { m_frozen = true; }
  /// Lets them go on from where they were; the frozen time is skipped.
  void wakeUp();
  bool isFrozen() const { return m_frozen; }
  /// Removes every emitter with its particles and forgets every type; not frozen afterwards.
  void cleanUp();

  void seed(std::uint32_t value) { m_random.seed(value); }
  std::size_t emitterCount() const;
  std::size_t particleCount() const;

 private:
  ParticleEmitterPtr traceMissingEmitter(const std::string& name) const;

  std::shared_ptr<const Clock> m_clock;
  Display& m_display;
  Bounds m_screen;
  ParticleRandom m_random;
  std::map<std::string, ParticleTypePtr> m_types;
  std::vector<ParticleEmitterPtr> m_emitters;  // oldest first
  bool m_frozen = false;
};

}  // namespace engine
