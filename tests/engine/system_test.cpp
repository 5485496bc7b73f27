/*
 * Checks the engine's system services through their visible results: formatted numbers, alert text
 * and answers, opened links, directory choice, network reachability and frame listeners. Tests
 * that need a running engine each build a TestRuntime, act through its system services or listener
 * list, and read back what was recorded or passed to a callback. The number, alert text and
 * directory choice tests call plain functions instead. Files are written under a TempDir or the
 * runtime's own documents folder, and environment variables set along the way are removed again
 * before the defaults are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/system/alert_text.h"
#include "engine/system/number_format.h"
#include "engine/system/reachability.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

TEST(NumberFormat, GroupsDigitsByThree) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // The values sit on both sides of the first separator (999 and 1,000) and cover a leading group
  // of one, two and three digits. INT64_MIN has no positive counterpart in 64 bits, so a formatter
  // that simply negated its input would overflow here.
  const Case cases[] = {{0, "0"},
                        {999, "999"},
                        {1000, "1,000"},
                        {123456, "123,456"},
                        {1234567, "1,234,567"},
                        {-45000, "-45,000"},
                        {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text);
}

// The rate prompt asks its question in the title; a message box whose title bar is cut short or
// missing must still show it.
TEST(Alerts, MessageBoxTextCarriesTheTitleAboveTheMessage) {
  struct Case {
    const char* title;
    const char* message;
    const char* text;
  };
  // The blank line belongs between two texts that are both present; with one of them empty, the
  // other stands alone without stray newlines.
  const Case cases[] = {
      {"If you enjoy using Zumbo, would you mind taking a moment to rate it?", "Rate Zumbo",
       "If you enjoy using Zumbo, would you mind taking a moment to rate it?\n\n"
       "Rate Zumbo"},
      {"Exit ZUMBO", "Are you sure you want to exit?",
       "Exit ZUMBO\n\nAre you sure you want to exit?"},
      {"Note", "", "Note"},
      {"", "Only a message", "Only a message"},
      {"", "", ""}};
  for (const auto& c : cases) EXPECT_EQ(alertBoxText(c.title, c.message), c.text) << c.title;
}

TEST(Alerts, AreRecordedAndAnsweredWithTheButtonIndex) {
  TestRuntime rt;
  // The index starts at -1, which no button has, so the checks below can pass only once the
  // callback has run.
  AlertEvent got{"", -1};
  rt.engine().system().showAlert("Exit", "Really?", {"Yes", "No"},
                                 [&](const AlertEvent& e) { got = e; });
  ASSERT_EQ(rt.alerts().size(), 1u);
  // The stored buttons count from 0 but answers count from 1: buttons[1] is "No", and answering 2
  // picks it.
  EXPECT_EQ(rt.alerts()[0].buttons[1], "No");
  // A refused answer must leave the alert waiting, since the next line still answers it.
  EXPECT_FALSE(rt.engine().system().answerAlert(rt.alerts()[0].id, 3));  // no third button
  EXPECT_TRUE(rt.answerAlert(2));
  EXPECT_EQ(got.action, "clicked");
  EXPECT_EQ(got.index, 2);
  EXPECT_TRUE(rt.alerts().empty());

  int id =
      rt.engine().system().showAlert("Note", "", {"OK"}, [&](const AlertEvent& e) { got = e; });
  // Cancelling also reaches the callback. The variable still holds "clicked" from the first alert,
  // so "cancelled" shows that this second callback ran.
  rt.engine().system().cancelAlert(id);
  EXPECT_EQ(got.action, "cancelled");
}

TEST(SystemServices, LinksAreRecordedHeadlessAndExitIsRequested) {
  TestRuntime rt;
  rt.engine().system().openURL("https://example.org/store");
  EXPECT_EQ(rt.engine().system().openedURLs().back(), "https://example.org/store");
  EXPECT_FALSE(rt.engine().system().exitRequested());
  rt.engine().system().requestExit();
  EXPECT_TRUE(rt.engine().system().exitRequested());
  // Two calls must agree: the id has to stay the same between them.
  EXPECT_EQ(rt.engine().system().hardwareId(), rt.engine().system().hardwareId());
  EXPECT_NE(rt.engine().system().deviceModel().find("desktop"), std::string::npos);
}

TEST(Directories, ReadLinesAndExistence) {
  TestRuntime rt;
  const auto& docs = rt.engine().system().documents();
  {
    // Binary mode keeps the bytes as written, and the block closes the stream so that the lines
    // are on disk before they are read. The text mixes both line endings and ends without one, yet
    // gives three clean lines.
    std::ofstream out(docs.path("lines.txt"), std::ios::binary);
    out << "first\r\nsecond\nthird";
  }
  EXPECT_TRUE(docs.exists("lines.txt"));
  EXPECT_FALSE(docs.exists("missing.txt"));
  EXPECT_FALSE(docs.readLines("missing.txt").has_value());
  EXPECT_EQ(*docs.readLines("lines.txt"), (std::vector<std::string>{"first", "second", "third"}));
}

TEST(Reachability, NeedsADefaultRouteOnAnInterfaceThatIsUp) {
  TempDir scratch;  // a folder of its own: other runs of the suite may be going on
  std::string table = scratch.file("route");
  // Opening the stream truncates the file, so each call replaces the whole table, and the stream
  // is closed on return, before the table is read.
  auto write = [&](const std::string& body) {
    std::ofstream out(table);
    out << "Iface\tDestination\tGateway\n" << body;
  };
  write("nosuchif0\t00000000\t0101A8C0\n");
  EXPECT_FALSE(hasNetworkRoute(table));  // a default route on an interface that is not up
  write("lo\t0000007F\t00000000\n");
  EXPECT_FALSE(hasNetworkRoute(table));
  EXPECT_FALSE(hasNetworkRoute("/nonexistent/route"));

  TestRuntime rt;
  bool online = true;
  // The callback captures the variable by reference, so changing it below must show in the next
  // query without setting the callback again.
  rt.engine().system().setReachability([&] { return online; });
  EXPECT_TRUE(rt.engine().system().isNetworkReachable());
  online = false;
  EXPECT_FALSE(rt.engine().system().isNetworkReachable());
}

TEST(FrameListeners, AddingOrRemovingDuringDispatchIsSafe) {
  TestRuntime rt;
  auto& frames = rt.engine().frameListeners();
  std::string log;
  // Declared ahead of the first listener, which captures it by reference and reads it during the
  // tick, after the second add has filled it in.
  ListenerId second = 0;
  frames.add([&](const FrameEvent&) {
    log += "a";
    frames.remove(second);  // removed before its turn: not called
    frames.add([&](const FrameEvent&) { log += "n"; });
  });
  second = frames.add([&](const FrameEvent&) { log += "b"; });
  rt.ticks(1);
  EXPECT_EQ(log, "a");
  // The first tick logs "a" alone, as the listener added during it has to wait. The second logs
  // "a" and then that one's "n", giving "aan"; the one added in this tick waits in turn. Removing
  // the same id again must do no harm.
  rt.ticks(1);
  EXPECT_EQ(log, "aan");
}

TEST(Directories, FlagBeatsEnvironmentBeatsDefault) {
  TempDir scratch;
  std::filesystem::path root = scratch.path();
  std::string flagDocs = (root / "flag-docs").string(), envDocs = (root / "env-docs").string();
  setenv("ZUMBO_DOCUMENTS", envDocs.c_str(), 1);
  setenv("ZUMBO_RESOURCES", "/env/resources", 1);
  // argv needs writable char pointers, which data() of a non-const string gives.
  std::string flagName = "--documents";
  char* argv[] = {const_cast<char*>("zumbo"), flagName.data(), flagDocs.data()};
  auto choice = chooseDirectories(3, argv, "Zumbo", "Test");
  EXPECT_EQ(choice.documents, flagDocs);
  EXPECT_FALSE(choice.documentsByDefault);
  EXPECT_EQ(choice.resources, "/env/resources");
  EXPECT_EQ(choice.resourcesNamedBy, "ZUMBO_RESOURCES");
  EXPECT_EQ(choice.resourcesLookedIn, std::vector<std::string>{"/env/resources"});
  EXPECT_TRUE(std::filesystem::is_directory(flagDocs));  // made ready for the first save
  // With a count of 1 the flag and its value, still in argv, must be ignored, so the environment
  // decides.
  choice = chooseDirectories(1, argv, "Zumbo", "Test");
  EXPECT_EQ(choice.documents, envDocs);
  EXPECT_FALSE(choice.documentsByDefault);
  // The environment belongs to the whole process: left set, these would hide the defaults checked
  // next and reach later tests.
  unsetenv("ZUMBO_DOCUMENTS");
  unsetenv("ZUMBO_RESOURCES");
  // The default: beside the program, then as installed, the same way up from the program and
  // in the install's own folder; a message can name them all.
  choice = chooseDirectories(1, argv, "Zumbo", "Test");
  EXPECT_TRUE(choice.documentsByDefault);
  EXPECT_EQ(choice.resourcesNamedBy, "");
  ASSERT_EQ(choice.resourcesLookedIn.size(), 3u);
  EXPECT_TRUE(choice.resourcesLookedIn[0].ends_with("/assets"));
  EXPECT_TRUE(choice.resourcesLookedIn[1].ends_with("/assets"));
  EXPECT_TRUE(choice.resourcesLookedIn[2].starts_with("/"));
  EXPECT_TRUE(choice.resourcesLookedIn[2].ends_with("/assets"));
}
