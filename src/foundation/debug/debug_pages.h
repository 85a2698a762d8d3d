#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"

/// The tabs of the tester's panel: each shows its own page and hides the others.
class DebugPages : public engine::Component {
public:
    static void Describe(engine::Fields<DebugPages>& fields);

    void Show(int page);

private:
    void Created() override;

    std::vector<engine::Ref<engine::Toggle>> _tabs;  ///< One a page, in the same order.
    std::vector<engine::Ref<engine::Object>> _pages;
    int _first = 0;
};
