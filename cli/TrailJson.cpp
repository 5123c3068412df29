#include "cli/TrailJson.h"

#include <cstdio>
#include <variant>

#include "cli/JsonWriter.h"
#include "engine/Cp1251.h"

namespace gaspipe::cli {
namespace {

const char* pageName(TrailPage page) { return page == TrailPage::Hydraulic ? "hydraulic" : "velocity"; }
const char* methodName(FrictionMethod method) { return method == FrictionMethod::Code ? "code" : "program"; }

const char* regimeName(FrictionRegime regime) {
  switch (regime) {
    case FrictionRegime::Laminar: return "laminar";
    case FrictionRegime::Critical: return "critical";
    case FrictionRegime::Smooth: return "smooth";
    case FrictionRegime::Rough: return "rough";
  }
  return "";
}

// Writes `"key": ` and the value after a separating comma.
class Object {
public:
  explicit Object(std::string& out) : m_out(out) { m_out += '{'; }
  ~Object() { m_out += '}'; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string& key(const char* name) {
    if (!m_first) m_out += ", ";
    m_first = false;
    m_out += '"';
    m_out += name;
    m_out += "\": ";
    return m_out;
  }
  void text(const char* name, const Text& cp1251) { appendJsonString(key(name), fromCp1251(cp1251)); }
  void word(const char* name, const char* value) { appendJsonString(key(name), value); }
  void number(const char* name, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    key(name) += buffer;
  }
  void integer(const char* name, int value) { key(name) += std::to_string(value); }

private:
  std::string& m_out;
  bool m_first = true;
};

void appendQuantity(Object& object, const TrailQuantity& quantity) {
  object.text("symbol", quantity.symbol);
  object.text("name", quantity.name);
  object.text("unit", quantity.unit);
}

void appendFormula(Object& object, const FormulaStep& step) {
  object.word("kind", "formula");
  object.text("step", step.step);
  appendQuantity(object, step.result);
  object.text("formula", step.formula);
  std::string& out = object.key("arguments");
  out += '[';
  for (std::size_t i = 0; i < step.arguments.size(); ++i) {
    if (i > 0) out += ", ";
    Object argument(out);
    argument.word("argument", ("%" + std::to_string(step.arguments[i].index)).c_str());
    appendQuantity(argument, step.arguments[i].quantity);
    argument.number("value", step.arguments[i].value);
  }
  out += ']';
  if (step.succeeded) {
    object.number("result", step.value);
    if (step.roundingStep) {
      object.number("rounding", *step.roundingStep);
      object.number("rounded", step.rounded);
    }
  } else {
    Object error(object.key("error"));
    error.word("kind", step.errorKind == 0 ? "syntax" : "calculation");
    error.integer("position", step.position);
  }
}

void appendRegime(Object& object, const FrictionChoice& choice) {
  object.word("kind", "regime");
  object.word("method", methodName(choice.method));
  object.number("reynolds", choice.reynolds.toReal());
  if (choice.code) {
    object.word("regime", regimeName(choice.code->regime));
    object.number("roughness", choice.code->roughness);
    object.number("diameter", choice.code->diameter);
    object.number("n_re_d", choice.code->roughnessNumber);
  }
  object.text("formula", Text(choice.formula));
}

}  // namespace

void appendTrailJson(std::string& out, const std::vector<TrailCalculation>& trail) {
  out += '[';
  bool first = true;
  for (const TrailCalculation& calculation : trail) {
    auto next = [&]() -> std::string& {
      if (!first) out += ", ";
      first = false;
      return out;
    };
    {
      Object header(next());
      header.word("page", pageName(calculation.page));
      header.word("kind", "calculation");
      header.word("method", methodName(calculation.method));
      header.word("pressure", calculation.mode == PressureMode::Low ? "low" : "medium_high");
    }
    for (const TrailStep& step : calculation.steps) {
      Object object(next());
      object.word("page", pageName(calculation.page));
      if (const auto* formula = std::get_if<FormulaStep>(&step)) {
        appendFormula(object, *formula);
      } else if (const auto* regime = std::get_if<RegimeStep>(&step)) {
        appendRegime(object, regime->choice);
      } else if (const auto* selection = std::get_if<SelectionStep>(&step)) {
        object.word("kind", "selection");
        object.text("series", selection->series);
        object.number("design_diameter", selection->designDiameter);
        object.number("standard_diameter", Value::text(selection->standardDiameter).toReal());
      } else if (const auto* message = std::get_if<MessageStep>(&step)) {
        object.word("kind", "message");
        object.text("caption", message->caption);
        object.text("text", message->text);
      }
    }
  }
  out += ']';
}

}  // namespace gaspipe::cli
