// A profiled span while profiling is off: the same small loop body run bare
// and inside a ProfileSpan, in one benchmark, so both figures come from the
// same machine state. Goal: the spanned loop within 5 % of the bare one
// (one flag test, no clock read). Run from a release build.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "base/profile_span.h"
#include "bench_goals.h"

namespace {

constexpr std::int64_t kSteps = 1 << 20;

// A body with a little work of its own, as the profiled functions have.
inline std::uint64_t body(std::uint64_t x) { return x * 6364136223846793005ULL + 1442695040888963407ULL; }

template <class Loop>
double nanoseconds_of(Loop loop) {
  const auto start = std::chrono::steady_clock::now();
  loop();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

void BM_SpanWhileProfilingIsOff(benchmark::State& state) {
  double bare = 0, spanned = 0;
  std::uint64_t x = 1;
  for (auto _ : state) {
    bare += nanoseconds_of([&] {
      for (std::int64_t i = 0; i < kSteps; ++i) {
        x = body(x);
        benchmark::DoNotOptimize(x);
      }
    });
    spanned += nanoseconds_of([&] {
      for (std::int64_t i = 0; i < kSteps; ++i) {
        const quorin::base::ProfileSpan span("bench_span");
        x = body(x);
        benchmark::DoNotOptimize(x);
      }
    });
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ns_bare"] = bare / iterations / kSteps;
  state.counters["ns_span"] = spanned / iterations / kSteps;
}
BENCHMARK(BM_SpanWhileProfilingIsOff)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "profile_span_off_vs_bare_loop", .benchmark = "BM_SpanWhileProfilingIsOff", .at_most = 1.05,
       .counter = "ns_span", .anchor_counter = "ns_bare"},
  });
}
