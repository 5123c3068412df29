#include "web/PageLayout.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>

#include "cli/JsonWriter.h"
#include "engine/Cp1251.h"
#include "hydraulic/HydraulicLayout.h"
#include "resources/Resources.h"
#include "shell/MainWindowLayout.h"
#include "velocity/VelocityLayout.h"

namespace gaspipe::web {

namespace {

using cli::jsonString;
using layout::Control;
using layout::Kind;
namespace hydraulic = layout::hydraulic;
namespace velocity = layout::velocity;
namespace mainwindow = layout::mainwindow;

// The caption that names each field for assistive technology.
struct Naming {
  std::string_view field;
  std::string_view caption;
};
constexpr Naming kNamings[] = {
    {hydraulic::kCategoryList.id, hydraulic::kCategoryLabel.id},
    {hydraulic::kLossField.id, hydraulic::kLossLabel.id},
    {hydraulic::kPressureField.id, hydraulic::kPressureLabel.id},
    {hydraulic::kFlowField.id, hydraulic::kFlowLabel.id},
    {hydraulic::kMaterialList.id, hydraulic::kMaterialLabel.id},
    {hydraulic::kDensityField.id, hydraulic::kDensityLabel.id},
    {hydraulic::kLengthField.id, hydraulic::kLengthLabel.id},
    {hydraulic::kDesignDiameterField.id, hydraulic::kDesignDiameterLabel.id},
    {hydraulic::kStandardDiameterField.id, hydraulic::kStandardDiameterLabel.id},
    {hydraulic::kSpecificLossField.id, hydraulic::kSpecificLossCaption.id},
    {hydraulic::kVelocityField.id, hydraulic::kVelocityLabel.id},
    {hydraulic::kReynoldsField.id, hydraulic::kReynoldsLabel.id},
    {hydraulic::kPressureDropField.id, hydraulic::kPressureDropCaption.id},
    {velocity::kPressureField.id, velocity::kPressureLabel.id},
    {velocity::kDiameterField.id, velocity::kDiameterLabel.id},
    {velocity::kFlowField.id, velocity::kFlowLabel.id},
    {velocity::kVelocityField.id, velocity::kVelocityLabel.id},
    {velocity::kReynoldsField.id, velocity::kReynoldsLabel.id},
    {velocity::kPressureDropField.id, velocity::kPressureDropCaption.id},
    {velocity::kSpecificLossField.id, velocity::kSpecificLossLabel.id},
};

constexpr std::string_view kKindNames[] = {
    "window",     "page",      "group",         "label",   "sizingLabel", "numberField",
    "textField",  "resultField", "dropDownList", "textBox", "pushButton",  "flatButton",
    "progressBar", "tabControl", "menuBar",      "checkBox", "paintBox",
};
static_assert(std::size(kKindNames) == static_cast<std::size_t>(Kind::PaintBox) + 1);

// The field each page fills last in a calculation: a press that changed it to
// a value has shown one.
constexpr std::string_view kLastResultFields[] = {hydraulic::kPressureDropField.id, velocity::kPressureDropField.id};

// Fields in a result group show results in sky blue; the others take input in
// green.
bool showsResults(const Control& control) {
  return control.parent == hydraulic::kResultGroup.id || control.parent == velocity::kResultGroup.id;
}

std::string rect(const Control& control) {
  return "[" + std::to_string(control.left) + ", " + std::to_string(control.top) + ", " +
         std::to_string(control.width) + ", " + std::to_string(control.height) + "]";
}

std::string controlJson(const Control& control) {
  std::string json = "{\"id\": " + jsonString(control.id) + ", \"parent\": " + jsonString(control.parent) +
                     ", \"kind\": " + jsonString(kKindNames[static_cast<int>(control.kind)]) +
                     ", \"rect\": " + rect(control);
  if (!control.caption.empty()) json += ", \"caption\": " + jsonString(control.caption);
  if (!control.hint.empty()) json += ", \"hint\": " + jsonString(control.hint);
  if (control.pointSize != 8) json += ", \"pointSize\": " + std::to_string(static_cast<int>(control.pointSize));
  if (control.bold) json += ", \"bold\": true";
  if (layout::takesFocus(control.kind)) json += ", \"takesFocus\": true";
  if (showsResults(control)) json += ", \"showsResults\": true";
  if (std::find(std::begin(kLastResultFields), std::end(kLastResultFields), control.id) != std::end(kLastResultFields)) {
    json += ", \"lastResult\": true";
  }
  for (const Naming& naming : kNamings) {
    if (naming.field == control.id) json += ", \"namedBy\": " + jsonString(naming.caption);
  }
  return json + "}";
}

std::string controlsJson(std::span<const Control> controls) {
  std::string json = "[";
  for (const Control& control : controls) {
    if (json.size() > 1) json += ", ";
    json += controlJson(control);
  }
  return json + "]";
}

std::string overlapsJson(std::initializer_list<std::span<const layout::Overlap>> tables) {
  std::string json = "[";
  for (const auto& overlaps : tables) {
    for (const layout::Overlap& overlap : overlaps) {
      if (json.size() > 1) json += ", ";
      json += "[" + jsonString(overlap.upper) + ", " + jsonString(overlap.lower) + "]";
    }
  }
  return json + "]";
}

// The menu's items, one a line; empty lines are dropped.
std::string menuJson() {
  std::string json = "[";
  std::string_view items = mainwindow::kMenuItems;
  while (!items.empty()) {
    const std::size_t end = items.find("\r\n");
    const std::string_view item = items.substr(0, end);
    if (!item.empty()) json += (json.size() > 1 ? ", " : "") + jsonString(item);
    items = end == std::string_view::npos ? std::string_view() : items.substr(end + 2);
  }
  return json + "]";
}

// A text resource for the view: UTF-8 with "\n" line ends.
std::string pageText(std::string_view cp1251) {
  const std::string text = fromCp1251(cp1251);
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[n >> 18];
    out += kDigits[n >> 12 & 63];
    out += left > 1 ? kDigits[n >> 6 & 63] : '=';
    out += left > 2 ? kDigits[n & 63] : '=';
  }
  return out;
}

std::string iconUrl(std::string_view icoFile) { return "data:image/x-icon;base64," + base64(icoFile); }

// A window's caption and place, and what else it holds: members are
// ", \"name\": value" texts.
std::string windowJson(const Control& window, const std::string& members = {}) {
  return "{\"caption\": " + jsonString(window.caption) + ", \"rect\": " + rect(window) + members + "}";
}

// The ids and timings the page's script works with besides the controls
// themselves: the pages in the order of their tabs, the main window's two
// buttons, and when hints come and go.
std::string rolesJson() {
  return ", \"tabPages\": [" + jsonString(mainwindow::kTabPages[0]) + ", " + jsonString(mainwindow::kTabPages[1]) +
         "], \"buttons\": {\"calculate\": " + jsonString(mainwindow::kCalculateButton.id) +
         ", \"site\": " + jsonString(mainwindow::kSiteButton.id) +
         "}, \"hints\": {\"showDelayMs\": " + std::to_string(layout::kHintShowDelayMs) +
         ", \"visibleMs\": " + std::to_string(layout::kHintVisibleMs) + "}";
}

}  // namespace

