#pragma once

// The profile and injury tools. detect_profile_changes compares what the
// user mentioned with the stored profile and asks before anything changes;
// confirm_profile_change writes an agreed goal or activity level;
// manage_injury keeps the injury records of the coach's memory and mirrors
// them into the user's injured split categories; adjust_plan_for_injury
// proposes what to do with each exercise of the active plan that loads an
// injured body part, and changes nothing.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvella {

class DocumentDatabase;
class ExerciseService;
class ToolArguments;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

// "goal" -> "Fitness Goal"; a name without an entry is returned unchanged.
QString friendlyProfileFieldName(const QString &field);

class DetectProfileChangesTool {
public:
    DetectProfileChangesTool() = delete;

    static constexpr int kMaxChanges = 20;

    struct Change {
        QString field;
        QString currentValue;  // as sent, "" when absent
        QString mentionedValue;
        QString confidence;  // "medium" when absent
    };
    struct Arguments {
        std::vector<Change> changes;
        bool provided = false;  // "changes" was a list with at least one element
    };
    // The pure argument step; throws ToolArgumentError (a change that is not
    // a map, a text of another kind or too long, more than 20 changes).
    static Arguments readArguments(ToolArguments &arguments);

    struct ConfirmArguments {
        QString field;
        QString newValue;
    };
    static ConfirmArguments readConfirmArguments(ToolArguments &arguments);

    // Never throws. The user id is present.
    static QCoro::Task<Json> execute(Json arguments, DocumentDatabase &firestore, QString userId,
                                     UserServiceProtocol &users);
    static QCoro::Task<Json> confirmChange(Json arguments, DocumentDatabase &firestore, QString userId,
                                           UserServiceProtocol &users);
};

class ManageInjuryTool {
public:
    ManageInjuryTool() = delete;

    static constexpr int kMaxRecords = 10;

    struct Arguments {
        QString action;
        QString bodyPart;  // lower-cased, trimmed
        QString severity;  // "moderate" when absent
        std::optional<QString> description;
    };
    static Arguments readArguments(ToolArguments &arguments);

    // Never throws. The user id is present.
    static QCoro::Task<Json> execute(Json arguments, DocumentDatabase &firestore, QString userId,
                                     UserServiceProtocol &users);

    // The split category of a body part: the entry named exactly, else the
    // first entry (in table order) whose key the body part contains.
    static std::optional<SplitCategory> mapToSplitCategory(const QString &bodyPart);
};

class AdjustPlanForInjuryTool {
public:
    AdjustPlanForInjuryTool() = delete;

    struct Arguments {
        QString bodyPart;  // lower-cased, trimmed
        QString severity;  // "moderate" when absent
    };
    static Arguments readArguments(ToolArguments &arguments);

    // Never throws.
    static QCoro::Task<Json> execute(Json arguments, const ExerciseService &exercises,
                                     WorkoutPlanServiceProtocol &plans);

    // The muscles an injured body part loads: those of the entry named
    // exactly, then those of every entry (in table order) whose key the body
    // part contains, each once, in first-seen order.
    static QStringList resolveAffectedMuscles(const QString &bodyPart);
};

}  // namespace korvella
