#pragma once

#include "engine/engine.h"

namespace MyUtilites {

/// Keeps its object across scene loads.
class DontDestroy : public engine::Component {
private:
    void Created() override { Owner().KeepAcrossLoads(); }
};

/// Switches its object off, except in a debug build.
class DisablerNonDebug : public engine::Component {
private:
    void Created() override {
        if (!engine::Application::Current().Options().debugBuild) Owner().SetActive(false);
    }
};

}  // namespace MyUtilites

/// Switches its object off on one kind of phone. Every build that we make counts as Android.
class DisableOnIosAndroid : public engine::Component {
public:
    static void Describe(engine::Fields<DisableOnIosAndroid>& fields) {
        fields.Add("_disableOnIos", &DisableOnIosAndroid::_disableOnIos)
            .Add("_disableOnAndroid", &DisableOnIosAndroid::_disableOnAndroid);
    }

private:
    void BeforeFirstFrame() override {
        if (_disableOnAndroid) Owner().SetActive(false);
    }

    bool _disableOnIos = false;
    bool _disableOnAndroid = false;
};
