#include "loader/tessaro_loader.h"

namespace loader {

void TessaroLoader::createPhysicObject(TSSprite&, const Record&, engine::PhysicsWorld&) {}
void TessaroLoader::buildJoints(engine::PhysicsWorld&) {}
void TessaroLoader::removePhysicsParts() {}

}  // namespace loader
