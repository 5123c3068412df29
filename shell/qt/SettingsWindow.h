#pragma once

#include <QCheckBox>
#include <QPointer>
#include <QWidget>

#include "shell/SettingsModel.h"

namespace gaspipe {

// The settings window "Настройки": one check box on white, fixed size. Its
// close box only hides it.
class SettingsWindow : public QWidget {
  Q_OBJECT

public:
  SettingsWindow(SettingsModel& model, QWidget* parent);
  ~SettingsWindow() override;

  QCheckBox& checkBox() { return *m_checkBox; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void showInFront();

  SettingsModel& m_model;
  QCheckBox* m_checkBox;
  QPointer<QWidget> m_previous;  // active before it was shown
};

}  // namespace gaspipe
