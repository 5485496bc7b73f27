#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/collision_events.h"
#include "engine/runtime/engine.h"
#include "engine/sprite/image_sheet.h"
#include "loader/image_resolution.h"
#include "loader/tessaro_settings.h"
#include "loader/ts_animation_node.h"
#include "loader/ts_animations_mgr.h"
#include "loader/ts_bezier_node.h"
#include "loader/ts_collision_map.h"
#include "loader/ts_joint.h"
#include "loader/ts_level_records.h"
#include "loader/ts_parallax_node.h"
#include "loader/ts_path_node.h"
#include "loader/ts_settings.h"
#include "loader/ts_sprite.h"

namespace engine {
class PhysicsWorld;
}

namespace loader {

/// The tags of level sprites, as the level files write them.
enum Tessaro_TAG {
  DEFAULT_TAG = 0,
  CANT_TOUCH = 1,
  CAN_KILL_ENEMY = 2,
  CAN_NOT_KILL_ENEMY = 3,
  CAN_DESTROY_OBJECT = 4,
  STAR = 5,
  BREAKER1 = 6,
  BREAKER3 = 7,
  BREAKER5 = 8,
  WATER = 9,
  SPRING = 10,
  CRATE = 11,
  TELEPORT_PIPE = 12,
  NUMBER_OF_TAGS = 13,
};

/// What a loader builds on: the engine, the application's loader configuration (null when the
/// configuration is missing) and the game's registry of extra animations (null for none).
struct TSLoaderContext {
  engine::Engine& engine;
  TessaroSettings* application = nullptr;
  TSAnimationsMgr* animations = nullptr;
};

/// Turns one level file into the level's world and owns everything it builds: sprites with
/// bodies, tags and unique names, boundary lines, bezier shapes and paths, joints, parallax
/// layers and animations. One loader per level; it builds once and is torn down once. It must
/// not outlive the engine it was made with.
class TessaroLoader : public std::enable_shared_from_this<TessaroLoader> {
 public:
  /// A loader holding the records of `fileName`, read from the resource directory.
  static std::shared_ptr<TessaroLoader> initWithContentOfFile(const TSLoaderContext& context,
                                                              const std::string& fileName);
  TessaroLoader(const TessaroLoader&) = delete;
  TessaroLoader& operator=(const TessaroLoader&) = delete;
  /// Tears down what is still built.
  ~TessaroLoader();

  /// Builds animations, beziers, sprites, joints and parallaxes, with bodies in `physics`.
  /// A second build of one loader is a programming error and aborts.
  void instantiateObjects(engine::PhysicsWorld& physics);
  /// Builds animations, beziers, sprites and parallaxes: no bodies, no joints. Aborts as above.
  void instantiateSprites();
  /// Builds into `group`; nothing (with a trace) without a configuration.
  void instantiateObjectsInGroup(engine::PhysicsWorld& physics, const engine::GroupPtr& group);
  void instantiateSpritesInGroup(const engine::GroupPtr& group);

  /// True when the file has one boundary record whose rectangle is not empty.
  bool hasPhysicBoundaries() const;
  /// The four static boundary lines top, left, right, bottom; none, with a trace, without.
  std::vector<engine::DisplayObjectPtr> createPhysicBoundaries(engine::PhysicsWorld& physics);
  /// The boundary rectangle; none, with a trace, without boundaries.
  std::optional<Rect> getPhysicBoundariesRect() const;
  /// The file's game world; none, with a trace, when the file had none.
  std::optional<Rect> getGameWorldRect() const;
  /// Both gravity components 0; also true, with a trace, when the file had no gravity.
  bool isGravityZero() const;
  /// Gives the world the file's gravity, with y turned downward; a trace without gravity.
  void setGravity(engine::PhysicsWorld& physics) const;

  /// The sprite (or boundary line) held under `name`, or null.
  engine::DisplayObjectPtr spriteWithUniqueName(const std::string& name) const;
  /// Every held object of that tag, boundary lines included, in no particular order.
  std::vector<engine::DisplayObjectPtr> spritesWithTag(int tag) const;
  bool isSpriteWithUniqueNameInLevel(const std::string& name) const;
  TSBezierNodePtr bezierNodeWithUniqueName(const std::string& name) const;
  /// Forgets the node under its name and removes it.
  void removeBezierNode(const TSBezierNodePtr& node);
  TSParallaxNodePtr parallaxNodeWithUniqueName(const std::string& name) const;
  /// Older form of parallaxNodeWithUniqueName.
  TSParallaxNodePtr parallaxWithUniqueName(const std::string& name) const;

