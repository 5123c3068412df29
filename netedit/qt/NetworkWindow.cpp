/*
 * The network editor's main window shows a settings panel, a row of action buttons, summary and
 * status lines, and a notes list. Below them a vertical splitter holds the sections and nodes
 * tables above the schematic. Network changes go through m_session->edit, while calculation,
 * saving and the decimal mark go through m_session->run. The session's changed signal calls
 * refresh, which brings the models, panel, labels, buttons and schematic in line with m_editor.
 * Row commands act on m_active, the table last focused or moved in. The undo stack's clean state
 * marks unsaved work, and mayDiscard checks it before the network is replaced or the window
 * closes.
 */
#include "netedit/qt/NetworkWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "engine/Cp1251.h"
#include "netedit/qt/NetworkSettingsPanel.h"
#include "netedit/qt/NetworkTableModel.h"
#include "netedit/qt/SchematicView.h"
#include "report/NetworkReport.h"

namespace gaspipe::netedit {
namespace {

// A file larger than this is refused before it is read.
constexpr qint64 kLargestNetworkFile = 64 * 1024 * 1024;
// Fitting columns measures at most this many rows, so the cost does not grow with the table.
constexpr int kRowsMeasured = 50;
constexpr QSize kPreferredSize(1280, 760);
constexpr int kLeastSchematicHeight = 80;
const QString kFileFilter = QStringLiteral("Сеть газопроводов (*.gpnet.json *.json);;Все файлы (*)");
const QString kOpenFilter =
    QStringLiteral("Сеть газопроводов (*.gpnet.json *.json);;Таблица участков или узлов (*.csv);;Все файлы (*)");
// chooseExport tells the formats apart by comparing the chosen filter's text with these strings,
// so they must stay exactly as passed to the dialog.
const QString kRussianCsvFilter = QStringLiteral("Таблица CSV для Excel: точка с запятой, десятичная запятая (*.csv)");
const QString kPlainCsvFilter = QStringLiteral("Таблица CSV: запятая, десятичная точка (*.csv)");
const QString kReportFilter = QStringLiteral("Документ Word (*.doc);;Все файлы (*)");
// Key in the recent list's settings file that keeps the decimal mark from one run to the next.
const QString kDecimalMarkKey = QStringLiteral("network/decimalMark");

// Sections map to 0 and nodes to 1; this indexes m_tables, m_models and refresh's saved cursors.
int indexOf(TableKind kind) { return kind == TableKind::Sections ? 0 : 1; }

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

NetworkWindow::NetworkWindow(const PlatformServices& services, RecentNetworks recent, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_recent(std::move(recent)),
      m_session(new NetworkEditSession(m_editor, this)) {
  setObjectName(QStringLiteral("networkWindow"));
  // Closing hides the window and keeps the object, so it can be shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);

  auto* settingsBox = new QGroupBox(QStringLiteral("Параметры сети"), central);
  auto* settingsLayout = new QVBoxLayout(settingsBox);
  m_settings = new NetworkSettingsPanel(*m_session, settingsBox);
  settingsLayout->addWidget(m_settings);
  column->addWidget(settingsBox);

  auto* buttons = new QHBoxLayout;
  m_size = new QPushButton(QStringLiteral("Подобрать диаметры"), central);
  m_size->setObjectName(QStringLiteral("sizeButton"));
  m_accept = new QPushButton(QStringLiteral("Принять диаметры"), central);
  m_accept->setObjectName(QStringLiteral("acceptButton"));
  m_accept->setToolTip(QStringLiteral("Записать внутренние диаметры подобранных труб в столбец «Диаметр, мм»"));
  m_addNodes = new QPushButton(QStringLiteral("Добавить узлы"), central);
  m_addNodes->setObjectName(QStringLiteral("addNodesButton"));
  m_addNodes->setToolTip(QStringLiteral("Добавить в таблицу узлов с нагрузкой 0 все узлы, которые названы в участках, но не перечислены"));
  m_check = new QPushButton(QStringLiteral("Проверить сеть"), central);
  m_check->setObjectName(QStringLiteral("checkButton"));
  m_print = new QPushButton(QStringLiteral("Вывод на печать"), central);
  m_print->setObjectName(QStringLiteral("printButton"));
  for (QPushButton* button : {m_size, m_accept, m_addNodes, m_check, m_print}) buttons->addWidget(button);
  buttons->addStretch();
  column->addLayout(buttons);

  m_summary = new QLabel(central);
  m_summary->setObjectName(QStringLiteral("summary"));
  m_summary->setWordWrap(true);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_status = new QLabel(central);
  m_status->setObjectName(QStringLiteral("status"));
  m_status->setWordWrap(true);
  m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The refusal, the violations and the added nodes, each at its row: a
  // click selects the row.
  m_notes = new QListWidget(central);
  m_notes->setObjectName(QStringLiteral("notes"));
  m_notes->setAccessibleName(QStringLiteral("Замечания"));
  // The notes list is capped at about five lines of text.
  m_notes->setMaximumHeight(5 * m_notes->fontMetrics().height() + 4 * m_notes->frameWidth() + 8);
  // The notes list stays hidden until refresh finds at least one note.
  m_notes->setVisible(false);
  column->addWidget(m_summary);
  column->addWidget(m_status);
  column->addWidget(m_notes);

  // The tables side by side over the schematic, across the whole width; the
  // handle between them gives either more room.
  m_split = new QSplitter(Qt::Vertical, central);
  m_split->setObjectName(QStringLiteral("schematicSplitter"));
  // Neither pane can be collapsed to nothing; the schematic also keeps a minimum height.
  m_split->setChildrenCollapsible(false);
  m_split->addWidget(buildTables());
  m_schematic = new SchematicView(m_split);
  m_schematic->setObjectName(QStringLiteral("schematic"));
  m_schematic->setAccessibleName(QStringLiteral("Схема сети"));
  m_schematic->setMinimumHeight(kLeastSchematicHeight);
  m_split->addWidget(m_schematic);
  // Three fifths to the tables, two to the schematic, as the window grows or shrinks too.
  m_split->setStretchFactor(0, 3);
  m_split->setStretchFactor(1, 2);
  // The initial sizes match the 3:2 stretch ratio.
  m_split->setSizes({600, 400});
  column->addWidget(m_split, 1);
  setCentralWidget(central);

  buildMenus();
  connect(m_size, &QPushButton::clicked, this, [this] { calculate(network::NetworkMode::Size); });
  connect(m_accept, &QPushButton::clicked, this, [this] { acceptDiameters(); });
  connect(m_addNodes, &QPushButton::clicked, this, [this] { addMissingNodes(); });
  // Both activation (Enter or double-click) and a single click take the cursor to the note's row.
  connect(m_notes, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { chooseNote(m_notes->row(item)); });
  connect(m_notes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseNote(m_notes->row(item)); });
  connect(m_check, &QPushButton::clicked, this, [this] { calculate(network::NetworkMode::Check); });
  connect(m_print, &QPushButton::clicked, this, [this] { printReport(); });
  // Every session change redraws the whole window through refresh.
  connect(m_session, &NetworkEditSession::changed, this, &NetworkWindow::refresh);
  // The stack moves its index after a command has run, so the actions follow
  // its own signals rather than the session's.
  QUndoStack& stack = m_session->undoStack();
  connect(&stack, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
  // m_undo, m_redo and m_markActions are created in buildMenus, so buildMenus must run before
  // these lines.
  connect(&stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
  // The actions start disabled, because the stack sends no signal until its first command.
  m_undo->setEnabled(false);
  m_redo->setEnabled(false);
  // A click on the schematic selects the matching table row.
  m_schematic->onChoose = [this](TableKind kind, int row) { chooseRow(kind, row); };
  const QString markKey = QSettings(m_recent.settingsFile(), QSettings::IniFormat).value(kDecimalMarkKey).toString();
  // A missing or unknown key gives the comma.
  const DecimalMark mark = decimalMarkOfKey(markKey.toStdString()).value_or(DecimalMark::Comma);
  m_editor.setDecimalMark(mark);
  m_markActions[mark == DecimalMark::Comma ? 0 : 1]->setChecked(true);

  resize(kPreferredSize);
  refresh();
}

void NetworkWindow::showEvent(QShowEvent* event) {
  // Opened within the screen's free area, whatever its size and scale: no
  // larger than the room less the frame, and inside it.
  if (!m_placed && !isMaximized() && !isFullScreen()) {
    m_placed = true;
    if (const QScreen* screen = this->screen()) {
      const QRect room = screen->availableGeometry();
      // The frame is the outer geometry less the client area. It is empty until the window manager
      // has decorated the window.
      QSize frame = frameGeometry().size() - geometry().size();
      if (frame.isEmpty()) {
        // Not framed yet: a title bar and thin borders, as window managers draw them.
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
      }
      // For example, a 1366×728 room with a 16×38 frame leaves 1350×690. Bounded by 1280×760 this
      // gives 1280×690, then it is raised to minimumSizeHint wherever that is larger.
      const QSize fits = (room.size() - frame).boundedTo(size()).expandedTo(minimumSizeHint());
      if (fits != size()) resize(fits);
      const QSize outer = fits + frame;
      const QPoint at = frameGeometry().topLeft();
      // std::max keeps the upper bound no lower than the lower one when the window is wider than
      // the room, as std::clamp requires. For example, with the room's left 0, right 1365 and an
      // outer width of 1296, the bound is 70, so x = 200 moves to 70.
      const QPoint inside(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                          std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
      if (inside != at) move(inside);
    }
  }
  QMainWindow::showEvent(event);
}

NetworkWindow::~NetworkWindow() {
  // The views and the session go before the editor they show.
  m_schematic->onChoose = nullptr;
  delete takeCentralWidget();
  delete m_session;
}

QWidget* NetworkWindow::buildTables() {
  // The splitter has no parent until the constructor adds it to m_split.
  auto* tables = new QSplitter(Qt::Horizontal);
  tables->setChildrenCollapsible(false);
  for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
    auto* box = new QWidget(tables);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(textOf(tableCaption(kind)), box);
    auto* view = new QTableView(box);
    // The model is parented to its view and goes with it.
    auto* model = new NetworkTableModel(*m_session, kind, view);
    view->setObjectName(kind == TableKind::Sections ? QStringLiteral("sectionsTable") : QStringLiteral("nodesTable"));
    view->setAccessibleName(caption->text());
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table instead of stepping through cells.
    view->setTabKeyNavigation(false);
    // Each row is one line of text plus 6 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Columns are fitted to their captions and the first rows when rows come
    // or go, not measured over every row at every change.
    view->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    // Columns are refitted only on a reset, which model refresh does only when the row count
    // changes.
    connect(model, &QAbstractItemModel::modelReset, view, &QTableView::resizeColumnsToContents);
    caption->setBuddy(view);
    layout->addWidget(caption);
    layout->addWidget(view);
    // Captions over two lines, the unit under the name.
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_tables[indexOf(kind)] = view;
    m_models[indexOf(kind)] = model;
    // Marks this table as active and, unless the window itself is moving the cursor, shows the row
    // on the schematic.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, kind](const QModelIndex& current) {
              m_active = kind;
              if (!m_following && current.isValid()) m_schematic->selectRow(kind, current.row());
            });
    // Focus entering the table or its cell editor makes it active even when the row stays the
    // same; the lambda's context is the view, so it ends with the view.
    connect(qApp, &QApplication::focusChanged, view, [this, view, kind](QWidget*, QWidget* now) {
      if (now != nullptr && (now == view || view->isAncestorOf(now))) m_active = kind;
    });
  }
  // The sections' many columns take the room the nodes' few leave.
  tables->setStretchFactor(0, 3);
  tables->setStretchFactor(1, 1);
  return tables;
}

void NetworkWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  file->addAction(QStringLiteral("Новая сеть"), QKeySequence::New, this, [this] { newNetwork(); });
  file->addAction(QStringLiteral("Открыть…"), QKeySequence::Open, this, [this] { chooseOpen(); });
  m_recentMenu = file->addMenu(QStringLiteral("Недавние файлы"));
  file->addAction(QStringLiteral("Сохранить"), QKeySequence::Save, this, [this] { save(); });
  file->addAction(QStringLiteral("Сохранить как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                  [this] { chooseSave(); });
  file->addAction(QStringLiteral("Участки в CSV…"), this, [this] { chooseExport(TableKind::Sections); });
  file->addAction(QStringLiteral("Узлы в CSV…"), this, [this] { chooseExport(TableKind::Nodes); });
  file->addAction(QStringLiteral("Отчет по сети в…"), this, [this] { chooseReport(); });
  file->addSeparator();
  file->addAction(QStringLiteral("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
  m_undo = edit->addAction(QStringLiteral("Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                           [this] { m_session->undoStack().undo(); });
  // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
  m_redo = edit->addAction(QStringLiteral("Повторить"), this, [this] { m_session->undoStack().redo(); });
  m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addSeparator();
  edit->addAction(QStringLiteral("Вставить"), QKeySequence::Paste, this,
                  [this] { pasteBlock(QApplication::clipboard()->text()); });
  edit->addAction(QStringLiteral("Добавить строку"), QKeySequence(Qt::Key_Insert), this,
                  [this] { addRow(); });
  edit->addAction(QStringLiteral("Удалить строку"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
                  [this] { removeRows(); });
  edit->addAction(QStringLiteral("Строку выше"), QKeySequence(Qt::CTRL | Qt::Key_Up), this, [this] { moveRow(-1); });
  edit->addAction(QStringLiteral("Строку ниже"), QKeySequence(Qt::CTRL | Qt::Key_Down), this, [this] { moveRow(1); });
  edit->addAction(QStringLiteral("Очистить ячейки"), QKeySequence::Delete, this, [this] { clearCells(); });

  // The buttons' actions, for the keyboard.
  QMenu* run = menuBar()->addMenu(QStringLiteral("&Расчет"));
  // The menu entries click the buttons, so the keyboard and the mouse take the same path.
  run->addAction(m_size->text(), QKeySequence(Qt::Key_F9), m_size, &QPushButton::click);
  // These actions are kept so refresh can enable them together with their buttons.
  m_acceptAction = run->addAction(m_accept->text(), m_accept, &QPushButton::click);
  m_addNodesAction = run->addAction(m_addNodes->text(), m_addNodes, &QPushButton::click);
  run->addAction(m_check->text(), QKeySequence(Qt::SHIFT | Qt::Key_F9), m_check, &QPushButton::click);
  m_printAction = run->addAction(m_print->text(), QKeySequence::Print, m_print, &QPushButton::click);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
  view->addAction(QStringLiteral("Вся схема"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { m_schematic->fitAll(); });
  view->addAction(QStringLiteral("Крупнее"), QKeySequence::ZoomIn, this, [this] { m_schematic->zoom(1.25); });
  view->addAction(QStringLiteral("Мельче"), QKeySequence::ZoomOut, this, [this] { m_schematic->zoom(0.8); });
  QMenu* marks = view->addMenu(QStringLiteral("Десятичный знак"));
  // The group is exclusive, so checking one mark unchecks the other.
  auto* markGroup = new QActionGroup(this);
  for (const DecimalMark mark : {DecimalMark::Comma, DecimalMark::Point}) {
    QAction* action = marks->addAction(mark == DecimalMark::Comma ? QStringLiteral("Запятая: 15,5")
                                                                   : QStringLiteral("Точка: 15.5"),
                                       this, [this, mark] { setDecimalMark(mark); });
    action->setCheckable(true);
    markGroup->addAction(action);
    m_markActions[mark == DecimalMark::Comma ? 0 : 1] = action;
  }
  updateRecentMenu();

  // F10 opens the first menu, as in the main window; Left and Right go on
  // to the others, Escape leaves.
  auto* menuKey = new QAction(this);
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  menuKey->setShortcutContext(Qt::WindowShortcut);
  connect(menuKey, &QAction::triggered, this, [this] {
    const QList<QAction*> menus = menuBar()->actions();
    // The first menu opens only if the bar has any.
    if (!menus.isEmpty()) menuBar()->setActiveAction(menus.first());
  });
  addAction(menuKey);
}

QTableView& NetworkWindow::table(TableKind kind) const { return *m_tables[indexOf(kind)]; }
NetworkTableModel& NetworkWindow::model(TableKind kind) const { return *m_models[indexOf(kind)]; }
QTableView& NetworkWindow::activeTable() const { return table(m_active); }

void NetworkWindow::refresh() {
  // Tables reset when their rows change; the current cell stays where it was.
  QModelIndex current[2];
  // The current cells are saved before the models refresh, because a reset clears them.
  for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) current[indexOf(kind)] = table(kind).currentIndex();
  // m_following keeps the restored cursor from moving the schematic.
  m_following = true;
  for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
    model(kind).refresh();
    const QModelIndex& was = current[indexOf(kind)];
    if (was.isValid() && !table(kind).currentIndex().isValid()) {
      // The row is clamped to the last row. For example, row 7 in a table shrunk to 5 rows becomes
      // row 4. An empty table gives -1, and no cursor is set.
      const int row = std::min(was.row(), model(kind).rowCount() - 1);
      if (row >= 0) table(kind).setCurrentIndex(model(kind).index(row, was.column()));
    }
  }
  m_following = false;
  m_settings->refresh();
  m_summary->setText(QString::fromStdString(m_editor.summary()));
  m_status->setText(QString::fromStdString(m_editor.status()));
  m_notes->clear();
  // The list keeps the order of editor.notes(), so chooseNote can map a list row to a note.
  for (const EditorNote& note : m_editor.notes()) m_notes->addItem(QString::fromStdString(note.text));
  m_notes->setVisible(m_notes->count() > 0);
  // Result columns are fitted to their first figures when these come.
  if (m_editor.hasResults() && !m_fittedToResults) {
    for (TableKind kind : {TableKind::Sections, TableKind::Nodes}) table(kind).resizeColumnsToContents();
  }
  m_fittedToResults = m_editor.hasResults();
  m_print->setEnabled(m_editor.hasResults());
  m_accept->setEnabled(m_editor.hasSizing());
  m_acceptAction->setEnabled(m_editor.hasSizing());
  const bool missing = !m_editor.missingNodes().empty();
  m_addNodes->setEnabled(missing);
  m_addNodesAction->setEnabled(missing);
  m_printAction->setEnabled(m_editor.hasResults());
  m_schematic->draw(m_editor.schematic());
  updateTitle();
}

void NetworkWindow::updateTitle() {
  const QString name = m_file.isEmpty() ? QStringLiteral("Новая сеть") : QFileInfo(m_file).fileName();
  // Qt replaces "[*]" with its modified mark while windowModified is set.
  setWindowTitle(name + QStringLiteral("[*] — Сеть"));
  setWindowModified(!m_session->undoStack().isClean());
}

void NetworkWindow::updateRecentMenu() {
  m_recentMenu->clear();
  const QStringList files = m_recent.files();
  for (const QString& path : files) {
    // Each recent entry asks about unsaved changes before it opens the file.
    m_recentMenu->addAction(QDir::toNativeSeparators(path), this, [this, path] {
      if (mayDiscard()) openFile(path);
    });
  }
  m_recentMenu->setEnabled(!files.isEmpty());
}

void NetworkWindow::showProblem(const QString& text) {
  // The message service takes its text in CP1251. Without a message service, the problem is not
  // shown.
  if (m_services.messages) m_services.messages->show(toCp1251(text.toStdString()), toCp1251("ОШИБКА!"), MessageIcon::None);
}

bool NetworkWindow::openFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    showProblem(QStringLiteral("Не удалось открыть файл ") + path + QStringLiteral(": ") + file.errorString());
    // A file that cannot be opened is dropped from the recent list.
    m_recent.remove(path);
    updateRecentMenu();
    return false;
  }
  // The size is checked before reading; an oversized file stays in the recent list.
  if (file.size() > kLargestNetworkFile) {
    showProblem(QStringLiteral("Файл ") + path + QStringLiteral(" больше 64 МиБ"));
    return false;
  }
  const QByteArray bytes = file.readAll();
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  bool loaded = false;
  // The load runs as an edit on the session.
  m_session->edit([&](NetworkEditor& editor) { loaded = editor.load(text); });
  if (!loaded) {
    // The status line names what is wrong with the file.
    refresh();
    return false;
  }
  // A table fills the network's table; the network file stays what it was.
  if (csvTableOf(text)) {
    m_schematic->fitAll();
    return true;
  }
  m_file = QFileInfo(path).absoluteFilePath();
  // Marking the stack clean makes the loaded file count as unmodified.
  m_session->undoStack().setClean();
  m_recent.add(m_file);
  updateRecentMenu();
  m_schematic->fitAll();
  updateTitle();
  return true;
}

bool NetworkWindow::saveTo(const QString& path) {
  std::optional<std::string> text;
  m_session->run([&](NetworkEditor& editor) { text = editor.fileText(); });
  if (!text) return false;  // the status line names the fault
  // A missing file service is treated as a failed write.
  if (m_services.files == nullptr || !m_services.files->write(path.toStdString(), *text)) {
    showProblem(QStringLiteral("Не удалось сохранить сеть в файл ") + path);
    return false;
  }
  m_file = QFileInfo(path).absoluteFilePath();
  m_session->undoStack().setClean();
  m_recent.add(m_file);
  updateRecentMenu();
  updateTitle();
  return true;
}

bool NetworkWindow::exportTable(TableKind kind, const QString& path, std::optional<CsvFormat> format) {
  // Without a format, the editor's own default CSV form is used.
  const std::string csv = format ? m_editor.tableCsv(kind, *format) : m_editor.tableCsv(kind);
  if (m_services.files == nullptr || !m_services.files->write(path.toStdString(), csv)) {
    showProblem(QStringLiteral("Не удалось сохранить таблицу в файл ") + path);
    return false;
  }
  return true;
}

void NetworkWindow::calculate(network::NetworkMode mode) {
  m_session->run([mode](NetworkEditor& editor) { editor.calculate(mode); });
  // A fault at a cell takes the cursor there.
  if (const auto& fault = m_editor.fault(); fault && fault->table && fault->row >= 0) {
    QTableView& view = table(*fault->table);
    view.setCurrentIndex(model(*fault->table).index(fault->row, std::max(fault->column, 0)));
    view.setFocus(Qt::OtherFocusReason);
  }
}

bool NetworkWindow::printReport() {
  if (!m_editor.hasResults()) return false;
  const QString name = textOf(report::networkReportFileName());
  // A network that has never been saved asks for a path, proposing the home folder. Otherwise the
  // report is written beside the network file without asking.
  const QString path = m_file.isEmpty() ? reportPathAsked(QDir::home().filePath(name)) : QFileInfo(m_file).dir().filePath(name);
  return !path.isEmpty() && writeReport(path);
}

bool NetworkWindow::writeReport(const QString& path) {
  const Clock* clock = m_services.clock;
  if (clock == nullptr || !m_editor.hasResults()) return false;
  bool trail = false;
  // The trail is on only when the switch reads exactly "1".
  if (m_services.trailSwitch) trail = m_services.trailSwitch->read() == std::optional<Text>("1");
  const auto text = m_editor.reportText(m_services.clock->today(), trail);
  if (!text) return false;
  const std::string file = path.toStdString();
  if (m_services.files == nullptr || !m_services.files->write(file, *text)) {
    showProblem(QStringLiteral("Не удалось сохранить отчет в файл ") + path);
    return false;
  }
  // If the viewer fails to open, the status line says so, and the report still counts as written.
  const bool shown = m_services.shell != nullptr && m_services.shell->open(file);
  m_status->setText(QStringLiteral("Отчет по сети сохранен: ") + QDir::toNativeSeparators(path) +
                    (shown ? QString() : QStringLiteral(" (программа для его просмотра не открылась)")));
  return true;
}

QString NetworkWindow::reportPathAsked(const QString& proposed) {
  // When askReportPath is set, it replaces the dialog.
  if (askReportPath) return askReportPath(proposed);
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчет по сети"), proposed, kReportFilter);
  // A name without a suffix gets ".doc", so "report" becomes "report.doc", while "report.txt" is
  // kept.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".doc");
  return path;
}

void NetworkWindow::chooseReport() {
  if (!m_editor.hasResults()) return;
  const QString name = textOf(report::networkReportFileName());
  const QString folder = m_file.isEmpty() ? QDir::homePath() : QFileInfo(m_file).path();
  const QString path = reportPathAsked(QDir(folder).filePath(name));
  if (!path.isEmpty()) writeReport(path);
}

void NetworkWindow::pasteBlock(const QString& block) {
  QTableView& view = activeTable();
  const QModelIndex at = view.currentIndex();
  // With no current cell, the paste starts just below the last row, in column 0.
  const int row = at.isValid() ? at.row() : model(m_active).rowCount();
  // A paste starting in a result column moves to the last input column.
  const int column = at.isValid() ? std::min(at.column(), model(m_active).inputColumnCount() - 1) : 0;
  const std::string text = block.toStdString();
  m_session->edit([&](NetworkEditor& editor) { editor.paste(m_active, row, column, text); });
}

void NetworkWindow::setDecimalMark(DecimalMark mark) {
  m_markActions[mark == DecimalMark::Comma ? 0 : 1]->setChecked(true);
  // The choice is stored even when the mark is unchanged.
  QSettings(m_recent.settingsFile(), QSettings::IniFormat)
      .setValue(kDecimalMarkKey, QString::fromUtf8(decimalMarkKey(mark).data()));
  if (mark == m_editor.decimalMark()) return;
  m_session->run([mark](NetworkEditor& editor) { editor.setDecimalMark(mark); });
}

void NetworkWindow::acceptDiameters() {
  m_session->edit([](NetworkEditor& editor) { editor.acceptDiameters(); });
}

void NetworkWindow::addMissingNodes() {
  m_session->edit([](NetworkEditor& editor) { editor.addMissingNodes(); });
}

void NetworkWindow::chooseNote(int index) {
  const auto& notes = m_editor.notes();
  // An index outside the editor's notes is ignored.
  if (index < 0 || index >= static_cast<int>(notes.size())) return;
  const EditorNote& note = notes[static_cast<std::size_t>(index)];
  // A note whose row lies in its table selects that row. Otherwise a note naming a setting focuses
  // that setting's field.
  if (note.table && note.row >= 0 && note.row < model(*note.table).rowCount()) {
    QTableView& view = table(*note.table);
    m_active = *note.table;
    view.setCurrentIndex(model(*note.table).index(note.row, std::max(note.column, 0)));
    view.selectRow(note.row);
    view.scrollTo(view.currentIndex());
  } else if (note.setting) {
    m_settings->field(*note.setting)->setFocus(Qt::OtherFocusReason);
  }
}

void NetworkWindow::newNetwork() {
  if (!mayDiscard()) return;
  // Then the stack is marked clean, so a new empty network counts as unmodified.
  m_session->edit([](NetworkEditor& editor) { editor.newNetwork(); });
  m_file.clear();
  m_session->undoStack().setClean();
  updateTitle();
}

void NetworkWindow::addRow() {
  QTableView& view = activeTable();
  const QModelIndex at = view.currentIndex();
  // The new row goes below the current one, or at the end when there is no current cell; the
  // cursor then moves to its first column.
  const int row = at.isValid() ? at.row() + 1 : model(m_active).rowCount();
  m_session->edit([&](NetworkEditor& editor) { editor.insertRows(m_active, row, 1); });
  view.setCurrentIndex(model(m_active).index(row, 0));
}

void NetworkWindow::removeRows() {
  QTableView& view = activeTable();
  QList<int> rows;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    // Cells of the same row give that row once.
    if (!rows.contains(index.row())) rows << index.row();
  }
  // With nothing selected, the current row is removed.
  if (rows.isEmpty() && view.currentIndex().isValid()) rows << view.currentIndex().row();
  if (rows.isEmpty()) return;
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // From the bottom up, so the rows above keep their numbers; undone as one.
  m_session->edit([&](NetworkEditor& editor) {
    for (int row : rows) editor.removeRows(m_active, row, 1);
  });
}

void NetworkWindow::clearCells() {
  QTableView& view = activeTable();
  QModelIndexList cells = view.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && view.currentIndex().isValid()) cells << view.currentIndex();
  const int inputs = model(m_active).inputColumnCount();
  // Every cell at once, undone as one.
  m_session->edit([&](NetworkEditor& editor) {
    for (const QModelIndex& cell : cells) {
      // Result cells in the selection are skipped.
      if (cell.column() < inputs) editor.setCell(m_active, cell.row(), cell.column(), std::string());
    }
  });
}

void NetworkWindow::moveRow(int step) {
  QTableView& view = activeTable();
  const QModelIndex at = view.currentIndex();
  if (!at.isValid()) return;
  const int to = at.row() + step;
  // A move past either end does nothing, e.g. moving row 0 up gives -1.
  if (to < 0 || to >= model(m_active).rowCount()) return;
  m_session->edit([&](NetworkEditor& editor) { editor.moveRow(m_active, at.row(), to); });
  // The cursor follows the moved row in the same column.
  view.setCurrentIndex(model(m_active).index(to, at.column()));
}

void NetworkWindow::chooseRow(TableKind kind, int row) {
  QTableView& view = table(kind);
  // m_following keeps this selection from being sent back to the schematic.
  m_following = true;
  m_active = kind;
  view.selectRow(row);
  view.scrollTo(model(kind).index(row, 0));
  m_following = false;
}

bool NetworkWindow::mayDiscard() {
  if (m_session->undoStack().isClean()) return true;
  // When askToSave is set, it replaces the message box.
  const auto answer = askToSave ? askToSave()
                                : QMessageBox::question(this, windowTitle().remove(QStringLiteral("[*]")),
                                                        QStringLiteral("Сохранить изменения в сети?"),
                                                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // With Save, the answer is save's result, so cancelling the save dialog keeps the network.
  if (answer == QMessageBox::Save) return save();
  // Cancel and any other answer give false.
  return answer == QMessageBox::Discard;
}

void NetworkWindow::chooseOpen() {
  if (!mayDiscard()) return;
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть сеть"), QFileInfo(m_file).path(), kOpenFilter);
  if (!path.isEmpty()) openFile(path);
}

// A network without a file name asks for one.
bool NetworkWindow::save() { return m_file.isEmpty() ? chooseSave() : saveTo(m_file); }

bool NetworkWindow::chooseSave() {
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить сеть"),
                                              m_file.isEmpty() ? QStringLiteral("Сеть.gpnet.json") : m_file, kFileFilter);
  if (path.isEmpty()) return false;
  // A name not ending in ".json" gets ".gpnet.json", so "net" becomes "net.gpnet.json", while
  // "net.JSON" is kept.
  if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) path += QStringLiteral(".gpnet.json");
  return saveTo(path);
}

void NetworkWindow::chooseExport(TableKind kind) {
  // Named after the table, beside the network file.
  const QString name = textOf(tableCaption(kind)) + QStringLiteral(".csv");
  // A network without a file goes to the current directory.
  const QString folder = m_file.isEmpty() ? QDir::currentPath() : QFileInfo(m_file).path();
  // The window's decimal mark first.
  const bool comma = m_editor.decimalMark() == DecimalMark::Comma;
  QString chosen = comma ? kRussianCsvFilter : kPlainCsvFilter;
  const QString filters = comma ? kRussianCsvFilter + QStringLiteral(";;") + kPlainCsvFilter
                                : kPlainCsvFilter + QStringLiteral(";;") + kRussianCsvFilter;
  const QString path = QFileDialog::getSaveFileName(this, name, QDir(folder).filePath(name), filters, &chosen);
  if (path.isEmpty()) return;
  // Only the plain filter chooses the point form; any other choice gives the Russian form.
  const CsvFormat format = chosen == kPlainCsvFilter ? CsvFormat::plain() : CsvFormat::russian();
  if (exportTable(kind, path, format)) {
    m_status->setText(QStringLiteral("Таблица «") + textOf(tableCaption(kind)) + QStringLiteral("» сохранена: ") +
                      QDir::toNativeSeparators(path));
  }
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
  // The close is ignored when the user cancels or a save fails.
  if (mayDiscard()) event->accept();
  else event->ignore();
}

}  // namespace gaspipe::netedit
