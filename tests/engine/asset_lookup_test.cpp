/*
 * Checks how the engine turns a resource name into a file: which folder it is found in, when an
 * image gives way to its "-hd" twin, and which names are refused. The fixture writes a small
 * resource tree into a temporary folder, and its tests build runtimes over that tree at the
 * content scale they need. The lookup's answer is then followed into images, sheets, particle
 * types and text, which must all agree with it. The last test overwrites the twin with damaged
 * bytes and expects the standard image in its place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/density.h"
#include "engine/assets/png_check.h"
#include "engine/sprite/image_sheet.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// The resource layout of the game: images/, sounds/, music/ and levels/, and a file at the top.
class AssetLookupTest : public ::testing::Test {
 protected:
  // Standard images are 8 pixels wide and twins 16, so a bitmap's width tells which file was
  // loaded. The crate has no twin and lies at the top, outside images/. Sounds, music and the
  // level hold a single character, since the tests only look them up and do not decode them.
  AssetLookupTest() {
    for (const char* name : {"sounds/player_shot.mp3", "music/snd_drum_zu_slow_half.mp3",
                             "music/defaultmusic.mp3", "levels/level01.ptss"})
      dir.write(name, "x");
    // The png helper writes to a plain path, so the folder is made first.
    std::filesystem::create_directories(dir.file("images"));
    png("images/ball.png", 8);
    png("images/ball-hd.png", 16);
    png("images/spr_ball_ani_face.png", 8);
    png("images/spr_ball_ani_face-hd.png", 16);
    png("crate.png", 8);
  }

  // ASSERT_TRUE returns from the function it stands in, which must therefore be void. A failed
  // write is reported, but the constructor carries on with the next image.
  void png(const std::string& name, int side) {
    ASSERT_TRUE(writeTestPng(dir.file(name), side, side, {{0, 0, side, side, 200, 50, 50}}));
  }

  TestRuntime runtime(double scale) {
    return TestRuntime({.contentScale = scale, .resourceDir = dir.path()});
  }

  // The runtimes are locals of the tests, so they are gone before the fixture removes this folder.
  TempDir dir;
};

// The expected answer of a lookup. The scale turns the file's pixels into points: a twin 16 pixels
// wide at 0.5 covers the same 8 points as the standard image at 1.
struct Found {
  const char* file;
  double scale;
};

// The `hd` flag has no expected value of its own; it must be set exactly when the scale is not 1.
// The first check is an ASSERT because the lines after it follow the optional.
void expectFound(const std::optional<FoundAsset>& found, Found expected, const std::string& what) {
  ASSERT_TRUE(found) << what;
  EXPECT_EQ(found->file, expected.file) << what;
  EXPECT_EQ(found->scale, expected.scale) << what;
  EXPECT_EQ(found->hd, expected.scale != 1) << what;
}

}  // namespace

TEST(ImageDensity, HdImagesFromOnePointEightUpAfterRoundingToOneDecimal) {
  EXPECT_FALSE(isHighDensity(1));
  // 1.74 rounds to 1.7 and stays below 1.8, while 1.75 rounds to 1.8 and reaches it.
  EXPECT_FALSE(isHighDensity(1.74));
  EXPECT_TRUE(isHighDensity(1.75));
  EXPECT_TRUE(isHighDensity(2));
}

TEST_F(AssetLookupTest, BareNamesFindTheirFolderAndImagesTheirHdTwinOnDenseScreens) {
  struct Case {
    double contentScale;
    Found ball, sheet, crate;
  };
  for (const Case& c :
       {Case{1, {"images/ball.png", 1}, {"images/spr_ball_ani_face.png", 1}, {"crate.png", 1}},
        Case{1.74, {"images/ball.png", 1}, {"images/spr_ball_ani_face.png", 1}, {"crate.png", 1}},
        Case{1.75,
             {"images/ball-hd.png", 0.5},
             {"images/spr_ball_ani_face-hd.png", 0.5},
             {"crate.png", 1}},
        Case{2,
             {"images/ball-hd.png", 0.5},
             {"images/spr_ball_ani_face-hd.png", 0.5},
             {"crate.png", 1}}}) {
    // The scales 1.74 and 1.75 sit on either side of the threshold, so the twins must appear
    // between those two runs, while the crate keeps its one file throughout.
    TestRuntime rt = runtime(c.contentScale);
    const AssetLookup& assets = rt.engine().assets();
    std::string at = " at " + std::to_string(c.contentScale);
    expectFound(assets.image("ball.png"), c.ball, "ball.png" + at);
    expectFound(assets.image("spr_ball_ani_face"), c.sheet, "a sheet by its bare name" + at);
    expectFound(assets.image("crate.png"), c.crate, "an image without a twin" + at);
    expectFound(assets.image("images/ball.png"), c.ball, "a name with its folder" + at);
    // Sounds, music and levels have no twins.
    expectFound(assets.sound("player_shot"), {"sounds/player_shot.mp3", 1}, "an effect" + at);
    // The same call that found an effect in sounds/ finds this in music/, so callers need not know
    // the folder. The extension may be given, as here, or left out, as for `player_shot`.
    expectFound(assets.sound("snd_drum_zu_slow_half.mp3"), {"music/snd_drum_zu_slow_half.mp3", 1},
                "a loop" + at);
    expectFound(assets.sound("defaultmusic.mp3"), {"music/defaultmusic.mp3", 1}, "music" + at);
    expectFound(assets.level("level01.ptss"), {"levels/level01.ptss", 1}, "a level" + at);
    // A name without a file gives an empty optional, not a path that fails later.
    EXPECT_FALSE(assets.image("ghost.png")) << at;
    EXPECT_FALSE(assets.sound("ghost")) << at;
  }
}

TEST_F(AssetLookupTest, NamesThatWouldLeaveTheResourceDirectoryAreRefused) {
  TestRuntime rt = runtime(2);
  Engine& engine = rt.engine();
  std::filesystem::path outside = std::filesystem::path(dir.path()).parent_path();
  // In `images/../../ball.png` the first step up only returns to the root and the second leaves
  // it, so looking at the start of a name is not enough. The full path of the fixture's own ball
  // is refused although that file exists.
  for (std::string name : {std::string("../ball.png"), std::string("images/../../ball.png"),
                           std::string(".."), dir.file("images/ball.png"),
                           std::string("images\\ball.png"), std::string("/etc/hostname")}) {
    // Captured anew for each name, so the trace checked below belongs to this name alone. Each
    // capture has to be closed before the next one begins.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(engine.assets().image(name)) << name;
    EXPECT_FALSE(engine.assets().sound(name)) << name;
    EXPECT_FALSE(engine.assets().level(name)) << name;
    EXPECT_EQ(engine.display().newImage(nullptr, name, 8, 8), nullptr) << name;
    std::string trace = testing::internal::GetCapturedStderr();
#ifndef NDEBUG
    // The message is expected only in builds without NDEBUG; the refusals above must hold in both
    // kinds.
    EXPECT_NE(trace.find("leaves the resource directory"), std::string::npos) << trace;
#endif
  }
  EXPECT_TRUE(engine.assets().image("images/./ball.png")) << "a dot folder stays inside";
  // Each refused name also went through newImage, and none of those calls may leave an object on
  // the stage.
  EXPECT_EQ(engine.stage().numChildren(), 0);
}

TEST_F(AssetLookupTest, ImagesSheetsAndParticlesLoadTheTwinTheLookupFinds) {
  TestRuntime rt = runtime(2);
  Engine& engine = rt.engine();
  auto image = engine.display().newImage(nullptr, "ball.png", 8, 8);
  ASSERT_NE(image, nullptr);
  // The pixels come from the twin, while the size on screen stays the 8 points asked for.
  EXPECT_EQ(image->bitmap()->width(), 16);
  EXPECT_EQ(image->localBounds().width(), 8) << "drawn at the size asked for";

  auto sheet = ImageSheet::load(engine.display(), "spr_ball_ani_face",
                                {{"cell-hd", {0, 0, 16, 16}, {0, 0, 16, 16}, 16, 16}});
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->bitmap()->width(), 16);
  // Frames of this sheet are given in the twin's pixels, so a 16 pixel cell times 0.5 is drawn 8
  // points wide.
  EXPECT_EQ(sheet->scale(), 0.5);
  // A file found before (the level loader resolves its own) is loaded as it is.
  auto exact = ImageSheet::load(engine.display(), FoundAsset{"images/ball.png"},
                                {{"cell", {0, 0, 8, 8}, {0, 0, 8, 8}, 8, 8}});
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->bitmap()->width(), 8);
  // At content scale 2 a lookup by name would have picked the twin. The FoundAsset names the
  // standard file and leaves its scale at the default, and both are kept.
  EXPECT_EQ(exact->scale(), 1);

  ParticleType snow;
  snow.image = "ball.png";
  engine.particles().defineType("Snow", snow);
  ASSERT_NE(engine.particles().type("Snow")->bitmap, nullptr);
  // defineType resolves the image name itself, so a particle type needs only the bare name to get
  // the twin.
  EXPECT_EQ(engine.particles().type("Snow")->bitmap->width(), 16);
}

TEST_F(AssetLookupTest, TheContentScaleHasOneSourceWhichTheLookupAndTextAsk) {
  TestRuntime rt = runtime(1);
  Engine& engine = rt.engine();
  EXPECT_FALSE(engine.assets().isHighDensity());
  auto before = engine.display().newText(nullptr, "Zumbo", 0, 0, FontLibrary::kSystem, 10);
  // Changes the scale of a running engine: the lookup must answer for the new density without
  // being built again.
  engine.system().setContentScale(2);
  EXPECT_EQ(engine.contentScale(), 2);
  EXPECT_TRUE(engine.assets().isHighDensity());
  expectFound(engine.assets().image("ball.png"), {"images/ball-hd.png", 0.5}, "after the change");
  // Text made from now on is rendered at the new density, at the same size in points.
  auto after = engine.display().newText(nullptr, "Zumbo", 0, 0, FontLibrary::kSystem, 10);
  // One point of tolerance, because the two texts are rendered at different densities and their
  // widths can round differently.
  EXPECT_NEAR(after->localBounds().width(), before->localBounds().width(), 1);
  testing::internal::CaptureStderr();
  engine.system().setContentScale(0);
  // NaN is tried beside zero because it compares false with every number, so a plain `<= 0` test
  // would let it through.
  engine.system().setContentScale(std::nan(""));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(engine.contentScale(), 2) << "a scale that is no scale is refused";
}

TEST_F(AssetLookupTest, OneObjectHoldsTheResourceDirectoryAndTheOthersAskIt) {
  TestRuntime rt = runtime(1);
  Engine& engine = rt.engine();
  EXPECT_EQ(engine.system().resources().root(), dir.path());
  // Addresses are compared, not paths: two objects holding equal paths would fail. With one shared
  // object there is no second copy to fall out of step.
  EXPECT_EQ(&engine.assets().resources(), &engine.system().resources());
  EXPECT_EQ(&engine.display().assets(), &engine.assets());
}

namespace {

// Binary mode keeps the bytes exactly as stored, since they are cut up and written back below.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A damaged "-hd" twin was taken all the same and drew nothing; it is now passed over for the
// standard image, as a missing twin is, with a warning.
TEST_F(AssetLookupTest, ADamagedHdTwinGivesWayToTheStandardImage) {
  // Read before the first overwrite, because every cut is made from these bytes and the twin is
  // restored from them at the end.
  const std::string whole = bytesOf(dir.file("images/ball-hd.png"));
  // The cuts range from an empty file, through the 8 byte signature alone, to a file short of its
  // last byte. Two more keep the full length with wrong content, one of them with its first 16
  // bytes intact, so neither the size nor the start of a file is enough to pass.
  const std::string damaged[] = {
      "",
      whole.substr(0, 8),
      whole.substr(0, whole.size() / 2),
      whole.substr(0, whole.size() - 1),
      std::string(whole.size(), '\0'),
      whole.substr(0, 16) + std::string(whole.size() - 16, '\x7f'),
      "GIF89a and so on",
  };
  // The untouched twin must pass first; otherwise the refusals below would prove nothing about the
  // damage.
  ASSERT_TRUE(isWholePng(dir.file("images/ball-hd.png")));
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    dir.write("images/ball-hd.png", bytes);
    EXPECT_FALSE(isWholePng(dir.file("images/ball-hd.png")));
    // Built after the damaged file is in place and anew for each case, so nothing learned from an
    // earlier one carries over.
    TestRuntime rt = runtime(2);
    ::testing::internal::CaptureStderr();
    auto found = rt.engine().assets().image("ball.png");
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, "images/ball.png");
    EXPECT_EQ(found->scale, 1);
    EXPECT_NE(said.find("warning: the image " + dir.file("images/ball-hd.png") + " is damaged"),
              std::string::npos)
        << said;
    auto image = rt.engine().display().newImage(nullptr, "ball.png", 8, 8);
    ASSERT_NE(image, nullptr);
    // Even at content scale 2 the image is made from the 8 pixel file, so drawing follows the same
    // fallback as the lookup.
    EXPECT_EQ(image->bitmap()->width(), 8);
  }
  dir.write("images/ball-hd.png", whole);
  // With the whole bytes back the twin is chosen again, which shows that the damage alone had
  // turned it away.
  EXPECT_EQ(runtime(2).engine().assets().image("ball.png")->file, "images/ball-hd.png");
}
