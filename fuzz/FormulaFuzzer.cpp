#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CompiledFormula.h"
#include "engine/MessageService.h"
#include "engine/Formula.h"

namespace {

class RecordingMessages : public gaspipe::MessageService {
public:
  void show(const gaspipe::Text& text, const gaspipe::Text&, gaspipe::MessageIcon) override { m_last = text; }
  gaspipe::Text m_last;
};

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// One formula element with argument sources that give the argument texts and
// record every read (plain reads as k, parametrised ones as -k).
struct Side {
  gaspipe::Formula element;
  RecordingMessages messages;
  std::vector<int> reads;
  int events = 0;

  Side(int argumentCount, std::string_view formula, gaspipe::Formula::Reading reading, bool eventConnected,
       const std::vector<std::string_view>& pieces)
      : element(argumentCount, formula, reading) {
    element.setMessageService(&messages);
    if (eventConnected) element.onError = [this](int) { ++events; };
    for (int k = 1; k <= argumentCount; ++k) {
      if (static_cast<std::size_t>(k) < pieces.size()) {
        const gaspipe::Text text(pieces[static_cast<std::size_t>(k)]);
        element.setSource(k, [this, k, text] {
          reads.push_back(k);
          return gaspipe::Value::text(text);
        });
        element.setParametrisedSource(k, [this, k, text](const gaspipe::Value& x) {
          reads.push_back(-k);
          return text.empty() ? gaspipe::Value() : gaspipe::Value::real(x.toReal());
        });
      }
    }
  }
};

}  // namespace

// Input: one byte of settings (argument count, error event connected), then
// the formula text and the argument texts separated by zero bytes. The
// formula is evaluated twice by an element that runs its compiled program and
// by one that reads its text, and by the compiled program on the argument
// values; every observable must agree.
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

  using Reading = gaspipe::Formula::Reading;
  Side compiled(argumentCount, pieces[0], Reading::Compiled, eventConnected, pieces);
  Side text(argumentCount, pieces[0], Reading::Text, eventConnected, pieces);
  const gaspipe::CompiledFormula program = gaspipe::CompiledFormula::compile(pieces[0], argumentCount);
  // The values the sources give, where every argument has one.
  std::vector<double> values;
  for (int k = 1; k <= argumentCount && static_cast<std::size_t>(k) < pieces.size(); ++k)
    values.push_back(gaspipe::Value::text(gaspipe::Text(pieces[static_cast<std::size_t>(k)])).toReal());
  const bool everyArgumentHasSource = static_cast<int>(values.size()) == argumentCount;

  for (int round = 0; round < 2; ++round) {
    const double previous = text.element.position() >= 0 ? 0.0 : text.element.result();
    compiled.element.calculate(gaspipe::Value::text("5"));
    text.element.calculate(gaspipe::Value::text("5"));
    const gaspipe::Formula& c = compiled.element;
    const gaspipe::Formula& t = text.element;
    if (c.errorKind() != t.errorKind() || c.position() != t.position() || bits(c.result()) != bits(t.result()))
      std::abort();
    if (compiled.reads != text.reads || compiled.events != text.events || compiled.messages.m_last != text.messages.m_last)
      std::abort();
    for (int k = 1; k <= argumentCount; ++k) {
      const std::optional<double> a = c.argumentValue(k);
      const std::optional<double> b = t.argumentValue(k);
      if (a.has_value() != b.has_value() || (a && bits(*a) != bits(*b))) std::abort();
    }
    if (c.errorKind() == gaspipe::Formula::NoError) {
      if (!std::isfinite(c.result()) || c.position() != -1) std::abort();
      if (!c.readResult().isReal()) std::abort();
    } else {
      // The reported position never lies beyond the text.
      if (c.position() < 0 || c.position() > static_cast<int>(pieces[0].size())) std::abort();
      if (!c.readResult().isMathError()) std::abort();
    }

    bool parametrised = false;
    for (const int r : text.reads) parametrised = parametrised || r < 0;
    if (everyArgumentHasSource && !parametrised) {
      const gaspipe::FormulaOutcome o = program.evaluate(values, previous);
      if (o.errorKind != t.errorKind() || o.position != t.position()) std::abort();
      if (o.errorKind == gaspipe::formula::NoError && bits(o.value) != bits(t.result())) std::abort();
    }
    compiled.reads.clear();
    text.reads.clear();
  }
  if (eventConnected && !compiled.messages.m_last.empty()) std::abort();
  return 0;
}
