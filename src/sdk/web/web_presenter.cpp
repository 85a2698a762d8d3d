/*
 * Opens web pages either through the device or in a web view laid over the game. The installer
 * binds the in-app presenter when the settings ask for it. That presenter owns its web view only
 * while a page is open, so `_presenter` doubles as the flag for "a page is showing", which Show,
 * FitScreen and Close all rely on.
 */
#include "sdk/web/web_presenter.h"

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"
#include "sdk/core/screen_services.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr float ANIMATION_DURATION = 0.4f;

class WebPresenterModuleInstaller : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    bool IsModuleNeedToBeInstalled() const override { return Morvane::Settings()._coreSettings._useInAppWebPresenter; }

    void InstallModule() override {
        Locator().Bind<IWebPresenter>().FromInstance(Morvane::Instance()->Owner().Add<InAppWebPresenter>());
    }

    Routine Initialize() override {
        _isInitialized = true;
        co_return;
    }
};

}  // namespace

void NativeWebPresenter::Show(const std::string& url) {
    platform::Get<platform::IDevice>().OpenUrl(url);
}

void InAppWebPresenter::BeforeFirstFrame() {
    // The subscription can stay for good, since FitScreen does nothing while no page is open.
    Resolve<ScreenOrientationService>()->OnScreenSizeChanged.Add(this, &InAppWebPresenter::FitScreen);
}

void InAppWebPresenter::Show(const std::string& url) {
    // A second request is dropped, not queued, and the page that is already open stays as it is.
    if (_presenter) return LogInfo("Can't open url '{}', cause web view already displayed!", url);

    _presenter = platform::Get<platform::IWebViewFactory>().Create();
    _presenter->shouldClose = [this] { return Close(); };
    // A failed load is only logged. The view stays up until it is closed.
    _presenter->onLoadingError = [](const std::string& address, int status, const std::string& message) {
        LogInfo("URL '{}' load failed with status '{}', error: '{}'", address, status, message);
    };
    _presenter->ShowToolbar({.background = WHITE, .buttonTextColor = BLACK, .doneButtonText = "CLOSE"});
    _presenter->SetZoomEnabled(true);
    FitScreen();
    _presenter->Load(url);
    _presenter->Show({.fade = false, .slide = false, .duration = ANIMATION_DURATION});
    OnShowed();
}

void InAppWebPresenter::FitScreen() {
    if (_presenter) _presenter->SetFrame(0, 0, Screen::WIDTH, Screen::Height());
}

bool InAppWebPresenter::Close() {
    // The view is let go before the event is raised, so a handler of OnClosed can call Show at
    // once without being turned away.
    _presenter.reset();
    OnClosed();
    return true;
}

void ConfigureWebPresenter(ServiceLocator& locator) {
    locator.AddInstaller<WebPresenterModuleInstaller>();
}

}  // namespace MorvaneSDK
