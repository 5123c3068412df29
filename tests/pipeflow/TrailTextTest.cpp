/*
 * Tests the wording of the calculation trail. Steps are built directly as data: formula steps with
 * their arguments and values, plus selection, regime and message steps. A TrailCalculation holds
 * them with its page, method and mode, and trailLines turns it into lines of Cp1251 text, which
 * texts converts to UTF-8 for comparison. substituted fills argument markers in a formula, and
 * calculationSection builds the report section from the settings and an optional CalculationTrail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"

namespace gaspipe {
namespace {

// The symbol, name and unit of a quantity, each as Cp1251 text.
TrailQuantity quantity(const char* symbol, const char* name, const char* unit) {
  return {toCp1251(symbol), toCp1251(name), toCp1251(unit)};
}

// A velocity step at Q = 1144 and d = 150 mm, with its exact value and its value rounded to 0.01.
// The tests below reuse and alter it.
FormulaStep velocityStep() {
  FormulaStep step;
  step.step = toCp1251("Скорость газа");
  step.result = quantity("v", "скорость газа", "м/сек");
  step.formula = "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)";
  step.arguments = {{1, quantity("Q", "расход газа", "нм3/ч"), 1144}, {2, quantity("d", "диаметр", "мм"), 150}};
  step.succeeded = true;
  step.value = 17.982543693543533;
  step.roundingStep = 0.01;
  step.rounded = 17.98;
  return step;
}

std::vector<std::string> texts(const std::vector<TrailLine>& lines) {
  std::vector<std::string> out;
  for (const TrailLine& line : lines) out.push_back(fromCp1251(line.text));
  return out;
}

TEST(TrailText, formulaValuesPutInAndResultWithUnit) {
  TrailCalculation calculation{TrailPage::Velocity, FrictionMethod::Code, PressureMode::Low, {velocityStep()}};
  // A successful step prints the formula, the formula with the values put in, and the value to 15
  // significant digits (17.982543693543533 shows as 17.9825436935435) before the rounded value. A
  // second line then names each argument.
  EXPECT_EQ(texts(trailLines(calculation)),
            (std::vector<std::string>{
                "Скорость газа: v = %1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600) = "
                "1144 / ((pi / 4) * (150 * 0.001) ^ 2 * 3600) = 17.9825436935435 м/сек; округлено: 17.98 м/сек",
                "где %1 = Q = 1144 нм3/ч – расход газа; %2 = d = 150 мм – диаметр"}));
}

TEST(TrailText, substitutesOnlyTheArgumentsReadAndBracketsNegatives) {
  FormulaStep step = velocityStep();
  // Only the listed arguments are filled. %12 and %3 stay as written because there are no
  // arguments 12 and 3, "% 2" takes argument 2's value, the trailing % stays, and the negative
  // -2.5 is bracketed.
  step.formula = "%1*%12 + % 2 - %3 + 100%";
  step.arguments = {{1, {}, -2.5}, {2, {}, 3}};
  EXPECT_EQ(substituted(step), "(-2.5)*%12 + 3 - %3 + 100%");
}

TEST(TrailText, regimeSelectionFailureAndMessage) {
  FormulaStep failed = velocityStep();
  failed.succeeded = false;
  failed.errorKind = 1;
  failed.position = 8;
  failed.arguments.clear();
  // The regime, the roughness in cm, the diameter in mm and n·Re/d = 0.01 × 186195.86 / 15 =
  // 124.13.
  const CodeRegime rough{FrictionRegime::Rough, 0.01, 150, 124.13057471264368};
  TrailCalculation calculation{
      TrailPage::Hydraulic,
      FrictionMethod::Code,
      PressureMode::Low,
      {SelectionStep{toCp1251("Сталь"), 126.59516502128446, "150"},
       RegimeStep{{FrictionMethod::Code, "0.11*(%2/(%3/10)+68/%1)^0.25", true, Value::real(186195.86206896552), rough}},
       RegimeStep{{FrictionMethod::Program, "1/((1.82*lg(%1)-1.64)^2)", true, Value::real(186195.86), std::nullopt}},
       failed, MessageStep{toCp1251("ОШИБКА!!!"), toCp1251("Проверьте правильность исходных данных!")}}};
  // The failed step prints its formula and the error position but no values. The message names the
  // step before it, and the program regime line shows the rounded Re.
  EXPECT_EQ(texts(trailLines(calculation)),
            (std::vector<std::string>{
                "Стандартный диаметр (ряд «Сталь»): расчетный 126.595165021284 мм – стандартный 150 мм",
                "Режим течения (по СП 42-101-2003): Re = 186195.862068966, n = 0.01 см, d = 150 мм, "
                "n·Re/d = 124.130574712644: Re > 4000, n·Re/d >= 23 – шероховатые трубы, "
                "формула 0.11*(%2/(%3/10)+68/%1)^0.25",
                "Коэффициент трения (как в программе): Re = 186195.86 > 100000, формула 1/((1.82*lg(%1)-1.64)^2)",
                "Скорость газа: v = %1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600) – ошибка вычисления в позиции 8",
                "Сообщение «ОШИБКА!!!» (шаг «Скорость газа»): Проверьте правильность исходных данных!"}));
}

// The report's trail: each result as its field shows it, the other numbers to
// six significant digits.
TEST(TrailText, asShownRoundsResultsAndShortensTheRest) {
  // Chosen so that six significant digits visibly shorten the argument to 1144.12.
  FormulaStep velocity = velocityStep();
  velocity.arguments[0].value = 1144.123456789;
  FormulaStep friction;
  friction.step = toCp1251("Коэффициент гидравлического трения");
  friction.result = quantity("lambda", "коэффициент трения", "");
  friction.formula = "0.3164/%1^0.25";
  friction.arguments = {{1, quantity("Re", "число Рейнольдса", ""), 186195.86206896552}};
  friction.succeeded = true;
  friction.value = 0.015816823401214;
  const CodeRegime rough{FrictionRegime::Rough, 0.01, 150, 124.13057471264368};
  TrailCalculation calculation{
      TrailPage::Velocity,
      FrictionMethod::Code,
      PressureMode::Low,
      {velocity, RegimeStep{{FrictionMethod::Code, "0.11*(%2/(%3/10)+68/%1)^0.25", true,
                             Value::real(186195.86206896552), rough}},
       friction}};
  // The velocity is printed from its rounded field, 17.98. The friction step has no rounding step,
  // so its value gets six digits, as do Re (186196) and n·Re/d (124.131).
  EXPECT_EQ(texts(trailLines(calculation, TrailDigits::AsShown)),
            (std::vector<std::string>{
                "Скорость газа: v = %1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600) = "
                "1144.12 / ((pi / 4) * (150 * 0.001) ^ 2 * 3600) = 17.98 м/сек",
                "где %1 = Q = 1144.12 нм3/ч – расход газа; %2 = d = 150 мм – диаметр",
                "Режим течения (по СП 42-101-2003): Re = 186196, n = 0.01 см, d = 150 мм, "
                "n·Re/d = 124.131: Re > 4000, n·Re/d >= 23 – шероховатые трубы, "
                "формула 0.11*(%2/(%3/10)+68/%1)^0.25",
                "Коэффициент гидравлического трения: lambda = 0.3164/%1^0.25 = 0.3164/186196^0.25 = 0.0158168",
                "где %1 = Re = 186196 – число Рейнольдса"}));
}

TEST(TrailText, aBoxOfTheInputsNamesNoStep) {
  TrailCalculation calculation{TrailPage::Hydraulic, FrictionMethod::Program, PressureMode::Low,
                               {velocityStep(), MessageStep{toCp1251("ОШИБКА!"), toCp1251("текст")}}};
  // Here the message follows a step that succeeded, and no step is named in it, unlike the message
  // after the failed step above.
  EXPECT_EQ(texts(trailLines(calculation)).back(), "Сообщение «ОШИБКА!»: текст");
}

TEST(TrailText, sectionOnlyWhenTheCodeMethodOrTheTrailIsOn) {
  CalculationTrail trail;
  // Under the program method with no trail, the section is empty; under the code method it still
  // gives the heading and the method line.
  EXPECT_TRUE(calculationSection(CalculationSettings{FrictionMethod::Program, nullptr}).empty());
  EXPECT_EQ(texts(calculationSection(CalculationSettings{FrictionMethod::Code, nullptr})),
            (std::vector<std::string>{"Расчет", "Метод расчета – «по СП 42-101-2003»"}));

  // begin returns the page's record, so its steps can be filled in place.
  trail.begin(TrailPage::Velocity, FrictionMethod::Program, PressureMode::Low).steps.push_back(velocityStep());
  trail.begin(TrailPage::Hydraulic, FrictionMethod::Code, PressureMode::Low);
  const std::vector<TrailLine> lines = calculationSection(CalculationSettings{FrictionMethod::Code, &trail});
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].kind, TrailLine::Kind::Heading);
  // The hydraulic page comes at index 2 although it was begun second and has no steps.
  EXPECT_EQ(fromCp1251(lines[2].text), "Гидравлический расчет");
  // A page calculated before the method changed says which method it used.
  EXPECT_EQ(fromCp1251(lines[3].text), "Расчет скорости газа (метод «как в программе»)");
  EXPECT_EQ(lines[4].kind, TrailLine::Kind::Step);
  EXPECT_EQ(lines[5].kind, TrailLine::Kind::Detail);
}

}  // namespace
}  // namespace gaspipe
