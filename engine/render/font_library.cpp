#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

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
    warnings::warn(std::string("SDL_ttf did not start, so no text is shown: ") + TTF_GetError());
    return nullptr;
  }
  return std::make_shared<TtfToken>();
}

}  // namespace

FontLibrary::FontLibrary(std::function<double()> pixelScale)
    : m_pixelScale(std::move(pixelScale)), m_session(ttfSession()) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  m_files[kSystem] = {dejavu + "DejaVuSans.ttf"};
  m_files[kSystemBold] = {dejavu + "DejaVuSans-Bold.ttf"};
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::registerFont(const std::string& name, const std::string& path) {
  registerFont(name, std::vector<std::string>{path});
}

void FontLibrary::registerFont(const std::string& name, std::vector<std::string> paths) {
  m_files[name] = std::move(paths);
}

// The name's own files, then those of the system font of its weight.
std::vector<std::string> FontLibrary::candidates(const std::string& name) const {
  std::vector<std::string> files;
  if (auto it = m_files.find(name); it != m_files.end()) files = it->second;
  const auto& system = m_files.at(name == kSystemBold ? kSystemBold : kSystem);
  files.insert(files.end(), system.begin(), system.end());
  return files;
}

// Whether FreeType takes the file: a damaged font is as good as a missing one.
bool FontLibrary::opens(const std::string& file) {
  if (m_opening.contains(file)) return true;
  if (m_broken.contains(file) || !std::filesystem::exists(file)) return false;
  TTF_Font* probe = nullptr;
  {
    std::lock_guard lock(ttfTurn());
    probe = TTF_OpenFont(file.c_str(), 12);
  }
  bool drawsLetters = probe && TTF_GlyphIsProvided32(probe, 'A');
  if (probe) {
    std::lock_guard lock(ttfTurn());
    TTF_CloseFont(probe);
  }
  if (!drawsLetters) {
    warnings::warn("the font file " + file + " is damaged; another font is used");
    m_broken.insert(file);
    return false;
  }
  m_opening.insert(file);
  return true;
}

std::string FontLibrary::fileFor(const std::string& name) {
  if (!m_session) return "";
  std::vector<std::string> files = candidates(name);
  for (const std::string& file : files)
    if (opens(file)) return file;
  std::string tried;
  for (const std::string& file : files) tried += " " + file;
  if (m_unfound.insert(name).second)
    warnings::warn("no font file for '" + name + "' opens; its texts are not shown (looked at" +
                   tried + ")");
  return "";
}

FontPtr FontLibrary::open(const std::string& name, double pointSize) {
  if (!m_session) return nullptr;
  std::string file = fileFor(name);
  if (file.empty()) return nullptr;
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
