#pragma once

/// Whether one more step fills the gift bar.
bool WinCompletesGift();
/// Opens the screen that pays the level's coins. A boss has its own, unless this win brings the gift.
void OpenWinScreen(bool isBossWin);
