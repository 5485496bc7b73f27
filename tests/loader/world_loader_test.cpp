/*
 * Builds whole levels from fixture files and checks the loader, its sprites, shapes, paths,
 * animations and parallax nodes together. A test loads a level, changes settings or registers
 * animations and listeners if it needs to, and only then calls instantiateSprites, which creates
 * the objects and stacks them in the director group. After that the runtime's ticks drive the
 * movement, and objects are looked up by name or tag through the loader. The group also shows what
 * the loader no longer holds, such as a sprite whose name was taken by a later one.
 */
#include <algorithm>
#include <filesystem>

#include "engine/display/shapes.h"
#include "world_fixture.h"

using namespace loader;

namespace {

std::vector<std::string> namesOf(const std::vector<engine::DisplayObjectPtr>& objects) {
  std::vector<std::string> names;
  for (const auto& o : objects) names.push_back(ts_objectOf(o.get())->tsUniqueName);
  // Sorted, so that a comparison does not depend on the order in which the loader returns its
  // sprites.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(WorldTest, SpritesAreStackedInFileOrderAboveTheShapes) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  std::vector<engine::DisplayObjectPtr> expected;
  for (const char* shape : {"track", "ground", "rail", "decor"})
    expected.push_back(ts->bezierNodeWithUniqueName(shape)->shape);
  for (const char* sprite : {"player", "crate", "star_a", "star_b"})
    expected.push_back(ts->spriteWithUniqueName(sprite));
  // Children count from 1: four shapes and four sprites fill places 1 to 8, which puts the earlier
  // twin at 9. Two sprites share that name and the loader's lookup keeps the later one, so this
  // one can only be reached through the group.
  expected.push_back(director->child(9));  // the earlier twin, no longer held by name
  for (const char* sprite : {"twin", "ghost", "mover", "poly", "blinker"})
    expected.push_back(ts->spriteWithUniqueName(sprite));
  EXPECT_EQ(director->children(), expected);
  EXPECT_EQ(ts_objectOf(director->child(9).get())->tsUniqueName, "twin");
  EXPECT_DOUBLE_EQ(ts->spriteWithUniqueName("twin")->x, 20) << "the later twin is held";
  EXPECT_FALSE(ts->isSpriteWithUniqueNameInLevel("lost")) << "its image is missing";
  EXPECT_FALSE(ts->isSpriteWithUniqueNameInLevel("escape")) << "its image leaves the resources";
  EXPECT_EQ(namesOf(ts->spritesWithTag(STAR)), (std::vector<std::string>{"star_a", "star_b"}));
  EXPECT_TRUE(ts->spritesWithTag(WATER).empty());
}

TEST_F(WorldTest, ASpriteTakesPlaceScaleTurnAndOpacityFromItsRecord) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto crate = TSSprite::of(ts->spriteWithUniqueName("crate"));
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->tsTag, CRATE);
  EXPECT_DOUBLE_EQ(crate->x, 200);
  EXPECT_DOUBLE_EQ(crate->y, 100);
  EXPECT_DOUBLE_EQ(crate->xScale, 2);
  EXPECT_DOUBLE_EQ(crate->yScale, 1);
  EXPECT_DOUBLE_EQ(crate->tsScaleWidth, 2);
  EXPECT_DOUBLE_EQ(crate->width(), 40) << "the frame's own size, scaled once by xScale";
  EXPECT_DOUBLE_EQ(crate->rotation, 30);
  EXPECT_DOUBLE_EQ(crate->alpha, 0.5);
  EXPECT_DOUBLE_EQ(ts->spriteWithUniqueName("ghost")->alpha, 0) << "not drawable";
  EXPECT_EQ(crate->tsParentLoader.lock(), ts);
  EXPECT_EQ(crate->tsPathNode, nullptr);
}

TEST_F(WorldTest, BuildingOneLoaderTwiceIsAProgrammingError) {
  // In this style the child process starts the test program again instead of continuing from a
  // fork, so it builds its own fixture before it reaches the call that must die.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  // The dying child runs this test afresh with folders of its own: it clears them first, since
  // it never gets to its destructors.
  EXPECT_DEATH(
      {
        std::filesystem::remove_all(resources.path());
        std::filesystem::remove_all(runtime.documentsDir());
        ts->instantiateSprites();
      },
      "cannot both be used on one loader");
}

