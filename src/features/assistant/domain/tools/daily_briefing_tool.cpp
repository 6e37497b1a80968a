#include "features/assistant/domain/tools/daily_briefing_tool.h"

#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"
#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "platform/cloud/document_database.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace korvella {

namespace daily_briefing_tool_impl {
namespace {

constexpr qint64 kBriefingHourMSecs = 60LL * 60 * 1000;
constexpr qint64 kBriefingDayMSecs = 24 * kBriefingHourMSecs;
constexpr std::array<const char *, 7> kBriefingDayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                           "Friday", "Saturday", "Sunday"};
constexpr std::array<int, 7> kStreakMilestones = {4, 8, 12, 16, 20, 26, 52};

std::string briefingWholeText(double value) { return fixedDecimals(value, 0).toStdString(); }
std::string briefingOneDecimal(double value) { return fixedDecimals(value, 1).toStdString(); }

// Local midnight of a calendar day.
QDateTime localMidnight(const QDate &date) { return QDateTime(date, QTime(0, 0)).toLocalTime(); }

void logBriefingStep(const char *step) {
    KorvellaLogger::log(
        QStringLiteral("DailyBriefingTool.") + QLatin1String(step) + QStringLiteral(": ") + describeCurrentException(),
        EKorvellaLoggerLevels::warning);
}

// Runs one step; a failure leaves out what it had not added yet.
template <typename Step>
void briefingStep(const char *name, Step step) {
    try {
        step();
    } catch (...) {
        logBriefingStep(name);
    }
}

QString briefingWorkoutName(const WorkoutPtr &workout, const QString &fallback) {
    if (workout && workout->name && !workout->name->isEmpty()) return *workout->name;
    return fallback;
}

// The names of the workouts of the first week's slot `index`; none for an
// empty or missing slot.
std::optional<QStringList> briefingSlotWorkouts(const WorkoutPlan &plan, int index) {
    if (plan.schedule.empty() || !plan.schedule.front()) return std::nullopt;
    const auto day = plan.schedule.front()->returnWorkoutPlanDay(index);
    if (!day || day->workouts().empty()) return std::nullopt;
    QStringList names;
    for (const WorkoutPtr &workout : day->workouts()) names << briefingWorkoutName(workout, QStringLiteral("Workout"));
    return names;
}

Json briefingTextList(const QStringList &names) {
    Json out = Json::array();
    for (const QString &name : names) out.push_back(name.toStdString());
    return out;
}

// weekday: 1 Monday ... 7 Sunday.
Json briefingTodaysWorkout(WorkoutPlanServiceProtocol &plans, int weekday) {
    const auto plan = plans.workoutPlan();
    if (!plan) return "No active plan";
    if (plan->planType == WorkoutPlanType::dynamic) {
        const WeekDay today = EnumTraits<WeekDay>::values[std::size_t(weekday % 7)];
        const auto &days = plan->settings.workoutDays;
        if (!days || std::find(days->begin(), days->end(), today) == days->end()) return "Rest day";
        if (!plan->dynamicWorkout) return Json::array({"Workout scheduled"});
        return Json::array(
            {briefingWorkoutName(plan->dynamicWorkout, QStringLiteral("Dynamic Workout")).toStdString()});
    }
    if (auto names = briefingSlotWorkouts(*plan, weekday % 7)) return briefingTextList(*names);
    return "Rest day";
}

// A map entry's text: the text itself, "" for none, the JSON of anything else.
std::string memoryEntryText(const Json &map, const char *key) {
    if (!map.is_object()) return {};
    const auto it = map.find(key);
    if (it == map.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json memoryEntryValue(const Json &map, const char *key) {
    if (!map.is_object()) return nullptr;
    const auto it = map.find(key);
    return it == map.end() ? Json(nullptr) : *it;
}

// A stored "last_updated": a timestamp value or an ISO 8601 text.
std::optional<QDateTime> memoryEntryDate(const Json &value) {
    if (auto stamp = readTimestamp(value)) return stamp;
    if (!value.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>());
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid()) date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid()) date = localMidnight(day);
    }
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace
}  // namespace daily_briefing_tool_impl

using namespace daily_briefing_tool_impl;

