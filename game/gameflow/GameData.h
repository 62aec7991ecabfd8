/*
 * Compile-time constants with no state or start-up order: starting player values, the score step
 * for a level, and the texts and identifiers used for stores, leaderboards and sharing.
 */
#pragma once
// The game's fixed constants.
namespace fp {

struct GameData {
    // The three starting values are what a player without upgrades has. GameController multiplies
    // each by one plus the stored upgrade, so an attack upgrade of 0.1 turns 55 into 60.5.
    static constexpr int healthStartingVal = 260;
    static constexpr int attackStartingValue = 55;
    static constexpr int staminaStartingValue = 10;
    static constexpr int levelIncrementScore = 1000;  // points per player level
    static constexpr const char* characterName = "Character";
    // The adjacent literals join into one string, so the space that ends the first piece is needed
    // to separate the words.
    static constexpr const char* shareMsg =
        "Come check out Frostpaw. Complete the quests, Defeat Bosses and Super Bosses. Wolves, "
        "Sabertooths, Dragons. Huge Open World. Free Free Free!! ";
    static constexpr bool isAmazon = false;
    static constexpr const char* appleBundleId = "com.frostpaw.game";
    static constexpr const char* googlePackageName = "com.frostpaw.game";
    static constexpr const char* amazonPackageName = "com.frostpaw.game.amazon";
    static constexpr const char* appleId = "1000000000";
    static constexpr const char* topScoreLeaderboardId = "frostpaw.topscore";
    static constexpr const char* topAverageScoreLeaderboardId = "frostpaw.topaverage";
    static constexpr const char* topLevelLeaderboardId = "frostpaw.toplevel";
    static constexpr const char* facebookPageURL = "https://frostpaw.example/community";
    static constexpr const char* androidStorePageURL =
        "https://store.frostpaw.example/details?id=com.frostpaw.game";
    static constexpr const char* iphoneStorePageURL =
        "https://store.frostpaw.example/app/id1000000000";
};

}  // namespace fp
