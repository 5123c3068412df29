// The command line as a whole program: what it loads, how it fails when its
// output or input fails, and how much memory it takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "ChildProcess.h"

namespace gaspipe::testing {
namespace {

const std::string kProgram = GASPIPE_PROGRAM;

ChildResult gaspipe(std::vector<std::string> args, std::string input = {}) {
  args.insert(args.begin(), kProgram);
  return runChild({.args = args, .input = inputOf(std::move(input))});
}

// A folder of its own for each test, removed after it.
class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gaspipe-test-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
  std::string file(const std::string& name, const std::string& content) const {
    const auto path = m_path / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  const std::filesystem::path& path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

struct NoQtCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
};

void PrintTo(const NoQtCase& c, std::ostream* out) { *out << c.name; }

class NoQtTest : public ::testing::TestWithParam<NoQtCase> {};

TEST_P(NoQtTest, commandLineLoadsNoQtLibrary) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.begin(), kProgram);
  const ChildResult result =
      runChild({.args = args, .environment = {{"LD_DEBUG", "libs"}}, .input = inputOf(GetParam().input)});
  EXPECT_EQ(result.status, 0) << result.err;
  // The loader names every library it loads on the error stream.
  ASSERT_NE(result.err.find("libc.so"), std::string::npos) << "the loader's report is missing";
  EXPECT_EQ(result.err.find("libQt"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, NoQtTest,
    ::testing::Values(NoQtCase{"version", {"--version"}, ""}, NoQtCase{"overview", {"--help"}, ""},
                      NoQtCase{"help", {"help", "calc"}, ""}, NoQtCase{"eval", {"eval", "1+%1", "2"}, ""},
                      NoQtCase{"calc", {"calc", "--category", "0", "--material", "0", "--json"}, ""},
                      NoQtCase{"batch", {"batch", "-"}, "category,material\n0,0\n"}),
    [](const ::testing::TestParamInfo<NoQtCase>& info) { return std::string(info.param.name); });

TEST(OutputFailureTest, fullDiskIsReportedWithStatusOne) {
  const ChildResult result = runChild({.args = {kProgram, "calc", "--json"}, .outputPath = "/dev/full"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "gaspipe: cannot write the output: No space left on device\n");
}

TEST(OutputFailureTest, closedPipeIsReportedWithStatusOne) {
  // A batch of many rows writes far more than a pipe holds.
  std::string rows = "category,material\n";
  for (int i = 0; i < 2000; ++i) rows += "0,0\n";
  const ChildResult result =
      runChild({.args = {kProgram, "batch", "-"}, .input = inputOf(rows), .closeOutputAtOnce = true});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "gaspipe: cannot write the output: Broken pipe\n");
}

TEST(BatchInputTest, fileErrorsNameTheReason) {
  const TemporaryFolder folder;
  const std::string missing = (folder.path() / "missing.csv").string();
  const ChildResult directory = gaspipe({"batch", folder.path().string()});
  EXPECT_EQ(directory.status, 2);
  EXPECT_EQ(directory.err, "gaspipe batch: cannot read '" + folder.path().string() + "': Is a directory\n");
  const ChildResult absent = gaspipe({"batch", missing});
  EXPECT_EQ(absent.status, 2);
  EXPECT_EQ(absent.err, "gaspipe batch: cannot read '" + missing + "': No such file or directory\n");
}

TEST(BatchInputTest, byteOrderMarksReadTheSameFromAPathAndFromStandardInput) {
  const TemporaryFolder folder;
  for (const std::string mark : {"\xEF\xBB\xBF", "\xEF\xBB", "\xEF", ""}) {
    for (const std::string rest : {"category\n0\n", "", ",category\n", "\n\n"}) {
      const std::string content = mark + rest;
      const ChildResult fromPath = gaspipe({"batch", folder.file("rows.csv", content)});
      const ChildResult fromInput = gaspipe({"batch", "-"}, content);
      SCOPED_TRACE(::testing::PrintToString(content));
      EXPECT_EQ(fromPath.out, fromInput.out);
      EXPECT_EQ(fromPath.err, fromInput.err);
      EXPECT_EQ(fromPath.status, fromInput.status);
    }
  }
  EXPECT_EQ(gaspipe({"batch", "-"}, "\xEF\xBB\xBF" "category\n0\n").status, 0);
}

TEST(BatchInputTest, anyInputBytesGiveValidUtf8JsonLines) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string rows = "category,material,flow\n";
  for (int row = 0; row < 300; ++row) {
    for (int cell = 0; cell < 3; ++cell) {
      if (cell > 0) rows += ',';
      rows += '"';
      for (int i = 0; i < 6; ++i) {
        const char c = static_cast<char>(byte(random));
        rows += c;
        if (c == '"') rows += '"';
      }
      rows += '"';
    }
    rows += '\n';
  }
  const ChildResult result = gaspipe({"batch", "-"}, rows);
  EXPECT_EQ(result.status, 1);
  std::istringstream lines(result.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // The parser rejects any byte sequence that is not UTF-8.
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  }
  EXPECT_EQ(count, 300);
}

TEST(BatchInputTest, aHugeLineIsAnErrorRowAndMemoryStaysFlat) {
  // 50 MB in one line, made while it is written, between two good rows.
  int pieces = 0;
  auto input = [&pieces](std::string& piece) {
    if (pieces == 52) return false;
    if (pieces == 0) {
      piece = "category,material,flow\n0,0,1144\n0,0,";
    } else if (pieces < 51) {
      piece.assign(1 << 20, '7');
    } else {
      piece = "\n0,0,1144\n";
    }
    ++pieces;
    return true;
  };
  // The same program reading two good rows: what it takes before any line.
  const ChildResult small = runChild(
      {.args = {kProgram, "batch", "--csv", "-"}, .input = inputOf("category,material,flow\n0,0,1144\n0,0,1144\n")});
  const ChildResult result = runChild({.args = {kProgram, "batch", "--csv", "-"}, .input = input});
  EXPECT_EQ(result.status, 1) << result.err;
  std::istringstream lines(result.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line.substr(0, line.find(',')) + line.substr(line.rfind(',')));
  EXPECT_EQ(rows, (std::vector<std::string>{"row,error", "1,", "2,line too long", "3,"}));
  // The program, its libraries and at most a 1 MiB line: a few MiB over the
  // small run (with or without a sanitizer's own memory), where keeping the
  // line would take more than 50.
  EXPECT_LT(result.maxResidentKiB - small.maxResidentKiB, 10 * 1024);
}

}  // namespace
}  // namespace gaspipe::testing
