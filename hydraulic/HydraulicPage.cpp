/*
 * Wires the hydraulic page together: an input group, a result group, a two-argument specific-loss
 * formula, a seven-argument design-diameter formula, and four standard-diameter selectors that
 * read the design diameter. A run checks the inputs, refreshes the coefficients, computes the
 * specific loss and then the design diameter from it. It then picks a standard diameter by
 * material and size source, and ends with the Reynolds number. Each step reads what the previous
 * one left, so their order matters. Choosing a category switches the context, the specific-loss
 * formula and the result group to that pressure mode.
 */
#include "hydraulic/HydraulicPage.h"

#include "engine/Cp1251.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"
#include "pipeflow/PossibleInputs.h"
#include "hydraulic/HydraulicSteps.h"
#include "hydraulic/StandardSeries.h"

namespace gaspipe {

namespace {

enum Material { Steel = 0, Polyethylene = 1 };

}  // namespace

// The result group gets readers of the flow, pressure and loss fields rather than values, so it
// sees the fields as they are when it reads them.
HydraulicPage::HydraulicPage(SectionState& state, const PlatformServices& services, const CalculationSettings* settings)
    : m_context(settings, TrailPage::Hydraulic, services.messages),
      m_messages(m_context.messages()),
      m_inputGroup(state, m_messages),
      m_resultGroup(
          state, [this] { return m_inputGroup.flowField().value(); },
          [this] { return m_inputGroup.pressureField().value(); }, [this] { return m_inputGroup.lossField().value(); },
          m_context),
      m_specificLoss(2, flow::kLowPressureSpecificLoss),
      m_designDiameter(7, "(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10"),
      m_steelSelector(steelSeries().rows, steelSeries().overflowReport),
      m_polyethyleneSelector(polyethyleneSeries().rows, polyethyleneSeries().overflowReport),
      m_steelCatalogueSelector(catalogueSeries(flow::PipeMaterial::Steel).rows,
                               catalogueSeries(flow::PipeMaterial::Steel).overflowReport),
      m_polyethyleneCatalogueSelector(catalogueSeries(flow::PipeMaterial::Polyethylene).rows,
                                      catalogueSeries(flow::PipeMaterial::Polyethylene).overflowReport) {
  // Page callbacks are forwarded only when set, so none of them needs to be connected.
  m_inputGroup.onCoefficientsRefreshed = [this] {
    if (onCoefficientsRefreshed) onCoefficientsRefreshed();
  };
  m_inputGroup.onPressureModeChosen = [this](PressureMode mode) { pressureModeChosen(mode); };
  m_inputGroup.onPressureChanged = [this](double pressure) {
    if (onAveragePressure) onAveragePressure(Value::real(pressure));
  };

  // Argument 1 is the permissible loss and argument 2 the length.
  m_specificLoss.setSource(1, [this] { return m_inputGroup.lossField().value(); });
  m_specificLoss.setSource(2, [this] { return m_inputGroup.lengthField().value(); });
  m_specificLoss.onResult = [this](const Value& loss) { m_resultGroup.showSpecificLoss(loss); };
  m_specificLoss.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_specificLoss, flow::kSpecificLossStep);
  m_context.watch(m_inputGroup.coefficientAFormula(), hydraulic::kCoefficientAStep);

  // A is taken as the text refreshCoefficients last wrote into the A field, not as a number.
  m_designDiameter.setSource(1, [this] { return Value::text(m_inputGroup.aField().text()); });
  m_designDiameter.setSource(2, [this] { return m_inputGroup.bTable().read(); });
  m_designDiameter.setSource(3, [this] { return m_inputGroup.densityField().value(); });
  m_designDiameter.setSource(4, [this] { return m_inputGroup.flowField().value(); });
  m_designDiameter.setSource(5, [this] { return m_inputGroup.mTable().read(); });
  // This is the specific loss's last result, so in a run the specific loss has to be calculated
  // before the diameter.
  m_designDiameter.setSource(6, [this] { return m_specificLoss.readResult(); });
  m_designDiameter.setSource(7, [this] { return m_inputGroup.m1Table().read(); });
  m_designDiameter.onResult = [this](const Value& diameter) { m_resultGroup.showDesignDiameter(diameter); };
  m_designDiameter.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_designDiameter, hydraulic::kDesignDiameterStep);

  for (StandardDiameterSelector* selector : {&m_steelSelector, &m_polyethyleneSelector, &m_steelCatalogueSelector,
                                              &m_polyethyleneCatalogueSelector}) {
    selector->setDiameterSource([this] { return m_designDiameter.readResult(); });
    selector->setMessageService(m_messages);
    // For a row with no pipe text, the series is just the material name and the hint stays empty.
    selector->onSelected = [this](const Value& standard, const StandardDiameterSelector::Row& row) {
      Text series = m_inputGroup.materialList().selectedText();
      Text hint;
      if (!row.pipe.empty()) {
        series += toCp1251(", труба ") + row.pipe;
        hint = toCp1251("Труба ") + row.pipe + toCp1251(": внутренний диаметр ") + row.diameter + toCp1251(" мм");
      }
      m_context.selection(series, m_designDiameter.readResult(), standard);
      m_resultGroup.setStandardDiameter(standard, hint);
    };
  }
}

void HydraulicPage::bringToFront() {
  if (onBringToFront) onBringToFront();
}

void HydraulicPage::calculate() {
  // The calculation object is held until the run returns.
  const CalculationContext::Calculation calculation = m_context.calculation();
  m_resultGroup.beginRun();
  if (inputsArePossible()) {
    m_inputGroup.refreshCoefficients();
    m_specificLoss.calculate();
    m_designDiameter.calculate();
    selectStandardDiameter();
    m_resultGroup.calculateReynolds();
  } else {
    showDataError(m_messages, ErrorCaption::InputStep);
  }
  m_resultGroup.endRun();
  m_resultGroup.startBlink();
  if (onCalculationEnded) onCalculationEnded();
}

bool HydraulicPage::inputsArePossible() {
  SectionInputs inputs;
  inputs.flow = m_inputGroup.flowField().value();
  inputs.density = m_inputGroup.densityField().value();
  inputs.length = m_inputGroup.lengthField().value();
  inputs.permissibleLoss = m_inputGroup.lossField().value();
  // The pressure is checked only for the medium- and high-pressure category. Otherwise it stays
  // unset, because its field is disabled then.
  if (m_inputGroup.categoryList().index() == HydraulicInputGroup::kMediumHighCategory)
    inputs.pressure = m_inputGroup.pressureField().value();
  return possibleInputs(inputs);
}

void HydraulicPage::selectStandardDiameter() {
  const bool catalogue = m_context.catalogueSizes();
  // Index 0 is steel and 1 is polyethylene, in the material list's order. With no material chosen
  // no selector runs, so no standard diameter is set.
  switch (m_inputGroup.materialList().index()) {
    case Steel:
      (catalogue ? m_steelCatalogueSelector : m_steelSelector).select();
      break;
    case Polyethylene:
      (catalogue ? m_polyethyleneCatalogueSelector : m_polyethyleneSelector).select();
      break;
    default:
      break;
  }
}

void HydraulicPage::pressureModeChosen(PressureMode mode) {
  m_context.setMode(mode);
  // The specific loss is in the unit of the category's diameter formula: Pa/m
  // at low pressure, MPa/m at medium and high pressure.
  m_specificLoss.setFormula(Value::text(Text(formulasOf(mode).specificLoss)));
  m_resultGroup.applyMode(mode);
  if (onPressureModeChosen) onPressureModeChosen(mode);
}

}  // namespace gaspipe
