#include "sdk/analytics/analytics.h"

#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_analytics_screens.h"

void RegisterAnalytics(engine::Application& application) {
    application.Register<EventsAnalytics, ScreenOpenEvent, ScreenActionEvent>();
}
