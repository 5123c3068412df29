#pragma once

#include <string_view>
#include <vector>

#include "FakePlatform.h"
#include "engine/Cp1251.h"
#include "engine/SharedValues.h"
#include "hydraulic/HydraulicPage.h"
#include "ui/RecordingMessageService.h"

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

// One freshly started hydraulic page over the fake platform, its outputs recorded.
struct HydraulicPageHarness : FakePlatform {
  struct Output {
    int index;
    Value value;
  };

  SharedValues globals;
  HydraulicPage page{globals, services};
  std::vector<Output> outputs;

  HydraulicPageHarness() {
    page.onOutput = [this](int index, const Value& value) { outputs.push_back({index, value}); };
  }

  // The value of a named shared value; name is UTF-8.
  Value shared(std::string_view name) const {
    const SharedValues::Entry* entry = globals.find(toCp1251(name));
    return entry != nullptr ? entry->value : Value::unconnected();
  }
  void writeShared(std::string_view name, const Value& value) { SharedValue(globals, toCp1251(name)).write(value); }

  std::vector<int> outputIndexes() const {
    std::vector<int> indexes;
    for (const Output& output : outputs) indexes.push_back(output.index);
    return indexes;
  }

  // Acts as a user would: category, material, then the typed fields.
  void choose(int category, int material) {
    if (category >= 0) page.categoryList().choose(category);
    if (material >= 0) page.materialList().choose(material);
  }
};

}  // namespace gaspipe::test
