/*
 * Builds the whole fixed description of the window set for the page on each call. It covers the
 * main window with its icon as a data URL, the menu, the help and licence windows with their
 * texts, the settings and splash windows, and the controls of the main window and both calculation
 * pages. Each control goes through controlJson, which adds facts only the page needs from the
 * tables here: its kind's name, whether it shows results, whether it is a page's last result, and
 * which label names it. Fixed texts are turned from Windows-1251 into UTF-8 with "\n" line ends.
 */
#include "web/PageLayout.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/Cp1251.h"
#include "hydraulic/HydraulicLayout.h"
#include "json/JsonStream.h"
#include "resources/Resources.h"
#include "shell/MainWindowLayout.h"
#include "velocity/VelocityLayout.h"

namespace gaspipe::web {

namespace {

using json::Json;
using layout::Control;
using layout::Kind;
namespace hydraulic = layout::hydraulic;
namespace velocity = layout::velocity;
namespace mainwindow = layout::mainwindow;

// The caption that names each field for assistive technology.
struct Naming {
  // Both members hold control ids: the field, and the label or caption control that names it.
  std::string_view field;
  std::string_view caption;
};
// Searched in full for every control; a field listed twice takes the later entry's caption.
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

// Indexed by the Kind value, so the names must stay in the enum's order.
constexpr std::string_view kKindNames[] = {
    "window",     "page",      "group",         "label",   "sizingLabel", "numberField",
    "textField",  "resultField", "dropDownList", "textBox", "pushButton",  "flatButton",
    "progressBar", "tabControl", "menuBar",      "checkBox", "paintBox",
};
// Only the count is checked: a Kind added at the end without a name fails here, but a reordering
// does not.
static_assert(std::size(kKindNames) == static_cast<std::size_t>(Kind::PaintBox) + 1);

// The field each page fills last in a calculation: a press that changed it to
// a value has shown one.
constexpr std::string_view kLastResultFields[] = {hydraulic::kPressureDropField.id, velocity::kPressureDropField.id};

// Fields in a result group show results in sky blue; the others take input in
// green.
bool showsResults(const Control& control) {
  // Only the direct parent counts, so a control nested a level deeper inside a result group is not
  // marked.
  return control.parent == hydraulic::kResultGroup.id || control.parent == velocity::kResultGroup.id;
}

// A four-number array in the order left, top, width, height.
Json rect(const Control& control) { return {control.left, control.top, control.width, control.height}; }

Json controlJson(const Control& control) {
  Json shown = {{"id", control.id},
                {"parent", control.parent},
                {"kind", kKindNames[static_cast<int>(control.kind)]},
                {"rect", rect(control)}};
  // Members at their defaults (no caption, no hint, 8 points, not bold) are left out, so the page
  // must supply those defaults itself.
  if (!control.caption.empty()) shown["caption"] = control.caption;
  if (!control.hint.empty()) shown["hint"] = control.hint;
  if (control.pointSize != 8) shown["pointSize"] = static_cast<int>(control.pointSize);
  if (control.bold) shown["bold"] = true;
  if (layout::takesFocus(control.kind)) shown["takesFocus"] = true;
  if (showsResults(control)) shown["showsResults"] = true;
  if (std::find(std::begin(kLastResultFields), std::end(kLastResultFields), control.id) != std::end(kLastResultFields)) {
    shown["lastResult"] = true;
  }
  for (const Naming& naming : kNamings) {
    if (naming.field == control.id) shown["namedBy"] = naming.caption;
  }
  return shown;
}

Json controlsJson(std::span<const Control> controls) {
  Json items = Json::array();
  for (const Control& control : controls) items.push_back(controlJson(control));
  return items;
}

Json overlapsJson(std::initializer_list<std::span<const layout::Overlap>> tables) {
  Json items = Json::array();
  for (const auto& overlaps : tables) {
    for (const layout::Overlap& overlap : overlaps) items.push_back(Json::array({overlap.upper, overlap.lower}));
  }
  return items;
}

// The menu's items, one a line; empty lines are dropped.
Json menuJson() {
  Json menu = Json::array();
  std::string_view items = mainwindow::kMenuItems;
  while (!items.empty()) {
    // Items are split at CRLF: "A\r\n\r\nB" gives ["A", "B"], and a trailing CRLF leaves an empty
    // rest that ends the loop.
    const std::size_t end = items.find("\r\n");
    const std::string_view item = items.substr(0, end);
    if (!item.empty()) menu.push_back(item);
    items = end == std::string_view::npos ? std::string_view() : items.substr(end + 2);
  }
  return menu;
}

// A text resource for the view: UTF-8 with "\n" line ends.
std::string pageText(std::string_view cp1251) {
  // Conversion comes first, then only a CR followed by LF is dropped; a lone CR is kept.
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
  // Each group of three bytes becomes four characters; a last group of one byte ends in "==" and
  // one of two bytes in "=", so five bytes give eight characters.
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

// A window's caption and place, and what else it holds.
Json windowJson(const Control& window, Json members = Json::object()) {
  Json shown = {{"caption", window.caption}, {"rect", rect(window)}};
  // Members are copied after caption and rect, so a member with either of those keys would replace
  // it.
  for (auto member = members.begin(); member != members.end(); ++member) shown[member.key()] = member.value();
  return shown;
}

// The ids and timings the page's script works with besides the controls
// themselves: the pages in the order of their tabs, the main window's two
// buttons, and when hints come and go.
void addRoles(Json& page) {
  page["tabPages"] = Json::array({mainwindow::kTabPages[0], mainwindow::kTabPages[1]});
  page["buttons"] = {{"calculate", mainwindow::kCalculateButton.id}, {"site", mainwindow::kSiteButton.id}};
  page["hints"] = {{"showDelayMs", layout::kHintShowDelayMs}, {"visibleMs", layout::kHintVisibleMs}};
}

}  // namespace

std::string layoutJson() {
  Json page;
  page["mainWindow"] =
      windowJson(mainwindow::kWindow, {{"id", mainwindow::kWindow.id}, {"icon", iconUrl(resources::mainIcon())}});
  page["menu"] = menuJson();
  page["tabs"] = Json::array({mainwindow::kTabCaptions[0], mainwindow::kTabCaptions[1]});
  page["help"] = windowJson(mainwindow::kHelpWindow, {{"text", pageText(resources::helpText())}});
  page["licence"] = windowJson(mainwindow::kLicenceWindow, {{"text", pageText(resources::licenceText())}});
  // The settings window carries its four check boxes under fixed keys, each described like any
  // other control.
  page["settings"] = windowJson(mainwindow::kSettingsWindow, {{"box", controlJson(mainwindow::kSplashOffBox)},
                                                              {"codeMethodBox", controlJson(mainwindow::kCodeMethodBox)},
                                                              {"reportTrailBox", controlJson(mainwindow::kReportTrailBox)},
                                                              {"catalogueSizesBox",
                                                               controlJson(mainwindow::kCatalogueSizesBox)}});
  // The splash window carries only its paint box's rectangle, not the whole control.
  page["splash"] = windowJson(mainwindow::kSplashWindow, {{"paintBox", rect(mainwindow::kSplashPaintBox)}});
  page["velocityHelp"] = pageText(resources::velocityHelp());
  // The main window's own controls in the order they are built, so that later
  // ones lie above earlier ones; each page's controls in reading order.
  page["mainControls"] = controlsJson(std::span(mainwindow::kControls).subspan(1));
  // Both pages leave out their table's first entry, as the main window's list above does.
  page["pages"] = {{"hydraulicPage", controlsJson(std::span(hydraulic::kControls).subspan(1))},
                   {"velocityPage", controlsJson(std::span(velocity::kControls).subspan(1))}};
  // The overlaps of both pages go into one flat list of [upper, lower] id pairs.
  page["overlaps"] = overlapsJson({hydraulic::kOverlaps, velocity::kOverlaps});
  addRoles(page);
  return json::toText(page);
}

}  // namespace gaspipe::web