std::optional<Json> DailyBriefingTool::memoryHighlights(const Json &memory, const QDateTime &now) noexcept {
    try {
        if (!memory.is_object()) return std::nullopt;
        Json highlights = Json::object();
        const Json injuries = memoryEntryValue(memory, "injuries");
        if (injuries.is_array()) {
            Json active = Json::array();
            Json stale = Json::array();
            for (const Json &injury : injuries) {
                if (!injury.is_object() || memoryEntryValue(injury, "status") != Json("active")) continue;
                active.push_back(memoryEntryText(injury, "body_part") + " (" + memoryEntryText(injury, "severity") +
                                 ")");
                const std::optional<QDateTime> updated = memoryEntryDate(memoryEntryValue(injury, "last_updated"));
                if (!updated || updated->msecsTo(now) >= 7 * kBriefingDayMSecs)
                    stale.push_back(memoryEntryText(injury, "body_part"));
            }
            if (!active.empty()) {
                highlights["active_injuries"] = std::move(active);
                if (!stale.empty()) highlights["stale_injuries"] = std::move(stale);
            }
        }
        const Json moods = memoryEntryValue(memory, "mood_entries");
        if (moods.is_array() && !moods.empty() && moods.back().is_object()) {
            const Json &last = moods.back();
            highlights["last_mood"] = Json{{"date", memoryEntryValue(last, "date")},
                                           {"energy", memoryEntryValue(last, "energy")},
                                           {"mood", memoryEntryValue(last, "mood")}};
        }
        const Json milestones = memoryEntryValue(memory, "milestones");
        if (milestones.is_array() && !milestones.empty()) {
            Json recent = Json::array();
            for (std::size_t i = milestones.size() >= 2 ? milestones.size() - 2 : 0; i < milestones.size(); ++i) {
                recent.push_back(memoryEntryValue(milestones[i], "description"));
            }
            highlights["recent_milestones"] = std::move(recent);
        }
        if (highlights.empty()) return std::nullopt;
        return highlights;
    } catch (...) {
        // Only an allocation can fail here; the briefing goes on without them.
        return std::nullopt;
    }
}

