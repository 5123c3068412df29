#include "web/WebNetwork.h"

#include <algorithm>

#include "cli/JsonWriter.h"
#include "pipeflow/PlainNumber.h"
#include "report/NetworkFigures.h"
#include "report/NetworkReport.h"

namespace gaspipe::web {
namespace {

using netedit::TableKind;

TableKind kindOf(int table) { return table == 0 ? TableKind::Sections : TableKind::Nodes; }

std::string orNull(const std::optional<std::string>& text) { return text ? cli::jsonString(*text) : "null"; }

std::string flag(bool value) { return value ? "true" : "false"; }

std::string stringList(std::span<const std::string_view> texts) {
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) json += (i ? ", " : "") + cli::jsonString(texts[i]);
  return json + "]";
}

}  // namespace

std::string WebNetwork::state() const {
  const PressureMode mode = m_editor.hasResults() ? m_editor.calculatedNetwork().pressureMode()
                            : m_editor.setting(netedit::Setting::Category) == "3" ? PressureMode::MediumHigh
                                                                                   : PressureMode::Low;
  std::string json = "{\"revision\": " + std::to_string(m_editor.revision()) + ", \"settings\": [";
  for (const auto& field : netedit::settingFields()) {
    json += (field.setting == netedit::Setting::Category ? "" : ", ");
    json += "{\"key\": " + cli::jsonString(field.key) + ", \"caption\": " + cli::jsonString(field.caption) +
            ", \"text\": " + cli::jsonString(m_editor.setting(field.setting)) +
            ", \"hint\": " + orNull(m_editor.settingHint(field.setting)) + "}";
  }
  json += "], \"categories\": " + stringList(report::categoryCaptions());
  json += ", \"methods\": " + stringList(report::methodCaptions());
  json += ", \"status\": " + cli::jsonString(m_editor.status());
  json += ", \"summary\": " + cli::jsonString(m_editor.summary());
  json += ", \"hasResults\": " + flag(m_editor.hasResults());
  json += ", \"canUndo\": " + flag(m_editor.history().canUndo());
  json += ", \"canRedo\": " + flag(m_editor.history().canRedo());
  json += ", \"undoName\": " + cli::jsonString(m_editor.history().undoName());
  json += ", \"redoName\": " + cli::jsonString(m_editor.history().redoName());
  json += ", \"rowCounts\": [" + std::to_string(m_editor.rowCount(TableKind::Sections)) + ", " +
          std::to_string(m_editor.rowCount(TableKind::Nodes)) + "]";
  json += ", \"columns\": [[";
  for (const auto& column : netedit::inputColumns(TableKind::Sections)) {
    json += (column.key == "id" ? "" : ", ") + cli::jsonString(column.caption);
  }
  for (int f = 0; f < report::kSectionFigureCount; ++f) {
    json += ", " + cli::jsonString(report::sectionFigureCaption(static_cast<report::SectionFigure>(f), mode));
  }
  json += "], [";
  for (const auto& column : netedit::inputColumns(TableKind::Nodes)) {
    json += (column.key == "id" ? "" : ", ") + cli::jsonString(column.caption);
  }
  json += ", " + cli::jsonString(report::nodePressureCaption(mode)) + "]]";
  json += ", \"inputColumns\": [" + std::to_string(netedit::inputColumns(TableKind::Sections).size()) + ", " +
          std::to_string(netedit::inputColumns(TableKind::Nodes).size()) + "]";
  if (const auto& fault = m_editor.fault(); fault && fault->table && fault->row >= 0) {
    json += ", \"fault\": [" + std::to_string(*fault->table == TableKind::Sections ? 0 : 1) + ", " +
            std::to_string(fault->row) + ", " + std::to_string(fault->column) + "]";
  } else {
    json += ", \"fault\": null";
  }
  return json + "}";
}

