#pragma once

#include <QCheckBox>
#include <QWidget>

#include "shell/SettingsModel.h"
#include "shell/qt/PreviousWindow.h"

namespace gaspipe {

// The settings window "Настройки": the splash switch and the three switches of
// the calculation, check boxes on white, fixed size. Its close box only hides
// it.
class SettingsWindow : public QWidget {
  Q_OBJECT

public:
  SettingsWindow(SettingsModel& model, QWidget* parent);
  ~SettingsWindow() override;

  QCheckBox& checkBox() { return *m_checkBox; }
  QCheckBox& codeMethodBox() { return *m_codeMethodBox; }
  QCheckBox& reportTrailBox() { return *m_reportTrailBox; }
  QCheckBox& catalogueSizesBox() { return *m_catalogueSizesBox; }
  // Shows the window in front with the focus, remembering the window that
  // had it.
  void showInFront() { m_previous.showInFront(*this); }

protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes the window, as the close box does.
  void keyPressEvent(QKeyEvent* event) override;

private:
  SettingsModel& m_model;
  QCheckBox* m_checkBox;
  QCheckBox* m_codeMethodBox;
  QCheckBox* m_reportTrailBox;
  QCheckBox* m_catalogueSizesBox;
  PreviousWindow m_previous;
};

}  // namespace gaspipe
