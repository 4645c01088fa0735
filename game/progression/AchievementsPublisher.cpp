/*
 * Keeps one non-owning global publisher and asks for its availability on each lookup; it must
 * outlive its registration.
 */
#include "game/progression/AchievementsPublisher.h"

namespace tolvane {

namespace {
AchievementsPublisher* g_publisher = nullptr;
} // namespace

void AchievementsPublisher::Set(AchievementsPublisher* publisher) { g_publisher = publisher; }

AchievementsPublisher* AchievementsPublisher::Available() {
    return g_publisher && g_publisher->IsAvailable() ? g_publisher : nullptr;
}

} // namespace tolvane
