// What a fuzzer checks of each input: a condition that does not hold is reported with its place
// and stops the run as a crash, which libFuzzer saves as the input that found it.
#pragma once

#include <cstdio>

[[noreturn]] inline void FuzzExpectationFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: expected %s\n", file, line, condition);
    __builtin_trap();
}

#define FUZZ_EXPECT(condition) \
    ((condition) ? void(0) : FuzzExpectationFailed(#condition, __FILE__, __LINE__))
