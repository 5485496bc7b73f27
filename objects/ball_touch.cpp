/*
 * Passes on what the ball, its bomb or a blast has met to the reaction of that kind of object,
 * chosen by tag.
 */
#include "objects/ball_touch.h"

#include "objects/crate.h"
#include "objects/deadly_body.h"
#include "objects/enemy.h"
#include "objects/ice_block.h"
#include "objects/star.h"
#include "objects/tags.h"

namespace zumbo {

BallTouch touchedByBall(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball) {
  int tag = tags::tagOf(object);
  BallTouch touch;
  if (tag == loader::STAR) {
    takeStar(game, object, ball);
    touch.sounded = true;
  }
  // takeHoldOf stands first, so it is asked for objects of every kind. When it returns true the
  // ice hit is skipped here and comes through heldByBall instead.
  if (!ball.takeHoldOf(object) && isIceBlock(tag)) hitIceBlock(game, object, ball);
  touchDeadlyBody(game, object, ball, touch);
  if (tag == loader::CRATE) touch.knockSound = kBallOnCrateSound;
  touch.quietKnock = isIceBlock(tag);
  return touch;
}

void heldByBall(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball) {
  if (isIceBlock(tags::tagOf(object))) hitIceBlock(game, object, ball);
}

void hitByBomb(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball) {
  bombEnemy(game, object, ball);
}

bool reachedByBlast(Game& game, const engine::DisplayObjectPtr& object, long long blastId,
                    BallEffects& ball) {
  // False has two sources: the object is no ice block, or this blast has already hit it.
  return isIceBlock(tags::tagOf(object)) && blastIceBlock(game, object, blastId, ball);
}

}  // namespace zumbo
