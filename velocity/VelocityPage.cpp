#include "velocity/VelocityPage.h"

#include "engine/Cp1251.h"
#include "pipeflow/TrailText.h"
#include "report/ReportDate.h"
#include "resources/Resources.h"

namespace gaspipe {
namespace {

// The report's section "Расчет": the friction method and the trail.
std::vector<report::SectionLine> calculationReportSection(const FlowSettings& settings) {
  std::vector<report::SectionLine> section;
  for (TrailLine& line : calculationSection(settings, TrailDigits::AsShown)) {
    const auto style = line.kind == TrailLine::Kind::Heading  ? report::SectionLine::Style::Heading
                       : line.kind == TrailLine::Kind::Detail ? report::SectionLine::Style::Indented
                                                              : report::SectionLine::Style::Text;
    section.push_back({style, std::move(line.text)});
  }
  return section;
}

}  // namespace

VelocityPage::VelocityPage(SharedValues& globals, const PlatformServices& services, const FlowSettings* flow)
    : m_services(services),
      m_flowSettings(flow),
      m_flow(globals, toCp1251("Стандартный расход"), Value::text("1144")),
      m_diameter(globals, toCp1251("Диаметр газопровода"), Value::text("0")),
      m_pressure(globals, toCp1251("Давление газа"), Value::text("0.325")),
      m_importedFlow(globals, toCp1251("Стандартный расход 1"), Value::text("1144")),
      m_importedDiameter(globals, toCp1251("стандартный диаметр 1")),
      m_designDiameter(globals, toCp1251("расчетный диаметр"), Value::text("0")),
      m_pressureLabel(toCp1251("Усредненное давление газа, абсолютное в сети (МПа)")),
      m_diameterLabel(toCp1251("Диаметр газопровода (мм)"), true),
      m_flowLabel(toCp1251("Расход газа при нормальных условиях (нм3/час)")),
      m_velocityLabel(toCp1251("Скорость газа (м/сек)"), true),
      m_reynoldsLabel(toCp1251("Число Рейнольдса"), true),
      m_pressureDropCaption(toCp1251("Падение давления на расч. длине газ-да (Па)")),
      m_specificLossLabel(toCp1251(formulasOf(PressureMode::Low).specificLossCaption)),
      m_flowContext(flow, TrailPage::Velocity, services.messages),
      m_calculation(globals, m_flowContext,
                    {m_velocityField, m_reynoldsField, m_pressureDropField, m_specificLossField},
                    [this] { return m_material.read(); }, [this] { return m_diameterField.value(); }),
      m_category(globals, toCp1251("категория сети")),
      m_material(globals, toCp1251("Материал газопровода"), Value::text(toCp1251("Сталь"))),
      m_permissibleLoss(globals, toCp1251("Допустимые потери"), Value::text("180")),
      m_pressureDropValue(globals, toCp1251("Удельные потери")),
      m_length(globals, toCp1251("Длина газопровода"), Value::text("41")),
      m_shownVelocity(globals, toCp1251("скорость газа")),
      m_report(services) {
  m_pressureField.setEnabled(false);
  m_flowField.setReadOnly(true);

  m_flowField.onChange = [this](double q) {
    emitOutput(VelocityOutput::FlowChanged, Value::real(q));
    m_flow.write(Value::real(q));
  };
  m_diameterField.onChange = [this](double d) { m_diameter.write(Value::real(d)); };
  m_pressureField.onChange = [this](double p) { m_pressure.write(Value::real(p)); };

  m_report.onProgress = [this](const Value& position) { m_progressBar.setProgress(position); };
  connectReportSources();
}

void VelocityPage::connectReportSources() {
  const auto named = [](const SharedValue& value) {
    return [&value] { return value.read(); };
  };
  // A result the page's latest calculation did not give is said to be
  // missing; its unit then goes with it.
  const auto result = [](std::function<Value()> value) {
    return [value = std::move(value)] {
      const Value read = value();
      return read.isNull() ? Value::text(toCp1251("не рассчитано")) : read;
    };
  };
  const auto unitOf = [this](std::function<Value()> value, const char* low, const char* mediumHigh) {
    return [this, value = std::move(value), low, mediumHigh] {
      if (value().isNull()) return Value::text(Text());
      return Value::text(toCp1251(m_flowContext.mode() == PressureMode::Low ? low : mediumHigh));
    };
  };
  const auto pressureDrop = named(m_pressureDropValue);
  const auto velocity = named(m_shownVelocity);
  const auto specificLoss = [this] { return m_calculation.specificLoss(); };
  m_report.setSource(0, named(m_flow));
  m_report.setSource(3, named(m_category));
  m_report.setSource(4, named(m_permissibleLoss));
  m_report.setSource(5, result(pressureDrop));
  m_report.setSource(6, named(m_length));
  m_report.setSource(7, named(m_diameter));
  m_report.setSource(8, named(m_material));
  m_report.setSource(9, [] { return Value::text("Vornex"); });
  m_report.setSource(10, result(velocity));
  m_report.setSource(13, unitOf([] { return Value::integer(0); }, "даПа", "МПа"));
  // The report is HTML, which has the superscript Windows-1251 lacks.
  m_report.setSource(14, unitOf(pressureDrop, "Па", "МПа&sup2;"));
  m_report.setSource(15, result(specificLoss));
  m_report.setSource(16, unitOf(specificLoss, "Па/м", "МПа/м"));
  m_report.setSource(17, unitOf(velocity, "м/сек", "м/сек"));
  if (m_flowSettings) m_report.setSection([this] { return calculationReportSection(*m_flowSettings); });
  m_report.setSource(11, [this] {
    if (!m_services.clock) return Value::unconnected();
    return Value::text(report::formatDate("D.M.Y", m_services.clock->today()));
  });
}

void VelocityPage::input(int index, const Value& value) {
  switch (static_cast<VelocityInput>(index)) {
    case VelocityInput::BringToFront:
      if (onBringToFront) onBringToFront();
      break;
    case VelocityInput::ImportFromHydraulic:
      importFromHydraulicPage();
      break;
    case VelocityInput::StartReport:
      // A print request during a run is ignored; the run in progress finishes
      // its report.
      m_report.start();
      break;
    case VelocityInput::LowPressureMode:
      applyMode(PressureMode::Low);
      break;
    case VelocityInput::MediumHighMode:
      applyMode(PressureMode::MediumHigh);
      break;
    case VelocityInput::Pressure:
      m_pressureField.setText(value.toText());
      break;
    case VelocityInput::PressureDropFormula:
      m_calculation.setPressureDropFormula(value);
      break;
    case VelocityInput::Calculate:
      m_calculation.calculate();
      break;
    case VelocityInput::PressureDropCaption:
      m_pressureDropCaption.setCaption(value.toText());
      break;
    default:
      break;
  }
}

Text VelocityPage::helpText() const { return Text(resources::velocityHelp()); }

void VelocityPage::importFromHydraulicPage() {
  m_diameterField.setText(m_importedDiameter.read().toText());
  m_flowField.setText(m_importedFlow.read().toText());
}

void VelocityPage::applyMode(PressureMode mode) {
  m_flowContext.setMode(mode);
  m_pressureField.setEnabled(mode == PressureMode::MediumHigh);
  const PressureModeFormulas formulas = formulasOf(mode);
  m_calculation.setVelocityFormula(Value::text(Text(formulas.velocity)));
  m_calculation.limit().setLimit(Text(formulas.velocityLimit));
  m_calculation.setSpecificLossFormula(Value::text(Text(formulas.specificLoss)));
  m_specificLossLabel.setCaption(toCp1251(formulas.specificLossCaption));
}

}  // namespace gaspipe
