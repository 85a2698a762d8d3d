#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/ui/data_provider.h"

/// The panels of a gym battle scene, in the order of `UIMiniGame`'s list.
NAMED_ENUM(MiniGameScene, Game, Win, Lose);

/// Shows a battle scene's panels, one at a time.
class UIMiniGame : public engine::Component {
public:
    static void Describe(engine::Fields<UIMiniGame>& fields);

    /// A panel that consumes data gets it before it is shown.
    void OpenPanel(int panelLocation, const IDataProvider* dataProvider = nullptr);
    void CloseLastPanel();

private:
    std::vector<engine::Ref<engine::Object>> _canvasPanels;
    engine::Ref<engine::Object> _curentPanel;
};

/// The notice board of the gym's battle scenes. The component opens the result panel that the end calls for.
class MiniGameEvents : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGameEvents>& fields);

    static inline engine::StaticEvent<> OnStartMiniGame;
    static inline engine::StaticEvent<> OnEndMiniGame;       ///< The opponent has lost.
    static inline engine::StaticEvent<> OnFightShimreaGame;  ///< The camera has reached the fighters.
    static inline engine::StaticEvent<> OnLoseGame;          ///< The player has lost.

private:
    void BeforeFirstFrame() override;
    void Destroyed() override;

    engine::Ref<UIMiniGame> _uiMiniGame;
};
