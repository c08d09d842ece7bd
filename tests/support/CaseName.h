// Names each test of a parameterised suite after its case's `name`, for
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases), CaseName()).
#pragma once

#include <cctype>
#include <string>

// A test name made of the letters and digits of a text, every other character an underscore.
inline std::string TestName(std::string text) {
    for (char& c : text) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return text;
}

struct CaseName {
    template <class TestInfo>
    std::string operator()(const TestInfo& test) const {
        return std::string(test.param.name);
    }
};
