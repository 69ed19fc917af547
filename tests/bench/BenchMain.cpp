// Runs every benchmark with repetitions and prints the declared ratios of their medians.
#include "tests/bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <string>

// DeclareRatio objects in other source files call this during static initialization, whose order
// across files is not fixed. A local static is built on the first call, so the list exists
// whichever file comes first.
std::vector<RatioDeclaration>& declaredRatios()
{
    static std::vector<RatioDeclaration> ratios;
    return ratios;
}

namespace {

// Collects each repetition's time per iteration while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Kept in nanoseconds, whatever unit each benchmark reports in.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The multiplier is units per second, so 2 ms becomes 2 * 1e9 / 1e3 = 2e6 ns. The key
            // is the bare function name, so runs that differ only in their arguments share one
            // list.
            m_times[run.run_name.function_name].push_back(
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                m_times[run.run_name.function_name + "#" + counter].push_back(value);
        }
    }

    // Answers 0 for a name that never ran, which main takes as no ratio to print. With an even
    // count the two middle values are averaged: 1, 2, 4, 9 gives 3.
    double median(const std::string& name) const
    {
        auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty())
            return 0;
        // Sorted in a copy, since the method is const.
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_times;
};

// A time in nanoseconds, in the unit that reads best; a counter as it stands.
std::string readable(const std::string& name, double nanoseconds)
{
    // 1500 reads as "1.50 us"; a name with "#" is a counter and gets no unit.
    char text[32];
    if (name.find('#') != std::string::npos)
        std::snprintf(text, sizeof text, "%.0f", nanoseconds);
    else if (nanoseconds >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    else if (nanoseconds >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f ns", nanoseconds);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    // Has to outlive Initialize, as `arguments` holds a pointer into its characters and not a
    // copy.
    std::string repetitions = "--benchmark_repetitions=5";
    // A repetition count given on the command line takes the place of the default of five.
    if (std::none_of(
            argv + 1, argv + argc, [](const char* a) { return std::string(a).starts_with("--benchmark_repetitions"); }))
        arguments.push_back(repetitions.data());
    // Initialize takes out the flags it knows and lowers the count, so it works on the copied
    // list.
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const RatioDeclaration& ratio : declaredRatios()) {
        const double numerator = reporter.median(ratio.numerator);
        const double denominator = reporter.median(ratio.denominator);
        // A benchmark left out by a filter has median 0, and its ratio is skipped, which also
        // avoids dividing by zero.
        if (numerator > 0 && denominator > 0)
            std::printf("ratio %s = %.3f   (%s %s / %s %s, medians)\n", ratio.name.c_str(), numerator / denominator,
                ratio.numerator.c_str(), readable(ratio.numerator, numerator).c_str(), ratio.denominator.c_str(),
                readable(ratio.denominator, denominator).c_str());
    }
    benchmark::Shutdown();
    return 0;
}
