#pragma once
// Ratios between benchmarks: each is declared once, next to the benchmarks it compares, and
// printed after the run from the medians of the repetitions. A name "BM_X#counter" stands for
// the counter of that name that BM_X reports, rather than its time.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct RatioDeclaration {
    std::string name;
    std::string numerator;
    std::string denominator;
};

std::vector<RatioDeclaration>& declaredRatios();

struct DeclareRatio {
    DeclareRatio(std::string name, std::string numerator, std::string denominator)
    {
        declaredRatios().push_back({ std::move(name), std::move(numerator), std::move(denominator) });
    }
};

#define LUMIQA_RATIO(name, numerator, denominator)                                                                     \
    static DeclareRatio ratio_##name { #name, numerator, denominator }
