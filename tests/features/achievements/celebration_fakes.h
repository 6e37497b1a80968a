#pragma once

// Test doubles of the celebrations: a confetti facility that records every
// launch and kill, analytics that record events, overlay routes that record
// requests and show nothing until told, and a fixture with virtual time, a
// scripted random source and recording haptics.

#include "features/achievements/widgets/celebration_services.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "ui/confetti/confetti_launcher.h"
#include "ui/overlays/overlay_routes.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvella::test {

class RecordingConfetti : public ConfettiLauncherProtocol {
public:
    class Handle : public ConfettiHandle {
    public:
        void kill() override {
            if (!killed) ++kills;
            killed = true;
        }
        bool isAlive() const override { return !killed; }
        bool killed = false;
        int kills = 0;
    };
    std::shared_ptr<ConfettiHandle> launch(const ConfettiOptions &options) override {
        launches.push_back(options);
        handles.push_back(std::make_shared<Handle>());
        return handles.back();
    }
    std::vector<ConfettiOptions> launches;
    std::vector<std::shared_ptr<Handle>> handles;
};

class CustomEventRecorder : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back(event); }
    std::vector<KVAnalyticsEvent> events;
};

class CelebrationFixture : public ::testing::Test {
protected:
    CelebrationServices services() {
        return CelebrationServices{.routes = nullptr,
                                   .confetti = &confetti,
                                   .haptics = &haptics,
                                   .analytics = &analytics,
                                   .random = &random,
                                   .clock = &time,
                                   .scheduler = &time};
    }
    // `count` reals spread over [0, 1) in a fixed, uneven order.
    void scriptReals(int count) {
        for (int i = 0; i < count; ++i) random.pushReal(double((i * 37 + 11) % 100) / 100.0);
    }
    void advance(int ms) { time.advance(std::chrono::milliseconds(ms)); }

    VirtualTime time{QDateTime(QDate(2024, 1, 15), QTime(9, 0), Qt::UTC)};
    ScriptedRandom random;
    RecordingHaptics haptics;
    CustomEventRecorder analytics;
    RecordingConfetti confetti;
};

}  // namespace korvella::test
