#include "web/PageLayout.h"

#include <array>

#include "cli/JsonWriter.h"
#include "engine/Cp1251.h"
#include "resources/Resources.h"

namespace gaspipe::web {

namespace {

using cli::jsonString;

constexpr std::array kControls{
    ControlPlace{"tabControl", "", Look::TabControl, 5, 5, 432, 495},
    ControlPlace{"calculateButton", "", Look::FlatButton, 15, 275, 185, 25, "Рассчитать", "Выполнить расчет", 12,
                 true},
    ControlPlace{"siteButton", "", Look::FlatButton, 213, 275, 203, 25, "Ворнекс",
                 "Нажав кнопку Вы посетите сайт разработчиков программы."},

    ControlPlace{"velocityPage", "", Look::Page, 11, 30, 420, 464},
    ControlPlace{"velocityInputGroup", "velocityPage", Look::Group, 5, 5, 404, 101, "Исходные данные"},
    ControlPlace{"velocityPressureLabel", "velocityInputGroup", Look::Label, 27, 12, 153, 27},
    ControlPlace{"velocityPressureField", "velocityInputGroup", Look::InputField, 27, 38, 140, 20, {}, {}, 8, false,
                 "velocityPressureLabel"},
    ControlPlace{"velocityDiameterLabel", "velocityInputGroup", Look::Label, 27, 62, 143, 15},
    ControlPlace{"velocityDiameterField", "velocityInputGroup", Look::InputField, 27, 76, 140, 20, {}, {}, 8, false,
                 "velocityDiameterLabel"},
    ControlPlace{"velocityFlowLabel", "velocityInputGroup", Look::Label, 212, 34, 118, 42},
    ControlPlace{"velocityFlowField", "velocityInputGroup", Look::InputField, 212, 76, 110, 20, {}, {}, 8, false,
                 "velocityFlowLabel"},
    ControlPlace{"velocityHelpBox", "velocityPage", Look::HelpBox, 5, 125, 404, 100},
    ControlPlace{"velocityResultGroup", "velocityPage", Look::Group, 5, 300, 404, 152, "Результат расчета"},
    ControlPlace{"velocityVelocityLabel", "velocityResultGroup", Look::Label, 27, 13, 118, 17},
    ControlPlace{"velocityVelocityField", "velocityResultGroup", Look::ResultField, 27, 27, 125, 20, {}, {}, 8, false,
                 "velocityVelocityLabel"},
    ControlPlace{"velocityReynoldsLabel", "velocityResultGroup", Look::Label, 212, 13, 100, 17},
    ControlPlace{"velocityReynoldsField", "velocityResultGroup", Look::ResultField, 212, 27, 140, 20, {}, {}, 8,
                 false, "velocityReynoldsLabel"},
    ControlPlace{"velocityPressureDropCaption", "velocityResultGroup", Look::Label, 212, 44, 139, 27},
    ControlPlace{"velocityPressureDropField", "velocityResultGroup", Look::ResultField, 212, 72, 140, 20, {}, {}, 8,
                 false, "velocityPressureDropCaption"},
    ControlPlace{"velocitySpecificLossLabel", "velocityResultGroup", Look::Label, 27, 55, 136, 12},
    ControlPlace{"velocitySpecificLossField", "velocityResultGroup", Look::ResultField, 27, 71, 125, 20, {}, {}, 8,
                 false, "velocitySpecificLossLabel"},
    ControlPlace{"velocityPrintButton", "velocityResultGroup", Look::PrintButton, 3, 95, 392, 22, "Вывод на печать",
                 "Вывести результаты расчета на печать", 10},
    ControlPlace{"velocityReportProgress", "velocityResultGroup", Look::ProgressBar, 5, 122, 390, 20},

    ControlPlace{"hydraulicPage", "", Look::Page, 15, 31, 420, 464},
    ControlPlace{"hydraulicInputGroup", "hydraulicPage", Look::Group, 5, 0, 404, 232, "Исходные данные"},
    ControlPlace{"hydraulicCategoryLabel", "hydraulicInputGroup", Look::Label, 131, 14, 83, 16},
    ControlPlace{"hydraulicCategoryList", "hydraulicInputGroup", Look::List, 25, 30, 345, 21, {},
                 "Выбор категории сети", 8, false, "hydraulicCategoryLabel"},
    ControlPlace{"hydraulicLossLabel", "hydraulicInputGroup", Look::Label, 27, 57, 122, 27},
    ControlPlace{"hydraulicLossField", "hydraulicInputGroup", Look::InputField, 25, 87, 120, 20, {},
                 "Выбор допустимых потерь давления в зависимости от категории сети", 8, false, "hydraulicLossLabel"},
    ControlPlace{"hydraulicPressureLabel", "hydraulicInputGroup", Look::Label, 212, 57, 154, 27},
    ControlPlace{"hydraulicPressureUnitLabel", "hydraulicInputGroup", Look::Label, 333, 67, 33, 17},
    ControlPlace{"hydraulicPressureField", "hydraulicInputGroup", Look::InputField, 212, 87, 155, 20, {},
                 "Выбор давления в сети среднего и высокого давлений", 8, false, "hydraulicPressureLabel"},
    ControlPlace{"hydraulicFlowLabel", "hydraulicInputGroup", Look::Label, 27, 108, 117, 42},
    ControlPlace{"hydraulicFlowField", "hydraulicInputGroup", Look::InputField, 25, 150, 120, 20, {},
                 "расчетный расход газа, м3/час, для нормальных условий", 8, false, "hydraulicFlowLabel"},
    ControlPlace{"hydraulicMaterialLabel", "hydraulicInputGroup", Look::Label, 212, 130, 122, 12},
    ControlPlace{"hydraulicMaterialList", "hydraulicInputGroup", Look::List, 212, 149, 155, 21, {},
                 "Выбор материала проектируемого газопровода", 8, false, "hydraulicMaterialLabel"},
    ControlPlace{"hydraulicDensityLabel", "hydraulicInputGroup", Look::Label, 212, 173, 155, 27, {}, {}, 7},
    ControlPlace{"hydraulicDensityField", "hydraulicInputGroup", Look::InputField, 212, 203, 155, 20, {},
                 "Плотность газа", 8, false, "hydraulicDensityLabel"},
    ControlPlace{"hydraulicLengthLabel", "hydraulicInputGroup", Look::Label, 27, 188, 122, 12},
    ControlPlace{"hydraulicLengthField", "hydraulicInputGroup", Look::InputField, 25, 203, 120, 20, {},
                 "Длина проектируемого газопровода", 8, false, "hydraulicLengthLabel"},
    ControlPlace{"hydraulicResultGroup", "hydraulicPage", Look::Group, 5, 297, 404, 152, "Результат расчета"},
    ControlPlace{"hydraulicDesignDiameterLabel", "hydraulicResultGroup", Look::Label, 27, 15, 132, 12},
    ControlPlace{"hydraulicDesignDiameterField", "hydraulicResultGroup", Look::ResultField, 27, 33, 130, 20, {},
                 "Расчетный диаметр газопровода", 8, false, "hydraulicDesignDiameterLabel"},
    ControlPlace{"hydraulicStandardDiameterLabel", "hydraulicResultGroup", Look::Label, 27, 54, 125, 17},
    ControlPlace{"hydraulicStandardDiameterField", "hydraulicResultGroup", Look::ResultField, 27, 70, 130, 20, {},
                 "Расчетный диаметр газопровода приведенный к стандартному ряду", 8, false,
                 "hydraulicStandardDiameterLabel"},
    ControlPlace{"hydraulicSpecificLossCaption", "hydraulicResultGroup", Look::Label, 27, 98, 136, 12},
    ControlPlace{"hydraulicSpecificLossField", "hydraulicResultGroup", Look::ResultField, 27, 116, 130, 20, {},
                 "Удельные потери давления: для сетей низкого давления^Р (Па/м), для сетей среднего и высокого "
                 "давлений ^Р (МПа/м)",
                 8, false, "hydraulicSpecificLossCaption"},
    ControlPlace{"hydraulicVelocityLabel", "hydraulicResultGroup", Look::Label, 212, 19, 115, 15},
    ControlPlace{"hydraulicVelocityField", "hydraulicResultGroup", Look::ResultField, 212, 34, 140, 20, {},
                 "Расчетная скорость газа газопровода из стандартного ряда", 8, false, "hydraulicVelocityLabel"},
    ControlPlace{"hydraulicReynoldsLabel", "hydraulicResultGroup", Look::Label, 212, 53, 100, 17},
    ControlPlace{"hydraulicReynoldsField", "hydraulicResultGroup", Look::ResultField, 212, 70, 140, 20, {}, {}, 8,
                 false, "hydraulicReynoldsLabel"},
    ControlPlace{"hydraulicPressureDropCaption", "hydraulicResultGroup", Look::Label, 212, 89, 147, 27},
    ControlPlace{"hydraulicPressureDropField", "hydraulicResultGroup", Look::ResultField, 212, 116, 140, 20, {}, {},
                 8, false, "hydraulicPressureDropCaption"},
};

constexpr std::string_view kLooks[] = {"tabControl", "page",        "group",      "label",
                                       "inputField", "resultField", "list",       "helpBox",
                                       "printButton", "flatButton", "progressBar"};

// A text resource for the view: UTF-8 with "\n" line ends.
std::string pageText(std::string_view cp1251) {
  std::string text = fromCp1251(cp1251);
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += {kDigits[n >> 18], kDigits[n >> 12 & 63], kDigits[n >> 6 & 63], kDigits[n & 63]};
  }
  if (i + 1 == bytes.size()) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kDigits[n >> 18], kDigits[n >> 12 & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += {kDigits[n >> 18], kDigits[n >> 12 & 63], kDigits[n >> 6 & 63], '='};
  }
  return out;
}

std::string iconUrl(std::string_view icoFile) { return "data:image/x-icon;base64," + base64(icoFile); }

std::string rect(int left, int top, int width, int height) {
  return "[" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) + ", " +
         std::to_string(height) + "]";
}

