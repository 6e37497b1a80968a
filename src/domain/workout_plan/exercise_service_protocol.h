#pragma once

// What the workout records need of the exercise catalogue service.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class ExerciseItem;
class MeasurementUnit;
class WorkoutExercise;

class ExerciseServiceProtocol {
public:
    virtual ~ExerciseServiceProtocol() = default;
    // The catalogue or custom entry of the exercise (by identifier, then by
    // name; a made-up custom entry once the catalogue is loaded), or null.
    virtual std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const = 0;
    // The catalogue or custom entry of an identifier, or null (also for a
    // blank one). A service without a catalogue (the default) has none.
    virtual std::shared_ptr<ExerciseItem> returnSingleExerciseItem(const QString &id) const { return nullptr; }
    // The unit of a set's weight or distance for the counter type, in the
    // current user's unit system.
    virtual const MeasurementUnit *returnTrackedUnit(ExerciseCounterType counterType) const = 0;
    // The entries training the primary categories (once per category
    // matched), then those with the secondary ones among their secondary
    // muscles, minus those touching the widened exclusions. A service
    // without a catalogue (the default) has none.
    virtual std::vector<std::shared_ptr<ExerciseItem>> filterExercisesBySplitCategory(
        const std::vector<SplitCategory> &exclusions, const std::vector<SplitCategory> &primary,
        const std::vector<SplitCategory> &secondary) const {
        return {};
    }
    // Every catalogue entry and custom exercise, one per identifier, sorted
    // by name. A service without a catalogue (the default) has none.
    virtual std::vector<std::shared_ptr<ExerciseItem>> allExerciseItems() const { return {}; }
    // Loads the catalogue of a locale ("de", "pt_BR" or "pt-BR"), else of its
    // language, else English, and notifies the listeners; nothing when that
    // catalogue is already loaded. When calls overlap the latest one wins.
    virtual QCoro::Task<void> loadExerciseData(QString locale) = 0;
    // Forgets the signed-out account's custom exercises and lets the next
    // account's announcements load its own; the catalogue stays.
    virtual void reset() = 0;
};

}  // namespace korvella
