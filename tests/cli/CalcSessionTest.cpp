#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CalcOptions.h"
#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "cli/CalcSession.h"
#include "MemoryFileWriter.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::cli {
namespace {

struct Row {
  std::vector<std::string> args;
  bool showsBox;  // the row leaves a message box behind, so it changed a lot
};

// Each row follows one that changed much of the program: a failure with its
// box and emptied results, medium pressure with its formulas and captions,
// catalogue sizes, the code method, the trail, a report, the velocity tab.
const std::vector<Row> kRows = {
    {{"--category", "0", "--material", "0"}, false},
    {{"--category", "3", "--material", "1", "--pressure", "0.5", "--velocity", "--trail", "--method", "code"}, false},
    // No category: the formulas, captions and pressure mode a program starts with.
    {{"--diameter", "80", "--trail"}, true},
    {{"--category", "0", "--material", "0"}, false},
    {{"--category", "0", "--material", "1", "--flow", "100000000"}, true},
    {{"--category", "1", "--material", "0", "--velocity", "--diameter", "50"}, false},
    {{"--catalogue-sizes", "--trail", "--category", "2", "--material", "1", "--flow", "5000"}, false},
    {{"--category", "3", "--material", "1", "--velocity", "--diameter", "0"}, true},
    {{"--category", "2", "--material", "0", "--length", "x"}, false},
    {{"--category", "3", "--material", "0", "--report", "--trail", "--velocity-pressure", "0.6"}, false},
    {{"--category", "1", "--material", "1", "--report"}, false},
    {{"--category", "3", "--material", "0", "--pressure", "0"}, true},
    {{"--material", "1", "--velocity"}, false},
    {{"--flow", "0"}, true},
    {{}, true},
};

CalcOptions optionsOf(const std::vector<std::string>& args) {
  auto parsed = parseCalcOptions(args);
  EXPECT_TRUE(std::holds_alternative<CalcOptions>(parsed)) << std::get<std::string>(parsed);
  return std::get<CalcOptions>(parsed);
}

// Everything a calculation shows: the readable block with its captions and
// boxes, the JSON with the trail, and the report it wrote.
std::string everythingShown(const CalcOutcome& outcome, const test::MemoryFileWriter& report) {
  std::string shown = toReadable(outcome) + '\n' + toJson(outcome);
  for (const std::string& bytes : report.contents) shown += '\n' + bytes;
  return shown;
}

TEST(CalcSessionTest, everyRowOnOneProgramShowsWhatAFreshProgramShows) {
  test::MemoryFileWriter reusedReport;
  CalcSession session(nullptr, reusedReport);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const CalcOptions options = optionsOf(kRows[i].args);
    RecordingShellOpener shell(false);
    test::MemoryFileWriter freshReport;
    const CalcOutcome fresh = runCalculation(options, shell, freshReport);
    EXPECT_EQ(!fresh.messages.empty(), kRows[i].showsBox);

    reusedReport.contents.clear();
    const CalcOutcome reused = session.run(options);
    EXPECT_EQ(everythingShown(reused, reusedReport), everythingShown(fresh, freshReport));
  }
}

}  // namespace
}  // namespace gaspipe::cli
