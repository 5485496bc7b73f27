/*
 * Decides by tag what the bomb destroys, then scores and removes it.
 */
#include "objects/enemy.h"

#include "objects/level_object.h"
#include "objects/tags.h"

namespace zumbo {

bool isEnemy(int tag) {
  return tag == loader::CAN_KILL_ENEMY || tag == loader::CAN_NOT_KILL_ENEMY;
}

bool isDestroyedByBomb(int tag) {
  return tag == loader::CAN_KILL_ENEMY || tag == loader::CAN_DESTROY_OBJECT;
}

void bombEnemy(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball) {
  if (!isDestroyedByBomb(tags::tagOf(object))) return;
  const loader::TSObject* ts = loader::ts_objectOf(object.get());
  // Taken before the movement is cancelled, because blasted scores by whether the object was on a
  // path when hit.
  bool patrolling = ts && ts->tsPathNode;
  if (patrolling && game.ts) game.ts->cancelPathMovementForSprite(object);
  // The popup needs the object's position, so it comes before the removal.
  ball.showScorePopup(game.run.blasted(patrolling), object->x, object->y);
  removeFromLevel(game, object);
}

}  // namespace zumbo
