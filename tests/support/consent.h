#pragma once

#include "engine/storage/preferences.h"
#include "platform/desktop/desktop_consent.h"

/// Leaves the preferences as a player does who has been through both consent screens.
inline void GiveConsent() {
    engine::Preferences::SetInt("MorvaneGDPR", 1);
    engine::Preferences::SetInt("MorvaneTcfGDPR", 1);
    platform::DesktopConsent::SetChoice(true);
}
