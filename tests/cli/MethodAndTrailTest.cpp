/*
 * Tests the calculation command's --method and --trail options, from parsing them out of arguments
 * and batch rows to the output of runCalculation. Runs use a RecordingShellOpener and a
 * MemoryFileWriter, and are judged by their JSON text or by the last report file written. The code
 * method must change the pressure drop and name itself, while the program method must leave the
 * output exactly as it was. The trail must list every step with its arguments and results as JSON
 * numbers, and must show up in the report as the fields show their values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MemoryFileWriter.h"
#include "cli/BatchRow.h"
#include "cli/CalcOptions.h"
#include "cli/CalcOutput.h"
#include "cli/CalcRun.h"
#include "engine/Cp1251.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::cli {
namespace {

using json = nlohmann::json;

CalcOptions parsed(const std::vector<std::string>& args) {
  auto result = parseCalcOptions(args);
  // The streamed message is evaluated only when the check fails, so the string alternative is read
  // only when it is the one held; the get below then throws and ends the test.
  EXPECT_TRUE(std::holds_alternative<CalcOptions>(result)) << std::get<std::string>(result);
  return std::get<CalcOptions>(result);
}

std::string jsonOf(const std::vector<std::string>& args) {
  RecordingShellOpener shell(false);
  test::MemoryFileWriter files;
  // Files go to an in-memory writer, so none of these runs writes to disk.
  return toJson(runCalculation(parsed(args), shell, files));
}

// The default section: low pressure, steel, the fields as the program starts.
std::vector<std::string> steel(std::vector<std::string> args) {
  // Prepended, so the caller's own options come after the section's category and material.
  args.insert(args.begin(), {"--category", "0", "--material", "0"});
  return args;
}

TEST(MethodOption, programOrCodeAndNothingElse) {
  EXPECT_FALSE(parsed({"--method", "program"}).codeMethod);
  EXPECT_TRUE(parsed({"--method", "code", "--trail"}).codeMethod);
  EXPECT_TRUE(parsed({"--trail"}).trail);
  // The value is matched exactly: 'Code' with a capital is refused with its own message.
  EXPECT_EQ(std::get<std::string>(parseCalcOptions({"--method", "Code"})),
            "option --method takes program or code, not 'Code'");
  EXPECT_EQ(std::get<std::string>(parseCalcOptions({"--method"})), "option --method needs a value");

  // In a batch row the method cell is trimmed, so ' code ' reads as code. An empty cell falls back
  // to program, and an unknown word is refused with the row's message naming both choices.
  const BatchRow rows({"method", "flow"});
  EXPECT_TRUE(std::get<CalcOptions>(rows.read({" code ", "100"})).codeMethod);
  EXPECT_FALSE(std::get<CalcOptions>(rows.read({"program", ""})).codeMethod);
  EXPECT_FALSE(std::get<CalcOptions>(rows.read({"", ""})).codeMethod);
  EXPECT_EQ(std::get<std::string>(rows.read({"sp", ""})), "bad method 'sp' (program or code)");
}

TEST(MethodOption, programMethodLeavesTheOutputAsItWas) {
  const std::vector<std::string> section = {"--category", "2", "--material", "1", "--velocity", "--json"};
  std::vector<std::string> program = section;
  program.insert(program.end(), {"--method", "program"});
  // Adding --method program must not change a byte of the JSON, and the default output carries no
  // method key at all.
  EXPECT_EQ(jsonOf(program), jsonOf(section));
  EXPECT_EQ(jsonOf(section).find("method"), std::string::npos);
}

TEST(MethodOption, codeMethodGivesTheCodesPressureDropAndSaysSo) {
  const json out = json::parse(jsonOf(steel({"--method", "code", "--velocity", "--json"})));
  // Both pages give the same drop here. Without --trail the output has no trail key.
  EXPECT_EQ(out["hydraulic"]["pressure_drop"], "627.993444");
  EXPECT_EQ(out["velocity"]["pressure_drop"], "627.993444");
  EXPECT_EQ(out["hydraulic"]["reynolds"], "186195.86");
  EXPECT_EQ(out["method"], "code");
  EXPECT_FALSE(out.contains("trail"));
}

// The trail as JSON: every step in order, numbers as numbers, each formula
// step with what it read and gave.
TEST(TrailOption, jsonTrailListsTheStepsWithNumbersAsNumbers) {
  const json out = json::parse(jsonOf(steel({"--method", "code", "--velocity", "--trail", "--json"})));
  ASSERT_TRUE(out["trail"].is_array());
  std::vector<std::string> kinds;
  // Each step is labelled by its page and kind, so the expected list fixes both the order of pages
  // and the order of steps within each.
  for (const json& step : out["trail"]) kinds.push_back(step["page"].get<std::string>() + " " + step["kind"].get<std::string>());
  // A is the table's at low pressure: no step of its own.
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "hydraulic calculation", "hydraulic formula", "hydraulic formula", "hydraulic selection",
                       "hydraulic formula", "hydraulic formula", "hydraulic regime", "hydraulic formula",
                       "hydraulic formula", "velocity calculation", "velocity formula", "velocity formula",
                       "velocity regime", "velocity formula", "velocity formula", "velocity formula"}));
  // Index 4 is the first formula after the selection, the velocity. Index 6 is the regime, and
  // index 8 is the pressure drop, whose first argument is the friction factor computed at index 7.
  const json& velocity = out["trail"][4];
  EXPECT_EQ(velocity["formula"], "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)");
  EXPECT_EQ(velocity["unit"], "м/сек");
  EXPECT_EQ(velocity["arguments"][0]["symbol"], "Q");
  EXPECT_TRUE(velocity["arguments"][0]["value"].is_number());
  EXPECT_EQ(velocity["arguments"][0]["value"], 1144);
  // The result keeps full precision, while rounded holds the value as the field shows it, 17.98.
  EXPECT_NEAR(velocity["result"].get<double>(), 17.982543693543533, 1e-12);
  EXPECT_EQ(velocity["rounded"], 17.98);
  const json& regime = out["trail"][6];
  EXPECT_EQ(regime["method"], "code");
  EXPECT_EQ(regime["regime"], "rough");
  EXPECT_EQ(regime["roughness"], 0.01);
  const json& drop = out["trail"][8];
  EXPECT_EQ(drop["rounded"], 627.993444);
  EXPECT_EQ(drop["arguments"][0]["value"], out["trail"][7]["result"]) << "the pressure drop read the friction factor";
}

TEST(TrailOption, failedStepsAndTheirMessagesInTheTrail) {
  // Steel has no pipe for 1317.86 mm, so the Reynolds step has no diameter.
  const json out = json::parse(jsonOf(steel({"--flow", "400000", "--trail", "--json"})));
  const json& trail = out["trail"];
  ASSERT_GE(trail.size(), 6u);
  EXPECT_EQ(trail[3]["kind"], "message");
  EXPECT_EQ(trail[3]["caption"], "") << "the question box";
  EXPECT_EQ(trail[4]["error"]["kind"], "calculation");
  EXPECT_TRUE(trail[4]["error"]["position"].is_number_integer());
  EXPECT_EQ(trail[5]["kind"], "message");
  EXPECT_EQ(trail[5]["caption"], out["messages"][1]["caption"]);
}

TEST(TrailOption, reportGainsTheSectionOnlyWithTheTrailOrTheCodeMethod) {
  auto report = [](const std::vector<std::string>& args) {
    RecordingShellOpener shell(false);
    test::MemoryFileWriter files;
    runCalculation(parsed(args), shell, files);
    // Takes the last file written, read back through fromCp1251, or empty text when the run wrote
    // no file.
    return files.contents.empty() ? std::string() : fromCp1251(files.contents.back());
  };
  const std::string plain = report(steel({"--velocity", "--report"}));
  EXPECT_EQ(plain.find("Расчет<o:p>"), std::string::npos);
  const std::string code = report(steel({"--velocity", "--report", "--method", "code"}));
  // With the code method alone the report names the method, but it has no velocity formula line.
  EXPECT_NE(code.find("Метод расчета – «по СП 42-101-2003»"), std::string::npos);
  EXPECT_EQ(code.find("Скорость газа: v ="), std::string::npos);
  const std::string trail = report(steel({"--velocity", "--report", "--trail"}));
  // With --trail the report names the program method and writes each formula, then the same
  // formula with Q = 1144 and d = 150 put in, then 17.98 м/сек as the field shows it.
  EXPECT_NE(trail.find("Метод расчета – «как в программе»"), std::string::npos);
  // The report's trail shows each result as its field does.
  EXPECT_NE(trail.find("Скорость газа: v = %1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600) = "
                       "1144 / ((pi / 4) * (150 * 0.001) ^ 2 * 3600) = 17.98 м/сек"),
            std::string::npos);
  EXPECT_NE(trail.find("Падение давления на расчетной длине: dP ="), std::string::npos);
}

}  // namespace
}  // namespace gaspipe::cli
