/*
 * Checks how tables are saved to and loaded from text files, with each test working in a temporary
 * directory of its own. The loading tests write raw text by hand and compare the table that comes
 * back. The saving tests go through Save, then look at the file, the table it loads as and the
 * names left in the directory. Two of them fork a child that fails or dies during a save, while
 * the parent judges what is left on disk.
 */
#include "persistence/load_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/testing/temp_dir.h"
#include "persistence/atomic_file.h"
#include "persistence/table_text.h"

using namespace zumbo;

using engine::TempDir;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A levels-like record large enough that a write takes several system calls' time.
Table progress(double seed, int levels = 60) {
  Table table;
  for (int level = 1; level <= levels; ++level) {
    SubTable record;
    // Values never repeat between seeds: progress(1) holds 1014 to 1853 and progress(2) holds 2014
    // to 2853. A mix of the two versions can therefore equal neither.
    for (int field = 0; field < 14; ++field)
      record["field" + std::to_string(field)] = seed * 1000 + level * 14 + field;
    table[static_cast<double>(level)] = record;
  }
  return table;
}

// One input text and the whole table it must load as, so an entry wrongly kept fails the case just
// as a lost one does. The label is printed on failure.
struct DamagedCase {
  const char* what;
  std::string text;
  Table expected;
};

Table sub(double key, SubTable map) {
  return Table{{key, std::move(map)}};
}

TEST(LoadSave, DamagedFilesLoadAsFarAsTheyAreSound) {
  TempDir dir;
  const std::string a = "a", b = "b", x = "x";
  // The text contains zero bytes, so its length has to come from sizeof, less one for the
  // terminator. A conversion from a plain char pointer would stop at the first zero.
  const char garbage[] = "\x01\xff\x00=\x7f\x80~music=0.6~\x00\x00";
  // Damage costs only the entry it sits in, and a later entry for a key replaces an earlier one.
  // In "1:star1=0~1:sta" the last piece has no =, so level 1 keeps star1 alone.
  const DamagedCase cases[] = {
      {"no final separator", "a=1~b=2", {{a, 1.0}, {b, 2.0}}},
      {"empty entry", "a=1~~b=2~", {{a, 1.0}, {b, 2.0}}},
      {"entry without =", "a=1~junk~b=2~", {{a, 1.0}, {b, 2.0}}},
      {"nothing after =", "a=~b=2~", {{b, 2.0}}},
      {"empty value", "a==1~b=2~", {{b, 2.0}}},
      {"empty key", "==1~b=2~", {{b, 2.0}}},
      {"empty nested key", "::a=1~b=2~", {{b, 2.0}}},
      {"further pieces ignored", "a=1=2~", {{a, 1.0}}},
      {"truncated nested subkey", "1:star1=0~1:sta", sub(1, {{std::string("star1"), 0.0}})},
      {"truncated nested value", "1:star1=0~1:star2=", sub(1, {{std::string("star1"), 0.0}})},
      {"nested without key", ":x=1~a=1~", {{a, 1.0}}},
      {"nested without subkey", "k::x=1~a=1~", {{a, 1.0}}},
      {"extra nesting ignored", "3:star1=0:9~", sub(3, {{std::string("star1"), 0.0}})},
      {"spaces around numbers", " 3 :x= 0x10 ~", sub(3, {{x, 16.0}})},
      {"later nested wins over plain", "a=1~a:x=2~", {{a, SubTable{{x, 2.0}}}}},
      {"later plain wins over nested", "a:x=2~a=1~", {{a, 1.0}}},
      {"flags are exact", "a=true~b=True~", {{a, true}, {b, std::string("True")}}},
      {"only separators", "~~~~", {}},
      // Damage forms no entry: a key that is neither a number nor a name, a value with a
      // control character. (It was kept as an unknown entry and written back at every save.)
      {"binary garbage", std::string(garbage, sizeof garbage - 1), {{std::string("music"), 0.6}}},
      {"a key with a space", "my key=1~b=2~", {{b, 2.0}}},
      {"a value with a control byte", "a=x\x01y~b=2~", {{b, 2.0}}},
      {"a nested subkey of bytes", "1:\xc3\xa9=1~b=2~", {{b, 2.0}}},
      {"names and texts a later game may write", "cloud.sync-id_2=caf\xc3\xa9 au lait~",
       {{std::string("cloud.sync-id_2"), std::string("caf\xc3\xa9 au lait")}}},
  };
  for (const auto& c : cases) {
    writeFile(dir.file("damaged.data"), c.text);
    EXPECT_EQ(load_save::Load(dir.file("damaged.data")), c.expected) << c.what;
  }
}

// A 45 MB options file made the start ten times slower: every read took it whole.
TEST(LoadSave, AFileFarPastAnyRealSizeIsReadOnlyToItsFirstMegabyte) {
  TempDir dir;
  std::string text = "music=0.3~";
  while (text.size() < load_save::kLargestFile - 5) text += "pad=1234567~";
  text += "late=1~sound=0.2~";
  text += std::string(3 << 20, 'x');
  writeFile(dir.file("huge.data"), text);
  auto table = load_save::Load(dir.file("huge.data"));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at(std::string("music")), TableValue(0.3));
  EXPECT_FALSE(table->count(std::string("late"))) << "cut at the last whole entry";
  EXPECT_FALSE(table->count(std::string("sound")));
  auto inspection = load_save::Inspect(dir.file("huge.data"));
  ASSERT_TRUE(inspection);
  EXPECT_TRUE(inspection->cut);
  // The piece lost at the limit is reported by the cut flag and not counted as stray.
  EXPECT_EQ(inspection->strayBytes, 0u);
  writeFile(dir.file("small.data"), "music=0.3~\x01\x02=\x03~~junk~");
  inspection = load_save::Inspect(dir.file("small.data"));
  EXPECT_FALSE(inspection->cut);
  // The two damaged entries have 4 bytes each and one separator each, which makes 10. The empty
  // entry between them adds nothing.
  EXPECT_EQ(inspection->strayBytes, 10u);
}

