#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"

/// Base of the components that give a button its meaning.
class ButtonClickHandler : public engine::Component {
public:
    static void Describe(engine::Fields<ButtonClickHandler>& fields);

protected:
    /// Takes the place of `BeforeFirstFrame`, once the click is wired.
    virtual void StartAdditional() {}
    virtual void ClickHandler() = 0;

    engine::Ref<engine::Button> _button;  ///< The one on its own object, unless given.

private:
    void BeforeFirstFrame() final;
};
