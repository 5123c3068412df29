#pragma once

#include <vector>

#include "engine/Value.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/CalculationSettings.h"

namespace gaspipe {

// A line of the trail written out for a reader who checks it by hand.
struct TrailLine {
  enum class Kind {
    Heading,  // the section's and each page's title
    Step,     // a step: formula, the values put in, the result with its unit
    Detail,   // what the step's arguments stand for
  };
  Kind kind;
  Text text;  // Windows-1251
};

// How the trail writes its numbers: with every digit the calculation had, for
// the command line, or as a reader of the report compares them with the
// fields: results rounded as their fields show them, other numbers to six
// significant digits.
enum class TrailDigits { All, AsShown };

// The section "Расчет": which friction method the calculations used and,
// while the trail is on, every step recorded. Nothing at all when the program
// method ran without a trail, so a report without it stays as it was.
std::vector<TrailLine> calculationSection(const CalculationSettings& settings, TrailDigits digits = TrailDigits::All);

// "Гидравлический расчет" or "Расчет скорости газа".
Text trailPageTitle(TrailPage page);

// The steps of one recorded calculation, after the page's title.
// A box that reports a failed step names it.
std::vector<TrailLine> trailLines(const TrailCalculation& calculation, TrailDigits digits = TrailDigits::All);

// The formula with each argument it read replaced by the value it took.
Text substituted(const FormulaStep& step, TrailDigits digits = TrailDigits::All);

}  // namespace gaspipe
