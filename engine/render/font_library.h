#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

class ResourceMemo;

/// How the lines of wrapped text sit in their box.
enum class TextAlign { Left, Center, Right };

/// The size of a rendered text, in pixels.
struct TextPixels {
  int width = 0;
  int height = 0;
};

/// One font file opened at one pixel size, shared by every engine of the process that uses it;
/// it closes when the last lets it go (a resource memo keeps it for the engines after). FreeType
/// lets one thread at a time use a face, so each use takes the face's turn. The sizes of the
/// texts it rendered are kept: text that no one sees (a game without a screen, a search's
/// tries) is measured, not drawn, again.
class FontFace {
 public:
  explicit FontFace(TTF_Font* font) : m_font(font) {}
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// White text on a transparent surface (the caller frees it); wrapped at `wrapPixels` with
  /// its lines aligned by `align`, or one line when 0. Null when nothing renders.
  SDL_Surface* render(const std::string& text, int wrapPixels, TextAlign align);
  /// The size `render` gives the same text; rendered only the first time it is asked.
  TextPixels measure(const std::string& text, int wrapPixels, TextAlign align);

 private:
  using Layout = std::tuple<std::string, int, TextAlign>;
  SDL_Surface* renderInTurn(const Layout& layout);

  TTF_Font* m_font;
  std::mutex m_turn;
  std::map<Layout, TextPixels> m_sizes;
};

/// A face as one engine uses it: at the pixels per content point its text is rendered at.
class Font {
 public:
  Font(std::shared_ptr<FontFace> face, double pixelScale)
      : m_face(std::move(face)), m_pixelScale(pixelScale) {}
  FontFace& face() const { return *m_face; }
  /// Pixels rendered per content point.
  double pixelScale() const { return m_pixelScale; }

 private:
  std::shared_ptr<FontFace> m_face;
  double m_pixelScale;
};

using FontPtr = std::shared_ptr<Font>;

/// Maps font names to files and opens them. The names "system" and "systemBold" are the
/// platform's fonts; a game registers its own names (a display font, say). A name may stand
/// for several files, tried in order: a missing or damaged one is passed over for the next, and
/// after them all the system font, so a text never loses its letters to one bad file.
class FontLibrary {
 public:
  static constexpr const char* kSystem = "system";
  static constexpr const char* kSystemBold = "systemBold";

  /// `pixelScale` tells, at each open, the pixels per point that text is rendered at, for sharp
  /// text on dense screens.
  /// A `memo` keeps the fonts open for every engine that shares it.
  explicit FontLibrary(
      std::function<double()> pixelScale = [] { return 1.0; }, ResourceMemo* memo = nullptr);
  ~FontLibrary();

  /// Makes `name` stand for the font file at `path`.
  void registerFont(const std::string& name, const std::string& path);
  /// Makes `name` stand for the first of `paths` that opens.
  void registerFont(const std::string& name, std::vector<std::string> paths);
  /// The file behind a name: the first of its files that opens, else the system font's (a
  /// warning names a damaged file once); "" when none opens at all.
  std::string fileFor(const std::string& name);
  /// The font at a size in points, or null when no file opens.
  FontPtr open(const std::string& name, double pointSize);

 private:
  std::vector<std::string> candidates(const std::string& name) const;
  bool opens(const std::string& file);

  std::function<double()> m_pixelScale;
  ResourceMemo* m_memo;
  std::map<std::string, std::vector<std::string>> m_files;
  std::set<std::string> m_opening;  // files FreeType opened once
  std::set<std::string> m_broken;   // files that are there but do not open
  std::set<std::string> m_unfound;  // names none of whose files opens, told once
  std::map<std::tuple<std::string, int, double>, std::weak_ptr<Font>> m_open;
};

}  // namespace engine
