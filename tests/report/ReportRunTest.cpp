/*
 * Tests ReportRun, which fills a template's keys [1] to [30] from value sources over four timed
 * phases, writes the result through the file service and opens it in a viewer, with failures shown
 * in a message box. ReportRunTest drives it with a hand-ticked timer and a manual clock. It
 * records writes and opens in one shared log, so their order can be checked. ReportFileOnDiskTest
 * uses the real file system in a temporary current directory to check the bytes written,
 * truncation, and failures from a read-only folder, a full disk or a directory in the file's
 * place.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FailingDisk.h"
#include "LoggingShellOpener.h"
#include "ManualSteadyClock.h"
#include "MemoryFileWriter.h"
#include "ReadOnlyFolder.h"
#include "engine/Cp1251.h"
#include "report/ReportFile.h"
#include "report/ReportRun.h"
#include "ui/FileSystemWriter.h"
#include "ui/ProgressBar.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::report {
namespace {

namespace fs = std::filesystem;

// A fresh directory that is the current directory for the life of the object.
class CurrentDirectory {
public:
  // mkdtemp replaces the XXXXXX in place, hence the mutable copy of the pattern.
  CurrentDirectory() {
    std::string pattern = (fs::temp_directory_path() / "gaspipe-report-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    m_previous = fs::current_path();
    fs::current_path(m_path);
  }
  // The previous directory is restored first. Owner permissions are added back so that a folder a
  // test made read-only can still be removed.
  ~CurrentDirectory() {
    fs::current_path(m_previous);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_path);
  }
  const fs::path& path() const { return m_path; }

private:
  fs::path m_path;
  fs::path m_previous;
};

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportRunTest : public ::testing::Test {
protected:
  // Every service points at a fixture member, so the run's writes, opens and messages land in the
  // fixture's records.
  ReportRunTest() {
    services.messages = &messages;
    services.shell = &shell;
    services.files = &files;
    services.steadyClock = &clock;
  }

  std::unique_ptr<ReportRun> makeRun(std::string_view templateText) {
    auto run = std::make_unique<ReportRun>(services, templateText);
    // Each progress position is kept as an int for the progress tests.
    run->onProgress = [this](const Value& position) { progress.push_back(position.toInt()); };
    return run;
  }
  // Drives the run's timer by hand; each tick is one step of a phase.
  static void tick(ReportRun& run, int count) {
    for (int i = 0; i < count; ++i) run.timer().tick();
  }

  // Shared by the shell and file fakes, so one vector shows writes and opens in the order they
  // happened.
  std::vector<std::string> log;
  RecordingMessageService messages;
  test::LoggingShellOpener shell{log};
  test::MemoryFileWriter files{log};
  test::ManualSteadyClock clock;
  PlatformServices services;
  std::vector<int> progress;
};

TEST_F(ReportRunTest, titleOfTheTemplateCarriesSourcesZeroToTwelve) {
  auto run = makeRun(resources::reportTemplate());
  // Sources 0 to 11 in key order; null entries stay unset, and an empty text stays empty.
  const char* const texts[] = {"1144", nullptr, nullptr, "cat", "180", "", "41",
                               "150",  "Сталь", "Vornex", "", "05.06.2024"};
  for (int i = 0; i < 12; ++i)
    if (texts[i]) run->setSource(i, [text = toCp1251(texts[i])] { return Value::text(text); });
  // An unconnected source, like an unset one, is written as its own index, which is why 1, 2 and
  // 12 appear in the title.
  run->setSource(12, [] { return Value::unconnected(); });
  ASSERT_TRUE(run->start());
  run->runToEnd();

  ASSERT_EQ(files.contents.size(), 1u);
  const std::string& report = files.contents[0];
  EXPECT_NE(report.find(toCp1251("<title>1144 1 2 cat 180  41 150 Сталь Vornex  05.06.2024 12</title>")),
            std::string::npos);
  // Every placeholder, from the title and the body, has been replaced.
  for (int n = 1; n <= 30; ++n)
    EXPECT_EQ(report.find("[" + std::to_string(n) + "]"), std::string::npos) << n;
  // The body: the material in its quotes, the empty pressure drop with the
  // unit source 14 gives, the red signature.
  EXPECT_NE(report.find(toCp1251("normal'>Сталь</b>»")), std::string::npos);
  EXPECT_NE(report.find(toCp1251("normal'></b> 14<o:p>")), std::string::npos);
  EXPECT_NE(report.find("<span style='color:red'>Vornex <o:p>"), std::string::npos);
}

TEST_F(ReportRunTest, reportFileIsTheFilledTemplateWithAFinalBlankLine) {
  const std::string templateText = "<p>[1]</p>\r\n\r\n<i>[2]</i>\r\n</html>";
  auto run = makeRun(templateText);
  run->setSource(0, [] { return Value::real(17.98); });
  run->start();
  run->runToEnd();

  ASSERT_EQ(files.contents.size(), 1u);
  EXPECT_EQ(files.paths[0], ReportFile::fileName());
  // The file holds the document lines, each ended by CR LF, plus one more CR LF. outputList holds
  // the joined text without that blank line. Source 0 gives 17.98 and the unset source 1 gives 1.
  EXPECT_EQ(files.contents[0], "<p>17.98</p>\r\n\r\n<i>1</i>\r\n</html>\r\n\r\n");
  EXPECT_EQ(run->outputList(), std::vector<std::string>{"<p>17.98</p>\r\n\r\n<i>1</i>\r\n</html>\r\n"});
  EXPECT_TRUE(run->reportWritten());
}

TEST_F(ReportRunTest, aLaterKeyInsideASourceTextIsReplacedAnEarlierOneStays) {
  auto run = makeRun("[4]");
  run->setSource(0, [] { return Value::text("ONE"); });
  run->setSource(3, [] { return Value::text("[5] [1] [4]"); });
  run->setSource(4, [] { return Value::text("FIVE"); });
  run->start();
  run->runToEnd();
  // Keys are replaced in order. [4] brings in "[5] [1] [4]", and [5] is replaced later; [1] was
  // already done, and the [4] inserted by its own replacement is not searched again.
  ASSERT_EQ(run->documentLines(), std::vector<std::string>{"FIVE [1] [4]"});
}

TEST_F(ReportRunTest, sourceTextsAreReadAtTheirTicksOfPhaseZero) {
  auto run = makeRun("[1] [6] [30]");
  Value flow = Value::text("1144");
  run->setSource(0, [&flow] { return flow; });
  run->setSource(5, [&flow] { return flow; });
  run->setSource(29, [] { return Value(); });
  run->start();
  // Three ticks of phase 0 have read source 0 but not yet source 5, so each source is read at its
  // own tick.
  tick(*run, 3);
  flow = Value::real(2000);  // after source 0 was read, before source 5
  run->runToEnd();
  EXPECT_EQ(run->values()[0], "1144");
  EXPECT_EQ(run->values()[5], "2000");
  // A default Value gives an empty text, so [30] vanishes and leaves the trailing space.
  EXPECT_EQ(run->values()[29], "");
  EXPECT_EQ(run->documentLines(), std::vector<std::string>{"1144 2000 "});
}

TEST_F(ReportRunTest, runLastsFourPhasesAndWritesBeforeOpeningAtTheNinetiethTick) {
  auto run = makeRun("[1]");
  ASSERT_TRUE(run->start());
  EXPECT_TRUE(run->timer().isRunning());

  // After two phases of 30 ticks, phase 2 has begun with no progress yet, and the 30 keys [1] to
  // [30] are built.
  tick(*run, 60);
  EXPECT_EQ(run->phase(), 2);
  EXPECT_TRUE(progress.empty());
  ASSERT_EQ(run->keys().size(), 30u);
  EXPECT_EQ(run->keys().front(), "[1]");
  EXPECT_EQ(run->keys().back(), "[30]");

  tick(*run, 29);
  EXPECT_TRUE(log.empty());
  // The 90th tick, the last of phase 2, writes the file and then opens its full path, in that
  // order.
  tick(*run, 1);
  const std::string path = ReportFile::fullPath();
  EXPECT_EQ(log, (std::vector<std::string>{"write " + ReportFile::fileName(), "open " + path}));
  EXPECT_EQ(run->reportPath(), path);

  tick(*run, 29);
  EXPECT_TRUE(run->isRunning());
  // The 120th tick ends the fourth phase: the run and its timer stop and the phase returns to 0.
  tick(*run, 1);
  EXPECT_FALSE(run->isRunning());
  EXPECT_FALSE(run->timer().isRunning());
  EXPECT_EQ(run->phase(), 0);
  tick(*run, 30);  // a stopped timer does nothing
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ReportRunTest, progressMovesOnlyDuringPhaseTwoAndStandsFullFrom28) {
  ProgressBar bar(28);
  auto run = makeRun("[1]");
  run->onProgress = [&](const Value& position) {
    progress.push_back(position.toInt());
    bar.setProgress(position);
  };
  run->start();
  // Progress k is sent at tick 61 + k, so after 88 ticks the bar stands at 27.
  tick(*run, 60 + 28);
  EXPECT_EQ(bar.position(), 27);
  tick(*run, 1);
  // The value 28 fills the bar, and the last value, 29, leaves it at 28.
  EXPECT_EQ(bar.position(), 28);
  run->runToEnd();
  EXPECT_EQ(bar.position(), 28);
  std::vector<int> expected(30);
  for (int k = 0; k < 30; ++k) expected[static_cast<std::size_t>(k)] = k;
  // Exactly one progress value per tick of phase 2, from 0 to 29.
  EXPECT_EQ(progress, expected);
}

TEST_F(ReportRunTest, aStartDuringARunIsIgnored) {
  auto run = makeRun("[1]|[2]");
  int reads = 0;
  run->setSource(0, [&reads] { return Value::integer(++reads); });
  run->start();
  tick(*run, 70);  // inside phase 2
  // start returns false while the run is going and leaves the phase as it was.
  EXPECT_FALSE(run->start());
  EXPECT_EQ(run->phase(), 2);
  run->runToEnd();

  // [1] takes the first read, 1, and [2], with no source, its index 1. The ignored start caused no
  // second read, write or open.
  EXPECT_EQ(files.contents, std::vector<std::string>{"1|1\r\n\r\n"});
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(reads, 1);

  // Once over, the next request starts a fresh run with fresh values.
  ASSERT_TRUE(run->start());
  run->runToEnd();
  // A fresh run reads the source again, giving 2.
  EXPECT_EQ(files.contents.back(), "2|1\r\n\r\n");
}

TEST_F(ReportRunTest, reportsFinishedWithinASecondOfTheLastViewerOpenNoOtherViewer) {
  auto run = makeRun("[1]");
  const std::string openReport = "open " + ReportFile::fullPath();
  auto reportAfter = [&](std::chrono::milliseconds pause) {
    clock.advance(pause);
    ASSERT_TRUE(run->start());
    run->runToEnd();
  };
  using std::chrono::milliseconds;
  // A viewer launch within a second of the last one is skipped: 999 ms after it is still skipped,
  // while 1000 ms after opens again. Every report is still written.
  reportAfter(milliseconds(0));
  reportAfter(milliseconds(400));
  reportAfter(milliseconds(599));  // 999 ms after the viewer was launched
  EXPECT_EQ(std::count(log.begin(), log.end(), openReport), 1);
  reportAfter(milliseconds(1));
  EXPECT_EQ(std::count(log.begin(), log.end(), openReport), 2);

  EXPECT_EQ(files.contents.size(), 4u) << "every report is written";
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReportRunTest, aFailedWriteIsReportedAndNothingIsOpened) {
  files.succeeds = false;
  auto run = makeRun("[1]");
  run->start();
  run->runToEnd();

  EXPECT_FALSE(run->reportWritten());
  // A failed write stops before opening, so only the write is logged and the box names the full
  // path.
  EXPECT_EQ(log, std::vector<std::string>{"write " + ReportFile::fileName()});
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("ОШИБКА!"));
  EXPECT_EQ(messages.messages()[0].text,
            toCp1251("Не удалось сохранить отчет в файл " + ReportFile::fullPath()));
}

// Runs against the real file system in a fresh current directory.
class ReportFileOnDiskTest : public ::testing::Test {
protected:
  ReportFileOnDiskTest() {
    services.messages = &messages;
    services.shell = &shell;
    services.files = &writer;
    services.steadyClock = &clock;
  }
  // Each report a while after the last, so each opens the viewer.
  void runReport(std::string_view templateText) {
    // Advancing by the quiet time before each run keeps the throttle from skipping the viewer.
    clock.advance(ThrottledShellOpener::kQuietTime);
    ReportRun run(services, templateText);
    // The Cyrillic text is passed as Windows-1251 bytes, as it is meant to reach the file.
    run.setSource(0, [] { return Value::text(toCp1251("Ворнекс")); });
    run.start();
    run.runToEnd();
  }

  CurrentDirectory directory;
  RecordingMessageService messages;
  RecordingShellOpener shell;
  FileSystemWriter writer;
  test::ManualSteadyClock clock;
  PlatformServices services;
};

TEST_F(ReportFileOnDiskTest, writesWindows1251BytesAndCutsALongerEarlierReport) {
  const fs::path file = directory.path() / "Отчет.doc";
  runReport("<title>[1] [2]</title>\r\n" + std::string(3000, 'x') + "\r\n</html>");
  // "<title>Ворнекс 1</title>", the x line and "</html>", each with CR LF, and one more CR LF.
  ASSERT_EQ(fs::file_size(file), (24u + 2u) + (3000u + 2u) + (7u + 2u) + 2u);

  // This shorter report must replace the file entirely, leaving none of the earlier 3000-character
  // line.
  runReport("<b>[1]</b>\r\n</html>");
  const std::string bytes = readFile(file);
  EXPECT_EQ(bytes, "<b>\xC2\xEE\xF0\xED\xE5\xEA\xF1</b>\r\n</html>\r\n\r\n");
  EXPECT_EQ(shell.opened(),
            (std::vector<std::string>{file.string(), file.string()}));
  EXPECT_TRUE(messages.messages().empty());
}

// The file is there but nothing shows it: the user is told where it is.
TEST_F(ReportFileOnDiskTest, aViewerThatDoesNotOpenLeavesTheFullPathInABox) {
  // A shell opener that fails: the file is still written, and a box gives its full path.
  RecordingShellOpener noViewer(false);
  services.shell = &noViewer;
  runReport("[1]");
  const fs::path file = directory.path() / "Отчет.doc";
  ASSERT_TRUE(fs::exists(file));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("Отчет"));
  EXPECT_EQ(messages.messages()[0].text,
            toCp1251("Отчет сохранен в файл " + file.string() + ", но программа для его просмотра не открылась."));

  // Without a shell the file alone is asked for: no box.
  services.shell = nullptr;
  messages.clear();
  runReport("[1]");
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReportFileOnDiskTest, aReadOnlyDirectoryKeepsTheOldReportGivesTheMessageAndOpensNothing) {
  const fs::path file = directory.path() / "Отчет.doc";
  runReport("old [1]");
  const std::string old = readFile(file);
  // Resets the recorded opens so that only those of the next run count.
  shell = RecordingShellOpener();
  test::ReadOnlyFolder readOnly(directory.path());
  if (!readOnly.made()) GTEST_SKIP() << "no way to make a folder read-only for this user here";

  runReport("new [1]");

  EXPECT_EQ(readFile(file), old);
  EXPECT_TRUE(shell.opened().empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, toCp1251("ОШИБКА!"));
}

TEST_F(ReportFileOnDiskTest, aFullDiskKeepsTheOldReportGivesTheMessageAndOpensNothing) {
  const fs::path file = directory.path() / "Отчет.doc";
  runReport("old [1]");
  const std::string old = readFile(file);
  shell = RecordingShellOpener();
  test::FailingDisk fullDisk(4096);
  FileSystemWriter fullDiskWriter(fullDisk);
  services.files = &fullDiskWriter;

  runReport(std::string(10000, 'x'));

  EXPECT_EQ(readFile(file), old);
  // Afterwards the directory holds only the report; the failed write leaves no other file behind.
  EXPECT_EQ(std::vector<std::string>{"Отчет.doc"}, namesIn(directory.path()));
  EXPECT_TRUE(shell.opened().empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text, toCp1251("Не удалось сохранить отчет в файл " + file.string()));
}

TEST_F(ReportFileOnDiskTest, aDirectoryInThePlaceOfTheFileGivesTheMessageAndOpensNothing) {
  // A directory with the report's name is left untouched, and the write fails with the usual
  // message.
  fs::create_directory(directory.path() / "Отчет.doc");
  runReport("[1]");
  EXPECT_TRUE(fs::is_directory(directory.path() / "Отчет.doc"));
  EXPECT_TRUE(shell.opened().empty());
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text,
            toCp1251("Не удалось сохранить отчет в файл " +
                     (directory.path() / "Отчет.doc").string()));
}

}  // namespace
}  // namespace gaspipe::report
