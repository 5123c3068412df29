/*
 * Checks FileSystemWriter against a real temporary folder. Bytes land exactly under a UTF-8
 * Cyrillic name, and a second write replaces the file whole. A link or FIFO in the file's place is
 * replaced rather than followed or opened, and a failed write leaves the old file as it was. The
 * fixture makes a fresh folder for each test and removes it afterwards. FailingDisk,
 * ReadOnlyFolder and a private small tmpfs bring about the failures, and namesIn after each write
 * shows that no temporary file is left behind.
 */
#include "ui/FileSystemWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FailingDisk.h"
#include "ReadOnlyFolder.h"

namespace gaspipe {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Truncates, so an existing file is replaced rather than extended.
void putFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// The names in a folder, so a test sees any file a writer left behind.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Sorted, so the comparison does not depend on the order the directory lists its entries.
  std::sort(names.begin(), names.end());
  return names;
}

class FileSystemWriterTest : public testing::Test {
protected:
  FileSystemWriterTest() {
    std::string pattern = (fs::temp_directory_path() / "gaspipe-writer-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the pattern in place, giving each test a folder of its own.
    folder = ::mkdtemp(pattern.data());
    // The u8 literal builds the path from UTF-8 bytes whatever the locale is.
    report = folder / fs::path(u8"Отчет.doc");
  }
  ~FileSystemWriterTest() override {
    // Owner permissions are added back first, so remove_all can go into a folder a test has made
    // read-only.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  // The writer takes paths as UTF-8 in a std::string, so the folder's u8string is copied byte for
  // byte and the name appended.
  std::string utf8Path(const std::string& name) const {
    const std::u8string base = folder.u8string();
    return std::string(base.begin(), base.end()) + "/" + name;
  }
  std::string reportPath() const { return utf8Path("Отчет.doc"); }

  fs::path folder;
  fs::path report;
  FileSystemWriter writer;
};

TEST_F(FileSystemWriterTest, shouldWriteBytesUnderACyrillicName) {
  // The explicit length of 15 (6 + 5 + 1 + 3) keeps the embedded NUL byte and the non-ASCII bytes
  // in the content.
  const std::string bytes("<html>\xCE\xF2\xF7\xE5\xF2\0end", 15);

  ASSERT_TRUE(writer.write(reportPath(), bytes));

  EXPECT_EQ(contentOf(report), bytes);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
}

TEST_F(FileSystemWriterTest, shouldReplaceALongerEarlierContentWhole) {
  // A longer first content is written first, so a writer that did not cut the file off would leave
  // its tail behind the short one.
  ASSERT_TRUE(writer.write(reportPath(), "a much longer first content"));

  ASSERT_TRUE(writer.write(reportPath(), "short"));

  EXPECT_EQ(contentOf(report), "short");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
}

TEST_F(FileSystemWriterTest, shouldFailWhereNoFileCanBeMade) {
  // An empty name gives the folder's own path with a trailing slash.
  EXPECT_FALSE(writer.write(utf8Path(""), "x"));  // the folder itself
  EXPECT_FALSE(writer.write(utf8Path("missing/report.doc"), "x"));
  fs::create_directory(report);
  EXPECT_FALSE(writer.write(reportPath(), "x"));  // a folder in the file's place

  // The folder made in the report's place is still the only entry, untouched.
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
  EXPECT_TRUE(fs::is_directory(report));
}

TEST_F(FileSystemWriterTest, aLinkInTheFilesPlaceIsReplacedAndItsTargetKept) {
  const fs::path target = folder / "elsewhere.txt";
  putFile(target, "somebody else's file");
  // A relative link, so it resolves inside the test folder.
  fs::create_symlink(target.filename(), report);

  ASSERT_TRUE(writer.write(reportPath(), "report"));

  EXPECT_FALSE(fs::is_symlink(report));
  EXPECT_EQ(contentOf(report), "report");
  EXPECT_EQ(contentOf(target), "somebody else's file");
}

TEST_F(FileSystemWriterTest, aFifoInTheFilesPlaceIsReplacedWithoutBeingOpened) {
  ASSERT_EQ(::mkfifo(report.c_str(), 0600), 0);
  // A reader keeps the FIFO open, so a writer that opened it would go through
  // instead of blocking; the test then fails rather than hangs.
  const int reader = ::open(report.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  const bool written = writer.write(reportPath(), "report");

  char byte = 0;
  // Non-blocking, this read returns 0 or -1 when nothing was written into the FIFO; a byte here
  // would mean the writer opened the FIFO.
  const ssize_t received = ::read(reader, &byte, 1);
  ::close(reader);
  EXPECT_TRUE(written);
  EXPECT_LE(received, 0) << "nothing went into the FIFO";
  // Reading a FIFO that is still there would block.
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(report)));
  EXPECT_EQ(contentOf(report), "report");
}

// room is the number of bytes the disk takes before it is full, flushes says whether a flush
// succeeds, bytesPerWrite is how much one write takes, and written is the result expected.
struct DiskCase {
  const char* name;
  std::size_t room;
  bool flushes;
  std::size_t bytesPerWrite;
  bool written;
  friend void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }
};

class FileSystemWriterDiskTest : public FileSystemWriterTest, public testing::WithParamInterface<DiskCase> {};

