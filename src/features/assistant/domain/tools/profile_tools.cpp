#include "features/assistant/domain/tools/profile_tools.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "platform/cloud/document_database.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvella {

namespace {

struct BodyPartCategory {
    const char *key;
    SplitCategory category;
};

// Body part words to the split category an injury there rules out.
constexpr std::array<BodyPartCategory, 37> kBodyPartMapping = {{
    {"knee", SplitCategory::legs},         {"quad", SplitCategory::legs},
    {"quadricep", SplitCategory::legs},    {"hamstring", SplitCategory::legs},
    {"glute", SplitCategory::legs},        {"calf", SplitCategory::legs},
    {"calves", SplitCategory::legs},       {"hip", SplitCategory::legs},
    {"ankle", SplitCategory::legs},        {"leg", SplitCategory::legs},
    {"thigh", SplitCategory::legs},        {"shin", SplitCategory::legs},
    {"shoulder", SplitCategory::shoulders}, {"rotator", SplitCategory::shoulders},
    {"rotator cuff", SplitCategory::shoulders}, {"delt", SplitCategory::shoulders},
    {"deltoid", SplitCategory::shoulders}, {"elbow", SplitCategory::arms},
    {"bicep", SplitCategory::arms},        {"tricep", SplitCategory::arms},
    {"wrist", SplitCategory::arms},        {"forearm", SplitCategory::arms},
    {"arm", SplitCategory::arms},          {"lower back", SplitCategory::back},
    {"upper back", SplitCategory::back},   {"lat", SplitCategory::back},
    {"trap", SplitCategory::back},         {"back", SplitCategory::back},
    {"spine", SplitCategory::back},        {"chest", SplitCategory::chest},
    {"pec", SplitCategory::chest},         {"pectoral", SplitCategory::chest},
    {"core", SplitCategory::abs},          {"abs", SplitCategory::abs},
    {"oblique", SplitCategory::abs},       {"abdominal", SplitCategory::abs},
    {"neck", SplitCategory::shoulders},
}};

struct BodyPartMuscles {
    const char *key;
    std::vector<const char *> muscles;
};

// Body part words to the muscles that load them.
const std::vector<BodyPartMuscles> &bodyPartMuscles() {
    static const std::vector<BodyPartMuscles> table = {
        {"knee", {"quadriceps", "hamstrings", "glutes", "calves"}},
        {"quad", {"quadriceps"}},
        {"hamstring", {"hamstrings"}},
        {"glute", {"glutes"}},
        {"calf", {"calves"}},
        {"hip", {"glutes", "hip flexors", "quadriceps"}},
        {"ankle", {"calves", "tibialis"}},
        {"leg", {"quadriceps", "hamstrings", "glutes", "calves"}},
        {"shoulder", {"shoulders", "deltoids", "front deltoids", "rear deltoids"}},
        {"rotator", {"shoulders", "rotator cuff"}},
        {"elbow", {"biceps", "triceps", "forearms"}},
        {"bicep", {"biceps"}},
        {"tricep", {"triceps"}},
        {"wrist", {"forearms", "wrist flexors"}},
        {"forearm", {"forearms"}},
        {"arm", {"biceps", "triceps", "forearms"}},
        {"lower back", {"lower back", "erector spinae"}},
        {"upper back", {"upper back", "traps", "rhomboids"}},
        {"lat", {"lats", "latissimus dorsi"}},
        {"back", {"back", "lats", "traps", "lower back", "upper back"}},
        {"chest", {"chest", "pectorals"}},
        {"pec", {"chest", "pectorals"}},
        {"core", {"abs", "obliques", "core"}},
        {"abs", {"abs", "core"}},
        {"neck", {"neck", "traps"}},
    };
    return table;
}

constexpr std::array<const char *, 7> kWeekDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

std::string utf8(const QString &text) { return text.toStdString(); }

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString today() { return isoDate(appClock().now().toLocalTime().date()); }

template <typename E>
std::optional<E> enumIgnoringCase(const QString &text) {
    for (std::size_t i = 0; i < EnumTraits<E>::names.size(); ++i) {
        const std::string_view name = EnumTraits<E>::names[i];
        if (QString::compare(QString::fromLatin1(name.data(), qsizetype(name.size())), text, Qt::CaseInsensitive) == 0) {
            return EnumTraits<E>::values[i];
        }
    }
    return std::nullopt;
}

template <typename E>
QString storedName(E value) {
    const std::string_view name = toString(value);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// A tracked weight in kilograms with one decimal; none unless it is a mass.
std::optional<QString> kilogramsText(const TrackedValuePtr &value) {
    if (!value || !value->measurement) return std::nullopt;
    const std::optional<double> kg = value->measurement->toKgValue();
    if (!kg) return std::nullopt;
    return fixedDecimals(*kg, 1);
}

std::optional<QString> profileValue(const QString &field, const UserBodyMetrics *metrics) {
    if (!metrics) return std::nullopt;
    if (field == QLatin1String("goal")) return storedName(metrics->goal);
    if (field == QLatin1String("weight")) return kilogramsText(metrics->weight);
    if (field == QLatin1String("target_weight")) return kilogramsText(metrics->targetWeight);
    if (field == QLatin1String("activity_level")) return storedName(metrics->activityLevel);
    return std::nullopt;
}

bool isProfileField(const QString &field) {
    return field == QLatin1String("goal") || field == QLatin1String("weight") ||
           field == QLatin1String("target_weight") || field == QLatin1String("activity_level");
}

// An entry among the memory's insights; its result is not the tool's concern.
QCoro::Task<void> addInsight(DocumentDatabase &firestore, QString userId, QString category, QString text) {
    // The memory keeps texts of a bounded length; a long note keeps its start.
    const int units = toolArgumentLimit("update_user_memory", "data")->maxTextUnits;
    Json entry = Json{{"action", "add_entry"},
                      {"section", "insights"},
                      {"data", Json{{"category", utf8(category)}, {"text", utf8(leadingUnits(text, units))}}}};
    (void)co_await UserMemoryTool::execute(std::move(entry), firestore, std::move(userId));
}

std::shared_ptr<UserBodyMetrics> requireMetrics(UserServiceProtocol &users) {
    const auto user = users.currentUser();
    if (!user || !user->bodyMetrics) throw std::runtime_error("no user is loaded");
    return user->bodyMetrics;
}

bool isRecordOf(const Json &record, const QString &bodyPart) {
    if (!record.is_object()) return false;
    const auto part = record.find("body_part");
    return part != record.end() && part->is_string() &&
           QString::fromStdString(part->get<std::string>()).toLower() == bodyPart;
}

QString recordStatus(const Json &record) {
    if (!record.is_object()) return QString();
    const auto status = record.find("status");
    return status != record.end() && status->is_string() ? QString::fromStdString(status->get<std::string>())
                                                         : QString();
}

bool isActive(const Json &record) { return recordStatus(record) == QLatin1String("active"); }

std::optional<std::size_t> findRecord(const Json &records, const QString &bodyPart, bool activeOnly) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Json &record = records[i];
        if (!isRecordOf(record, bodyPart)) continue;
        const QString status = recordStatus(record);
        if (activeOnly ? status == QLatin1String("active") : status != QLatin1String("resolved")) return i;
    }
    return std::nullopt;
}

