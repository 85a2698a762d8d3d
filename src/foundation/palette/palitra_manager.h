#pragma once

#include <map>

#include "foundation/palette/palitra_asset.h"

namespace ShimraManager::Palitra {

class Coloring;
class ColoringEnv;
class ColoringImg;
class ColoringShader;
class ColoringTMP;
class ColoringTMPColorFont;

/// Picks the level's palette by the number of completed levels, gives the scene its sky, fog and shade, and answers
/// the Coloring components. Each key is looked up once a palette, so all who share a key share its value.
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
    /// Shows on a later frame. Of several loads under way, the last to arrive is the sky.
    void ChangeSkybox(const engine::AssetRef<engine::Material>& material);

    /// The value of the component's key in the level's palette, which is selected now if it hasn't been. A key
    /// that the palette lacks gives nothing, or white; so does every key when there are no palettes.
    MaterialList AddColoring(const Coloring& coloring);
    engine::Ref<engine::Template> AddColoring(const ColoringEnv& coloring);
    engine::Ref<engine::Sprite> AddColoring(const ColoringImg& coloring);
    engine::Color AddColoring(const ColoringShader& coloring);
    engine::Ref<engine::Font> AddColoring(const ColoringTMP& coloring);
    engine::Color AddColoring(const ColoringTMPColorFont& coloring);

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

    template <class Value>
    Value Cached(std::map<std::string, Value>& cache, const std::string& key,
                 Value (PalitraAsset::*lookUp)(const std::string&) const);

    static inline engine::PerRun<Shared> _shared;

    std::vector<engine::Ref<PalitraAsset>> _palitras;
    engine::Ref<PalitraAsset> _selectPalitra;
    bool _hasSelected = false;  ///< Without palettes that is said once.
    std::map<std::string, MaterialList> _cashMaterials;
    std::map<std::string, engine::Ref<engine::Sprite>> _cashSprite;
    std::map<std::string, engine::Ref<engine::Font>> _cashTMP;
    std::map<std::string, engine::Ref<engine::Template>> _cashGO;
    std::map<std::string, engine::Color> _cashColor;  ///< Shared by both kinds of colouring.
    engine::Ref<engine::Material> _skyboxReferenceCached;
};

}  // namespace ShimraManager::Palitra
