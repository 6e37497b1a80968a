#pragma once

// Finds a catalogue or custom exercise from a free-text name, and with the
// exercise logs also an exercise known only from the user's history.

#include "features/assistant/domain/tools/tool_result.h"

#include <QString>

#include <optional>

namespace korvella {

class ExerciseLogServiceProtocol;
class ExerciseService;

class ExerciseNameResolver {
public:
    ExerciseNameResolver() = delete;

    // The passes, each returning its first hit in list order: the exact name,
    // a name starting with the query, a name containing it, a name holding
    // every word of a query of two or more words, and, with the logs, the
    // first logged exercise whose name contains the query. The query is the
    // name lower-cased and trimmed; a blank one finds nothing.
    static std::optional<ResolvedExercise> resolve(const ExerciseService &exerciseService, const QString &name,
                                                   const ExerciseLogServiceProtocol *exerciseLogService = nullptr);
};

}  // namespace korvella