QCoro::Task<Json> DailyBriefingTool::execute(ExerciseLogServiceProtocol &exerciseLogs,
                                             GamificationServiceProtocol *gamification,
                                             NutritionServiceProtocol *nutrition, std::optional<Json> memory,
                                             UserServiceProtocol &users, WorkoutPlanServiceProtocol &plans,
                                             BodyTrackingServiceProtocol *body) {
    try {
        const QDateTime now = appClock().now().toLocalTime();
        const QDate today = now.date();
        const int weekday = today.dayOfWeek();  // 1 Monday ... 7 Sunday
        const QDateTime todayStart = localMidnight(today);
        // Calendar Mondays, so a change of summer time never moves a week's start.
        const QDate monday = today.addDays(1 - weekday);
        const auto user = users.currentUser();
        const NutritionPlanPtr nutritionPlan = user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;

        Json result = toolSuccess();

        // 1. Today's workout.
        try {
            result["todays_workout"] = briefingTodaysWorkout(plans, weekday);
        } catch (...) {
            logBriefingStep("todaysWorkout");
            result["todays_workout"] = "Unable to load";
        }

        // 2. Sessions of the last 7 x 24 hours and the days in a row.
        long long thisWeek = 0;
        briefingStep("sessions", [&] {
            const auto sessions = exerciseLogs.returnWorkoutSessionsBetween(now, now.addMSecs(-7 * kBriefingDayMSecs));
            long long inRow = 0;
            for (int d = 0; d < 7; ++d) {
                const QDate day = today.addDays(-d);
                const bool trained = std::any_of(sessions.begin(), sessions.end(), [&](const auto &session) {
                    return session && session->startTime && session->startTime->toLocalTime().date() == day;
                });
                if (!trained) break;
                ++inRow;
            }
            result["workouts_this_week"] = (long long)sessions.size();
            result["consecutive_training_days"] = inRow;
            thisWeek = (long long)sessions.size();
        });

        // 3. Yesterday's nutrition: the first day log of yesterday's calendar day.
        if (nutrition) {
            briefingStep("yesterdayNutrition", [&] {
                const QDateTime yesterdayStart = localMidnight(today.addDays(-1));
                const auto logs = nutrition->returnNutritionDayLogsBetween(todayStart.addMSecs(-1), yesterdayStart);
                if (logs.empty() || !logs.front()) return;
                const auto &log = logs.front();
                result["yesterday_nutrition"] =
                    Json{{"calories_eaten", briefingWholeText(log->getCaloriesEaten())},
                         {"calorie_target", briefingWholeText(nutritionPlan ? nutritionPlan->calories : 0)},
                         {"protein", briefingWholeText(log->getProteinEaten())}};
            });
        }

        // 4. Weight, always in kilograms.
        briefingStep("weight", [&] {
            if (!user || !user->bodyMetrics) return;
            const auto &history = user->bodyMetrics->weightHistory;
            if (history.empty()) return;
            auto kilograms = [](const TrackedValuePtr &entry) {
                if (!entry || !entry->measurement) return 0.0;
                return entry->measurement->toKgValue().value_or(0.0);
            };
            const double current = kilograms(history.back());
            if (!(current > 0)) return;
            result["current_weight"] = briefingOneDecimal(current);
            if (history.size() < 2) return;
            const QDateTime monthAgo = now.addMSecs(-30 * kBriefingDayMSecs);
            TrackedValuePtr reference = history.front();
            for (const auto &entry : history) {
                if (entry && entry->dateAdded.isValid() && entry->dateAdded.dateTime() < monthAgo) reference = entry;
            }
            const double before = kilograms(reference);
            if (!(before > 0)) return;
            const double change = current - before;
            result["weight_trend"] = Json{{"direction", change > 0.3    ? "gaining"
                                                        : change < -0.3 ? "losing"
                                                                        : "stable"},
                                          {"delta_30d", briefingOneDecimal(change)},
                                          {"current_kg", briefingOneDecimal(current)}};
        });

        // 5. Streak.
        std::optional<int> streak;
        if (gamification) {
            briefingStep("streak", [&] {
                const auto record = gamification->currentKorvella();
                if (!record) return;
                const UserRank rank = gamification->currentRank();
                result["streak_weeks"] = record->currentStreak;
                result["total_xp"] = record->totalXp;
                result["rank"] = storedName(rank).toStdString();
                streak = record->currentStreak;
            });
        }

        // 6. Calorie adherence over the last 7 x 24 hours.
        if (nutrition && nutritionPlan && nutritionPlan->calories > 0) {
            briefingStep("nutritionAdherence", [&] {
                const double target = nutritionPlan->calories;
                long long met = 0;
                long long taken = 0;
                double sum = 0;
                for (const auto &log :
                     nutrition->returnNutritionDayLogsBetween(now, now.addMSecs(-7 * kBriefingDayMSecs))) {
                    if (!log || log->hasNoLogs()) continue;
                    const double calories = log->getCaloriesEaten();
                    const double ratio = calories / target;
                    if (ratio >= 0.9 && ratio <= 1.1) ++met;
                    ++taken;
                    sum += calories;
                }
                result["nutrition_adherence"] =
                    Json{{"days_met_target", met},
                         {"total_days_logged", taken},
                         {"avg_calories", taken > 0 ? briefingWholeText(sum / double(taken)) : std::string("0")},
                         {"avg_adherence_pct",
                          taken > 0 ? fixedDecimals(double(met) / double(taken) * 100, 0).toLongLong() : 0LL}};
            });
        }

        // 7. Training volume against the week before.
        briefingStep("trainingVolume", [&] {
            const long long lastWeek = (long long)exerciseLogs
                                           .returnWorkoutSessionsBetween(now.addMSecs(-7 * kBriefingDayMSecs),
                                                                         now.addMSecs(-14 * kBriefingDayMSecs))
                                           .size();
            const long long change =
                lastWeek == 0 ? 0 : fixedDecimals(double(thisWeek - lastWeek) / double(lastWeek) * 100, 0).toLongLong();
            result["training_volume"] = Json{{"this_week", thisWeek}, {"last_week", lastWeek}, {"change_pct", change}};
        });

        // 8. Context.
        bool trainingDay = false;
        briefingStep("context", [&] {
            const Json &workout = result["todays_workout"];
            trainingDay = workout.is_array() ||
                          (workout.is_string() && workout != Json("Rest day") && workout != Json("No active plan"));
            const int hour = now.time().hour();
            result["context"] = Json{{"day_of_week", kBriefingDayNames[std::size_t(weekday - 1)]},
                                     {"time_of_day", hour < 12   ? "morning"
                                                     : hour < 17 ? "afternoon"
                                                                 : "evening"},
                                     {"is_training_day", trainingDay},
                                     {"is_rest_day", !trainingDay}};
        });

        // 9. Memory highlights.
        if (memory) {
            briefingStep("memoryHighlights", [&] {
                if (auto highlights = memoryHighlights(*memory, now))
                    result["memory_highlights"] = std::move(*highlights);
            });
        }

        // 10. Body tracking, once its data is loaded.
        if (body) {
            briefingStep("bodyTracking", [&] {
                if (!body->isDataLoaded()) return;
                const std::vector<MeasurementEntry> &measurements = body->measurements();
                if (!measurements.empty()) {
                    auto measuredIn = [&](const QDateTime &from, const QDateTime &to) {
                        return std::any_of(measurements.begin(), measurements.end(),
                                           [&](const MeasurementEntry &entry) {
                                               return entry.dateAdded >= from && entry.dateAdded < to;
                                           });
                    };
                    int weeks = 0;
                    while (weeks < 52 && measuredIn(localMidnight(monday.addDays(-7 * weeks)),
                                                    localMidnight(monday.addDays(7 - 7 * weeks)))) {
                        ++weeks;
                    }
                    result["measurement_streak_weeks"] = weeks;
                    const QDateTime weekStart = localMidnight(monday);
                    Json due = Json::array();
                    for (BodyMeasurementType type : body->preferences().orderedMeasurements()) {
                        const bool measured =
                            std::any_of(measurements.begin(), measurements.end(), [&](const MeasurementEntry &entry) {
                                return entry.type == type && entry.dateAdded >= weekStart;
                            });
                        if (!measured) due.push_back(BodyMeasurementTypeExtension::storedKey(type).toStdString());
                    }
                    if (!due.empty()) result["measurements_due"] = std::move(due);
                }
                const std::vector<ProgressPhoto> &photos = body->photos();
                if (!photos.empty()) {
                    result["days_since_last_photo"] = photos.front().dateTaken.msecsTo(now) / kBriefingDayMSecs;
                    result["total_photos"] = (long long)photos.size();
                }
            });
        }

        // 11. Diet compliance of yesterday's log.
        if (nutrition && nutritionPlan && nutritionPlan->nutrientRatio != NutritionNutrientRatio::standard &&
            nutritionPlan->nutrientRatio != NutritionNutrientRatio::none) {
            briefingStep("dietCompliance", [&] {
                const auto log = nutrition->nutritionDayLogForDate(now.addDays(-1));
                if (!log || log->hasNoLogs()) return;
                std::vector<Json> foods;
                for (const MealLogItemPtr &meal : {log->breakfast, log->lunch, log->dinner, log->snacks}) {
                    for (const FoodLogItemPtr &entry : meal->foodLogs) {
                        if (!entry) continue;
                        foods.push_back(Json{{"name", entry->getTitle().toStdString()},
                                             {"carbs", entry->getCarbs()},
                                             {"protein", entry->getProtein()},
                                             {"fat", entry->getFat()}});
                    }
                }
                const DietComplianceService compliance;
                const NutritionNutrientRatio diet = nutritionPlan->nutrientRatio;
                const DailyDietCompliance day = compliance.calculateDailyCompliance(diet, foods, log->getCarbsEaten());
                const double effective = compliance.effectiveCalorieTarget(nutritionPlan->eatingStyleConfig, now,
                                                                           trainingDay, nutritionPlan->calories);
                Json details = nullptr;
                if (!day.violations.isEmpty()) details = briefingTextList(day.violations.mid(0, 3));
                Json map = Json{{"diet_type", storedName(diet).toStdString()},
                                {"yesterday_compliance_score", fixedDecimals(day.score * 100, 0).toLongLong()},
                                {"yesterday_violations", (long long)day.violations.size()},
                                {"yesterday_violation_details", std::move(details)},
                                {"today_effective_calorie_target", briefingWholeText(effective)},
                                {"is_modified_calorie_day", effective != nutritionPlan->calories}};
                if (nutritionPlan->eatingStyle && *nutritionPlan->eatingStyle != EatingStyle::standard) {
                    map["eating_style"] = storedName(*nutritionPlan->eatingStyle).toStdString();
                }
                result["diet_compliance"] = std::move(map);
            });
        }

        // 12. What comes next.
        briefingStep("upcoming", [&] {
            Json upcoming = Json::object();
            if (const auto plan = plans.workoutPlan()) {
                if (auto names = briefingSlotWorkouts(*plan, (weekday + 1) % 7)) {
                    upcoming["next_workout_preview"] = names->join(QStringLiteral(", ")).toStdString();
                }
            }
            // Only from a streak record: no milestone is counted from nothing.
            if (streak) {
                for (int target : kStreakMilestones) {
                    if (target <= *streak) continue;
                    if (target - *streak <= 3) {
                        upcoming["streak_milestone_distance"] = target - *streak;
                        upcoming["streak_milestone_target"] = target;
                    }
                    break;
                }
            }
            if (!upcoming.empty()) result["upcoming"] = std::move(upcoming);
        });

        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to generate daily briefing: "), std::current_exception());
    }
}

}  // namespace korvella
