/*
 * Exercises two platform services without touching real settings storage: an in-memory setting
 * value, and a file writer that puts raw bytes at a UTF-8 path. The writer tests each work in
 * their own temporary folder, which the fixture creates before the test and deletes afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/FileSystemWriter.h"
#include "ui/MemorySettingValue.h"

namespace gaspipe {
namespace {

TEST(MemorySettingValue, shouldKeepTheStoredTextWhenAWriteIsRefused) {
  MemorySettingValue value(Text("0"));
  // With failing writes switched on, a write is still logged but the stored text stays as it was.
  value.setFailWrites(true);

  EXPECT_FALSE(value.write("1"));

  EXPECT_EQ(value.read(), Text("0"));
  // The log keeps refused attempts too, so it shows what was asked for rather than what was
  // stored.
  EXPECT_EQ(value.writes(), std::vector<Text>{"1"});
}

TEST(MemorySettingValue, shouldReadBackWhatWasWrittenOverAMissingValue) {
  MemorySettingValue value;
  // A default-constructed value has no text at all, which is different from an empty text.
  ASSERT_FALSE(value.read().has_value());

  EXPECT_TRUE(value.write("1"));

  EXPECT_EQ(value.read(), Text("1"));
}

class FileSystemWriterTest : public testing::Test {
protected:
  FileSystemWriterTest() {
    // The folder name includes the test's name, so tests that run in parallel or one after another
    // never share a folder.
    folder = std::filesystem::temp_directory_path() /
             ("gaspipe-writer-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing first removes anything left over from an earlier run that stopped before its
    // destructor ran.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~FileSystemWriterTest() override { std::filesystem::remove_all(folder); }

  static std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads the file in binary mode, so embedded zero bytes and high bytes come back unchanged.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  std::string utf8Path(const std::string& name) const {
    // The folder's UTF-8 form is copied byte by byte into a std::string, so the writer is handed a
    // path as UTF-8 bytes whatever the narrow system encoding is.
    const std::u8string base = folder.u8string();
    return std::string(base.begin(), base.end()) + "/" + name;
  }

  std::filesystem::path folder;
  FileSystemWriter writer;
};

TEST_F(FileSystemWriterTest, shouldWriteBytesUnderACyrillicName) {
  // The explicit length of 15 keeps the zero byte and the three bytes after it; building the
  // string from the literal alone would stop at the zero.
  const std::string bytes("<html>\xCE\xF2\xF7\xE5\xF2\0end", 15);

  ASSERT_TRUE(writer.write(utf8Path("Отчет.doc"), bytes));

  // The file is found again through a u8 path, so the check does not depend on how the writer
  // converted the name.
  EXPECT_EQ(contentOf(folder / std::filesystem::path(u8"Отчет.doc")), bytes);
}

TEST_F(FileSystemWriterTest, shouldCutOffALongerEarlierContent) {
  ASSERT_TRUE(writer.write(utf8Path("report.doc"), "a much longer first content"));

  // A second, shorter write must replace the file's contents, not overwrite only its first bytes.
  ASSERT_TRUE(writer.write(utf8Path("report.doc"), "short"));

  EXPECT_EQ(contentOf(folder / "report.doc"), "short");
}

TEST_F(FileSystemWriterTest, shouldFailWhereNoFileCanBeMade) {
  EXPECT_FALSE(writer.write(utf8Path(""), "x"));  // the folder itself
  // The parent folder "missing" does not exist, and the writer is not expected to create it.
  EXPECT_FALSE(writer.write(utf8Path("missing/report.doc"), "x"));
}

}  // namespace
}  // namespace gaspipe
