#pragma once

#include <QStringList>

namespace korvella {

// What the workout store needs of the exercise-video cache: whether it has
// been initialised, and queueing exercise keys for download in order. The
// video cache service implements it.
class ExerciseVideoQueue {
public:
    virtual ~ExerciseVideoQueue() = default;
    virtual bool isInitialized() const = 0;
    virtual void queueVideos(const QStringList &exerciseKeys) = 0;
};

}  // namespace korvella
