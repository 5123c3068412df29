/*
 * Mirrors the editor's own history onto a Qt undo stack. edit counts how many commands a change
 * added and pushes one proxy command for each, grouped in a macro when there is more than one. The
 * proxies call back into undoOne and redoOne, which step the editor's history, so the two stacks
 * move together.
 */
#include "netedit/qt/NetworkEditSession.h"

#include <QUndoCommand>

namespace gaspipe::netedit {
namespace {

// One command of the editor's history: done already when pushed.
class EditorCommand : public QUndoCommand {
public:
  EditorCommand(NetworkEditSession& session, const std::string& name, QUndoCommand* parent = nullptr)
      : QUndoCommand(QString::fromStdString(name), parent), m_session(session) {}

  void undo() override { m_session.undoOne(); }
  // QUndoStack::push calls redo at once. That first call is skipped because the edit is already
  // done; later calls redo it in the editor.
  void redo() override {
    if (m_done) m_session.redoOne();
    m_done = true;
  }

private:
  NetworkEditSession& m_session;
  bool m_done = false;
};

}  // namespace

NetworkEditSession::NetworkEditSession(NetworkEditor& editor, QObject* parent) : QObject(parent), m_editor(editor) {}

void NetworkEditSession::edit(const std::function<void(NetworkEditor&)>& change) {
  const auto& history = m_editor.history();
  const std::size_t before = history.doneCount();
  change(m_editor);
  const std::size_t added = history.doneCount() - before;
  // The macro takes the name of the last command the change added.
  if (added > 1) m_undo.beginMacro(QString::fromStdString(history.undoName()));
  for (std::size_t i = 0; i < added; ++i) m_undo.push(new EditorCommand(*this, history.undoName()));
  if (added > 1) m_undo.endMacro();
  emit changed();
}

void NetworkEditSession::run(const std::function<void(NetworkEditor&)>& action) {
  action(m_editor);
  emit changed();
}

void NetworkEditSession::undoOne() {
  m_editor.undo();
  emit changed();
}

void NetworkEditSession::redoOne() {
  m_editor.redo();
  emit changed();
}

}  // namespace gaspipe::netedit
