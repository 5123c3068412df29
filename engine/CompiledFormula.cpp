#include "engine/CompiledFormula.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BitCast.h"
#include "engine/FormulaParser.h"

namespace gaspipe {

using formula::Operation;

namespace {

// The instructions of a program. Each computes one value from the slots a and
// b of the evaluation's frame into the slot target; every value but that of
// Fail and Return is checked, and one that is not finite ends the evaluation
// with a calculation error at the instruction's position.
enum class Op : std::uint8_t {
  Add, Subtract, Multiply, Divide, Negate,
  // the four rules with the constant c as the right operand, or (ConstantMinus
  // and ConstantOver) as the left one
  AddConstant, SubtractConstant, MultiplyConstant, DivideByConstant, ConstantMinus, ConstantOver,
  Binary, Unary,  // every other operation, through applyBinary and applyUnary
  Argument,       // the first use of plain argument k
  Parametrised, Item, Item2,  // %k(a), %k[a], %k[a, b]
  Fail,           // ends with error kind k
  Return          // ends with the value of slot a
};

struct Instruction {
  Op op;
  Operation operation;
  std::int32_t position;  // where the reading of the text does the same
  std::uint32_t a;
  std::uint32_t b;
  std::uint32_t target;
  std::uint32_t k;
  double c = 0.0;
};

// Frames of up to this many slots lie on the stack; the program's formulas
// need a few dozen.
constexpr std::uint32_t kInlineFrame = 96;

// Programs of texts up to this long are kept for reuse.
constexpr std::size_t kLongestKeptText = 1024;
constexpr std::size_t kKeptPrograms = 32;

}  // namespace

// The frame of an evaluation: slot 0 the previous result, slots 1 to n the
// arguments, then the constants, then the intermediate values.
struct CompiledFormula::Program {
  std::string text;  // with the end marker
  std::vector<Instruction> code;
  std::vector<double> constants;
  int argumentCount = 0;
  std::uint32_t frameSize = 0;
};

// The actions of the formula grammar that write a program instead of
// computing. Operations on constants are done at once; an operation on
// constants that fails, like a syntax error, becomes a Fail instruction
// where the reading of the text would meet it. Intermediate values take
// slots like a stack: an operation's operands are always the newest ones.
class CompiledFormula::Compiler {
public:
  // An operand, in one word so that it stays in a register through the
  // recursion of the grammar: a constant (by its index among the values seen
  // while compiling), a slot (%0 and the arguments) or an intermediate value
  // (by its rank among the live ones).
  enum class Kind : std::uint32_t { Constant = 0, Slot = 1u << 30, Intermediate = 2u << 30 };
  using Value = std::uint32_t;

  // The vectors get room enough at once for the formulas a person writes, so
  // that compiling one takes a few allocations.
  Compiler(std::string_view text, int argumentCount) {
    m_program.text.reserve(text.size() + 1);
    m_program.text.append(text);
    m_program.text += formula::kEndMarker;
    m_program.argumentCount = argumentCount;
    m_program.code.reserve(text.size() / 4 + 4);
    m_program.constants.reserve(8);
  }
  const char* text() const { return m_program.text.c_str(); }

  Value none() { return constant(0.0); }
  GASPIPE_OUTSIDE_RECURSION Value constant(double value) {
    m_values.push_back(value);
    return make(Kind::Constant, static_cast<std::uint32_t>(m_values.size() - 1));
  }
  Value previousResult() { return make(Kind::Slot, 0); }

  GASPIPE_OUTSIDE_RECURSION Value argument(int k, int position, int&) {
    const auto slot = static_cast<std::uint32_t>(k);
    if (firstUse(slot)) emit({Op::Argument, Operation::Add, position, 0, 0, slot, slot});
    return make(Kind::Slot, slot);
  }

  GASPIPE_OUTSIDE_RECURSION Value parametrised(int k, Value parameter, int position) {
    const std::uint32_t a = use(parameter);
    return emitValue({Op::Parametrised, Operation::Add, position, a, 0, 0, static_cast<std::uint32_t>(k)});
  }

  GASPIPE_OUTSIDE_RECURSION Value item(int k, Value first, bool twoDimensional, Value second, int position) {
    const std::uint32_t a = use(first);
    const std::uint32_t b = twoDimensional ? use(second) : 0;
    return emitValue({twoDimensional ? Op::Item2 : Op::Item, Operation::Add, position, a, b, 0, static_cast<std::uint32_t>(k)});
  }

