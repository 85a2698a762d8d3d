/*
 * Turns screen openings and button presses into `screen_show` and `screen_action` events for one
 * analytics service. The two components pass their described fields to the namespace functions
 * that share their names, and both of those end in `Send`.
 */
#include "sdk/analytics/events_analytics_screens.h"

#include "sdk/analytics/events_analytics.h"

using engine::EnumName;
using engine::Fields;

namespace {

void Send(const char* eventName, MorvaneSDK::Properties data, bool reportLevel) {
    // The level is read at the moment of sending and goes into this function's own copy of the
    // data. Without the flag the key is absent, not zero.
    if (reportLevel) data.Set(EventsAnalytics::LEVEL_NUMBER, EventsAnalytics::CurrentLevel());
    if (const auto analytics = EventsAnalytics::Instance()) analytics->LogEventVantor(eventName, data);
}

}  // namespace

void EventsAnalyticsScreens::ScreenOpenEvent(Screen screenId, bool reportLevel) {
    Send("screen_show", {{"screen", EnumName(screenId)}}, reportLevel);
}

void EventsAnalyticsScreens::ScreenActionEvent(Screen screenId, const std::string& action, bool reportLevel) {
    Send("screen_action", {{"screen", EnumName(screenId)}, {"action", action}}, reportLevel);
}

void ScreenOpenEvent::Describe(Fields<ScreenOpenEvent>& fields) {
    fields.Add("_screenAnalyticsId", &ScreenOpenEvent::_screenAnalyticsId)
        .Add("_reportLevel", &ScreenOpenEvent::_reportLevel);
}

void ScreenOpenEvent::Enabled() {
    // The namespace has to be spelled out: inside this class the bare name means the component
    // type itself.
    EventsAnalyticsScreens::ScreenOpenEvent(_screenAnalyticsId, _reportLevel);
}

void ScreenActionEvent::Describe(Fields<ScreenActionEvent>& fields) {
    fields.Base<ButtonClickHandler>()
        .Add("_screenAnalyticsId", &ScreenActionEvent::_screenAnalyticsId)
        .Add("_actionId", &ScreenActionEvent::_actionId)
        .Add("_reportLevel", &ScreenActionEvent::_reportLevel);
}

void ScreenActionEvent::ClickHandler() {
    EventsAnalyticsScreens::ScreenActionEvent(_screenAnalyticsId, _actionId, _reportLevel);
}
