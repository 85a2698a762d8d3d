/*
 * Opens the win or lose panel of a battle scene when the matching static event is raised.
 * `MiniGameEvents` listens and passes the panel's number to `UIMiniGame`, which remembers the
 * opened panel so that it can be closed later.
 */
#include "gym/battles/mini_game_events.h"

#include "gym/visibility.h"

using namespace engine;

void UIMiniGame::Describe(Fields<UIMiniGame>& fields) {
    fields.Add("_canvasPanels", &UIMiniGame::_canvasPanels).Method("CloseLastPanel", &UIMiniGame::CloseLastPanel);
}

void UIMiniGame::OpenPanel(int panelLocation, const IDataProvider* dataProvider) {
    // `at()` throws if the number has no panel in the list.
    _curentPanel = _canvasPanels.at(static_cast<std::size_t>(panelLocation));
    const Ref<IDataConsumer> consumer = _curentPanel->Get<IDataConsumer>();
    if (dataProvider && consumer) consumer->SetData(*dataProvider);
    _curentPanel->SetActive(true);
}

void UIMiniGame::CloseLastPanel() {
    SetShown(_curentPanel, false);
}

void MiniGameEvents::Describe(Fields<MiniGameEvents>& fields) {
    fields.Add("_uiMiniGame", &MiniGameEvents::_uiMiniGame);
}

void MiniGameEvents::BeforeFirstFrame() {
    OnEndMiniGame.Add(this, [this] { _uiMiniGame->OpenPanel(static_cast<int>(MiniGameScene::Win)); });
    OnLoseGame.Add(this, [this] { _uiMiniGame->OpenPanel(static_cast<int>(MiniGameScene::Lose)); });
}

void MiniGameEvents::Destroyed() {
    // The events are static and outlive this component, so a listener left behind would use a
    // destroyed object.
    OnEndMiniGame.RemoveAll(this);
    OnLoseGame.RemoveAll(this);
}
