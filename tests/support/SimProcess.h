#pragma once
// One run of the simulator CLI (lumiqa-sim) as a child process of the test.
//
// The arguments go to the program as they are, with no shell in between, so empty strings,
// spaces and option-like words arrive unchanged. The child's standard input is /dev/null; its
// standard output and error are captured in full; a sanitizer report in the error output
// fails the running test. A SimProcess is a plain value: it holds what the finished child
// printed and how it ended.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// Which simulator a test runs: lumiqa-sim as the build ships it, or its test build,
// lumiqa-sim-testscene, the same command line with the tests' own scene "com.lumiqa.testscene"
// (tests/sim/fixtures/TestScene.cpp).
enum class Simulator { Shipped, WithTestScene };

struct SimProcess {
    // Runs the simulator with `arguments` (argv[1...]) and waits for it to finish.
    static SimProcess run(const std::vector<std::string>& arguments, Simulator simulator = Simulator::Shipped);

    // The stdout parsed as JSON (for `run ... --json -`); a parse failure fails the test
    // through a thrown exception that names the output.
    nlohmann::json json() const;

    // The exit status; 128 + N when the child was ended by signal N.
    int exitCode { -1 };
    std::string out;
    std::string err;
};

// For gtest messages: the exit code and both outputs.
std::ostream& operator<<(std::ostream& stream, const SimProcess& process);