  GASPIPE_OUTSIDE_RECURSION Value binary(Operation op, Value a, Value b, int position) {
    if (isConstant(a) && isConstant(b)) return constant(formula::applyBinary(op, valueOf(a), valueOf(b)));
    if (isConstant(a) || isConstant(b)) {
      // Sums and products are the same with their operands swapped, to the bit.
      const bool left = isConstant(a);
      const Value other = left ? b : a;
      const double c = valueOf(left ? a : b);
      Op code = Op::Binary;
      switch (op) {
        case Operation::Add: code = Op::AddConstant; break;
        case Operation::Subtract: code = left ? Op::ConstantMinus : Op::SubtractConstant; break;
        case Operation::Multiply: code = Op::MultiplyConstant; break;
        case Operation::Divide: code = left ? Op::ConstantOver : Op::DivideByConstant; break;
        default: break;
      }
      if (code != Op::Binary) return emitValue({code, op, position, use(other), 0, 0, 0, c});
    }
    Op code = Op::Binary;
    switch (op) {
      case Operation::Add: code = Op::Add; break;
      case Operation::Subtract: code = Op::Subtract; break;
      case Operation::Multiply: code = Op::Multiply; break;
      case Operation::Divide: code = Op::Divide; break;
      default: break;
    }
    const std::uint32_t first = use(a);
    const std::uint32_t second = use(b);
    return emitValue({code, op, position, first, second, 0, 0});
  }

  GASPIPE_OUTSIDE_RECURSION Value unary(Operation op, Value a, int position) {
    if (isConstant(a)) return constant(formula::applyUnary(op, valueOf(a)));
    const std::uint32_t operand = use(a);
    return emitValue({op == Operation::Negate ? Op::Negate : Op::Unary, op, position, operand, 0, 0, 0});
  }

  bool failed(Value value) const { return isConstant(value) && formula::failed(valueOf(value)); }

  GASPIPE_OUTSIDE_RECURSION void fail(int kind, int position) {
    emit({Op::Fail, Operation::Add, position, 0, 0, 0, static_cast<std::uint32_t>(kind)});
    m_failed = true;
  }

  void finish(Value result) {
    const std::uint32_t slot = use(result);
    emit({Op::Return, Operation::Add, -1, slot, 0, 0, 0});
  }

  // Gives the constants and the intermediate values their places in the frame.
  std::shared_ptr<const Program> program() {
    const auto constantsAt = static_cast<std::uint32_t>(m_program.argumentCount) + 1;
    const auto intermediatesAt = constantsAt + static_cast<std::uint32_t>(m_program.constants.size());
    const auto place = [&](std::uint32_t& slot) {
      if (slot & kIntermediateTag)
        slot = intermediatesAt + (slot & ~kIntermediateTag);
      else if (slot & kConstantTag)
        slot = constantsAt + (slot & ~kConstantTag);
    };
    for (Instruction& i : m_program.code) {
      place(i.a);
      place(i.b);
      place(i.target);
    }
    m_program.frameSize = intermediatesAt + m_mostIntermediates;
    return std::make_shared<const Program>(std::move(m_program));
  }

private:
  static constexpr std::uint32_t kIntermediateTag = 1u << 31;
  static constexpr std::uint32_t kConstantTag = 1u << 30;
  // Equal constants share a slot when they are among the first few.
  static constexpr std::size_t kSharedConstants = 64;

  Program m_program;
  std::vector<double> m_values;  // of the constants seen, folded ones included
  // The arguments used so far: the first 64 as bits, the rest in a vector.
  std::uint64_t m_firstArgumentsUsed = 0;
  std::vector<bool> m_laterArgumentsUsed;
  std::uint32_t m_intermediates = 0;  // live now
  std::uint32_t m_mostIntermediates = 0;
  bool m_failed = false;  // nothing after a failure is ever run

  // Whether plain argument k is used for the first time, so that its source
  // is read here.
  bool firstUse(std::uint32_t k) {
    if (k < 64) {
      const std::uint64_t bit = std::uint64_t{1} << k;
      const bool first = (m_firstArgumentsUsed & bit) == 0;
      m_firstArgumentsUsed |= bit;
      return first;
    }
    if (m_laterArgumentsUsed.size() <= k) m_laterArgumentsUsed.resize(k + 1, false);
    const bool first = !m_laterArgumentsUsed[k];
    m_laterArgumentsUsed[k] = true;
    return first;
  }

