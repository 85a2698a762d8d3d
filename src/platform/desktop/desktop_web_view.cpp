/*
 * Each view owns one PageViewer overlay, hidden until Show and destroyed with the view. Load maps
 * a local address to a text file and hands its content to the screen; when no file is found, the
 * screen shows its failure and onLoadingError follows later. Views record their calls in the
 * factory, which must therefore outlive them.
 */
#include "platform/desktop/desktop_web_view.h"

#include "platform/desktop/overlay.h"
#include "platform/desktop/page_viewer.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view SCHEME = "local://";
constexpr int NOT_FOUND = 404;

}  // namespace

/// Its screen always fills the window and appears at once, so frame, zoom and transition are only recorded.
class DesktopWebViews::View : public IWebView, public Referable {
public:
    explicit View(DesktopWebViews& views) : _views(views), _screen(OpenOverlay<PageViewer>("page_viewer")) {
        _screen->Owner().SetActive(false);
        _screen->OnDone.Add(this, &View::Done);
    }

    ~View() override {
        if (_screen) _screen->Owner().Destroy();
    }

    void ShowToolbar(const Toolbar& toolbar) override { _screen->ShowToolbar(toolbar); }
    void SetZoomEnabled(bool value) override { _views.Record("SetZoomEnabled", value); }
    void SetFrame(float x, float y, float width, float height) override {
        _views.Record("SetFrame", x, y, width, height);
    }

    void Load(const std::string& url) override {
        _views.Record("Load", url);
        const std::string path = url.starts_with(SCHEME) ? "texts/pages/" + url.substr(SCHEME.size()) + ".txt" : "";
        if (Assets::FindFile(path)) return _screen->ShowPage(Assets::ReadFile(path));

        _screen->ShowFailure();
        // Posted, so the caller hears of the failure after Load has returned. The url is copied
        // because the reference may be gone by then.
        Later(WhileAlive(*this, [this, url] {
            if (onLoadingError) onLoadingError(url, NOT_FOUND, "No such page");
        }));
    }

    void Show(const Transition& transition) override {
        _views.Record("Show", transition.fade, transition.slide, transition.duration);
        _screen->Owner().SetActive(true);
    }

private:
    void Done() {
        // Copies, since the answer may destroy this view.
        const Ref<PageViewer> screen = _screen;
        const std::function<bool()> mayClose = shouldClose;
        // With no shouldClose the page closes at once; otherwise false keeps it open. Closing only
        // hides the screen, so Show can bring it back.
        if (!mayClose || mayClose()) screen->Owner().SetActive(false);
    }

    DesktopWebViews& _views;
    Ref<PageViewer> _screen;
};

std::unique_ptr<IWebView> DesktopWebViews::Create() {
    return std::make_unique<View>(*this);
}

}  // namespace platform
