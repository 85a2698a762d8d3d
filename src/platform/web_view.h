#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace platform {

/// One page shown inside the app, above everything else. Destroying the view takes it off the screen.
class IWebView {
public:
    struct Toolbar {
        engine::Color background;
        engine::Color buttonTextColor;
        std::string doneButtonText;
    };

    struct Transition {
        bool fade = false;
        bool slide = false;
        float duration = 0;
    };

    virtual ~IWebView() = default;

    virtual void ShowToolbar(const Toolbar& toolbar) = 0;
    virtual void SetZoomEnabled(bool value) = 0;
    /// In logical pixels.
    virtual void SetFrame(float x, float y, float width, float height) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show(const Transition& transition) = 0;

    /// Asked when the user wants to leave; the view closes on yes. The view may be destroyed from inside.
    std::function<bool()> shouldClose;
    std::function<void(const std::string& url, int statusCode, const std::string& message)> onLoadingError;
};

class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;

    virtual std::unique_ptr<IWebView> Create() = 0;
};

}  // namespace platform
