#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Cp1251.h"
#include "pipeflow/SectionState.h"
#include "hydraulic/HydraulicPage.h"
#include "ui/RecordingMessageService.h"

namespace gaspipe {

// Readable failure output for recorded boxes.
inline void PrintTo(const RecordingMessageService::Message& message, std::ostream* out) {
  *out << "{" << fromCp1251(message.caption) << ": " << fromCp1251(message.text)
       << (message.icon == MessageIcon::Question ? " (question)" : "") << "}";
}

}  // namespace gaspipe

namespace gaspipe::test {

using Message = RecordingMessageService::Message;

inline Message dataError() {
  return {toCp1251("Проверьте правильность исходных данных!"), toCp1251("ОШИБКА!"), MessageIcon::None};
}
inline Message resultError() {
  return {toCp1251("Проверьте правильность исходных данных!"), toCp1251("ОШИБКА!!!"), MessageIcon::None};
}
inline Message noSuchDiameter() {
  return {toCp1251("Таких диаметров не существует! Может стоит проложить две параллельные ветки?"), Text(),
          MessageIcon::Question};
}

// One freshly started hydraulic page with recorded message boxes and what it
// tells: "coefficients" (a refresh ended), "low" or "mediumHigh" (a pressure
// mode chosen), "pressure <text>" (the average pressure), "ended" (a cycle).
struct HydraulicPageHarness {
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  HydraulicPage page{state, services};
  std::vector<std::string> events;

  HydraulicPageHarness() {
    page.onCoefficientsRefreshed = [this] { events.push_back("coefficients"); };
    page.onPressureModeChosen = [this](PressureMode mode) {
      events.push_back(mode == PressureMode::Low ? "low" : "mediumHigh");
    };
    page.onAveragePressure = [this](const Value& pressure) { events.push_back("pressure " + pressure.toText()); };
    page.onCalculationEnded = [this] { events.push_back("ended"); };
  }

  // Acts as a user would: category, material, then the typed fields.
  void choose(int category, int material) {
    if (category >= 0) page.categoryList().choose(category);
    if (material >= 0) page.materialList().choose(material);
  }
};

}  // namespace gaspipe::test
