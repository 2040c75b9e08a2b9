#pragma once
// Speed and memory goals, checked as numbers measured within one benchmark run.
// Each bench file registers its goals; after all benchmarks ran, main prints one line
// per goal: "goal NAME MEASURED LIMIT ok" or "... MISSED".
#include <functional>
#include <map>
#include <string>

namespace garmentia::bench {

// Real time per iteration in nanoseconds (the median when repetitions were run), keyed by
// the benchmark's full name; counters by "name/counter".
struct Results {
    std::map<std::string, double> NanosPerIteration;
    std::map<std::string, double> Counters;
    double Nanos(const std::string& name) const;  // 0 when missing
    double Counter(const std::string& key) const; // 0 when missing
};

struct Goal {
    std::string Name;
    double Limit = 0.0;
    std::function<double(const Results&)> Measure; // measured value; ok when <= Limit
};

int RegisterGoal(Goal goal);

} // namespace garmentia::bench
