#pragma once
// The leaderboard service. On this machine it is local: it records the sign-in and the scores a
// phone would report.
#include <string>
#include <vector>

namespace fp {

class VellGameCenter {
public:
    // Null until the platform provides the service (the iPhone platform does).
    static VellGameCenter* Shared();
    static void SetShared(VellGameCenter* service) { shared_ = service; }

    // The local service: records the sign-in the phone's service would make.
    void Authenticate();
    bool IsAuthenticated() const { return authenticateCount > 0; }
    // Records the board the phone would show; an empty id is the default board.
    void ShowLeaderboard(const std::string& leaderboardId);
    int authenticateCount = 0;
    std::vector<std::string> shownLeaderboards;

private:
    static VellGameCenter* shared_;
};

}  // namespace fp
