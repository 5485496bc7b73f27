#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/physics/physics_world.h"
#include "engine/testing/test_images.h"
#include "level/decoration_pieces.h"
#include "level/decoration_plan.h"
#include "level/level_decoration.h"
#include "level_fixture.h"

using namespace zumbo;
using decoration::Box;
using decoration::ImageSize;
using decoration::Material;
using decoration::Piece;
using decoration::Stamp;
using decoration::Theme;

namespace {

bool isProp(const Stamp& s) {
  return std::string_view(s.image).starts_with("prop_");
}

bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box boxOf(const Stamp& s) {
  return {s.left, s.top, s.left + s.width, s.top + s.height};
}

// One screen of grass floor in four tiles, the ball at the left, spikes on the floor, a star
// over it, a lift that moves and a wall; the console's corner at the top left.
decoration::Level meadow(int number = 3) {
  decoration::Level level{
      .number = number, .theme = Theme::Meadow, .startX = 50, .startY = 270, .exitX = 430};
  for (int i = 0; i < 4; ++i)
    level.pieces.push_back(
        {{i * 128.0, 288, i * 128.0 + 128, 320}, Piece::Kind::Ground, Material::Grass});
  level.pieces.push_back({{200, 264, 264, 288}, Piece::Kind::Hazard});  // spikes on the floor
  level.pieces.push_back({{330, 240, 362, 272}, Piece::Kind::Keep});    // a star
  level.pieces.push_back({{390, 200, 486, 220}, Piece::Kind::Moving});  // a lift
  level.pieces.push_back({{440, 160, 472, 288}, Piece::Kind::Solid});   // a wall on the floor
  level.console = {{0, 0, 255, 45}};
  return level;
}

}  // namespace

// Props stand on the ground's free tops and nowhere else: clear of the deadly, the moving and
// what the player must reach (each by its margin), of the ball's start and of the console.
TEST(DecorationPlan, PropsStandOnTheGroundClearOfEverythingThePlayerMeets) {
  decoration::Level level = meadow();
  std::vector<Stamp> plan = decoration::planDecoration(level);
  int props = 0;
  for (const Stamp& s : plan) {
    if (!isProp(s)) continue;
    ++props;
    Box box = boxOf(s);
    box.bottom -= 3;  // the foot that sinks into the ground
    SCOPED_TRACE(std::string(s.image) + " at " + std::to_string(s.left));
    bool onGround = false;
    for (const Piece& p : level.pieces) {
      if (p.kind == Piece::Kind::Ground) {
        onGround |= box.bottom == p.box.top && box.left >= p.box.left && box.right <= p.box.right;
        continue;
      }
      EXPECT_FALSE(overlaps(box, p.box)) << "a piece";
    }
    EXPECT_TRUE(onGround);
    EXPECT_FALSE(overlaps(box, {28, 248, 72, 292})) << "the ball's start";
    EXPECT_FALSE(overlaps(box, level.console[0])) << "the console";
    EXPECT_FALSE(overlaps(box, {178, 242, 286, 310})) << "too near the spikes";
  }
  EXPECT_GE(props, 2) << "a floor of four tiles carries some";
}

// The same level always looks the same; another level of the same layout looks different.
TEST(DecorationPlan, ALevelAlwaysLooksTheSameAndItsNeighbourNot) {
  auto text = [](const std::vector<Stamp>& plan) {
    std::ostringstream out;
    for (const Stamp& s : plan) out << s.image << ' ' << s.left << ' ' << s.top << ';';
    return out.str();
  };
  EXPECT_EQ(text(decoration::planDecoration(meadow(3))),
            text(decoration::planDecoration(meadow(3))));
  EXPECT_NE(text(decoration::planDecoration(meadow(3))),
            text(decoration::planDecoration(meadow(4))));
}

// A sign by the start points towards the exit; a warning stands before the spikes, on the side
// the ball comes from.
TEST(DecorationPlan, ASignPointsToTheExitAndAWarningStandsBeforeTheSpikes) {
  struct Case {
    double exitX;
    const char* sign;
  };
  for (const Case& c : {Case{430, "prop_sign_right.png"}, Case{10, "prop_sign_left.png"}}) {
    decoration::Level level = meadow();
    level.exitX = c.exitX;
    std::vector<Stamp> plan = decoration::planDecoration(level);
    auto sign = std::find_if(plan.begin(), plan.end(), [](const Stamp& s) {
      return std::string_view(s.image).starts_with("prop_sign_");
    });
    ASSERT_NE(sign, plan.end()) << c.sign;
    EXPECT_EQ(sign->image, c.sign);
    auto warning = std::find_if(plan.begin(), plan.end(),
                                [](const Stamp& s) { return s.image == "prop_warning.png"; });
    ASSERT_NE(warning, plan.end());
    EXPECT_LT(warning->left + warning->width, 200) << "before the spikes, seen from the start";
  }
}

// Each theme paints its own far-off scenery behind the props, and only images of the table.
TEST(DecorationPlan, EachThemeHasItsSceneryAndOnlyKnownImages) {
  const std::pair<Theme, std::string_view> themes[] = {
      {Theme::Meadow, "parallax_hills.png"},      {Theme::Spring, "parallax_hills.png"},
      {Theme::Heights, "backdrop_mountains.png"}, {Theme::Heat, "backdrop_mesas.png"},
      {Theme::Dusk, "backdrop_forest.png"},       {Theme::Snow, "backdrop_forest.png"}};
  for (const auto& [theme, scenery] : themes) {
    decoration::Level level = meadow();
    level.theme = theme;
    std::vector<Stamp> plan = decoration::planDecoration(level);
    bool seen = false;
    for (const Stamp& s : plan) {
      seen |= s.image == scenery;
      bool known =
          std::any_of(decoration::decorationImages().begin(), decoration::decorationImages().end(),
                      [&](const ImageSize& i) { return i.image == s.image; });
      EXPECT_TRUE(known) << s.image;
    }
    EXPECT_TRUE(seen) << scenery;
  }
}

// The sun and the moon keep clear of the start card, wherever the card stands at the start;
// with the card elsewhere they stand in their usual place.
TEST(DecorationPlan, TheSunAndTheMoonKeepClearOfTheStartCard) {
  struct Case {
    Theme theme;
    std::string_view light;
    double usualLeft, usualTop;
  };
  for (const Case& c : {Case{Theme::Heat, "backdrop_sun.png", 215, 28},
                        Case{Theme::Snow, "backdrop_moon.png", 250, 22}}) {
    SCOPED_TRACE(c.light);
    auto lightOf = [&c](const std::vector<Stamp>& plan) {
      auto light = std::find_if(plan.begin(), plan.end(),
                                [&c](const Stamp& s) { return s.image == c.light; });
      EXPECT_NE(light, plan.end());
      return light == plan.end() ? Stamp{} : *light;
    };
    decoration::Level level = meadow();
    level.theme = c.theme;
    level.startCard = {{75, 230, 405, 256}};  // the card low down
    Stamp usual = lightOf(decoration::planDecoration(level));
    EXPECT_EQ(usual.left, c.usualLeft);
    EXPECT_EQ(usual.top, c.usualTop);
    // Titles high up, as on a level whose ball starts mid-screen.
    level.startCard = {{40, 51, 440, 81}, {60, 81, 420, 111}, {75, 115, 405, 141}};
    Stamp moved = lightOf(decoration::planDecoration(level));
    for (const Box& plate : level.startCard) EXPECT_FALSE(overlaps(boxOf(moved), plate));
  }
}

// The sizes the plan draws the images at are the sizes the art table gives them.
TEST(DecorationPlan, ImageSizesAreTheArtTables) {
  std::ifstream table(std::filesystem::path(engine::TestRuntime::repositoryAssets()) / ".." /
                      "art" / "images.txt");
  std::map<std::string, std::pair<double, double>> sizes;
  for (std::string line; std::getline(table, line);) {
    std::istringstream row(line);
    std::string name;
    double w, h;
    if (row >> name >> w >> h) sizes[name] = {w, h};
  }
  for (const ImageSize& image : decoration::decorationImages()) {
    ASSERT_TRUE(sizes.count(std::string(image.image))) << image.image;
    EXPECT_EQ(sizes[std::string(image.image)], std::make_pair(image.width, image.height))
        << image.image;
  }
}

// The level file's sprites as decoration reads them: the art names the ground's material;
// tags, paths, joints and bodies tell what else a piece is.
TEST(DecorationPieces, TheLevelsSpritesAreToldApartByArtTagPathAndBody) {
  engine::TestRuntime runtime(engine::TestRuntimeOptions{});
  Game game(runtime.engine());
  registerGameFonts(runtime.engine().display().fonts(), runtime.engine().display().resources());
  Level level(game, {});
  ASSERT_TRUE(level.load_level(26));
  std::ifstream in(std::filesystem::path(engine::TestRuntime::repositoryAssets()) / "images" /
                   "level_art.txt");
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<Piece> pieces =
      decoration::decorationPieces(game.ts->records(), decoration::readArtNames(text.str()));
  ASSERT_EQ(pieces.size(), game.ts->records().TSSprites.size());
  std::map<Piece::Kind, int> kinds;
  for (const Piece& p : pieces) ++kinds[p.kind];
  EXPECT_GT(kinds[Piece::Kind::Ground], 10) << "the cliff and the rocks' stone tops";
  EXPECT_GE(kinds[Piece::Kind::Hazard], 3) << "the hot lip, the hanging metal, the water";
  EXPECT_GE(kinds[Piece::Kind::Keep], 4) << "three stars and the teleport";
  EXPECT_EQ(decorationTheme(*levels::record(26), 26), Theme::Heat);
  EXPECT_EQ(decorationTheme(*levels::record(11), 11), Theme::Spring);
  EXPECT_EQ(decorationTheme(*levels::record(59), 59), Theme::Snow);
}

// Decoration is paint on the backdrop: with it (an engine that draws) every level has the very
// bodies, joints and world pieces it has without it (an engine that draws nothing), and the
// backdrop shows the props where the plain sky was.
TEST(LevelDecoration, AddsNoBodyNoJointAndNoPieceToAnyLevel) {
  engine::TestRuntime plain(engine::TestRuntimeOptions{});
  engine::TestRuntime drawn({.mode = engine::RenderMode::Offscreen});
  Game plainGame(plain.engine()), drawnGame(drawn.engine());
  for (auto* runtime : {&plain, &drawn})
    registerGameFonts(runtime->engine().display().fonts(), runtime->engine().display().resources());
  Level plainLevel(plainGame, {}), drawnLevel(drawnGame, {});
  for (int n = 1; n <= levels::count(); ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(plainLevel.load_level(n));
    ASSERT_TRUE(drawnLevel.load_level(n));
    EXPECT_EQ(drawn.engine().physics().bodyCount(), plain.engine().physics().bodyCount());
    EXPECT_EQ(drawn.engine().physics().jointCount(), plain.engine().physics().jointCount());
    EXPECT_EQ(drawnGame.levelGroup->children().size(), plainGame.levelGroup->children().size());
    auto layers = drawnLevel.backgroundLayers().groups();
    ASSERT_FALSE(layers.empty());
    ASSERT_EQ(layers[0]->children().size(), 1u) << "one picture on the first layer";
    auto backdrop = std::dynamic_pointer_cast<engine::Image>(layers[0]->children()[0]);
    ASSERT_TRUE(backdrop);
    EXPECT_NE(backdrop->bitmap()->source().find("backdrop of"), std::string::npos)
        << "the painted backdrop in the sky's place";
    plainLevel.unload_level();
    drawnLevel.unload_level();
  }
}