  // The slot of an operand; an intermediate value's slot is free again once
  // the operation that uses it has been written.
  std::uint32_t use(Value value) {
    const std::uint32_t index = value & kIndexBits;
    switch (static_cast<Kind>(value & ~kIndexBits)) {
      case Kind::Constant: return kConstantTag | constantSlot(m_values[index]);
      case Kind::Slot: return index;
      default: --m_intermediates; return kIntermediateTag | index;
    }
  }
  static constexpr std::uint32_t kIndexBits = (1u << 30) - 1;
  static Value make(Kind kind, std::uint32_t index) { return static_cast<std::uint32_t>(kind) | index; }
  static bool isConstant(Value value) { return (value & ~kIndexBits) == 0; }
  double valueOf(Value value) const { return m_values[value & kIndexBits]; }

  // Equal by their bits, so that -0 keeps a slot of its own.
  std::uint32_t constantSlot(double value) {
    std::vector<double>& constants = m_program.constants;
    const auto bits = bitCast<std::uint64_t>(value);
    const std::size_t searched = std::min(constants.size(), kSharedConstants);
    for (std::size_t i = 0; i < searched; ++i)
      if (bitCast<std::uint64_t>(constants[i]) == bits) return static_cast<std::uint32_t>(i);
    constants.push_back(value);
    return static_cast<std::uint32_t>(constants.size() - 1);
  }

  void emit(const Instruction& instruction) {
    if (!m_failed) m_program.code.push_back(instruction);
  }
  // Emits an instruction whose value goes to a new intermediate slot.
  Value emitValue(Instruction instruction) {
    const std::uint32_t rank = m_intermediates++;
    m_mostIntermediates = std::max(m_mostIntermediates, m_intermediates);
    instruction.target = kIntermediateTag | rank;
    emit(instruction);
    return make(Kind::Intermediate, rank);
  }
};

namespace {

// Texts asked for lately on this thread, with their programs once compiled;
// replaced in turn.
struct KeptText {
  std::uint64_t summary = 0;  // of text and argument count, for a quick first test
  std::string text;
  int argumentCount = -1;
  std::shared_ptr<const CompiledFormula::Program> program;  // none while the text was only read
};

// Length, argument count and the last bytes of a text in one word, so that
// the search compares one word an entry and the bytes of one entry only.
std::uint64_t summaryOf(std::string_view text, int argumentCount) {
  std::uint64_t last = 0;
  const std::size_t n = std::min<std::size_t>(text.size(), 4);
  for (std::size_t i = 0; i < n; ++i) last = (last << 8) | static_cast<unsigned char>(text[text.size() - 1 - i]);
  return (static_cast<std::uint64_t>(text.size()) << 40) ^ (static_cast<std::uint64_t>(argumentCount) << 32) ^ last;
}

struct KeptTexts {
  std::array<KeptText, kKeptPrograms> entries;
  std::size_t next = 0;
  // The entries by their summary, so that a search, found or not, looks at
  // an entry or two: entry number + 1 in the first free place from the
  // summary's own one on, 0 for a free place. A quarter full at most.
  std::array<std::uint8_t, 4 * kKeptPrograms> places{};

  static_assert(4 * kKeptPrograms == 128, "a place is the top 7 bits of the mixed summary");
  static std::size_t placeOf(std::uint64_t summary) {
    return static_cast<std::size_t>((summary * 0x9E3779B97F4A7C15u) >> 57);
  }

  KeptText* find(std::string_view text, int argumentCount) {
    const std::uint64_t summary = summaryOf(text, argumentCount);
    for (std::size_t place = placeOf(summary);; place = (place + 1) % places.size()) {
      if (places[place] == 0) return nullptr;
      KeptText& e = entries[places[place] - 1u];
      if (e.summary == summary && e.argumentCount == argumentCount && e.text == text) return &e;
    }
  }
  KeptText& add(std::string_view text, int argumentCount) {
    KeptText& e = entries[next];
    next = (next + 1) % entries.size();
    e.summary = summaryOf(text, argumentCount);
    e.text.assign(text);
    e.argumentCount = argumentCount;
    e.program.reset();
    // Rare (a text's first time), so the places are simply laid out afresh.
    places.fill(0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].argumentCount < 0) continue;  // never used
      std::size_t place = placeOf(entries[i].summary);
      while (places[place] != 0) place = (place + 1) % places.size();
      places[place] = static_cast<std::uint8_t>(i + 1);
    }
    return e;
  }
};
thread_local KeptTexts t_kept;

}  // namespace

std::shared_ptr<const CompiledFormula::Program> CompiledFormula::build(std::string_view cp1251Text, int argumentCount) {
  Compiler compiler(cp1251Text, argumentCount);
  formula::FormulaParser<Compiler> parser(compiler.text(), argumentCount, compiler);
  Compiler::Value result{};
  if (parser.run(result)) compiler.finish(result);
  return compiler.program();
}

