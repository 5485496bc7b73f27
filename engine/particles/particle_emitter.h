#pragma once

#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_type.h"

namespace engine {

enum class EmissionMode {
  OneShot,     ///< each attached type sends a burst of `rate` particles once its delay is over
  Continuous,  ///< each attached type sends `rate` particles a second for its duration
};

/// A named source of particles and the display object that draws them. Particles live in the
/// coordinates of the emitter's parent, so they scroll with that group but stay where they
/// were born when the emitter moves. One cycle lasts until the last attached type's delay plus
/// duration is over; a looping emitter then starts the next cycle, any other stops emitting.
class ParticleEmitter : public DisplayObject {
 public:
  ParticleEmitter(std::string emitterName, double direction, bool looping, bool drawn,
                  bool removeWhenFinished, double now);

  double direction;  ///< degrees clockwise from up; the emitter's rotation adds to it
  bool looping;
  bool drawn;  ///< draws a small marker at its own place (the particles are drawn either way)
  bool removeWhenFinished;  ///< the facility removes it once it has finished
  /// Its particles are soft (clouds, smoke, snow): a software renderer may draw them at a
  /// lower resolution (Canvas::beginSoftLayer). Its types all blend normally or all add.
  bool soft = false;

  /// Adds a type: `rate` particles (a second, or per burst), for `duration` ms after `delay` ms.
  /// No type, a rate or duration that is not positive or a negative delay: a trace, false.
  bool attach(ParticleTypePtr type, double rate, double duration, double delay);
  /// Starts a cycle now; a one-shot burst without delay is sent at once. Nothing attached:
  /// a trace, false.
  bool start(EmissionMode mode, ParticleRandom& random);
  /// Stops emitting; the particles live on.
  void stop() { m_emitting = false; }
  /// Moves the particles on by the time since the last call and emits what is due.
  void advanceTo(double now, ParticleRandom& random, const Bounds& screen);
  /// Forgets the time since the last call (waking up from a freeze).
  void skipTo(double now) { m_lastTime = now; }

  bool isEmitting() const { return m_emitting; }
  /// Has been started, emits no more and has no particle left.
  bool isFinished() const { return m_started && !m_emitting && particleCount() == 0; }
  std::size_t particleCount() const;
  /// A copy of the live particles, for looking at them.
  std::vector<Particle> particles() const;
  std::size_t attachedCount() const { return m_attached.size(); }

  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 protected:
  void onRemoved() override;

 private:
  bool addsLight() const;
  struct Attached {
    ParticleTypePtr type;
    double rate;
    double duration;
    double delay;
    double owed = 0;  // fraction of a particle carried to the next step
    bool burstSent = false;
    std::vector<Particle> particles;
  };

  double cycleLength() const;
  void emitOver(double ms, ParticleRandom& random);
  void emit(Attached& a, double from, double to, double laterMs, ParticleRandom& random);
  void spawn(Attached& a, double ageMs, ParticleRandom& random);
  void moveParticles(double ms, const Bounds& screen);

  std::vector<Attached> m_attached;
  EmissionMode m_mode = EmissionMode::Continuous;
  double m_lastTime;
  double m_cycleTime = 0;  // ms into the current cycle
  bool m_started = false;
  bool m_emitting = false;
};

using ParticleEmitterPtr = std::shared_ptr<ParticleEmitter>;

}  // namespace engine
