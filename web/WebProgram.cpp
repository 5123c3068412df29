#include "web/WebProgram.h"

#include "engine/Cp1251.h"
#include "json/JsonStream.h"
#include "web/ControlState.h"

namespace gaspipe::web {

namespace {

using json::Json;

Json timerState(const char* name, const TickTimer& timer) {
  return {{"name", name}, {"interval", timer.intervalMs()}, {"running", timer.isRunning()}};
}

Json windowState(bool visible, int shown) { return {{"visible", visible}, {"shown", shown}}; }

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
  m_program->hydraulicPage().onBringToFront = [this] { m_topPage = "hydraulicPage"; };
  m_program->velocityPage().onBringToFront = [this] { m_topPage = "velocityPage"; };
  m_program->help().onShow = [this] { ++m_helpShown; };
  m_program->licence().onShow = [this] { ++m_licenceShown; };
  m_program->settings().onShow = [this] { ++m_settingsShown; };
  registerControls();
}

void WebProgram::registerControls() {
  HydraulicPage& hydraulic = m_program->hydraulicPage();
  HydraulicInputGroup& inputs = hydraulic.inputGroup();
  HydraulicResultGroup& results = hydraulic.resultGroup();
  VelocityPage& velocity = m_program->velocityPage();
  m_controls = {
      {"hydraulicCategoryLabel", &inputs.categoryLabel()},
      {"hydraulicCategoryList", &inputs.categoryList()},
      {"hydraulicLossLabel", &inputs.lossLabel()},
      {"hydraulicLossField", &inputs.lossField()},
      {"hydraulicPressureLabel", &inputs.pressureLabel()},
      {"hydraulicPressureUnitLabel", &inputs.pressureUnitLabel()},
      {"hydraulicPressureField", &inputs.pressureField()},
      {"hydraulicFlowLabel", &inputs.flowLabel()},
      {"hydraulicFlowField", &inputs.flowField()},
      {"hydraulicMaterialLabel", &inputs.materialLabel()},
      {"hydraulicMaterialList", &inputs.materialList()},
      {"hydraulicDensityLabel", &inputs.densityLabel()},
      {"hydraulicDensityField", &inputs.densityField()},
      {"hydraulicLengthLabel", &inputs.lengthLabel()},
      {"hydraulicLengthField", &inputs.lengthField()},
      {"hydraulicDesignDiameterLabel", &results.designDiameterLabel()},
      {"hydraulicDesignDiameterField", &results.designDiameterField()},
      {"hydraulicStandardDiameterLabel", &results.standardDiameterLabel()},
      {"hydraulicStandardDiameterField", &results.standardDiameterField()},
      {"hydraulicSpecificLossCaption", &results.specificLossCaption()},
      {"hydraulicSpecificLossField", &results.specificLossField()},
      {"hydraulicVelocityLabel", &results.velocityLabel()},
      {"hydraulicVelocityField", &results.velocityField()},
      {"hydraulicReynoldsLabel", &results.reynoldsLabel()},
      {"hydraulicReynoldsField", &results.reynoldsField()},
      {"hydraulicPressureDropCaption", &results.pressureDropCaption()},
      {"hydraulicPressureDropField", &results.pressureDropField()},
      {"velocityPressureLabel", &velocity.pressureLabel()},
      {"velocityPressureField", &velocity.pressureField()},
      {"velocityDiameterLabel", &velocity.diameterLabel()},
      {"velocityDiameterField", &velocity.diameterField()},
      {"velocityFlowLabel", &velocity.flowLabel()},
      {"velocityFlowField", &velocity.flowField()},
      {"velocityVelocityLabel", &velocity.velocityLabel()},
      {"velocityVelocityField", &velocity.velocityField()},
      {"velocityReynoldsLabel", &velocity.reynoldsLabel()},
      {"velocityReynoldsField", &velocity.reynoldsField()},
      {"velocityPressureDropCaption", &velocity.pressureDropCaption()},
      {"velocityPressureDropField", &velocity.pressureDropField()},
      {"velocitySpecificLossLabel", &velocity.specificLossLabel()},
      {"velocitySpecificLossField", &velocity.specificLossField()},
      {"velocityReportProgress", &velocity.progressBar()},
  };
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
  state["timers"] = {timerState("blink", m_program->hydraulicPage().blinkTimer()),
                     timerState("report", m_program->velocityPage().reportRun().timer()),
                     timerState("splash", m_program->splash().timer())};
  Json& controls = state["controls"] = Json::object();
  for (const auto& [name, model] : m_controls) {
    controls[name] = std::visit([](const auto* control) { return controlState(*control); }, model);
  }
  return json::toText(state);
}

void WebProgram::choose(const std::string& control, int index) {
  const auto found = m_controls.find(control);
  if (found == m_controls.end()) return;
  if (auto* list = std::get_if<DropDownList*>(&found->second)) (*list)->choose(index);
}

void WebProgram::edit(const std::string& control, const std::string& beforeCaret, const std::string& afterCaret) {
  const auto found = m_controls.find(control);
  if (found == m_controls.end()) return;
  if (auto* field = std::get_if<NumberField*>(&found->second)) {
    const Text before = toCp1251(beforeCaret);
    (*field)->edit(before + toCp1251(afterCaret), static_cast<int>(before.size()));
  }
}

void WebProgram::press(const std::string& control) {
  if (control == "calculateButton") {
    m_program->mainWindow().clickCalculate();
  } else if (control == "siteButton") {
    m_program->mainWindow().clickSite();
  } else if (control == "velocityPrintButton") {
    m_program->velocityPage().print();
  } else if (control == "splashOffBox") {
    m_program->settings().click();
  } else if (control == "codeMethodBox") {
    m_program->settings().clickCodeMethod();
  } else if (control == "reportTrailBox") {
    m_program->settings().clickReportTrail();
  } else if (control == "catalogueSizesBox") {
    m_program->settings().clickCatalogueSizes();
  } else if (const auto found = m_controls.find(control); found != m_controls.end()) {
    if (auto* label = std::get_if<Label*>(&found->second)) (*label)->click();
  }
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

TickTimer* WebProgram::timer(const std::string& name) {
  if (name == "blink") return &m_program->hydraulicPage().blinkTimer();
  if (name == "report") return &m_program->velocityPage().reportRun().timer();
  if (name == "splash") return &m_program->splash().timer();
  return nullptr;
}

void WebProgram::tick(const std::string& name) {
  if (TickTimer* found = timer(name)) found->tick();
}

}  // namespace gaspipe::web
