#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/web_view.h"

namespace MorvaneSDK {

class ServiceLocator;

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;

    virtual void Show(const std::string& url) = 0;
};

/// A presenter whose pages cover the game.
class IWebView {
public:
    virtual ~IWebView() = default;

    engine::Event<> OnShowed;
    engine::Event<> OnClosed;
};

/// Opens pages in the system's browser.
class NativeWebPresenter : public engine::Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

/// Shows one page at a time, full screen, under a toolbar that closes it.
class InAppWebPresenter : public engine::Component, public IWebPresenter, public IWebView {
public:
    void Show(const std::string& url) override;

private:
    void BeforeFirstFrame() override;
    void Destroyed() override { _presenter.reset(); }

    void FitScreen();
    bool Close();

    std::unique_ptr<platform::IWebView> _presenter;  ///< While a page is open.
};

/// Adds the installer of the web-presenter module.
void ConfigureWebPresenter(ServiceLocator& locator);

}  // namespace MorvaneSDK