  /// A new sprite from the first record of that name, named "NEW_" + name + "_" + n; no body,
  /// no path movement. Null when no record has that name.
  TSSpritePtr newSpriteWithUniqueName(const std::string& name);
  TSSpritePtr newSpriteWithUniqueNameOrderedZ(const std::string& name, int z);
  /// The same with a body, named "NEW_PHYSICAL_" + name + "_" + n.
  TSSpritePtr newObjectWithUniqueName(const std::string& name, engine::PhysicsWorld& physics);
  TSSpritePtr newObjectWithUniqueNameOrderedZ(const std::string& name,
                                              engine::PhysicsWorld& physics, int z);

  /// Stops its path movement, takes it out of its parallax node, forgets and removes it.
  void removeSprite(const engine::DisplayObjectPtr& sprite);
  /// Removes and forgets the held sprite of that name; its path and parallax are not touched.
  void removeSpriteWithUniqueName(const std::string& name);
  void removeSpritesWithTag(int tag);
  void removeAllSprites();
  /// Tears everything down in a fixed order; the loader must not be used afterwards.
  void removeSelf();

  /// Every sprite built afterwards gets this listener for the event ("touch").
  void addEventListenerToAllSprites(const std::string& eventName, TSSpriteListener listener);
  /// Pauses or resumes path movements, animations that were playing, and parallax nodes.
  void setPaused(bool paused);

  // Collisions by tag pair. A handler gets as spriteA the object carrying its first tag.
  /// Has the world's collision events dispatched through the maps below.
  void useTessaroCollisionHandling(engine::PhysicsWorld& physics);
  void registerBeginOrEndCollisionCallbackBetweenTags(
      int a, int b, TSCollisionMap<engine::CollisionEvent>::Handler handler);
  void cancelBeginOrEndCollisionCallbackBetweenTags(int a, int b);
  void registerPreColisionCallbackBetweenTags(
      int a, int b, TSCollisionMap<engine::PreCollisionEvent>::Handler handler);
  void cancelPreCollisionCallbackBetweenTags(int a, int b);
  void registerPostColisionCallbackBetweenTags(
      int a, int b, TSCollisionMap<engine::PostCollisionEvent>::Handler handler);
  void cancelPostCollisionCallbackBetweenTags(int a, int b);
  void collision(const engine::CollisionEvent& event);
  void preCollision(const engine::PreCollisionEvent& event);
  void postCollision(const engine::PostCollisionEvent& event);

  // Joints.
  /// The joint of a record between two held sprites with bodies; null (traced where it is a
  /// level error) otherwise.
  TSJointPtr createJoint(engine::PhysicsWorld& physics, const Record& record);
  TSJointPtr jointWithUniqueName(const std::string& name) const;
  /// Forgets the joint under its name and removes it.
  void removeJoint(const TSJointPtr& joint);
  std::vector<TSJointPtr> jointsWithTag(int tag) const;
  void removeJointWithUniqueName(const std::string& name);
  void removeAllJoints();
  void removeAllJointsWithTag(int tag);
  /// By kind name: "distance", "pivot", "piston", "pulley", "wheel", "weld" or "friction".
  void removeAllJointsWithType(const std::string& kind);

  // Paths.
  /// Path movements started afterwards call `callback` at their ends.
  void registerNotifierOnAllPathEndPoints(TSPathNode::Notifier callback);
  /// Starts `sprite` on the held path of that name, if there is one.
  void startPathMovement(const TSSpritePtr& sprite, const std::string& pathName,
                         const TSPathMovement& movement);
  /// Older form of TSSprite::moveOnPath.
  void moveSpriteOnPath(const TSSpritePtr& sprite, const std::string& pathName,
                        const TSPathMovement& movement);
  void moveSpriteWithUniqueNameOnPath(const std::string& name, const std::string& pathName,
                                      const TSPathMovement& movement);
  void pausePathMovementForSprite(bool paused, const engine::DisplayObjectPtr& sprite);
  void pausePathMovementForSpriteWithUniqueName(bool paused, const std::string& name);
  /// Stops the sprite's movement; it stays where it is.
  void cancelPathMovementForSprite(const engine::DisplayObjectPtr& sprite);
  void cancelPathMovementForSpriteWithUniqueName(const std::string& name);
  void registerNotifierOnPathEndForSprite(TSPathNode::Notifier callback,
                                          const engine::DisplayObjectPtr& sprite);
  void registerNotifierOnPathEndForSpriteWithUniqueName(TSPathNode::Notifier callback,
                                                        const std::string& name);

