#pragma once

#include "foundation/palette/palitra_asset.h"

namespace ShimraManager::Palitra {

/// Picks the level's palette by the number of completed levels, and gives the scene its sky, fog and shade.
class PalitraManager : public engine::Component {
public:
    static void Describe(engine::Fields<PalitraManager>& fields);
    static engine::Ref<PalitraManager> Instance() { return _shared->instance; }
    static int SelectIndexPalitra() { return _shared->selectIndex; }
    /// Levels completed since the palette last changed.
    static int StepBeforeChangePalitra() { return _shared->stepBeforeChange; }

    void SelectPalitra();
    /// The level's palette, which is selected now if it hasn't been. Nothing when there are no palettes.
    engine::Ref<PalitraAsset> Selected();
    /// Shows on a later frame.
    void ChangeSkybox(const engine::AssetRef<engine::Material>& material);

private:
    struct Shared {
        engine::Ref<PalitraManager> instance;
        int selectIndex = 0;
        int stepBeforeChange = 0;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnTapToNext() { SelectPalitra(); }

    static inline engine::PerRun<Shared> _shared;

    std::vector<engine::Ref<PalitraAsset>> _palitras;
    engine::Ref<PalitraAsset> _selectPalitra;
    bool _hasSelected = false;
};

}  // namespace ShimraManager::Palitra
