#pragma once

#include <qcoro/qcorotask.h>

namespace korvella {

// What the user service needs of the exercise-video cache: turning caching
// on once a signed-in account is known. The video cache service implements it.
class VideoCachingSwitch {
public:
    virtual ~VideoCachingSwitch() = default;
    virtual QCoro::Task<void> enableCachingForAuthenticatedUser() = 0;
};

}  // namespace korvella
