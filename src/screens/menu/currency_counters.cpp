/*
 * Ties a label to a saved balance: Follow subscribes ShowBalance to the changes and records the
 * icon's resting scale for later resets.
 */
#include "screens/menu/currency_counters.h"

#include "engine/ui/text.h"

using namespace engine;

void CurrencyCounter::Follow(const Saves::PrefsInt& balance) {
    balance.OnChanged().Add(this, &CurrencyCounter::ShowBalance);
    // Fills the label at once instead of leaving it until the next change.
    ShowBalance(balance.Value());
    if (_icon) _defaultLocalScale = _icon->LocalScale();
}

void CurrencyCounter::ShowBalance(int value) {
    text->SetText(_shortens ? FormatAmount(value, _shortensFrom) : std::to_string(value));
}

void CurrencyCounter::ToDefaultLocalScale() {
    // Until Follow has recorded a scale there is nothing to return to, and the icon stays as it
    // is.
    if (_icon && _defaultLocalScale) _icon->SetLocalScale(*_defaultLocalScale);
}

void CoinsCounter::Describe(Fields<CoinsCounter>& fields) {
    fields.Add("text", &CoinsCounter::text)
        .Add("_coinPosition", &CoinsCounter::_icon)
        .Add("_useFormatting", &CoinsCounter::_shortens)
        .Add("_maxCoinsFormat", &CoinsCounter::_shortensFrom);
}

// _shortens isn't registered here, so it keeps the true that the constructor gives it.
void DollatsCounter::Describe(Fields<DollatsCounter>& fields) {
    fields.Add("text", &DollatsCounter::text)
        .Add("_dollarPosition", &DollatsCounter::_icon)
        .Add("_maxDiamondFormat", &DollatsCounter::_shortensFrom);
}

void HammersCounter::Describe(Fields<HammersCounter>& fields) {
    fields.Add("text", &HammersCounter::text)
        .Add("_hammerPosition", &HammersCounter::_icon)
        .Add("_isHammerFormat", &HammersCounter::_shortens)
        .Add("_maxHammerFormat", &HammersCounter::_shortensFrom);
}
