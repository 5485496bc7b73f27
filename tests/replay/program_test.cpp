/*
 * Starts the built program as a separate process and checks what a caller can see of it: the exit
 * code, the output and the files it leaves. The usual path is to write a replay into a temporary
 * folder, call run(), then look at out() and err(), which hold the latest run only and so are read
 * before the next one. In these tests 0 stands for a run that did its work, 2 for refused input,
 * and 1 for a run that could not start or was stopped. Two tests go another way: one spawns the
 * program itself to send it signals, and SaveEvents drives a Game inside the test process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/event_log.h"
#include "game/game.h"
#include "game/replay_hash.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "persistence/database.h"

namespace {

// Runs the real program with its output in files, as a player's shell or a script would.
class Program : public ::testing::Test {
 protected:
  // Returns the program's exit code, or -1 when it did not exit by itself, for instance after a
  // crash. `environment` is put in front of the command, so it can be plain assignments such as
  // A=b or a whole `env -u NAME` prefix.
  int run(const std::string& arguments, const std::string& environment = "") {
    // The shell splits this line into words, which lets one `arguments` string carry several
    // flags. Input comes from /dev/null, so the program cannot wait on the terminal of whoever
    // runs the tests.
    std::string command = environment + " " + std::string(ZUMBO_PROGRAM) + " " + arguments + " >" +
                          dir.file("out") + " 2>" + dir.file("err") + " </dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file that does not exist reads as "", the same as an empty one; the signal test relies on
  // this while it waits for the event log to appear.
  std::string read(const std::string& name) const {
    std::ifstream in(dir.file(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes a replay file and returns its full path, ready to be put into the arguments of run().
  std::string replay(const std::string& name, const std::string& text) {
    dir.write(name, text);
    return dir.file(name);
  }
  std::string out() const { return read("out"); }
  std::string err() const { return read("err"); }

  engine::TempDir dir;
};

}  // namespace

TEST_F(Program, HelpAndVersion) {
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(out().find("--replay FILE"), std::string::npos);
  EXPECT_EQ(run("--version"), 0);
  // The whole output is compared here, not a part of it. The replay headers below carry the same
  // version, and a replay of another version is refused, so a new version number has to be changed
  // in them too.
  EXPECT_EQ(out(), "Zumbo v. 1.23\n");
}

TEST_F(Program, AWrongFlagPrintsTheUsageAndExits2) {
  // The flag stands last on the command line, so there is no word left to be its value.
  EXPECT_EQ(run("--replay"), 2);
  EXPECT_NE(err().find("--replay needs a value"), std::string::npos);
  EXPECT_NE(err().find("usage: zumbo"), std::string::npos);
}

TEST_F(Program, BadReplayLinesAreReportedWithTheirNumbersAndNothingIsPlayed) {
  std::string file = replay("bad.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\n3 down 1 2\n4 hop\n"
                            "5 up 1 2\n6 alert 0\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless --events " + dir.file("events")), 2);
  EXPECT_NE(err().find(file + ":5: 'hop' is no replay event"), std::string::npos) << err();
  EXPECT_NE(err().find(file + ":7: 'alert' takes"), std::string::npos) << err();
  EXPECT_NE(err().find("nothing was played"), std::string::npos);
  // The event log must not even be created: the replay is refused before anything is opened for
  // the run.
  EXPECT_FALSE(std::filesystem::exists(dir.file("events")));
}

TEST_F(Program, AReplayOfAnotherVersionIsRefused) {
  std::string file = replay("old.replay", "zumbo-replay 1\nversion v. 1.22\nseed 1\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless"), 2);
  EXPECT_NE(err().find("recorded with version 'v. 1.22'; this is version 'v. 1.23'"),
            std::string::npos)
      << err();
}

TEST_F(Program, AReplayOfAnotherLevelFileIsRefused) {
  // A resource directory whose level 1 differs from the one the replay was recorded on.
  std::filesystem::create_directories(dir.file("res/images"));
  // The same text goes to both places, so the file's hash is the same whichever of the two is
  // read.
  dir.write("res/level01.ptss", "<plist>this game's level 1</plist>\n");
  dir.write("res/levels/level01.ptss", "<plist>this game's level 1</plist>\n");
  std::string recordedOn = zumbo::sha256Hex("another level 1");
  std::string file = replay("other.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\nlevel 1\n"
                            "level-sha256 " +
                                recordedOn + "\n9 end\n");
  // The message must name both hashes, the one the replay carries and the one of the file found,
  // so that a player can tell which level file is the odd one.
  EXPECT_EQ(run("--replay " + file + " --headless --resources " + dir.file("res")), 2);
  EXPECT_NE(err().find("recorded on another level 1"), std::string::npos) << err();
  EXPECT_NE(err().find(recordedOn), std::string::npos);
  EXPECT_NE(err().find(zumbo::sha256Hex("<plist>this game's level 1</plist>\n")),
            std::string::npos);
}

TEST_F(Program, ALevelWithoutAFileSaysSo) {
  // Every level of the table has its file among the game's resources: a folder without them.
  std::filesystem::create_directories(dir.file("empty/images"));
  std::filesystem::create_directories(dir.file("empty/levels"));
  // The images/ and levels/ folders exist, so the check for the game's files passes and the run
  // gets as far as looking for the level's own file.
  EXPECT_EQ(
      run("--level 60 --resources " + dir.file("empty") + " --screenshot " + dir.file("x.png")), 2);
  EXPECT_NE(err().find("level 60 has no level file"), std::string::npos) << err();
  // The hash has its full 64 digits, so the replay itself parses and the complaint is about the
  // level file.
  std::string file = replay("far.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\nlevel 7\n"
                            "level-sha256 " +
                                std::string(64, '0') + "\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless --resources " + dir.file("empty")), 2);
  EXPECT_NE(err().find("level 7 has no level file"), std::string::npos) << err();
  // A damaged file sent --level 1 silently to the main menu, exit 0.
  dir.write("empty/levels/level01.ptss", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<di");
  // The file written above is cut off inside a tag. It exists, so it gets a message of its own
  // instead of the one for a missing level file.
  EXPECT_EQ(
      run("--level 1 --resources " + dir.file("empty") + " --screenshot " + dir.file("x.png")), 2);
  EXPECT_NE(err().find("level01.ptss holds no level (cut short or damaged); level 1 is not played"),
            std::string::npos)
      << err();
}

// With no display the game ran with no window at half a core until killed; with its files
// elsewhere it showed a black screen and exited 0. Both now say why and exit 1.
TEST_F(Program, NoDisplayOrNoGameFilesSayWhyAndExit1) {
  // No --headless and no --screenshot here, so the run needs a window. Unsetting the display
  // variables is not enough for Wayland, which looks for its default socket in XDG_RUNTIME_DIR;
  // the temporary folder has none.
  EXPECT_EQ(run("--documents " + dir.file("docs"),
                "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + dir.path()),
            1);
  EXPECT_NE(err().find("no display to open the game's window on"), std::string::npos) << err();
  dir.write("not-a-folder", "x");
  // Three ways to be wrong: a path that does not exist, a plain file, and a real folder that has
  // neither images/ nor levels/ in it.
  for (const std::string& resources : {dir.file("nowhere"), dir.file("not-a-folder"), dir.path()}) {
    SCOPED_TRACE(resources);
    EXPECT_EQ(run("--level 1 --screenshot " + dir.file("x.png") + " --resources " + resources), 1);
    EXPECT_NE(err().find("the game's files (images/, levels/) are not in " + resources +
                         ", which --resources names"),
              std::string::npos)
        << err();
    // The same folder now comes from the environment, and the message must name that source
    // instead of the flag, so the player knows which setting to change.
    EXPECT_EQ(run("--screenshot " + dir.file("x.png"), "ZUMBO_RESOURCES=" + resources), 1);
    EXPECT_NE(err().find("which ZUMBO_RESOURCES names"), std::string::npos) << err();
  }
}

// A replay ending at tick 2,000,000,000 ran for hours and a 1 GB line was read whole.
TEST_F(Program, AReplaysLengthAndLinesAreBounded) {
  const std::string head = "zumbo-replay 1\nversion v. 1.23\nseed 1\n";
  // The bound is a count of ticks: 648000 over the 21600 seconds of six hours is 30 ticks a
  // second.
  EXPECT_EQ(run("--headless --replay " + replay("far.replay", head + "2000000000 end\n")), 2);
  EXPECT_NE(err().find(":4: tick 2000000000 lies past 648000 (six hours of play)"),
            std::string::npos)
      << err();
  // '3 down 1 2' is 10 bytes and the spaces add 5000, which gives the 5010 of the message; the
  // line break is not counted. Without the length the line would be a valid event with blanks
  // after it.
  EXPECT_EQ(run("--headless --replay " +
                replay("wide.replay", head + "3 down 1 2" + std::string(5000, ' ') + "\n9 end\n")),
            2);
  EXPECT_NE(err().find(":4: the line is 5010 bytes long; a replay line has at most 1000"),
            std::string::npos)
      << err();
  std::string huge = head;
  // resize keeps the header and fills up with '#' to 65 MB, one more than the limit, as a single
  // comment line.
  huge.resize(65 << 20, '#');
  EXPECT_EQ(run("--headless --replay " + replay("huge.replay", huge)), 2);
  EXPECT_NE(err().find("is larger than 64 MB"), std::string::npos) << err();
  std::string bad = head;
  // With one report for each of the 100000 lines the output would be far longer than the 10000
  // bytes allowed below, so the reports have to stop early and say so.
  for (int i = 0; i < 100000; ++i) bad += "hop\n";
  EXPECT_EQ(run("--headless --replay " + replay("bad.replay", bad + "9 end\n")), 2);
  EXPECT_NE(err().find("too many bad lines; the rest was not read"), std::string::npos);
  EXPECT_LT(err().size(), 10000u);
}

// --headless ignored SIGINT and SIGTERM: SDL caught them and the headless loop never looked.
TEST_F(Program, AHeadlessRunStopsCleanlyOnSigintAndSigterm) {
  // The hash is taken from the level file when the test runs, so an edit of level 1 does not get
  // this replay refused.
  std::string level = std::string(ZUMBO_SOURCE_DIR) + "/assets/levels/level01.ptss";
  // The end tick is one below the limit of 648000, which makes the run about as long as a replay
  // may be and leaves time for the signal to arrive in the middle of it.
  std::string file = replay("long.replay", "zumbo-replay 1\nversion v. 1.23\nseed 1\nlevel 1\n"
                                           "level-sha256 " +
                                               *zumbo::fileSha256Hex(level) + "\n647999 end\n");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // The loop further down takes a non-empty log as the sign that the run has begun. The log of
    // the SIGINT pass, if left here, would let SIGTERM go out before the second program was ready.
    std::filesystem::remove(dir.file("events"));
    // run() returns only when the program has ended and gives no process id, so the program is
    // spawned directly here. argv holds pointers into the strings of args, so args must stay
    // unchanged until the spawn; the null pointer marks the end of the list.
    std::vector<std::string> args = {ZUMBO_PROGRAM, "--replay", file, "--headless", "--events",
                                     dir.file("events")};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, dir.file("out").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addopen(&files, 2, dir.file("err").c_str(), O_WRONLY | O_CREAT, 0644);
    // As a terminal's shell starts it: the signals do what they do by default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    // A signal that is ignored stays ignored in a spawned program. A test run that was itself
    // started with SIGINT ignored, as a shell does for background jobs, would otherwise hand that
    // on.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The set of signals above has an effect only with this flag.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, ZUMBO_PROGRAM, &files, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    // Sent as soon as the run has begun, long before it could end of itself.
    while (read("events").empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(pid, signal);
    // WIFEXITED is true only if the program caught the signal and then returned by itself; death
    // by the signal's default action fails the test before the exit code is looked at.
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 1) << err();
    EXPECT_NE(err().find("stopped by a signal at tick "), std::string::npos) << err();
    EXPECT_NE(err().find(", before the replay's end"), std::string::npos);
    // The events logged before the stop must still be in the file.
    EXPECT_NE(read("events").find("\"level_start\""), std::string::npos);
  }
}

TEST_F(Program, AHeadlessReplayRunsToItsEndAndLeavesThePlayersStoreAlone) {
  // With no level line the replay starts at the launch of the game; it holds one tap, from tick 10
  // to 12, and ends at tick 45.
  std::string file = replay("launch.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 5\n"
                            "10 down 240 160\n12 up 240 160\n45 end\n");
  // The folder is made beforehand and named as the player's documents, so anything the replay
  // saved there would show as an entry in it.
  std::filesystem::create_directory(dir.file("docs"));
  EXPECT_EQ(run("--replay " + file + " --headless --screenshot " + dir.file("end.png"),
                "ZUMBO_DOCUMENTS=" + dir.file("docs")),
            0)
      << err();
  EXPECT_TRUE(std::filesystem::exists(dir.file("end.png")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("docs")));
}

// A headless replay starts without the libraries of sound and pictures, which it never uses:
// with their decoders they were a quarter of what the program loaded at its start. A picture
// loads the one it needs when it is taken.
TEST_F(Program, AHeadlessReplayLoadsNeitherTheSoundNorThePictureLibrary) {
  std::string file = replay("launch.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 5\n"
                            "10 down 240 160\n12 up 240 160\n45 end\n");
  // The dynamic loader names each library it loads.
  EXPECT_EQ(run("--replay " + file + " --headless", "LD_DEBUG=files"), 0) << err();
  // The loader writes its trace to standard error. Finding a library that is loaded proves that
  // the trace works; without this check the two absences below would also hold for an empty trace.
  EXPECT_NE(err().find("libSDL2_ttf"), std::string::npos) << err();
  EXPECT_EQ(err().find("libSDL2_mixer"), std::string::npos);
  EXPECT_EQ(err().find("libSDL2_image"), std::string::npos);
  // The same run with a picture: now the image library must turn up in the trace, and the picture
  // must be written.
  EXPECT_EQ(run("--replay " + file + " --headless --screenshot " + dir.file("end.png"),
                "LD_DEBUG=files"),
            0)
      << err();
  EXPECT_NE(err().find("libSDL2_image"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.file("end.png")));
}

// The phone edition kept its progress in "ZumboFree"; the desktop's folder is "Zumbo", beside it.
TEST_F(Program, SavesInTheFormerFolderMoveToTheNewOneOnceAndWhole) {
  namespace fs = std::filesystem;
  // A store as the game writes it, with progress on two levels.
  ASSERT_EQ(run("--screenshot " + dir.file("x.png"), "ZUMBO_DOCUMENTS=" + dir.file("made")), 0)
      << err();
  {
    // The inner block ends this store's life before its folder is copied.
    zumbo::Database store(dir.file("made"), 60, 5);
    ASSERT_TRUE(store.setLevelInfo(
        {.id = 1, .level_unlocked = 1, .total_score = 4200, .star1 = 1, .star2 = 1, .star3 = 1}));
  }
  const std::string data = dir.file("data");
  fs::create_directories(data + "/Zumbo");
  fs::copy(dir.file("made"), data + "/Zumbo/ZumboFree", fs::copy_options::recursive);
  // The bytes are kept from before the move and compared after each of the two runs, which shows
  // that the file arrives unchanged and stays so.
  const std::string levels = read("made/" + std::string(zumbo::Database::kLevelsFile));
  // ZUMBO_DOCUMENTS would name a folder outright, so it is unset to let the program work out its
  // folder from XDG_DATA_HOME.
  const std::string env = "env -u ZUMBO_DOCUMENTS XDG_DATA_HOME=" + data;

  ASSERT_EQ(run("--screenshot " + dir.file("x.png"), env), 0) << err();
  EXPECT_NE(err().find("moved the saved progress"), std::string::npos) << err();
  EXPECT_FALSE(fs::exists(data + "/Zumbo/ZumboFree"));
  EXPECT_EQ(read("data/Zumbo/Zumbo/" + std::string(zumbo::Database::kLevelsFile)), levels);
  zumbo::Database moved(data + "/Zumbo/Zumbo", 60, 5);
  // Opening the moved folder as a store shows that it can still be used, beyond its bytes being
  // equal.
  EXPECT_EQ(moved.getLevelInfo(2)[1], 1) << "level 2 unlocked by the win on level 1";

  // The second run finds no former folder any more, so it must say nothing of a move and leave the
  // levels file as it was.
  ASSERT_EQ(run("--screenshot " + dir.file("x.png"), env), 0) << err();
  EXPECT_EQ(err().find("moved"), std::string::npos) << "only once: " << err();
  EXPECT_EQ(read("data/Zumbo/Zumbo/" + std::string(zumbo::Database::kLevelsFile)), levels);
}

TEST(SaveEvents, EverySaveOfTheStoreIsLoggedWithItsFile) {
  engine::TestRuntime rt;
  zumbo::Game game(rt.engine());
  // The log takes its tick from this function; a constant 3 makes the expected lines exact. It is
  // set before create(), so that the saves made while the store is created are logged too.
  game.events = std::make_shared<zumbo::EventLog>([] { return 3LL; });
  ASSERT_TRUE(game.store.create());
  ASSERT_TRUE(game.store.setMusic(0.5));
  // Creating the store saves the levels and then the options; setting the music saves the options
  // again. The list is compared whole, so an extra save or another order fails as well.
  EXPECT_EQ(game.events->linesOf("save"),
            (std::vector<std::string>{R"({"tick": 3, "event": "save", "file": "levels.data"})",
                                      R"({"tick": 3, "event": "save", "file": "options.data"})",
                                      R"({"tick": 3, "event": "save", "file": "options.data"})"}));
}

TEST_F(Program, ALevelStartedDirectlyRunsAndLogsItsEventsToStandardOutput) {
  // '--events -' sends the log to standard output, where out() finds it. The text looked for stops
  // after the level number, so further fields may follow it.
  EXPECT_EQ(run("--level 2 --screenshot " + dir.file("level2.png") + " --ticks 3 --events -"), 0)
      << err();
  EXPECT_NE(out().find(R"({"tick": 0, "event": "level_start", "level": 2)"), std::string::npos)
      << out();
  EXPECT_TRUE(std::filesystem::exists(dir.file("level2.png")));
}

TEST_F(Program, AReplayFromTheLaunchGoesThroughTheMenusIntoALevel) {
  // PLAY on the main menu, then level 1 on the selector, where the scene events put them.
  std::string file = replay("menus.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 3\n"
                            "40 down 240 110\n41 up 240 110\n"
                            "60 down 127 130\n61 up 127 130\n100 end\n");
  ASSERT_EQ(run("--replay " + file + " --headless --events -"), 0) << err();
  std::string log = out();
  auto menu = log.find(R"("event": "scene", "name": "main_menu")");
  auto selector = log.find(R"("event": "scene", "name": "level_selector")");
  auto level = log.find(R"("event": "level_start", "level": 1)");
  // These checks come before the comparisons because npos is the largest value of its type: a
  // missing level_start would otherwise pass as lying after the selector.
  ASSERT_NE(menu, std::string::npos) << log;
  ASSERT_NE(selector, std::string::npos) << log;
  ASSERT_NE(level, std::string::npos) << log;
  EXPECT_LT(menu, selector);
  EXPECT_LT(selector, level);
  // The store was made in the replay's own documents, and its saves were logged.
  EXPECT_NE(log.find(R"("event": "save", "file": "levels.data")"), std::string::npos);
}
