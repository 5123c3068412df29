#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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

namespace gaspipe::netedit {
namespace {

// A window over real files in a folder of its own, which is also the current
// folder (where the report goes).
struct World {
  World() : previous(QDir::currentPath()) {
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
  ~World() { QDir::setCurrent(previous); }

  QString path(const QString& name) const { return folder.filePath(name); }
  QString write(const QString& name, const char* text) const {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path(name);
  }
  QTableView& table(TableKind kind) const { return window->table(kind); }
  QString cell(TableKind kind, int row, int column) const {
    return window->model(kind).index(row, column).data().toString();
  }
  // What the user typed: the settings and every cell of both tables.
  std::string typed() const {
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
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  // Pastes through the clipboard and Ctrl+V at a table's cell.
  void paste(TableKind kind, int row, int column, const QString& block) const {
    QTableView& view = table(kind);
    view.setFocus();
    view.setCurrentIndex(view.model()->index(row, column));
    QApplication::clipboard()->setText(block);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  }
  void setSetting(Setting setting, const QString& text) const {
    QWidget* field = window->settings().field(setting);
    if (auto* box = qobject_cast<QComboBox*>(field)) {
      const int index = text.toInt();
      box->setCurrentIndex(index);
      emit box->activated(index);
      return;
    }
    auto* line = qobject_cast<QLineEdit*>(field);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  // `gaspipe network` on a file, its standard output.
  std::string commandLine(const std::vector<std::string>& args) {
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
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  bool active = false;
  int status = -1;  // of the last command line
  std::unique_ptr<NetworkWindow> window;
};

// A street of ten sections as a spreadsheet copies it: tabs, decimal commas.
const QString kStreetNodes = QStringLiteral(
    "У1\t12,5\nУ2\t30\nУ3\t40\nУ4\t0\nУ5\t55,5\nУ6\t8,25\nУ7\t14\nУ8\t6,5\nУ9\t10\nУ10\t22,75\n");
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

}  // namespace

class NetworkWindowTest : public QObject {
  Q_OBJECT

private slots:
  void pastedBlockSizesAsTheCommandLine_data() {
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
    world.paste(TableKind::Nodes, 1, 0, kStreetNodes);
    world.paste(TableKind::Sections, 0, 0, kStreetSections);
    QCOMPARE(world.window->model(TableKind::Sections).rowCount(), 10);
    QCOMPARE(world.window->model(TableKind::Nodes).rowCount(), 11);
    QCOMPARE(world.cell(TableKind::Sections, 5, 3), QStringLiteral("120,5"));
    world.click("sizeButton");
    QVERIFY2(world.window->editor().hasResults(), world.window->editor().status().c_str());
    QVERIFY(world.window->saveTo(world.path("street.gpnet.json")));

    const auto json = nlohmann::json::parse(
        world.commandLine({"network", world.path("street.gpnet.json").toStdString(), "--size", "--json"}));
    QCOMPARE(world.status, 0);
    const int inputs = world.window->model(TableKind::Sections).inputColumnCount();
    QCOMPARE(json["sections"].size(), std::size_t{10});
    for (int row = 0; row < 10; ++row) {
      const auto& section = json["sections"][row];
      QCOMPARE(world.cell(TableKind::Sections, row, 0).toStdString(), section["id"].get<std::string>());
      // A pipe of the catalogue by its name, a given one by its inner diameter.
      const QString pipe = section["pipe"].is_null()
                               ? QString::number(section["diameter"].get<double>(), 'f', 1)
                               : QString::fromStdString(section["pipe"].get<std::string>());
      QCOMPARE(world.cell(TableKind::Sections, row, inputs), pipe);
      QCOMPARE(world.cell(TableKind::Sections, row, inputs + 1), QString::number(section["flow"].get<double>(), 'f', 2));
    }
    const int nodeInputs = world.window->model(TableKind::Nodes).inputColumnCount();
    const int decimals = category == "3" ? 5 : 1;
    for (int row = 0; row < 11; ++row) {
      QCOMPARE(world.cell(TableKind::Nodes, row, nodeInputs),
               QString::number(json["nodes"][row]["pressure"].get<double>(), 'f', decimals));
    }
    // The summary line and the report are those of the same run.
    QVERIFY(world.window->findChild<QLabel*>("summary")->text().contains(QStringLiteral("главное направление")));
    world.click("printButton");
    const QString report = world.path(QString::fromStdString(report::networkReportFileName()));
    QCOMPARE(world.opener.opened(), std::vector<std::string>{report.toStdString()});
    QFile written(report);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray fromWindow = written.readAll();
    written.close();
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
    QVERIFY(!world.window->isWindowModified());
    // The whole picture is in view.
    SchematicView& schematic = world.window->schematic();
    for (int row = 0; row < 6; ++row) {
      const QPoint at = schematic.mapFromScene(*schematic.placeOf(TableKind::Nodes, row));
      QVERIFY2(schematic.viewport()->rect().contains(at), qPrintable(QStringLiteral("node %1").arg(row)));
    }
    QCOMPARE(world.window->windowTitle(), QStringLiteral("tree.gpnet.json[*] — Сеть"));
    QCOMPARE(world.cell(TableKind::Sections, 2, 5), QStringLiteral("polyethylene"));
    world.window->model(TableKind::Nodes).setData(world.window->model(TableKind::Nodes).index(2, 1), "31.5", Qt::EditRole);
    QVERIFY(world.window->isWindowModified());
    QVERIFY(world.window->saveTo(world.path("saved.gpnet.json")));
    QVERIFY(!world.window->isWindowModified());

    World again;
    QVERIFY(again.window->openFile(world.path("saved.gpnet.json")));
    QCOMPARE(again.typed(), world.typed());
    QVERIFY(again.window->saveTo(again.path("again.gpnet.json")));
    QFile first(world.path("saved.gpnet.json"));
    QFile second(again.path("again.gpnet.json"));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());
    // Keys the program does not read come back on save.
    QVERIFY(QFile(world.path("saved.gpnet.json")).exists());
    QFile saved(world.path("saved.gpnet.json"));
    saved.open(QIODevice::ReadOnly);
    QVERIFY(saved.readAll().contains("Улица Мира"));
    QCOMPARE(RecentNetworks(world.path("settings.conf")).files(),
             QStringList({world.path("saved.gpnet.json"), tree}));
  }

  void eachEditUndoesAndRedoesAsOne_data() {
    QTest::addColumn<int>("edit");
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
    QVERIFY(world.active);
    QVERIFY(world.window->openFile(world.write("tree.gpnet.json", samples::kTree)));
    const std::string before = world.typed();
    QTableView& sections = world.table(TableKind::Sections);
    sections.setFocus();
    switch (edit) {
      case 0:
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
        world.paste(TableKind::Sections, 3, 1, QStringLiteral("У9\tУ8\t12,5\n\tУ7\n"));
        break;
      case 2:
        sections.selectRow(1);
        sections.selectionModel()->select(sections.model()->index(3, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(&sections, Qt::Key_Delete, Qt::ControlModifier);
        break;
      case 3:
        sections.setCurrentIndex(sections.model()->index(0, 0));
        QTest::keyClick(&sections, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(sections.currentIndex().row(), 1);
        break;
      case 4:
        sections.setCurrentIndex(sections.model()->index(4, 0));
        QTest::keyClick(&sections, Qt::Key_Insert);
        break;
      case 5:
        world.setSetting(Setting::Density, QStringLiteral("0,8"));
        break;
      case 6:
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
    QCOMPARE(world.window->session().undoStack().count(), 2);  // the opening and this edit
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(world.typed(), before);
    QVERIFY(!world.window->isWindowModified());
    QTest::keyClick(world.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(world.typed(), after);
  }

  void selectionIsTiedBetweenSchematicAndTables_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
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
    world.table(other).setCurrentIndex(world.window->model(other).index(0, 0));
    // A section's middle, a node's centre.
    const auto place = schematic.placeOf(kind, row - 1);
    QVERIFY(place.has_value());
    const QPointF middle = *place;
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
    QVERIFY(world.window->close());  // nothing to lose
    world.window->show();
    world.window->pasteBlock(QStringLiteral("У1\t5"));
    QCOMPARE(world.window->close(), closes);
    QCOMPARE(world.window->isVisible(), !closes);
  }

  void refusedCellIsMarkedWithTheCoresMessage() {
    World world;
    world.paste(TableKind::Nodes, 1, 0, QStringLiteral("У1\t-5"));
    const QModelIndex demand = world.window->model(TableKind::Nodes).index(1, 1);
    QVERIFY(!demand.data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(demand.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xD0, 0xD0));
    world.click("sizeButton");
    QVERIFY(!world.window->editor().hasResults());
    QVERIFY(!world.window->findChild<QLabel*>("status")->text().isEmpty());
    QVERIFY(!world.window->findChild<QPushButton*>("printButton")->isEnabled());
  }
};

}  // namespace gaspipe::netedit

QTEST_MAIN(gaspipe::netedit::NetworkWindowTest)
#include "NetworkWindowTest.moc"
