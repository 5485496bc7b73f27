#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/system/print_debug.h"
#include "engine/system/resource_memo.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

// Past this many sizes a face forgets them all: a long game's changing counters stay cheap.
constexpr std::size_t kMaxSizes = 512;

// A font file's bytes, read once: FreeType then reads glyphs from memory, with no file offset
// that copies of the process made by fork would share (a search's tries) and no system calls.
using FontBytes = std::shared_ptr<const std::vector<char>>;

FontBytes readFontFile(const std::string& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || size == 0 || !in) return nullptr;
  auto bytes = std::make_shared<std::vector<char>>(size);
  in.read(bytes->data(), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size) ? bytes : nullptr;
}

// The faces open in the process. SDL_ttf keeps one FreeType library for the whole process,
// and FreeType opens faces of a library one at a time: the table takes turns. Opening a face
// parses its file, which costs more than a try of a level: engines at once share it.
class OpenFaces {
 public:
  OpenFaces() : m_started(TTF_Init() == 0) {
    if (!m_started)
      warnings::warn(std::string("SDL_ttf did not start, so no text is shown: ") + TTF_GetError());
  }
  ~OpenFaces() {
    if (m_started) TTF_Quit();
  }

  bool started() const { return m_started; }

  // Whether FreeType takes the file and finds letters in it; asked of each file once.
  bool drawsLetters(const std::string& file) {
    std::lock_guard lock(m_turn);
    if (auto known = m_drawsLetters.find(file); known != m_drawsLetters.end()) return known->second;
    TTF_Font* probe = openInTurn(file, 12);
    bool letters = probe && TTF_GlyphIsProvided32(probe, 'A');
    if (probe) TTF_CloseFont(probe);
    return m_drawsLetters[file] = letters;
  }

  std::shared_ptr<FontFace> open(const std::string& file, int pixels) {
    std::lock_guard lock(m_turn);
    if (!m_started) return nullptr;
    auto& slot = m_faces[{file, pixels}];
    if (auto face = slot.lock()) return face;
    TTF_Font* ttf = openInTurn(file, pixels);
    if (!ttf) {
      print_debug::print_d("font not opened: " + file + " (" + TTF_GetError() + ")");
      m_faces.erase({file, pixels});
      return nullptr;
    }
    auto face = std::shared_ptr<FontFace>(new FontFace(ttf), [this](FontFace* gone) {
      std::lock_guard lock(m_turn);  // FreeType closes faces one at a time too
      delete gone;
    });
    slot = face;
    return face;
  }

 private:
  // The face of the file's bytes, which stay for the process: FreeType reads them as it goes.
  TTF_Font* openInTurn(const std::string& file, int pixels) {
    FontBytes& bytes = m_bytes[file];
    if (!bytes) bytes = readFontFile(file);
    if (!bytes) {
      TTF_SetError("cannot read %s", file.c_str());
      return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return memory ? TTF_OpenFontRW(memory, 1, pixels) : nullptr;
  }

  bool m_started;
  std::mutex m_turn;
  std::map<std::string, FontBytes> m_bytes;
  std::map<std::string, bool> m_drawsLetters;
  std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> m_faces;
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

FontLibrary::FontLibrary(std::function<double()> pixelScale, ResourceMemo* memo)
    : m_pixelScale(std::move(pixelScale)), m_memo(memo) {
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
  if (!openFaces().drawsLetters(file)) {
    warnings::warn("the font file " + file + " is damaged; another font is used");
    m_broken.insert(file);
    return false;
  }
  m_opening.insert(file);
  return true;
}

std::string FontLibrary::fileFor(const std::string& name) {
  if (!openFaces().started()) return "";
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
  std::string file = fileFor(name);
  if (file.empty()) return nullptr;
  double scale = m_pixelScale();
  int pixels = std::max(1, static_cast<int>(std::lround(pointSize * scale)));
  auto key = std::make_tuple(file, pixels, scale);
  if (auto open = m_open[key].lock()) return open;
  auto face = openFaces().open(file, pixels);
  if (!face) return nullptr;
  if (m_memo) m_memo->keep("font " + file + " " + std::to_string(pixels), face);
  auto font = std::make_shared<Font>(std::move(face), scale);
  m_open[key] = font;
  return font;
}

}  // namespace engine
