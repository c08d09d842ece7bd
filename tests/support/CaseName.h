// Names each test of a parameterised suite after its case's `name`, for
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases), CaseName()).
#pragma once

#include <string>

struct CaseName {
    template <class TestInfo>
    std::string operator()(const TestInfo& test) const {
        return std::string(test.param.name);
    }
};
