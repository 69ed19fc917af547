#pragma once
// Names each case of a value-parameterised suite after its `name` field, so the test name
// (and the CTest name built from it) says which case it is and stays the same between builds:
//
//   INSTANTIATE_TEST_SUITE_P(Steps, FlatColour, testing::Values(...), CaseName());
#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template<class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};
