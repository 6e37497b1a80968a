#pragma once

// The record of the exercise suggestion card: the exercises the coach
// proposed (suggest_exercises) or the alternatives it found
// (substitute_exercise, handed over under "exercises").

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace korvella {

struct ExerciseInfoItem {
    // Throws CardTypeError when `element` is no map or a key has another kind.
    static ExerciseInfoItem fromJson(const Json &element);

    QString name;
    QStringList primaryMuscles;
    QString equipment;  // an equipment key ("barbell", "cable_machine")
    qint64 difficulty = 1;
};

class ExerciseInfoCardData : public RichCardData {
public:
    static std::shared_ptr<const ExerciseInfoCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("ExerciseInfoCardData.fromToolResult"); }

    std::vector<ExerciseInfoItem> exercises;
};

}  // namespace korvella