TEST(LoadSave, SaveReplacesTheContentAndLoadReadsItBack) {
  TempDir dir;
  std::string path = dir.file("levels.data");
  ASSERT_TRUE(load_save::Save(progress(1), path));
  Table small{{std::string("music"), 0.6}};
  // The second table is far shorter than the first, so any remains of the old content would show
  // in the exact text below.
  ASSERT_TRUE(load_save::Save(small, path));
  EXPECT_EQ(readFile(path), "music=0.6~");
  EXPECT_EQ(load_save::Load(path), small);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"levels.data"});
}

TEST(LoadSave, LoadFailsOnlyWhenTheFileCannotBeOpened) {
  TempDir dir;
  EXPECT_FALSE(load_save::Load(dir.file("missing.data")));
  // A directory counts as a file that cannot be opened, whereas an empty file is a valid table
  // without entries.
  EXPECT_FALSE(load_save::Load(dir.path()));
  writeFile(dir.file("empty.data"), "");
  EXPECT_EQ(load_save::Load(dir.file("empty.data")), Table{});
  writeFile(dir.file("old.data"), "3:star1=1~name=level01");
  Table expected{{3.0, SubTable{{std::string("star1"), 1.0}}},
                 {std::string("name"), std::string("level01")}};
  EXPECT_EQ(load_save::Load(dir.file("old.data")), expected);
}

TEST(LoadSave, SaveIntoAMissingDirectoryFailsCleanly) {
  TempDir dir;
  EXPECT_FALSE(load_save::Save(progress(1), dir.file("no/such/levels.data")));
}

// A full disk: the file size limit makes the write fail part way, in a child process.
TEST(LoadSave, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  std::string path = dir.file("levels.data");
  Table old{{std::string("music"), 0.6}};
  ASSERT_TRUE(load_save::Save(old, path));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action of SIGXFSZ would kill the child at the limit. With the signal ignored the
    // write returns an error, which Save can then report.
    signal(SIGXFSZ, SIG_IGN);
    // 512 bytes cannot hold the 840 values of progress(2). The limit is set after the fork, so it
    // binds the child alone.
    rlimit limit{512, 512};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Leaves at once, so the child neither runs the TempDir destructor on the directory the parent
    // still needs nor carries on with the tests. Code 0 means Save returned false, as wanted.
    _exit(load_save::Save(progress(2), path) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
  EXPECT_EQ(load_save::Load(path), old);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"levels.data"});
}

TEST(LoadSave, RemoveOrphansTakesOnlyThisFilesTemporaries) {
  TempDir dir;
  // Just the second name goes: the others have a shorter ending, another file's name in front, or
  // something after the ending.
  for (const char* name : {"levels.data", "levels.data.tmp-a1B2c3", "levels.data.tmp-x",
                           "options.data.tmp-a1B2c3", "levels.data.tmp-a1B2c3.bak"})
    writeFile(dir.file(name), "x=1~");
  atomic_file::removeOrphans(dir.file("levels.data"));
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"levels.data", "levels.data.tmp-a1B2c3.bak",
                                      "levels.data.tmp-x", "options.data.tmp-a1B2c3"}));
}

// A writer saving in a tight loop is killed at random moments; the file must always hold
// one whole version, and the temporaries the kills leave behind are cleaned up.
TEST(LoadSave, KilledWriterLeavesTheOldOrTheNewFile) {
  TempDir dir;
  std::string path = dir.file("levels.data");
  const Table first = progress(1), second = progress(2);
  const std::string firstText = table_text::encode(first), secondText = table_text::encode(second);
  ASSERT_TRUE(load_save::Save(first, path));
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int killedMidWrite = 0;
  // The counter hides the system call of the same name, hence the :: in the call below.
  for (int kill = 0; kill < 250; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test run that was cut short
      // Starts with the second version, since the file holds the first, and then alternates so
      // that successive saves change the content.
      for (long n = 0;; ++n) load_save::Save(n % 2 ? first : second, path);
    }
    usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(child, SIGKILL);
    // Waiting makes sure the writer is gone before the file is read, and leaves no zombie behind.
    waitpid(child, nullptr, 0);
    // Byte equality with one version is stronger than loading equal, and much quicker.
    std::string content = readFile(path);
    ASSERT_TRUE(content == firstText || content == secondText) << "torn file after kill " << kill;
    // A leftover may be counted again after later kills, so the number shows that some kill hit a
    // save, not how many did.
    if (dir.entries().size() > 1) ++killedMidWrite;
  }
  EXPECT_TRUE(load_save::Load(path) == first || load_save::Load(path) == second);
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a save";
  // No writer is alive any more, so no temporary removed here can still be in use.
  atomic_file::removeOrphans(path);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"levels.data"});
}

}  // namespace