std::string controlJson(const ControlPlace& place) {
  std::string json = "{\"name\": " + jsonString(place.name) + ", \"parent\": " + jsonString(place.parent) +
                     ", \"look\": " + jsonString(kLooks[static_cast<int>(place.look)]) +
                     ", \"rect\": " + rect(place.left, place.top, place.width, place.height);
  if (!place.caption.empty()) json += ", \"caption\": " + jsonString(place.caption);
  if (!place.hint.empty()) json += ", \"hint\": " + jsonString(place.hint);
  if (place.pointSize != 8) json += ", \"pointSize\": " + std::to_string(static_cast<int>(place.pointSize));
  if (place.bold) json += ", \"bold\": true";
  if (!place.namedBy.empty()) json += ", \"namedBy\": " + jsonString(place.namedBy);
  return json + "}";
}

}  // namespace

std::span<const ControlPlace> controlPlaces() { return kControls; }

std::string layoutJson() {
  std::string json = "{";
  json += "\"mainWindow\": {\"caption\": " + jsonString("Расчет диаметра газопровода. Версия 4.62") +
          ", \"rect\": " + rect(20, 105, 451, 561) + ", \"icon\": " + jsonString(iconUrl(resources::mainIcon())) + "}";
  json += ", \"menu\": [" + jsonString("О программе") + ", " + jsonString("Лицензионное соглашение") + ", " +
          jsonString("Настройки") + "]";
  json += ", \"tabs\": [" + jsonString("Гидравлический расчет     ") + ", " +
          jsonString("Расчет скорости газа         ") + "]";
  json += ", \"help\": {\"caption\": " + jsonString("Помощь") + ", \"rect\": " + rect(35, 105, 643, 496) +
          ", \"text\": " + jsonString(pageText(resources::helpText())) + "}";
  json += ", \"licence\": {\"caption\": " + jsonString("Лицензионное соглашение") + ", \"rect\": " +
          rect(35, 105, 502, 382) + ", \"text\": " + jsonString(pageText(resources::licenceText())) + "}";
  json += ", \"settings\": {\"caption\": " + jsonString("Настройки") + ", \"rect\": " + rect(35, 105, 242, 90) +
          ", \"box\": {\"caption\": " + jsonString("Отключить загрузочную заставку") + ", \"rect\": " +
          rect(5, 10, 205, 20) + "}}";
  json += ", \"splash\": {\"rect\": " + rect(100, 300, 819, 362) + ", \"paintBox\": " + rect(15, 5, 705, 430) +
          ", \"icon\": " + jsonString(iconUrl(resources::splashIcon())) + "}";
  json += ", \"velocityHelp\": " + jsonString(pageText(resources::velocityHelp()));
  json += ", \"controls\": [";
  bool first = true;
  for (const ControlPlace& place : kControls) {
    if (!first) json += ", ";
    first = false;
    json += controlJson(place);
  }
  return json + "]}";
}

}  // namespace gaspipe::web
