#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

/// A test with a running engine, which also finds the files in tests/assets. An error that is logged and not taken
/// with `TakeErrors` fails it. Set SHIMRA_LOG in the environment to see the whole log.
class EngineTest : public testing::Test, public Sandbox {
protected:
    EngineTest() { options.assetRoots.push_back(options.assetRoots.back().parent_path() / "test_assets"); }

    void SetUp() override { Launch(); }
    void TearDown() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm
