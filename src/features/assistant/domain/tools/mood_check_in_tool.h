#pragma once

// log_mood_check_in: stores today's energy, mood and sleep entry among the
// memory's mood entries (one per day, the newest 14) and answers with the
// trend and a training recommendation.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class DocumentDatabase;
class ToolArguments;

class MoodCheckInTool {
public:
    MoodCheckInTool() = delete;

    static constexpr int kMaxEntries = 14;

    struct Arguments {
        int energy = 3;  // 1 to 5
        int mood = 3;
        std::optional<int> sleepQuality;
        std::optional<QString> notes;  // present only when not empty
    };
    // The pure argument step; throws ToolArgumentError.
    static Arguments readArguments(ToolArguments &arguments);

    // Never throws. The user id is present.
    static QCoro::Task<Json> execute(Json arguments, DocumentDatabase &firestore, QString userId);

    // The trend sentence of a list of mood entries (oldest first).
    static QString computeTrend(const Json &entries);
    static QString recommendation(int energy);
};

}  // namespace korvella
