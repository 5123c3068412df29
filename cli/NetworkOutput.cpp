/*
 * Renders a network run's result as JSON through JsonStream, as CSV and as readable text. Section
 * and node rows are matched by index, so result.sections[s] belongs to network.sections[s] and
 * result.nodes[n] to network.nodes[n]. A check run reports iterations, balance, loops, and
 * oscillating and held sections; a sizing reports the main direction, the specific loss and each
 * section's allowance. CSV and text are built in a std::string that drain passes to the stream in
 * pieces of about 64 KiB, so each writer must end with a forced drain.
 */
#include "cli/NetworkOutput.h"

#include <cmath>
#include <cstdio>

#include "cli/TrailJson.h"
#include "engine/Cp1251.h"
#include "json/JsonStream.h"
#include "network/CsvCell.h"
#include "pipeflow/TrailText.h"

namespace gaspipe::cli {
namespace {

using network::NetworkMode;


// Hands the text over to the stream whenever a good piece of it is ready.
void drain(std::string& text, std::ostream& out, bool always = false) {
  constexpr std::size_t kPiece = 1 << 16;
  // Text below 64 KiB stays in the buffer unless always is set. For example, after rows totalling
  // 70000 bytes, one write of all 70000 bytes empties it.
  if (!always && text.size() < kPiece) return;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  text.clear();
}

// A number as %g writes it, with a decimal comma in Russian; "-" for a
// number that is not known (not finite), as for a section without a pipe.
std::string decimal(double value, int digits, bool russian) {
  // decimal(0.5, 6, true) gives "0,5", and decimal(1234567, 6, false) gives "1.23457e+06". The
  // 48-byte buffer holds the longest %g form at these precisions.
  if (!std::isfinite(value)) return "-";
  char text[48];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  std::string out = text;
  if (russian) {
    for (char& c : out) c = c == '.' ? ',' : c;
  }
  return out;
}

void appendCsvNumber(std::string& out, double value) {
  // A value that is not finite adds nothing, which leaves the CSV cell empty; the text output
  // writes "-" instead.
  if (std::isfinite(value)) json::appendNumber(out, value);
}

// A text cell a spreadsheet shows as the text: one starting like a formula
// gets a quote before it, inside the cell's quotes.
void appendCsvText(std::string& out, std::string_view text) {
  // A leading tab or carriage return counts as formula-like as well. For example, "-A1" is written
  // as "'-A1" inside quotes, and any quote within it is doubled.
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
    gaspipe::network::appendCsvCell(out, text);
    return;
  }
  out += "\"'";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

void writeNetworkJson(std::ostream& stream, const network::Network& network, const network::NetworkResult& result,
                      bool trail, network::Language language) {
  // The mode decides which members follow: the convergence data and loops for a check, the
  // allowance and main direction for a sizing.
  const bool check = result.mode == NetworkMode::Check;
  std::string buffer;
  json::JsonStream out(buffer, stream);
  out.openObject();
  out.text("mode", check ? "check" : "size");
  if (check) {
    out.boolean("converged", result.converged);
    out.integer("iterations", result.iterations);
    out.number("balance", result.balance);
  } else {
    // A sizing has no iterations to converge; one that a formula stopped is said false.
    if (result.converged) {
      out.null("converged");
    } else {
      out.boolean("converged", false);
    }
    out.null("iterations");
  }
  out.openArray("nodes");
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    out.openObject();
    // The id comes from the input network by the same index, because the result keeps only values.
    out.text("id", network.nodes[n].id);
    out.number("pressure", result.nodes[n].pressure);
    out.boolean("ok", result.nodes[n].ok);
    out.close();
  }
  out.close();
  out.openArray("sections");
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::SectionResult& section = result.sections[s];
    out.openObject();
    out.text("id", network.sections[s].id);
    out.number("flow", section.flow);
    out.number("diameter", section.diameter);
    // A section without a chosen pipe gets "pipe": null rather than no member at all.
    if (section.pipe) out.text("pipe", section.pipe->label);
    else out.null("pipe");
    out.number("velocity", section.velocity);
    out.number("reynolds", section.reynolds);
    out.number("friction", section.friction);
    out.number("loss", section.loss);
    if (!check) out.number("allowance", section.allowance);
    out.boolean("ok", section.ok);
    // Only sections that have a trail get one. The trail is wrapped in a one-element vector
    // because trailJson takes a list of calculations.
    if (trail && s < result.trails.size()) out.member("trail", trailJson({result.trails[s]}));
    out.close();
  }
  out.close();
  // Turns a list of section indices into an array of those sections' ids.
  auto ids = [&](const char* key, const std::vector<int>& sections) {
    out.openArray(key);
    for (const int s : sections) out.text(network.sections[s].id);
    out.close();
  };
  if (check) {
    out.openArray("loops");
    for (const auto& loop : result.loops) {
      out.openObject();
      // Each loop is named by the id of the section that closes it.
      out.text("section", network.sections[loop.closingSection].id);
      out.number("misclosure", loop.misclosure);
      out.close();
    }
    out.close();
    ids("oscillating", result.oscillating);
    ids("held", result.held);
  } else {
    ids("main_direction", result.mainDirection);
    out.number("specific_loss", result.mainSpecificLoss);
  }
  out.openArray("messages");
  // The messages are rendered in the chosen language, while the keys stay in English.
  for (const network::NetworkMessage& message : result.messages) out.text(network::renderMessage(message, language));
  out.close();
  out.close();
  // Closes the output with a newline after the top-level object.
  out.finish("\n");
}

