#include "web/WebProgram.h"

#include "cli/JsonWriter.h"
#include "engine/Cp1251.h"
#include "hydraulic/HydraulicBindings.h"
#include "shell/MainWindowBindings.h"
#include "hydraulic/HydraulicLayout.h"
#include "velocity/VelocityBindings.h"
#include "velocity/VelocityLayout.h"
#include "web/ControlState.h"

namespace gaspipe::web {

namespace {

using cli::jsonString;

std::string flag(bool value) { return value ? "true" : "false"; }

std::string timerState(std::string_view name, const TickTimer& timer) {
  return "{\"name\": " + jsonString(name) + ", \"interval\": " + std::to_string(timer.intervalMs()) +
         ", \"running\": " + flag(timer.isRunning()) + "}";
}

std::string windowState(bool visible, int shown) {
  return "{\"visible\": " + flag(visible) + ", \"shown\": " + std::to_string(shown) + "}";
}

}  // namespace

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
  m_timers.push_back({"splash", &m_program->splash().timer()});
}

void WebProgram::registerControls(PageBindings bindings) {
  for (ControlBinding& binding : bindings.controls) m_controls.emplace(binding.control->id, std::move(binding.model));
  m_timers.insert(m_timers.end(), bindings.timers.begin(), bindings.timers.end());
}

void WebProgram::start() { m_program->start(); }

void WebProgram::close() { m_program->close(); }

std::string WebProgram::state() const {
  const MainWindowModel& main = m_program->mainWindow();
  std::string json = "{\"running\": " + flag(main.isRunning()) + ", \"opacity\": " + std::to_string(main.opacity()) +
                     ", \"selectedTab\": " + std::to_string(main.selectedTab()) +
                     ", \"topPage\": " + jsonString(m_topPage);
  json += ", \"help\": " + windowState(m_program->help().isVisible(), m_helpShown);
  json += ", \"licence\": " + windowState(m_program->licence().isVisible(), m_licenceShown);
  const SettingsModel& settings = m_program->settings();
  json += ", \"settings\": {\"visible\": " + flag(settings.isVisible()) + ", \"shown\": " +
          std::to_string(m_settingsShown) + ", \"checked\": " + flag(settings.isChecked()) +
          ", \"codeMethod\": " + flag(settings.isCodeMethodChecked()) +
          ", \"reportTrail\": " + flag(settings.isReportTrailChecked()) +
          ", \"catalogueSizes\": " + flag(settings.isCatalogueSizesChecked()) + "}";
  json += ", \"splash\": {\"visible\": " + flag(m_program->splash().isPlaying()) + "}";

  json += ", \"messages\": [";
  bool first = true;
  for (const BrowserMessageService::Box& box : m_messages.pending()) {
    if (!first) json += ", ";
    first = false;
    json += "{\"caption\": " + jsonString(fromCp1251(box.caption)) + ", \"text\": " +
            jsonString(fromCp1251(box.text)) + ", \"icon\": " +
            jsonString(box.icon == MessageIcon::Question ? "question" : "none") + "}";
  }
  json += "]";

  json += ", \"timers\": [";
  first = true;
  for (const TimerBinding& timer : m_timers) {
    if (!first) json += ", ";
    first = false;
    json += timerState(timer.name, *timer.timer);
  }
  json += "]";

  // Buttons show nothing that changes.
  json += ", \"controls\": {";
  first = true;
  for (const auto& [name, model] : m_controls) {
    if (std::holds_alternative<ButtonAction>(model)) continue;
    if (!first) json += ", ";
    first = false;
    json += jsonString(name) + ": " +
            std::visit(
                [](const auto& control) {
                  if constexpr (std::is_pointer_v<std::decay_t<decltype(control)>>) {
                    return controlState(*control);
                  } else {
                    return std::string();
                  }
                },
                model);
  }
  return json + "}}";
}

template <typename Model>
Model* WebProgram::bound(const std::string& control) {
  const auto found = m_controls.find(control);
  return found == m_controls.end() ? nullptr : std::get_if<Model>(&found->second);
}

void WebProgram::choose(const std::string& control, int index) {
  if (auto* list = bound<DropDownList*>(control)) (*list)->choose(index);
}

void WebProgram::edit(const std::string& control, const std::string& beforeCaret, const std::string& afterCaret) {
  if (auto* field = bound<NumberField*>(control)) {
    const Text before = toCp1251(beforeCaret);
    (*field)->edit(before + toCp1251(afterCaret), static_cast<int>(before.size()));
  }
}

void WebProgram::press(const std::string& control) {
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

void WebProgram::closeWindow(const std::string& window) {
  if (window == "help") m_program->help().hide();
  if (window == "licence") m_program->licence().hide();
  if (window == "settings") m_program->settings().hide();
}

void WebProgram::tick(const std::string& name) {
  for (const TimerBinding& timer : m_timers) {
    if (timer.name == name) timer.timer->tick();
  }
}

}  // namespace gaspipe::web
