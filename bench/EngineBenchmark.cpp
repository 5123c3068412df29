/*
 * Times the program's formulas five ways: the compiled program alone, muparser, the formula
 * element reading compiled or as text, and hand-written C++, all on the same arguments. A replaced
 * global operator new counts every allocation, and each benchmark reads the counter after its
 * setup, so only allocations in the timed loop are reported per iteration. main registers the five
 * benchmarks for each entry of formulas(), unless "--repeat=" asks for a plain loop instead.
 */
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/CompiledFormula.h"
#include "engine/Formula.h"

// Every heap allocation of the process is counted, so that a benchmark can
// report how many one request makes.
namespace {
std::atomic<long long> g_allocations{0};
}

// malloc(0) may return null, which would be taken for failure, so a zero-byte request asks for one
// byte.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both delete forms free, matching the malloc in operator new above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kPi = 3.141592653589793;

struct BenchFormula {
  const char* name;
  const char* text;
  std::vector<double> arguments;
  double (*direct)(const double* a);
};

// The program's formula texts with arguments of a typical section: flow 1144,
// density 0.72, length 41, standard diameter 150 mm, Reynolds number 186195.86.
const std::vector<BenchFormula>& formulas() {
  // Built once and never changed, so registered benchmarks can keep references to its entries;
  // each direct lambda computes the same value as its text.
  static const std::vector<BenchFormula> list = {
      {"Diameter", "(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10",
       {0.022, 1144, 0.72, 1.13, 1.75, 4.39, 4.75},
       [](const double* a) { return std::pow(((a[0] * a[1] * a[2]) * std::pow(a[3], a[4])) / a[5], 1 / a[6]) * 10; }},
      {"FrictionTurbulent", "1/((1.82*lg(%1)-1.64)^2)", {186195.86},
       [](const double* a) {
         const double t = 1.82 * std::log10(a[0]) - 1.64;
         return 1 / (t * t);
       }},
      {"FrictionBlasius", "0.3164/%1^0.25", {186195.86}, [](const double* a) { return 0.3164 / std::pow(a[0], 0.25); }},
      {"PressureDropLow", "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)", {0.0179, 1144, 0.72, 41, 150},
       [](const double* a) {
         const double d = a[4] / 10;
         return 626.1 * a[0] * (a[1] * a[1]) * a[2] * a[3] / (d * d * d * d * d);
       }},
      {"PressureDropHigh", "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)", {0.0179, 1144, 0.72, 41, 150, 1.0e6},
       [](const double* a) {
         const double d = a[4] * 0.1;
         return a[5] * a[0] * a[1] * a[1] * a[2] * a[3] * 1.1 / 81 / kPi / kPi / (d * d * d * d * d);
       }},
      {"Velocity", "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)", {1144, 150},
       [](const double* a) {
         const double d = a[1] * 0.001;
         return a[0] / ((kPi / 4) * d * d * 3600);
       }},
      {"VelocityUnderPressure", "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3", {1144, 150, 0.426},
       [](const double* a) {
         const double d = a[1] * 0.001;
         return (a[0] / ((kPi / 4) * d * d * 3600)) / 10 / a[2];
       }},
      {"SpecificLoss", "%1 *10 / (1.1 * %2)", {180, 41}, [](const double* a) { return a[0] * 10 / (1.1 * a[1]); }},
      {"Reynolds", "(0.0354 * %1) / (%2/10) / %3", {1144, 150, 1.43e-5},
       [](const double* a) { return (0.0354 * a[0]) / (a[1] / 10) / a[2]; }},
  };
  return list;
}

