// Start-to-first-paint of the program's window against a minimal Qt window
// with the same controls at the same places, in one run: each round starts
// both as fresh processes, one after the other in alternating order, and
// takes the time from just before the start of the process to the end of the
// window's first paint. Prints the median of each and the median of the
// per-round ratios.
//
//   gaspipe_first_paint [rounds]          the measurement (default 15 rounds)
//   gaspipe_first_paint --child minimal   one start of the minimal window
//   gaspipe_first_paint --child program   one start of the program's window

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hydraulic/HydraulicLayout.h"
#include "shell/MainWindowLayout.h"
#include "shell/qt/DesktopProgram.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/ToolTipTiming.h"
#include "velocity/VelocityLayout.h"

extern char** environ;

namespace {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Prints the time once the window's first paint has been handled, then ends.
class FirstPaint : public QObject {
public:
  explicit FirstPaint(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == &m_window) {
        m_seen = true;
        QTimer::singleShot(0, [] {
          std::printf("%lld\n", monotonicNs());
          std::fflush(stdout);
          std::_Exit(0);
        });
      }
    }
    return false;
  }

private:
  QWidget& m_window;
  bool m_seen = false;
};

// Plain Qt controls of the kinds the program uses, at the places of the
// program's controls, with short captions.
QWidget* plainControl(const gaspipe::layout::Control& control, QWidget* parent) {
  using gaspipe::layout::Kind;
  switch (control.kind) {
    case Kind::Group:
      return new QGroupBox(QStringLiteral("Group"), parent);
    case Kind::Label:
    case Kind::SizingLabel:
      return new QLabel(QStringLiteral("Caption"), parent);
    case Kind::NumberField:
    case Kind::TextField:
      return new QLineEdit(QStringLiteral("0"), parent);
    case Kind::ResultField:
    case Kind::TextBox:
      return new QPlainTextEdit(QStringLiteral("0"), parent);
    case Kind::DropDownList:
      return new QComboBox(parent);
    case Kind::PushButton:
    case Kind::FlatButton:
      return new QPushButton(QStringLiteral("Button"), parent);
    case Kind::ProgressBar:
      return new QProgressBar(parent);
    default:
      return new QWidget(parent);
  }
}

template <typename Controls>
void addPlainPage(const Controls& controls, QWidget* client) {
  QWidget* page = new QWidget(client);
  page->setGeometry(gaspipe::rectOf(controls[0]));
  page->setObjectName(gaspipe::fromUtf8(controls[0].id));
  for (const gaspipe::layout::Control& control : controls) {
    if (control.parent.empty()) continue;
    auto* parent = page->objectName() == gaspipe::fromUtf8(control.parent)
                       ? page
                       : page->findChild<QWidget*>(gaspipe::fromUtf8(control.parent));
    QWidget* widget = plainControl(control, parent);
    widget->setObjectName(gaspipe::fromUtf8(control.id));
    widget->setGeometry(gaspipe::rectOf(control));
  }
}

int runMinimal(int argc, char** argv) {
  namespace at = gaspipe::layout::mainwindow;
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Window"));
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* tabs = new QTabWidget(client);
  tabs->setGeometry(gaspipe::rectOf(at::kTabControl));
  tabs->addTab(new QWidget, QStringLiteral("First"));
  tabs->addTab(new QWidget, QStringLiteral("Second"));
  addPlainPage(gaspipe::layout::velocity::kControls, client);
  addPlainPage(gaspipe::layout::hydraulic::kControls, client);
  for (const auto& button : {at::kCalculateButton, at::kSiteButton}) {
    (new QPushButton(QStringLiteral("Button"), client))->setGeometry(gaspipe::rectOf(button));
  }
  window.setGeometry(gaspipe::rectOf(at::kWindow));
  FirstPaint firstPaint(window);
  window.show();
  return application.exec();
}

int runProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  // As the window program starts.
  QApplication::setFont(gaspipe::programFont());
  gaspipe::setUpToolTips(application);
  gaspipe::DesktopProgram program;
  FirstPaint firstPaint(program.window());
  program.start();
  return application.exec();
}

struct Start {
  double wallMs;  // from just before the start of the process to its first paint
  double cpuMs;   // processor time the process used until then, user and system
};

// One start of the child.
Start timeStart(const char* self, const char* which, const std::string& configHome) {
  std::filesystem::remove_all(configHome);
  setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
  int out[2];
  if (pipe(out) != 0) return {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* childArgs[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(which), nullptr};
  pid_t child = 0;
  const long long started = monotonicNs();
  if (posix_spawn(&child, self, &actions, nullptr, childArgs, environ) != 0) return {-1, -1};
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  if (text.empty()) return {-1, -1};
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {static_cast<double>(std::stoll(text) - started) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    return std::string(argv[2]) == "minimal" ? runMinimal(argc, argv) : runProgram(argc, argv);
  }
  const int rounds = argc >= 2 ? std::atoi(argv[1]) : 15;
  const std::string configHome = std::filesystem::temp_directory_path() / "gaspipe-first-paint-config";
  std::vector<double> minimal, program, ratios, minimalCpu, programCpu, cpuRatios;
  // One start of each first, unmeasured, so both find the libraries cached.
  timeStart(argv[0], "minimal", configHome);
  timeStart(argv[0], "program", configHome);
  for (int round = 0; round < rounds; ++round) {
    Start m{};
    Start p{};
    if (round % 2 == 0) {
      m = timeStart(argv[0], "minimal", configHome);
      p = timeStart(argv[0], "program", configHome);
    } else {
      p = timeStart(argv[0], "program", configHome);
      m = timeStart(argv[0], "minimal", configHome);
    }
    if (m.wallMs <= 0 || p.wallMs <= 0) {
      std::fprintf(stderr, "a start did not paint\n");
      return 1;
    }
    minimal.push_back(m.wallMs);
    program.push_back(p.wallMs);
    ratios.push_back(p.wallMs / m.wallMs);
    minimalCpu.push_back(m.cpuMs);
    programCpu.push_back(p.cpuMs);
    cpuRatios.push_back(p.cpuMs / m.cpuMs);
  }
  std::filesystem::remove_all(configHome);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("platform %s, %d rounds; medians, wall clock and processor time to the first paint\n",
              platform != nullptr ? platform : "default", rounds);
  std::printf("minimal window: %.1f ms wall, %.1f ms processor\n", median(minimal), median(minimalCpu));
  std::printf("program window: %.1f ms wall, %.1f ms processor\n", median(program), median(programCpu));
  std::printf("program / minimal, median of paired ratios: %.2f wall, %.2f processor\n", median(ratios),
              median(cpuRatios));
  return 0;
}