std::string WebNetwork::rows(int table, int first, int count) const {
  const TableKind kind = kindOf(table);
  const int columns = static_cast<int>(netedit::inputColumns(kind).size());
  const int last = std::min(first + count, m_editor.rowCount(kind));
  std::string json = "[";
  for (int row = std::max(first, 0); row < last; ++row) {
    json += json.size() > 1 ? ", {\"cells\": [" : "{\"cells\": [";
    for (int c = 0; c < columns; ++c) json += (c ? ", " : "") + cli::jsonString(m_editor.cell(kind, row, c));
    json += "], \"hints\": [";
    for (int c = 0; c < columns; ++c) json += (c ? ", " : "") + orNull(m_editor.cellHint(kind, row, c));
    json += "], \"results\": [";
    if (kind == TableKind::Sections) {
      for (int f = 0; f < report::kSectionFigureCount; ++f) {
        json += (f ? ", " : "") +
                cli::jsonString(m_editor.sectionResultText(row, static_cast<netedit::SectionResultColumn>(f)));
      }
      const auto* result = m_editor.sectionResult(row);
      json += "], \"velocityOver\": " + flag(result && !result->velocityOk) +
              ", \"failing\": " + flag(result && !result->ok) + ", \"main\": " + flag(m_editor.onMainDirection(row));
    } else {
      json += cli::jsonString(m_editor.nodeResultText(row));
      const auto* result = m_editor.nodeResult(row);
      json += "], \"pressureLow\": " + flag(result && !result->ok);
    }
    json += "}";
  }
  return json + "]";
}

std::string WebNetwork::schematic() const {
  const netedit::Schematic schematic = m_editor.schematic();
  std::string json = "{\"nodes\": [";
  for (std::size_t n = 0; n < schematic.nodes.size(); ++n) {
    const auto& node = schematic.nodes[n];
    json += (n ? ", [" : "[") + cli::jsonString(node.id) + ", " + flow::formatPlainNumber(node.x) + ", " +
            flow::formatPlainNumber(node.y) + ", " + std::to_string(node.row) + ", " + flag(node.pressureLow) + ", " +
            flag(node.source) + "]";
  }
  json += "], \"sections\": [";
  for (std::size_t s = 0; s < schematic.sections.size(); ++s) {
    const auto& section = schematic.sections[s];
    json += (s ? ", [" : "[") + std::to_string(section.from) + ", " + std::to_string(section.to) + ", " +
            std::to_string(section.row) + ", " + cli::jsonString(section.label) + ", " +
            flag(section.velocityOver || section.failing) + ", " + flag(section.mainDirection) + "]";
  }
  return json + "]}";
}

void WebNetwork::setCell(int table, int row, int column, const std::string& text) {
  m_editor.setCell(kindOf(table), row, column, text);
}

void WebNetwork::setSetting(int setting, const std::string& text) {
  if (setting < 0 || setting >= netedit::kSettingCount) return;
  m_editor.setSetting(static_cast<netedit::Setting>(setting), text);
}

void WebNetwork::insertRows(int table, int at, int count) { m_editor.insertRows(kindOf(table), at, count); }
void WebNetwork::removeRows(int table, int first, int count) { m_editor.removeRows(kindOf(table), first, count); }
void WebNetwork::moveRow(int table, int from, int to) { m_editor.moveRow(kindOf(table), from, to); }

void WebNetwork::paste(int table, int row, int column, const std::string& block) {
  m_editor.paste(kindOf(table), row, column, block);
}

bool WebNetwork::calculate(int mode) {
  return m_editor.calculate(mode == 0 ? network::NetworkMode::Size : network::NetworkMode::Check);
}

std::string WebNetwork::fileText() { return m_editor.fileText().value_or(std::string()); }

std::string WebNetwork::tableCsv(int table) const { return m_editor.tableCsv(kindOf(table)); }

bool WebNetwork::downloadReport(bool trail) {
  const auto report = m_editor.reportText(m_clock.today(), trail);
  return report && m_files.write(report::networkReportFileName(), *report);
}

}  // namespace gaspipe::web
