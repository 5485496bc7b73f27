// Arbitrary bytes as bodies, fixtures, velocities and a joint: whatever the level data says, the
// physics must give traces and safe results, never a Box2D assertion, a crash or a NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"

namespace {

// Reads the input front to back; zeros once it runs out.
class Bytes {
 public:
  // Keeps only the pointer, so the input must outlive the reader.
  Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

  // Mostly points within a few screens, sometimes any float at all (NaN, infinity, 1e38).
  double number() {
    // Each byte read in its own statement: the order must not be the compiler's choice.
    if (byte() % 8 != 0) {
      // Declarators in one declaration are evaluated left to right, so the low byte is read first.
      int low = byte(), high = byte();
      // A signed 16-bit value in eighths, from -4096 to 4095.875: low 0x40 and high 0x01 make 320,
      // which gives 40.
      return static_cast<std::int16_t>(low | high << 8) / 8.0;
    }
    // Exhausted input also ends up here, since its zero selector is divisible by 8; the zero bits
    // then give 0.0.
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t(byte()) << shift;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }

  // A braced list is evaluated left to right, so the two reads keep their order, which function
  // arguments would not guarantee.
  engine::Point point() { return {number(), number()}; }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

engine::Shape shape(Bytes& in) {
  // Exhausted input picks the polygon, with no points.
  switch (in.byte() % 3) {
    case 0: {
      engine::PolygonShape polygon;
      // n counts single numbers, 0 to 19, so the list may be empty or odd in length.
      for (int n = in.byte() % 20; n > 0; --n) polygon.points.push_back(in.number());
      return polygon;
    }
    case 1:
      return engine::CircleShape{in.number()};
    default:
      return engine::SegmentShape{in.point(), in.point()};
  }
}

engine::FixtureDef fixture(Bytes& in) {
  engine::FixtureDef def{shape(in)};
  // The divisors bring the common numbers down to within 256 for density and friction, and 64 for
  // bounce. Negative and non-finite values pass through unchanged.
  def.density = in.number() / 16;
  def.friction = in.number() / 16;
  def.bounce = in.number() / 64;
  def.isSensor = in.byte() % 4 == 0;
  return def;
}

// Reads the placement, then the fixtures and kind, then the motion. When the world refuses the
// body the result is null and the motion bytes stay unread for whatever comes next.
std::shared_ptr<engine::Body> body(engine::PhysicsWorld& world, Bytes& in,
                                   std::vector<engine::DisplayObjectPtr>& objects) {
  auto object = std::make_shared<engine::Circle>(1.0);
  object->x = in.number();
  object->y = in.number();
  object->rotation = in.number();
  // The list holds a reference to the object until the input is done.
  objects.push_back(object);
  std::vector<engine::FixtureDef> fixtures;
  // No fixtures at all is a possible case; the most is three.
  for (int n = in.byte() % 4; n > 0; --n) fixtures.push_back(fixture(in));
  auto kind = static_cast<engine::BodyKind>(in.byte() % 3);
  auto b = world.addBody(object, kind, fixtures);
  if (!b) return nullptr;
  b->setLinearVelocity(in.point());
  b->setAngularVelocity(in.number());
  b->setBullet(in.byte() % 2);
  return b;
}

std::shared_ptr<engine::Joint> join(engine::PhysicsWorld& world, engine::Body& a, engine::Body& b,
                                    Bytes& in) {
  int kind = in.byte() % 7;
  // All four points are read whatever the kind, so changing the kind byte alone leaves the meaning
  // of the following bytes the same, except for the pulley, which takes one more number.
  engine::Point p[4] = {in.point(), in.point(), in.point(), in.point()};
  switch (kind) {
    case 0:
      return world.newDistanceJoint(a, b, p[0], p[1]);
    case 1:
      return world.newPivotJoint(a, b, p[0]);
    case 2:
      return world.newPistonJoint(a, b, p[0], p[1]);
    case 3:
      return world.newPulleyJoint(a, b, p[0], p[1], p[2], p[3], in.number());
    case 4:
      return world.newWheelJoint(a, b, p[0], p[1]);
    case 5:
      return world.newWeldJoint(a, b, p[0]);
    default:
      return world.newFrictionJoint(a, b, p[0]);
  }
}

void tune(engine::Joint& joint, Bytes& in) {
  // The casts are separate tests rather than a chain, so a joint that is of several of these types
  // gets the settings of each.
  if (auto* spring = dynamic_cast<engine::SpringJoint*>(&joint)) {
    spring->setFrequency(in.number());
    spring->setDampingRatio(in.number());
  }
  if (auto* pivot = dynamic_cast<engine::PivotJoint*>(&joint)) {
    pivot->setMotorEnabled(in.byte() % 2);
    pivot->setMotorSpeed(in.number());
    pivot->setMaxMotorTorque(in.number());
    pivot->setLimitEnabled(in.byte() % 2);
    // Read into variables first, as the order of two reads within a call's arguments is
    // unspecified. The lower limit may well exceed the upper.
    double lower = in.number(), upper = in.number();
    pivot->setRotationLimits(lower, upper);
  }
  if (auto* piston = dynamic_cast<engine::PistonJoint*>(&joint)) {
    piston->setMotorEnabled(in.byte() % 2);
    piston->setMotorSpeed(in.number());
    piston->setMaxMotorForce(in.number());
    piston->setLimitEnabled(in.byte() % 2);
    double lower = in.number(), upper = in.number();
    piston->setTranslationLimits(lower, upper);
  }
  if (auto* wheel = dynamic_cast<engine::WheelJoint*>(&joint)) {
    wheel->setMotorEnabled(in.byte() % 2);
    wheel->setMotorSpeed(in.number());
    wheel->setMaxMotorTorque(in.number());
  }
  if (auto* distance = dynamic_cast<engine::DistanceJoint*>(&joint))
    distance->setLength(in.number());
  if (auto* friction = dynamic_cast<engine::FrictionJoint*>(&joint)) {
    friction->setMaxForce(in.number());
    friction->setMaxTorque(in.number());
  }
}

// One thing the game may do to a body between steps.
void act(engine::Body& body, Bytes& in) {
  int what = in.byte() % 7;
  // Read before the choice, so that most actions use up the same input. With the input exhausted,
  // action 0 applies a zero force at the zero point.
  engine::Point first = in.point(), second = in.point();
  double angle = in.number();
  switch (what) {
    case 0:
      body.applyForce(first, second);
      break;
    case 1:
      body.applyLinearImpulse(first, second);
      break;
    case 2:
      body.setKind(static_cast<engine::BodyKind>(in.byte() % 3));
      break;
    case 3:
      body.setFixedRotation(in.byte() % 2);
      break;
    case 4:
      if (auto object = body.owner()) {
        // Moves the display object directly instead of going through the body, and leaves y as it
        // was.
        object->x = first.x;
        object->rotation = angle;
      }
      break;
    case 5:
      body.setLinearDamping(first.x);
      body.setAngularDamping(first.y);
      break;
    default:
      body.setLinearVelocity(first);
      body.setAngularVelocity(angle);
      break;
  }
}

// A body whose object is gone has nothing to check and passes.
bool isPlacedSoundly(const engine::Body& body) {
  auto object = body.owner();
  return !object ||
         (std::isfinite(object->x) && std::isfinite(object->y) && std::isfinite(object->rotation));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  // Declared first and so destroyed last, after the joint, the bodies and the objects.
  engine::PhysicsWorld world;
  world.start();
  std::vector<engine::DisplayObjectPtr> objects;
  auto a = body(world, in, objects);
  auto b = body(world, in, objects);
  std::shared_ptr<engine::Joint> joint;
  // A joint needs both bodies; with one refused, the other still runs through the steps alone.
  if (a && b) joint = join(world, *a, *b, in);
  if (joint) tune(*joint, in);
  for (int tick = 0; tick < 8; ++tick) {
    if (a) act(*a, in);
    if (b) act(*b, in);
    world.step(1.0 / 30);
    // Checked after every step, so a non-finite position stops the run at the step that produced
    // it.
    for (const auto& body : {a, b})
      if (body && !isPlacedSoundly(*body)) std::abort();
  }
  return 0;
}