// The user's injured categories with `category` added (unless present) or
// one occurrence of it removed; the user document is saved.
void syncToUserMetrics(SplitCategory category, UserServiceProtocol &users, bool add) {
    const auto metrics = requireMetrics(users);
    std::vector<SplitCategory> injuries = metrics->injuries;
    const auto found = std::find(injuries.begin(), injuries.end(), category);
    if (add) {
        if (found != injuries.end()) return;
        injuries.push_back(category);
    } else {
        if (found == injuries.end()) return;
        injuries.erase(found);
    }
    metrics->injuries = std::move(injuries);
    users.saveUserInDatabase();
}

Json recommendations(const QString &action, const QString &severity, const QString &bodyPart) {
    Json out = Json::array();
    if (action == QLatin1String("resolve")) {
        out.push_back("Great to hear! You can gradually return to full training for this area.");
        return out;
    }
    out.push_back("Please consult a medical professional for proper diagnosis.");
    if (severity == QLatin1String("severe")) {
        out.push_back("Consider resting the affected area completely.");
        out.push_back("I can adjust your workout plan to avoid this area \u2014 just ask me to modify your plan for "
                      "this injury.");
    } else if (severity == QLatin1String("moderate")) {
        out.push_back(utf8(QStringLiteral("I can suggest exercise alternatives that avoid stressing your ") + bodyPart +
                           QLatin1Char('.')));
    } else {
        out.push_back(utf8(QStringLiteral("Train with caution. Reduce load on exercises involving your ") + bodyPart +
                           QLatin1Char('.')));
    }
    return out;
}

