#include "support/game_test.h"

namespace {

using AssetsTest = GameTest;

TEST_F(AssetsTest, EveryShippedAssetLoadsAndLinks) {
    // What ships must not lean on the tests' own files.
    std::erase_if(options.assetRoots, [](const auto& root) { return root.filename() == "test_assets"; });
    Launch();
    for (const std::string& problem : engine::Assets::LoadEverything()) ADD_FAILURE() << problem;
}

}  // namespace
