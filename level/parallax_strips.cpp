/*
 * Lays out the scrolling strips along the bottom of the world and moves them. buildParallaxStrips
 * makes two images for each record, puts them into the level group, gives those of the second
 * strip a water sensor, and stores the pair with its speed and direction in game.parallax.
 * move_parallax then works on that stored state alone, so the level's records aren't needed after
 * the build.
 */
#include "level/parallax_strips.h"

#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "level/drawing_order.h"
#include "game/images.h"

namespace zumbo {

namespace {

constexpr std::size_t kWaterStrip = 2;  // counted from 1, as the level table lists them
constexpr std::string_view kRight = "right";

engine::DisplayObjectPtr stripImage(Game& game, const ParallaxStrip& record, double x) {
  auto image = newImage(game, game.levelGroup.get(), record.image, record.width, record.height);
  if (!image) return nullptr;
  image->setReferencePoint(engine::ReferencePoint::BottomLeft);
  image->x = x;
  // With the reference point at the bottom left, an offset of 0 stands the image on the world's
  // lower edge.
  image->y = game.world_H + record.y_offest;
  if (record.alpha) image->alpha = *record.alpha;
  return image;
}

// A static sensor over the whole image, whose reference point is its bottom-left corner.
void makeWater(Game& game, const engine::DisplayObjectPtr& image, const ParallaxStrip& record) {
  engine::FixtureDef water{engine::PolygonShape{
      {0, -record.height, record.width, -record.height, record.width, 0, 0, 0}}};
  water.density = 1.6;
  water.friction = 0.5;
  water.bounce = 0.2;
  water.isSensor = true;
  image->name = "water";
  if (!game.engine.physics().addBody(image, engine::BodyKind::Static, {water}))
    engine::print_debug::print_d("level: the water strip got no body");
}

}  // namespace

void buildParallaxStrips(Game& game, std::optional<std::span<const ParallaxStrip>> records) {
  // Comes before the early return, so a level without strips doesn't keep the last level's.
  game.parallax.clear();
  if (!records || !game.levelGroup) return;
  for (std::size_t i = 1; i <= records->size(); ++i) {
    const ParallaxStrip& record = (*records)[i - 1];
    // The second image waits on the side the strip comes from: left of the world when it moves
    // right, else right of it.
    double secondX = record.direction == kRight ? -game.world_W : game.world_W;
    ParallaxStripState strip{record.speed, std::string(record.direction),
                             stripImage(game, record, 0), stripImage(game, record, secondX)};
    bool water = i == kWaterStrip;
    int position = water ? drawing_order::kWaterStrip : drawing_order::kOtherStrips;
    for (const auto& image : {strip.image1, strip.image2}) {
      if (!image) continue;
      // Placed first, so that each body is made in the level group's coordinates.
      game.levelGroup->insert(position, image);
      if (water) makeWater(game, image, record);
    }
    // Listed even when an image is missing, so both loops over the images must skip null.
    game.parallax.push_back(std::move(strip));
  }
}

void move_parallax(std::vector<ParallaxStripState>& strips, double world_W) {
  for (ParallaxStripState& strip : strips) {
    bool right = strip.direction == kRight;
    for (const auto& image : {strip.image1, strip.image2}) {
      if (!image) continue;
      if (right) {
        image->x += strip.speed;
        // Jumping by two widths keeps the overshoot, and with it the spacing. In a world 1000 wide
        // an image at 1002 goes to -998, still exactly 1000 behind its partner at 2.
        if (image->x > world_W) image->x -= 2 * world_W;
      } else {
        image->x -= strip.speed;
        if (image->x < -world_W) image->x += 2 * world_W;
      }
    }
  }
}

}  // namespace zumbo
