#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <optional>

#include "netedit/NetworkEditor.h"
#include "netedit/qt/NetworkEditSession.h"
#include "netedit/qt/RecentNetworks.h"
#include "ui/PlatformServices.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTableView;

namespace gaspipe::netedit {

class NetworkSettingsPanel;
class NetworkTableModel;
class SchematicView;

// The network window on the desktop: the settings, the sections and nodes
// tables and the schematic, all views of one network editor; sizing,
// checking and the network report; the network file opened and saved, the
// tables exported as CSV, the recent files, and a question before unsaved
// work is closed. Every edit is a step of one undo stack.
class NetworkWindow : public QMainWindow {
  Q_OBJECT

public:
  // services: the message box, the shell opener for the report, the clock
  // for its date, the file writer and the trail switch.
  explicit NetworkWindow(const PlatformServices& services, RecentNetworks recent = {}, QWidget* parent = nullptr);
  ~NetworkWindow() override;

  NetworkEditor& editor() { return m_editor; }
  NetworkEditSession& session() { return *m_session; }
  QTableView& table(TableKind kind) const;
  NetworkTableModel& model(TableKind kind) const;
  SchematicView& schematic() const { return *m_schematic; }
  NetworkSettingsPanel& settings() const { return *m_settings; }
  QString currentFile() const { return m_file; }

  // The file actions without their dialogs; false, with the reason in a
  // message box, when the file could not be read or written.
  bool openFile(const QString& path);
  bool saveTo(const QString& path);
  // A table with its results, as CSV; in the window's decimal mark unless a format is given.
  bool exportTable(TableKind kind, const QString& path, std::optional<CsvFormat> format = std::nullopt);
  // «Подобрать диаметры», «Проверить сеть» and «Вывод на печать».
  void calculate(network::NetworkMode mode);
  // «Принять диаметры»: the sized pipes into «Диаметр, мм», one undo step.
  void acceptDiameters();
  // «Добавить узлы»: the nodes the sections name but the nodes table lacks
  // added with demand 0, one undo step.
  void addMissingNodes();
  // A line of the list under the status line chosen: its row selected.
  void chooseNote(int index);
  // «Отчет по сети.doc» beside the network file; for a network not saved
  // yet, where the user picks. The status line tells where it went.
  bool printReport();
  bool writeReport(const QString& path);
  // Pastes a block copied from a spreadsheet at the current cell of the
  // table that last had the focus.
  void pasteBlock(const QString& block);
  // The decimal mark of every number shown and of the CSV export, kept in
  // the settings file for the next window (a comma until chosen).
  void setDecimalMark(DecimalMark mark);

  // The answer to "save the changes?" before unsaved work is closed; a
  // message box unless a test sets it.
  std::function<QMessageBox::StandardButton()> askToSave;
  // The path of the report, or empty when the user declines; a file dialog
  // unless a test sets it.
  std::function<QString(const QString& proposed)> askReportPath;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void buildMenus();
  QWidget* buildTables();
  void refresh();
  void updateTitle();
  void updateRecentMenu();
  bool mayDiscard();
  void chooseOpen();
  bool chooseSave();
  bool save();
  void chooseExport(TableKind kind);
  void chooseReport();
  QString reportPathAsked(const QString& proposed);
  void clearCells();
  void newNetwork();
  void addRow();
  void removeRows();
  void moveRow(int step);
  void chooseRow(TableKind kind, int row);
  QTableView& activeTable() const;
  void showProblem(const QString& text);

  PlatformServices m_services;
  RecentNetworks m_recent;
  NetworkEditor m_editor;
  NetworkEditSession* m_session;
  NetworkSettingsPanel* m_settings;
  QTableView* m_tables[2]{};
  NetworkTableModel* m_models[2]{};
  QSplitter* m_split;
  SchematicView* m_schematic;
  QLabel* m_summary;
  QLabel* m_status;
  QListWidget* m_notes;
  QPushButton* m_size;
  QPushButton* m_accept;
  QPushButton* m_addNodes;
  QPushButton* m_check;
  QPushButton* m_print;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QAction* m_printAction = nullptr;
  QAction* m_acceptAction = nullptr;
  QAction* m_markActions[2]{};  // comma, point
  QAction* m_addNodesAction = nullptr;
  QMenu* m_recentMenu = nullptr;
  TableKind m_active = TableKind::Sections;
  QString m_file;
  bool m_following = false;
  bool m_fittedToResults = false;
  bool m_placed = false;  // fitted into the screen when first shown
};

}  // namespace gaspipe::netedit
