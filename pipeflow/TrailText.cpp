/*
 * Turns a recorded calculation trail into Windows-1251 lines that a reader can check by hand.
 * calculationSection writes the heading and the method line, then, for each recorded calculation,
 * a page title and the lines from trailLines. trailLines hands each step variant to addFormula or
 * addRegime, or writes the line itself for selections and messages. It also remembers whether the
 * step just before was a failed formula, so that a message can name it. Every number passes
 * through number(), which keeps all digits or rounds to six significant digits, and substituted
 * fills the formula's %k references with argument values.
 */
#include "pipeflow/TrailText.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe {
namespace {

Text cp(std::string_view utf8) { return toCp1251(utf8); }

Text number(double value, TrailDigits digits = TrailDigits::All) {
  // With All, the value is written with every digit it has.
  if (digits == TrailDigits::All) return formatReal(value);
  // Six significant digits, as a reader compares them with the fields.
  char shortened[32];
  // The value is rounded through its "%.6g" text and read back, and formatReal then writes the
  // rounded double. For example, 0.123456789 becomes "0.123457" and then 0.123457.
  std::snprintf(shortened, sizeof shortened, "%.6g", value);
  return formatReal(std::strtod(shortened, nullptr));
}

// "1144 нм3/ч", or the bare number for a quantity without a unit.
Text withUnit(const Text& number, const Text& unit) { return unit.empty() ? number : number + " " + unit; }

Text regimeText(FrictionRegime regime) {
  // The regime bounds are printed from the same constant texts the formulas use, so the line shows
  // exactly the digits the calculation compared against.
  const Text laminarUpTo(flow::kLaminarUpTo);
  const Text criticalUpTo(flow::kCriticalUpTo);
  const Text roughFrom(flow::kRoughFrom);
  switch (regime) {
    case FrictionRegime::Laminar: return "Re < " + laminarUpTo + cp(" – ламинарный режим");
    case FrictionRegime::Critical: return laminarUpTo + " <= Re <= " + criticalUpTo + cp(" – критический режим");
    case FrictionRegime::Smooth:
      return "Re > " + criticalUpTo + cp(", n·Re/d < ") + roughFrom + cp(" – гидравлически гладкие трубы");
    case FrictionRegime::Rough:
      return "Re > " + criticalUpTo + cp(", n·Re/d >= ") + roughFrom + cp(" – шероховатые трубы");
  }
  // This is reached only for a regime value outside the four cases, and gives an empty text.
  return Text();
}

void addFormula(std::vector<TrailLine>& lines, const FormulaStep& step, TrailDigits digits) {
  Text text = step.step + ": " + step.result.symbol + " = " + step.formula;
  // AsShown writes a rounding step's result as the rounded value. Any other result, and every
  // substituted argument, is written to six significant digits.
  if (step.succeeded && digits == TrailDigits::AsShown) {
    // The result as its field shows it.
    text += " = " + substituted(step, digits) + " = " +
            withUnit(step.roundingStep ? formatReal(step.rounded) : number(step.value, digits), step.result.unit);
  } else if (step.succeeded) {
    // All writes the full value, and a rounding step then adds its rounded value after it.
    text += " = " + substituted(step) + " = " + withUnit(number(step.value), step.result.unit);
    if (step.roundingStep) text += cp("; округлено: ") + withUnit(number(step.rounded), step.result.unit);
  } else {
    // An errorKind of 0 is reported as a syntax error and any other kind as a calculation error,
    // each with the position the step recorded.
    text += cp(step.errorKind == 0 ? " – ошибка синтаксиса в позиции " : " – ошибка вычисления в позиции ") +
            std::to_string(step.position);
  }
  lines.push_back({TrailLine::Kind::Step, text});
  // A step without arguments gets no detail line.
  if (step.arguments.empty()) return;
  Text detail = cp("где ");
  bool first = true;
  for (const TrailArgument& argument : step.arguments) {
    if (!first) detail += "; ";
    first = false;
    detail += "%" + std::to_string(argument.index) + " = " + argument.quantity.symbol + " = " +
              withUnit(number(argument.value, digits), argument.quantity.unit) + cp(" – ") + argument.quantity.name;
  }
  lines.push_back({TrailLine::Kind::Detail, detail});
}

void addRegime(std::vector<TrailLine>& lines, const FrictionChoice& choice, TrailDigits digits) {
  const double re = choice.reynolds.toReal();
  // Without a code regime, the program method's single threshold decides. The threshold text is
  // read through Value's own conversion, so the printed comparison matches what that conversion
  // gives.
  if (!choice.code) {
    const Text threshold(flow::kRegimeThreshold);
    const bool above = re > Value::text(threshold).toReal();
    lines.push_back({TrailLine::Kind::Step, cp("Коэффициент трения (как в программе): Re = ") + number(re, digits) +
                                                (above ? " > " : " <= ") + threshold + cp(", формула ") +
                                                Text(choice.formula)});
    return;
  }
  // With a code regime, the line prints Re, n, d and n·Re/d, followed by the range text of the
  // regime that was chosen.
  const CodeRegime& code = *choice.code;
  lines.push_back({TrailLine::Kind::Step,
                   cp("Режим течения (по СП 42-101-2003): Re = ") + number(re, digits) + ", n = " +
                       number(code.roughness, digits) + cp(" см, d = ") + number(code.diameter, digits) +
                       cp(" мм, n·Re/d = ") + number(code.roughnessNumber, digits) +
                       ": " + regimeText(code.regime) + cp(", формула ") + Text(choice.formula)});
}

}  // namespace

