/*
 * Builds one Program wired to browser services held as members of this object, then gathers each
 * page's control bindings into a map keyed by control id and its timers into a list. Page actions
 * look a control up by id and act only when its model has the expected type, so unknown ids or
 * mismatched types do nothing. state() reads the windows, pending message boxes, timers and all
 * non-button controls into one JSON text, turning CP1251 message texts into UTF-8. The map and the
 * timer list are filled once by the constructor; later calls only read them.
 */
#include "web/WebProgram.h"

#include "engine/Cp1251.h"
#include "hydraulic/HydraulicBindings.h"
#include "shell/MainWindowBindings.h"
#include "hydraulic/HydraulicLayout.h"
#include "velocity/VelocityBindings.h"
#include "velocity/VelocityLayout.h"
#include "json/JsonStream.h"
#include "web/ControlState.h"

namespace gaspipe::web {

namespace {

using json::Json;

// One entry of the timer list: the name the page ticks it by, its period in milliseconds and
// whether it runs.
Json timerState(std::string_view name, const TickTimer& timer) {
  return {{"name", name}, {"interval", timer.intervalMs()}, {"running", timer.isRunning()}};
}

// `shown` is a counter rather than a flag, so the page can tell each new request to show the
// window from the last.
Json windowState(bool visible, int shown) { return {{"visible", visible}, {"shown", shown}}; }

}  // namespace

// The services point at members of this object; m_program is declared after them, so it is
// destroyed before anything it points at.
WebProgram::WebProgram() {
  PlatformServices services;
  services.messages = &m_messages;
  services.splashSwitch = &m_splashSwitch;
  services.methodSwitch = &m_methodSwitch;
  services.trailSwitch = &m_trailSwitch;
  services.catalogueSwitch = &m_catalogueSwitch;
  services.shell = &m_shell;
  services.clock = &m_clock;
  services.files = &m_files;
  m_program = std::make_unique<Program>(services);

  m_program->splash().setCanvas(&m_canvas);
  HydraulicPage& hydraulic = m_program->hydraulicPage();
  VelocityPage& velocity = m_program->velocityPage();
  // The hydraulic page counts as on top until a page reports being brought to the front.
  m_topPage = layout::hydraulic::kPage.id;
  hydraulic.onBringToFront = [this] { m_topPage = layout::hydraulic::kPage.id; };
  velocity.onBringToFront = [this] { m_topPage = layout::velocity::kPage.id; };
  m_program->help().onShow = [this] { ++m_helpShown; };
  m_program->licence().onShow = [this] { ++m_licenceShown; };
  m_program->settings().onShow = [this] { ++m_settingsShown; };
  registerControls(mainWindowBindings(m_program->mainWindow()));
  registerControls(settingsBindings(m_program->settings()));
  registerControls(hydraulicBindings(hydraulic));
  registerControls(velocityBindings(velocity));
  // The splash timer is listed apart from the page bindings, so tick("splash") reaches it as well.
  m_timers.push_back({"splash", &m_program->splash().timer()});
}

void WebProgram::registerControls(PageBindings bindings) {
  // map::emplace keeps the first model bound to an id; a later binding with the same id is
  // dropped.
  for (ControlBinding& binding : bindings.controls) m_controls.emplace(binding.control->id, std::move(binding.model));
  m_timers.insert(m_timers.end(), bindings.timers.begin(), bindings.timers.end());
}

void WebProgram::start() { m_program->start(); }

void WebProgram::close() { m_program->close(); }

std::string WebProgram::state() const {
  const MainWindowModel& main = m_program->mainWindow();
  Json state = {{"running", main.isRunning()},
                {"opacity", main.opacity()},
                {"selectedTab", main.selectedTab()},
                {"topPage", m_topPage}};
  state["help"] = windowState(m_program->help().isVisible(), m_helpShown);
  state["licence"] = windowState(m_program->licence().isVisible(), m_licenceShown);
  const SettingsModel& settings = m_program->settings();
  state["settings"] = {{"visible", settings.isVisible()},
                       {"shown", m_settingsShown},
                       {"checked", settings.isChecked()},
                       {"codeMethod", settings.isCodeMethodChecked()},
                       {"reportTrail", settings.isReportTrailChecked()},
                       {"catalogueSizes", settings.isCatalogueSizesChecked()}};
  state["splash"] = {{"visible", m_program->splash().isPlaying()}};
  Json& messages = state["messages"] = Json::array();
  for (const BrowserMessageService::Box& box : m_messages.pending()) {
    messages.push_back({{"caption", fromCp1251(box.caption)},
                        {"text", fromCp1251(box.text)},
                        {"icon", box.icon == MessageIcon::Question ? "question" : "none"}});
  }
  Json& timers = state["timers"] = Json::array();
  for (const TimerBinding& timer : m_timers) timers.push_back(timerState(timer.name, *timer.timer));

  // Buttons show nothing that changes.
  Json& controls = state["controls"] = Json::object();
  for (const auto& [name, model] : m_controls) {
    if (std::holds_alternative<ButtonAction>(model)) continue;
    controls[name] = std::visit(
        [](const auto& control) -> Json {
          // Pointer models report their control's state; any other non-pointer alternative is
          // written as null.
          if constexpr (std::is_pointer_v<std::decay_t<decltype(control)>>) {
            return controlState(*control);
          } else {
            return nullptr;
          }
        },
        model);
  }
  return json::toText(state);
}

template <typename Model>
Model* WebProgram::bound(const std::string& control) {
  const auto found = m_controls.find(control);
  // get_if yields null both for an unknown id and for a model of another type, so callers act only
  // on an exact match.
  return found == m_controls.end() ? nullptr : std::get_if<Model>(&found->second);
}

void WebProgram::choose(const std::string& control, int index) {
  if (auto* list = bound<DropDownList*>(control)) (*list)->choose(index);
}

// The caret index is the byte length of the converted first part: "12" before and "5" after give
// the text "125" with the caret at 2.
void WebProgram::edit(const std::string& control, const std::string& beforeCaret, const std::string& afterCaret) {
  if (auto* field = bound<NumberField*>(control)) {
    const Text before = toCp1251(beforeCaret);
    (*field)->edit(before + toCp1251(afterCaret), static_cast<int>(before.size()));
  }
}

void WebProgram::press(const std::string& control) {
  // Both lookups run, but an id holds a single model, so at most one of them acts.
  if (auto* label = bound<Label*>(control)) (*label)->click();
  if (auto* action = bound<ButtonAction>(control)) (*action)();
}

void WebProgram::selectTab(int index) { m_program->mainWindow().selectTab(index); }

void WebProgram::chooseMenu(int index) {
  // The bar has three items; any other index does nothing.
  if (index >= 0 && index <= static_cast<int>(MenuItem::Settings)) {
    m_program->mainWindow().chooseMenu(static_cast<MenuItem>(index));
  }
}

// Any other window name does nothing.
void WebProgram::closeWindow(const std::string& window) {
  if (window == "help") m_program->help().hide();
  if (window == "licence") m_program->licence().hide();
  if (window == "settings") m_program->settings().hide();
}

void WebProgram::tick(const std::string& name) {
  for (const TimerBinding& timer : m_timers) {
    // Every timer with that name ticks; an unknown name ticks none.
    if (timer.name == name) timer.timer->tick();
  }
}

}  // namespace gaspipe::web