TEST_F(WorldTest, SpritesShowTheirAnimationOrTheirOwnFrame) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto star = TSSprite::of(ts->spriteWithUniqueName("star_a"));
  EXPECT_EQ(star->animationName(), "spin");
  EXPECT_EQ(star->sequence().frameCount, 6);
  // The time covers the whole sequence in milliseconds: six frames in 600 make 100 a frame.
  EXPECT_DOUBLE_EQ(star->sequence().time, 600);
  EXPECT_EQ(star->sequence().repetitions, 0) << "loops forever";
  EXPECT_TRUE(star->isPlaying()) << "starts at launch";
  EXPECT_EQ(star->numberOfFrames(), 6);

  auto blinker = TSSprite::of(ts->spriteWithUniqueName("blinker"));
  EXPECT_EQ(blinker->sequence().repetitions, 2);
  EXPECT_DOUBLE_EQ(blinker->sequence().time, 2) << "speed 0 counts as a millisecond a frame";
  EXPECT_FALSE(blinker->isPlaying());
  // The blinker has two frames, so two steps forward go 1, 2, 1. The step back from 1 then wraps
  // to 2.
  blinker->setNextFrameAndLoop();
  blinker->setNextFrameAndLoop();
  EXPECT_EQ(blinker->activeFrame(), 1) << "wrapped after the last of its two frames";
  blinker->setPreviousFrameAndLoop();
  EXPECT_EQ(blinker->activeFrame(), 2);

  auto player = TSSprite::of(ts->spriteWithUniqueName("player"));
  EXPECT_EQ(player->animationName(), "player");
  EXPECT_EQ(player->frameSet()->frameCount(), 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->numberOfFrames(), 0);
  // With no loaded animation there is no frame count to wrap at. The number therefore goes to 2
  // although the sprite's frame set holds a single frame.
  player->setNextFrameAndLoop();
  EXPECT_EQ(player->activeFrame(), 2) << "its own sequence has no loaded animation: just + 1";
}

TEST_F(WorldTest, StartingAnAnimationShowsItsFirstFrameAndPlays) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto star = TSSprite::of(ts->spriteWithUniqueName("star_a"));
  // Moves away from the first frame and pauses, so that the start below has both a frame to reset
  // and a pause to end.
  star->setFrame(4);
  EXPECT_EQ(star->activeFrame(), 4);
  star->pauseAnimation();
  star->startAnimationWithUniqueName("spin");
  EXPECT_EQ(star->activeFrame(), 1);
  EXPECT_TRUE(star->isPlaying());
  // Preparing sets the animation up without playing it, which also stops a sprite that was
  // playing.
  star->prepareAnimationWithUniqueName("spin");
  EXPECT_FALSE(star->isPlaying());
  // An unknown sprite gives -1, which cannot be mistaken for a frame number, while an unknown
  // animation simply has 0 frames.
  EXPECT_EQ(ts->currentFrameOnSpriteWithUniqueName("nobody"), -1);
  EXPECT_EQ(ts->numberOfFramesInAnimationNamed("blink"), 2);
  EXPECT_EQ(ts->numberOfFramesInAnimationNamed("nothing"), 0);
}

TEST_F(WorldTest, ExtraAnimationsFollowTheShownOneThroughTheFrameSet) {
  // "spin" comes before "blink" in the file, so it is added before "blink" replaces the
  // sprite's own sequence; its frames must still be numbered after blink's.
  registry.registerAnimationWithNameOnSpriteWithName("spin", "blinker");
  // Registrations are made before the sprites are built, because the frame sets checked below are
  // put together during the build.
  registry.registerAnimationWithNameOnSpritesWithTag("blink", STAR);
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto blinker = TSSprite::of(ts->spriteWithUniqueName("blinker"));
  const auto& set = *blinker->frameSet();
  // Two frames of blink and six of spin. Blink takes numbers 1 and 2, so spin starts at 3 and ends
  // at 8.
  EXPECT_EQ(set.frameCount(), 8);
  EXPECT_EQ(set.sequence("blink")->firstFrame, 1);
  EXPECT_EQ(set.sequence("spin")->firstFrame, 3);
  // Frame numbers in the set start at 1, but a cell's index in its sheet starts at 0. Number 3 in
  // the set is therefore cell 0 of spin's own sheet.
  EXPECT_EQ(set.frame(3)->index, 0) << "spin's first cell";
  EXPECT_EQ(set.frame(3)->sheet->frameCount(), 6);

  auto star = TSSprite::of(ts->spriteWithUniqueName("star_b"));
  EXPECT_EQ(star->frameSet()->sequence("blink")->firstFrame, 7) << "by tag, after spin's six";
  EXPECT_EQ(star->animationName(), "spin");
}

