#pragma once

#include <string>

#include "engine/core/enum.h"
#include "foundation/ui/button_click_handler.h"

/// Reports which screens the player sees and what they press there.
namespace EventsAnalyticsScreens {

/// The members' names are what is sent.
NAMED_ENUM(Screen, unknown, main, win, lose, store, meta, meta_battle, meta_battle_win, meta_battle_lose, meta_upgrade,
           settings);

void ScreenOpenEvent(Screen screenId, bool reportLevel = false);
void ScreenActionEvent(Screen screenId, const std::string& action, bool reportLevel = false);

}  // namespace EventsAnalyticsScreens

/// Reports its screen each time that it appears.
class ScreenOpenEvent : public engine::Component {
public:
    static void Describe(engine::Fields<ScreenOpenEvent>& fields);

private:
    void Enabled() override;

    EventsAnalyticsScreens::Screen _screenAnalyticsId = EventsAnalyticsScreens::Screen::unknown;
    bool _reportLevel = false;
};

/// Reports every click of its button.
class ScreenActionEvent : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<ScreenActionEvent>& fields);

private:
    void ClickHandler() override;

    EventsAnalyticsScreens::Screen _screenAnalyticsId = EventsAnalyticsScreens::Screen::unknown;
    std::string _actionId;
    bool _reportLevel = false;
};