void reportAllocations(benchmark::State& state, long long before) {
  // kAvgIterations divides the total by the iteration count, giving allocations per calculate
  // request.
  state.counters["allocs_per_request"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

// One calculate request of the formula element, which runs its compiled
// program (or reads its text afresh), pulling each argument from a source.
void element(benchmark::State& state, const BenchFormula& f, gaspipe::Formula::Reading reading) {
  gaspipe::Formula element(static_cast<int>(f.arguments.size()), f.text, reading);
  for (std::size_t k = 0; k < f.arguments.size(); ++k) {
    const double value = f.arguments[k];
    // Source numbers start at 1, matching %1 in the text.
    element.setSource(static_cast<int>(k) + 1, [value] { return gaspipe::Value::real(value); });
  }
  double result = 0;
  element.onResult = [&result](const gaspipe::Value& value) { result = value.realPayload(); };
  // One untimed request checks the formula works and lets any first-call allocations fall before
  // the counter is read.
  element.calculate();
  if (element.errorKind() != gaspipe::Formula::NoError) state.SkipWithError("the formula failed");
  const long long before = g_allocations.load();
  for (auto _ : state) {
    element.calculate();
    benchmark::DoNotOptimize(result);
  }
  reportAllocations(state, before);
}

void textElement(benchmark::State& state, const BenchFormula& f) {
  element(state, f, gaspipe::Formula::Reading::Text);
}
void compiledElement(benchmark::State& state, const BenchFormula& f) {
  element(state, f, gaspipe::Formula::Reading::Compiled);
}

// The compiled program on numbers the caller has already.
void compiled(benchmark::State& state, const BenchFormula& f) {
  const gaspipe::CompiledFormula program = gaspipe::CompiledFormula::compile(f.text, static_cast<int>(f.arguments.size()));
  std::vector<double> a = f.arguments;
  if (program.evaluate(a).errorKind != gaspipe::formula::NoError) state.SkipWithError("the formula failed");
  const long long before = g_allocations.load();
  for (auto _ : state) {
    // Hides the arguments' values from the compiler so it cannot fold the evaluation into a
    // constant.
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(program.evaluate(a).value);
  }
  reportAllocations(state, before);
}

// muparser names: %k becomes ak, lg is log10, pi a constant.
std::string muparserText(const char* text) {
  std::string out;
  // Only '%' is replaced, so "%3" becomes "a3", the name MuParser defines for the third argument.
  for (const char* c = text; *c; ++c) out += *c == '%' ? 'a' : *c;
  return out;
}

double log10Of(double x) { return std::log10(x); }

struct MuParser {
  mu::Parser parser;
  // Room for eight arguments; the longest formula here takes seven.
  std::array<double, 8> variables{};
  explicit MuParser(const BenchFormula& f) {
    parser.DefineFun("lg", log10Of);
    parser.DefineConst("pi", kPi);
    for (std::size_t k = 0; k < f.arguments.size(); ++k) {
      variables[k] = f.arguments[k];
      std::string name = "a";
      name += std::to_string(k + 1);
      // The parser reads the variable through this pointer, so the MuParser object must stay where
      // it was built.
      parser.DefineVar(name, &variables[k]);
    }
  }
};

void muparserEval(benchmark::State& state, const BenchFormula& f) {
  MuParser mu(f);
  mu.parser.SetExpr(muparserText(f.text));
  // The first Eval runs before the counter is read, so the timed loop measures repeated evaluation
  // only.
  mu.parser.Eval();
  const long long before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(mu.parser.Eval());
  reportAllocations(state, before);
}

// No allocation counter: the lambda works on the vector it is given.
void handWritten(benchmark::State& state, const BenchFormula& f) {
  std::vector<double> a = f.arguments;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(f.direct(a.data()));
  }
}

}  // namespace

// "--repeat=Formula/Kind/N" evaluates one formula N times without the
// benchmark library, for counting instructions with callgrind: Kind is
// Compiled or MuparserEval.
int repeat(const std::string& what) {
  // For "Diameter/Compiled/1000": slash is 8, second 17, name "Diameter", kind "Compiled", count
  // 1000. With a single '/', both finds agree and the call fails with 2.
  const std::size_t slash = what.find('/');
  const std::size_t second = what.rfind('/');
  if (slash == std::string::npos || second == slash) return 2;
  const std::string name = what.substr(0, slash);
  const std::string kind = what.substr(slash + 1, second - slash - 1);
  const long count = std::atol(what.c_str() + second + 1);
  for (const BenchFormula& f : formulas()) {
    if (name != f.name) continue;
    std::vector<double> a = f.arguments;
    double sum = 0;
    if (kind == "Compiled") {
      const auto program = gaspipe::CompiledFormula::compile(f.text, static_cast<int>(a.size()));
      for (long i = 0; i < count; ++i) {
        benchmark::DoNotOptimize(a.data());
        sum += program.evaluate(a).value;
      }
    } else {
      MuParser mu(f);
      mu.parser.SetExpr(muparserText(f.text));
      for (long i = 0; i < count; ++i) sum += mu.parser.Eval();
    }
    // Printing the sum keeps the loop's results in use and lets two runs be compared.
    std::printf("%.17g\n", sum);
    return 0;
  }
  // No formula has that name.
  return 2;
}

int main(int argc, char** argv) {
  // Adding 9 skips the length of "--repeat=".
  if (argc == 2 && std::string(argv[1]).rfind("--repeat=", 0) == 0) return repeat(argv[1] + 9);
  for (const BenchFormula& f : formulas()) {
    const std::string name = f.name;
    // The benchmark keeps a reference to f, an element of the static list, which outlives the run.
    benchmark::RegisterBenchmark((name + "/Compiled").c_str(), compiled, f);
    benchmark::RegisterBenchmark((name + "/MuparserEval").c_str(), muparserEval, f);
    benchmark::RegisterBenchmark((name + "/Element").c_str(), compiledElement, f);
    benchmark::RegisterBenchmark((name + "/TextElement").c_str(), textElement, f);
    benchmark::RegisterBenchmark((name + "/HandWritten").c_str(), handWritten, f);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
