#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/web_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The screen of a page: a toolbar, and text that scrolls.
class PageViewer : public engine::Component {
public:
    static void Describe(engine::Fields<PageViewer>& fields);

    void ShowToolbar(const IWebView::Toolbar& toolbar);
    /// Each line is a paragraph, or a heading if it starts with "# ". The first heading is the page's title.
    void ShowPage(const std::string& page);
    void ShowFailure() { failure->SetActive(true); }

    engine::Event<> OnDone;

private:
    void Done() { OnDone(); }

    engine::Ref<engine::Image> toolbar;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> doneLabel;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> failure;
    /// Inactive patterns, copied into `content`.
    engine::Ref<engine::Text> heading;
    engine::Ref<engine::Text> paragraph;
};

}  // namespace platform
