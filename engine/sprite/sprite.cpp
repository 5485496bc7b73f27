/*
 * Steps a sprite through its sequence by clock time and draws the cell it has reached. Each
 * advance adds the time passed to m_elapsed and spends it one frame at a time through stepFrame,
 * finishPass and send. Listeners run in the middle of that loop, so send reports whether the
 * sprite is still playing and unmoved before the next step is taken.
 */
#include "engine/sprite/sprite.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

// The clock moves by 1000/30 ms a tick, so sums of ticks miss exact frame times by rounding.
constexpr double kTimeSlack = 1e-6;

SpriteSequence wholeSet(const FrameSetPtr& set) {
  // At least one frame even for an empty or null set, because advance divides by the count and
  // shownFrame clamps to it.
  return {"", 1, set ? std::max(1, set->frameCount()) : 1, 1000, 0};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Clock> clock, FrameSetPtr set)
    : m_clock(std::move(clock)), m_set(std::move(set)), m_sequence(wholeSet(m_set)) {
  // A copy: replacing the sequence in the set reaches this sprite only through prepare.
  if (m_set && m_set->firstSequence()) m_sequence = *m_set->firstSequence();
  m_lastTime = m_clock->ms();
}

bool Sprite::prepare(const std::string& name) {
  const SpriteSequence* found = m_set ? m_set->sequence(name) : nullptr;
  if (!found) {
    print_debug::print_d("sprite: no sequence named '" + name + "'");
    return false;
  }
  m_sequence = *found;
  m_playing = false;
  m_ended = false;
  m_passes = 0;
  // Also raises m_generation, so a listener that calls prepare stops the running advance, whose
  // frameTime belongs to the old sequence.
  setFrame(1);
  return true;
}

void Sprite::play() {
  if (isRemoved() || m_playing) return;
  if (m_ended) {
    m_ended = false;
    m_passes = 0;
    m_frame = 1;
    m_elapsed = 0;
  }
  m_playing = true;
  // Time before this call is not played. m_elapsed stays after a pause, so a half-shown frame only
  // has its remainder left.
  m_lastTime = m_clock->ms();
}

void Sprite::setFrame(int n) {
  ++m_generation;
  m_frame = n;
  m_elapsed = 0;
  if (m_ended) {
    m_ended = false;
    m_passes = 0;
  }
}

ListenerId Sprite::addEventListener(Listener listener) {
  if (isRemoved()) return 0;
  return m_listeners.add(std::move(listener));
}

void Sprite::removeEventListener(ListenerId id) {
  m_listeners.remove(id);
}

void Sprite::advance() {
  double now = m_clock->ms();
  double dt = now - m_lastTime;
  // Updated while paused too, so paused time never arrives as one large step.
  m_lastTime = now;
  if (!m_playing) return;
  m_elapsed += dt;
  double frameTime = m_sequence.time / m_sequence.frameCount;
  // With 4 frames in 400 ms a frame lasts 100 ms: a step of 250 ms moves two frames and leaves 50
  // ms for the next call.
  while (m_elapsed + kTimeSlack >= frameTime) {
    m_elapsed -= frameTime;
    if (!stepFrame()) return;
  }
}

// One frame on; false when the advance must stop (ended, paused, moved or removed).
bool Sprite::stepFrame() {
  if (m_frame >= m_sequence.frameCount) return finishPass();
  // A frame set to -5 would become -4; the maximum makes it 1.
  m_frame = std::max(m_frame + 1, 1);
  return send(SpritePhase::Next);
}

bool Sprite::finishPass() {
  ++m_passes;
  if (m_sequence.repetitions > 0 && m_passes >= m_sequence.repetitions) {
    // State is settled before End is sent, so a listener may call play to start over at frame 1;
    // the false below still ends this advance.
    m_playing = false;
    m_ended = true;
    m_elapsed = 0;
    send(SpritePhase::End);
    return false;
  }
  m_frame = 1;
  return send(SpritePhase::Next);
}

bool Sprite::send(SpritePhase phase) {
  auto self = shared_from_this();  // a listener may drop the last other reference
  std::uint64_t generation = m_generation;
  m_listeners.dispatch({phase, m_frame, m_sequence.name});
  // Pausing or removal clears m_playing, and setFrame or prepare changes the generation.
  return m_playing && generation == m_generation;
}

const SetFrame* Sprite::shownFrame() const {
  if (!m_set) return nullptr;
  // In a sequence of 4 starting at set frame 3, m_frame 9 clamps to 4 and shows set frame 6.
  int n = std::clamp(m_frame, 1, m_sequence.frameCount);
  return m_set->frame(m_sequence.firstFrame + n - 1);
}

Bounds Sprite::localBounds() const {
  const SetFrame* frame = shownFrame();
  const FrameDescription* f = frame ? frame->description() : nullptr;
  if (!f) return {};
  double w = f->textureRect.width, h = f->textureRect.height;
  return {-w / 2, -h / 2, w / 2, h / 2};
}

void Sprite::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible || isRemoved()) return;
  const SetFrame* frame = shownFrame();
  const FrameDescription* f = frame ? frame->description() : nullptr;
  // A released sheet keeps its descriptions, so localBounds stays the same while nothing is drawn.
  if (!f || frame->sheet->isReleased()) return;
  canvas.drawBitmap(frame->sheet->bitmap(), sourceBounds(f->textureRect), localBounds(),
                    parent * localTransform(), parentAlpha * static_cast<float>(alpha), blendMode);
}

void Sprite::onRemoved() {
  m_playing = false;
  m_listeners.clear();
}

}  // namespace engine
