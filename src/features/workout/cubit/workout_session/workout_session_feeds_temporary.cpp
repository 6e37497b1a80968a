// TEMPORARY: stands in for workout_session_feeds.cpp (built on another
// branch) so this branch links; removed when that file is merged. Every feed
// does nothing.

#include "features/workout/cubit/workout_session/workout_session_feeds.h"

namespace korvella {

struct WorkoutSessionFeeds::Private {
    Host &host;
    Services services;
};

WorkoutSessionFeeds::WorkoutSessionFeeds(Host &host, Services services)
    : d(std::make_unique<Private>(Private{host, services})) {}
WorkoutSessionFeeds::~WorkoutSessionFeeds() = default;
bool WorkoutSessionFeeds::hasLiveActivities() const { return d->services.liveActivities != nullptr; }
Json WorkoutSessionFeeds::liveActivityObject() const { return Json::object(); }
QCoro::Task<void> WorkoutSessionFeeds::startLiveActivity() { co_return; }
QCoro::Task<void> WorkoutSessionFeeds::updateLiveActivity() { co_return; }
QCoro::Task<void> WorkoutSessionFeeds::endLiveActivity() { co_return; }
Json WorkoutSessionFeeds::watchObject() const { return Json::object(); }
QCoro::Task<void> WorkoutSessionFeeds::sendWatchObject() { co_return; }
QCoro::Task<void> WorkoutSessionFeeds::sendEmptyWatchObject() { co_return; }
void WorkoutSessionFeeds::updateFromWatchObject(const Json &) {}

}  // namespace korvella
