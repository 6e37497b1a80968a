#pragma once

// The stored form of one exercise log the benchmarks write: four logged sets
// of ten repetitions, in session `sessionId`.

#include "core/json.h"

#include <QString>

namespace bench {

inline Json exerciseLogMap(const QString &sessionId) {
    Json sets = Json::array();
    for (int s = 0; s < 4; ++s) {
        sets.push_back(Json{{"reps", 10}, {"set_logged", true}, {"actual_tracked_reps", 10},
                                      {"time_stamp", "2024-03-01 10:00:00 "}});
    }
    return Json{{"workout_item", Json{{"exercise_id", "bench"},
                                                          {"exercise_counter_type", "reps_and_weight"},
                                                          {"working_sets", sets}}},
                          {"workout_session_id", sessionId.toStdString()},
                          {"time_stamp", "2024-03-01 10:30:00 "}};
}

}  // namespace bench
