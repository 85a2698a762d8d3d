/*
 * Fixes the texts that analytics events are built from: event names, parameter names, values and
 * ad placements, in that order. Code that sends an event uses the constant, so a text is written
 * once and a misspelt constant fails to compile. Changing a text splits the data between the old
 * word and the new one. Some names differ from their texts, so look the text up and don't derive
 * it from the name. The constants are plain character pointers, and == on two of them compares
 * addresses, not words.
 */
#pragma once

/// The words of the game's analytics, used as `EventsAnalytics::COINS`. Dashboards depend on every letter of them.
struct AnalyticsVocabulary {
    // Event names.
    static constexpr const char* LEVEL_START = "level_start";
    // Sent with LEVEL_NUMBER, LEVEL_COUNT and a RESULT, which is one of the four values from
    // LEVEL_WIN to LEVEL_BOSS_NOT_DEFEATED.
    static constexpr const char* LEVEL_FINISH = "level_finish";
    // Doubles as a parameter name: META_EXIT carries it as a 0 or 1 flag, so a change here touches
    // two events.
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* META_UPGRADE = "meta_upgrade";
    static constexpr const char* META_HERO_UPGRADE = "meta_hero_upgrade";
    static constexpr const char* BOOST_UPGRADE = "boost_upgrade";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* META_ENTER = "meta_enter";
    static constexpr const char* META_EXIT = "meta_exit";
    static constexpr const char* TOTAL_DOLLARS = "total_dollars";
    static constexpr const char* SIMULATOR_BUILT = "simulator_built";
    // Sent through LogEventVantor alone, with the step's id under STEP.
    static constexpr const char* TUTORIAL_META = "tutorial_meta";
    // This event and the next go to both services, with AMOUNT as their single parameter.
    static constexpr const char* GET_HAMMERS_ON_BOSS_DEFEATED = "get_hammers_on_boss_defeated";
    static constexpr const char* GET_COINS_ON_META_WIN = "get_coins_on_meta_win";
    static constexpr const char* COMPLETE_SHOW_INTERSTITIAL = "complete_show_interstitial";
    static constexpr const char* COMPLETE_SHOW_REWARDED = "complete_show_rewarded";
    static constexpr const char* SHOW_TRY_NEW_SKIN = "show_try_new_skin";
    static constexpr const char* SHOW_APPLY_NEW_SKIN = "show_apply_new_skin";
    static constexpr const char* GAME_START_LEVEL = "game_start_level";
    static constexpr const char* GAME_COMPLETE_LEVEL = "game_complete_level";
    static constexpr const char* GAME_FAIL_LEVEL = "game_fail_level";

    // Parameter names.
    static constexpr const char* PLACEMENT = "placement";
    // COMPLETE_SHOW_REWARDED gives its ad placement under this key and COMPLETE_SHOW_INTERSTITIAL
    // under PLACEMENT, so a query over both events needs both keys.
    static constexpr const char* PLACE = "place";
    static constexpr const char* RESULT = "result";
    // Most events fill this from CurrentLevel, which is 1 for a player who has finished no level.
    static constexpr const char* LEVEL_NUMBER = "level_number";
    // Filled from Saves::LevelCountTapToPlay, a different counter from the one behind
    // LEVEL_NUMBER.
    static constexpr const char* LEVEL_COUNT = "level_count";
    static constexpr const char* SKILL_NAME = "skill_name";
    // The text has no counterpart to the UP in the name; reports show skill_level_number.
    static constexpr const char* SKILL_UP_LEVEL_NUMBER = "skill_level_number";
    static constexpr const char* SKILL_PAY_TYPE = "skill_pay_type";
    static constexpr const char* META_UPGRADE_NAME = "meta_upgrade_name";
    static constexpr const char* META_UPGRADE_LVL_NUMBER = "meta_upgrade_lvl_number";
    static constexpr const char* META_UPGRADE_PAY_TYPE = "meta_upgrade_pay_type";
    static constexpr const char* META_HERO_UPGRADE_NAME = "meta_hero_upgrade_name";
    // Ends in lvl, where the text of META_UPGRADE_LVL_NUMBER ends in lvl_number, so the two can't
    // be built from a common suffix.
    static constexpr const char* META_HERO_UPGRADE_LVL_NUMBER = "meta_hero_upgrade_lvl";
    static constexpr const char* META_HERO_UPGRADE_PAY_TYPE = "meta_hero_upgrade_pay_type";
    static constexpr const char* SKIN_CHANGE = "skin_change";
    // One of the four 0 or 1 flags in META_EXIT, with UPGRADE, COLLECT_MONEY and COOLER_UPLOAD.
    // BUILDING, in the same event, is text.
    static constexpr const char* AREA_UNLOCKER = "area_unlocked";
    static constexpr const char* BUILDING = "building";
    static constexpr const char* COLLECT_MONEY = "collect_money";
    static constexpr const char* COOLER_UPLOAD = "cooler_upload";
    // Carries text, not a number, since AnalyticsEventMetaTotalDollars takes the amount as a
    // string.
    static constexpr const char* DOLLARS_COUNT = "dollars_count";
    static constexpr const char* SIMULATOR_NUMBER = "simulator_number";
    // Carries a count of ads, not a yes or no.
    static constexpr const char* BUILD_FOR_ADS = "build_for_ads";
    static constexpr const char* WIN_HITS_COUNT = "win_hits_count";
    static constexpr const char* LOSE_HITS_COUNT = "lose_hits_count";
    static constexpr const char* STEP = "step";
    static constexpr const char* AMOUNT = "amount";
    // This and the next take the x and the y of one vector, in that order, in an event named after
    // the level.
    static constexpr const char* BURGER = "burger";
    static constexpr const char* BROCCOLI = "broccoli";

