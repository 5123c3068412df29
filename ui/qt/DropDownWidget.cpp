/*
 * Mirrors a drop-down list model in a combo box. Items are filled once at construction, the
 * model's index is shown on each display change, and the user's picks go back through choose.
 */
#include "ui/qt/DropDownWidget.h"

#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

DropDownWidget::DropDownWidget(DropDownList& model, QWidget* parent) : QComboBox(parent), m_model(model) {
  setFont(programFont());
  setEditable(false);
  for (const Text& item : m_model.items()) addItem(fromText(item));
  m_model.onDisplayChanged = [this] { showModel(); };
  // activated comes from the user only, never from setCurrentIndex.
  connect(this, &QComboBox::activated, this, [this](int index) { m_model.choose(index); });
  showModel();
}

// Drops the callback so the model never calls into a destroyed widget.
DropDownWidget::~DropDownWidget() { m_model.onDisplayChanged = nullptr; }

void DropDownWidget::showModel() { setCurrentIndex(m_model.index()); }

}  // namespace gaspipe
