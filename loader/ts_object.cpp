/*
 * Keeps an object's path movements as one current node and a list of earlier ones, so that pausing
 * and removing reach both.
 */
#include "loader/ts_object.h"

#include "loader/ts_path_node.h"

namespace loader {

void TSObject::addPathNode(std::shared_ptr<TSPathNode> node) {
  // A movement that has already been removed is dropped instead of joining the list.
  if (tsPathNode && !tsPathNode->isRemoved()) tsEarlierPathNodes.push_back(std::move(tsPathNode));
  tsPathNode = std::move(node);
}

void TSObject::setPathsPaused(bool paused) {
  if (tsPathNode) tsPathNode->setPaused(paused);
  for (const auto& node : tsEarlierPathNodes) node->setPaused(paused);
}

void TSObject::removePathNodes() {
  if (tsPathNode) tsPathNode->removeSelf();
  tsPathNode.reset();
  for (const auto& node : tsEarlierPathNodes) node->removeSelf();
  tsEarlierPathNodes.clear();
}

}  // namespace loader
