#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MessageService.h"
#include "engine/THIMathParse.h"

namespace {

class CountingMessages : public gaspipe::MessageService {
public:
  void show(const gaspipe::Text& text, const gaspipe::Text&, gaspipe::MessageIcon) override { m_last = text; }
  gaspipe::Text m_last;
};

}  // namespace

// Input: one byte of settings (argument count, error event connected), then
// the formula text and the argument texts separated by zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int argumentCount = data[0] & 7;
  const bool eventConnected = (data[0] & 8) != 0;
  std::vector<std::string_view> pieces;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || rest[i] == '\0') {
      pieces.push_back(rest.substr(start, i - start));
      start = i + 1;
    }
  }

  gaspipe::THIMathParse element(argumentCount, pieces[0]);
  CountingMessages messages;
  element.setMessageService(&messages);
  int events = 0;
  if (eventConnected) element.onError = [&events](int) { ++events; };
  for (int k = 1; k <= argumentCount; ++k) {
    if (static_cast<std::size_t>(k) < pieces.size()) {
      const gaspipe::Text text(pieces[static_cast<std::size_t>(k)]);
      element.setSource(k, [text] { return gaspipe::TData::text(text); });
      element.setParametrisedSource(k, [text](const gaspipe::TData& x) {
        return text.empty() ? gaspipe::TData() : gaspipe::TData::real(x.toReal());
      });
    }
  }

  for (int round = 0; round < 2; ++round) {
    element.calculate(gaspipe::TData::text("5"));
    if (element.errorKind() == gaspipe::THIMathParse::NoError) {
      if (!std::isfinite(element.result()) || element.position() != -1) std::abort();
      if (!element.readResult().isReal()) std::abort();
    } else {
      // The reported position never lies beyond the text.
      if (element.position() < 0 || element.position() > static_cast<int>(pieces[0].size())) std::abort();
      if (!element.readResult().isMathError()) std::abort();
    }
  }
  if (eventConnected && !messages.m_last.empty()) std::abort();
  return 0;
}
