/*
 * Builds a property-list level file in memory for a given number of sprites, as input for the
 * readers timed on it. A writer collects the text and tracks nesting; small functions each write
 * one kind of record from an index, and a template wraps runs of them in a keyed array. Values
 * come from arithmetic on the index, so one sprite count gives the same text on each call. Records
 * refer to one another by names built from indices, so counts and name patterns must change
 * together.
 */
#include "level_file_generator.h"

#include <cstdio>
#include <string_view>

namespace bench {

namespace {

// Appends the lines of one level file, indented with tabs as the level tool writes them.
class PlistWriter {
 public:
  std::string& text() { return m_out; }

  void key(std::string_view k) { line("<key>", k, "</key>"); }
  void string(std::string_view v) { line("<string>", v, "</string>"); }
  // Six significant digits, so 24987.5 (sprite 1999) comes out whole, but 100012.5 would become
  // 100012.
  void real(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    line("<real>", buffer, "</real>");
  }
  void integer(int v) { line("<integer>", std::to_string(v), "</integer>"); }
  void truth(bool v) { line(v ? "<true/>" : "<false/>", "", ""); }
  // The depth rises after the opening tag and falls before the closing one, so both stand at the
  // same indent. Each open needs its close, since a negative depth would turn into a huge tab
  // count.
  void open(std::string_view element) {
    line("<", element, ">");
    ++m_depth;
  }
  void close(std::string_view element) {
    --m_depth;
    line("</", element, ">");
  }

 private:
  // The body goes in unescaped, so callers must pass text without markup characters.
  void line(std::string_view open, std::string_view body, std::string_view close) {
    m_out.append(m_depth, '\t').append(open).append(body).append(close).append("\n");
  }

  std::string m_out;
  int m_depth = 0;
};

std::string point(double x, double y) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{%g, %g}", x, y);
  return buffer;
}

std::string rect(double x, double y, double w, double h) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "{{%g, %g}, {%g, %g}}", x, y, w, h);
  return buffer;
}

void sprite(PlistWriter& w, int i) {
  w.open("dict");
  w.key("AnimName");
  // Every tenth sprite names one of the 100 animations: sprite 230 gets spin30.
  w.string(i % 10 == 0 ? "spin" + std::to_string(i % 100) : "No Animation");
  w.key("Angle");
  w.real(i % 360);
  w.key("Density");
  w.real(1.5);
  w.key("Friction");
  w.real(0.2);
  w.key("Image");
  w.string("sprites" + std::to_string(i % 7) + ".png");
  w.key("IsCircle");
  w.truth(i % 3 == 0);
  w.key("PathName");
  w.string("None");
  w.key("Position");
  // Sprite 205 stands at {2562.5, 295}; y stays within 101 to 300.
  w.string(point(i * 12.5, 300 - i % 200));
  w.key("Restitution");
  w.real(0.25);
  w.key("Scale");
  w.string(point(1, 1));
  w.key("ShapeFixtures");
  // The outer array lists fixtures, the inner one the corners of a 32 by 32 square about the
  // origin.
  w.open("array");
  w.open("array");
  for (auto [x, y] : {std::pair{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}) w.string(point(x, y));
  w.close("array");
  w.close("array");
  w.key("Size");
  w.string(point(32, 32));
  w.key("Tag");
  w.integer(i % 13);
  w.key("Type");
  w.integer(i % 4);
  w.key("UV");
  w.string(rect(i % 16 * 32, i % 8 * 32, 32, 32));
  w.key("UniqueName");
  w.string("sprite_" + std::to_string(i));
  w.close("dict");
}

void animation(PlistWriter& w, int i) {
  w.open("dict");
  w.key("Frames");
  w.open("array");
  for (int f = 0; f < 6; ++f) {
    w.open("dict");
    w.key("FrameRect");
    w.string(rect(f * 32, 0, 32, 32));
    w.key("SpriteName");
    w.string("spin" + std::to_string(i) + "_" + std::to_string(f));
    w.close("dict");
  }
  w.close("array");
  w.key("Image");
  w.string("spin.png");
  w.key("LoopForever");
  w.truth(true);
  w.key("Speed");
  w.real(0.1);
  w.key("UniqueName");
  w.string("spin" + std::to_string(i));
  w.close("dict");
}

void bezier(PlistWriter& w, int i) {
  w.open("dict");
  w.key("Curves");
  w.open("array");
  for (int c = 0; c < 4; ++c) {
    w.open("dict");
    for (const char* k : {"EndControlPoint", "EndPoint", "StartControlPoint", "StartPoint"}) {
      w.key(k);
      w.string(point(c * 40 + i, 280));
    }
    w.close("dict");
  }
  w.close("array");
  w.key("IsPath");
  w.truth(i % 2 == 0);
  w.key("TileVertices");
  w.open("array");
  w.open("array");
  for (int p = 0; p < 5; ++p) w.string(point(p * 40 + i, 300 - p));
  w.close("array");
  w.close("array");
  w.key("UniqueName");
  w.string("shape" + std::to_string(i));
  w.close("dict");
}

// Calls the record function with 0 to count - 1; a count of zero or less leaves an empty array
// under the key.
template <class Record>
void section(PlistWriter& w, std::string_view name, int count, Record record) {
  w.key(name);
  w.open("array");
  for (int i = 0; i < count; ++i) record(w, i);
  w.close("array");
}

void joint(PlistWriter& w, int i) {
  w.open("dict");
  w.key("ObjectA");
  w.string("sprite_" + std::to_string(i));
  w.key("ObjectB");
  // The last of the 50 joints names sprite_50, so at least 51 sprites are needed for each joint to
  // find both ends.
  w.string("sprite_" + std::to_string(i + 1));
  w.key("Type");
  w.integer(i % 7);
  w.key("UniqueName");
  w.string("joint" + std::to_string(i));
  w.close("dict");
}

void parallax(PlistWriter& w, int) {
  w.open("dict");
  w.key("Sprites");
  w.open("array");
  for (int s = 0; s < 3; ++s) {
    w.open("dict");
    w.key("RatioX");
    w.real(0.5);
    w.key("SpriteName");
    w.string("sprite_" + std::to_string(s));
    w.close("dict");
  }
  w.close("array");
  w.key("UniqueName");
  w.string("far");
  w.close("dict");
}

void worldBoundaries(PlistWriter& w) {
  w.key("WBInfo");
  w.open("dict");
  w.key("TagTop");
  w.integer(1);
  w.key("WBRect");
  w.string(rect(0, 0, 4000, 640));
  w.close("dict");
}

}  // namespace

std::string generateLevelFile(int sprites) {
  PlistWriter w;
  w.text() =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
  // Top-level keys go out in byte order, capitals before small letters, which puts SPRITES_INFO
  // ahead of SafeFrame.
  w.open("dict");
  section(w, "ANIMS_INFO", 100, animation);
  section(w, "BEZIER_INFO", 100, bezier);
  w.key("GameWorld");
  w.string(rect(0, 0, 4000, 640));
  w.key("Gravity");
  w.string(point(0, -10));
  section(w, "JOINTS_INFO", 50, joint);
  section(w, "PARALLAX_INFO", 1, parallax);
  section(w, "SPRITES_INFO", sprites, sprite);
  w.key("SafeFrame");
  w.string(point(480, 320));
  worldBoundaries(w);
  w.close("dict");
  w.text() += "</plist>\n";
  // text() yields a reference to a member, so without the move the whole file would be copied.
  return std::move(w.text());
}

}  // namespace bench
