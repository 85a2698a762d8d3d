#pragma once

#include "platform/desktop/recorder.h"
#include "platform/web_view.h"

namespace platform {

/// Shows the pages that ship with the game: "local://privacy" is texts/pages/privacy.txt. Any other address fails to
/// load.
class DesktopWebViews : public IWebViewFactory, public Recorder {
public:
    std::unique_ptr<IWebView> Create() override;

private:
    class View;
};

}  // namespace platform
