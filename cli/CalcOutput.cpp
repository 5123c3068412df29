/*
 * Formats a CalcOutcome three ways: as a JSON object appended to a buffer, as a readable UTF-8
 * block, or as a CSV line with a fixed 19 columns. The batch command uses the append and CSV forms
 * row by row, and `calc` uses toJson or toReadable once. Error rows get matching shapes, so JSON
 * lines and CSV columns stay aligned.
 */
#include "cli/CalcOutput.h"

#include <sstream>

#include "cli/TrailJson.h"
#include "engine/Cp1251.h"
#include "json/JsonStream.h"
#include "pipeflow/TrailText.h"

namespace gaspipe::cli {

namespace {

const char* colourName(const ShownValue& value) { return value.red ? "red" : "black"; }

std::string colourWord(const ShownValue& value) { return value.red ? "  (red)" : ""; }

// Joins the messages as "caption: text" separated by " | ". For example, two messages A/x and B/y
// give "A: x | B: y", and no messages give an empty text.
std::string joinedMessages(const CalcOutcome& outcome) {
  std::string joined;
  for (const auto& message : outcome.messages) {
    if (!joined.empty()) joined += " | ";
    joined += message.caption + ": " + message.text;
  }
  return joined;
}

}  // namespace

// Written member by member: a batch writes one such object per row.
void appendJson(std::string& out, const CalcOutcome& outcome, std::optional<int> row) {
  // Appends to out without clearing it. Members come in a fixed order: "row" (only when given),
  // the hydraulic object, the velocity object (only when that page calculated), the messages
  // array, then the optional method, report and trail members.
  json::JsonStream json(out);
  auto shown = [&json](const char* key, const char* colourKey, const ShownValue& value) {
    json.text(key, value.text);
    json.text(colourKey, colourName(value));
  };
  json.openObject();
  if (row) json.integer("row", *row);
  const HydraulicResults& h = outcome.hydraulic;
  json.openObject("hydraulic");
  json.text("design_diameter", h.designDiameter);
  json.text("standard_diameter", h.standardDiameter);
  json.text("specific_loss", h.specificLoss);
  shown("velocity", "velocity_colour", h.velocity);
  shown("reynolds", "reynolds_colour", h.reynolds);
  shown("pressure_drop", "pressure_drop_colour", h.pressureDrop);
  json.close();
  if (outcome.velocity) {
    const VelocityResults& v = *outcome.velocity;
    json.openObject("velocity");
    shown("velocity", "velocity_colour", v.velocity);
    shown("reynolds", "reynolds_colour", v.reynolds);
    shown("pressure_drop", "pressure_drop_colour", v.pressureDrop);
    json.text("specific_loss", v.specificLoss);
    json.close();
  }
  json.openArray("messages");
  for (const ShownMessage& message : outcome.messages) {
    json.openObject();
    json.text("caption", message.caption);
    json.text("text", message.text);
    // The icon key appears only on question messages.
    if (message.question) json.text("icon", "question");
    json.close();
  }
  json.close();
  if (outcome.codeMethod) json.text("method", "code");
  // "report" is absent when the report was not asked for, a path when it was written, and null
  // when it was asked for but could not be written.
  if (outcome.reportRequested) {
    if (outcome.reportPath) json.text("report", *outcome.reportPath);
    else json.null("report");
  }
  if (outcome.trail) json.member("trail", trailJson(*outcome.trail));
  json.close();
}

std::string toJson(const CalcOutcome& outcome, std::optional<int> row) {
  std::string out;
  appendJson(out, outcome, row);
  return out;
}

// An error row carries only its number and the error text.
void appendJsonError(std::string& out, int row, std::string_view error) {
  json::JsonStream json(out);
  json.openObject();
  json.integer("row", row);
  json.text("error", error);
  json.close();
}

// Uses the captions carried in the outcome. Every value line gets a "(red)" mark when the value is
// shown in red.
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
      // Trail titles and lines are held in CP1251 and converted to UTF-8 here. Detail lines are
      // indented six spaces and other lines four.
      out << "  " << fromCp1251(trailPageTitle(calculation.page)) << '\n';
      for (const TrailLine& line : trailLines(calculation)) {
        out << (line.kind == TrailLine::Kind::Detail ? "      " : "    ") << fromCp1251(line.text) << '\n';
      }
    }
  }
  if (outcome.reportRequested) {
    // The full path is shown, not the shorter reportPath used in JSON.
    out << "Отчет: " << (outcome.reportPath ? outcome.reportFullPath : std::string("не записан")) << '\n';
  }
  return out.str();
}

// Quotes a field only when it holds a comma, quote, CR or LF, and doubles each quote inside. For
// example, a"b becomes "a""b", while plain text comes back unchanged.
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

// Nineteen columns: row, nine hydraulic, seven velocity-page, messages and error. toCsvLine and
// toCsvErrorLine must keep this same count.
std::string csvHeader() {
  return "row,design_diameter,standard_diameter,specific_loss,velocity,velocity_colour,reynolds,"
         "reynolds_colour,pressure_drop,pressure_drop_colour,v_velocity,v_velocity_colour,v_reynolds,"
         "v_reynolds_colour,v_pressure_drop,v_pressure_drop_colour,v_specific_loss,messages,error\n";
}

std::string toCsvLine(int row, const CalcOutcome& outcome) {
  const HydraulicResults& h = outcome.hydraulic;
  std::string line = std::to_string(row);
  // Each add puts a comma before its field, so after the row number every add is exactly one
  // column.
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
    // Seven commas leave the seven v_ columns empty when the velocity page did not calculate.
    line += ",,,,,,,";
  }
  add(joinedMessages(outcome));
  // The trailing comma leaves the error column empty on a row that ran.
  line += ",\n";
  return line;
}

std::string toCsvErrorLine(int row, const std::string& error) {
  // After the row number, 17 commas give 17 empty result columns, and one more comma leads into
  // the error: 19 fields in all, as in csvHeader.
  return std::to_string(row) + std::string(17, ',') + ',' + csvField(error) + '\n';
}

}  // namespace gaspipe::cli
