#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

/// Reports a figure of a benchmark beside its budget, as the counters NAME and NAME_budget, and
/// NAME_over, 1 when the figure is over it, so that a run shows what misses at a glance.
void ReportAgainstBudget(benchmark::State& state, const std::string& name, double measured,
                         double budget);

}  // namespace bench
