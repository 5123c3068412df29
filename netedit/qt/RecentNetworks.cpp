/*
 * Keeps the most recent network file paths as one string list in an INI settings file. No list is
 * cached: every read and write opens the file at m_iniFilePath afresh, so two instances on the
 * same file see each other's changes. add puts an absolute path first, drops any earlier copy of
 * it and cuts the list to kKept; remove drops a path by its absolute form.
 */
#include "netedit/qt/RecentNetworks.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace gaspipe::netedit {
namespace {

const QString kKey = QStringLiteral("network/recent");

}  // namespace

// The settings file the switches of the program live in.
RecentNetworks::RecentNetworks()
    : m_iniFilePath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/gaspipe/gaspipe.conf")) {}

RecentNetworks::RecentNetworks(const QString& iniFilePath) : m_iniFilePath(iniFilePath) {}

QStringList RecentNetworks::files() const {
  // A missing key gives an empty list, and a file holding more than kKept entries is cut on
  // reading.
  return QSettings(m_iniFilePath, QSettings::IniFormat).value(kKey).toStringList().mid(0, kKept);
}

void RecentNetworks::add(const QString& path) {
  // Made absolute so one file reached by different relative paths stays a single entry.
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList list = files();
  list.removeAll(full);
  list.prepend(full);
  store(list.mid(0, kKept));
}

void RecentNetworks::remove(const QString& path) {
  QStringList list = files();
  list.removeAll(QFileInfo(path).absoluteFilePath());
  store(list);
}

void RecentNetworks::store(const QStringList& files) const {
  QSettings settings(m_iniFilePath, QSettings::IniFormat);
  settings.setValue(kKey, files);
}

}  // namespace gaspipe::netedit
