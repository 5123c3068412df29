#pragma once

#include <QString>
#include <QStringList>

namespace gaspipe::netedit {

// The network files opened or saved last, newest first, kept in the
// program's settings file beside its switches (or in a given INI file).
class RecentNetworks {
public:
  static constexpr int kKept = 8;

  RecentNetworks();
  explicit RecentNetworks(const QString& iniFilePath);

  QStringList files() const;
  // Puts the file first, once.
  void add(const QString& path);
  void remove(const QString& path);
  // The settings file the list is kept in, where the window keeps its other choices too.
  const QString& settingsFile() const { return m_iniFilePath; }

private:
  void store(const QStringList& files) const;

  QString m_iniFilePath;
};

}  // namespace gaspipe::netedit
