/*
 * Keeps two separate indexes of animation names, one by sprite name and one by tag; registering
 * fills them and the lookups read them without merging the two.
 */
#include "loader/ts_animations_mgr.h"

namespace loader {

void TSAnimationsMgr::registerAnimationWithNameOnSpriteWithName(const std::string& animationName,
                                                                const std::string& spriteName) {
  // The first registration creates the set; repeating one changes nothing.
  m_animOnSpriteWithName[spriteName].insert(animationName);
}

void TSAnimationsMgr::registerAnimationWithNameOnSpritesWithTag(const std::string& animationName,
                                                                int tag) {
  m_animOnSpritesWithTag[tag].insert(animationName);
}

const std::set<std::string>* TSAnimationsMgr::animationsOnSpriteWithName(
    const std::string& spriteName) const {
  // A lookup with find adds no empty entry for an unknown name, so null keeps meaning that nothing
  // was registered.
  auto it = m_animOnSpriteWithName.find(spriteName);
  return it == m_animOnSpriteWithName.end() ? nullptr : &it->second;
}

const std::set<std::string>* TSAnimationsMgr::animationsOnSpritesWithTag(int tag) const {
  auto it = m_animOnSpritesWithTag.find(tag);
  return it == m_animOnSpritesWithTag.end() ? nullptr : &it->second;
}

}  // namespace loader
