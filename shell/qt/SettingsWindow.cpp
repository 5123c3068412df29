/*
 * Builds the fixed-size settings window with four check boxes, kept in step with SettingsModel
 * both ways. Each box starts from the model's state, and a model callback resets it whenever that
 * state changes. User clicks reach the model through the actions that settingsBindings lists. The
 * destructor clears those callbacks, and closing hides through the model and gives the focus back.
 */
#include "shell/qt/SettingsWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "shell/MainWindowBindings.h"
#include "shell/MainWindowLayout.h"
#include "shell/qt/OuterGeometry.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/WrappingCheckBox.h"

namespace gaspipe {

SettingsWindow::SettingsWindow(SettingsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_model(model),
      m_checkBox(new QCheckBox(fromUtf8(layout::mainwindow::kSplashOffBox.caption), this)),
      m_codeMethodBox(new WrappingCheckBox(fromUtf8(layout::mainwindow::kCodeMethodBox.caption), this)),
      m_reportTrailBox(new QCheckBox(fromUtf8(layout::mainwindow::kReportTrailBox.caption), this)),
      m_catalogueSizesBox(new WrappingCheckBox(fromUtf8(layout::mainwindow::kCatalogueSizesBox.caption), this)) {
  namespace at = layout::mainwindow;
  setObjectName(fromUtf8(at::kSettingsWindow.id));
  setWindowTitle(fromUtf8(at::kSettingsWindow.caption));
  setFont(programFont());
  // Without auto-fill the palette's white Window colour would not be painted behind the boxes.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);

  place(*m_checkBox, at::kSplashOffBox);
  m_checkBox->setFont(programFont());
  m_checkBox->setChecked(m_model.isChecked());
  // The callback reads the model again, so the box always shows the current state. setChecked does
  // not emit clicked, so this update never feeds back into the model.
  m_model.onCheckedChanged = [this] { m_checkBox->setChecked(m_model.isChecked()); };

  place(*m_codeMethodBox, at::kCodeMethodBox);
  m_codeMethodBox->setFont(programFont());
  m_codeMethodBox->setChecked(m_model.isCodeMethodChecked());
  m_model.onCodeMethodChanged = [this] { m_codeMethodBox->setChecked(m_model.isCodeMethodChecked()); };

  place(*m_reportTrailBox, at::kReportTrailBox);
  m_reportTrailBox->setFont(programFont());
  m_reportTrailBox->setChecked(m_model.isReportTrailChecked());
  m_model.onReportTrailChanged = [this] { m_reportTrailBox->setChecked(m_model.isReportTrailChecked()); };

  place(*m_catalogueSizesBox, at::kCatalogueSizesBox);
  m_catalogueSizesBox->setFont(programFont());
  m_catalogueSizesBox->setChecked(m_model.isCatalogueSizesChecked());
  m_model.onCatalogueSizesChanged = [this] { m_catalogueSizesBox->setChecked(m_model.isCatalogueSizesChecked()); };

  // findChild matches each binding's control id against object names, which this constructor does
  // not set itself. Connecting clicked rather than toggled means only user clicks reach the model.
  for (const ControlBinding& binding : settingsBindings(m_model).controls) {
    connect(findChild<QCheckBox*>(fromUtf8(binding.control->id)), &QCheckBox::clicked, this,
            std::get<ButtonAction>(binding.model));
  }

  OuterGeometry::apply(*this, rectOf(at::kSettingsWindow), OuterGeometry::Sizing::Fixed);
}

SettingsWindow::~SettingsWindow() {
  // Cleared so that a model change after the window is destroyed does not call a lambda holding a
  // dangling this.
  m_model.onCheckedChanged = nullptr;
  m_model.onCodeMethodChanged = nullptr;
  m_model.onReportTrailChanged = nullptr;
  m_model.onCatalogueSizesChanged = nullptr;
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  // The same close path as the close box: the model hides first, then the previously active window
  // is reactivated.
  m_model.hide();
  event->accept();
  m_previous.activate();
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
  // Escape calls close() so closeEvent runs and the model is hidden too.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace gaspipe
