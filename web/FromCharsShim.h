#pragma once

// em++'s C++ library reads integers with std::from_chars but not doubles. The
// browser build is given the double overload here, on the C library's
// correctly rounded strtod, accepting exactly what std::from_chars accepts in
// the general format: an optional minus, no leading space or plus, no
// hexadecimal; a value out of range is refused and the target left alone.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  if (digits == last || hex || !(*digits == '.' || (*digits >= '0' && *digits <= '9') || *digits == 'i' ||
                                 *digits == 'I' || *digits == 'n' || *digits == 'N')) {
    return {first, errc::invalid_argument};
  }
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc()};
}

}  // namespace std
