#include "shell/qt/MainWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>

#include "hydraulic/qt/HydraulicPageView.h"
#include "resources/Resources.h"
#include "shell/MainWindowLayout.h"
#include "shell/qt/FlatButton.h"
#include "shell/qt/GradientMenuBar.h"
#include "shell/qt/InfoWindow.h"
#include "shell/qt/OuterGeometry.h"
#include "shell/qt/SettingsWindow.h"
#include "shell/qt/SplashWindow.h"
#include "ui/qt/LayoutPlacement.h"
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

  m_menu = new GradientMenuBar(fromUtf8(at::kMenuItems), this);
  m_menu->setObjectName(QStringLiteral("menuBar"));
  setMenuWidget(m_menu);

  m_calculate = new FlatButton(fromUtf8(at::kCalculateButton.caption), m_client);
  place(*m_calculate, at::kCalculateButton);
  m_calculate->setFont(programFont(at::kCalculateButton.pointSize, at::kCalculateButton.bold));

  m_site = new FlatButton(fromUtf8(at::kSiteButton.caption), m_client);
  place(*m_site, at::kSiteButton);

  m_velocityView = new VelocityPageView(m_program.velocityPage(), m_client);

  m_help = new InfoWindow(m_program.help(), at::kHelpWindow, this);
  m_splash = new SplashWindow(m_program.splash(), this);
  m_licence =
      new InfoWindow(m_program.licence(), at::kLicenceWindow, this);

  m_hydraulicView = new HydraulicPageView(m_program.hydraulicPage(), m_client);

  m_settings = new SettingsWindow(m_program.settings(), this);

  const QIcon icon = windowIcon();
  m_help->setWindowIcon(icon);
  m_licence->setWindowIcon(icon);
  m_settings->setWindowIcon(icon);
  m_splash->setWindowIcon(iconFrom(resources::splashIcon()));

  OuterGeometry::apply(*this, rectOf(at::kWindow), OuterGeometry::Sizing::Fixed);

  model.onBringToFront = [this](ShellButton button) {
    bringToFront(button == ShellButton::Calculate ? *m_calculate : *m_site);
  };
  model.onOpacityChanged = [this](int opacity) { setWindowOpacity(opacity / 255.0); };
  connect(m_tabs, &QTabWidget::currentChanged, this,
          [this](int index) { m_program.mainWindow().selectTab(index); });
  connect(m_calculate, &FlatButton::clicked, this, [this] { m_program.mainWindow().clickCalculate(); });
  connect(m_site, &FlatButton::clicked, this, [this] { m_program.mainWindow().clickSite(); });
  m_menu->onChoose = [this](int index) { m_program.mainWindow().chooseMenu(static_cast<MenuItem>(index)); };
}

MainWindow::~MainWindow() {
  m_program.mainWindow().onBringToFront = nullptr;
  m_program.mainWindow().onOpacityChanged = nullptr;
}

void MainWindow::bringToFront(QWidget& widget) {
  widget.raise();
  widget.show();
}

void MainWindow::start() {
  m_program.start();
  show();
  // With the splash switched off nothing of the splash would ever be seen, so
  // its window is shown only while the title is being typed.
  if (m_program.splash().isPlaying()) m_splash->show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  for (QWidget* child : {static_cast<QWidget*>(m_help), static_cast<QWidget*>(m_licence),
                         static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_splash)}) {
    child->close();
  }
  m_program.close();
  event->accept();
}

}  // namespace gaspipe
