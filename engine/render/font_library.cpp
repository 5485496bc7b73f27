#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

// Past this many sizes a face forgets them all: a long game's changing counters stay cheap.
constexpr std::size_t kMaxSizes = 4096;

// The faces open in the process. SDL_ttf keeps one FreeType library for the whole process,
// and FreeType opens faces of a library one at a time: the table takes turns. Opening a face
// reads and parses its file, which cost more than a try of a level, so each opens only once.
class OpenFaces {
 public:
  OpenFaces() : m_started(TTF_Init() == 0) {
    if (!m_started) print_debug::print_d(std::string("SDL_ttf did not start: ") + TTF_GetError());
  }
  ~OpenFaces() {
    m_faces.clear();
    if (m_started) TTF_Quit();
  }

  std::shared_ptr<FontFace> open(const std::string& file, int pixels) {
    std::lock_guard lock(m_turn);
    if (!m_started) return nullptr;
    auto& face = m_faces[{file, pixels}];
    if (face) return face;
    TTF_Font* ttf = TTF_OpenFont(file.c_str(), pixels);
    if (!ttf) {
      print_debug::print_d("font not opened: " + file + " (" + TTF_GetError() + ")");
      m_faces.erase({file, pixels});
      return nullptr;
    }
    face = std::make_shared<FontFace>(ttf);
    return face;
  }

 private:
  bool m_started;
  std::mutex m_turn;
  std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> m_faces;
};

OpenFaces& openFaces() {
  static OpenFaces faces;
  return faces;
}

int wrappedAlign(TextAlign align) {
  return align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
         : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                     : TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

FontFace::~FontFace() {
  if (m_font) TTF_CloseFont(m_font);
}

SDL_Surface* FontFace::renderInTurn(const Layout& layout) {
  const auto& [text, wrapPixels, align] = layout;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (wrapPixels > 0) {
    TTF_SetFontWrappedAlign(m_font, wrappedAlign(align));
    surface = TTF_RenderUTF8_Blended_Wrapped(m_font, text.c_str(), white,
                                             static_cast<Uint32>(wrapPixels));
  } else {
    surface = TTF_RenderUTF8_Blended(m_font, text.c_str(), white);
  }
  if (m_sizes.size() >= kMaxSizes) m_sizes.clear();
  m_sizes[layout] = surface ? TextPixels{surface->w, surface->h} : TextPixels{};
  return surface;
}

SDL_Surface* FontFace::render(const std::string& text, int wrapPixels, TextAlign align) {
  std::lock_guard lock(m_turn);
  return renderInTurn({text, wrapPixels, align});
}

TextPixels FontFace::measure(const std::string& text, int wrapPixels, TextAlign align) {
  std::lock_guard lock(m_turn);
  Layout layout{text, wrapPixels, align};
  if (auto known = m_sizes.find(layout); known != m_sizes.end()) return known->second;
  // Rendered as it would be drawn, so that the size is exactly the drawn one.
  SDL_FreeSurface(renderInTurn(layout));
  return m_sizes[layout];
}

FontLibrary::FontLibrary(std::function<double()> pixelScale)
    : m_pixelScale(std::move(pixelScale)) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  m_files[kSystem] = dejavu + "DejaVuSans.ttf";
  m_files[kSystemBold] = dejavu + "DejaVuSans-Bold.ttf";
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::registerFont(const std::string& name, const std::string& path) {
  m_files[name] = path;
  m_found.erase(name);
}

std::string FontLibrary::fileFor(const std::string& name) const {
  auto it = m_files.find(name);
  if (it != m_files.end() && std::filesystem::exists(it->second)) return it->second;
  print_debug::print_d("font '" + name + "' has no file; using the system font");
  return m_files.at(name == kSystemBold ? kSystemBold : kSystem);
}

FontPtr FontLibrary::open(const std::string& name, double pointSize) {
  auto found = m_found.find(name);
  if (found == m_found.end()) found = m_found.emplace(name, fileFor(name)).first;
  const std::string& file = found->second;
  double scale = m_pixelScale();
  int pixels = std::max(1, static_cast<int>(std::lround(pointSize * scale)));
  auto key = std::make_tuple(file, pixels, scale);
  if (auto open = m_open.find(key); open != m_open.end()) return open->second;
  auto face = openFaces().open(file, pixels);
  if (!face) return nullptr;
  return m_open[key] = std::make_shared<Font>(std::move(face), scale);
}

}  // namespace engine
