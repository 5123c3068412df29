#include "cli/CalcOutput.h"

#include <sstream>

#include "cli/JsonWriter.h"
#include "cli/TrailJson.h"
#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"

namespace gaspipe::cli {

namespace {

const char* colourName(const ShownValue& value) { return value.red ? "red" : "black"; }

std::string colourWord(const ShownValue& value) { return value.red ? "  (red)" : ""; }

std::string joinedMessages(const CalcOutcome& outcome) {
  std::string joined;
  for (const auto& message : outcome.messages) {
    if (!joined.empty()) joined += " | ";
    joined += message.caption + ": " + message.text;
  }
  return joined;
}

}  // namespace

void appendJson(std::string& out, const CalcOutcome& outcome, std::optional<int> row) {
  auto text = [&out](const char* key, const std::string& value) {
    out += key;
    appendJsonString(out, value);
  };
  auto colour = [&out](const char* key, const ShownValue& value) {
    out += key;
    out += value.red ? "\"red\"" : "\"black\"";
  };
  out += '{';
  if (row) {
    out += "\"row\": ";
    out += std::to_string(*row);
    out += ", ";
  }
  const HydraulicResults& h = outcome.hydraulic;
  text("\"hydraulic\": {\"design_diameter\": ", h.designDiameter);
  text(", \"standard_diameter\": ", h.standardDiameter);
  text(", \"specific_loss\": ", h.specificLoss);
  text(", \"velocity\": ", h.velocity.text);
  colour(", \"velocity_colour\": ", h.velocity);
  text(", \"reynolds\": ", h.reynolds.text);
  colour(", \"reynolds_colour\": ", h.reynolds);
  text(", \"pressure_drop\": ", h.pressureDrop.text);
  colour(", \"pressure_drop_colour\": ", h.pressureDrop);
  out += '}';
  if (outcome.velocity) {
    const VelocityResults& v = *outcome.velocity;
    text(", \"velocity\": {\"velocity\": ", v.velocity.text);
    colour(", \"velocity_colour\": ", v.velocity);
    text(", \"reynolds\": ", v.reynolds.text);
    colour(", \"reynolds_colour\": ", v.reynolds);
    text(", \"pressure_drop\": ", v.pressureDrop.text);
    colour(", \"pressure_drop_colour\": ", v.pressureDrop);
    text(", \"specific_loss\": ", v.specificLoss);
    out += '}';
  }
  out += ", \"messages\": [";
  for (std::size_t i = 0; i < outcome.messages.size(); ++i) {
    const ShownMessage& message = outcome.messages[i];
    if (i > 0) out += ", ";
    text("{\"caption\": ", message.caption);
    text(", \"text\": ", message.text);
    if (message.question) out += ", \"icon\": \"question\"";
    out += '}';
  }
  out += ']';
  if (outcome.codeMethod) out += ", \"method\": \"code\"";
  if (outcome.reportRequested) {
    out += ", \"report\": ";
    if (outcome.reportPath) {
      appendJsonString(out, *outcome.reportPath);
    } else {
      out += "null";
    }
  }
  if (outcome.trail) {
    out += ", \"trail\": ";
    appendTrailJson(out, *outcome.trail);
  }
  out += '}';
}

std::string toJson(const CalcOutcome& outcome, std::optional<int> row) {
  std::string out;
  appendJson(out, outcome, row);
  return out;
}

void appendJsonError(std::string& out, int row, std::string_view error) {
  out += "{\"row\": ";
  out += std::to_string(row);
  out += ", \"error\": ";
  appendJsonString(out, error);
  out += '}';
}

std::string toReadable(const CalcOutcome& outcome) {
  std::ostringstream out;
  const HydraulicResults& h = outcome.hydraulic;
  out << "Гидравлический расчет\n"
      << "  Расчетный диаметр (мм): " << h.designDiameter << '\n'
      << "  Стандарт. диаметр (мм): " << h.standardDiameter << '\n'
      << "  " << h.specificLossCaption << ": " << h.specificLoss << '\n'
      << "  Скорость газа (м/сек): " << h.velocity.text << colourWord(h.velocity) << '\n'
      << "  Число Рейнольдса: " << h.reynolds.text << colourWord(h.reynolds) << '\n'
      << "  " << h.pressureDropCaption << ": " << h.pressureDrop.text << colourWord(h.pressureDrop) << '\n';
  if (outcome.velocity) {
    const VelocityResults& v = *outcome.velocity;
    out << "Расчет скорости газа\n"
        << "  Скорость газа (м/сек): " << v.velocity.text << colourWord(v.velocity) << '\n'
        << "  Число Рейнольдса: " << v.reynolds.text << colourWord(v.reynolds) << '\n'
        << "  " << v.pressureDropCaption << ": " << v.pressureDrop.text << colourWord(v.pressureDrop) << '\n'
        << "  " << v.specificLossCaption << ": " << v.specificLoss << '\n';
  }
  if (!outcome.messages.empty()) {
    out << "Сообщения\n";
    for (const auto& message : outcome.messages) {
      out << "  [" << message.caption << "] " << message.text << (message.question ? "  (?)" : "") << '\n';
    }
  }
  if (outcome.codeMethod) out << "Метод расчета: по СП 42-101-2003\n";
  if (outcome.trail) {
    out << "Ход расчета\n";
    for (const TrailCalculation& calculation : *outcome.trail) {
      out << "  " << fromCp1251(trailPageTitle(calculation.page)) << '\n';
      for (const TrailLine& line : trailLines(calculation)) {
        out << (line.kind == TrailLine::Kind::Detail ? "      " : "    ") << fromCp1251(line.text) << '\n';
      }
    }
  }
  if (outcome.reportRequested) {
    out << "Отчет: " << (outcome.reportPath ? outcome.reportFullPath : std::string("не записан")) << '\n';
  }
  return out.str();
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string csvHeader() {
  return "row,design_diameter,standard_diameter,specific_loss,velocity,velocity_colour,reynolds,"
         "reynolds_colour,pressure_drop,pressure_drop_colour,v_velocity,v_velocity_colour,v_reynolds,"
         "v_reynolds_colour,v_pressure_drop,v_pressure_drop_colour,v_specific_loss,messages,error\n";
}

std::string toCsvLine(int row, const CalcOutcome& outcome) {
  const HydraulicResults& h = outcome.hydraulic;
  std::string line = std::to_string(row);
  auto add = [&line](const std::string& text) { line += ',' + csvField(text); };
  add(h.designDiameter);
  add(h.standardDiameter);
  add(h.specificLoss);
  add(h.velocity.text);
  add(colourName(h.velocity));
  add(h.reynolds.text);
  add(colourName(h.reynolds));
  add(h.pressureDrop.text);
  add(colourName(h.pressureDrop));
  if (outcome.velocity) {
    const VelocityResults& v = *outcome.velocity;
    add(v.velocity.text);
    add(colourName(v.velocity));
    add(v.reynolds.text);
    add(colourName(v.reynolds));
    add(v.pressureDrop.text);
    add(colourName(v.pressureDrop));
    add(v.specificLoss);
  } else {
    line += ",,,,,,,";
  }
  add(joinedMessages(outcome));
  line += ",\n";
  return line;
}

std::string toCsvErrorLine(int row, const std::string& error) {
  return std::to_string(row) + std::string(17, ',') + ',' + csvField(error) + '\n';
}

}  // namespace gaspipe::cli
