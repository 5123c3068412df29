#include "shell/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTabBar>
#include <QIcon>
#include <QPixmap>

#include "hydraulic/qt/HydraulicPageView.h"
#include "netedit/qt/NetworkWindow.h"
#include "resources/Resources.h"
#include "shell/MainWindowBindings.h"
#include "shell/MainWindowLayout.h"
#include "shell/qt/FlatButton.h"
#include "shell/qt/GradientMenuBar.h"
#include "shell/qt/InfoWindow.h"
#include "shell/qt/OuterGeometry.h"
#include "shell/qt/SettingsWindow.h"
#include "shell/qt/SplashWindow.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/WindowCompositing.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"
#include "velocity/qt/VelocityPageView.h"

namespace gaspipe {

namespace {

QIcon iconFrom(std::string_view icoFile) {
  QPixmap pixmap;
  pixmap.loadFromData(reinterpret_cast<const uchar*>(icoFile.data()), static_cast<uint>(icoFile.size()), "ICO");
  return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_program(program) {
  MainWindowModel& model = m_program.mainWindow();

  // Built in the program's order; each widget lands on top of its siblings,
  // so the hydraulic page ends on top until the start raises the buttons.
  namespace at = layout::mainwindow;
  setObjectName(fromUtf8(at::kWindow.id));
  setWindowTitle(fromUtf8(at::kWindow.caption));
  setWindowIcon(iconFrom(resources::mainIcon()));
  setFont(programFont());
  setWindowOpacity(model.opacity() / 255.0);
  m_client = new QWidget(this);
  m_client->setObjectName(QStringLiteral("client"));
  m_client->setAutoFillBackground(true);
  QPalette white = m_client->palette();
  white.setColor(QPalette::Window, Qt::white);
  m_client->setPalette(white);
  setCentralWidget(m_client);

  m_tabs = new QTabWidget(m_client);
  place(*m_tabs, at::kTabControl);
  for (std::string_view caption : at::kTabCaptions) m_tabs->addTab(new QWidget, fromUtf8(caption));
  m_tabs->setCurrentIndex(0);

  m_menu = new GradientMenuBar(fromUtf8(at::kMenuItems) + QStringLiteral("\r\n") + fromUtf8(at::kNetworkMenuItem), this);
  m_menu->setObjectName(QStringLiteral("menuBar"));
  setMenuWidget(m_menu);

  m_calculate = new FlatButton(fromUtf8(at::kCalculateButton.caption), m_client);
  place(*m_calculate, at::kCalculateButton);
  m_calculate->setFont(programFont(at::kCalculateButton.pointSize, at::kCalculateButton.bold));

  m_site = new FlatButton(fromUtf8(at::kSiteButton.caption), m_client);
  place(*m_site, at::kSiteButton);

  // The velocity page's view comes next in this order; it is built when its
  // tab is first chosen (velocityView()), since until then the hydraulic page
  // covers it.
  m_hydraulicView = new HydraulicPageView(m_program.hydraulicPage(), m_client);

  // The help, licence and settings windows and the splash are built when
  // they are first shown; until then their models hold all they keep.
  m_program.help().onShow = [this] { helpWindow().showInFront(); };
  m_program.licence().onShow = [this] { licenceWindow().showInFront(); };
  m_program.settings().onShow = [this] { settingsWindow().showInFront(); };
  model.onOpenNetwork = [this] {
    networkWindow().show();
    networkWindow().raise();
    networkWindow().activateWindow();
  };

  OuterGeometry::apply(*this, rectOf(at::kWindow), OuterGeometry::Sizing::Fixed);

  model.onBringToFront = [this](ShellButton button) {
    bringToFront(button == ShellButton::Calculate ? *m_calculate : *m_site);
  };
  model.onOpacityChanged = [this](int opacity) { followOpacity(opacity); };
  connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::showTab);
  m_focusWatch =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusOnTop(now); });
  const auto switchTab = [this](int step) {
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
  };
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [switchTab] { switchTab(1); });
  }
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [switchTab] { switchTab(-1); });
  }
  for (const ControlBinding& binding : mainWindowBindings(model).controls) {
    connect(m_client->findChild<FlatButton*>(fromUtf8(binding.control->id)), &FlatButton::clicked, this,
            std::get<ButtonAction>(binding.model));
  }
  m_menu->onChoose = [this](int index) { m_program.mainWindow().chooseMenu(static_cast<MenuItem>(index)); };
}

MainWindow::~MainWindow() {
  // Closing a child window while the children are torn down moves the focus;
  // the pages and tabs may be gone by then.
  disconnect(m_focusWatch);
  m_program.mainWindow().onBringToFront = nullptr;
  m_program.mainWindow().onOpacityChanged = nullptr;
  m_program.mainWindow().onOpenNetwork = nullptr;
  m_program.help().onShow = nullptr;
  m_program.licence().onShow = nullptr;
  m_program.settings().onShow = nullptr;
}

InfoWindow& MainWindow::helpWindow() {
  if (m_help == nullptr) {
    m_help = new InfoWindow(m_program.help(), layout::mainwindow::kHelpWindow, this);
    m_help->setWindowIcon(windowIcon());
  }
  return *m_help;
}

