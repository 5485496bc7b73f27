/*
 * Checks which file and which scale the image resolver picks for a name, using a small resource
 * directory that the fixture fills before each test. Cases go through resolve(), which builds a
 * new resolver from a retina flag, a device and an optional folder, so no resolver is carried from
 * one case to the next. expectImage() then compares the file and the scale found, while refused
 * names show as an empty result.
 */
#include <gtest/gtest.h>

#include "engine/testing/temp_dir.h"
#include "engine/testing/test_images.h"
#include "loader/image_resolution.h"

using namespace loader;
using engine::TempDir;

namespace {

class ImageResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whole PNGs: a damaged "-hd" twin is passed over.
    for (const char* name : {"ball.png", "ball-hd.png", "crate.png", "img/box.png", "img/box-hd.png"}) {
      m_dir.write(name, "");
      ASSERT_TRUE(engine::writeTestPng(m_dir.file(name), 4, 4, {}));
    }
    // One byte is enough here: the jpeg twin is chosen without holding a whole image, unlike the
    // PNG twins above.
    for (const char* name : {"photo.jpeg", "photo-hd.jpeg"}) m_dir.write(name, "x");
  }

  // The default device is not one of the old ones, so a case gets "-hd" files unless it passes
  // another device or turns retina off.
  std::optional<ResolvedImage> resolve(std::string_view name, bool retina = true,
                                       DeviceInfo device = {"Linux desktop", "abc"},
                                       std::optional<std::string> folder = std::nullopt) {
    TSSettings settings;
    settings.enableRetina = retina;
    ImageResolver resolver(engine::Directory(m_dir.path()), std::move(folder), std::move(device));
    return resolver.correctedImageFileAndTextureRect(settings, name);
  }

  TempDir m_dir;
};

// The ASSERT leaves this helper before an empty result is dereferenced; the calling test carries
// on with its next case.
void expectImage(const std::optional<ResolvedImage>& image, const std::string& file, double scale) {
  ASSERT_TRUE(image) << file;
  EXPECT_EQ(image->file, file);
  EXPECT_EQ(image->scale, scale) << file;
}

}  // namespace

TEST_F(ImageResolution, PrefersHdFilesAtScaleTwoWhenRetinaIsWanted) {
  expectImage(resolve("ball.png"), "ball-hd.png", 2);
  // There is no "crate-hd.png", so the plain file is used and the scale falls back to 1 although
  // retina is wanted.
  expectImage(resolve("crate.png"), "crate.png", 1);
  expectImage(resolve("ball.png", false), "ball.png", 1);
  expectImage(resolve("photo.jpeg"), "photo-hd.jpeg", 2);
  // A missing image keeps the wanted scale.
  expectImage(resolve("ghost.png"), "ghost.png", 2);
  expectImage(resolve("ghost.png", false), "ghost.png", 1);
}

TEST_F(ImageResolution, OldDevicesNeverGetHdFiles) {
  expectImage(resolve("ball.png", true, {"iPhone", "iPhone2,1"}), "ball.png", 1);
  expectImage(resolve("ball.png", true, {"iPod touch", "iPod1,1"}), "ball.png", 1);
  expectImage(resolve("ball.png", true, {"myTouch", "x"}), "ball.png", 1);
  expectImage(resolve("box.png", true, {"myTouch", "x"}, "img"), "img/box.png", 1);
  // The crate lies outside "img"; an old device then gets the bare name back, without the folder.
  expectImage(resolve("crate.png", true, {"myTouch", "x"}, "img"), "crate.png", 1);
  // Same device name as the first case, but a later model: for an iPhone the model string decides.
  expectImage(resolve("ball.png", true, {"iPhone", "iPhone3,1"}), "ball-hd.png", 2);
}

TEST_F(ImageResolution, LooksInTheImagesFolder) {
  expectImage(resolve("box.png", true, {}, "img"), "img/box-hd.png", 2);
  expectImage(resolve("box.png", false, {}, "img"), "img/box.png", 1);
  // "ball.png" exists in the root but not in "img". The result keeps the folder and the wanted
  // scale of 2, and the root's "ball-hd.png" is not used instead.
  expectImage(resolve("ball.png", true, {}, "img"), "img/ball.png", 2);
}

TEST_F(ImageResolution, RefusesNamesAndFoldersThatLeaveTheResourceDirectory) {
  // The third name goes down one folder and up two, so it ends outside the directory although it
  // starts inside.
  for (const char* name :
       {"../ball.png", "/etc/ball.png", "img/../../ball.png", "img\\ball.png", ".."})
    EXPECT_FALSE(resolve(name)) << name;
  EXPECT_FALSE(resolve("ball.png", true, {}, "../img"));
  EXPECT_FALSE(resolve("ball.png", true, {}, "/img"));
  // A single dot stays in the same folder, so this name is accepted.
  EXPECT_TRUE(resolve("img/./box.png"));
  EXPECT_TRUE(resolve("a..b.png")) << "two dots inside a name are no parent folder";
}
