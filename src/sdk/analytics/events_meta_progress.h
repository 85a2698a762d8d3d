#pragma once

/// Reports the player's progress in the gym.
namespace EventsMetaProgress {

/// Pickups are summed, and sent once five seconds of game time have passed without another.
void ReportGetMoney(int amount);
void ReportGetBottles(int amount);

void ReportPutBottles(int amountRequired, int amountAdded);
void ReportAssistant();
void ReportOpenZone(int hammersRequired, int hammersHave);
void ReportBuild(int moneyRequired, int moneyHave);

/// After the level has been raised. `money` is false for an upgrade earned by a video.
void ReportUpgradeDamage(bool money);
void ReportUpgradeHealth(bool money);

void ReportStartBattle(int numberBattle, int playerDamage, int playerHealth, int opponentDamage, int opponentHealth);
void ReportWinBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints, int ratingPosition);
void ReportLoseBattle(int numberBattle, int moneyChange, int ratingChange, int totalRatingPoints, int ratingPosition);

}  // namespace EventsMetaProgress
