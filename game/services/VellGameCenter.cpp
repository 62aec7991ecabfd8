/*
 * Stands in for a phone's leaderboard by counting sign-ins and keeping the boards asked for, in
 * order.
 */
#include "game/services/VellGameCenter.h"

#include "engine/core/Log.h"

namespace fp {

// Not owned here: whoever sets the service must keep it alive while it is shared.
VellGameCenter* VellGameCenter::shared_ = nullptr;
VellGameCenter* VellGameCenter::Shared() { return shared_; }

void VellGameCenter::Authenticate() {
    ++authenticateCount;
    Log::Info("leaderboard: signed in to the local service");
}

void VellGameCenter::ShowLeaderboard(const std::string& leaderboardId) {
    shownLeaderboards.push_back(leaderboardId);
    Log::Info("leaderboard: the phone would show the board \"", leaderboardId, "\"");
}

}  // namespace fp
