/*
 * Holds one table of calculation options shared by `calc` flags and batch columns, with linear
 * lookups by flag or by column name.
 */
#include "cli/CalcOptionTable.h"

namespace gaspipe::cli {

namespace {

using Kind = CalcOption::Kind;
using O = CalcOptions;

// In the order `gaspipe help calc` lists them; the columns among them in the
// order `gaspipe help batch` lists those.
constexpr CalcOption kOptions[] = {
    {"--category", "category", Kind::Choice, 3, &O::category},
    {"--material", "material", Kind::Choice, 1, &O::material},
    {"--loss", "loss", Kind::Text, 0, nullptr, &O::loss},
    {"--pressure", "pressure", Kind::Text, 0, nullptr, &O::pressure},
    {"--flow", "flow", Kind::Text, 0, nullptr, &O::flow},
    {"--density", "density", Kind::Text, 0, nullptr, &O::density},
    {"--length", "length", Kind::Text, 0, nullptr, &O::length},
    {"--velocity", "velocity", Kind::Switch, 0, nullptr, nullptr, &O::velocity},
    {"--diameter", "diameter", Kind::Text, 0, nullptr, &O::diameter},
    {"--velocity-pressure", "velocity_pressure", Kind::Text, 0, nullptr, &O::velocityPressure},
    {"--report", "", Kind::Switch, 0, nullptr, nullptr, &O::report},
    {"--open", "", Kind::Switch, 0, nullptr, nullptr, &O::open},
    {"--json", "", Kind::Switch, 0, nullptr, nullptr, &O::json},
    {"--method", "method", Kind::Method, 0, nullptr, nullptr, &O::codeMethod},
    {"--trail", "", Kind::Switch, 0, nullptr, nullptr, &O::trail},
    {"--catalogue-sizes", "catalogue_sizes", Kind::Switch, 0, nullptr, nullptr, &O::catalogueSizes},
};

}  // namespace

std::span<const CalcOption> calcOptionTable() { return kOptions; }

// A linear scan over the table that returns the first entry whose flag matches exactly.
const CalcOption* optionOfFlag(std::string_view flag) {
  for (const CalcOption& option : kOptions) {
    if (option.flag == flag) return &option;
  }
  return nullptr;
}

// Entries with no column are skipped, so an empty header cell matches no option rather than the
// first command-line-only entry.
const CalcOption* optionOfColumn(std::string_view column) {
  for (const CalcOption& option : kOptions) {
    if (!option.column.empty() && option.column == column) return &option;
  }
  return nullptr;
}

}  // namespace gaspipe::cli
