#pragma once

// Seeded training histories for the benchmarks: sessions, each with a number
// of exercise logs of a number of logged sets, built as the records they load
// as (from their stored maps).
//
// By default every log is of the exercise "bench" and every session and set
// is stamped 2024-03-01; with `exercises` above one the logs cycle through
// "ex0", "ex1", ... and with `daysApart` the sessions run back from
// 2024-03-01, one every `daysApart` days, with weights that vary by session.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/json.h"

#include <QDate>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace bench {

struct HistoryShape {
    int sessions = 5000;
    int logsPerSession = 4;
    int setsPerLog = 4;
    int exercises = 1;
    int daysApart = 0;
};

struct SeededHistory {
    std::vector<std::shared_ptr<korvella::WorkoutSessionItem>> sessions;
    std::vector<std::shared_ptr<korvella::AdvancedExerciseLogItem>> logs;
};

inline std::string seededDate(int session, const HistoryShape &shape, int minutes) {
    const QDate day = QDate(2024, 3, 1).addDays(-qint64(session) * shape.daysApart);
    return day.toString(QStringLiteral("yyyy-MM-dd")).toStdString() +
           QStringLiteral(" %1:%2:00 ").arg(10 + minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toStdString();
}

inline Json seededLogMap(const QString &sessionId, int session, int log, const HistoryShape &shape) {
    Json sets = Json::array();
    const bool varied = shape.exercises > 1 || shape.daysApart > 0;
    for (int s = 0; s < shape.setsPerLog; ++s) {
        Json set{{"reps", 10}, {"set_logged", true}, {"actual_tracked_reps", 10},
                 {"time_stamp", varied ? seededDate(session, shape, log * 8 + s) : "2024-03-01 10:00:00 "}};
        if (varied) {
            const double kilograms = 40 + (session * 7 + log * 3 + s) % 60 * 2.5;
            set["actual_tracked_value"] = Json{{"value", kilograms}, {"unit", "kg"},
                                               {"date_added", seededDate(session, shape, 0)}};
            set["actual_tracked_reps"] = 6 + (session + s) % 6;
        }
        sets.push_back(std::move(set));
    }
    const std::string exerciseId =
        shape.exercises > 1 ? "ex" + std::to_string((session * shape.logsPerSession + log) % shape.exercises) : "bench";
    return Json{{"workout_item", Json{{"exercise_id", exerciseId}, {"exercise_counter_type", "reps_and_weight"},
                                      {"working_sets", sets}}},
                {"workout_session_id", sessionId.toStdString()},
                {"time_stamp", varied ? seededDate(session, shape, log * 8) : "2024-03-01 10:30:00 "}};
}

inline SeededHistory seedHistory(const HistoryShape &shape,
                                 korvella::ExerciseServiceProtocol *exerciseService = nullptr) {
    SeededHistory h;
    for (int i = 0; i < shape.sessions; ++i) {
        const QString sid = QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0'));
        const Json session{{"start_time", shape.daysApart > 0 ? seededDate(i, shape, 0) : "2024-03-01 10:00:00 "},
                                     {"workout_name", "Push"},
                                     {"workout_duration", 3600},
                                     {"target_muscles", "Chest, Triceps"}};
        h.sessions.push_back(std::make_shared<korvella::WorkoutSessionItem>(session, sid));
        for (int l = 0; l < shape.logsPerSession; ++l) {
            h.logs.push_back(std::make_shared<korvella::AdvancedExerciseLogItem>(
                exerciseService, seededLogMap(sid, i, l, shape), sid + QStringLiteral("-%1").arg(l)));
        }
    }
    return h;
}

}  // namespace bench
