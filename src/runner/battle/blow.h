#pragma once

#include <string>

inline constexpr int PLAIN_IMPACT = 0;
inline constexpr int STRONG_IMPACT = 1;
inline constexpr int FINAL_IMPACT = 2;  ///< The blow that ends a battle.

/// One blow, on its way from a control through the battle to a fighter.
struct Blow {
    /// From a control it is that control's measure of strength; from a fighter it is hit points.
    float damage = 0;
    int impact = PLAIN_IMPACT;
    int punchStraight = 0;  ///< Which of three strikes shows it.
    int praise = 0;         ///< 1 when the text is worth showing.
    std::string praiseText;

    /// A blow whose impact and strike follow from its strength, 1 being a full one.
    static Blow OfStrength(float strength);
};

/// "-38": the text of a blow that takes these hit points.
std::string DamageText(float hitPoints);