TEST_F(WorldTest, NewSpritesShareOneCounterAndAnUnknownNameUsesNoNumber) {
  auto ts = load("world_level.ptss");
  // The failed request comes first on purpose: if it used up a number, the first crate would be
  // called NEW_crate_2.
  EXPECT_EQ(ts->newSpriteWithUniqueName("nobody"), nullptr);
  auto first = ts->newSpriteWithUniqueName("crate");
  auto second = ts->newSpriteWithUniqueNameOrderedZ("crate", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tsUniqueName, "NEW_crate_1");
  EXPECT_EQ(second->tsUniqueName, "NEW_crate_2");
  // Order 1 is the bottom of the group, so the second crate lies below the first although it was
  // made later.
  EXPECT_EQ(director->child(1), second);
  EXPECT_EQ(ts->spriteWithUniqueName("NEW_crate_1"), first);
  ts->removeSelf();
  // Numbering starts again at 1, because removeSelf discards the settings that hold the counter.
  EXPECT_EQ(load("world_level.ptss")->newSpriteWithUniqueName("crate")->tsUniqueName,
            "NEW_crate_1");
}

TEST_F(WorldTest, PathSpritesMoveAlongTheirPathFromWhereTheyStand) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto mover = TSSprite::of(ts->spriteWithUniqueName("mover"));
  ASSERT_TRUE(mover->tsPathNode);
  EXPECT_EQ(mover->tsPathNode->pathPoints().size(), 4u);
  runtime.ticks(30);
  // The track leads 60 to the right and 30 down. The mover stands at (300, 200), so it ends at
  // (360, 230) after travelling the path's displacement.
  EXPECT_NEAR(mover->x, 360, 1e-6);
  EXPECT_NEAR(mover->y, 230, 1e-6);
  ts->cancelPathMovementForSprite(mover);
  EXPECT_EQ(mover->tsPathNode, nullptr);
  runtime.ticks(5);
  EXPECT_NEAR(mover->x, 360, 1e-6) << "stays where it was";
  // The values are the duration in seconds and the start at the end point, so this movement runs
  // the track backwards.
  mover->moveOnPath("track", {0.1, 1});
  ASSERT_TRUE(mover->tsPathNode);
  EXPECT_TRUE(mover->tsPathNode->startAtEndPoint());
  mover->moveOnPath("nowhere", {});
  EXPECT_EQ(mover->tsPathNode->uniqueName(), "track") << "an unknown path changes nothing";
  // Cancelling a movement empties the point list of its path node. The shape must keep its own
  // four points, or the track could not be used again.
  EXPECT_EQ(ts->bezierNodeWithUniqueName("track")->pathPoints.size(), 4u);
}

TEST_F(WorldTest, ASecondMovementMovesTheSpriteBesideTheFirstUntilTheSpriteGoes) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto mover = TSSprite::of(ts->spriteWithUniqueName("mover"));
  // Weak pointers watch the movements without keeping them alive, so the end of the test can see
  // whether the loader let go of them.
  std::weak_ptr<TSPathNode> first = mover->tsPathNode;
  mover->moveOnPath("track", {.speed = 0.3});
  // The sprite points only to its newest movement. The older one goes on running, and the loader
  // has to remember it for pausing and removal.
  ASSERT_NE(mover->tsPathNode, first.lock()) << "the sprite's path node is the newest movement";
  std::weak_ptr<TSPathNode> second = mover->tsPathNode;

  runtime.ticks(3);
  ts->setPaused(true);
  double pausedX = mover->x;
  runtime.ticks(10);
  EXPECT_EQ(mover->x, pausedX) << "the level's pause holds every movement";
  ts->setPaused(false);
  // Long enough for both movements to finish. Each adds the track's (60, 30) to wherever the
  // sprite is, so the two displacements add up instead of one overriding the other.
  runtime.ticks(30);
  EXPECT_NEAR(mover->x, 300 + 60 + 60, 1e-6) << "both movements carry it along the track";
  EXPECT_NEAR(mover->y, 200 + 30 + 30, 1e-6);

  ts->removeSprite(mover);
  // Either outcome will do: the node is gone, or something still holds it but it has been removed
  // and no longer moves the sprite.
  EXPECT_TRUE(first.expired() || first.lock()->isRemoved());
  EXPECT_TRUE(second.expired() || second.lock()->isRemoved());
}

