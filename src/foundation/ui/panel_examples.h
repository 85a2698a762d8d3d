#pragma once

#include "foundation/ui/panel.h"

/// The least that a screen of one's own needs, to copy from. The game's scenes use none of these.
namespace UIExample {

NAMED_ENUM(EnumExample, A, B, C, D, E, F, G, H);

class PanelExample : public engine::Component, public Modules::UI::IPanel {
public:
    static void Describe(engine::Fields<PanelExample>& fields);

    PanelId Id() const override { return static_cast<PanelId>(_id); }
    engine::Routine Show() override;
    engine::Routine Hide() override;

private:
    EnumExample _id = EnumExample::A;
};

class DestroyablePanelExample : public PanelExample, public Modules::UI::IDestroyable {
public:
    void Destroy() override {}
};

class OpenPanelButton : public engine::Component {
public:
    static void Describe(engine::Fields<OpenPanelButton>& fields);

    void OpenPanel();

private:
    EnumExample _id = EnumExample::A;
};

}  // namespace UIExample
