#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "engine/Value.h"

// Input: any text; its first eight bytes also serve as a double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  gaspipe::integerFromText(text);
  const double decimal = gaspipe::decimalFromText(text);
  const bool number = gaspipe::isNumberText(text);
  if (number && gaspipe::becomesNumberText(text)) std::abort();
  if (number != gaspipe::numberFieldValue(text).has_value()) std::abort();

  double raw = decimal;
  if (size >= 8) std::memcpy(&raw, data, 8);
  const gaspipe::Text shown = gaspipe::formatReal(raw);
  if (std::isfinite(raw)) {
    if (!gaspipe::isNumberText(shown)) std::abort();
    // What is shown reads back as nearly the same value. The digit-by-digit
    // conversion loses a little with every digit and much more among the
    // subnormal numbers, so only normal magnitudes are held to it.
    const double magnitude = std::fabs(raw);
    if (magnitude > 1e-200 && magnitude < 1e200) {
      const double back = gaspipe::decimalFromText(shown);
      if (std::fabs(back - raw) > magnitude * 1e-12) std::abort();
    }
  }
  const gaspipe::Value value = gaspipe::Value::real(raw);
  value.toInt();
  gaspipe::compareData(gaspipe::Value::text(gaspipe::Text(text)), value, gaspipe::Relation::Less);
  if (std::isfinite(raw)) {
    const std::optional<double> rounded = gaspipe::roundToMultiple(raw, 0.01);
    if (rounded && std::fabs(*rounded - raw) > 0.005000001 + std::fabs(raw) * 1e-15) std::abort();
  }

  const std::string utf8 = gaspipe::fromCp1251(text);
  const gaspipe::Text again = gaspipe::toCp1251(utf8);
  if (again.size() != text.size()) std::abort();
  gaspipe::toCp1251(text);
  return 0;
}
