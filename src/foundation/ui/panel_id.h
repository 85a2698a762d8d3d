#pragma once

#include "engine/engine.h"

/// The screens of the game.
NAMED_ENUM(PanelId, Loading = 0, StartPanel = 1, GamePlayPanel = 2, WinPanel = 3, LosePanel = 4, FightShimrea = 5,
           Store = 6, WinGate = 7, Prize = 8, RateUs = 9, Location = 11, Fade = 12, FinishUpgrades = 13,
           TryNewSkin = 14, TryNewSkinBuy = 15, Settings = 16);
