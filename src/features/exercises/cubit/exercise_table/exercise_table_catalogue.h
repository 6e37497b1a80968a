#pragma once

// What the exercise table reads of the exercise catalogue: the combined list
// (catalogue entries and custom exercises, in the service's order), the
// custom list, a revision that rises whenever either list is replaced, and
// the change notifications. The app hands in the catalogue service; tests a
// small fake.

#include "core/change_notifier.h"

#include <QMetaObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvella {

class ExerciseItem;
class ExerciseService;

class ExerciseTableCatalogue {
public:
    using List = std::vector<std::shared_ptr<ExerciseItem>>;
    virtual ~ExerciseTableCatalogue() = default;
    virtual const List &allExercises() const = 0;
    virtual const List &customExercises() const = 0;
    virtual std::uint64_t revision() const = 0;
    virtual ChangeNotifier &changes() = 0;
};

// The catalogue service seen as the table's catalogue: its notifier passes
// on each of the service's `changed` signals as it is sent.
class ExerciseServiceTableCatalogue : public ExerciseTableCatalogue {
public:
    explicit ExerciseServiceTableCatalogue(ExerciseService &service);
    ~ExerciseServiceTableCatalogue() override;
    ExerciseServiceTableCatalogue(const ExerciseServiceTableCatalogue &) = delete;
    ExerciseServiceTableCatalogue &operator=(const ExerciseServiceTableCatalogue &) = delete;
    const List &allExercises() const override;
    const List &customExercises() const override;
    std::uint64_t revision() const override;
    ChangeNotifier &changes() override { return changes_; }

private:
    ExerciseService &service_;
    ChangeNotifier changes_;
    QMetaObject::Connection forward_;
};

}  // namespace korvella
