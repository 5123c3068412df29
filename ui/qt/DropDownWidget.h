#pragma once

#include <QComboBox>

#include "ui/DropDownList.h"

namespace gaspipe {

// A list without typing showing a drop-down list model; empty until an item
// is chosen. The user's choice goes to the model. The model must outlive the
// widget.
class DropDownWidget : public QComboBox {
  Q_OBJECT

public:
  explicit DropDownWidget(DropDownList& model, QWidget* parent = nullptr);
  ~DropDownWidget() override;

  DropDownList& model() const { return m_model; }

private:
  void showModel();

  DropDownList& m_model;
};

}  // namespace gaspipe
