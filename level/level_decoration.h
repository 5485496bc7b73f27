#pragma once

#include "game/game.h"
#include "game/levels.h"
#include "level/backdrop_painter.h"
#include "level/background_layers.h"
#include "level/decoration_plan.h"

namespace zumbo {

/// The look of level n's surroundings: its sky and its group's ground.
decoration::Theme decorationTheme(const LevelRecord& record, int n);

/// Dresses the running level n: far-off scenery and props on its ground (grass, flowers,
/// rocks, signs, ... as its theme has them) painted once into the backdrop of its first
/// background layer. Nothing of it is a display object of the world: it makes no body and no
/// contact and changes nothing of play. Only an engine that draws paints it; a level whose
/// first layer is not stretched over the world keeps its layers as they are. The pictures it
/// reads stay in `art` for the next level.
void decorateLevel(Game& game, const LevelRecord& record, int n, BackgroundLayers& layers,
                   DecorationArt& art);

}  // namespace zumbo
