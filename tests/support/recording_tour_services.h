#pragma once

// The tour's screens' services for tests: every call to the coach's Next
// button is kept in order with the virtual time it came at, and the records
// the screens read are set by the test.

#include "features/assistant/view/feed/input/custom/tour_views.h"
#include "support/virtual_time.h"

#include <QString>
#include <QStringList>

namespace korvella::test {

class RecordingTourServices {
public:
    RecordingTourServices(VirtualTime &time, FrameScheduler &frames) : time_(time), frames_(frames) {}

    TourViewServices services() {
        return {.showNextButton = [this] { note(QStringLiteral("showNextButton")); },
                .hideNextButton = [this] { note(QStringLiteral("hideNextButton")); },
                .tourRecord = [this] { return tourRecord; },
                .onboardingRecord = [this] { return onboardingRecord; },
                .clock = &time_,
                .scheduler = &time_,
                .frames = &frames_,
                .random = nullptr};
    }
    // "<ms since the start> <call>", in order.
    QStringList calls;
    OnboardingInformationPtr tourRecord;
    OnboardingInformationPtr onboardingRecord;

private:
    void note(const QString &call) {
        calls.push_back(QString::number(time_.now().toMSecsSinceEpoch() - start_) + QLatin1Char(' ') + call);
    }
    VirtualTime &time_;
    FrameScheduler &frames_;
    qint64 start_ = time_.now().toMSecsSinceEpoch();
};

}  // namespace korvella::test