TEST_F(WorldTest, PathEndsReachTheLoadersNotifier) {
  auto ts = load("world_level.ptss");
  std::vector<std::string> ends;
  // Registered before the sprites are built, so the notifier has to be handed on to path nodes
  // that do not exist yet.
  ts->registerNotifierOnAllPathEndPoints(
      [&](const engine::DisplayObjectPtr& sprite, const std::string& path) {
        ends.push_back(ts_objectOf(sprite.get())->tsUniqueName + "@" + path);
      });
  ts->instantiateSprites();
  runtime.ticks(30);
  // Exactly one entry, since thirty ticks go well past the end and the finished path must not
  // report again.
  EXPECT_EQ(ends, std::vector<std::string>{"mover@track"});
}

TEST_F(WorldTest, PausingStopsPathsAnimationsAndParallaxAndResumingRestartsOnlyWhatRan) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto star = TSSprite::of(ts->spriteWithUniqueName("star_a"));
  auto player = TSSprite::of(ts->spriteWithUniqueName("player"));
  auto mover = TSSprite::of(ts->spriteWithUniqueName("mover"));
  runtime.ticks(3);
  ts->setPaused(true);
  // Both positions are taken after the pause, so any later difference comes from a node that kept
  // running.
  double starX = star->x, moverX = mover->x;
  runtime.ticks(20);
  EXPECT_FALSE(star->isPlaying());
  EXPECT_DOUBLE_EQ(star->x, starX) << "its parallax node is paused";
  EXPECT_DOUBLE_EQ(mover->x, moverX);
  ts->setPaused(false);
  EXPECT_TRUE(star->isPlaying());
  // The player was not playing before the pause. Resuming must restore that state and not start
  // each sprite it finds.
  EXPECT_FALSE(player->isPlaying());
  runtime.ticks(3);
  // The clouds node carries the star to the left and the track takes the mover to the right, so
  // both kinds of movement have resumed.
  EXPECT_LT(star->x, starX);
  EXPECT_GT(mover->x, moverX);
}

TEST_F(WorldTest, ParallaxNodesHoldTheSpritesTheirRecordNames) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto clouds = ts->parallaxNodeWithUniqueName("clouds");
  auto star = ts->spriteWithUniqueName("star_a");
  ASSERT_TRUE(clouds);
  EXPECT_EQ(clouds->spritesInNode(), std::vector<engine::DisplayObjectPtr>{star});
  runtime.ticks(1);
  EXPECT_DOUBLE_EQ(star->x, 48);
  auto hills = ts->parallaxWithUniqueName("hills");
  hills->setPosition(100, 0);
  runtime.ticks(1);
  EXPECT_DOUBLE_EQ(ts->spriteWithUniqueName("blinker")->x, 120);
  ts->removeSprite(star);
  // Removing a sprite also takes it out of its parallax node, which would otherwise hold on to it
  // and keep moving it.
  EXPECT_TRUE(clouds->spritesInNode().empty());
}

TEST_F(WorldTest, RemovalForgetsTheSpriteAndOnlyRemoveSpriteStopsItsPath) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto mover = TSSprite::of(ts->spriteWithUniqueName("mover"));
  // Keeps the movement alive past the removal, so its state can still be asked for below.
  auto path = mover->tsPathNode;
  ts->removeSpriteWithUniqueName("mover");
  ts->removeSpriteWithUniqueName("nobody");
  EXPECT_TRUE(mover->isRemoved());
  EXPECT_FALSE(ts->isSpriteWithUniqueNameInLevel("mover"));
  EXPECT_FALSE(path->isRemoved()) << "the game cancels the path first where there is one";

  // The mover stood above place 9, so its removal has not shifted the earlier twin.
  auto earlierTwin = director->child(9);
  // Removal goes by the object and not just by its name. Forgetting whatever is held as "twin"
  // would lose the later sprite, which is still in the level.
  ts->removeSprite(earlierTwin);
  EXPECT_TRUE(ts->isSpriteWithUniqueNameInLevel("twin")) << "the held twin is the later one";

  ts->removeSpritesWithTag(STAR);
  EXPECT_TRUE(ts->spritesWithTag(STAR).empty());
  ts->removeAllSprites();
  EXPECT_TRUE(ts->loadedSprites().empty());
}