// Either text, lower-cased, contains the other; a blank muscle name
// matches nothing.
bool musclesMatch(const QString &muscle, const QStringList &affected) {
    const QString name = muscle.trimmed().toLower();
    if (name.isEmpty()) return false;
    return std::any_of(affected.begin(), affected.end(),
                       [&](const QString &a) { return name.contains(a) || a.contains(name); });
}

bool anyMatch(const QStringList &muscles, const QStringList &affected) {
    return std::any_of(muscles.begin(), muscles.end(), [&](const QString &m) { return musclesMatch(m, affected); });
}

Json textList(const QStringList &texts) {
    Json out = Json::array();
    for (const QString &text : texts) out.push_back(utf8(text));
    return out;
}

// The first two exercises of the catalogue that could stand in for
// `exercise`: another name, the same main equipment, no affected primary muscle.
Json alternativesFor(const ExerciseItem &exercise, const QStringList &affected, const ExerciseService &exercises) {
    Json out = Json::array();
    for (const auto &candidate : exercises.allExerciseItems()) {
        if (!candidate || candidate->name == exercise.name || candidate->mainEquipment != exercise.mainEquipment) continue;
        if (anyMatch(candidate->primaryMuscles, affected)) continue;
        out.push_back(utf8(candidate->name));
        if (out.size() == 2) break;
    }
    if (out.empty()) out.push_back("Rest or skip this exercise");
    return out;
}

}  // namespace

QString friendlyProfileFieldName(const QString &field) {
    if (field == QLatin1String("goal")) return QStringLiteral("Fitness Goal");
    if (field == QLatin1String("weight")) return QStringLiteral("Current Weight");
    if (field == QLatin1String("target_weight")) return QStringLiteral("Target Weight");
    if (field == QLatin1String("activity_level")) return QStringLiteral("Activity Level");
    if (field == QLatin1String("diet_preference")) return QStringLiteral("Diet Preference");
    return field;
}

// detect_profile_changes and confirm_profile_change.

DetectProfileChangesTool::Arguments DetectProfileChangesTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    const Json &raw = arguments.raw("changes");
    if (!raw.is_array() || raw.empty()) return out;
    const std::optional<Json> changes = arguments.list("changes");
    out.provided = true;
    for (const Json &element : *changes) {
        if (!element.is_object()) {
            throw ToolArgumentError(ToolArgumentError::Reason::wrongKind, "changes",
                                    QStringLiteral("changes must hold maps."));
        }
        ToolArguments change(element, arguments.tool());
        Change c;
        c.field = change.text("field").value_or(QString());
        c.currentValue = change.text("current_value").value_or(QString());
        c.mentionedValue = change.text("mentioned_value").value_or(QString());
        c.confidence = change.text("confidence").value_or(QStringLiteral("medium"));
        out.changes.push_back(std::move(c));
    }
    return out;
}

DetectProfileChangesTool::ConfirmArguments DetectProfileChangesTool::readConfirmArguments(ToolArguments &arguments) {
    ConfirmArguments out;
    out.field = arguments.text("field").value_or(QString());
    out.newValue = arguments.text("new_value").value_or(QString());
    return out;
}

QCoro::Task<Json> DetectProfileChangesTool::execute(Json arguments, DocumentDatabase &firestore, QString userId,
                                                    UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "detect_profile_changes");
        const Arguments args = readArguments(reader);
        if (!args.provided) co_return toolError(QStringLiteral("No changes provided."));

        const auto user = users.currentUser();
        const UserBodyMetrics *metrics = user ? user->bodyMetrics.get() : nullptr;
        Json kept = Json::array();
        QStringList notes;
        QStringList lines;
        for (const Change &change : args.changes) {
            if (change.field.isEmpty() || change.mentionedValue.isEmpty() || change.confidence == QLatin1String("low")) {
                continue;
            }
            std::optional<QString> current = isProfileField(change.field) ? profileValue(change.field, metrics)
                                                                          : std::optional<QString>(change.currentValue);
            if (!current || current->isEmpty()) current = QStringLiteral("unknown");
            kept.push_back(Json{{"field", utf8(change.field)},
                                {"current_value", utf8(*current)},
                                {"mentioned_value", utf8(change.mentionedValue)},
                                {"confidence", utf8(change.confidence)}});
            notes << change.field + QStringLiteral(": ") + *current + QStringLiteral(" \u2192 ") + change.mentionedValue;
            lines << QStringLiteral("\u2022 ") + friendlyProfileFieldName(change.field) + QStringLiteral(": ") + *current +
                         QStringLiteral(" \u2192 ") + change.mentionedValue;
        }
        if (kept.empty()) {
            co_return Json{{"status", "no_changes"}, {"message", "No valid changes detected."}};
        }
        co_await addInsight(firestore, userId, QStringLiteral("profile_change_detected"), notes.join(QStringLiteral("; ")));

        Json result = Json::object();
        result["status"] = "changes_detected";
        result["changes"] = std::move(kept);
        result["confirmation_prompt"] =
            utf8(QStringLiteral("I noticed you mentioned some changes. Would you like me to update your profile?\n") +
                 lines.join(QStringLiteral("\n")) +
                 QStringLiteral("\n\nJust say yes to confirm, or let me know if I misunderstood."));
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to detect profile changes: "), std::current_exception());
    }
}

