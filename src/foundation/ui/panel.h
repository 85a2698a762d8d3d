#pragma once

#include "engine/engine.h"
#include "foundation/ui/panel_id.h"

namespace Modules::UI {

/// A screen. Implemented by a component on the screen's top object.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual PanelId Id() const = 0;
    virtual engine::Routine Show() = 0;
    virtual engine::Routine Hide() = 0;

    engine::Object& PanelObject() const { return dynamic_cast<const engine::Component&>(*this).Owner(); }
    template <class T>
    engine::Ref<T> GetComponent() const {
        return PanelObject().Get<T>();
    }
};

/// A screen that is thrown away when it is covered, and made anew from its template when it is next opened.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    /// Called once it is hidden, just before its object is destroyed.
    virtual void Destroy() = 0;
};

/// The plain screen, which appears and disappears at once.
class Panel : public engine::Component, public IPanel {
public:
    static void Describe(engine::Fields<Panel>& fields);

    PanelId Id() const final { return _id; }
    void SetId(PanelId id) { _id = id; }
    engine::Routine Show() final;
    engine::Routine Hide() final;

private:
    PanelId _id = PanelId::Loading;
};

}  // namespace Modules::UI

using Modules::UI::Panel;
