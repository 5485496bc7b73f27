/*
 * Turns the records of a level file into animations, paths, sprites and parallaxes, with physics
 * objects and joints when a physics world is given. A loader is filled from its file first; the
 * instantiate calls then lead to `build`, which may run once, while single sprites can be made
 * from the kept records again and again. Sprites are registered by name in `m_loadedSprites`,
 * which lookups, pausing, parallaxes and teardown share. `m_withTag` caches searches over that
 * register and has to be emptied whenever it changes. `removeSelf` takes everything down and also
 * runs on destruction.
 */
#include "loader/tessaro_loader.h"

#include <cstdio>
#include <cstdlib>

#include "engine/system/print_debug.h"
#include "loader/load_scene_file.h"
#include "loader/ts_record_fields.h"
#include "loader/ts_sprite_from_animations.h"

namespace loader {

namespace {

using engine::print_debug::print_d;

// Building twice would put a second copy of every object into the world: a programming error
// that must not pass unnoticed in any build.
[[noreturn]] void failSecondBuild() {
  std::fputs(
      "TessaroLoader: instantiateObjects and instantiateSprites cannot both be used on one "
      "loader; use only one of them: instantiateSprites when no physics is wanted, "
      "instantiateObjects when it is\n",
      stderr);
  std::abort();
}

}  // namespace

TessaroLoader::TessaroLoader(const TSLoaderContext& context)
    : m_engine(context.engine),
      m_application(context.application),
      m_animations(context.animations) {}

// The loader has to live in a shared_ptr, because each sprite gets a weak handle to it through
// `weak_from_this`. A file that cannot be loaded still gives a loader, with no records, whose
// build then makes no objects.
std::shared_ptr<TessaroLoader> TessaroLoader::initWithContentOfFile(const TSLoaderContext& context,
                                                                    const std::string& fileName) {
  std::shared_ptr<TessaroLoader> loader(new TessaroLoader(context));
  loader->m_records = loadTessaroSceneFile(fileName, context.engine.system().resources(),
                                           context.application, loader->m_settings);
  return loader;
}

// `m_removed` makes this harmless after an explicit `removeSelf`.
TessaroLoader::~TessaroLoader() {
  removeSelf();
}

void TessaroLoader::instantiateObjects(engine::PhysicsWorld& physics) {
  build(&physics);
}

void TessaroLoader::instantiateSprites() {
  build(nullptr);
}

// Without a configuration this returns before `build`, so the loader still counts as unused and
// can be built later. `instantiateSpritesInGroup` differs: it goes on and builds sprites that are
// in no group.
void TessaroLoader::instantiateObjectsInGroup(engine::PhysicsWorld& physics,
                                              const engine::GroupPtr& group) {
  if (!m_application) {
    print_d("TessaroLoader: no application configuration, nothing built");
    return;
  }
  m_application->directorGroup = group;
  instantiateObjects(physics);
}

void TessaroLoader::instantiateSpritesInGroup(const engine::GroupPtr& group) {
  if (m_application)
    m_application->directorGroup = group;
  else
    print_d("TessaroLoader: no application configuration, sprites are put into no group");
  instantiateSprites();
}

// `physics` is null for a build of sprites alone, which then makes no physics objects and no
// joints. The order matters: sprites take their frames from `m_loadedAnimations`, and parallaxes
// look their sprites up in `m_loadedSprites`, so each must come after what it reads.
void TessaroLoader::build(engine::PhysicsWorld* physics) {
  if (!m_notUsed) failSecondBuild();
  // Set before the work starts, so a second call of either kind aborts even when the first one
  // found no records to build.
  m_notUsed = false;
  buildAnimations();
  buildBeziers(physics);
  for (const Record& record : m_records.TSSprites) createSpriteFromDictionary(record, physics);
  if (physics) buildJoints(*physics);
  buildParallaxes();
}

void TessaroLoader::buildAnimations() {
  const ImageResolver& resolver = imageResolver();
  for (const Record& record : m_records.TSAnims)
    m_loadedAnimations.push_back(TSAnimationNode::initWithDictionary(record, resolver, settings()));
}

// A record that yields no node is skipped. Of two nodes with the same name, the later one takes
// the map entry.
void TessaroLoader::buildBeziers(engine::PhysicsWorld* physics) {
  for (const Record& record : m_records.TSBeziers) {
    auto node = TSBezierNode::initWithDictionary(record, physics, m_application);
    if (node) m_loadedBeziers[node->tsUniqueName] = node;
  }
}

void TessaroLoader::buildParallaxes() {
  engine::Point winSize{static_cast<double>(m_engine.contentWidth()),
                        static_cast<double>(m_engine.contentHeight())};
  for (const Record& record : m_records.TSParallax) {
    auto node = TSParallaxNode::initWithDictionary(record, m_engine.frameListeners(), winSize);
    m_loadedParallax[node->uniqueName()] = node;
    for (const Record* entry : ts_records(record, "Sprites")) {
      auto it = m_loadedSprites.find(ts_text(*entry, "SpriteName"));
      // An entry whose sprite was not built, or whose name is unknown, is passed over; the node
      // keeps its other children.
      if (it == m_loadedSprites.end()) continue;
      node->addChild(it->second, {ts_number(*entry, "RatioX"), ts_number(*entry, "RatioY")});
    }
  }
}

// Makes a sprite for the build and returns null when no image can be had for the record. Tag, name
// and loader are set before the physics object is made, so that step gets a fully labelled sprite.
// `newSpriteFromRecord` follows the same steps but gives its own name and starts no path movement.
TSSpritePtr TessaroLoader::createSpriteFromDictionary(const Record& record,
                                                      engine::PhysicsWorld* physics) {
  auto sprite = spriteFromDictionary(record);
  if (!sprite) return nullptr;
  sprite->tsTag = ts_integer(record, "Tag");
  sprite->tsUniqueName = ts_text(record, "UniqueName");
  sprite->tsParentLoader = weak_from_this();
  if (physics) createPhysicObject(*sprite, record, *physics);
  hold(sprite, sprite->tsUniqueName);
  addToDirectorGroup(sprite);

  auto pathName = record.text("PathName");
  // "None" anywhere in the text means no path, so a real path must not have it in its name:
  // "NoneSuch" would never start.
  if (pathName && pathName->find("None") == std::string_view::npos) {
    TSPathMovement movement{
        ts_number(record, "PathSpeed"),        ts_number(record, "PathStartPoint"),
        ts_truth(record, "PathIsCyclic"),      ts_truth(record, "PathOtherEnd"),
        ts_integer(record, "PathOrientation"), ts_truth(record, "PathFlipX"),
        ts_truth(record, "PathFlipY")};
    startPathMovement(sprite, std::string(*pathName), movement);
  }
  return sprite;
}

// The part shared by built and later sprites: image, place, look and listeners. Tag, name, physics
// and registration are left to the caller.
TSSpritePtr TessaroLoader::spriteFromDictionary(const Record& record) {
  const ImageResolver& resolver = imageResolver();
  TSSpriteSources sources{m_engine.display(), m_engine.sprites(), resolver, settings(),
                          m_animations};
  auto sprite = spriteFromAnimationsNodesAndSpriteInfo(m_loadedAnimations, record,
                                                       m_animationsSheet, sources);
  if (!sprite) return nullptr;
  sprite->setReferencePoint(engine::ReferencePoint::Center);
  engine::Point position = ts_point(record, "Position");
  sprite->x = position.x;
  sprite->y = position.y;
  // The engine sizes a sprite by its frame, so the record's scale is applied once, as scale.
  Size scale = ts_size(record, "Scale", {1, 1});
  // Multiplied, not assigned, to keep a scale the sprite already has: 0.5 with a record scale of 2
  // gives 1. `tsScaleWidth` and `tsScaleHeight` hold the record's factor alone, here 2.
  sprite->xScale *= scale.width;
  sprite->yScale *= scale.height;
  sprite->tsScaleWidth = scale.width;
  sprite->tsScaleHeight = scale.height;
  sprite->rotation = ts_number(record, "Angle");
  sprite->alpha = ts_number(record, "Opacity", 1);
  // Comes after the opacity so that it wins. The sprite is merely invisible: it is still
  // registered, and gets its physics object like the others.
  if (record.truth("IsDrawable") == false) sprite->alpha = 0;
  for (const auto& [event, listener] : settings().spritesEvents) {
    if (event == "touch")
      sprite->addTouchListener(listener);
    else
      print_d("TessaroLoader: sprites have no event '" + event + "'");
  }
  return sprite;
}

// The first record of a repeated name is found, whereas `m_loadedSprites` ends up holding the
// sprite of the last one.
const Record* TessaroLoader::spriteRecordNamed(const std::string& name) const {
  for (const Record& record : m_records.TSSprites)
    if (record.text("UniqueName") == name) return &record;
  return nullptr;
}

// Copies a sprite of the level on demand, any number of times, without touching the one-build
// rule. Returns null for a name with no record, which after `removeSelf` is every name.
TSSpritePtr TessaroLoader::newSpriteFromRecord(const std::string& name, const std::string& prefix,
                                               engine::PhysicsWorld* physics) {
  const Record* record = spriteRecordNamed(name);
  if (!record) return nullptr;
  auto sprite = spriteFromDictionary(*record);
  if (!sprite) return nullptr;
  sprite->tsTag = ts_integer(*record, "Tag");
  // The running number keeps copies apart in the register: "ball" with the prefix "NEW_" and
  // number 7 becomes "NEW_ball_7". Look a copy up by this name, not by the record's.
  sprite->tsUniqueName = prefix + name + "_" + std::to_string(settings().newSpriteNumber());
  sprite->tsParentLoader = weak_from_this();
  if (physics) createPhysicObject(*sprite, *record, *physics);
  hold(sprite, sprite->tsUniqueName);
  addToDirectorGroup(sprite);
  return sprite;
}

TSSpritePtr TessaroLoader::newSpriteWithUniqueName(const std::string& name) {
  return newSpriteFromRecord(name, "NEW_", nullptr);
}

TSSpritePtr TessaroLoader::newObjectWithUniqueName(const std::string& name,
                                                   engine::PhysicsWorld& physics) {
  return newSpriteFromRecord(name, "NEW_PHYSICAL_", &physics);
}

// The sprite has already been offered to the director's group, so this only sets its position
// among the group's children. Without a parent `z` has no effect.
TSSpritePtr TessaroLoader::newSpriteWithUniqueNameOrderedZ(const std::string& name, int z) {
  auto sprite = newSpriteWithUniqueName(name);
  if (sprite && sprite->parent()) sprite->parent()->insert(z, sprite);
  return sprite;
}

TSSpritePtr TessaroLoader::newObjectWithUniqueNameOrderedZ(const std::string& name,
                                                           engine::PhysicsWorld& physics, int z) {
  auto sprite = newObjectWithUniqueName(name, physics);
  if (sprite && sprite->parent()) sprite->parent()->insert(z, sprite);
  return sprite;
}

// A repeated name replaces the entry, and the earlier sprite can then no longer be found by name
// or tag. The whole tag cache goes, since the new or the replaced sprite may belong to any list in
// it.
void TessaroLoader::hold(const engine::DisplayObjectPtr& object, const std::string& name) {
  m_loadedSprites[name] = object;
  m_withTag.clear();
}

void TessaroLoader::addToDirectorGroup(const engine::DisplayObjectPtr& object) const {
  if (m_application) ts_addToDirectorGroup(*m_application, object);
}

// Made on first use and then kept, along with its cache of resolved names. An images folder
// changed in the configuration after that is not picked up.
const ImageResolver& TessaroLoader::imageResolver() const {
  if (!m_imageResolver)
    m_imageResolver.emplace(m_engine.system().resources(),
                            m_application ? m_application->imagesSubfolder : std::nullopt,
                            deviceInfoOf(m_engine.system()));
  return *m_imageResolver;
}

engine::DisplayObjectPtr TessaroLoader::spriteWithUniqueName(const std::string& name) const {
  auto it = m_loadedSprites.find(name);
  return it == m_loadedSprites.end() ? nullptr : it->second;
}

TSSpritePtr TessaroLoader::heldSprite(const std::string& name) const {
  return TSSprite::of(spriteWithUniqueName(name));
}

// The first question for a tag walks all held sprites, and later ones reuse the list, even an
// empty one. Changing `tsTag` on a held sprite does not refresh it; only adding or removing
// sprites does. The list is returned by value, so a caller can remove sprites while going through
// it.
std::vector<engine::DisplayObjectPtr> TessaroLoader::spritesWithTag(int tag) const {
  auto [known, fresh] = m_withTag.try_emplace(tag);
  if (!fresh) return known->second;
  for (const auto& [name, object] : m_loadedSprites) {
    const TSObject* info = ts_objectOf(object.get());
    if (info && info->tsTag == tag) known->second.push_back(object);
  }
  return known->second;
}

TSBezierNodePtr TessaroLoader::bezierNodeWithUniqueName(const std::string& name) const {
  auto it = m_loadedBeziers.find(name);
  return it == m_loadedBeziers.end() ? nullptr : it->second;
}

void TessaroLoader::removeBezierNode(const TSBezierNodePtr& node) {
  if (!node) return;
  auto it = m_loadedBeziers.find(node->tsUniqueName);
  // Erased only if the entry is this very node: another node of the same name may have replaced
  // it. The node itself is removed either way.
  if (it != m_loadedBeziers.end() && it->second == node) m_loadedBeziers.erase(it);
  node->removeSelf();
}

TSParallaxNodePtr TessaroLoader::parallaxNodeWithUniqueName(const std::string& name) const {
  auto it = m_loadedParallax.find(name);
  return it == m_loadedParallax.end() ? nullptr : it->second;
}

TSParallaxNodePtr TessaroLoader::parallaxWithUniqueName(const std::string& name) const {
  print_d("TessaroLoader: parallaxWithUniqueName is the older form of parallaxNodeWithUniqueName");
  return parallaxNodeWithUniqueName(name);
}

void TessaroLoader::removeSprite(const engine::DisplayObjectPtr& sprite) {
  if (!sprite) return;
  if (TSObject* info = ts_objectOf(sprite.get())) {
    // Path movement and parallax are released before the sprite leaves the display, so neither
    // goes on moving a removed object.
    info->removePathNodes();
    if (auto node = info->tsParallaxNode.lock()) node->removeChild(sprite.get());
    // Only this sprite's entry: an earlier sprite of a repeated name is not the one held.
    auto it = m_loadedSprites.find(info->tsUniqueName);
    if (it != m_loadedSprites.end() && it->second == sprite) m_loadedSprites.erase(it);
    m_withTag.clear();
  }
  sprite->removeSelf();
}

// Stores the listener and attaches nothing: sprites pick it up as they are made, so call this
// before the build. There is one listener per event name, a later one replaces the earlier, and
// only "touch" has an effect.
void TessaroLoader::addEventListenerToAllSprites(const std::string& eventName,
                                                 TSSpriteListener listener) {
  settings().spritesEvents[eventName] = std::move(listener);
}

// `tsUnpauseAnimation` marks the animations that this pause stopped. Resuming restarts just those,
// so an animation that was already standing still when the pause came stays still.
void TessaroLoader::setPaused(bool paused) {
  for (const auto& [name, object] : m_loadedSprites) {
    if (TSObject* info = ts_objectOf(object.get())) info->setPathsPaused(paused);
    auto sprite = TSSprite::of(object);
    if (!sprite) continue;
    if (paused && sprite->isPlaying()) {
      sprite->pauseAnimation();
      sprite->tsUnpauseAnimation = true;
    } else if (!paused && sprite->tsUnpauseAnimation) {
      sprite->playAnimation();
      sprite->tsUnpauseAnimation = false;
    }
  }
  for (const auto& [name, node] : m_loadedParallax) node->setPaused(paused);
}

void TessaroLoader::removeSelf() {
  if (m_removed) return;
  // Set first, so that a call made again during the teardown returns at once.
  m_removed = true;
  m_records = {};
  // `removeSprite` erases from `m_loadedSprites`, which would invalidate the iterator of a loop
  // over the map itself, so the loop goes over a copy. The copy also keeps each sprite alive until
  // the loop has ended.
  auto sprites = m_loadedSprites;
  for (const auto& [name, sprite] : sprites) removeSprite(sprite);
  m_loadedSprites.clear();
  m_withTag.clear();
  for (const auto& [name, node] : m_loadedBeziers) node->removeSelf();
  m_loadedBeziers.clear();
  m_pathNotification = nullptr;
  for (const auto& [name, node] : m_loadedParallax) node->removeSelf();
  m_loadedParallax.clear();
  for (const auto& node : m_loadedAnimations) node->removeSelf();
  m_loadedAnimations.clear();
  for (const auto& sheet : m_animationsSheet) sheet->release();
  m_animationsSheet.clear();
  for (const auto& [name, joint] : m_loadedJoints) joint->removeSelf();
  m_loadedJoints.clear();
  m_beginOrEndCollisionMap.clear();
  m_preCollisionMap.clear();
  m_postCollisionMap.clear();
  stopCollisionHandling();
  m_settings.removeTSSettings();
}

}  // namespace loader
