/*
 * Plays the ball's face animations and drops its smoke puffs. playFaceAnimation turns a request
 * into a sequence name and swaps the still face for a sprite; onFaceFrame brings the face back and
 * lowers m_faceAnimationCount, which keeps a second animation from starting meanwhile. Puffs are
 * not counted and remove themselves.
 */
#include "game/game.h"
#include "ball/player.h"
#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

// The requests by number, as "random" picks them.
constexpr const char* kNumbered[] = {"blink", "look_right", "look_left", "look_left_right"};

std::string byNumber(const std::string& request) {
  // "3" gives index 2, "look_left"; a request that is not a digit from 1 to 4 passes through
  // unchanged.
  if (request.size() == 1 && request[0] >= '1' && request[0] <= '4')
    return kNumbered[request[0] - '1'];
  return request;
}

}  // namespace

void Player::playFaceAnimation(std::string request) {
  if (m_faceAnimationCount != 0 || destroying_in_progress || !m_ball) return;
  if (request == "random") request = std::to_string(m_game.random.uniformInt(1, 4));
  std::string sequence = byNumber(request);
  // Blinking has three variants, so "1" becomes "blink" and then, say, "blink2".
  if (sequence == "blink") sequence += std::to_string(m_game.random.uniformInt(1, 3));
  auto found = m_faceSets.find(sequence);
  // Checked before the still face is hidden, so an unknown request leaves the ball's look alone.
  if (found == m_faceSets.end() || !found->second) {
    engine::print_debug::print_d("player: no face animation " + request);
    return;
  }
  if (face) face->isVisible = false;
  if (face_half_open) face_half_open->isVisible = false;
  auto sprite = m_game.engine.sprites().newSprite(m_ball.get(), found->second);
  sprite->prepare(sequence);
  sprite->xScale = sprite->yScale = m_game.sizeMultiply();
  sprite->x = face ? face->x : 0;
  sprite->y = face ? face->y : 0;
  // Held weakly because the listener is stored on the sprite itself.
  std::weak_ptr<engine::Sprite> weakSprite = sprite;
  sprite->addEventListener([weak = weak_from_this(), weakSprite](const engine::SpriteEvent& e) {
    if (auto self = weak.lock()) self->onFaceFrame(weakSprite, e);
  });
  sprite->play();
  ++m_faceAnimationCount;
}

void Player::onFaceFrame(const std::weak_ptr<engine::Sprite>& weakSprite,
                         const engine::SpriteEvent& event) {
  auto sprite = weakSprite.lock();
  if (!sprite || sprite->isRemoved() || destroying_in_progress) return;
  if (event.phase == engine::SpritePhase::Next) {
    // After a shot the idle faces vanish at once; a wince stays visible.
    bool staysInFlight = event.sequence == "look_half_close" || event.sequence == "look_collision";
    if (!staysInFlight && m_inFlight) {
      // Only hidden, not removed: the sprite plays on, and the count stays at 1 until it ends.
      sprite->isVisible = false;
      if (face) face->isVisible = true;
    }
    return;
  }
  // Any phase other than Next gets here and finishes the animation.
  if (face) face->isVisible = true;
  sprite->removeSelf();
  --m_faceAnimationCount;
}

void Player::idleBlink() {
  if (player_is_moving || m_faceAnimationCount != 0) return;
  // Another animation may start during the delay of up to a second; playFaceAnimation checks the
  // count again and then skips the blink.
  after(m_game.random.uniformInt(1, 1000), [](Player& p) { p.playFaceAnimation("blink"); });
}

void Player::spawnSmokePuff() {
  if (!m_smokeSet || !m_smokeTrail || m_smokeTrail->isRemoved()) return;
  // The puff goes into the trail layer, not the ball's group, so it stays where it was dropped as
  // the ball moves on.
  auto puff = m_game.engine.sprites().newSprite(m_smokeTrail.get(), m_smokeSet);
  puff->prepare("smoke_trail");
  puff->xScale = puff->yScale = m_game.sizeMultiply();
  puff->x = m_ball->x;
  puff->y = m_ball->y;
  std::weak_ptr<engine::Sprite> weakPuff = puff;
  puff->addEventListener([weakPuff](const engine::SpriteEvent& e) {
    if (e.phase != engine::SpritePhase::End) return;
    if (auto p = weakPuff.lock()) p->removeSelf();
  });
  // Playing starts from a timer, and the weak pointer covers a puff that is gone by then.
  after(0, [weakPuff](Player&) {
    if (auto p = weakPuff.lock()) p->play();
  });
}

}  // namespace zumbo
