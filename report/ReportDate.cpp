#include "report/ReportDate.h"

#include <string>

#include "report/DocumentText.h"

namespace gaspipe::report {
namespace {

Text twoDigits(int value) {
  Text digits(value >= 0 && value < 10 ? "0" : "");
  digits += std::to_string(value);
  return digits;
}

}  // namespace

Text formatDate(std::string_view format, const LocalDate& date) {
  // The replaced parts are digits only, so the order Y, M, D never lets one
  // replacement feed the next.
  Text text = replaceAll(format, "Y", std::to_string(date.year));
  text = replaceAll(text, "M", twoDigits(date.month));
  return replaceAll(text, "D", twoDigits(date.day));
}

}  // namespace gaspipe::report
