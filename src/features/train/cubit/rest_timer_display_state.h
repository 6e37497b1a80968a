#pragma once

#include <QString>

namespace korvella {

// The rest card's content. Equal when the text and the active flag are: a
// state that differs only in the fraction is not emitted.
struct RestTimerDisplayState {
    bool isRestTimerActive = false;
    QString restTimerDurationString = {};
    double remainingFraction = 0.0;

    RestTimerDisplayState copyWith(QString text, bool active, double fraction) const {
        return RestTimerDisplayState{active, std::move(text), fraction};
    }
    bool operator==(const RestTimerDisplayState &o) const {
        return restTimerDurationString == o.restTimerDurationString && isRestTimerActive == o.isRestTimerActive;
    }
};

}  // namespace korvella
