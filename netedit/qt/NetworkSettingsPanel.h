#pragma once

#include <QWidget>
#include <array>

#include "netedit/SettingFields.h"
#include "netedit/qt/NetworkEditSession.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace gaspipe::netedit {

// The network settings: the category and the friction method as lists, the
// other settings as typed texts, each a setting edit of the session when
// changed; a setting the core would refuse lies on a pale red ground with the
// core's message as its tooltip, any other has its unit explained there.
// Captions carry the unit of the category set; an empty permissible loss
// shows the category's own greyed.
class NetworkSettingsPanel : public QWidget {
  Q_OBJECT

public:
  NetworkSettingsPanel(NetworkEditSession& session, QWidget* parent = nullptr);

  // Shows the editor's settings and their hints.
  void refresh();
  // The field of a setting: a QComboBox for the category and the method, a
  // QLineEdit for the rest.
  QWidget* field(Setting setting) const { return m_fields[static_cast<std::size_t>(setting)]; }
  QLabel* caption(Setting setting) const { return m_captions[static_cast<std::size_t>(setting)]; }

private:
  QComboBox* list(Setting setting) const;
  QLineEdit* line(Setting setting) const;

  NetworkEditSession& m_session;
  std::array<QWidget*, kSettingCount> m_fields{};
  std::array<QLabel*, kSettingCount> m_captions{};
};

}  // namespace gaspipe::netedit