    // Parameter values.
    static constexpr const char* LEVEL_WIN = "win";
    static constexpr const char* LEVEL_LOSE = "lose";
    static constexpr const char* LEVEL_BOSS_WIN = "boss_win";
    static constexpr const char* LEVEL_BOSS_NOT_DEFEATED = "boss_not_defeated";
    static constexpr const char* COINS = "coins";
    static constexpr const char* MONEY = "money";
    static constexpr const char* DOLLARS = "dollars";
    // The plus sign is part of the value, so a filter has to match it literally.
    static constexpr const char* MONEY_ADS = "money+ads";
    static constexpr const char* ADS = "ads";
    static constexpr const char* NO = "no";
    static constexpr const char* DAMAGE = "damage";
    static constexpr const char* HEALTH = "health";
    // Has the same text as DAMAGE, so the value alone can't tell the two apart; the event or
    // parameter around it has to.
    static constexpr const char* TYPE_UPGRADE_ASS = "damage";
    static constexpr const char* TYPE_UPGRADE_DISTANCE = "distance";
    static constexpr const char* INCOME = "income";
    static constexpr const char* TRANNING_SPEED = "tranning_speed";
    static constexpr const char* COOLER = "cooler";
    static constexpr const char* YOUR_CAPACITY = "your_capacity";
    static constexpr const char* SKIN_TRY = "skin_try";
    static constexpr const char* SKIN_SKIP = "skin_skip";
    static constexpr const char* SKIN_RECEIVED = "skin_received";
    static constexpr const char* SKIN_REJECTED = "skin_rejected";
    static constexpr const char* DUEL_WIN = "duel_win";
    static constexpr const char* DUEL_LOSE = "duel_lose";
    static constexpr const char* DOUBLE_WIN = "double_win";
    static constexpr const char* DOUBLE_LOSE = "double_lose";

    // Ad placements. The two fights are event names too.
    static constexpr const char* INTERSTITIAL_WIN = "int_win";
    static constexpr const char* INTERSTITIAL_META_EXIT = "int_meta_exit";
    static constexpr const char* INTERSTITIAL_META_BATTLE_EXIT = "int_meta_battle_exit";
    static constexpr const char* INTERSTITIAL_LOSE = "int_lose";
    static constexpr const char* SKILL_DISTANCE_UPGRADE = "skill_distance_upgrade";
    // The text says damage, in line with TYPE_UPGRADE_ASS.
    static constexpr const char* SKILL_ASS_UPGRADE = "skill_damage_upgrade";
    static constexpr const char* SHOP_COINS = "shop_coins";
    static constexpr const char* GIFT_BOX = "gift_box";
    // Differs from the event SHOW_TRY_NEW_SKIN by the missing show_ at the front.
    static constexpr const char* TRY_SKIN = "try_new_skin";
    static constexpr const char* TRY_SKIN_BUY = "received_new_skin";
    // There is no underscore before the digit in the text, here or in the next one.
    static constexpr const char* PRIZE_BOX_2 = "prize_box2";
    static constexpr const char* PRIZE_BOX_3 = "prize_box3";
    static constexpr const char* HIRE_ASSISTANT = "hire_assistant";
    // Name and text share only their last word, so search reports for meta_offline_assistant.
    static constexpr const char* MONEY_ASSISTANT = "meta_offline_assistant";
    static constexpr const char* META_BUILD_ADS = "meta_build_ads";
    static constexpr const char* META_INCOME = "meta_income";
    // When passed to AnalyticsEventMetaDuel this becomes the event's name, so changing it affects
    // that event as well as the ad placement.
    static constexpr const char* META_DUEL_FIGHT = "meta_duel_fight";
    static constexpr const char* META_DOUBLE_TAP_FIGHT = "meta_double_tap_fight";
    static constexpr const char* META_HEALTH_UPGRADE = "meta_health_upgrade";
    static constexpr const char* META_DAMAGE_UPGRADE = "meta_damage_upgrade";
    static constexpr const char* META_ENERGY_RESTORE = "meta_energy_restore";
    static constexpr const char* META_TRANNING_SPEED = "meta_tranning_speed";
    static constexpr const char* META_COOLER = "meta_cooler";
    static constexpr const char* META_YOUR_CAPACITY = "meta_your_capacity";
};
