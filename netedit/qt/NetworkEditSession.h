#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "netedit/NetworkEditor.h"

namespace gaspipe::netedit {

// The network editor as the desktop window shares it between its views: each
// edit is run on the editor and, when it changed the document, put on the
// undo stack as a command whose undo and redo are the editor's own; every
// change of what the window shows is announced once by changed().
class NetworkEditSession : public QObject {
  Q_OBJECT

public:
  explicit NetworkEditSession(NetworkEditor& editor, QObject* parent = nullptr);

  NetworkEditor& editor() { return m_editor; }
  const NetworkEditor& editor() const { return m_editor; }
  QUndoStack& undoStack() { return m_undo; }

  // Runs one edit of the editor; several edits in one call are undone as one.
  void edit(const std::function<void(NetworkEditor&)>& change);
  // Runs what changes the view but not the document (a calculation, a file
  // that could not be read) and announces it.
  void run(const std::function<void(NetworkEditor&)>& action);

  // Called by the undo stack's commands.
  void undoOne();
  void redoOne();

signals:
  void changed();

private:
  NetworkEditor& m_editor;
  QUndoStack m_undo;
};

}  // namespace gaspipe::netedit
