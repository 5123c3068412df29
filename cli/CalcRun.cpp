#include "cli/CalcRun.h"

#include "engine/Cp1251.h"
#include "hydraulic/HydraulicPage.h"
#include "shell/Program.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"
#include "ui/SystemClock.h"
#include "velocity/VelocityPage.h"

namespace gaspipe::cli {

namespace {

constexpr int kVelocityTab = 1;

// Remembers where the report went and whether writing it worked.
class ReportFileRecorder : public FileWriter {
public:
  explicit ReportFileRecorder(FileWriter& files) : m_files(files) {}
  bool write(const std::string& path, std::string_view bytes) override {
    written = m_files.write(path, bytes);
    attempted = true;
    this->path = path;
    return written;
  }
  bool attempted = false;
  bool written = false;
  std::string path;

private:
  FileWriter& m_files;
};

ShownValue shown(const ColouredTextField& field) {
  return {fromCp1251(field.firstLine()), field.firstLineColour() == kRed};
}

std::string firstLine(const ColouredTextField& field) { return fromCp1251(field.firstLine()); }

void finishTimer(TickTimer& timer) {
  while (timer.isRunning()) timer.tick();
}

void setField(NumberField& field, const std::optional<std::string>& text) {
  if (text) field.setText(toCp1251(*text));
}

}  // namespace

CalcOutcome runCalculation(const CalcOptions& options, ShellOpener& shell, FileWriter& reportFiles) {
  RecordingMessageService messages;
  MemorySettingValue splashSwitch(Text("1"));  // a run never plays the splash
  // The method and the trail are the settings window's switches.
  MemorySettingValue methodSwitch(Text(options.codeMethod ? "1" : "0"));
  MemorySettingValue trailSwitch(Text(options.trail ? "1" : "0"));
  MemorySettingValue catalogueSwitch(Text(options.catalogueSizes ? "1" : "0"));
  SystemClock clock;
  ReportFileRecorder files(reportFiles);
  PlatformServices services;
  services.messages = &messages;
  services.splashSwitch = &splashSwitch;
  services.methodSwitch = &methodSwitch;
  services.trailSwitch = &trailSwitch;
  services.catalogueSwitch = &catalogueSwitch;
  // The report is opened only when asked for.
  if (options.open) services.shell = &shell;
  services.clock = &clock;
  services.files = &files;

  Program program(services);
  program.start();
  HydraulicPage& hydraulic = program.hydraulicPage();
  VelocityPage& velocity = program.velocityPage();

  if (options.category) hydraulic.categoryList().choose(*options.category);
  if (options.material) hydraulic.materialList().choose(*options.material);
  setField(hydraulic.lossField(), options.loss);
  setField(hydraulic.pressureField(), options.pressure);
  setField(hydraulic.flowField(), options.flow);
  setField(hydraulic.densityField(), options.density);
  setField(hydraulic.lengthField(), options.length);

  program.mainWindow().clickCalculate();
  finishTimer(hydraulic.blinkTimer());

  if (options.velocityPageCalculates()) {
    program.mainWindow().selectTab(kVelocityTab);
    setField(velocity.diameterField(), options.diameter);
    setField(velocity.pressureField(), options.velocityPressure);
    program.mainWindow().clickCalculate();
  }

  CalcOutcome outcome;
  if (options.report) {
    velocity.print();
    velocity.reportRun().runToEnd();
    finishTimer(hydraulic.blinkTimer());
    outcome.reportRequested = true;
    if (files.written) outcome.reportPath = files.path;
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

  outcome.codeMethod = program.frictionMethod() == FrictionMethod::Code;
  if (options.trail) {
    std::vector<TrailCalculation> trail;
    for (const TrailCalculation* calculation : program.trail().calculations()) trail.push_back(*calculation);
    outcome.trail = std::move(trail);
  }

  for (const auto& message : messages.messages()) {
    outcome.messages.push_back(
        {fromCp1251(message.caption), fromCp1251(message.text), message.icon == MessageIcon::Question});
  }
  return outcome;
}

}  // namespace gaspipe::cli
