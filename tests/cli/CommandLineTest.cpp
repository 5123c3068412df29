/*
 * Runs runCommandLine inside the test with string streams for standard input, output and error, a
 * RecordingShellOpener for the desktop and a MemoryFileWriter for the report. Each case checks the
 * exit status, the output, the start of the error stream and what the desktop was asked to open.
 * An empty status means the command line leaves the start to the window. The marker @REPORT@ in
 * expected texts is replaced by ReportFile::fullPath() before comparing, so cases need not spell
 * out the path. Output is matched whole, by its start or by its end.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "MemoryFileWriter.h"
#include "report/ReportFile.h"
#include "ui/PlatformServices.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::cli {
namespace {

// An output that takes nothing, as a full disk or a closed pipe.
class RefusingOutput : public std::streambuf {
protected:
  // With no buffer set, every character written goes to overflow, and returning eof makes the
  // write fail and sets badbit on the stream.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

struct CommandLineCase {
  const char* name;
  std::vector<std::string> args;
  // Empty input means end of input on the first read.
  std::string in = {};
  std::optional<int> status;  // none: the window starts
  std::string out = {};
  bool outStartsOnly = false;  // out is what the output starts with
  bool outEndsOnly = false;    // out is what the output ends with
  // When empty, the error stream must be empty as a whole, not just start with nothing.
  std::string errStart = {};   // what the error stream starts with; empty: nothing
  // Copied into files.succeeds; false makes writing the report fail.
  bool reportWritable = true;
  // Output then goes to a RefusingOutput stream and captured stays empty, so out is left empty in
  // such cases.
  bool outputRefused = false;
  // Compared in order, after @REPORT@ is replaced.
  std::vector<std::string> opened = {};  // what the desktop was asked to open
};

// Lets gtest name a failing case instead of printing its fields.
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// Feeds c.in, picks the output stream, runs the command line once, then checks status, output,
// errors and opened targets.
TEST_P(CommandLineTest, printsTheContractedOutputAndStatus) {
  const CommandLineCase& c = GetParam();
  std::istringstream in(c.in);
  std::ostringstream captured;
  RefusingOutput refusing;
  std::ostream refused(&refusing);
  // Only one of the two streams is handed over, so captured stays empty when output is refused.
  std::ostream& out = c.outputRefused ? refused : captured;
  std::ostringstream err;
  RecordingShellOpener shell;
  // Keeps the report instead of writing it, or fails as a full disk would.
  test::MemoryFileWriter files;
  files.succeeds = c.reportWritable;

  // runCommandLine returns the exit status, or nothing when the window should start.
  EXPECT_EQ(runCommandLine(c.args, {in, out, err, shell, files, ""}), c.status);
  // Replaces only the first @REPORT@, which is 8 characters long; each expected text here holds it
  // at most once.
  auto located = [](std::string text) {
    if (const auto at = text.find("@REPORT@"); at != std::string::npos) {
      text.replace(at, 8, report::ReportFile::fullPath());
    }
    return text;
  };
  const std::string expected = located(c.out);
  if (c.outStartsOnly) {
    EXPECT_EQ(captured.str().substr(0, expected.size()), expected);
  } else if (c.outEndsOnly) {
    const std::string shown = captured.str();
    // min keeps substr in range: an output shorter than expected is compared whole and so fails
    // instead of throwing.
    EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), expected.size())), expected);
  } else {
    EXPECT_EQ(captured.str(), expected);
  }
  // substr takes at most the whole error text, so a shorter error stream fails the comparison.
  EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart);
  if (c.errStart.empty()) {
    EXPECT_EQ(err.str(), "");
  }
  std::vector<std::string> opened;
  for (const auto& target : c.opened) opened.push_back(located(target));
  // The shell records each target it was asked to open, in order.
  EXPECT_EQ(shell.opened(), opened);
}

// The hydraulic block for category 0 and material 0 when no flow is given. The flow 1144,0 gives
// the same text, and the batch row 0,0 repeats it.
const std::string kHydraulicCategory0 =
    R"("hydraulic": {"design_diameter": "126.6", "standard_diameter": "150", "specific_loss": "39.911308", )"
    R"("velocity": "17.98", "velocity_colour": "red", "reynolds": "186195.86", "reynolds_colour": "red", )"
    R"("pressure_drop": "503.819031", "pressure_drop_colour": "black"})";
// The velocity block of the same run: its pressure drop carries five decimals where the hydraulic
// one carries six, and specific_loss comes last.
const std::string kVelocityCategory0 =
    R"("velocity": {"velocity": "17.98", "velocity_colour": "red", "reynolds": "186195.86", "reynolds_colour": "red", )"
    R"("pressure_drop": "503.81903", "pressure_drop_colour": "black", "specific_loss": "39.911308"})";
// What a calculation that gave no diameter shows: the fields it did not set are empty.
const std::string kNoChecks = R"("velocity": "", "velocity_colour": "black", "reynolds": "", "reynolds_colour": "black", )"
                              R"("pressure_drop": "", "pressure_drop_colour": "black"})";
// A message box with no icon key; calc with no options shows it twice.
const std::string kDataError = R"({"caption": "ОШИБКА!", "text": "Проверьте правильность исходных данных!"})";
// The same shape with an icon key added.
const std::string kNoSuchDiameter =
    R"({"caption": "", "text": "Таких диаметров не существует! Может стоит проложить две параллельные ветки?", )"
    R"("icon": "question"})";
// The report run's own message names the file's full path.
const std::string kReportNotSaved = R"({"caption": "ОШИБКА!", "text": "Не удалось сохранить отчет в файл @REPORT@"})";
// Nineteen columns: row, the nine hydraulic fields, seven velocity fields prefixed v_, then
// messages and error. A row leaves empty every field it has no value for, so an error row is its
// number, seventeen empty fields and the error.
const std::string kCsvHeader =
    "row,design_diameter,standard_diameter,specific_loss,velocity,velocity_colour,reynolds,reynolds_colour,"
    "pressure_drop,pressure_drop_colour,v_velocity,v_velocity_colour,v_reynolds,v_reynolds_colour,v_pressure_drop,"
    "v_pressure_drop_colour,v_specific_loss,messages,error\n";

// Status is empty for no arguments, for /ih and for words that are not options, and 2 for usage
// errors. It is 1 when eval fails, when any batch row is an error, when the report cannot be
// written or when the output is refused, and 0 otherwise. A batch goes on after an error row. A
// line of 1 MiB plus one byte becomes a "line too long" row. An unclosed quote is reported on its
// row with the line where it opened.
INSTANTIATE_TEST_SUITE_P(
    Entry, CommandLineTest,
    ::testing::Values(
        CommandLineCase{.name = "noArgumentsStartsTheWindow", .args = {}, .status = std::nullopt},
        CommandLineCase{.name = "infoBoxIsTheWindowsToo", .args = {"/ih"}, .status = std::nullopt},
        CommandLineCase{.name = "otherArgumentsAreLeftToTheWindow", .args = {"frobnicate", "calc"}, .status = std::nullopt},
        CommandLineCase{.name = "unknownOptionIsAUsageError",
                        .args = {"--frobnicate"},
                        .status = 2,
                        .errStart = "gaspipe: unknown option '--frobnicate'\ngaspipe - "},
        CommandLineCase{.name = "version", .args = {"--version"}, .status = 0, .out = "gaspipe 4.62", .outStartsOnly = true},
        CommandLineCase{.name = "overview", .args = {"--help"}, .status = 0, .out = "gaspipe - ", .outStartsOnly = true},
        CommandLineCase{.name = "helpOfOneSubcommand",
                        .args = {"help", "batch"},
                        .status = 0,
                        .out = "Usage: gaspipe batch [--csv] FILE\n",
                        .outStartsOnly = true},
        CommandLineCase{.name = "helpOfAnUnknownSubcommand",
                        .args = {"help", "frob"},
                        .status = 2,
                        .errStart = "gaspipe help: unknown subcommand 'frob'\n"},
        CommandLineCase{.name = "evalResult", .args = {"eval", "2*%1", "1,5"}, .status = 0, .out = "30\n"},
        CommandLineCase{.name = "evalFailureIsStatusOne", .args = {"eval", "1/0"}, .status = 1, .out = "calculation error at 3\n"},
        CommandLineCase{.name = "evalWithoutFormula",
                        .args = {"eval"},
                        .status = 2,
                        .errStart = "gaspipe eval: a formula is required\n"},
        CommandLineCase{.name = "calcJsonKeysAndTexts",
                        .args = {"calc", "--material", "0", "--json", "--category", "0"},
                        .status = 0,
                        .out = "{" + kHydraulicCategory0 + ", \"messages\": []}\n"},
        CommandLineCase{.name = "calcJsonWithTheVelocityPage",
                        .args = {"calc", "--category", "0", "--material", "0", "--velocity", "--json"},
                        .status = 0,
                        .out = "{" + kHydraulicCategory0 + ", " + kVelocityCategory0 + ", \"messages\": []}\n"},
        CommandLineCase{.name = "messagesWithoutIcon",
                        .args = {"calc", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "", "standard_diameter": "", )"
                               R"("specific_loss": "39.911308", )" + kNoChecks + R"(, "messages": [)" +
                               kDataError + ", " + kDataError + "]}\n"},
        CommandLineCase{.name = "messageWithTheQuestionIcon",
                        .args = {"calc", "--category", "0", "--material", "1", "--flow", "1000000", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "1405.47", "standard_diameter": "", )"
                               R"("specific_loss": "39.911308", )" + kNoChecks + R"(, "messages": [)" +
                               kNoSuchDiameter + ", " + kDataError + "]}\n"},
        CommandLineCase{.name = "impossibleFlowGivesOneBoxAndNoResults",
                        .args = {"calc", "--category", "0", "--material", "0", "--flow", "-1144", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "", "standard_diameter": "", )"
                               R"("specific_loss": "", )" + kNoChecks + R"(, "messages": [)" + kDataError + "]}\n"},
        CommandLineCase{.name = "pressureDropOverBudgetIsRed",
                        .args = {"calc", "--category", "0", "--material", "1", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "115.9", "standard_diameter": "110", )"
                               R"("specific_loss": "39.911308", "velocity": "33.44", "velocity_colour": "red", )"
                               R"("reynolds": "253903.45", "reynolds_colour": "red", "pressure_drop": "2235.589838", )"
                               R"("pressure_drop_colour": "red"}, "messages": []})" "\n"},
        CommandLineCase{.name = "mediumHighSizedForItsLoss",
                        .args = {"calc", "--category", "3", "--material", "0", "--velocity", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "39.91", "standard_diameter": "40", )"
                               R"("specific_loss": "0.003991", "velocity": "77.81", "velocity_colour": "red", )"
                               R"("reynolds": "698234.48", "reynolds_colour": "red", "pressure_drop": "0.064996", )"
                               R"("pressure_drop_colour": "black"}, "velocity": {"velocity": "77.81", )"
                               R"("velocity_colour": "red", "reynolds": "698234.48", "reynolds_colour": "red", )"
                               R"("pressure_drop": "0.064996", "pressure_drop_colour": "black", )"
                               R"("specific_loss": "0.003991"}, "messages": []})" "\n"},
        CommandLineCase{.name = "decimalCommaInAFieldValue",
                        .args = {"calc", "--category", "0", "--material", "0", "--flow", "1144,0", "--json"},
                        .status = 0,
                        .out = "{" + kHydraulicCategory0 + ", \"messages\": []}\n"},
        CommandLineCase{.name = "catalogueSizesByInnerDiameter",
                        .args = {"calc", "--category", "0", "--material", "1", "--catalogue-sizes", "--json"},
                        .status = 0,
                        .out = R"({"hydraulic": {"design_diameter": "115.9", "standard_diameter": "130.8", )"
                               R"("specific_loss": "39.911308", "velocity": "23.65", "velocity_colour": "red", )"
                               R"("reynolds": "213527.36", "reynolds_colour": "red", "pressure_drop": "972.625888", )"
                               R"("pressure_drop_colour": "black"}, "messages": []})" "\n"},
        CommandLineCase{.name = "catalogueSizesAsABatchColumn",
                        .args = {"batch", "--csv", "-"},
                        .in = "category,material,catalogue_sizes\n0,1,1\n0,1,2\n",
                        .status = 1,
                        .out = kCsvHeader +
                               "1,115.9,130.8,39.911308,23.65,red,213527.36,red,972.625888,black,,,,,,,,,\n"
                               "2,,,,,,,,,,,,,,,,,,bad catalogue_sizes '2' (0 or 1)\n"},
        CommandLineCase{.name = "reportReadableGivesTheFullPath",
                        .args = {"calc", "--category", "0", "--material", "0", "--report"},
                        .status = 0,
                        .out = "Отчет: @REPORT@\n",
                        .outEndsOnly = true},
        CommandLineCase{.name = "reportWritten",
                        .args = {"calc", "--category", "0", "--material", "0", "--report", "--json"},
                        .status = 0,
                        .out = "{" + kHydraulicCategory0 + ", \"messages\": [], \"report\": \"Отчет.doc\"}\n"},
        CommandLineCase{.name = "reportOpenedWithOpen",
                        .args = {"calc", "--category", "0", "--material", "0", "--report", "--open"},
                        .status = 0,
                        .out = "Гидравлический расчет\n",
                        .outStartsOnly = true,
                        .opened = {"@REPORT@"}},
        CommandLineCase{.name = "reportNotWrittenIsNullAndStatusOne",
                        .args = {"calc", "--category", "0", "--material", "0", "--report", "--json"},
                        .status = 1,
                        .out = "{" + kHydraulicCategory0 + ", \"messages\": [" + kReportNotSaved + "], \"report\": null}\n",
                        .errStart = "gaspipe calc: the report \"Отчет.doc\" could not be written",
                        .reportWritable = false},
        CommandLineCase{.name = "calcUsageErrorOnTheErrorStreamOnly",
                        .args = {"calc", "--category", "4", "--json"},
                        .status = 2,
                        .errStart = "gaspipe calc: option --category takes a number from 0 to 3, not '4'\n"
                                    "Try 'gaspipe help calc' for more information.\n"},
        CommandLineCase{.name = "batchErrorRowsAndTheBatchGoesOn",
                        .args = {"batch", "-"},
                        .in = "category,material\n7,0\n\n0,0\n",
                        .status = 1,
                        .out = "{\"row\": 1, \"error\": \"bad category '7' (a number from 0 to 3)\"}\n"
                               "{\"row\": 2, " +
                               kHydraulicCategory0 + ", \"messages\": []}\n"},
        CommandLineCase{.name = "batchEchoedBytesStayValidUtf8",
                        .args = {"batch", "-"},
                        .in = "category\n\"\xFF\xD1\x8F\"\"\"\n",
                        .status = 1,
                        .out = "{\"row\": 1, \"error\": \"bad category '\xEF\xBF\xBD\xD1\x8F\\\"' (a number from 0 to 3)\"}\n"},
        CommandLineCase{.name = "batchCsvHeaderAndRows",
                        .args = {"batch", "--csv", "-"},
                        .in = "category,material\n0,0\n" + std::string((std::size_t{1} << 20) + 1, '1') + "\n",
                        .status = 1,
                        .out = kCsvHeader +
                               "1,126.6,150,39.911308,17.98,red,186195.86,red,503.819031,black,,,,,,,,,\n"
                               "2,,,,,,,,,,,,,,,,,,line too long\n"},
        CommandLineCase{.name = "batchUnclosedQuote",
                        .args = {"batch", "-"},
                        .in = "flow\n\"1144\n41\n",
                        .status = 1,
                        .out = "{\"row\": 1, \"error\": \"unclosed quote (opened on line 2)\"}\n"},
        CommandLineCase{.name = "batchWithoutHeader",
                        .args = {"batch", "-"},
                        .in = "\n\n",
                        .status = 2,
                        .errStart = "gaspipe batch: the file has no header line\n"},
        CommandLineCase{.name = "batchWithoutFile",
                        .args = {"batch"},
                        .status = 2,
                        .errStart = "gaspipe batch: a FILE (or - for standard input) is required\n"},
        CommandLineCase{.name = "outputThatCannotBeWritten",
                        .args = {"calc", "--json"},
                        .status = 1,
                        .errStart = "gaspipe: cannot write the output: ",
                        .outputRefused = true}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