QCoro::Task<Json> DetectProfileChangesTool::confirmChange(Json arguments, DocumentDatabase &firestore, QString userId,
                                                          UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "confirm_profile_change");
        const ConfirmArguments args = readConfirmArguments(reader);
        if (args.field.isEmpty() || args.newValue.isEmpty()) {
            co_return toolError(QStringLiteral("Both field and new_value are required."));
        }
        QString note;
        if (args.field == QLatin1String("goal")) {
            const std::optional<GoalType> goal = enumIgnoringCase<GoalType>(args.newValue);
            if (!goal) {
                QStringList names;
                for (GoalType value : EnumTraits<GoalType>::values) names << storedName(value);
                co_return toolError(QStringLiteral("Unknown goal type: ") + args.newValue + QStringLiteral(". Valid: ") +
                                    names.join(QStringLiteral(", ")));
            }
            requireMetrics(users)->goal = *goal;
            note = QStringLiteral("Goal updated. Consider recalculating your nutrition plan to match your new goal.");
        } else if (args.field == QLatin1String("activity_level")) {
            const std::optional<ActivityLevel> level = enumIgnoringCase<ActivityLevel>(args.newValue);
            if (!level) co_return toolError(QStringLiteral("Unknown activity level: ") + args.newValue + QLatin1Char('.'));
            requireMetrics(users)->activityLevel = *level;
            note = QStringLiteral("Activity level updated. This affects your calorie calculations \u2014 consider "
                                  "recalculating nutrition.");
        } else {
            co_return toolError(QStringLiteral("Cannot directly update field ") + quoted(args.field) +
                                QStringLiteral(". Use the appropriate tool (log_weight for weight, "
                                               "recalculate_nutrition for diet)."));
        }
        users.saveUserInDatabase();
        co_await addInsight(firestore, userId, QStringLiteral("profile_updated"),
                            args.field + QStringLiteral(" changed to ") + args.newValue);

        Json result = toolSuccess();
        result["updated_field"] = utf8(args.field);
        result["new_value"] = utf8(args.newValue);
        result["note"] = utf8(note);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to apply profile change: "), std::current_exception());
    }
}

// manage_injury.

std::optional<SplitCategory> ManageInjuryTool::mapToSplitCategory(const QString &bodyPart) {
    const QString part = bodyPart.trimmed().toLower();
    for (const BodyPartCategory &entry : kBodyPartMapping) {
        if (part == QLatin1String(entry.key)) return entry.category;
    }
    for (const BodyPartCategory &entry : kBodyPartMapping) {
        if (part.contains(QLatin1String(entry.key))) return entry.category;
    }
    return std::nullopt;
}

ManageInjuryTool::Arguments ManageInjuryTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.action = arguments.text("action").value_or(QString());
    out.bodyPart = arguments.text("body_part").value_or(QString()).toLower().trimmed();
    out.severity = arguments.text("severity").value_or(QStringLiteral("moderate"));
    if (auto description = arguments.text("description")) out.description = withoutControlCharacters(*description);
    return out;
}