void writeNetworkCsv(std::ostream& stream, const network::Network& network, const network::NetworkResult& result) {
  std::string out;
  out += "id,from,to,flow,diameter,pipe,velocity,reynolds,friction,loss,ok\n";
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::NetworkSection& given = network.sections[s];
    const network::SectionResult& section = result.sections[s];
    appendCsvText(out, given.id);
    out += ',';
    appendCsvText(out, given.from);
    out += ',';
    appendCsvText(out, given.to);
    // The flow and the diameter share appendCsvNumber, so an unknown value in either leaves its
    // cell empty.
    for (double value : {section.flow, section.diameter}) {
      out += ',';
      appendCsvNumber(out, value);
    }
    out += ',';
    // A section with no pipe leaves the pipe cell empty.
    if (section.pipe) appendCsvText(out, section.pipe->label);
    for (double value : {section.velocity, section.reynolds, section.friction, section.loss}) {
      out += ',';
      appendCsvNumber(out, value);
    }
    // ok is written as 1 or 0 and ends the row.
    out += section.ok ? ",1\n" : ",0\n";
    drain(out, stream);
  }
  // A blank line separates the sections table from the nodes table, which has its own header.
  out += "\nid,pressure,ok\n";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    appendCsvText(out, network.nodes[n].id);
    out += ',';
    appendCsvNumber(out, result.nodes[n].pressure);
    out += result.nodes[n].ok ? ",1\n" : ",0\n";
    drain(out, stream);
  }
  // Writes whatever is left in the buffer after the last row.
  drain(out, stream, true);
}

}  // namespace gaspipe::cli

namespace gaspipe::cli {

void writeNetworkText(std::ostream& stream, const network::Network& network, const network::NetworkResult& result,
                      bool trail, network::Language language) {
  const bool check = result.mode == NetworkMode::Check;
  const bool ru = language == network::Language::Russian;
  // Categories with low pressure give values in Pa; all others give values in MPa. The unit
  // appears in both table headings.
  const bool low = network.pressureMode() == PressureMode::Low;
  const char* unit = low ? (ru ? "Па" : "Pa") : (ru ? "МПа" : "MPa");
  std::string out;
  // Each row is formatted here first. snprintf stops at 256 bytes, so a longer row is cut short.
  char line[256];
  if (check) {
    if (ru) {
      // A check reports whether it converged and the iteration count. A sizing says only whether
      // it was done.
      std::snprintf(line, sizeof line, "Проверка: %s, итераций: %d\n", result.converged ? "сошлась" : "НЕ сошлась",
                    result.iterations);
    } else {
      std::snprintf(line, sizeof line, "Check: %s after %d iterations\n", result.converged ? "converged" : "NOT converged",
                    result.iterations);
    }
    out += line;
  } else {
    if (result.converged) {
      out += ru ? "Подбор диаметров\n" : "Sizing\n";
    } else {
      out += ru ? "Подбор диаметров: НЕ выполнен, формула не дала значения\n" : "Sizing: NOT done, a formula gave no value\n";
    }
  }
  for (const network::NetworkMessage& message : result.messages) {
    out += "  " + network::renderMessage(message, language) + "\n";
  }
  out += ru ? "Участки (расход нм³/ч, внутренний диаметр мм, скорость м/с, потеря " : "Sections (flow nm3/h, inner diameter mm, velocity m/s, loss ";
  out += unit;
  out += "):\n";
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::SectionResult& section = result.sections[s];
    if (ru) {
      // The velocity takes 4 significant digits and the other values 6. Values that are not finite
      // print as "-".
      std::snprintf(line, sizeof line, ": Q = %s, d = %s (%s), v = %s, Re = %s, λ = %s, потеря = %s%s\n",
                    decimal(section.flow, 6, ru).c_str(), decimal(section.diameter, 6, ru).c_str(),
                    section.pipe ? section.pipe->label.c_str() : "-", decimal(section.velocity, 4, ru).c_str(),
                    decimal(section.reynolds, 6, ru).c_str(), decimal(section.friction, 6, ru).c_str(),
                    decimal(section.loss, 6, ru).c_str(), section.ok ? "" : "  НЕ ПРОХОДИТ");
    } else {
      std::snprintf(line, sizeof line, ": Q = %s, d = %s (%s), v = %s, Re = %s, lambda = %s, loss = %s%s\n",
                    decimal(section.flow, 6, ru).c_str(), decimal(section.diameter, 6, ru).c_str(),
                    section.pipe ? section.pipe->label.c_str() : "-", decimal(section.velocity, 4, ru).c_str(),
                    decimal(section.reynolds, 6, ru).c_str(), decimal(section.friction, 6, ru).c_str(),
                    decimal(section.loss, 6, ru).c_str(), section.ok ? "" : "  FAILS");
    }
    // The formatted line starts with ": ", so the section id is put in front of it with a
    // two-space indent.
    out += "  " + network.sections[s].id + line;
    if (trail && s < result.trails.size()) {
      // Each trail step is converted by fromCp1251 and indented deeper than the section's line.
      for (const TrailLine& step : trailLines(result.trails[s])) out += "    " + fromCp1251(step.text) + "\n";
    }
    drain(out, stream);
  }
  out += ru ? "Узлы (давление " : "Nodes (pressure ";
  out += unit;
  out += "):\n";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    if (ru) {
      // A node whose ok flag is false gets the marker after its pressure.
      std::snprintf(line, sizeof line, ": %s%s\n", decimal(result.nodes[n].pressure, 6, ru).c_str(),
                    result.nodes[n].ok ? "" : "  НИЖЕ НАИМЕНЬШЕГО ДОПУСТИМОГО");
    } else {
      std::snprintf(line, sizeof line, ": %s%s\n", decimal(result.nodes[n].pressure, 6, ru).c_str(),
                    result.nodes[n].ok ? "" : "  BELOW THE LOWEST ALLOWED");
    }
    out += "  " + network.nodes[n].id + line;
    drain(out, stream);
  }
  drain(out, stream, true);
}

}  // namespace gaspipe::cli
