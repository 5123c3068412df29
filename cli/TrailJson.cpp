/*
 * Turns calculation trails into a JSON array. Each TrailCalculation adds a header object with its
 * page, method and pressure mode, followed by one object per step, each tagged with the same page.
 * Steps are variants; each is sent by get_if to the builder for a formula, regime, selection or
 * message object. Every text field passes through fromCp1251, and small helpers map the enums to
 * the fixed key strings.
 */
#include "cli/TrailJson.h"

#include <string>
#include <variant>

#include "engine/Cp1251.h"

namespace gaspipe::cli {
namespace {

using json::Json;

const char* pageName(TrailPage page) { return page == TrailPage::Hydraulic ? "hydraulic" : "velocity"; }
const char* methodName(FrictionMethod method) { return method == FrictionMethod::Code ? "code" : "program"; }

const char* regimeName(FrictionRegime regime) {
  switch (regime) {
    case FrictionRegime::Laminar: return "laminar";
    case FrictionRegime::Critical: return "critical";
    case FrictionRegime::Smooth: return "smooth";
    case FrictionRegime::Rough: return "rough";
  }
  // Reached only for a regime value outside the four cases, which yields an empty string.
  return "";
}

std::string text(const Text& cp1251) { return fromCp1251(cp1251); }

void addQuantity(Json& object, const TrailQuantity& quantity) {
  object["symbol"] = text(quantity.symbol);
  object["name"] = text(quantity.name);
  object["unit"] = text(quantity.unit);
}

void addFormula(Json& object, const FormulaStep& step) {
  object["kind"] = "formula";
  object["step"] = text(step.step);
  addQuantity(object, step.result);
  object["formula"] = text(step.formula);
  Json& arguments = object["arguments"] = Json::array();
  for (const TrailArgument& given : step.arguments) {
    // Each argument is named as the formula refers to it, so index 2 gives "%2".
    Json argument = {{"argument", "%" + std::to_string(given.index)}};
    addQuantity(argument, given.quantity);
    argument["value"] = given.value;
    arguments.push_back(std::move(argument));
  }
  // A formula that succeeded gives its result, plus the rounding step and rounded value when it
  // was rounded. A failed one gives only the error.
  if (step.succeeded) {
    object["result"] = step.value;
    if (step.roundingStep) {
      object["rounding"] = *step.roundingStep;
      object["rounded"] = step.rounded;
    }
  } else {
    // An error kind of 0 is reported as a syntax error and any other kind as a calculation error,
    // each with the position.
    object["error"] = {{"kind", step.errorKind == 0 ? "syntax" : "calculation"}, {"position", step.position}};
  }
}

void addRegime(Json& object, const FrictionChoice& choice) {
  object["kind"] = "regime";
  object["method"] = methodName(choice.method);
  object["reynolds"] = choice.reynolds.toReal();
  // The regime, roughness and roughness number are present only when the choice has code details;
  // otherwise the object has only the method, the Reynolds number and the formula.
  if (choice.code) {
    object["regime"] = regimeName(choice.code->regime);
    object["roughness"] = choice.code->roughness;
    object["diameter"] = choice.code->diameter;
    object["n_re_d"] = choice.code->roughnessNumber;
  }
  object["formula"] = text(Text(choice.formula));
}

}  // namespace

Json trailJson(const std::vector<TrailCalculation>& trail) {
  Json steps = Json::array();
  for (const TrailCalculation& calculation : trail) {
    const char* page = pageName(calculation.page);
    steps.push_back({{"page", page},
                     {"kind", "calculation"},
                     {"method", methodName(calculation.method)},
                     {"pressure", calculation.mode == PressureMode::Low ? "low" : "medium_high"}});
    for (const TrailStep& step : calculation.steps) {
      Json object = {{"page", page}};
      if (const auto* formula = std::get_if<FormulaStep>(&step)) {
        addFormula(object, *formula);
      } else if (const auto* regime = std::get_if<RegimeStep>(&step)) {
        addRegime(object, regime->choice);
      } else if (const auto* selection = std::get_if<SelectionStep>(&step)) {
        object["kind"] = "selection";
        object["series"] = text(selection->series);
        object["design_diameter"] = selection->designDiameter;
        // The standard diameter is held as text and becomes a JSON number through Value's
        // text-to-real conversion.
        object["standard_diameter"] = Value::text(selection->standardDiameter).toReal();
      } else if (const auto* message = std::get_if<MessageStep>(&step)) {
        object["kind"] = "message";
        object["caption"] = text(message->caption);
        object["text"] = text(message->text);
      }
      steps.push_back(std::move(object));
    }
  }
  return steps;
}

}  // namespace gaspipe::cli