std::string layoutJson() {
  std::string json = "{";
  json += "\"mainWindow\": " + windowJson(mainwindow::kWindow, ", \"id\": " + jsonString(mainwindow::kWindow.id) +
                                                                   ", \"icon\": " + jsonString(iconUrl(resources::mainIcon())));
  json += ", \"menu\": " + menuJson();
  json += ", \"tabs\": [" + jsonString(mainwindow::kTabCaptions[0]) + ", " +
          jsonString(mainwindow::kTabCaptions[1]) + "]";
  json += ", \"help\": " +
          windowJson(mainwindow::kHelpWindow, ", \"text\": " + jsonString(pageText(resources::helpText())));
  json += ", \"licence\": " +
          windowJson(mainwindow::kLicenceWindow, ", \"text\": " + jsonString(pageText(resources::licenceText())));
  json += ", \"settings\": " + windowJson(mainwindow::kSettingsWindow,
                                          ", \"box\": " + controlJson(mainwindow::kSplashOffBox) +
                                              ", \"codeMethodBox\": " + controlJson(mainwindow::kCodeMethodBox) +
                                              ", \"reportTrailBox\": " + controlJson(mainwindow::kReportTrailBox) +
                                              ", \"catalogueSizesBox\": " + controlJson(mainwindow::kCatalogueSizesBox));
  json += ", \"splash\": " + windowJson(mainwindow::kSplashWindow, ", \"paintBox\": " + rect(mainwindow::kSplashPaintBox));
  json += ", \"velocityHelp\": " + jsonString(pageText(resources::velocityHelp()));
  // The main window's own controls in the order they are built, so that later
  // ones lie above earlier ones; each page's controls in reading order.
  json += ", \"mainControls\": " + controlsJson(std::span(mainwindow::kControls).subspan(1));
  json += ", \"pages\": {\"hydraulicPage\": " + controlsJson(std::span(hydraulic::kControls).subspan(1)) +
          ", \"velocityPage\": " + controlsJson(std::span(velocity::kControls).subspan(1)) + "}";
  json += ", \"overlaps\": " + overlapsJson({hydraulic::kOverlaps, velocity::kOverlaps});
  json += rolesJson();
  return json + "}";
}

}  // namespace gaspipe::web
