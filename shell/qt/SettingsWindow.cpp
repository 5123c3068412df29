#include "shell/qt/SettingsWindow.h"

#include <QCloseEvent>

#include "engine/Cp1251.h"
#include "shell/qt/OuterGeometry.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

SettingsWindow::SettingsWindow(SettingsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_model(model),
      m_checkBox(new QCheckBox(fromText(toCp1251("Отключить загрузочную заставку")), this)) {
  setObjectName(QStringLiteral("settingsWindow"));
  setWindowTitle(fromText(toCp1251("Настройки")));
  setFont(programFont());
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);

  m_checkBox->setObjectName(QStringLiteral("splashOffBox"));
  m_checkBox->setGeometry(5, 10, 205, 20);
  m_checkBox->setFont(programFont());
  m_checkBox->setChecked(m_model.isChecked());
  connect(m_checkBox, &QCheckBox::clicked, this, [this] { m_model.click(); });
  m_model.onCheckedChanged = [this] { m_checkBox->setChecked(m_model.isChecked()); };
  m_model.onShow = [this] { m_previous.showInFront(*this); };

  OuterGeometry::apply(*this, QRect(35, 105, 242, 90), OuterGeometry::Sizing::Fixed);
}

SettingsWindow::~SettingsWindow() {
  m_model.onCheckedChanged = nullptr;
  m_model.onShow = nullptr;
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  m_model.hide();
  event->accept();
  m_previous.activate();
}

}  // namespace gaspipe