InfoWindow& MainWindow::licenceWindow() {
  if (m_licence == nullptr) {
    m_licence = new InfoWindow(m_program.licence(), layout::mainwindow::kLicenceWindow, this);
    m_licence->setWindowIcon(windowIcon());
  }
  return *m_licence;
}

SettingsWindow& MainWindow::settingsWindow() {
  if (m_settings == nullptr) {
    m_settings = new SettingsWindow(m_program.settings(), this);
    m_settings->setWindowIcon(windowIcon());
  }
  return *m_settings;
}

netedit::NetworkWindow& MainWindow::networkWindow() {
  if (m_network == nullptr) {
    m_network = new netedit::NetworkWindow(m_program.services(), {}, this);
    m_network->setWindowIcon(windowIcon());
  }
  return *m_network;
}

SplashWindow& MainWindow::splashWindow() {
  if (m_splash == nullptr) {
    m_splash = new SplashWindow(m_program.splash(), this);
    m_splash->setWindowIcon(iconFrom(resources::splashIcon()));
  }
  return *m_splash;
}

VelocityPageView& MainWindow::velocityView() {
  if (m_velocityView == nullptr) {
    m_velocityView = new VelocityPageView(m_program.velocityPage(), m_client);
    // In the place it would have had if built at start: under the hydraulic
    // page, and so under the buttons as well.
    m_velocityView->stackUnder(m_hydraulicView);
    m_velocityView->show();
  }
  return *m_velocityView;
}

void MainWindow::followOpacity(int opacity) {
  setWindowOpacity(opacity / 255.0);
  if (m_started && opacity == MainWindowModel::kOpaque) show();
}

void MainWindow::bringToFront(QWidget& widget) {
  widget.raise();
  widget.show();
}

void MainWindow::showTab(int index) {
  if (index == 1) velocityView();
  m_program.mainWindow().selectTab(index);
  keepFocusOnTop(QApplication::focusWidget());
}

QWidget* MainWindow::coveredPage() const {
  return m_tabs->currentIndex() == 0 ? static_cast<QWidget*>(m_velocityView) : m_hydraulicView;
}

void MainWindow::keepFocusOnTop(QWidget* focused) {
  // The focus never stays on, or comes back to, the page underneath: not
  // after a tab change, nor when a closing list popup hands it back.
  if (focused == nullptr) return;
  const QWidget* covered = coveredPage();
  if (covered != nullptr && covered->isAncestorOf(focused)) focusRing().first()->setFocus(Qt::TabFocusReason);
}

QList<QWidget*> MainWindow::focusRing() const {
  QList<QWidget*> ring;
  const QList<QWidget*> page = m_tabs->currentIndex() == 0 ? m_hydraulicView->focusOrder()
                               : m_velocityView != nullptr ? m_velocityView->focusOrder()
                                                           : QList<QWidget*>{};
  for (QWidget* control : page) {
    if (control->isEnabled() && control->isVisibleTo(m_client)) ring << control;
  }
  ring << m_calculate << m_site << m_tabs->tabBar();
  return ring;
}

bool MainWindow::focusNextPrevChild(bool next) {
  const QList<QWidget*> ring = focusRing();
  QWidget* focused = QApplication::focusWidget();
  qsizetype at = -1;
  for (qsizetype i = 0; i < ring.size(); ++i) {
    if (ring[i] == focused || (focused != nullptr && ring[i]->isAncestorOf(focused))) at = i;
  }
  qsizetype to = 0;
  if (at < 0) {
    to = next ? 0 : ring.size() - 1;
  } else {
    to = (at + (next ? 1 : -1) + ring.size()) % ring.size();
  }
  ring[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void MainWindow::start() {
  focusRing().first()->setFocus(Qt::OtherFocusReason);
  m_program.start();
  m_started = true;
  // With the splash switched off nothing of the splash would ever be seen, so
  // its window is built and shown only while the title is being typed.
  if (m_program.splash().isPlaying()) splashWindow().show();
  // A transparent window needs a desktop that composes windows; elsewhere the
  // main window stays unmapped until the splash has finished.
  if (m_program.mainWindow().opacity() == MainWindowModel::kOpaque || desktopComposesWindows()) show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Unsaved work in the network window is asked about first; kept, it keeps
  // the program open.
  if (m_network != nullptr && m_network->isVisible() && !m_network->close()) {
    event->ignore();
    return;
  }
  for (QWidget* child : {static_cast<QWidget*>(m_help), static_cast<QWidget*>(m_licence),
                         static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_splash)}) {
    if (child != nullptr) child->close();
  }
  m_program.close();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // A line edit passes Enter on to its parents; it reaches here from the
  // fields of the page in view, the only ones that can have the focus.
  const auto* field = qobject_cast<QLineEdit*>(focusWidget());
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && field && !field->isReadOnly() &&
      m_client->isAncestorOf(field)) {
    m_program.mainWindow().clickCalculate();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace gaspipe
