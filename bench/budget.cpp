/*
 * Stores one measured figure in the state's counters; a figure equal to its budget counts as
 * within it.
 */
#include "bench/budget.h"

namespace bench {

void ReportAgainstBudget(benchmark::State& state, const std::string& name, double measured,
                         double budget) {
  state.counters[name] = measured;
  state.counters[name + "_budget"] = budget;
  state.counters[name + "_over"] = measured > budget ? 1 : 0;
}

}  // namespace bench
