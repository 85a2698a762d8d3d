#pragma once

#include "gym/location/location_events.h"
#include "gym/staff/avatar_zone.h"

/// Shows the leaderboard for as long as the avatar stands in front of it.
class DashboardTrigger : public AvatarZone {
private:
    void AvatarEntered(PlayerMetaController&) override { LocationEvents::OnOpenPanelLocation(PanelLocation::Raiting); }
    void AvatarLeft(PlayerMetaController&) override { LocationEvents::OnClosePanelLocation(); }
};
