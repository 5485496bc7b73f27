#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/temp_dir.h"

namespace {

std::string toolOutput(const std::string& arguments) {
  std::string command = std::string(ZUMBO_TOOL) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(LevelDump, PrintsTheRecordsAsJsonWithSortedKeysAndAbsentValuesLeftOut) {
  std::string fixtures = LOADER_FIXTURES;
  EXPECT_EQ(toolOutput("level-dump " + fixtures + "/value_forms.ptss"),
            fileText(fixtures + "/value_forms.expected.json"));
}

TEST(LevelDump, EscapesTextsForJson) {
  // Quotes, backslashes and control characters in a text must not break the JSON.
  engine::TempDir dir;  // a folder of its own: other runs of the suite may be going on
  std::string path = dir.file("escapes.ptss");
  std::ofstream(path) << "<dict>\n\t<key>SPRITES_INFO</key>\n\t<array>\n\t\t<dict>\n"
                         "\t\t\t<key>UniqueName</key>\n\t\t\t<string>a\"b\\c\td</string>\n"
                         "\t\t</dict>\n\t</array>\n</dict>\n";
  EXPECT_NE(toolOutput("level-dump " + path).find(R"("UniqueName": "a\"b\\c\u0009d")"),
            std::string::npos);
}

TEST(LevelDump, TextsThatAreNotUtf8StillGiveValidJson) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"caf\xc3\xa9 \xe2\x98\x85 \xf0\x9f\x8e\x88", "caf\xc3\xa9 \xe2\x98\x85 \xf0\x9f\x8e\x88"},
      {"a\xff!", "a\\ufffd!"},                    // a byte no UTF-8 text holds
      {"\xc3", "\\ufffd"},                        // a sequence cut short at the end
      {"\xc0\xaf", "\\ufffd\\ufffd"},             // an overlong '/'
      {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // a surrogate half
  };
  engine::TempDir dir;
  std::string path = dir.file("bytes.ptss");
  for (const auto& c : cases) {
    std::ofstream(path) << "<dict>\n\t<key>SPRITES_INFO</key>\n\t<array>\n\t\t<dict>\n"
                           "\t\t\t<key>UniqueName</key>\n\t\t\t<string>"
                        << c.text << "</string>\n\t\t</dict>\n\t</array>\n</dict>\n";
    EXPECT_NE(toolOutput("level-dump " + path).find("\"UniqueName\": \"" + c.json + "\""),
              std::string::npos)
        << c.json;
  }
}