  // Animations.
  /// Frames of the loaded animation of that name; 0 when there is none.
  int numberOfFramesInAnimationNamed(const std::string& animationName) const;
  void startAnimationWithUniqueNameOnSprite(const std::string& animationName,
                                            const TSSpritePtr& sprite);
  void prepareAnimationWithUniqueNameOnSprite(const std::string& animationName,
                                              const TSSpritePtr& sprite);
  void pauseAnimationOnSprite(const TSSpritePtr& sprite);
  void playAnimationOnSprite(const TSSpritePtr& sprite);
  void setFrameOnSprite(const TSSpritePtr& sprite, int n);
  void setFrameOnSpriteWithUniqueName(const std::string& name, int n);
  std::string animationNameOnSprite(const TSSpritePtr& sprite);
  std::string animationNameOnSpriteWithUniqueName(const std::string& name);
  /// The sprite's current frame; −1 for a missing sprite.
  int currentFrameOnSprite(const TSSpritePtr& sprite);
  int currentFrameOnSpriteWithUniqueName(const std::string& name);
  void setNextFrameOnSprite(const TSSpritePtr& sprite);
  void setNextFrameOnSpriteWithUniqueName(const std::string& name);
  void setPreviousFrameOnSprite(const TSSpritePtr& sprite);
  void setPreviousFrameOnSpriteWithUniqueName(const std::string& name);
  void startAnimationWithUniqueNameOnSpriteWithUniqueName(const std::string& animationName,
                                                          const std::string& spriteName);
  void prepareAnimationWithUniqueNameOnSpriteWithUniqueName(const std::string& animationName,
                                                            const std::string& spriteName);
  void pauseAnimationOnSpriteWithUniqueName(const std::string& name);
  void playAnimationOnSpriteWithUniqueName(const std::string& name);

  /// The records read from the file.
  const TSLevelRecords& records() const { return m_records; }
  /// The settings of this loader (retina, sprite events, new-sprite counter, design size).
  TSSettings& settings() { return m_settings.sharedInstance(); }
  const std::map<std::string, engine::DisplayObjectPtr>& loadedSprites() const {
    return m_loadedSprites;
  }
  const std::vector<TSAnimationNodePtr>& loadedAnimations() const { return m_loadedAnimations; }
  const std::vector<engine::ImageSheetPtr>& animationsSheet() const { return m_animationsSheet; }
  bool notUsed() const { return m_notUsed; }

 private:
  explicit TessaroLoader(const TSLoaderContext& context);

  void build(engine::PhysicsWorld* physics);
  void buildAnimations();
  void buildBeziers(engine::PhysicsWorld* physics);
  void buildParallaxes();
  TSSpritePtr createSpriteFromDictionary(const Record& record, engine::PhysicsWorld* physics);
  TSSpritePtr spriteFromDictionary(const Record& record);
  TSSpritePtr newSpriteFromRecord(const std::string& name, const std::string& prefix,
                                  engine::PhysicsWorld* physics);
  const Record* spriteRecordNamed(const std::string& name) const;
  void hold(const engine::DisplayObjectPtr& object, const std::string& name);
  void addToDirectorGroup(const engine::DisplayObjectPtr& object) const;
  TSSpritePtr heldSprite(const std::string& name) const;
  /// One for the whole build, so each image name is looked up once.
  const ImageResolver& imageResolver() const;
  void createPhysicObject(TSSprite& sprite, const Record& record, engine::PhysicsWorld& physics);
  void buildJoints(engine::PhysicsWorld& physics);
  void stopCollisionHandling();

  engine::Engine& m_engine;
  mutable std::optional<ImageResolver> m_imageResolver;
  TessaroSettings* m_application;
  TSAnimationsMgr* m_animations;
  TSSettingsShared m_settings;
  TSLevelRecords m_records;
  std::map<std::string, engine::DisplayObjectPtr> m_loadedSprites;
  /// The held sprites of each tag asked for, until the held sprites change: the game asks for
  /// them every tick, and reading tags through the sprites' types cost more than the physics.
  mutable std::unordered_map<int, std::vector<engine::DisplayObjectPtr>> m_withTag;
  std::map<std::string, TSBezierNodePtr> m_loadedBeziers;
  TSPathNode::Notifier m_pathNotification;
  std::map<std::string, TSParallaxNodePtr> m_loadedParallax;
  std::vector<TSAnimationNodePtr> m_loadedAnimations;
  std::vector<engine::ImageSheetPtr> m_animationsSheet;
  std::map<std::string, TSJointPtr> m_loadedJoints;
  TSCollisionMap<engine::CollisionEvent> m_beginOrEndCollisionMap;
  TSCollisionMap<engine::PreCollisionEvent> m_preCollisionMap;
  TSCollisionMap<engine::PostCollisionEvent> m_postCollisionMap;
  engine::PhysicsWorld* m_collisionWorld = nullptr;
  engine::ListenerId m_collisionIds[3] = {0, 0, 0};
  bool m_notUsed = true;
  bool m_removed = false;
};

using TessaroLoaderPtr = std::shared_ptr<TessaroLoader>;

}  // namespace loader
