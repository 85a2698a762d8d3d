#pragma once

#include "engine/engine.h"

namespace engine {
class Animator;
class Image;
class Text;
class Texture;
}  // namespace engine

NAMED_ENUM(LevelPanelType, None, Number, Ass);

/// One cell of the start screen's strip of levels.
class LevelPanleInfo : public engine::Component {
public:
    static void Describe(engine::Fields<LevelPanleInfo>& fields);

    void Show(int level, int currentLevel, bool isLast);

    engine::Ref<engine::Image> ImageLevel;
    engine::Ref<engine::Texture> OffSprite;
    engine::Ref<engine::Texture> OnSprite;
    engine::Ref<engine::Text> TextLevel;  ///< Optional.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Image> LeftLine;
    engine::Ref<engine::Image> RightLine;
    ::LevelPanelType LevelPanelType = ::LevelPanelType::None;
};

/// The start screen: builds the strip of levels, and starts the run once.
class StartGameLogic : public engine::Component {
public:
    /// The strip shows the levels in fixed groups of this many.
    static constexpr int LEVEL_PROGRESS_MAX = 6;

    static void Describe(engine::Fields<StartGameLogic>& fields);

    void OnTapToPlay();
    void EndGame() { IsTapToPlay = false; }
    void UpdateLevelProgress();

    /// The run was started here, and hasn't ended.
    bool IsTapToPlay = false;

private:
    void BeforeFirstFrame() override;
    engine::Vec2 StepBetween(LevelPanelType previous, LevelPanelType next) const;

    engine::Ref<LevelPanleInfo> _pfLevelAss;
    engine::Ref<LevelPanleInfo> _pfLevelNumber;
    engine::Vec2 _positionStart{-208, 0};
    engine::Vec2 _positionAssOffset{85, 0};
    engine::Vec2 _positionNumberOffset{66, 0};
    engine::Ref<engine::Object> _anchorLevelPanel;
};