TEST_F(WorldTest, BezierShapesAreDrawnFromTheirCurvesAndTiles) {
  auto ts = load("world_level.ptss");
  ts->instantiateSprites();
  auto ground = ts->bezierNodeWithUniqueName("ground");
  // Each cubic curve is drawn as 25 lines, which gives 50 for two, and the triangle's filling adds
  // 10. The outline comes first, so children 1 to 50 belong to the curves and the filling starts
  // at 51.
  EXPECT_EQ(ground->shape->numChildren(), 50 + 10) << "two cubic curves and a triangle";
  EXPECT_EQ(ground->shape->tsTag, 4);
  EXPECT_FALSE(ground->tag().has_value());
  auto outline = std::dynamic_pointer_cast<engine::Line>(ground->shape->child(1));
  EXPECT_DOUBLE_EQ(outline->width, 2);
  EXPECT_FLOAT_EQ(outline->color.r, 1);
  EXPECT_FLOAT_EQ(outline->color.b, 0);
  EXPECT_FLOAT_EQ(outline->color.a, 1) << "drawn opaque whatever the file's alpha";
  auto fill = std::dynamic_pointer_cast<engine::Line>(ground->shape->child(51));
  EXPECT_FLOAT_EQ(fill->color.g, 0.5);
  EXPECT_FLOAT_EQ(fill->color.b, 1);
  EXPECT_FLOAT_EQ(fill->color.a, 1);
  EXPECT_DOUBLE_EQ(fill->width, 1);
  // A single curve without tiles gives its 25 lines and nothing else.
  EXPECT_EQ(ts->bezierNodeWithUniqueName("decor")->shape->numChildren(), 25);
  EXPECT_EQ(ts->bezierNodeWithUniqueName("track")->shape->numChildren(), 0) << "not drawable";
  ts->removeBezierNode(ground);
  EXPECT_EQ(ts->bezierNodeWithUniqueName("ground"), nullptr);
  // Places count from 1, so 0 means that the shape is no longer in the group.
  EXPECT_EQ(director->indexOf(ground->shape.get()), 0);
}

TEST_F(WorldTest, TeardownRemovesEverythingAndReleasesTheSheets) {
  auto ts = load("world_level.ptss");
  // Counted after loading but before building, so the comparison at the end covers the listeners
  // that the build itself adds.
  std::size_t listenersBefore = runtime.engine().frameListeners().size();
  ts->instantiateSprites();
  // Keeps hold of the sheets beyond the teardown, when the loader can no longer be asked for them.
  auto sheets = ts->animationsSheet();
  EXPECT_FALSE(sheets.empty());
  auto star = ts->spriteWithUniqueName("star_a");
  // A changed setting serves as a marker: if it is true again after the teardown, the settings
  // were replaced and not just kept.
  ts->settings().enableRetina = false;
  // Fetched while its place is still known, since the teardown empties the group around it.
  auto earlierTwin = director->child(9);
  ts->removeSelf();
  EXPECT_EQ(director->children(), std::vector<engine::DisplayObjectPtr>{earlierTwin})
      << "only the twin whose name the later one took is no longer held";
  EXPECT_TRUE(star->isRemoved());
  EXPECT_TRUE(std::all_of(sheets.begin(), sheets.end(), [](auto& s) { return s->isReleased(); }));
  EXPECT_EQ(runtime.engine().frameListeners().size(), listenersBefore);
  EXPECT_TRUE(ts->settings().enableRetina) << "fresh settings";
  EXPECT_TRUE(ts->records().TSSprites.empty());
}

TEST_F(WorldTest, HighResolutionImagesDoubleTheRectangleAndHalveTheScale) {
  struct Case {
    bool enableRetina;
    double textureX, textureWidth, scale;
  };
  // The file's rectangle starts at 10 and is 30 wide. In the image of double size it becomes 20
  // and 60, and a scale of 0.5 brings the sprite back to the same size on screen.
  for (Case c : {Case{true, 20, 60, 0.5}, Case{false, 10, 30, 1}}) {
    auto ts = load("world_retina.ptss");
    // Set between loading and building, because the choice of image is made when the sprites are
    // created.
    ts->settings().enableRetina = c.enableRetina;
    ts->instantiateSprites();
    auto sharp = TSSprite::of(ts->spriteWithUniqueName("sharp"));
    const auto& texture = sharp->frameSet()->frame(1)->description()->textureRect;
    EXPECT_DOUBLE_EQ(texture.x, c.textureX) << c.enableRetina;
    EXPECT_DOUBLE_EQ(texture.width, c.textureWidth) << c.enableRetina;
    EXPECT_DOUBLE_EQ(sharp->xScale, c.scale) << c.enableRetina;
    // The source width stays at 30 in both cases, so code that asks for the sprite's own size does
    // not notice which image was used.
    EXPECT_DOUBLE_EQ(sharp->frameSet()->frame(1)->description()->sourceWidth, 30);
  }
}

// The game's layout: the level in levels/, its images in images/, named bare in the file and
// by the game; no folders configured. The retina setting decides, whatever the screen.
TEST(WorldLayout, ALevelAndItsImagesAreFoundInTheGamesFoldersByTheirBareNames) {
  engine::TempDir resources;
  std::filesystem::create_directories(resources.file("levels"));
  std::filesystem::create_directories(resources.file("images"));
  // Copied straight into levels/, because the fixture's load() would put the file in the root and
  // the folder search would not be tried.
  std::filesystem::copy_file(std::string(LOADER_FIXTURES) + "/world_retina.ptss",
                             resources.file("levels/world_retina.ptss"));
  engine::writeTestPng(resources.file("images/sharp.png"), 64, 64, {{0, 0, 64, 64, 50, 50, 200}});
  engine::writeTestPng(resources.file("images/sharp-hd.png"), 128, 128,
                       {{0, 0, 128, 128, 50, 50, 200}});
  struct Case {
    double contentScale;
    bool enableRetina;
    int bitmapWidth;
    double textureWidth, scale;
  };
  // Each retina setting is paired with both screen scales. The expected numbers change only with
  // the setting, so a choice made by the screen's scale would fail two of the four cases.
  for (Case c : {Case{1, true, 128, 60, 0.5}, Case{1, false, 64, 30, 1},
                 Case{2, true, 128, 60, 0.5}, Case{2, false, 64, 30, 1}}) {
    std::string what = std::to_string(c.contentScale) + (c.enableRetina ? " retina" : " plain");
    engine::TestRuntime rt({.contentScale = c.contentScale, .resourceDir = resources.path()});
    TessaroSettings config;
    config.directorGroup = rt.engine().display().newGroup();
    auto ts =
        TessaroLoader::initWithContentOfFile({rt.engine(), &config, nullptr}, "world_retina.ptss");
    ts->settings().enableRetina = c.enableRetina;
    ts->instantiateSprites();
    auto sharp = TSSprite::of(ts->spriteWithUniqueName("sharp"));
    // Ends the test if the image was not found, as the lines below use the sprite directly.
    ASSERT_NE(sharp, nullptr) << what;
    const auto* frame = sharp->frameSet()->frame(1);
    EXPECT_EQ(frame->sheet->bitmap()->width(), c.bitmapWidth) << what;
    EXPECT_DOUBLE_EQ(frame->description()->textureRect.width, c.textureWidth) << what;
    EXPECT_DOUBLE_EQ(sharp->xScale, c.scale) << what;
  }
}

TEST_F(WorldTest, ListenersForAllSpritesReachSpritesBuiltAfterwards) {
  auto ts = load("world_level.ptss");
  std::vector<engine::TouchPhase> touches;
  // Added while the level has no sprites yet, so the loader must keep the listener and attach it
  // to each sprite during the build.
  ts->addEventListenerToAllSprites("touch", [&](const engine::TouchEvent& e) {
    touches.push_back(e.phase);
    return true;
  });
  ts->instantiateSprites();
  runtime.tap(100, 100);  // the player
  runtime.ticks(2);
  // One tap gives one Began and one Ended. More entries would mean that the listener was attached
  // twice or that other sprites answered the same tap.
  EXPECT_EQ(touches, (std::vector<engine::TouchPhase>{engine::TouchPhase::Began,
                                                      engine::TouchPhase::Ended}));
}
