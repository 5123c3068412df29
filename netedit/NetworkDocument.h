#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "netedit/SettingFields.h"
#include "netedit/TableColumns.h"
#include "network/NetworkError.h"
#include "network/NetworkModel.h"

namespace gaspipe::netedit {

// A table row as typed: one text per input column, and the keys of the file
// this program does not read, written back on save.
struct TableRow {
  std::vector<std::string> cells;
  network::ExtraKeys extra;

  bool blank() const;
};

// The network as the window holds it: the settings and both tables as texts.
struct NetworkDocument {
  std::array<std::string, kSettingCount> settings;
  std::vector<TableRow> sections;
  std::vector<TableRow> nodes;
  network::ExtraKeys extra;
  network::ExtraKeys sourceExtra;

  std::vector<TableRow>& rows(TableKind kind) { return kind == TableKind::Sections ? sections : nodes; }
  const std::vector<TableRow>& rows(TableKind kind) const { return kind == TableKind::Sections ? sections : nodes; }
  std::string& setting(Setting s) { return settings[static_cast<std::size_t>(s)]; }
  const std::string& setting(Setting s) const { return settings[static_cast<std::size_t>(s)]; }

  // A new network: the network file's defaults, a source node "ГРП" at 3000 Pa
  // and no sections.
  static NetworkDocument fresh();
  static NetworkDocument of(const network::Network& network);
};

// Where the document cannot be read as a network: a cell, a setting, or the
// network as a whole (neither).
struct DocumentFault {
  std::optional<TableKind> table;
  int row = -1;
  int column = -1;
  std::optional<Setting> setting;
  std::string message;

  // The fault as the status line names it.
  std::string text() const;
};

// The network read from the document, with the table row of each of its
// sections and nodes (blank rows are left out).
struct DocumentReading {
  network::Network network;
  std::vector<int> sectionRows;
  std::vector<int> nodeRows;

  // A fault the core found in the network (a JSON pointer such as
  // "/sections/3/from"), placed at its row and column, its message in Russian.
  DocumentFault faultOf(const network::NetworkError& error) const;
  // The table row of the section or node with this id; -1 for none.
  int sectionRowOf(std::string_view id) const;
  int nodeRowOf(std::string_view id) const;
};

std::variant<DocumentReading, DocumentFault> readDocument(const NetworkDocument& document);

}  // namespace gaspipe::netedit