Text trailPageTitle(TrailPage page) {
  return cp(page == TrailPage::Hydraulic ? "Гидравлический расчет" : "Расчет скорости газа");
}

// At each '%', any spaces are skipped and the digits after them are read. If an argument has that
// index, the whole reference is replaced by the argument's value; the last matching argument wins.
// If there are no digits or no match, the '%' is copied as it is and scanning goes on from the
// next character.
Text substituted(const FormulaStep& step, TrailDigits digits) {
  const Text& formula = step.formula;
  Text out;
  std::size_t i = 0;
  while (i < formula.size()) {
    if (formula[i] != '%') {
      out += formula[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < formula.size() && formula[j] == ' ') ++j;
    std::size_t end = j;
    int k = 0;
    while (end < formula.size() && formula[end] >= '0' && formula[end] <= '9' && k < 1000) k = k * 10 + (formula[end++] - '0');
    const TrailArgument* argument = nullptr;
    for (const TrailArgument& a : step.arguments) {
      if (end > j && a.index == k) argument = &a;
    }
    if (!argument) {
      out += formula[i++];
      continue;
    }
    const Text value = number(argument->value, digits);
    // A negative value is wrapped in parentheses, so "%1^2" with −3 reads as (−3)^2 rather than as
    // a negated power.
    out += argument->value < 0 ? "(" + value + ")" : value;
    i = end;
  }
  return out;
}

std::vector<TrailLine> trailLines(const TrailCalculation& calculation, TrailDigits digits) {
  std::vector<TrailLine> lines;
  // The value refers only to the step directly before. A message that follows any other kind of
  // step names no failed step.
  const FormulaStep* failed = nullptr;  // the step whose failure the next box reports
  for (const TrailStep& step : calculation.steps) {
    const auto* formula = std::get_if<FormulaStep>(&step);
    if (formula) {
      addFormula(lines, *formula, digits);
    } else if (const auto* regime = std::get_if<RegimeStep>(&step)) {
      addRegime(lines, regime->choice, digits);
    } else if (const auto* selection = std::get_if<SelectionStep>(&step)) {
      // The design diameter is a number formatted by digits, and the standard diameter is printed
      // as the text the selection holds.
      lines.push_back({TrailLine::Kind::Step, cp("Стандартный диаметр (ряд «") + selection->series + cp("»): расчетный ") +
                                                  number(selection->designDiameter, digits) + cp(" мм – стандартный ") +
                                                  selection->standardDiameter + cp(" мм")});
    } else if (const auto* message = std::get_if<MessageStep>(&step)) {
      const Text cause = failed ? cp(" (шаг «") + failed->step + cp("»)") : Text();
      lines.push_back({TrailLine::Kind::Step, cp("Сообщение «") + message->caption + cp("»") + cause + ": " + message->text});
    }
    failed = formula && !formula->succeeded ? formula : nullptr;
  }
  return lines;
}

std::vector<TrailLine> calculationSection(const CalculationSettings& settings, TrailDigits digits) {
  std::vector<TrailLine> lines;
  // The program method with no trail gives no lines at all. Another method with no trail gives
  // only the heading and the method line.
  if (settings.method == FrictionMethod::Program && !settings.trail) return lines;
  lines.push_back({TrailLine::Kind::Heading, cp("Расчет")});
  lines.push_back({TrailLine::Kind::Step, cp("Метод расчета – «") + frictionMethodName(settings.method) + cp("»")});
  if (!settings.trail) return lines;
  for (const TrailCalculation* calculation : settings.trail->calculations()) {
    Text title = trailPageTitle(calculation->page);
    // A page whose calculation used a method other than the current setting names that method in
    // its title.
    if (calculation->method != settings.method) title += cp(" (метод «") + frictionMethodName(calculation->method) + cp("»)");
    lines.push_back({TrailLine::Kind::Heading, title});
    for (TrailLine& line : trailLines(*calculation, digits)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace gaspipe
