#include "cli/NetworkOutput.h"

#include <cmath>
#include <cstdio>

#include "cli/JsonWriter.h"
#include "cli/TrailJson.h"
#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"

namespace gaspipe::cli {
namespace {

using network::NetworkMode;

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  out += text;
}

// Hands the text over to the stream whenever a good piece of it is ready.
void drain(std::string& text, std::ostream& out, bool always = false) {
  constexpr std::size_t kPiece = 1 << 16;
  if (!always && text.size() < kPiece) return;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  text.clear();
}

// A CSV cell: quoted where it holds a separator, a quote or a line break.
void appendCell(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvNumber(std::string& out, double value) {
  if (std::isfinite(value)) appendNumber(out, value);
}

}  // namespace

void writeNetworkJson(std::ostream& stream, const network::Network& network, const network::NetworkResult& result,
                      bool trail) {
  const bool check = result.mode == NetworkMode::Check;
  std::string out;
  out += "{\"mode\": ";
  out += check ? "\"check\"" : "\"size\"";
  out += ", \"converged\": ";
  out += check ? (result.converged ? "true" : "false") : "null";
  out += ", \"iterations\": ";
  out += check ? std::to_string(result.iterations) : "null";
  if (check) {
    out += ", \"balance\": ";
    appendNumber(out, result.balance);
  }
  out += ", \"nodes\": [";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    out += n > 0 ? ", {\"id\": " : "{\"id\": ";
    appendJsonString(out, network.nodes[n].id);
    out += ", \"pressure\": ";
    appendNumber(out, result.nodes[n].pressure);
    out += result.nodes[n].ok ? ", \"ok\": true}" : ", \"ok\": false}";
    drain(out, stream);
  }
  out += "], \"sections\": [";
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::SectionResult& section = result.sections[s];
    out += s > 0 ? ", {\"id\": " : "{\"id\": ";
    appendJsonString(out, network.sections[s].id);
    out += ", \"flow\": ";
    appendNumber(out, section.flow);
    out += ", \"diameter\": ";
    appendNumber(out, section.diameter);
    out += ", \"pipe\": ";
    if (section.pipe) appendJsonString(out, section.pipe->label);
    else out += "null";
    out += ", \"velocity\": ";
    appendNumber(out, section.velocity);
    out += ", \"reynolds\": ";
    appendNumber(out, section.reynolds);
    out += ", \"friction\": ";
    appendNumber(out, section.friction);
    out += ", \"loss\": ";
    appendNumber(out, section.loss);
    if (!check) {
      out += ", \"allowance\": ";
      appendNumber(out, section.allowance);
    }
    out += section.ok ? ", \"ok\": true" : ", \"ok\": false";
    if (trail && s < result.trails.size()) {
      out += ", \"trail\": ";
      appendTrailJson(out, {result.trails[s]});
    }
    out += '}';
    drain(out, stream);
  }
  out += ']';
  if (check) {
    out += ", \"loops\": [";
    for (std::size_t i = 0; i < result.loops.size(); ++i) {
      out += i > 0 ? ", {\"section\": " : "{\"section\": ";
      appendJsonString(out, network.sections[result.loops[i].closingSection].id);
      out += ", \"misclosure\": ";
      appendNumber(out, result.loops[i].misclosure);
      out += '}';
      drain(out, stream);
    }
    for (const auto& [key, list] : {std::pair{"oscillating", &result.oscillating}, std::pair{"held", &result.held}}) {
      out += "], \"";
      out += key;
      out += "\": [";
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ", ";
        appendJsonString(out, network.sections[(*list)[i]].id);
      }
    }
    out += ']';
  } else {
    out += ", \"main_direction\": [";
    for (std::size_t i = 0; i < result.mainDirection.size(); ++i) {
      if (i > 0) out += ", ";
      appendJsonString(out, network.sections[result.mainDirection[i]].id);
    }
    out += "], \"specific_loss\": ";
    appendNumber(out, result.mainSpecificLoss);
  }
  out += ", \"messages\": [";
  for (std::size_t i = 0; i < result.messages.size(); ++i) {
    if (i > 0) out += ", ";
    appendJsonString(out, result.messages[i]);
  }
  out += "]}\n";
  drain(out, stream, true);
}

void writeNetworkCsv(std::ostream& stream, const network::Network& network, const network::NetworkResult& result) {
  std::string out;
  out += "id,from,to,flow,diameter,pipe,velocity,reynolds,friction,loss,ok\n";
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::NetworkSection& given = network.sections[s];
    const network::SectionResult& section = result.sections[s];
    appendCell(out, given.id);
    out += ',';
    appendCell(out, given.from);
    out += ',';
    appendCell(out, given.to);
    for (double value : {section.flow, section.diameter}) {
      out += ',';
      appendCsvNumber(out, value);
    }
    out += ',';
    if (section.pipe) appendCell(out, section.pipe->label);
    for (double value : {section.velocity, section.reynolds, section.friction, section.loss}) {
      out += ',';
      appendCsvNumber(out, value);
    }
    out += section.ok ? ",1\n" : ",0\n";
    drain(out, stream);
  }
  out += "\nid,pressure,ok\n";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    appendCell(out, network.nodes[n].id);
    out += ',';
    appendCsvNumber(out, result.nodes[n].pressure);
    out += result.nodes[n].ok ? ",1\n" : ",0\n";
    drain(out, stream);
  }
  drain(out, stream, true);
}

}  // namespace gaspipe::cli

namespace gaspipe::cli {

void writeNetworkText(std::ostream& stream, const network::Network& network, const network::NetworkResult& result,
                      bool trail) {
  const bool check = result.mode == NetworkMode::Check;
  const char* unit = network.pressureMode() == PressureMode::Low ? "Pa" : "MPa";
  std::string out;
  char line[256];
  if (check) {
    std::snprintf(line, sizeof line, "Check: %s after %d iterations\n", result.converged ? "converged" : "NOT converged",
                  result.iterations);
    out += line;
  } else {
    out += "Sizing\n";
  }
  for (const std::string& message : result.messages) out += "  " + message + "\n";
  out += "Sections (flow nm3/h, inner diameter mm, velocity m/s, loss ";
  out += unit;
  out += "):\n";
  for (std::size_t s = 0; s < result.sections.size(); ++s) {
    const network::SectionResult& section = result.sections[s];
    std::snprintf(line, sizeof line, ": Q = %.6g, d = %.6g (%s), v = %.4g, Re = %.6g, lambda = %.6g, loss = %.6g%s\n",
                  section.flow, section.diameter, section.pipe ? section.pipe->label.c_str() : "-", section.velocity,
                  section.reynolds, section.friction, section.loss, section.ok ? "" : "  FAILS");
    out += "  " + network.sections[s].id + line;
    if (trail && s < result.trails.size()) {
      for (const TrailLine& step : trailLines(result.trails[s])) out += "    " + fromCp1251(step.text) + "\n";
    }
    drain(out, stream);
  }
  out += "Nodes (pressure ";
  out += unit;
  out += "):\n";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    std::snprintf(line, sizeof line, ": %.6g%s\n", result.nodes[n].pressure, result.nodes[n].ok ? "" : "  BELOW THE LOWEST ALLOWED");
    out += "  " + network.nodes[n].id + line;
    drain(out, stream);
  }
  drain(out, stream, true);
}

}  // namespace gaspipe::cli
