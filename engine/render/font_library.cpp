#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

// SDL_ttf keeps one FreeType library for the whole process, and FreeType opens and closes the
// faces of a library one at a time: engines on several threads (a search tool runs one per
// thread) take turns here. Drawing with a face that is open needs no turn.
std::mutex& ttfTurn() {
  static std::mutex turn;
  return turn;
}

}  // namespace

Font::~Font() {
  std::lock_guard lock(ttfTurn());
  if (m_font) TTF_CloseFont(m_font);
}

namespace {

// SDL_ttf counts its initialisations; each live token is one.
struct TtfToken {
  TtfToken(const TtfToken&) = delete;
  TtfToken() = default;
  ~TtfToken() {
    std::lock_guard lock(ttfTurn());
    TTF_Quit();
  }
};

std::shared_ptr<void> ttfSession() {
  std::lock_guard lock(ttfTurn());
  if (TTF_Init() != 0) {
    print_debug::print_d(std::string("SDL_ttf did not start: ") + TTF_GetError());
    return nullptr;
  }
  return std::make_shared<TtfToken>();
}

}  // namespace

FontLibrary::FontLibrary(std::function<double()> pixelScale)
    : m_pixelScale(std::move(pixelScale)), m_session(ttfSession()) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  m_files[kSystem] = dejavu + "DejaVuSans.ttf";
  m_files[kSystemBold] = dejavu + "DejaVuSans-Bold.ttf";
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::registerFont(const std::string& name, const std::string& path) {
  m_files[name] = path;
}

std::string FontLibrary::fileFor(const std::string& name) const {
  auto it = m_files.find(name);
  if (it != m_files.end() && std::filesystem::exists(it->second)) return it->second;
  print_debug::print_d("font '" + name + "' has no file; using the system font");
  return m_files.at(name == kSystemBold ? kSystemBold : kSystem);
}

FontPtr FontLibrary::open(const std::string& name, double pointSize) {
  if (!m_session) return nullptr;
  std::string file = fileFor(name);
  double scale = m_pixelScale();
  int pixels = std::max(1, static_cast<int>(std::lround(pointSize * scale)));
  auto key = std::make_tuple(file, pixels, scale);
  if (auto open = m_open[key].lock()) return open;
  TTF_Font* ttf = nullptr;
  {
    std::lock_guard lock(ttfTurn());
    ttf = TTF_OpenFont(file.c_str(), pixels);
  }
  if (!ttf) {
    print_debug::print_d("font not opened: " + file + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  auto font = std::make_shared<Font>(ttf, scale, m_session);
  m_open[key] = font;
  return font;
}

}  // namespace engine
