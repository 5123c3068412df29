#pragma once

#include <QAbstractTableModel>

#include "netedit/TableColumns.h"
#include "netedit/qt/NetworkEditSession.h"

namespace gaspipe::netedit {

// One table of the network window for a QTableView: the input columns as
// typed (numbers in the window's decimal mark), editable, each refused cell
// on a pale red ground with the core's message as its tooltip; then the
// result columns of the last calculation, red where a limit is broken. Edits go through the session, so each is one
// step of its undo stack.
class NetworkTableModel : public QAbstractTableModel {
  Q_OBJECT

public:
  NetworkTableModel(NetworkEditSession& session, TableKind kind, QObject* parent = nullptr);

  TableKind kind() const { return m_kind; }
  int inputColumnCount() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Follows the editor after any change: rows added or removed reset the
  // view, anything else repaints it.
  void refresh();

private:
  NetworkEditSession& m_session;
  TableKind m_kind;
  int m_rows;
};

}  // namespace gaspipe::netedit
