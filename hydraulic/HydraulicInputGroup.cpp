/*
 * Builds the input group's captions, lists, fields and coefficient tables, and keeps the section
 * state in step with them. Choosing a category or a material selects table entries by list index.
 * refreshCoefficients then sets A: for the first three categories it is a fixed text, and for the
 * medium- and high-pressure category it is the result of a pressure formula. It reports the end
 * through a callback. Number-field changes are written into the section state, except the average
 * pressure, which is only passed on through onPressureChanged.
 */
#include "hydraulic/HydraulicInputGroup.h"

#include "engine/Cp1251.h"
#include "pipeflow/DataErrorBox.h"

namespace gaspipe {

namespace {

// The A text used for categories 0 to 2.
constexpr const char* kLowPressureA = "626";

// Four categories. Their indices also select the loss table's four entries, and the last one,
// index 3, is kMediumHighCategory.
std::vector<Text> categoryItems() {
  return {toCp1251("Сеть низкого давления"), toCp1251("Распределительные газопроводы Н.Д."),
          toCp1251("Газопроводы-вводы, внутренние газопроводы Н.Д."), toCp1251("Сеть среднего и высокого давления")};
}

// Fills %1 with the unit of the mode: "(даПа)" at low pressure, "(МПа)" otherwise.
Text lossCaption(PressureMode mode) {
  Text caption = toCp1251("Допустимые потери давления в сети %1");
  caption.replace(caption.find("%1"), 2, toCp1251(mode == PressureMode::Low ? "(даПа)" : "(МПа)"));
  return caption;
}

}  // namespace

// Table entries follow list positions. B, m and m1 have one entry per material, steel first. The
// loss table has one entry per category. The A formula takes the average pressure as %1. With a
// pressure of 0.6 it gives 0.101325/(0.6*162*pi^2) ≈ 1.056e-4, and the trailing 10^0 multiplies by
// one.
HydraulicInputGroup::HydraulicInputGroup(SectionState& state, MessageService* messages)
    : m_state(state),
      m_messages(messages),
      m_categoryLabel(toCp1251("Категория сети"), true),
      m_lossLabel(toCp1251("Допустимые потери давления в сети (даПа)")),
      m_pressureLabel(toCp1251("Усредненное давление газа, абсолютное в сети (МПа)")),
      m_pressureUnitLabel(toCp1251("(МПа)"), true),
      m_flowLabel(toCp1251("Расход газа при нормальных условиях (нм3/час)")),
      m_materialLabel(toCp1251("Материал газопровода"), true),
      m_densityLabel(toCp1251("Плотность газа в стандартных условиях (кг/м3)")),
      m_lengthLabel(toCp1251("Длина газопровода (м)"), true),
      m_categoryList(categoryItems()),
      m_materialList({toCp1251("Сталь"), toCp1251("Полиэтилен")}),
      m_aField(kLowPressureA),
      m_bTable({"0.022", "0.0446"}),
      m_mTable({"2", "1.75"}),
      m_m1Table({"5", "4.75"}),
      m_lossTable({"180", "120", "60", "0.18"}),
      m_aFormula(1, "(0.101325/(%1*162*pi^2))*10^0") {
  // The state starts at the first category, a low-pressure one, so the pressure field starts
  // disabled to match it.
  m_state.category = Value::text(categoryItems().front());
  m_pressureField.setEnabled(false);

  // The pressure is read from the field each time the formula runs, not when the source is set.
  m_aFormula.setSource(1, [this] { return m_pressureField.value(); });
  m_aFormula.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };

  m_categoryList.onChange = [this](int index) { categoryChosen(index); };
  m_materialList.onChange = [this](int index) { materialChosen(index); };

  m_lossField.onChange = [this](double value) { m_state.permissibleLoss = Value::real(value); };
  m_flowField.onChange = [this](double value) { m_state.flow = Value::real(value); };
  m_densityField.onChange = [this](double value) { m_state.density = Value::real(value); };
  m_lengthField.onChange = [this](double value) { m_state.length = Value::real(value); };
  // The pressure is not written into the section state here; only the callback sees it.
  m_pressureField.onChange = [this](double value) {
    if (onPressureChanged) onPressureChanged(value);
  };
}

void HydraulicInputGroup::refreshCoefficients() {
  const int category = m_categoryList.index();
  // Index -1 (nothing chosen) and any index past 3 fall to the last branch and clear A.
  if (category >= 0 && category < kMediumHighCategory) {
    m_aField.setText(kLowPressureA);
  } else if (category == kMediumHighCategory) {
    // Only here is the pressure read: a value left in the field while it is
    // disabled for a low-pressure category is never checked.
    m_aFormula.calculate();
    // A failed A formula leaves the A field empty, and the design diameter then reads that empty
    // text as its first argument.
    m_aField.setText(m_aFormula.errorKind() == Formula::NoError ? m_aFormula.readResult().toText() : Text());
  } else {
    m_aField.setText(Text());
  }
  // An index with no loss entry selects nothing, so the loss table then reads null.
  m_lossTable.select(category);
  selectMaterialCoefficients(m_materialList.index());
  if (onCoefficientsRefreshed) onCoefficientsRefreshed();
}

void HydraulicInputGroup::setFlow(const Value& flow) { m_flowField.setText(flow.toText()); }

void HydraulicInputGroup::categoryChosen(int index) {
  m_state.category = Value::text(m_categoryList.selectedText());
  refreshCoefficients();
  // The loss field is filled after the refresh, from the entry just selected. Category 1, for
  // example, gives "120".
  m_lossField.setText(m_lossTable.read().toText());
  // An index outside 0..3 leaves the loss caption, the pressure field's enabled state and the mode
  // as they were.
  if (index < 0 || index > kMediumHighCategory) return;
  const PressureMode mode = index == kMediumHighCategory ? PressureMode::MediumHigh : PressureMode::Low;
  m_lossLabel.setCaption(lossCaption(mode));
  m_pressureField.setEnabled(mode == PressureMode::MediumHigh);
  if (onPressureModeChosen) onPressureModeChosen(mode);
}

void HydraulicInputGroup::materialChosen(int index) {
  // The coefficients are reselected before the state changes, so both follow the same index.
  selectMaterialCoefficients(index);
  m_state.material = Value::text(m_materialList.selectedText());
}

void HydraulicInputGroup::selectMaterialCoefficients(int index) {
  m_bTable.select(index);
  m_mTable.select(index);
  m_m1Table.select(index);
}

}  // namespace gaspipe
