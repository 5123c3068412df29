/*
 * Drives the network editor window through its real widgets (keyboard, mouse and clipboard) and
 * checks the document, tables, schematic, undo stack and the files it writes. World builds one
 * window over its own temporary folder, which is the current folder for the World's lifetime, with
 * recording services whose calls can be read back afterwards. Its helpers type, paste, click and
 * read cells as a user would. Several tests save a network and run the command-line entry on the
 * same file, then compare its JSON or report with what the window shows. EventTally and settle
 * watch the application's whole event flow, so an idle window can be shown to post nothing.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTranslator>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SampleNetworks.h"
#include "cli/Cli.h"
#include "netedit/qt/NetworkSettingsPanel.h"
#include "netedit/qt/NetworkTableModel.h"
#include "netedit/qt/NetworkWindow.h"
#include "netedit/qt/SchematicView.h"
#include "report/NetworkReport.h"
#include "ui/FileSystemWriter.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"
#include "ui/SystemClock.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/QtTranslations.h"

namespace gaspipe::netedit {
namespace {

// A window over real files in a folder of its own, which is also the current
// folder (where the report goes).
struct World {
  // Member order matters here: folder is declared before previous, so the temporary folder exists
  // before this body makes it current. services points at this World's own members, and window is
  // declared last, so it is destroyed first and never outlives them. askToSave reads answer only
  // when it is called, so a test may change answer after construction. active records whether the
  // window got focus, and tests that send keys check it first.
  explicit World(bool viewerOpens = true) : previous(QDir::currentPath()), opener(viewerOpens) {
    QDir::setCurrent(folder.path());
    PlatformServices services;
    services.messages = &messages;
    services.shell = &opener;
    services.clock = &clock;
    services.files = &files;
    window = std::make_unique<NetworkWindow>(services, RecentNetworks(folder.filePath("settings.conf")));
    window->askToSave = [this] { return answer; };
    window->show();
    window->activateWindow();
    active = QTest::qWaitForWindowActive(window.get());
  }
  // The destructor body runs before any member is destroyed. The old current folder therefore
  // comes back while window still exists and before the temporary folder is removed.
  ~World() { QDir::setCurrent(previous); }

  QString path(const QString& name) const { return folder.filePath(name); }
  // Writes the bytes as given, with no encoding step, and returns the full path. The QFile closes
  // when it leaves scope, so the content is on disk before the caller opens that path.
  QString write(const QString& name, const char* text) const {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path(name);
  }
  QTableView& table(TableKind kind) const { return window->table(kind); }
  // Reads the display text, so figures come back with the window's decimal mark, e.g. "12,5"
  // rather than a number.
  QString cell(TableKind kind, int row, int column) const {
    return window->model(kind).index(row, column).data().toString();
  }
  // What the user typed: the settings and every cell of both tables.
  std::string typed() const {
    // Builds a fingerprint of the document. Each setting is followed by "|", then comes one line
    // per row, Sections first and then Nodes, with each cell followed by "|". Equal strings mean
    // the same text in the same places, which lets tests compare edits, undo and reopening without
    // reading widgets.
    const NetworkDocument& document = window->editor().document();
    std::string text;
    for (const std::string& setting : document.settings) text += setting + "|";
    for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
      for (const TableRow& row : document.rows(kind)) {
        text += "\n";
        for (const std::string& cell : row.cells) text += cell + "|";
      }
    }
    return text;
  }
  void click(const char* button) const {
    // Finds the button by object name, and a QTest click on it goes through the same signal as a
    // real click.
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  // Pastes through the clipboard and Ctrl+V at a table's cell.
  void paste(TableKind kind, int row, int column, const QString& block) const {
    // Focus and the current index come first because Ctrl+V pastes at the view's current cell. The
    // clipboard is set just before the key, so each paste uses only its own block.
    QTableView& view = table(kind);
    view.setFocus();
    view.setCurrentIndex(view.model()->index(row, column));
    QApplication::clipboard()->setText(block);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  }
  void setSetting(Setting setting, const QString& text) const {
    QWidget* field = window->settings().field(setting);
    // For a combo box the text is read as an item index, so "3" picks the fourth item.
    // setCurrentIndex alone does not emit activated, which Qt raises only for user choices, so the
    // signal is emitted by hand to reach the window as a user pick would.
    if (auto* box = qobject_cast<QComboBox*>(field)) {
      const int index = text.toInt();
      box->setCurrentIndex(index);
      emit box->activated(index);
      return;
    }
    // A line edit is filled as a user would fill it: select all so the typing replaces the old
    // text, type, then Return to commit.
    auto* line = qobject_cast<QLineEdit*>(field);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  // `gaspipe network` on a file, its standard output.
  std::string commandLine(const std::vector<std::string>& args) {
    // Standard input is empty and both output streams are captured in strings. The shell opener
    // and file writer are fresh locals, so anything the command opens never shows up in this
    // World's opener. status keeps the exit code, or -1 when runCommandLine returns none.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    RecordingShellOpener shell;
    FileSystemWriter cliFiles;
    status = cli::runCommandLine(args, {in, out, err, shell, cliFiles, ""}).value_or(-1);
    return out.str();
  }

  QTemporaryDir folder;
  QString previous;
  RecordingMessageService messages;
  RecordingShellOpener opener;
  SystemClock clock;
  FileSystemWriter files;
  // Whatever askToSave returns for every prompt. It is Cancel unless a test sets it, and the
  // closing and new-network tests show Cancel keeps the work.
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  bool active = false;
  // Written only by commandLine, so it means nothing until a command has run.
  int status = -1;  // of the last command line
  std::unique_ptr<NetworkWindow> window;
};

// A street of ten sections as a spreadsheet copies it: tabs, decimal commas.
const QString kStreetNodes = QStringLiteral(
    "У1\t12,5\nУ2\t30\nУ3\t40\nУ4\t0\nУ5\t55,5\nУ6\t8,25\nУ7\t14\nУ8\t6,5\nУ9\t10\nУ10\t22,75\n");
// Ten sections as they would be pasted: tab-separated fields, newline-ended rows and decimal
// commas. Rows carry five to seven fields, and a missing trailing field stays empty in the table.
// Tests paste kStreetNodes at Nodes row 1, which leaves row 0 in place and gives the eleven node
// rows they expect.
const QString kStreetSections = QStringLiteral(
    "1\tГРП\tУ1\t150\t44,4\tsteel\n"
    "2\tУ1\tУ2\t150\t20\n"
    "3\tУ2\tУ3\t300\t10\tpolyethylene\n"
    "4\tУ1\tУ4\t250\t34,16\n"
    "5\tУ4\tУ5\t280\t5\tsteel\t100\n"
    "6\tУ5\tУ6\t120,5\t3,5\n"
    "7\tУ3\tУ7\t90,5\t7\tpolyethylene\n"
    "8\tУ7\tУ8\t60\t2,25\n"
    "9\tУ4\tУ9\t75,5\t4\n"
    "10\tУ9\tУ10\t40\t1,5\tpolyethylene\n");

// Every event the application delivers while it is watched, by type.
class EventTally : public QObject {
public:
  // Installed on qApp, the filter sees every event sent to any object in the application, not only
  // the window's. Removing it in the destructor limits each tally to its own lifetime.
  EventTally() { qApp->installEventFilter(this); }
  ~EventTally() override { qApp->removeEventFilter(this); }
  EventTally(const EventTally&) = delete;
  EventTally& operator=(const EventTally&) = delete;

  int count() const { return m_count; }
  QString types() const {
    QStringList list;
    // QMap keeps its keys sorted, so types are listed in ascending order as "type×count". For
    // example, two events of one type and one of a higher type read "A×2, B×1".
    for (auto it = m_types.cbegin(); it != m_types.cend(); ++it) list << QStringLiteral("%1×%2").arg(it.key()).arg(it.value());
    return list.join(QStringLiteral(", "));
  }

protected:
  // Counts and passes the event on: the base eventFilter returns false, so nothing is stopped.
  bool eventFilter(QObject* watched, QEvent* event) override {
    ++m_count;
    ++m_types[static_cast<int>(event->type())];
    return QObject::eventFilter(watched, event);
  }

private:
  int m_count = 0;
  QMap<int, int> m_types;
};

// Runs the event loop until a quarter of a second passes without an event;
// false when that has not come within three seconds.
bool settle() {
  // A new tally is made for each 250 ms wait, so every round starts from zero, and the first round
  // with no events returns true. A round starts only while under 3000 ms have passed, so about
  // twelve busy rounds end in false.
  QElapsedTimer all;
  all.start();
  while (all.elapsed() < 3000) {
    EventTally tally;
    QTest::qWait(250);
    if (tally.count() == 0) return true;
  }
  return false;
}

}  // namespace

// Each private slot runs as a test. A slot with the suffix _data fills the rows its namesake reads
// with QFETCH, and the test runs once per row. Every test builds its own World, so each window has
// its own folder and settings file.
class NetworkWindowTest : public QObject {
  Q_OBJECT

private slots:
  // An idle window is quiet: once shown, at any of several sizes, with the
  // schematic fitted and its scroll bars free to come and go, nothing more is
  // posted to it.
  void idleWindowPostsNoEvents_data() {
    // The fixed thirteen-section street and a generated tree of 10 000 sections, so a large
    // schematic is held to the same rule.
    QTest::addColumn<QByteArray>("network");
    QTest::newRow("13-section street") << QByteArray(samples::kStreet13);
    QTest::newRow("10 000 sections") << QByteArray::fromStdString(samples::districtTree(10000));
  }

  void idleWindowPostsNoEvents() {
    QFETCH(QByteArray, network);
    // In the program's font, as the program shows it.
    const QFont before = QApplication::font();
    // The previous font is kept in before and set back at the end, so later tests see the
    // application font they started with.
    QApplication::setFont(programFont());
    World world;
    QVERIFY(world.window->openFile(world.write("idle.gpnet.json", network.constData())));
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get()));
    // The focus in a table: a text field's blinking cursor would be events of its own.
    world.table(TableKind::Sections).setFocus();
    // Sizes are checked in turn. settle must first find a quiet 250 ms within three seconds, and
    // then a further 400 ms must pass with no event at all. The message names the size and the
    // event types seen.
    for (const QSize size : {QSize(1000, 700), QSize(1366, 768), QSize(700, 500), QSize(1003, 611), QSize(640, 480)}) {
      world.window->resize(size);
      const bool quiet = settle();
      EventTally tally;
      QTest::qWait(400);
      QVERIFY2(quiet && tally.count() == 0, qPrintable(QStringLiteral("%1×%2: events by type %3")
                                                           .arg(size.width()).arg(size.height()).arg(tally.types())));
    }
    QApplication::setFont(before);
  }

  void pastedBlockSizesAsTheCommandLine_data() {
    // category is a combo index applied through setSetting, and pressure is typed in that
    // category's unit, decimal comma included.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("low pressure") << "0" << "3000";
    QTest::newRow("medium pressure") << "3" << "0,3";
  }

  void pastedBlockSizesAsTheCommandLine() {
    QFETCH(QString, category);
    QFETCH(QString, pressure);
    World world;
    world.setSetting(Setting::Category, category);
    world.setSetting(Setting::SourcePressure, pressure);
    // Nodes go in from row 1, so row 0 stays and the table ends with 11 rows. Sections go in from
    // row 0 and give exactly 10.
    world.paste(TableKind::Nodes, 1, 0, kStreetNodes);
    world.paste(TableKind::Sections, 0, 0, kStreetSections);
    QCOMPARE(world.window->model(TableKind::Sections).rowCount(), 10);
    QCOMPARE(world.window->model(TableKind::Nodes).rowCount(), 11);
    // The cell keeps the text as pasted, comma included, with no reformatting.
    QCOMPARE(world.cell(TableKind::Sections, 5, 3), QStringLiteral("120,5"));
    world.click("sizeButton");
    QVERIFY2(world.window->editor().hasResults(), world.window->editor().status().c_str());
    QVERIFY(world.window->saveTo(world.path("street.gpnet.json")));

    // The command line sizes the saved file, not the window, so the comparison also covers the
    // file's round trip.
    const auto json = nlohmann::json::parse(
        world.commandLine({"network", world.path("street.gpnet.json").toStdString(), "--size", "--json"}));
    QCOMPARE(world.status, 0);
    // Result columns start right after the input columns: the pipe is the first result column and
    // the flow the next.
    const int inputs = world.window->model(TableKind::Sections).inputColumnCount();
    QCOMPARE(json["sections"].size(), std::size_t{10});
    // The window's figures with its decimal comma.
    const auto comma = [](QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (int row = 0; row < 10; ++row) {
      const auto& section = json["sections"][row];
      QCOMPARE(world.cell(TableKind::Sections, row, 0).toStdString(), section["id"].get<std::string>());
      // A pipe of the catalogue by its name, a given one by its inner diameter.
      const QString pipe = section["pipe"].is_null()
                               ? QString::number(section["diameter"].get<double>(), 'f', 1)
                               : QString::fromStdString(section["pipe"].get<std::string>());
      QCOMPARE(world.cell(TableKind::Sections, row, inputs), comma(pipe));
      QCOMPARE(world.cell(TableKind::Sections, row, inputs + 1),
               comma(QString::number(section["flow"].get<double>(), 'f', 2)));
    }
    const int nodeInputs = world.window->model(TableKind::Nodes).inputColumnCount();
    // Node pressures show five decimals for category index "3" and one otherwise, so 0.3 is
    // expected as "0,30000" in the first case.
    const int decimals = category == "3" ? 5 : 1;
    for (int row = 0; row < 11; ++row) {
      QCOMPARE(world.cell(TableKind::Nodes, row, nodeInputs),
               comma(QString::number(json["nodes"][row]["pressure"].get<double>(), 'f', decimals)));
    }
    // The summary line and the report are those of the same run.
    QVERIFY(world.window->findChild<QLabel*>("summary")->text().contains(QStringLiteral("главное направление")));
    // The network was saved in the World's folder, so the report is written there under the
    // standard name. The recording opener must have been asked to open that one file and nothing
    // else.
    world.click("printButton");
    const QString report = world.path(QString::fromStdString(report::networkReportFileName()));
    QCOMPARE(world.opener.opened(), std::vector<std::string>{report.toStdString()});
    QFile written(report);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray fromWindow = written.readAll();
    written.close();
    // The window's report is removed first, so the file compared next can only have come from the
    // command line.
    QFile::remove(report);
    world.commandLine({"network", world.path("street.gpnet.json").toStdString(), "--size", "--report"});
    QCOMPARE(world.status, 0);
    QFile fromCommandLine(report);
    QVERIFY(fromCommandLine.open(QIODevice::ReadOnly));
    QVERIFY(fromWindow == fromCommandLine.readAll());
  }

  void openedNetworkSavesAndReopensTheSame() {
    World world;
    const QString tree = world.write("tree.gpnet.json", samples::kTree);
    QVERIFY(world.window->openFile(tree));
    // A file just opened counts as unmodified.
    QVERIFY(!world.window->isWindowModified());
    // The whole picture is in view.
    SchematicView& schematic = world.window->schematic();
    // Each of the six nodes' scene positions is mapped to viewport coordinates and must fall
    // inside the viewport, so the opened schematic is fitted to the view.
    for (int row = 0; row < 6; ++row) {
      const QPoint at = schematic.mapFromScene(*schematic.placeOf(TableKind::Nodes, row));
      QVERIFY2(schematic.viewport()->rect().contains(at), qPrintable(QStringLiteral("node %1").arg(row)));
    }
    // "[*]" is Qt's placeholder for the modified mark; Qt shows it only while the window is
    // modified.
    QCOMPARE(world.window->windowTitle(), QStringLiteral("tree.gpnet.json[*] — Сеть"));
    // The material cell shows the Russian word, while the saved file keeps the keyword, as the
    // material test checks.
    QCOMPARE(world.cell(TableKind::Sections, 2, 5), QStringLiteral("полиэтилен"));
    // setData on the model, bypassing the view and its editor, still counts as an edit and marks
    // the window modified. The text uses a decimal point here.
    world.window->model(TableKind::Nodes).setData(world.window->model(TableKind::Nodes).index(2, 1), "31.5", Qt::EditRole);
    QVERIFY(world.window->isWindowModified());
    QVERIFY(world.window->saveTo(world.path("saved.gpnet.json")));
    QVERIFY(!world.window->isWindowModified());

    // again has its own folder and makes it current. Declared later, it is destroyed first, so the
    // current folder goes back to world's and then to the original.
    World again;
    QVERIFY(again.window->openFile(world.path("saved.gpnet.json")));
    // Opening the saved file gives the same typed cells and settings as the window that saved it.
    QCOMPARE(again.typed(), world.typed());
    QVERIFY(again.window->saveTo(again.path("again.gpnet.json")));
    QFile first(world.path("saved.gpnet.json"));
    QFile second(again.path("again.gpnet.json"));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // Saving what was opened reproduces the first file byte for byte.
    QCOMPARE(second.readAll(), first.readAll());
    // Keys the program does not read come back on save.
    QVERIFY(QFile(world.path("saved.gpnet.json")).exists());
    QFile saved(world.path("saved.gpnet.json"));
    saved.open(QIODevice::ReadOnly);
    QVERIFY(saved.readAll().contains("Улица Мира"));
    // A new RecentNetworks over the same settings file reads back what was stored, with the most
    // recent file first: the saved one, then the opened tree.
    QCOMPARE(RecentNetworks(world.path("settings.conf")).files(),
             QStringList({world.path("saved.gpnet.json"), tree}));
  }

  void eachEditUndoesAndRedoesAsOne_data() {
    QTest::addColumn<int>("edit");
    // Each row picks one kind of edit in the switch below. Each must change the document and push
    // exactly one undo command.
    QTest::newRow("typed cell") << 0;
    QTest::newRow("pasted block") << 1;
    QTest::newRow("two rows deleted") << 2;
    QTest::newRow("row moved down") << 3;
    QTest::newRow("row added") << 4;
    QTest::newRow("setting") << 5;
    QTest::newRow("two cells cleared") << 6;
  }

  void eachEditUndoesAndRedoesAsOne() {
    QFETCH(int, edit);
    World world;
    // Key clicks only reach widgets when the window is active, so the test stops at once without
    // focus.
    QVERIFY(world.active);
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    const std::string before = world.typed();
    QTableView& sections = world.table(TableKind::Sections);
    sections.setFocus();
    switch (edit) {
      case 0:
        // F2 opens the cell editor, and Ctrl+A selects its old text so the typed "175" replaces
        // it.
        sections.setCurrentIndex(sections.model()->index(1, 3));
        QTest::keyClick(&sections, Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "175");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate hands the text over once the event loop runs.
        QTRY_COMPARE(world.cell(TableKind::Sections, 1, 3), QStringLiteral("175"));
        break;
      case 1:
        // Two rows starting at row 3, column 1. The second row begins with an empty field, so its
        // "У7" lands in column 2.
        world.paste(TableKind::Sections, 3, 1, QStringLiteral("У9\tУ8\t12,5\n\tУ7\n"));
        break;
      case 2:
        // Rows 1 and 3 are selected without row 2 between them, and Ctrl+Delete removes both in a
        // single edit.
        sections.selectRow(1);
        sections.selectionModel()->select(sections.model()->index(3, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(&sections, Qt::Key_Delete, Qt::ControlModifier);
        break;
      case 3:
        sections.setCurrentIndex(sections.model()->index(0, 0));
        // Ctrl+Down moves row 0 down one place, and the current index follows the moved row to row
        // 1.
        QTest::keyClick(&sections, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(sections.currentIndex().row(), 1);
        break;
      case 4:
        sections.setCurrentIndex(sections.model()->index(4, 0));
        // Insert adds a row at the current row 4.
        QTest::keyClick(&sections, Qt::Key_Insert);
        break;
      case 5:
        world.setSetting(Setting::Density, QStringLiteral("0,8"));
        break;
      case 6:
        // The current cell (2,4) plus (3,5) form the selection. After Delete, cell (1,4) must
        // still read "20", so an unselected neighbour is left as it was.
        sections.setCurrentIndex(sections.model()->index(2, 4));
        sections.selectionModel()->select(sections.model()->index(3, 5), QItemSelectionModel::Select);
        QTest::keyClick(&sections, Qt::Key_Delete);
        QCOMPARE(world.cell(TableKind::Sections, 2, 4), QString());
        QCOMPARE(world.cell(TableKind::Sections, 1, 4), QStringLiteral("20"));
        break;
    }
    const std::string after = world.typed();
    QVERIFY(after != before);
    QVERIFY(world.window->isWindowModified());
    // Opening the file is itself one command. Each case, however many cells it touches, adds
    // exactly one more.
    QCOMPARE(world.window->session().undoStack().count(), 2);  // the opening and this edit
    // The shortcut goes to the window. Undo returns to the state right after opening, which is the
    // saved state, so the modified mark clears.
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(world.typed(), before);
    QVERIFY(!world.window->isWindowModified());
    // Redo is bound to Ctrl+Shift+Z and must restore exactly the edited fingerprint.
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(world.typed(), after);
  }

  void selectionIsTiedBetweenSchematicAndTables_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    // TableKind goes through the data table as an int and is cast back in the test.
    QTest::newRow("section") << static_cast<int>(TableKind::Sections) << 3;
    QTest::newRow("node") << static_cast<int>(TableKind::Nodes) << 4;
  }

  void selectionIsTiedBetweenSchematicAndTables() {
    QFETCH(int, table);
    QFETCH(int, row);
    const auto kind = static_cast<TableKind>(table);
    World world;
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    QVERIFY(QTest::qWaitForWindowExposed(world.window.get()));
    SchematicView& schematic = world.window->schematic();

    // Table to schematic.
    world.table(kind).setCurrentIndex(world.window->model(kind).index(row, 0));
    QVERIFY(schematic.selectedRow() == std::make_optional(std::make_pair(kind, row)));

    // Schematic to table: a click on the item of another row.
    const TableKind other = kind == TableKind::Sections ? TableKind::Nodes : TableKind::Sections;
    // The other table's row 0 becomes current first, which moves the tied selection away, so the
    // click below must bring it back on its own.
    world.table(other).setCurrentIndex(world.window->model(other).index(0, 0));
    // A section's middle, a node's centre.
    const auto place = schematic.placeOf(kind, row - 1);
    QVERIFY(place.has_value());
    const QPointF middle = *place;
    // centerOn brings the point into the viewport, so the mapped click position lands on the item
    // and not outside the view.
    schematic.centerOn(middle);
    QTest::mouseClick(schematic.viewport(), Qt::LeftButton, {}, schematic.mapFromScene(middle));
    QVERIFY(schematic.selectedRow() == std::make_optional(std::make_pair(kind, row - 1)));
    QCOMPARE(world.table(kind).currentIndex().row(), row - 1);
    QVERIFY(world.table(kind).selectionModel()->isRowSelected(row - 1));
  }

  void closingUnsavedWorkAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << static_cast<int>(QMessageBox::Cancel) << false;
    QTest::newRow("discard") << static_cast<int>(QMessageBox::Discard) << true;
  }

  void closingUnsavedWorkAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    World world;
    world.answer = static_cast<QMessageBox::StandardButton>(answer);
    // A fresh, empty window closes at once whatever answer holds. It is shown again because close
    // hid it.
    QVERIFY(world.window->close());  // nothing to lose
    world.window->show();
    // pasteBlock is called directly, with one two-field line, only to leave unsaved work.
    world.window->pasteBlock(QStringLiteral("У1\t5"));
    // Cancel keeps the window open and visible; Discard closes and hides it.
    QCOMPARE(world.window->close(), closes);
    QCOMPARE(world.window->isVisible(), !closes);
  }

  // The report goes beside the network file, not into the current folder;
  // a network not saved yet asks where. The status line tells the path, and
  // that no viewer opened it where none did.
  void reportGoesBesideTheNetworkFileOrWhereTheUserPicks() {
    // With false, the recording opener reports that no viewer opened, so the status line gets the
    // extra note.
    World world(false);
    QDir(world.folder.path()).mkdir(QStringLiteral("streets"));
    const QString name = QString::fromStdString(report::networkReportFileName());
    // The network lives in the streets subfolder made above, not in the current folder.
    QVERIFY(world.window->openFile(world.write(QStringLiteral("streets/tree.gpnet.json"), samples::kTree)));
    world.click("sizeButton");
    QVERIFY(world.window->editor().hasResults());
    // A saved network already has a folder, so any request for a path fails the test at once.
    world.window->askReportPath = [](const QString&) -> QString {
      QTest::qFail("asked for a path", __FILE__, __LINE__);
      return {};
    };
    world.click("printButton");
    const QString beside = world.path(QStringLiteral("streets/") + name);
    QVERIFY(QFile::exists(beside));
    QVERIFY(!QFile::exists(world.path(name)));
    // The status shows the path with the platform's native separators.
    QCOMPARE(world.window->findChild<QLabel*>("status")->text(),
             QStringLiteral("Отчет по сети сохранен: ") + QDir::toNativeSeparators(beside) +
                 QStringLiteral(" (программа для его просмотра не открылась)"));

    // fresh has never been saved, so printing has no folder of its own and must ask.
    World fresh;
    fresh.paste(TableKind::Nodes, 1, 0, kStreetNodes);
    fresh.paste(TableKind::Sections, 0, 0, kStreetSections);
    fresh.click("sizeButton");
    QVERIFY(fresh.window->editor().hasResults());
    QString proposed;
    // proposed captures the offered path, and the empty return declines the print.
    fresh.window->askReportPath = [&](const QString& path) {
      proposed = path;
      return QString();  // declined: nothing is written
    };
    // A declined path makes printReport return false. The offered path already carries the
    // standard report name.
    QVERIFY(!fresh.window->printReport());
    QCOMPARE(QFileInfo(proposed).fileName(), name);
    QVERIFY(!QFile::exists(fresh.path(name)));
    const QString picked = fresh.path(QStringLiteral("Улица.doc"));
    // A returned path is used as is, even with another name and extension.
    fresh.window->askReportPath = [&](const QString&) { return picked; };
    fresh.click("printButton");
    QVERIFY(QFile::exists(picked));
    QCOMPARE(fresh.opener.opened(), std::vector<std::string>{picked.toStdString()});
    // The viewer opened this time, since opener defaults to success, so the status carries no
    // note.
    QCOMPARE(fresh.window->findChild<QLabel*>("status")->text(),
             QStringLiteral("Отчет по сети сохранен: ") + QDir::toNativeSeparators(picked));
  }

  // Both tables exported for a Russian spreadsheet open again through
  // «Открыть…», each into its table, and the network file stays unnamed.
  void exportedTablesOpenAgain() {
    World world;
    world.paste(TableKind::Nodes, 1, 0, kStreetNodes);
    world.paste(TableKind::Sections, 0, 0, kStreetSections);
    world.click("sizeButton");
    QVERIFY(world.window->editor().hasResults());
    const QString sections = world.path(QStringLiteral("Участки.csv"));
    const QString nodes = world.path(QStringLiteral("Узлы.csv"));
    // Both tables are written to files with Cyrillic names in the World's folder.
    QVERIFY(world.window->exportTable(TableKind::Sections, sections));
    QVERIFY(world.window->exportTable(TableKind::Nodes, nodes));

    World other;
    // The nodes file is opened first and the sections second, into the same window. Neither CSV
    // gives the window a network file name.
    QVERIFY(other.window->openFile(nodes));
    QVERIFY(other.window->openFile(sections));
    QVERIFY(other.window->currentFile().isEmpty());
    // The same network file as the one the tables came from.
    const auto reopened = other.window->editor().fileText();
    QVERIFY(reopened.has_value());
    QCOMPARE(*reopened, *world.window->editor().fileText());
    other.click("sizeButton");
    QCOMPARE(QString::fromStdString(other.window->editor().summary()), QString::fromStdString(world.window->editor().summary()));
  }

  // The pressure fields carry the unit of the category chosen: a pressure
  // left in Pa when the category goes to medium/high is marked with the new
  // range, and an empty permissible loss shows the category's own, greyed.
  void pressureFieldsFollowTheCategory() {
    World world;
    NetworkSettingsPanel& settings = world.window->settings();
    auto* pressure = qobject_cast<QLineEdit*>(settings.field(Setting::SourcePressure));
    auto* loss = qobject_cast<QLineEdit*>(settings.field(Setting::PermissibleLoss));
    // The field's base colour is taken before any change, to compare against after the undos.
    const QColor normal = loss->palette().color(QPalette::Base);
    // The same background the tables give a refused cell.
    const QColor refused(0xFF, 0xD0, 0xD0);
    QCOMPARE(settings.caption(Setting::SourcePressure)->text(), QStringLiteral("Давление в узле питания, Па (изб.)"));
    QCOMPARE(settings.caption(Setting::PermissibleLoss)->text(), QStringLiteral("Допустимые потери давления, Па"));
    QCOMPARE(loss->text(), QString());
    QCOMPARE(loss->placeholderText(), QStringLiteral("1800"));
    QVERIFY(pressure->toolTip().contains(QStringLiteral("даПа")));
    QVERIFY(pressure->palette().color(QPalette::Base) != refused);

    // Combo index 3 switches the units to MPa. The typed "3000" stays as it is but is now out of
    // range, so it is marked and its tooltip gives the range.
    world.setSetting(Setting::Category, QStringLiteral("3"));
    QCOMPARE(settings.caption(Setting::SourcePressure)->text(), QStringLiteral("Давление в узле питания, МПа (изб.)"));
    QCOMPARE(settings.caption(Setting::PermissibleLoss)->text(), QStringLiteral("Допустимые потери давления, МПа"));
    QCOMPARE(pressure->text(), QStringLiteral("3000"));
    QCOMPARE(pressure->palette().color(QPalette::Base), refused);
    QVERIFY2(pressure->toolTip().contains(QStringLiteral("больше 0,005 и не больше 1,2 МПа")), qPrintable(pressure->toolTip()));
    QCOMPARE(loss->placeholderText(), QStringLiteral("0,18"));
    // The tooltip of the first node result column follows the unit change too.
    QVERIFY(world.window->model(TableKind::Nodes)
                .headerData(world.window->model(TableKind::Nodes).inputColumnCount(), Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("МПа")));

    // "0,3" is inside the range quoted in the tooltip, so the mark goes.
    world.setSetting(Setting::SourcePressure, QStringLiteral("0,3"));
    QVERIFY(pressure->palette().color(QPalette::Base) != refused);
    QVERIFY(pressure->toolTip().startsWith(QStringLiteral("Избыточное давление, МПа")));
    // The first undo reverts the pressure edit and the second the category change, leaving Pa
    // captions and no marks on either field.
    world.window->session().undoStack().undo();
    world.window->session().undoStack().undo();
    QCOMPARE(settings.caption(Setting::SourcePressure)->text(), QStringLiteral("Давление в узле питания, Па (изб.)"));
    QCOMPARE(loss->palette().color(QPalette::Base), normal);
    QVERIFY(pressure->palette().color(QPalette::Base) != refused);
  }

  // The decimal mark chosen in the menu: every number the window shows and
  // the CSV it exports, kept for the next window.
  void decimalMarkIsOneAndKept() {
    World world;
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    world.click("sizeButton");
    QVERIFY(world.window->editor().hasResults());
    const int inputs = world.window->model(TableKind::Sections).inputColumnCount();
    // The lambda re-reads the density field on each call, so it sees the text after the mark
    // changes.
    const auto density = [&] { return qobject_cast<QLineEdit*>(world.window->settings().field(Setting::Density))->text(); };
    // A comma until chosen otherwise.
    QCOMPARE(world.cell(TableKind::Nodes, 1, 1), QStringLiteral("12,5"));
    QCOMPARE(density(), QStringLiteral("0,73"));
    QVERIFY(world.cell(TableKind::Sections, 0, inputs + 1).contains(QLatin1Char(',')));

    // The action is found by its visible text among every action the window owns.
    QAction* point = nullptr;
    for (QAction* action : world.window->findChildren<QAction*>()) {
      if (action->text() == QStringLiteral("Точка: 15.5")) point = action;
    }
    QVERIFY(point != nullptr);
    point->trigger();
    QCOMPARE(world.cell(TableKind::Nodes, 1, 1), QStringLiteral("12.5"));
    QCOMPARE(density(), QStringLiteral("0.73"));
    const QString flow = world.cell(TableKind::Sections, 0, inputs + 1);
    QVERIFY2(flow.contains(QLatin1Char('.')) && !flow.contains(QLatin1Char(',')), qPrintable(flow));
    // After the switch the summary must show digits around a point and none around a comma.
    const QString summary = world.window->findChild<QLabel*>("summary")->text();
    QVERIFY2(summary.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))) &&
                 !summary.contains(QRegularExpression(QStringLiteral("\\d,\\d"))),
             qPrintable(summary));
    // Choosing the mark edits nothing, and the results stay.
    QVERIFY(!world.window->isWindowModified());
    QVERIFY(world.window->editor().hasResults());
    const QString nodes = world.path(QStringLiteral("Узлы.csv"));
    QVERIFY(world.window->exportTable(TableKind::Nodes, nodes));
    QFile exported(nodes);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // With the point mark, the exported CSV starts with a comma-separated header and ends its
    // lines with CRLF.
    QVERIFY(exported.readAll().startsWith("id,demand,x,y,pressure\r\n"));

    // A window built with empty services over the same settings file reads the choice back, so the
    // mark is stored in settings.conf.
    NetworkWindow next(PlatformServices{}, RecentNetworks(world.path("settings.conf")));
    QCOMPARE(next.editor().decimalMark(), DecimalMark::Point);
  }

  void refusedCellIsMarkedWithTheCoresMessage() {
    World world;
    // A negative demand pasted into Nodes row 1, column 1.
    world.paste(TableKind::Nodes, 1, 0, QStringLiteral("У1\t-5"));
    const QModelIndex demand = world.window->model(TableKind::Nodes).index(1, 1);
    QVERIFY(!demand.data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(demand.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xD0, 0xD0));
    QCOMPARE(demand.data(Qt::ToolTipRole).toString(), QStringLiteral("должно быть от 0 до 10000000 нм³/ч"));
    world.click("sizeButton");
    QVERIFY(!world.window->editor().hasResults());
    // Model row 1 is named "строка 2" because the status counts rows from one. The column is named
    // by its caption.
    QCOMPARE(world.window->findChild<QLabel*>("status")->text(),
             QStringLiteral("Узлы, строка 2, Нагрузка, нм3/ч: должно быть от 0 до 10000000 нм³/ч"));
    // Print stays disabled while there are no results.
    QVERIFY(!world.window->findChild<QPushButton*>("printButton")->isEnabled());
  }

  // Sections pasted without their nodes: «Добавить узлы» adds every one as
  // one undo step; the notes under the status line name the rows, and a
  // click on one selects its row, for the added nodes as for the violations.
  void notesLeadToTheirRowsAndMissingNodesComeInOneStep() {
    World world;
    auto* addNodes = world.window->findChild<QPushButton*>(QStringLiteral("addNodesButton"));
    auto* notes = world.window->findChild<QListWidget*>(QStringLiteral("notes"));
    QVERIFY(addNodes != nullptr && notes != nullptr);
    QVERIFY(!addNodes->isEnabled());
    QVERIFY(notes->isHidden());
    // Only sections are pasted, so every node they name is missing from the Nodes table.
    world.paste(TableKind::Sections, 0, 0, kStreetSections);
    QVERIFY(addNodes->isEnabled());
    QVERIFY2(world.window->findChild<QLabel*>("status")->text().startsWith(QStringLiteral("В таблице узлов нет 'У1', 'У2', 'У3'")),
             qPrintable(world.window->findChild<QLabel*>("status")->text()));
    // Clicks the centre of a note's rectangle in viewport coordinates, as a mouse user would.
    const auto clickNote = [&](int index) {
      QListWidgetItem* item = notes->item(index);
      QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->visualItemRect(item).center());
    };
    const int steps = world.window->session().undoStack().count();
    world.click("addNodesButton");
    QCOMPARE(world.window->session().undoStack().count(), steps + 1);
    QVERIFY(!addNodes->isEnabled());
    // Ten added nodes give eleven rows, the same count as after pasting kStreetNodes at row 1.
    QCOMPARE(world.window->model(TableKind::Nodes).rowCount(), 11);
    QVERIFY(world.window->findChild<QLabel*>("status")->text().startsWith(
        QStringLiteral("Добавлены узлы с нагрузкой 0: 'У1', 'У2', 'У3', 'У4', 'У5', 'У6', 'У7', 'У8', 'У9', 'У10'.")));
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->count(), 10);
    // Note 6 is about 'У7', which sits on Nodes row 7 and is shown as "строка 8", counting from
    // one.
    clickNote(6);
    QCOMPARE(notes->item(6)->text(), QStringLiteral("Узлы, строка 8: добавлен узел 'У7'"));
    QCOMPARE(world.table(TableKind::Nodes).currentIndex().row(), 7);

    // The demands over the added nodes, and too little loss allowed: the far
    // nodes fall below their lowest pressure.
    world.paste(TableKind::Nodes, 1, 0, kStreetNodes);
    world.setSetting(Setting::PermissibleLoss, QStringLiteral("20"));
    world.click("sizeButton");
    QVERIFY2(world.window->editor().hasResults(), world.window->editor().status().c_str());
    const auto& found = world.window->editor().notes();
    QVERIFY2(!found.empty(), world.window->editor().status().c_str());
    QCOMPARE(notes->count(), static_cast<int>(found.size()));
    // The last note refers to the Nodes table, and clicking it makes its row current.
    const int last = notes->count() - 1;
    clickNote(last);
    QCOMPARE(found[last].table, std::optional<TableKind>(TableKind::Nodes));
    QCOMPARE(world.table(TableKind::Nodes).currentIndex().row(), found[last].row);
    QVERIFY(world.window->findChild<QLabel*>("status")->text().contains(QStringLiteral("замечаний: ")));
  }

  // Qt's own texts, once its translations are loaded as the program's entry
  // loads them: the close prompt's buttons and the file dialog in Russian.
  void qtsOwnTextsAreRussian() {
    // installQtTranslations returns null when the file is not found, and the message names the
    // file expected.
    QTranslator* translator = installQtTranslations(*qApp);
    QVERIFY2(translator != nullptr, "qtbase_ru.qm of qt6-translations-l10n");
    QMessageBox prompt(QMessageBox::Question, QStringLiteral("Сеть"), QStringLiteral("Сохранить изменения в сети?"),
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QStringList buttons;
    // "&" marks a mnemonic in Qt button texts and is removed before comparing.
    for (QAbstractButton* button : prompt.buttons()) buttons << button->text().remove(QLatin1Char('&'));
    QFileDialog dialog(nullptr, QStringLiteral("Открыть сеть"));
    // A non-native dialog makes Qt build its own widgets, including the two labels looked up
    // below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
    const QString lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
    // The translator is removed and deleted before any check, because a failing QVERIFY returns at
    // once and would leave it installed for the tests after this one.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    for (const QString& english : {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}) {
      QVERIFY2(!buttons.contains(english), qPrintable(buttons.join(QStringLiteral(", "))));
    }
    QVERIFY2(buttons.contains(QStringLiteral("Сохранить")) && buttons.contains(QStringLiteral("Отмена")),
             qPrintable(buttons.join(QStringLiteral(", "))));
    for (const QString& label : {fileName, lookIn}) {
      // Each label must contain at least one Cyrillic letter.
      QVERIFY2(label.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))), qPrintable(label));
    }
  }

  // The material column takes «сталь» and «полиэтилен» in any case; the
  // network file keeps its keywords.
  void materialInRussianIsAcceptedAndSavedAsTheKeyword() {
    World world;
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    // Mixed-case Russian material names are pasted into column 5 of rows 0 and 1.
    world.paste(TableKind::Sections, 0, 5, QStringLiteral("Полиэтилен\nСТАЛЬ"));
    for (int row : {0, 1}) {
      const QModelIndex material = world.window->model(TableKind::Sections).index(row, 5);
      // No tooltip on either cell means neither value was refused.
      QVERIFY2(material.data(Qt::ToolTipRole).isNull(), qPrintable(material.data(Qt::ToolTipRole).toString()));
    }
    world.click("sizeButton");
    QVERIFY2(world.window->editor().hasResults(), world.window->editor().status().c_str());
    // The first result pipe for the polyethylene row is named with SDR.
    QVERIFY(world.cell(TableKind::Sections, 0, 7).contains(QStringLiteral("SDR")));
    QVERIFY(world.window->saveTo(world.path("saved.gpnet.json")));
    QFile file(world.path("saved.gpnet.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto saved = nlohmann::json::parse(file.readAll().toStdString());
    // The file stores the English keywords whatever the table shows.
    QCOMPARE(saved["sections"][0]["material"].get<std::string>(), std::string("polyethylene"));
    QCOMPARE(saved["sections"][1]["material"].get<std::string>(), std::string("steel"));
  }

  // Sized, accepted, closed into a loop and checked, with no diameter typed:
  // «Принять диаметры» fills «Диаметр, мм» as one undo step.
  void acceptedDiametersAreCheckedWithoutRetyping() {
    World world;
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    auto* accept = world.window->findChild<QPushButton*>(QStringLiteral("acceptButton"));
    QVERIFY(accept != nullptr);
    // Accept stays disabled until a sizing has results.
    QVERIFY(!accept->isEnabled());
    world.click("sizeButton");
    QVERIFY2(world.window->editor().hasSizing(), world.window->editor().status().c_str());
    QVERIFY(accept->isEnabled());
    // The sized pipes are kept to show that the later check leaves them unchanged.
    QStringList pipes;
    for (int row = 0; row < 5; ++row) pipes << world.cell(TableKind::Sections, row, 7);
    const int steps = world.window->session().undoStack().count();
    world.click("acceptButton");
    // Accepting fills several diameter cells but pushes one command, so a single Ctrl+Z clears all
    // of them.
    QCOMPARE(world.window->session().undoStack().count(), steps + 1);
    for (int row = 0; row < 4; ++row) QVERIFY(!world.cell(TableKind::Sections, row, 6).isEmpty());
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int row = 0; row < 4; ++row) QCOMPARE(world.cell(TableKind::Sections, row, 6), QString());
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    for (int row = 0; row < 4; ++row) QVERIFY(!world.cell(TableKind::Sections, row, 6).isEmpty());

    // A new section 6 from У3 to У5 with a diameter of 50 joins two branches of the tree into a
    // loop.
    world.paste(TableKind::Sections, 5, 0, QStringLiteral("6\tУ3\tУ5\t120\t0\tсталь\t50"));
    world.click("checkButton");
    const NetworkEditor& editor = world.window->editor();
    QVERIFY2(editor.hasResults(), editor.status().c_str());
    QCOMPARE(editor.result()->mode, network::NetworkMode::Check);
    QCOMPARE(editor.result()->loops.size(), std::size_t{1});
    // A check run on accepted diameters reports the same pipes the sizing chose.
    for (int row = 0; row < 5; ++row) QCOMPARE(world.cell(TableKind::Sections, row, 7), pipes[row]);
    QVERIFY(!accept->isEnabled());  // a check has no pipes to accept
  }

  // At 1366×768, in the program's font, every column of both tables is in
  // view after a check, without a horizontal scroll bar.
  void everyColumnIsInViewAt1366By768() {
    const QFont before = QApplication::font();
    QApplication::setFont(programFont());
    World world;
    // 708 px tall: 768 less 60 for a panel and the title bar, as the existing comment says.
    world.window->resize(1366, 768 - 60);  // the screen less a panel and the title bar
    QVERIFY(world.window->openFile(world.write("street.gpnet.json", samples::kStreet13)));
    world.click("checkButton");
    QVERIFY2(world.window->editor().hasResults(), world.window->editor().status().c_str());
    // A short wait lets the columns resize to the new results before they are measured.
    QTest::qWait(50);
    for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
      QTableView& view = world.table(kind);
      const int columns = view.model()->columnCount();
      // The last column's right edge is its viewport position plus its width; it must not pass the
      // viewport's width.
      const int right = view.horizontalHeader()->sectionViewportPosition(columns - 1) +
                        view.horizontalHeader()->sectionSize(columns - 1);
      QVERIFY2(right <= view.viewport()->width(),
               qPrintable(QStringLiteral("%1: columns end at %2, the view is %3 wide")
                              .arg(view.objectName()).arg(right).arg(view.viewport()->width())));
      QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    }
    QApplication::setFont(before);
  }

  // The window opens within the screen's free area, smaller when the screen
  // is; the schematic has a good share of the height, and its splitter moves.
  void opensWithinTheScreenWithTheSchematicOnASplitter() {
    World world;
    // availableGeometry leaves out panels and docks, so the whole frame must fit in what remains.
    const QRect room = world.window->screen()->availableGeometry();
    QVERIFY2(room.contains(world.window->frameGeometry()),
             qPrintable(QStringLiteral("%1×%2 at %3,%4 on a screen of %5×%6")
                            .arg(world.window->frameGeometry().width()).arg(world.window->frameGeometry().height())
                            .arg(world.window->frameGeometry().x()).arg(world.window->frameGeometry().y())
                            .arg(room.width()).arg(room.height())));
    auto* split = world.window->findChild<QSplitter*>(QStringLiteral("schematicSplitter"));
    QVERIFY(split != nullptr);
    SchematicView& schematic = world.window->schematic();
    QVERIFY(split->isAncestorOf(&schematic));
    // The schematic must take at least a quarter of the splitter's height.
    QVERIFY2(schematic.height() * 4 >= split->height(), qPrintable(QString::number(schematic.height())));
    const int total = split->sizes().value(0) + split->sizes().value(1);
    // The schematic is the second pane, so a split of total 600 gives 150 and 450, and its height
    // must then exceed 300.
    split->setSizes({total / 4, total - total / 4});
    QCOMPARE(schematic.height(), split->sizes().value(1));
    QVERIFY(schematic.height() > total / 2);
  }

  // F10 opens the first menu, as in the main window; Escape closes it.
  void f10OpensTheMenu() {
    World world;
    // F10 reaches the menu bar only when the window is active.
    QVERIFY(world.active);
    world.table(TableKind::Sections).setFocus();
    QTest::keyClick(&world.table(TableKind::Sections), Qt::Key_F10);
    QMenuBar* bar = world.window->menuBar();
    QVERIFY(bar->activeAction() != nullptr);
    QCOMPARE(bar->activeAction(), bar->actions().first());
    // The menu pops up through the event loop, so its visibility is polled.
    QTRY_VERIFY(bar->activeAction()->menu()->isVisible());
    QTest::keyClick(bar->activeAction()->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!bar->actions().first()->menu()->isVisible());
  }

  // «Новая сеть» asks before unsaved work goes, as closing does.
  void newNetworkAsksBeforeDiscarding_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("cancel") << static_cast<int>(QMessageBox::Cancel) << false;
    QTest::newRow("discard") << static_cast<int>(QMessageBox::Discard) << true;
  }

  void newNetworkAsksBeforeDiscarding() {
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    World world;
    // asked counts prompts; exactly one must come from Ctrl+N.
    int asked = 0;
    world.window->askToSave = [&] {
      ++asked;
      return static_cast<QMessageBox::StandardButton>(answer);
    };
    // A single pasted row leaves unsaved work.
    world.paste(TableKind::Sections, 0, 0, QStringLiteral("1\tГРП\tУ1\t100"));
    QTest::keyClick(world.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    // Cancel keeps the row and the modified mark; Discard empties the table and clears the mark.
    QCOMPARE(world.window->model(TableKind::Sections).rowCount(), cleared ? 0 : 1);
    QCOMPARE(world.window->isWindowModified(), !cleared);
  }

  // After «Новая сеть», Ctrl+V into the empty table starts at its first
  // column, whichever column was active before, and keeps every column.
  void pasteIntoTheEmptyTableAfterANewNetwork() {
    World world;
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    QTableView& sections = world.table(TableKind::Sections);
    sections.setFocus();
    // Column 6 of row 2 is current before the new network, to show the paste ignores it.
    sections.setCurrentIndex(sections.model()->index(2, 6));
    QTest::keyClick(world.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(world.window->model(TableKind::Sections).rowCount(), 0);
    sections.setFocus();
    // The first row has six fields and the second seven, so the first row's column 6 stays empty.
    QApplication::clipboard()->setText(QStringLiteral("1\tГРП\tУ1\t150\t44,4\tсталь\n2\tУ1\tУ2\t90\t0\tполиэтилен\t50\n"));
    QTest::keyClick(&sections, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(world.window->model(TableKind::Sections).rowCount(), 2);
    const QStringList first = {"1", "ГРП", "У1", "150", "44,4", "сталь", ""};
    const QStringList second = {"2", "У1", "У2", "90", "0", "полиэтилен", "50"};
    for (int column = 0; column < 7; ++column) {
      QCOMPARE(world.cell(TableKind::Sections, 0, column), first[column]);
      QCOMPARE(world.cell(TableKind::Sections, 1, column), second[column]);
    }
  }
};

}  // namespace gaspipe::netedit

// QTEST_MAIN creates the QApplication and runs every private slot as a test, each _data slot
// before its namesake. The .moc include after it is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_MAIN(gaspipe::netedit::NetworkWindowTest)
#include "NetworkWindowTest.moc"
