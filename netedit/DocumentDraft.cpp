/*
 * Saves and restores the window's document as a JSON text of its own, keeping every cell as typed.
 * draftText writes the settings, both tables and the extra keys. documentOfDraft reads them back
 * and gives nothing at the first part of the wrong shape, so a partly read document never comes
 * out.
 */
#include "netedit/DocumentDraft.h"

#include <nlohmann/json.hpp>

namespace gaspipe::netedit {
namespace {

using Json = nlohmann::json;

// Each extra key becomes a [key, value] pair, the value kept as the JSON text it holds.
Json extraJson(const network::ExtraKeys& extra) {
  Json pairs = Json::array();
  for (const auto& [key, value] : extra) pairs.push_back(Json::array({key, value}));
  return pairs;
}

Json rowsJson(const std::vector<TableRow>& rows) {
  Json out = Json::array();
  for (const auto& row : rows) out.push_back({{"cells", row.cells}, {"extra", extraJson(row.extra)}});
  return out;
}

bool readExtra(const Json& json, network::ExtraKeys& extra) {
  if (!json.is_array()) return false;
  for (const auto& pair : json) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return false;
    const auto& value = pair[1].get_ref<const std::string&>();
    // A value that is not itself a JSON text is refused, so the extra keys written back on save
    // stay JSON.
    if (!Json::accept(value)) return false;
    extra.add(pair[0].get_ref<const std::string&>(), value);
  }
  return true;
}

bool readRows(const Json& json, TableKind kind, std::vector<TableRow>& rows) {
  if (!json.is_array()) return false;
  const std::size_t columns = inputColumns(kind).size();
  for (const auto& item : json) {
    // A row must have exactly one cell per input column, since column indexes are used directly on
    // the cells.
    if (!item.is_object() || !item.contains("cells") || !item["cells"].is_array() || item["cells"].size() != columns) {
      return false;
    }
    TableRow& row = rows.emplace_back();
    for (const auto& cell : item["cells"]) {
      if (!cell.is_string()) return false;
      row.cells.push_back(cell.get<std::string>());
    }
    // A row may lack "extra"; it then keeps no extra keys.
    if (item.contains("extra") && !readExtra(item["extra"], row.extra)) return false;
  }
  return true;
}

}  // namespace

std::string draftText(const NetworkDocument& document) {
  const Json draft = {{"settings", document.settings},
                      {"sections", rowsJson(document.sections)},
                      {"nodes", rowsJson(document.nodes)},
                      {"extra", extraJson(document.extra)},
                      {"source_extra", extraJson(document.sourceExtra)}};
  // Compact output with no ASCII escaping; invalid UTF-8 in a cell is replaced instead of
  // throwing.
  return draft.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<NetworkDocument> documentOfDraft(std::string_view text) {
  // Parsing without exceptions: a bad text gives a discarded value, which the next line checks.
  const Json draft = Json::parse(text, nullptr, false);
  if (draft.is_discarded() || !draft.is_object() || !draft.contains("settings")) return std::nullopt;
  const Json& settings = draft["settings"];
  if (!settings.is_array() || settings.size() != static_cast<std::size_t>(kSettingCount)) return std::nullopt;
  NetworkDocument document;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (!settings[i].is_string()) return std::nullopt;
    document.settings[i] = settings[i].get<std::string>();
  }
  // The two tables are required; the extra keys are optional.
  if (!draft.contains("sections") || !readRows(draft["sections"], TableKind::Sections, document.sections) ||
      !draft.contains("nodes") || !readRows(draft["nodes"], TableKind::Nodes, document.nodes) ||
      (draft.contains("extra") && !readExtra(draft["extra"], document.extra)) ||
      (draft.contains("source_extra") && !readExtra(draft["source_extra"], document.sourceExtra))) {
    return std::nullopt;
  }
  return document;
}

}  // namespace gaspipe::netedit