QCoro::Task<Json> ManageInjuryTool::execute(Json arguments, DocumentDatabase &firestore, QString userId,
                                            UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "manage_injury");
        const Arguments args = readArguments(reader);
        if (args.action.isEmpty() || args.bodyPart.isEmpty()) {
            co_return toolError(QStringLiteral("Both action and body_part are required."));
        }
        const bool report = args.action == QLatin1String("report");
        const bool update = args.action == QLatin1String("update");
        const bool resolve = args.action == QLatin1String("resolve");
        if (!report && !update && !resolve) {
            co_return toolError(QStringLiteral("Invalid action: ") + args.action +
                                QStringLiteral(". Use report, update, or resolve."));
        }

        // A failed read throws: the stored records are never written over
        // from a document that could not be read.
        const std::optional<Json> memory = co_await UserMemoryTool::readMemory(firestore, userId);
        const Json stored = memory ? memory->value("injuries", Json()) : Json();
        if (!stored.is_null() && !stored.is_array()) throw std::runtime_error("injuries does not hold a list");
        Json records = stored.is_array() ? stored : Json::array();

        const std::string date = utf8(today());
        const auto setDetails = [&](Json &record) {
            record["severity"] = utf8(args.severity);
            if (args.description) record["notes"] = utf8(*args.description);
            record["last_updated"] = date;
        };
        const std::optional<SplitCategory> category = mapToSplitCategory(args.bodyPart);
        if (report) {
            if (const auto found = findRecord(records, args.bodyPart, true)) {
                setDetails(records[*found]);
            } else {
                const auto active = std::count_if(records.begin(), records.end(), isActive);
                if (active >= kMaxRecords) {
                    co_return toolError(QStringLiteral("%1 active injuries are already recorded. Resolve one before "
                                                       "reporting another.")
                                            .arg(kMaxRecords));
                }
                Json record = Json::object();
                record["body_part"] = utf8(args.bodyPart);
                record["severity"] = utf8(args.severity);
                record["date_reported"] = date;
                record["last_updated"] = date;
                record["status"] = "active";
                if (args.description) record["notes"] = utf8(*args.description);
                records.push_back(std::move(record));
            }
            if (category) syncToUserMetrics(*category, users, true);
        } else {
            const auto found = findRecord(records, args.bodyPart, false);
            if (!found) {
                co_return toolError(QStringLiteral("No active injury found for ") + quoted(args.bodyPart) +
                                    QLatin1Char('.'));
            }
            if (update) {
                setDetails(records[*found]);
            } else {
                records[*found]["status"] = "resolved";
                records[*found]["resolved_date"] = date;
                // The category stays while another active injury still rules it out.
                const bool stillInjured = category && std::any_of(records.begin(), records.end(), [&](const Json &r) {
                    if (!isActive(r)) return false;
                    const auto part = r.find("body_part");
                    return part != r.end() && part->is_string() &&
                           mapToSplitCategory(QString::fromStdString(part->get<std::string>())) == category;
                });
                if (category && !stillInjured) syncToUserMetrics(*category, users, false);
            }
        }

        if (records.size() > std::size_t(kMaxRecords)) {
            Json ordered = Json::array();
            for (const Json &r : records) {
                if (isActive(r)) ordered.push_back(r);
            }
            for (const Json &r : records) {
                if (!isActive(r)) ordered.push_back(r);
            }
            while (ordered.size() > std::size_t(kMaxRecords)) ordered.erase(ordered.end() - 1);
            records = std::move(ordered);
        }
        const auto activeCount = std::count_if(records.begin(), records.end(), isActive);
        Json write = Json::object();
        write["injuries"] = records;
        write["last_updated"] = FieldValue::serverTimestamp();
        // Saved once this device holds it: offline the write waits in the queue.
        co_await firestore.setLocally(UserMemoryTool::documentPath(userId), std::move(write), true);

        Json result = toolSuccess();
        result["action"] = utf8(args.action);
        result["injury"] = Json{{"body_part", utf8(args.bodyPart)},
                                {"severity", utf8(args.severity)},
                                {"status", resolve ? "resolved" : "active"}};
        result["active_injuries_count"] = activeCount;
        result["recommendations"] = recommendations(args.action, args.severity, args.bodyPart);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to manage injury: "), std::current_exception());
    }
}

// adjust_plan_for_injury.

QStringList AdjustPlanForInjuryTool::resolveAffectedMuscles(const QString &bodyPart) {
    QStringList out;
    const auto add = [&](const BodyPartMuscles &entry) {
        for (const char *muscle : entry.muscles) {
            const QString name = QString::fromLatin1(muscle);
            if (!out.contains(name)) out << name;
        }
    };
    for (const BodyPartMuscles &entry : bodyPartMuscles()) {
        if (bodyPart == QLatin1String(entry.key)) add(entry);
    }
    for (const BodyPartMuscles &entry : bodyPartMuscles()) {
        if (bodyPart.contains(QLatin1String(entry.key))) add(entry);
    }
    return out;
}

AdjustPlanForInjuryTool::Arguments AdjustPlanForInjuryTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.bodyPart = arguments.text("body_part").value_or(QString()).toLower().trimmed();
    out.severity = arguments.text("severity").value_or(QStringLiteral("moderate"));
    return out;
}

