/*
 * Turns plain text into a column of text blocks. ShowPage splits the page into lines and, for each
 * non-empty one except the title, copies the heading or paragraph pattern into the content.
 * ShowToolbar only styles the bar and its button, and a tap on Done reaches listeners through
 * OnDone.
 */
#include "platform/desktop/page_viewer.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

void PageViewer::Describe(Fields<PageViewer>& fields) {
    fields.Add("toolbar", &PageViewer::toolbar)
        .Add("title", &PageViewer::title)
        .Add("doneLabel", &PageViewer::doneLabel)
        .Add("content", &PageViewer::content)
        .Add("failure", &PageViewer::failure)
        .Add("heading", &PageViewer::heading)
        .Add("paragraph", &PageViewer::paragraph)
        .Method("Done", &PageViewer::Done);
}

void PageViewer::ShowToolbar(const IWebView::Toolbar& look) {
    toolbar->SetColor(look.background);
    doneLabel->SetColor(look.buttonTextColor);
    doneLabel->SetText(look.doneButtonText);
}

void PageViewer::ShowPage(const std::string& page) {
    constexpr std::string_view HEADING_MARK = "# ";
    for (std::string& line : Split(page, '\n')) {
        const bool isHeading = line.starts_with(HEADING_MARK);
        if (isHeading) line.erase(0, HEADING_MARK.size());
        // An empty title means that no heading has been used yet; later headings become blocks in
        // the text.
        if (isHeading && title->GetText().empty()) {
            title->SetText(line);
        } else if (!line.empty()) {
            const Ref<Text> block = Instantiate(isHeading ? heading : paragraph, {.parent = content});
            block->SetText(line);
            block->Owner().SetActive(true);
        }
    }
}

}  // namespace platform
