/*
 * Holds the result side of the hydraulic page. It owns the captions and read-only fields, several
 * global variables, the velocity and pressure-drop formulas, the velocity limit and the Reynolds
 * unit. A change of the standard-diameter field runs velocityStep, which computes the velocity and
 * then writes the field's text to its global variable. calculateReynolds starts the Reynolds unit,
 * which reports the rounded number outward, shows it coloured and passes its friction factor to
 * the pressure-drop formula. velocityRequest and lossesRequest swap formulas, the limit and
 * captions by pressure mode, so they need to run before the calculations they should affect.
 */
#include "hydraulic/TClassChildGroupBox_2F57310.h"

#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "hydraulic/HydraulicMessages.h"

namespace gaspipe {

namespace {

constexpr const char* kInitialVelocityFormula = "%1/3600/pi/%2 / %2*4000000";
constexpr const char* kLowVelocityFormula = "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)";
// %3 is the pressure source, so of the two velocity formulas only the medium/high one depends on
// pressure.
constexpr const char* kMediumHighVelocityFormula = "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3";
constexpr const char* kLowPressureDropFormula = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
// %6 is filled from kPressureDropConstant; the low-pressure formula has no %6, so that source only
// matters in this mode.
constexpr const char* kMediumHighPressureDropFormula = "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
constexpr const char* kPressureDropConstant = "0.151325";

// The caption and formula texts that lossesRequest switches together for one pressure mode; the
// captions are passed through toCp1251 wherever they are shown.
struct LossesTexts {
  const char* specificLossCaption;
  const char* pressureDropFormula;
  const char* pressureDropCaption;
};

// Only Low gets the Pa texts; every other mode falls through to the medium/high texts.
LossesTexts lossesTexts(PressureMode mode) {
  if (mode == PressureMode::Low) {
    return {"Удельные потери (Па/м)", kLowPressureDropFormula, "Падение давления на расч. длине газ-да (Па)"};
  }
  return {"Удельные потери (МПа/м)", kMediumHighPressureDropFormula,
          "Падение давления на расч. длине газ-да (МПа2)"};
}

}  // namespace

// Captions start in their low-pressure form, matching m_pressureDrop's starting formula. The
// Reynolds unit and velocity source 2 read m_standardDiameterStore through a lambda, so they see
// the value held at calculation time, not at construction.
TClassChildGroupBox_2F57310::TClassChildGroupBox_2F57310(GlobalVarTable& globals, MessageService* messages,
                                                         Source flow, Source pressure)
    : m_messages(messages),
      m_designDiameterLabel(toCp1251("Расчетный диаметр (мм)")),
      m_standardDiameterLabel(toCp1251("Стандарт. диаметр (мм)"), true),
      m_specificLossCaption(toCp1251(lossesTexts(PressureMode::Low).specificLossCaption)),
      m_velocityLabel(toCp1251("Скорость газа (м/сек)"), true),
      m_reynoldsLabel(toCp1251("Число Рейнольдса"), true),
      m_pressureDropCaption(toCp1251(lossesTexts(PressureMode::Low).pressureDropCaption)),
      m_designDiameterVar(globals, toCp1251("расчетный диаметр"), TData::text("0")),
      m_standardDiameterVar(globals, toCp1251("стандартный диаметр 1")),
      m_specificLossVar(globals, toCp1251("Удельные потери")),
      m_densityVar(globals, toCp1251("Плотность газа"), TData::text("0.72")),
      m_lengthVar(globals, toCp1251("Длина газопровода")),
      m_velocity(3, kInitialVelocityFormula),
      m_pressureDrop(6, kLowPressureDropFormula),
      m_reynoldsUnit(flow, [this] { return m_standardDiameterStore; }, messages),
      m_blink(m_standardDiameterField) {
  // These fields take no typing; their values arrive through showDesignDiameter,
  // setStandardDiameter and showSpecificLoss.
  m_designDiameterField.setReadOnly(true);
  m_standardDiameterField.setReadOnly(true);
  m_specificLossField.setReadOnly(true);

  m_designDiameterField.onChange = [this](double diameter) { m_designDiameterVar.write(TData::real(diameter)); };
  // Any text change recomputes the velocity and republishes the diameter.
  m_standardDiameterField.onChange = [this](const Text&) { velocityStep(); };
  // A click on the caption writes an empty TData to the specific-loss variable.
  m_specificLossCaption.onClick = [this] { m_specificLossVar.write(TData()); };

  // Sources 1 to 3 fill %1 to %3 of whichever velocity formula is set; flow is copied here because
  // it is moved into m_pressureDrop further down.
  m_velocity.setSource(1, flow);
  m_velocity.setSource(2, [this] { return m_standardDiameterStore; });
  m_velocity.setSource(3, std::move(pressure));
  m_velocity.onResult = [this](const TData& velocity) {
    // The same rounded value is shown and compared with the limit, so the colour always matches
    // the number the user reads.
    const TData rounded = roundToStep(velocity, 0.01);
    m_velocityField.highlightedDisplay(rounded, m_limit.colourFor(rounded));
  };
  m_velocity.onError = [this](int) { showDataError(m_messages, ErrorCaption::Triple); };

  // %1, the friction factor, is the value that triggers the step.
  m_pressureDrop.setSource(2, std::move(flow));
  m_pressureDrop.setSource(3, [this] { return m_densityVar.read(); });
  m_pressureDrop.setSource(4, [this] { return m_lengthVar.read(); });
  // %5 comes from the field's text, not from m_standardDiameterStore, so it follows what the field
  // currently shows.
  m_pressureDrop.setSource(5, [this] { return TData::text(m_standardDiameterField.text()); });
  m_pressureDrop.setSource(6, [] { return TData::text(kPressureDropConstant); });
  m_pressureDrop.onResult = [this](const TData& drop) { m_pressureDropField.pushValue(roundToStep(drop, 0.000001)); };
  m_pressureDrop.onError = [this](int) { showDataError(m_messages, ErrorCaption::Triple); };

  m_reynoldsUnit.onReynoldsNumber = [this](const TData& reynolds) {
    if (onReynoldsNumber) onReynoldsNumber(reynolds);
  };
  m_reynoldsUnit.onShow = [this](const TData& reynolds, ColourValue colour) {
    m_reynoldsField.highlightedDisplay(reynolds, colour);
  };
  // Chains the steps: each friction factor becomes %1 of a pressure-drop calculation.
  m_reynoldsUnit.onFriction = [this](const TData& friction) { m_pressureDrop.calculate(friction); };
}

void TClassChildGroupBox_2F57310::showDesignDiameter(const TData& diameter) {
  m_designDiameterField.setText(roundToStep(diameter, 0.01).toText());
}

void TClassChildGroupBox_2F57310::showSpecificLoss(const TData& specificLoss) {
  m_specificLossField.setText(roundToStep(specificLoss, 0.000001).toText());
}

// The store is set first because the velocity and Reynolds sources read it; if setValue leads to a
// recalculation, that recalculation already sees the new diameter.
void TClassChildGroupBox_2F57310::setStandardDiameter(const TData& standardDiameter) {
  m_standardDiameterStore = standardDiameter;
  m_standardDiameterField.setValue(standardDiameter);
}

// Low gets the low formula and a limit of 7; any other mode gets the medium/high formula and a
// limit of 15.
void TClassChildGroupBox_2F57310::velocityRequest(PressureMode mode) {
  if (mode == PressureMode::Low) {
    m_velocity.setFormula(TData::text(kLowVelocityFormula));
    m_limit.setLimit("7");
  } else {
    m_velocity.setFormula(TData::text(kMediumHighVelocityFormula));
    m_limit.setLimit("15");
  }
}

// The formula goes to the listener before the caption; the caption is converted once and that same
// text goes to both the listener and the label.
void TClassChildGroupBox_2F57310::lossesRequest(PressureMode mode) {
  const LossesTexts texts = lossesTexts(mode);
  m_specificLossCaption.setCaption(toCp1251(texts.specificLossCaption));
  const Text formula = texts.pressureDropFormula;
  m_pressureDrop.setFormula(TData::text(formula));
  if (onPressureDropFormula) onPressureDropFormula(formula);
  const Text caption = toCp1251(texts.pressureDropCaption);
  if (onPressureDropCaption) onPressureDropCaption(caption);
  m_pressureDropCaption.setCaption(caption);
}

void TClassChildGroupBox_2F57310::calculateReynolds() { m_reynoldsUnit.calculate(); }

// The velocity is computed before the variable write, and the write publishes the field's text
// rather than the stored TData.
void TClassChildGroupBox_2F57310::velocityStep() {
  m_velocity.calculate();
  m_standardDiameterVar.write(TData::text(m_standardDiameterField.text()));
}

}  // namespace gaspipe