std::optional<CompiledFormula> CompiledFormula::kept(std::string_view cp1251Text, int argumentCount) {
  const KeptText* e = t_kept.find(cp1251Text, std::max(argumentCount, 0));
  if (e && e->program) return CompiledFormula(e->program);
  return std::nullopt;
}

CompiledFormula CompiledFormula::compile(std::string_view cp1251Text, int argumentCount) {
  argumentCount = std::max(argumentCount, 0);
  KeptText* e = t_kept.find(cp1251Text, argumentCount);
  if (e && e->program) return CompiledFormula(e->program);
  std::shared_ptr<const Program> program = build(cp1251Text, argumentCount);
  if (cp1251Text.size() <= kLongestKeptText) {
    if (!e) e = &t_kept.add(cp1251Text, argumentCount);
    e->program = program;
  }
  return CompiledFormula(std::move(program));
}

std::optional<CompiledFormula> CompiledFormula::compileIfRepeated(std::string_view cp1251Text, int argumentCount) {
  argumentCount = std::max(argumentCount, 0);
  if (cp1251Text.size() <= kLongestKeptText && !t_kept.find(cp1251Text, argumentCount)) {
    t_kept.add(cp1251Text, argumentCount);
    return std::nullopt;
  }
  return compile(cp1251Text, argumentCount);
}

int CompiledFormula::argumentCount() const { return m_program->argumentCount; }

std::string_view CompiledFormula::text() const {
  return std::string_view(m_program->text).substr(0, m_program->text.size() - 1);
}

FormulaOutcome CompiledFormula::evaluate(std::span<const double> arguments, double previousResult) const {
  return run<false>(arguments, nullptr, previousResult);
}

FormulaOutcome CompiledFormula::evaluate(FormulaArguments& arguments, double previousResult) const {
  return run<true>({}, &arguments, previousResult);
}

template <bool kFromSources>
FormulaOutcome CompiledFormula::run(std::span<const double> values, FormulaArguments* sources,
                                    double previousResult) const {
  const Program& program = *m_program;
  double inlineFrame[kInlineFrame];
  std::unique_ptr<double[]> largeFrame;
  double* f = inlineFrame;
  if (program.frameSize > kInlineFrame) {
    largeFrame = std::make_unique<double[]>(program.frameSize);
    f = largeFrame.get();
  }
  f[0] = previousResult;
  std::copy(program.constants.begin(), program.constants.end(), f + 1 + program.argumentCount);

  for (const Instruction* i = program.code.data();; ++i) {
    double value;
    switch (i->op) {
      case Op::Add: value = f[i->a] + f[i->b]; break;
      case Op::Subtract: value = f[i->a] - f[i->b]; break;
      case Op::Multiply: value = f[i->a] * f[i->b]; break;
      case Op::Divide: value = formula::divide(f[i->a], f[i->b]); break;
      case Op::Negate: value = -f[i->a]; break;
      case Op::AddConstant: value = f[i->a] + i->c; break;
      case Op::SubtractConstant: value = f[i->a] - i->c; break;
      case Op::MultiplyConstant: value = f[i->a] * i->c; break;
      case Op::DivideByConstant: value = formula::divide(f[i->a], i->c); break;
      case Op::ConstantMinus: value = i->c - f[i->a]; break;
      case Op::ConstantOver: value = formula::divide(i->c, f[i->a]); break;
      case Op::Binary: value = formula::applyBinary(i->operation, f[i->a], f[i->b]); break;
      case Op::Unary: value = formula::applyUnary(i->operation, f[i->a]); break;
      case Op::Argument:
        if constexpr (kFromSources) {
          int kind = formula::NoError;
          value = sources->read(static_cast<int>(i->k), kind);
          if (kind != formula::NoError) return {0.0, kind, i->position};
        } else {
          value = i->k <= values.size() ? values[i->k - 1] : 0.0;
        }
        break;
      case Op::Parametrised:
        if constexpr (kFromSources)
          value = sources->parametrised(static_cast<int>(i->k), f[i->a]);
        else
          value = 0.0;
        break;
      case Op::Item:
      case Op::Item2:
        if constexpr (kFromSources)
          value = sources->item(static_cast<int>(i->k), f[i->a], i->op == Op::Item2, f[i->b]);
        else
          value = formula::kFailed;
        break;
      case Op::Fail: return {0.0, static_cast<int>(i->k), i->position};
      default: return {f[i->a], formula::NoError, -1};
    }
    if (formula::failed(value)) return {0.0, formula::CalculationError, i->position};
    f[i->target] = value;
  }
}

}  // namespace gaspipe
