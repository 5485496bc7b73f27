#include "game/level_run.h"

namespace zumbo {

std::string modeLogName(PowerUpKind kind) {
  switch (kind) {
    case PowerUpKind::Sticky: return "sticky";
    case PowerUpKind::Stop: return "stop";
    case PowerUpKind::Turbo: return "kamikaze";
    case PowerUpKind::Bomb: return "bomb";
    case PowerUpKind::None: break;
  }
  return "normal";
}

}  // namespace zumbo
