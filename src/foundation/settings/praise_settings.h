#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"

/// The words of praise. They take turns, from level to level, until the game is closed.
class PraiseSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<PraiseSettings>& fields) {
        fields.Add("_praiseText", &PraiseSettings::_praiseText);
    }

    /// The next to be shown comes first. With none there is no praise.
    const std::vector<engine::LocalizedString>& PraiseText() const { return _praiseText; }

    /// Sends the first to the back.
    void ShiftArrayElements() {
        if (!_praiseText.empty()) std::ranges::rotate(_praiseText, _praiseText.begin() + 1);
    }

private:
    std::vector<engine::LocalizedString> _praiseText;
};
