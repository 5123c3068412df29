/*
 * Splits and rejoins report text on CR line ends and replaces keys. A lone LF stays inside its
 * line, and after a round trip every line ends in CR LF.
 */
#include "report/DocumentText.h"

namespace gaspipe::report {

std::vector<Text> splitLines(std::string_view text) {
  std::vector<Text> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t cr = text.find('\r', pos);
    if (cr == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, cr - pos));
    pos = cr + 1;
    // Only an LF directly after the CR is consumed, so "a\r\n\nb" gives "a" and "\nb".
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

Text joinLines(const std::vector<Text>& lines) {
  std::size_t size = 0;
  for (const Text& line : lines) size += line.size() + 2;
  Text joined;
  joined.reserve(size);
  for (const Text& line : lines) {
    joined += line;
    joined += "\r\n";
  }
  return joined;
}

Text replaceAll(std::string_view text, std::string_view key, std::string_view value) {
  // An empty key would match at every position without moving forward, so the text is returned
  // unchanged.
  if (key.empty()) return Text(text);
  Text result;
  result.reserve(text.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t found = text.find(key, pos);
    if (found == std::string_view::npos) break;
    result.append(text.substr(pos, found - pos));
    result.append(value);
    // Searching resumes after the whole key, so matches never overlap: "aaa" with key "aa" gives
    // the value followed by "a".
    pos = found + key.size();
  }
  result.append(text.substr(pos));
  return result;
}

}  // namespace gaspipe::report
