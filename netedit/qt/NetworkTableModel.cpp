/*
 * Presents one of the editor's tables, sections or nodes, to a Qt view. Columns below
 * inputColumnCount are editable inputs. The rest are results: kSectionFigureCount of them for
 * sections and one for nodes. Each data and headerData call reads the session's editor afresh. The
 * only cached state is m_rows, which refresh compares with the editor's row count to choose
 * between a full reset and a repaint.
 */
#include "netedit/qt/NetworkTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "netedit/ResultColours.h"
#include "ui/qt/FieldColours.h"
#include "report/NetworkFigures.h"

namespace gaspipe::netedit {
namespace {

// Results are shown in the unit of the network calculated, or before that
// of the category set.
PressureMode shownMode(const NetworkEditor& editor) {
  // After a calculation, the unit follows the calculated network, so changing the category later
  // does not relabel figures already computed.
  if (editor.hasResults()) return editor.calculatedNetwork().pressureMode();
  // Before any results, category "3" gives MediumHigh and any other text, including empty, gives
  // Low.
  return editor.setting(Setting::Category) == "3" ? PressureMode::MediumHigh : PressureMode::Low;
}

}  // namespace

NetworkTableModel::NetworkTableModel(NetworkEditSession& session, TableKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_kind(kind), m_rows(session.editor().rowCount(kind)) {}

int NetworkTableModel::inputColumnCount() const { return static_cast<int>(inputColumns(m_kind).size()); }

// The table is flat: a valid parent has no children.
int NetworkTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int NetworkTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return inputColumnCount() + (m_kind == TableKind::Sections ? report::kSectionFigureCount : 1);
}

QVariant NetworkTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const NetworkEditor& editor = m_session.editor();
  const int row = index.row();
  const int column = index.column();
  const int inputs = inputColumnCount();
  // The input columns come first; every column past them is a result.
  if (column < inputs) {
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return QString::fromStdString(editor.shownCell(m_kind, row, column));
      case Qt::ToolTipRole: {
        const auto hint = editor.cellHint(m_kind, row, column);
        // A tooltip appears only on a refused cell; an empty QVariant means no tooltip.
        return hint ? QVariant(QString::fromStdString(*hint)) : QVariant();
      }
      case Qt::BackgroundRole:
        // A refused cell gets the pale red ground; every other input cell gets the input ground.
        return QBrush(toQColor(editor.cellHint(m_kind, row, column) ? kRefusedCellGround : kInputCellGround));
      case Qt::FontRole:
        // The main direction's sections by their ids.
        if (m_kind == TableKind::Sections && column == 0 && editor.onMainDirection(row)) {
          QFont bold;
          bold.setBold(true);
          return bold;
        }
        return {};
      default:
        return {};
    }
  }
  // The result index is 0-based among the result columns, e.g. column inputs + 2 gives result 2.
  const int result = column - inputs;
  const bool sections = m_kind == TableKind::Sections;
  switch (role) {
    case Qt::DisplayRole:
      // The node table has a single result column, so the result index is not used for nodes.
      return QString::fromStdString(sections ? editor.sectionResultText(row, static_cast<SectionResultColumn>(result))
                                             : editor.nodeResultText(row));
    case Qt::BackgroundRole:
      return QBrush(toQColor(kResultCellGround));
    case Qt::ForegroundRole:
    // One colour lookup serves two roles: ForegroundRole gets the colour, and FontRole gets bold.
    case Qt::FontRole: {
      // A broken limit red and bold.
      const ColourValue colour = sections ? sectionFigureColour(editor, row, static_cast<SectionResultColumn>(result))
                                          : nodePressureColour(editor, row);
      // kBlack means no limit is broken, so the view's default colour and font apply.
      if (colour == kBlack) return {};
      if (role == Qt::ForegroundRole) return QBrush(toQColor(colour));
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::TextAlignmentRole:
      // Figures are right-aligned so their digits line up.
      return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant NetworkTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the display and tooltip roles are given for headers.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  // Rows are numbered from 1 for the user.
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  const int inputs = inputColumnCount();
  std::string_view caption;
  if (section < inputs) {
    caption = inputColumns(m_kind)[section].caption;
  } else {
    // Result captions carry a unit, so they depend on the unit chosen by shownMode.
    const PressureMode mode = shownMode(m_session.editor());
    caption = m_kind == TableKind::Sections
                  ? report::sectionFigureCaption(static_cast<report::SectionFigure>(section - inputs), mode)
                  : report::nodePressureCaption(mode);
  }
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  if (role == Qt::ToolTipRole) {
    // The pressures' unit and basis explained.
    const std::string note = section < inputs ? std::string() : m_session.editor().resultColumnNote(m_kind, section - inputs);
    // The note, when there is one, goes on a second line under the caption.
    return note.empty() ? text : text + QLatin1Char('\n') + QString::fromStdString(note);
  }
  // The unit on a line of its own, so a column is as wide as its figures.
  const qsizetype unit = text.lastIndexOf(QStringLiteral(", "));
  // The text is split at the last ", ", so a caption "X, Y" becomes "X" over "Y". A caption
  // without ", " stays on one line.
  return unit < 0 ? text : text.left(unit) + QLatin1Char('\n') + text.mid(unit + 2);
}

Qt::ItemFlags NetworkTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Only input cells are editable; result cells can be selected but not typed into.
  if (index.column() < inputColumnCount()) flags |= Qt::ItemIsEditable;
  return flags;
}

bool NetworkTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Result columns and roles other than EditRole are refused here, so nothing reaches the editor.
  if (!index.isValid() || role != Qt::EditRole || index.column() >= inputColumnCount()) return false;
  const std::string text = value.toString().toStdString();
  m_session.edit([&](NetworkEditor& editor) { editor.setCell(m_kind, index.row(), index.column(), text); });
  // True is returned once the text is handed to the session, whatever the editor makes of it.
  return true;
}

void NetworkTableModel::refresh() {
  const int rows = m_session.editor().rowCount(m_kind);
  // A change in row count needs a reset; views lose their current index, which the window then
  // restores.
  if (rows != m_rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
    return;
  }
  // Otherwise every cell is repainted. The guard avoids index(-1, ...) on an empty table.
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
  // Headers are repainted too, because result captions change with the unit.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

}  // namespace gaspipe::netedit
