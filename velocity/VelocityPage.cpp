/*
 * Builds the velocity page model: its labels, number fields, result fields, progress bar,
 * calculation context, calculation and report run. The field callbacks copy each edited value into
 * the section state, which the calculation and the report read. The report's numbered sources read
 * state members at report time, so they show the latest calculation. applyMode keeps the context,
 * the pressure field, the formulas and the two mode-dependent captions in step.
 */
#include "velocity/VelocityPage.h"

#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"
#include "report/ReportDate.h"
#include "resources/Resources.h"

namespace gaspipe {
namespace {

// The report's section "Расчет": the friction method and the trail.
std::vector<report::SectionLine> calculationReportSection(const CalculationSettings& settings) {
  std::vector<report::SectionLine> section;
  // The trail kinds map to report styles: heading to Heading, detail to Indented, anything else to
  // Text. The loop moves each line's text out, which is why it binds a non-const reference.
  for (TrailLine& line : calculationSection(settings, TrailDigits::AsShown)) {
    const auto style = line.kind == TrailLine::Kind::Heading  ? report::SectionLine::Style::Heading
                       : line.kind == TrailLine::Kind::Detail ? report::SectionLine::Style::Indented
                                                              : report::SectionLine::Style::Text;
    section.push_back({style, std::move(line.text)});
  }
  return section;
}

}  // namespace

// m_context is declared before m_calculation, so it is built before the calculation takes it by
// reference. The two mode-dependent captions start with the Low-mode texts until applyMode runs.
VelocityPage::VelocityPage(SectionState& state, const PlatformServices& services, const CalculationSettings* settings)
    : m_services(services),
      m_settings(settings),
      m_state(state),
      m_pressureLabel(toCp1251("Усредненное давление газа, абсолютное в сети (МПа)")),
      m_diameterLabel(toCp1251("Диаметр газопровода (мм)"), true),
      m_flowLabel(toCp1251("Расход газа при нормальных условиях (нм3/час)")),
      m_velocityLabel(toCp1251("Скорость газа (м/сек)"), true),
      m_reynoldsLabel(toCp1251("Число Рейнольдса"), true),
      m_pressureDropCaption(toCp1251(formulasOf(PressureMode::Low).pressureDropCaption)),
      m_specificLossLabel(toCp1251(formulasOf(PressureMode::Low).specificLossCaption)),
      m_context(settings, TrailPage::Velocity, services.messages),
      m_calculation(state, m_context,
                    {m_velocityField, m_reynoldsField, m_pressureDropField, m_specificLossField},
                    [this] { return m_diameterField.value(); }),
      m_report(services) {
  // Pressure is typed only in the MediumHigh mode; applyMode turns the field on then.
  m_pressureField.setEnabled(false);
  // The flow field is filled only by importFromHydraulic.
  m_flowField.setReadOnly(true);

  // Listeners hear of the new flow before the state takes it.
  m_flowField.onChange = [this](double q) {
    if (onFlowChanged) onFlowChanged(Value::real(q));
    m_state.checkedFlow = Value::real(q);
  };
  m_diameterField.onChange = [this](double d) { m_state.checkedDiameter = Value::real(d); };
  m_pressureField.onChange = [this](double p) { m_state.checkedPressure = Value::real(p); };

  m_report.onProgress = [this](const Value& position) { m_progressBar.setProgress(position); };
  connectReportSources();
}

void VelocityPage::connectReportSources() {
  // Captures the state member by reference, so each report reads its current value.
  const auto named = [](const Value& value) {
    return [&value] { return value; };
  };
  // A result the page's latest calculation did not give is said to be
  // missing; its unit then goes with it.
  const auto result = [](std::function<Value()> value) {
    return [value = std::move(value)] {
      const Value read = value();
      return read.isNull() ? Value::text(toCp1251("не рассчитано")) : read;
    };
  };
  // An empty unit for a null value. For example, before any calculation the pressure drop is null,
  // so slot 5 reads "не рассчитано" and slot 14 is empty.
  const auto unitOf = [this](std::function<Value()> value, const char* low, const char* mediumHigh) {
    return [this, value = std::move(value), low, mediumHigh] {
      if (value().isNull()) return Value::text(Text());
      return Value::text(toCp1251(m_context.mode() == PressureMode::Low ? low : mediumHigh));
    };
  };
  const auto pressureDrop = named(m_state.pressureDrop);
  const auto velocity = named(m_state.shownVelocity);
  const auto specificLoss = named(m_state.specificLoss);
  m_report.setSource(0, named(m_state.checkedFlow));
  m_report.setSource(3, named(m_state.category));
  m_report.setSource(4, named(m_state.permissibleLoss));
  m_report.setSource(5, result(pressureDrop));
  m_report.setSource(6, named(m_state.length));
  m_report.setSource(7, named(m_state.checkedDiameter));
  m_report.setSource(8, named(m_state.material));
  m_report.setSource(9, [] { return Value::text("Vornex"); });
  m_report.setSource(10, result(velocity));
  // The value read is a constant rather than a result, so only the mode chooses the unit: "даПа"
  // in Low mode, "МПа" otherwise.
  m_report.setSource(13, unitOf([] { return Value::integer(0); }, "даПа", "МПа"));
  // The report is HTML, which has the superscript Windows-1251 lacks.
  m_report.setSource(14, unitOf(pressureDrop, "Па", "МПа&sup2;"));
  m_report.setSource(15, result(specificLoss));
  m_report.setSource(16, unitOf(specificLoss, "Па/м", "МПа/м"));
  m_report.setSource(17, unitOf(velocity, "м/сек", "м/сек"));
  // Without settings the report gets no "Расчет" section.
  if (m_settings) m_report.setSection([this] { return calculationReportSection(*m_settings); });
  m_report.setSource(11, [this] {
    // With no clock the date slot is marked unconnected rather than given a date.
    if (!m_services.clock) return Value::unconnected();
    return Value::text(report::formatDate("D.M.Y", m_services.clock->today()));
  });
}

void VelocityPage::bringToFront() {
  if (onBringToFront) onBringToFront();
}

Text VelocityPage::helpText() const { return Text(resources::velocityHelp()); }

void VelocityPage::importFromHydraulic() {
  // Both values are copied from the state as text into the fields.
  m_diameterField.setText(m_state.standardDiameter.toText());
  m_flowField.setText(m_state.flow.toText());
}

void VelocityPage::applyMode(PressureMode mode) {
  // The context's mode is set first; unitOf and inputsArePossible read it.
  m_context.setMode(mode);
  m_pressureField.setEnabled(mode == PressureMode::MediumHigh);
  m_calculation.applyMode(mode);
  const PressureModeFormulas formulas = formulasOf(mode);
  m_specificLossLabel.setCaption(toCp1251(formulas.specificLossCaption));
  m_pressureDropCaption.setCaption(toCp1251(formulas.pressureDropCaption));
}

}  // namespace gaspipe
