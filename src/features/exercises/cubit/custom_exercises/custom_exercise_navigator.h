#pragma once

// The navigation the custom exercise sheets ask for, in their own words. The
// shell answers each through the router that shows the asking sheet; tests
// hand in a recording fake or the real router.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class CustomExerciseNavigatorProtocol {
public:
    virtual ~CustomExerciseNavigatorProtocol() = default;
    // The muscle selector; completes with what it closed with (a list of
    // group names after Save, nothing otherwise).
    virtual QCoro::Task<QVariant> openMuscleSelector(std::vector<SplitCategory> preSelected, int limit) = 0;
    // The log type picker, marking `preSelected`; `onSelected` gets the pick.
    virtual void openLogTypeSelector(std::optional<ExerciseCounterType> preSelected,
                                     std::function<void(ExerciseCounterType)> onSelected) = 0;
    // The empty form; completes once it has closed, for whatever reason.
    virtual QCoro::Task<void> openCustomExerciseForm() = 0;
    // Closes the asking sheet with `result` (invalid: none), when it is
    // still the top of its router.
    virtual void closeSheet(QVariant result = {}) = 0;
};

}  // namespace korvella
