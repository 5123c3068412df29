/*
 * Reads the material column in either Russian words or the file's keywords, and writes it back
 * both ways. Matching is done on a trimmed, lowered cell. The lowering is done byte by byte here,
 * with no locale involved.
 */
#include "netedit/MaterialCell.h"

#include "netedit/CsvText.h"

namespace gaspipe::netedit {
namespace {

// Lower case for Latin and Russian letters in UTF-8; any other byte as it is.
std::string lowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 'A' && byte <= 'Z') {
      lower += static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    // A capital Cyrillic letter is two bytes starting with 0xD0. Lowering may move it to the 0xD1
    // lead byte, so both bytes are written.
    if (byte == 0xD0 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x90 && next <= 0x9F) {  // А–П to а–п
        lower += static_cast<char>(0xD0);
        lower += static_cast<char>(next + 0x20);
        ++i;
        continue;
      }
      if (next >= 0xA0 && next <= 0xAF) {  // Р–Я to р–я
        lower += static_cast<char>(0xD1);
        lower += static_cast<char>(next - 0x20);
        ++i;
        continue;
      }
      if (next == 0x81) {  // Ё to ё
        lower += "\xD1\x91";
        ++i;
        continue;
      }
    }
    lower += static_cast<char>(byte);
  }
  return lower;
}

}  // namespace

std::optional<flow::PipeMaterial> materialOfCell(std::string_view cell) {
  const std::string word = lowerCase(trimmedCell(cell));
  if (word == "сталь") return flow::PipeMaterial::Steel;
  if (word == "полиэтилен") return flow::PipeMaterial::Polyethylene;
  // The Russian words are checked first; any other text is left to the core's own material names.
  return flow::pipeMaterialFromName(word);
}

std::string_view materialCellText(flow::PipeMaterial material) {
  return material == flow::PipeMaterial::Steel ? "сталь" : "полиэтилен";
}

std::string materialKeywordOf(std::string_view cell) {
  // An unknown material keeps its text as typed, so the core's reader reports it.
  if (const auto material = materialOfCell(cell)) return std::string(flow::pipeMaterialName(*material));
  return std::string(cell);
}

}  // namespace gaspipe::netedit
