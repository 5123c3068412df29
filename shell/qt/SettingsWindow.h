#pragma once

#include <QCheckBox>
#include <QWidget>

#include "shell/SettingsModel.h"
#include "shell/qt/PreviousWindow.h"

namespace gaspipe {

// The settings window "Настройки": one check box on white, fixed size. Its
// close box only hides it.
class SettingsWindow : public QWidget {
  Q_OBJECT

public:
  SettingsWindow(SettingsModel& model, QWidget* parent);
  ~SettingsWindow() override;

  QCheckBox& checkBox() { return *m_checkBox; }
  // Shows the window in front with the focus, remembering the window that
  // had it.
  void showInFront() { m_previous.showInFront(*this); }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  SettingsModel& m_model;
  QCheckBox* m_checkBox;
  PreviousWindow m_previous;
};

}  // namespace gaspipe
