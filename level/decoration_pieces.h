#pragma once

#include <map>
#include <string>
#include <vector>

#include "level/decoration_plan.h"
#include "loader/ts_level_records.h"

namespace zumbo::decoration {

/// The level art's pieces by their rectangle in the atlas ("x y w h" in standard pixels).
using ArtNames = std::map<std::string, std::string>;

/// The names of the level art's pieces from the text of its table (level_art.txt: `name x y
/// width height` a line, `#` comments); lines that are no row are skipped.
ArtNames readArtNames(const std::string& table);

/// The sprites of a level file as decoration sees them, each piece's kind told by its body,
/// tag, path, joints and art (a grass floor is ground of grass; a sprite of unknown art is
/// solid and carries nothing).
std::vector<Piece> decorationPieces(const loader::TSLevelRecords& records, const ArtNames& art);

}  // namespace zumbo::decoration
