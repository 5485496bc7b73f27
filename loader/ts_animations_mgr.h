#pragma once

#include <map>
#include <set>
#include <string>

namespace loader {

/// Extra animations that sprites built afterwards get as further sequences, by sprite name or
/// by tag. It outlives the loaders: the game owns it and hands it to each one.
class TSAnimationsMgr {
 public:
  void registerAnimationWithNameOnSpriteWithName(const std::string& animationName,
                                                 const std::string& spriteName);
  void registerAnimationWithNameOnSpritesWithTag(const std::string& animationName, int tag);
  /// The animation names registered for the sprite name, or null.
  const std::set<std::string>* animationsOnSpriteWithName(const std::string& spriteName) const;
  /// The animation names registered for the tag, or null.
  const std::set<std::string>* animationsOnSpritesWithTag(int tag) const;

 private:
  std::map<std::string, std::set<std::string>> m_animOnSpriteWithName;
  std::map<int, std::set<std::string>> m_animOnSpritesWithTag;
};

}  // namespace loader
