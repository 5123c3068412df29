/*
 * Drives one built Program through a calculation the way a user would. It resets the remembered
 * switches from the options and starts the program. It then fills the hydraulic page's lists and
 * fields and clicks Calculate, and when the options call for it moves to the velocity tab and
 * calculates again, then prints the report. Last it copies the shown fields, the trail and the
 * recorded messages into a CalcOutcome. ReportFileRecorder sits between the program and the
 * caller's FileWriter, so the session learns whether and where the report was written. Timers are
 * run out by ticking, so nothing waits on the clock.
 */
#include "cli/CalcSession.h"

#include "engine/Cp1251.h"
#include "hydraulic/HydraulicPage.h"
#include "velocity/VelocityPage.h"

namespace gaspipe::cli {

namespace {

// The velocity page's index among the main window's tabs, as selectTab takes it.
constexpr int kVelocityTab = 1;

// A switch setting is held as the text "1" for on and "0" for off.
Text switchText(bool on) { return Text(on ? "1" : "0"); }

// The field's first line, flagged when that line is coloured kRed.
ShownValue shown(const ColouredTextField& field) {
  return {fromCp1251(field.firstLine()), field.firstLineColour() == kRed};
}

std::string firstLine(const ColouredTextField& field) { return fromCp1251(field.firstLine()); }

// Ticks until the timer stops, so a blink started by a click or by the report ends within the run
// instead of in real time.
void finishTimer(TickTimer& timer) {
  while (timer.isRunning()) timer.tick();
}

// An absent option leaves the field as the started program filled it.
void setField(NumberField& field, const std::optional<std::string>& text) {
  if (text) field.setText(toCp1251(*text));
}

}  // namespace

// Every write is recorded, failed or not: afterwards path is the last path tried and written says
// whether that write worked.
bool ReportFileRecorder::write(const std::string& path, std::string_view bytes) {
  written = m_files.write(path, bytes);
  attempted = true;
  this->path = path;
  return written;
}

// Called at the start of each run so that a report written by an earlier calculation is not
// credited to this one.
void ReportFileRecorder::reset() {
  attempted = false;
  written = false;
  path.clear();
}

// The members are declared in the order this list needs: the switches, the clock and the recorder
// exist before m_services takes their addresses, and m_services exists before m_program is built
// on it. Copying is deleted because a copy's m_services would still point at the original's
// members.
CalcSession::CalcSession(ShellOpener* shell, FileWriter& files)
    : m_files(files),
      m_services{.messages = &m_messages,
                 .splashSwitch = &m_splashSwitch,
                 .methodSwitch = &m_methodSwitch,
                 .trailSwitch = &m_trailSwitch,
                 .catalogueSwitch = &m_catalogueSwitch,
                 .shell = shell,
                 .clock = &m_clock,
                 .files = &m_files},
      m_program(m_services) {}

CalcOutcome CalcSession::run(const CalcOptions& options) {
  // The first run uses the program as constructed; every later one puts it back to its built state
  // first.
  if (m_used) m_program.reset();
  m_used = true;
  m_messages.clear();
  m_files.reset();
  m_splashSwitch.reset(Text("1"));  // a run never plays the splash
  // The method and the trail are the settings window's switches.
  m_methodSwitch.reset(switchText(options.codeMethod));
  m_trailSwitch.reset(switchText(options.trail));
  m_catalogueSwitch.reset(switchText(options.catalogueSizes));

  // Started only once every switch holds this run's value.
  m_program.start();
  HydraulicPage& hydraulic = m_program.hydraulicPage();
  VelocityPage& velocity = m_program.velocityPage();

  if (options.category) hydraulic.categoryList().choose(*options.category);
  if (options.material) hydraulic.materialList().choose(*options.material);
  setField(hydraulic.lossField(), options.loss);
  setField(hydraulic.pressureField(), options.pressure);
  setField(hydraulic.flowField(), options.flow);
  setField(hydraulic.densityField(), options.density);
  setField(hydraulic.lengthField(), options.length);

  // The blink timer that the click may start is run out before the next step reads or clicks
  // anything.
  m_program.mainWindow().clickCalculate();
  finishTimer(hydraulic.blinkTimer());

  // Only when velocityPageCalculates holds are the tab selected, its two fields set and Calculate
  // clicked again; otherwise outcome.velocity stays empty.
  if (options.velocityPageCalculates()) {
    m_program.mainWindow().selectTab(kVelocityTab);
    setField(velocity.diameterField(), options.diameter);
    setField(velocity.pressureField(), options.velocityPressure);
    m_program.mainWindow().clickCalculate();
  }

  CalcOutcome outcome;
  if (options.report) {
    velocity.print();
    velocity.reportRun().runToEnd();
    finishTimer(hydraulic.blinkTimer());
    outcome.reportRequested = true;
    // reportPath is set only when the write succeeded; reportFullPath is taken from the report run
    // whether or not the file was written.
    if (m_files.written) outcome.reportPath = m_files.path;
    outcome.reportFullPath = velocity.reportRun().reportPath();
  }

  HydraulicResults& h = outcome.hydraulic;
  h.designDiameter = fromCp1251(hydraulic.designDiameterField().text());
  h.standardDiameter = fromCp1251(hydraulic.standardDiameterField().text());
  h.specificLoss = fromCp1251(hydraulic.specificLossField().text());
  h.velocity = shown(hydraulic.velocityField());
  h.reynolds = shown(hydraulic.reynoldsField());
  h.pressureDrop = shown(hydraulic.pressureDropField());
  // Captions are shown in the readable block only.
  if (!options.json) {
    h.specificLossCaption = fromCp1251(hydraulic.specificLossCaption().caption());
    h.pressureDropCaption = fromCp1251(hydraulic.pressureDropCaption().caption());
  }

  if (options.velocityPageCalculates()) {
    VelocityResults v;
    v.velocity = shown(velocity.velocityField());
    v.reynolds = shown(velocity.reynoldsField());
    v.pressureDrop = shown(velocity.pressureDropField());
    v.specificLoss = firstLine(velocity.specificLossField());
    if (!options.json) {
      v.specificLossCaption = fromCp1251(velocity.specificLossLabel().caption());
      v.pressureDropCaption = fromCp1251(velocity.pressureDropCaption().caption());
    }
    outcome.velocity = v;
  }

  // Read from the program rather than from options.codeMethod, so the outcome shows the method the
  // calculation actually used.
  outcome.codeMethod = m_program.frictionMethod() == FrictionMethod::Code;
  if (options.trail) {
    std::vector<TrailCalculation> trail;
    // The calculations are copied by value because the pointers belong to the program, which the
    // next run resets.
    for (const TrailCalculation* calculation : m_program.trail().calculations()) trail.push_back(*calculation);
    outcome.trail = std::move(trail);
  }

  // Each recorded message keeps its caption and text; the flag is true only for a question icon.
  for (const auto& message : m_messages.messages()) {
    outcome.messages.push_back(
        {fromCp1251(message.caption), fromCp1251(message.text), message.icon == MessageIcon::Question});
  }
  return outcome;
}

}  // namespace gaspipe::cli