QCoro::Task<Json> AdjustPlanForInjuryTool::execute(Json arguments, const ExerciseService &exercises,
                                                   WorkoutPlanServiceProtocol &plans) {
    try {
        ToolArguments reader(arguments, "adjust_plan_for_injury");
        const Arguments args = readArguments(reader);
        if (args.bodyPart.isEmpty()) co_return toolError(QStringLiteral("body_part is required."));
        const auto plan = plans.workoutPlan();
        if (!plan || plan->schedule.empty() || !plan->schedule.front()) {
            co_return Json{{"status", "no_plan"}, {"message", "No active workout plan to modify."}};
        }
        const QStringList affected = resolveAffectedMuscles(args.bodyPart);
        if (affected.isEmpty()) {
            co_return toolError(QStringLiteral("Could not determine which muscles are affected by ") +
                                quoted(args.bodyPart) + QLatin1Char('.'));
        }

        Json affectedExercises = Json::array();
        Json modifications = Json::array();
        const auto visit = [&](const WorkoutExercise &member, const QString &day, const QString &workoutName) {
            const auto item = member.exerciseItem();
            if (!item) return;
            const bool primary = anyMatch(item->primaryMuscles, affected);
            const bool secondary = anyMatch(item->secondaryMuscles, affected);
            if (!primary && !secondary) return;
            const std::string name = utf8(item->name);
            affectedExercises.push_back(Json{{"exercise", name}, {"day", utf8(day)}, {"workout", utf8(workoutName)},
                                             {"primary_match", primary}});
            Json modification = Json::object();
            modification["exercise"] = name;
            modification["day"] = utf8(day);
            if (args.severity == QLatin1String("severe")) {
                modification["action"] = "remove";
                modification["reason"] = utf8(QStringLiteral("Severe injury \u2014 remove ") + item->name +
                                              QStringLiteral(" to avoid aggravating your ") + args.bodyPart +
                                              QLatin1Char('.'));
            } else if (args.severity != QLatin1String("moderate") || !primary) {
                modification["action"] = "caution";
                modification["reason"] = utf8(QStringLiteral("Mild injury \u2014 proceed with ") + item->name +
                                              QStringLiteral(" but reduce weight by 20-30% and stop if you feel pain."));
            } else {
                modification["action"] = "substitute";
                modification["alternatives"] = alternativesFor(*item, affected, exercises);
                modification["reason"] = utf8(QStringLiteral("Moderate injury \u2014 swap ") + item->name +
                                              QStringLiteral(" for an exercise that avoids your ") + args.bodyPart +
                                              QLatin1Char('.'));
            }
            modifications.push_back(std::move(modification));
        };
        const auto &week = plan->schedule.front();
        for (int index = 0; index < 7; ++index) {
            const auto day = week->returnWorkoutPlanDay(index);
            if (!day) continue;
            const QString dayName = QString::fromLatin1(kWeekDayNames[std::size_t(index)]);
            for (const auto &workout : day->workouts()) {
                if (!workout) continue;
                const QString workoutName = workout->name.value_or(QStringLiteral("Workout"));
                for (const auto &entry : workout->workoutItems()) {
                    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(entry.get())) {
                        for (const auto &member : superSet->exercises) {
                            if (member) visit(*member, dayName, workoutName);
                        }
                    } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(entry.get())) {
                        visit(*exercise, dayName, workoutName);
                    }
                }
            }
        }

        if (affectedExercises.empty()) {
            co_return Json{{"status", "success"},
                           {"message", utf8(QStringLiteral("Good news! Your current plan doesn't have exercises that "
                                                           "directly target your ") +
                                            args.bodyPart + QLatin1Char('.'))},
                           {"affected_exercises", Json::array()},
                           {"modifications", Json::array()}};
        }
        const std::size_t count = affectedExercises.size();
        Json result = toolSuccess();
        result["body_part"] = utf8(args.bodyPart);
        result["severity"] = utf8(args.severity);
        result["affected_muscles"] = textList(affected);
        result["affected_exercises"] = std::move(affectedExercises);
        result["modifications"] = std::move(modifications);
        result["summary"] = utf8(QString::number(qulonglong(count)) +
                                 QStringLiteral(" exercise(s) in your plan involve your ") + args.bodyPart +
                                 QLatin1Char('.'));
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to adjust plan for injury: "), std::current_exception());
    }
}

}  // namespace korvella