// Whatever the disk does, the name holds the old file or the whole new one,
// and no hidden file stays behind.
TEST_P(FileSystemWriterDiskTest, theNameHoldsTheOldFileUntilTheNewOneIsWhole) {
  const DiskCase& c = GetParam();
  // old is 11 + 10000 = 10011 bytes and fresh is 11 + 20000 = 20011 bytes.
  const std::string old = "old report " + std::string(10000, 'o');
  const std::string fresh = "new report " + std::string(20000, 'n');
  putFile(report, old);
  test::FailingDisk disk(c.room, c.flushes, c.bytesPerWrite);
  int oldSeenWhileWriting = 0;
  // Counts the writes during which the name still holds the old content. Above zero, it shows the
  // new bytes go somewhere else until they are whole.
  disk.onWrite = [&] { oldSeenWhileWriting += contentOf(report) == old; };
  FileSystemWriter diskWriter(disk);

  EXPECT_EQ(diskWriter.write(reportPath(), fresh), c.written);

  EXPECT_GT(oldSeenWhileWriting, 0);
  EXPECT_TRUE(contentOf(report) == (c.written ? fresh : old)) << "size " << fs::file_size(report);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
}

// fullOneByteShort gives room for 20010 bytes, one short of the 20011 needed. shortWritesAddUp
// takes only 999 bytes per write, so it succeeds only if the writer keeps writing until all 20011
// bytes are in.
INSTANTIATE_TEST_SUITE_P(
    Disks, FileSystemWriterDiskTest,
    testing::Values(DiskCase{"fullAtOnce", 0, true, 4096, false},
                    DiskCase{"fullAfterOnePage", 4096, true, 4096, false},
                    DiskCase{"fullOneByteShort", 20010, true, 4096, false},
                    DiskCase{"flushFails", test::FailingDisk::kUnlimited, false, 4096, false},
                    DiskCase{"shortWritesAddUp", test::FailingDisk::kUnlimited, true, 999, true}),
    [](const testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });

TEST_F(FileSystemWriterTest, twoWritersAtOnceLeaveOneWholeFileEveryTime) {
  // Different lengths: a shorter file written over a longer one without
  // cutting it off shows as a mix.
  const std::string first(96 * 1024, 'a');
  // 96 KiB against 64 KiB.
  const std::string second(64 * 1024, 'b');
  constexpr int kRounds = 100;
  // Three parties, the two writer threads and this one. Each round both threads write between two
  // barriers, and the file is read only after both have finished.
  std::barrier rounds(3);
  // Atomic, because both threads may count a failure.
  std::atomic<int> failed = 0;
  auto writeEveryRound = [&](const std::string& bytes) {
    FileSystemWriter own;
    for (int round = 0; round < kRounds; ++round) {
      rounds.arrive_and_wait();
      if (!own.write(reportPath(), bytes)) ++failed;
      rounds.arrive_and_wait();
    }
  };
  std::thread one(writeEveryRound, std::cref(first));
  std::thread other(writeEveryRound, std::cref(second));
  int mixed = 0;
  for (int round = 0; round < kRounds; ++round) {
    rounds.arrive_and_wait();
    rounds.arrive_and_wait();
    // The writers are waiting at the next round's first barrier, so the file is not being written
    // while it is read.
    const std::string result = contentOf(report);
    if (result != first && result != second) ++mixed;
  }
  one.join();
  other.join();

  EXPECT_EQ(mixed, 0) << "of " << kRounds << " rounds";
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
}

TEST_F(FileSystemWriterTest, aFolderThatTakesNoNewFileKeepsTheOldFile) {
  putFile(report, "old report");
  test::ReadOnlyFolder readOnly(folder);
  // Skipped when neither removing write permission nor the immutable flag worked for this user.
  if (!readOnly.made()) GTEST_SKIP() << "no way to make a folder read-only for this user here";

  EXPECT_FALSE(writer.write(reportPath(), "new report"));

  EXPECT_EQ(contentOf(report), "old report");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Отчет.doc"});
}

// A small tmpfs of its own, mounted in a mount namespace private to this test
// process, so it goes away with the process whatever happens.
class SmallDisk {
public:
  SmallDisk(const fs::path& where, std::size_t bytes) : m_where(where) {
    const std::string options = "size=" + std::to_string(bytes);
    // A new mount namespace is made, / is made recursively private so the tmpfs mount does not
    // reach the rest of the system, and then a tmpfs of the given size is mounted. If any step
    // fails, mounted() is false.
    m_mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    // A lazy unmount, which goes through even if something still uses the disk.
    if (m_mounted) ::umount2(m_where.c_str(), MNT_DETACH);
  }
  bool mounted() const { return m_mounted; }

private:
  fs::path m_where;
  bool m_mounted = false;
};

TEST_F(FileSystemWriterTest, aFullDiskKeepsTheOldFileByteForByte) {
  const fs::path disk = folder / "disk";
  fs::create_directory(disk);
  // Of 64 KiB, the 6000-byte old file and the 40 KiB filler leave less room than the 32 KiB the
  // new file needs.
  SmallDisk small(disk, 64 * 1024);
  if (!small.mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  const fs::path file = disk / fs::path(u8"Отчет.doc");
  const std::string old(6000, 'o');
  putFile(file, old);
  putFile(disk / "filler", std::string(40 * 1024, 'f'));
  // The writer takes UTF-8 bytes, so the path's u8string is passed through unchanged.
  const std::u8string path = file.u8string();

  EXPECT_FALSE(writer.write(std::string(path.begin(), path.end()), std::string(32 * 1024, 'n')));

  EXPECT_TRUE(contentOf(file) == old) << "the old file is gone or changed";
  EXPECT_EQ(namesIn(disk), (std::vector<std::string>{"filler", "Отчет.doc"}));
}

}  // namespace
}  // namespace gaspipe
