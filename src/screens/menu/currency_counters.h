/*
 * Gives three currencies a counter each on top of one shared base. The base holds the label, the
 * icon and the formatting, while a subclass supplies the defaults and picks the balance to follow.
 * Follow has to run once per counter, from a start-up hook, before changes reach the label.
 */
#pragma once

#include <optional>

#include "engine/engine.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/money_format.h"

namespace engine {
class Text;
}

/// Shows a balance, and follows every change of it.
class CurrencyCounter : public engine::Component {
public:
    /// Undoes whatever an interrupted effect has left of its pulse on the icon.
    void ToDefaultLocalScale();

protected:
    CurrencyCounter(int shortensFrom, bool shortens) : _shortensFrom(shortensFrom), _shortens(shortens) {}

    void Follow(const Saves::PrefsInt& balance);
    void ShowBalance(int value);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Object> _icon;  ///< Where flying coins land.
    int _shortensFrom;
    // When false the number is written in full, and _shortensFrom has no effect.
    bool _shortens;

private:
    // Resetting on the way in as well as out means that a counter doesn't reappear with a
    // half-finished pulse.
    void Enabled() override { ToDefaultLocalScale(); }
    void Disabled() override { ToDefaultLocalScale(); }

    // Empty until Follow runs with an icon assigned.
    std::optional<engine::Vec3> _defaultLocalScale;
};

class CoinsCounter : public CurrencyCounter {
public:
    static void Describe(engine::Fields<CoinsCounter>& fields);
    CoinsCounter() : CurrencyCounter(SHORT_MONEY_FROM, false) {}

    engine::Ref<engine::Object> CoinPosition() const { return _icon; }
    // Writes a number without touching the saved balance. The next change of SoftCurrency
    // overwrites it.
    void UpdateCoinsText(int value) { ShowBalance(value); }

private:
    void BeforeFirstFrame() override { Follow(Saves::SoftCurrency); }
};

class DollatsCounter : public CurrencyCounter {
public:
    static void Describe(engine::Fields<DollatsCounter>& fields);
    DollatsCounter() : CurrencyCounter(SHORT_MONEY_FROM, true) {}

    engine::Ref<engine::Object> DollarPosition() const { return _icon; }
    void UpdateDollarsText(int value) { ShowBalance(value); }

private:
    void BeforeFirstFrame() override { Follow(Saves::DollarCurrency); }
};

class HammersCounter : public CurrencyCounter {
public:
    static void Describe(engine::Fields<HammersCounter>& fields);
    HammersCounter() : CurrencyCounter(SHORT_HAMMERS_FROM, false) {}

    engine::Ref<engine::Object> HammerPosition() const { return _icon; }
    void UpdateHammersText(int value) { ShowBalance(value); }

private:
    static constexpr int SHORT_HAMMERS_FROM = 10000;

    void Created() override { Follow(Saves::HardCurrency); }
};
