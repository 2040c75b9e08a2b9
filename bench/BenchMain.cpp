/*
 * Runs the benchmarks, then judges the registered goals by the collected numbers and turns the
 * verdict into the exit status. Static initialisers in the bench files fill the goal list before
 * main starts; the reporter fills a Results during the run, and main passes it to each goal's
 * Measure afterwards. A lookup that finds nothing gives 0, which main counts as missed, so a
 * filtered-out or misspelt benchmark fails its goal.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Goals.h"

namespace garmentia::bench {
namespace {

std::vector<Goal>& AllGoals() {
    // Built on the first call, since goals are registered by static initialisers of other files,
    // which may run before this file's own.
    static std::vector<Goal> goals;
    return goals;
}

// Keeps every run's numbers so the goals can be judged after the console report.
class CollectingReporter final : public benchmark::ConsoleReporter {
  public:
    // Plain output: colour codes would run into the goal lines that follow.
    CollectingReporter() : ConsoleReporter(OO_None) {}
    Results Collected;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            // The adjusted time is in the run's own unit: 250 in microseconds becomes 250000.
            const double nanos =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kNanosecond    ? 1.0
                                             : run.time_unit == benchmark::kMicrosecond ? 1e3
                                             : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                        : 1e9);
            // Repetitions share one name: the first fills the entry and the median overwrites it,
            // so runs of 5, 9 and 6 store 5, then 6.
            if (median || !Collected.NanosPerIteration.count(name))
                Collected.NanosPerIteration[name] = nanos;
            for (const auto& [key, counter] : run.counters)
                if (median || !Collected.Counters.count(name + "/" + key))
                    Collected.Counters[name + "/" + key] = counter.value;
        }
    }
};

} // namespace

double Results::Nanos(const std::string& name) const {
    auto it = NanosPerIteration.find(name);
    return it == NanosPerIteration.end() ? 0.0 : it->second;
}

double Results::Counter(const std::string& key) const {
    auto it = Counters.find(key);
    return it == Counters.end() ? 0.0 : it->second;
}

int RegisterGoal(Goal goal) {
    AllGoals().push_back(std::move(goal));
    return static_cast<int>(AllGoals().size());
}

} // namespace garmentia::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    garmentia::bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Every goal is printed, missed or not; a missed one fails the run, so `make bench` does.
    bool allMet = true;
    for (const auto& goal : garmentia::bench::AllGoals()) {
        const double measured = goal.Measure(reporter.Collected);
        // NaN fails both comparisons, so it counts as missed too.
        const bool ok = measured > 0.0 && measured <= goal.Limit;
        std::printf("goal %s %.4g %.4g %s\n", goal.Name.c_str(), measured, goal.Limit,
                    ok ? "ok" : "MISSED");
        allMet = allMet && ok;
    }
    return allMet ? 0 : 1;
}
