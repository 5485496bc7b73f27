#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// An open TrueType font at one pixel size.
class Font {
 public:
  /// `session` keeps SDL_ttf initialised while the font is open.
  Font(TTF_Font* font, double pixelScale, std::shared_ptr<void> session)
      : m_font(font), m_pixelScale(pixelScale), m_session(std::move(session)) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  TTF_Font* ttf() const { return m_font; }
  /// Pixels rendered per content point.
  double pixelScale() const { return m_pixelScale; }

 private:
  TTF_Font* m_font;
  double m_pixelScale;
  std::shared_ptr<void> m_session;
};

using FontPtr = std::shared_ptr<Font>;

/// Maps font names to files and keeps the open fonts. The names "system" and "systemBold"
/// are the platform's fonts; a game registers its own names (a display font, say). A name may
/// stand for several files, tried in order: a missing or damaged one is passed over for the
/// next, and after them all the system font, so a text never loses its letters to one bad file.
class FontLibrary {
 public:
  static constexpr const char* kSystem = "system";
  static constexpr const char* kSystemBold = "systemBold";

  /// `pixelScale` tells, at each open, the pixels per point that text is rendered at, for sharp
  /// text on dense screens.
  explicit FontLibrary(std::function<double()> pixelScale = [] { return 1.0; });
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
  std::shared_ptr<void> m_session;
  std::map<std::string, std::vector<std::string>> m_files;
  std::set<std::string> m_opening;  // files FreeType opened once
  std::set<std::string> m_broken;   // files that are there but do not open
  std::set<std::string> m_unfound;  // names none of whose files opens, told once
  std::map<std::tuple<std::string, int, double>, std::weak_ptr<Font>> m_open;
};

}  // namespace engine
