#pragma once

// The post-workout views of this feature for one workout result, as the
// coach's workout-completed view hosts them: each view's QML source and a
// new model owned by `parent`.

#include "services/gamification/gamification_service_protocol.h"

#include <QUrl>

#include <chrono>
#include <utility>

class QObject;

namespace korvella {

class Clock;
class Scheduler;

struct ResultViewParts {
    QUrl source;
    QObject *model = nullptr;
};

ResultViewParts makeXpCelebrationCardView(const GamificationResult &result, QObject *parent, Clock *clock = nullptr,
                                          Scheduler *scheduler = nullptr);
// `staggerDelay`: between the starts of two rows.
ResultViewParts makeXpBreakdownListView(const GamificationResult &result, QObject *parent,
                                        std::chrono::milliseconds staggerDelay = std::chrono::milliseconds(150),
                                        Clock *clock = nullptr, Scheduler *scheduler = nullptr);

}  // namespace korvella
