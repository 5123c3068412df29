/*
 * Checks the pressure-drop budget and the input check run before a section is calculated. A
 * PressureDropBudget is built from the pressure mode, the permissible loss and the pressure.
 * exceeds compares a drop with that budget, and excessHint and hint give the Cp1251 text for an
 * excess, converted here to UTF-8 for comparison. possibleInputs says whether a set of section
 * inputs can be calculated.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Cp1251.h"
#include "pipeflow/PossibleInputs.h"
#include "pipeflow/PressureDropBudget.h"

namespace gaspipe {
namespace {

struct BudgetRow {
  const char* name;
  PressureMode mode;
  double permissibleLoss;
  double pressure;
  double drop;
  bool exceeds;
  const char* hint;  // UTF-8; empty: none
};

class PressureDropAgainstBudget : public testing::TestWithParam<BudgetRow> {};

TEST_P(PressureDropAgainstBudget, exceedsOnlyAboveWhatTheNetworkAllows) {
  const BudgetRow& row = GetParam();
  const PressureDropBudget budget(row.mode, Value::real(row.permissibleLoss), Value::real(row.pressure));
  const Value drop = Value::real(row.drop);
  EXPECT_EQ(budget.exceeds(drop), row.exceeds);
  EXPECT_EQ(fromCp1251(budget.excessHint(drop)), row.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, PressureDropAgainstBudget,
    testing::Values(
        // 180 daPa allow 1800 Pa over the design length.
        BudgetRow{"LowSteelWithinBudget", PressureMode::Low, 180, 0, 503.819031, false, ""},
        BudgetRow{"LowExactlyTheBudget", PressureMode::Low, 180, 0, 1800, false, ""},
        BudgetRow{"LowPolyethyleneOverBudget", PressureMode::Low, 180, 0, 2235.589838, true,
                  "Падение давления больше допустимого (1800 Па) на 435.589838 Па"},
        // P_start^2 - P_end^2 may reach 2 P dP_perm = 2 * 0.325 * 0.18.
        BudgetRow{"MediumHighWithinBudget", PressureMode::MediumHigh, 0.18, 0.325, 0.064996, false, ""},
        BudgetRow{"MediumHighOverBudget", PressureMode::MediumHigh, 0.18, 0.325, 0.190797, true,
                  "Падение давления больше допустимого (0.117 МПа2) на 0.073797 МПа2"},
        BudgetRow{"MediumHighHigherPressureAllowsMore", PressureMode::MediumHigh, 0.18, 0.6, 0.190797, false, ""}),
    [](const testing::TestParamInfo<BudgetRow>& info) { return std::string(info.param.name); });

TEST(PressureDropBudget, hintNamesTheMethodAndTheExcess) {
  // Low mode gets an empty pressure here, and its 1800 Pa limit comes from the loss alone.
  const PressureDropBudget budget(PressureMode::Low, Value::real(180), Value());
  EXPECT_TRUE(budget.exceeds(Value::real(2000)));
  // Under the code method the hint puts a line naming the method above the excess line.
  EXPECT_EQ(fromCp1251(budget.hint(Value::real(2000), FrictionMethod::Code)),
            "Рассчитано по СП 42-101-2003: коэффициент трения по режиму течения и шероховатости труб\n"
            "Падение давления больше допустимого (1800 Па) на 200 Па");

  EXPECT_FALSE(budget.exceeds(Value::real(100)));
  // Within the limit, the hint under the program method is empty.
  EXPECT_TRUE(budget.hint(Value::real(100), FrictionMethod::Program).empty());
}

struct InputsRow {
  const char* name;
  SectionInputs inputs;
  bool possible;
};

// The steel section of the friction tests: 1144 flow, 0.72 density, 41 m length and a loss of 180,
// with both optional inputs left empty.
SectionInputs defaults() {
  return {Value::real(1144), Value::real(0.72), Value::real(41), Value::real(180), std::nullopt, std::nullopt};
}

// Each row starts from the defaults and changes one field, so a refusal points to that field
// alone.
SectionInputs with(void (*change)(SectionInputs&)) {
  SectionInputs inputs = defaults();
  change(inputs);
  return inputs;
}

class PossibleSection : public testing::TestWithParam<InputsRow> {};

TEST_P(PossibleSection, onlyASectionThatCanExistIsCalculated) {
  EXPECT_EQ(possibleInputs(GetParam().inputs), GetParam().possible);
}

// Zero or negative flow, density, length, diameter or pressure is refused, and an empty flow
// counts as zero. A zero permissible loss is still possible, and the diameter is given as text.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PossibleSection,
    testing::Values(
        InputsRow{"Defaults", defaults(), true},
        InputsRow{"NegativeFlow", with([](SectionInputs& s) { s.flow = Value::real(-1144); }), false},
        InputsRow{"ZeroFlow", with([](SectionInputs& s) { s.flow = Value::real(0); }), false},
        InputsRow{"EmptyFlowReadsZero", with([](SectionInputs& s) { s.flow = Value(); }), false},
        InputsRow{"ZeroDensity", with([](SectionInputs& s) { s.density = Value::real(0); }), false},
        InputsRow{"NegativeLength", with([](SectionInputs& s) { s.length = Value::real(-41); }), false},
        InputsRow{"ZeroLossIsPossible", with([](SectionInputs& s) { s.permissibleLoss = Value::real(0); }), true},
        InputsRow{"NegativeLoss", with([](SectionInputs& s) { s.permissibleLoss = Value::real(-180); }), false},
        InputsRow{"ZeroDiameter", with([](SectionInputs& s) { s.diameter = Value::text("0"); }), false},
        InputsRow{"Diameter", with([](SectionInputs& s) { s.diameter = Value::text("150"); }), true},
        InputsRow{"NegativePressure", with([](SectionInputs& s) { s.pressure = Value::real(-0.3); }), false},
        InputsRow{"ZeroAbsolutePressure", with([](SectionInputs& s) { s.pressure = Value::real(0); }), false}),
    [](const testing::TestParamInfo<InputsRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe
