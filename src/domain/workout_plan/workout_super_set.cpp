#include "domain/workout_plan/workout_super_set.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"

#include <exception>

namespace korvella {

namespace {
constexpr std::string_view kWorkoutSuperSetRecord = "WorkoutSuperSet";
}  // namespace

WorkoutSuperSet::WorkoutSuperSet(ExerciseServiceProtocol *exerciseService, const Json &m)
    : WorkoutItem(m, WorkoutItemType::superset, kWorkoutSuperSetRecord), exerciseService_(exerciseService) {
    const Json &list = jsonAt(m, "exercises");
    if (list.is_array()) {
        for (const Json &element : list) {
            if (element.is_object()) exercises.push_back(WorkoutExercise::create(exerciseService, element));
        }
    }
}

void WorkoutSuperSet::orderWorkoutItems() {
    if (exercises.empty()) return;
    for (std::size_t i = 0; i < exercises.size(); ++i) exercises[i]->workoutOrder = int(i);
    syncRestTimesAcrossExercises();
}

void WorkoutSuperSet::syncRestTimesAcrossExercises() {
    if (exercises.size() < 2) return;
    try {
        const WorkoutExercise &last = *exercises.back();
        for (bool warmup : {true, false}) {
            const auto &lastSets = warmup ? last.warmupSets() : last.workingSets();
            for (std::size_t i = 0; i < lastSets.size(); ++i) {
                for (std::size_t m = 0; m + 1 < exercises.size(); ++m) {
                    auto &sets = exercises[m]->setList(warmup);
                    if (i < sets.size()) sets[i]->restTime = lastSets[i]->restTime;
                }
            }
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("syncRestTimesAcrossExercises error: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
}

bool WorkoutSuperSet::allSetsLogged(int setIndex, bool isWarmupSet) const {
    if (exercises.empty()) return false;
    for (const auto &member : exercises) {
        const auto &sets = isWarmupSet ? member->warmupSets() : member->workingSets();
        if (setIndex < 0 || setIndex >= int(sets.size())) return true;
        if (!sets[std::size_t(setIndex)]->setAndDropSetsLogged()) return false;
    }
    return true;
}

template <typename Writer, typename WriteMember>
void WorkoutSuperSet::writeFieldsWith(Writer &writer, const WriteMember &writeMember) const {
    writer.array("exercises", [&](auto &items) {
        for (const auto &member : exercises) writeMember(items, *member);
    });
    writeWorkoutItemFields(writer);
}

template <typename Writer>
void WorkoutSuperSet::writeTrackedFields(Writer &writer) const {
    writeFieldsWith(writer, [](auto &items, const WorkoutExercise &member) {
        items.objectItem([&](auto &map) { member.writeTrackedFields(map); });
    });
}
template void WorkoutSuperSet::writeTrackedFields(record::MapWriter &) const;
template void WorkoutSuperSet::writeTrackedFields(record::TextWriter &) const;

Json WorkoutSuperSet::dictionaryObject() const {
    Json map = Json::object();
    record::MapWriter writer(map);
    writeFieldsWith(writer, [](record::MapWriter &items, const WorkoutExercise &member) {
        items.objectItem([&](record::MapWriter &memberMap) { member.writeFields(memberMap); });
    });
    return map;
}

Json WorkoutSuperSet::trackedDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeTrackedFields(writer); });
}

template <typename Writer>
void WorkoutSuperSet::writeMassiveFields(Writer &writer) const {
    writeFieldsWith(writer, [](auto &items, const WorkoutExercise &member) {
        items.objectItem([&](auto &map) { member.writeMassiveFields(map); });
    });
    writeMassiveItemFields(writer);
}
template void WorkoutSuperSet::writeMassiveFields(record::MapWriter &) const;
template void WorkoutSuperSet::writeMassiveFields(record::TextWriter &) const;

Json WorkoutSuperSet::massiveDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeMassiveFields(writer); });
}

std::string WorkoutSuperSet::massiveDictionaryText() const {
    return record::TextWriter::document(record::TextWriter::Form::stored,
                                        [this](record::TextWriter &writer) { writeMassiveFields(writer); });
}

Json WorkoutSuperSet::aiDictionaryObject() const {
    Json map = Json::object();
    map["id"] = "superset";
    Json list = Json::array();
    for (const auto &member : exercises) list.push_back(member->aiDictionaryObject());
    map["exercises"] = std::move(list);
    return map;
}

Json WorkoutSuperSet::watchObject(UnitSystem unitSystem) const {
    Json map = Json::object();
    map["itemId"] = itemID.toStdString();
    map["workoutItemType"] = "superset";
    Json list = Json::array();
    for (const auto &member : exercises) list.push_back(member->watchObject(unitSystem));
    map["exercises"] = std::move(list);
    return map;
}

void WorkoutSuperSet::updateFromWatchObject(UnitSystem unitSystem, const Json &map) {
    const Json &list = jsonAt(map, "exercises");
    if (list.is_array()) {
        for (std::size_t i = 0; i < list.size() && i < exercises.size(); ++i) {
            if (list[i].is_object()) exercises[i]->updateFromWatchObject(unitSystem, list[i]);
        }
    }
    notifyListeners();
}

WorkoutItemPtr WorkoutSuperSet::copyObject() const {
    auto copy = create(exerciseService_, massiveDictionaryObject());
    copy->itemID = appIdGenerator().newId();
    return copy;
}

void WorkoutSuperSet::setUpForTracking() {
    trackedNotes.clear();
    for (const auto &member : exercises) member->setUpForTracking();
}

void WorkoutSuperSet::resetTrackingVariables() {
    for (const auto &member : exercises) member->resetTrackingVariables();
}

void WorkoutSuperSet::setTimestampForAllSets(const QDateTime &timestamp) {
    for (const auto &member : exercises) member->setTimestampForAllSets(timestamp);
}

void WorkoutSuperSet::incrementExerciseCycleIndexIfLogged() {
    for (const auto &member : exercises) member->incrementExerciseCycleIndexIfLogged();
}

bool WorkoutSuperSet::isLoggingCompleted() const {
    return std::all_of(exercises.begin(), exercises.end(), [](const auto &m) { return m->isLoggingCompleted(); });
}

int WorkoutSuperSet::returnNumberOfTotalSets() const {
    int count = 0;
    for (const auto &member : exercises) count += int(member->warmupSets().size() + member->workingSets().size());
    return count;
}

int WorkoutSuperSet::returnNumberOfLoggedTotalSets() const {
    int count = 0;
    for (const auto &member : exercises) {
        for (const auto &set : member->allSets()) count += set->setLogged ? 1 : 0;
    }
    return count;
}

std::vector<ExerciseStandardSetPtr> WorkoutSuperSet::returnSequentialSets() const {
    std::vector<ExerciseStandardSetPtr> out;
    if (exercises.empty()) return out;
    for (bool warmup : {true, false}) {
        std::size_t rounds = 0;
        for (const auto &member : exercises) {
            rounds = std::max(rounds, (warmup ? member->warmupSets() : member->workingSets()).size());
        }
        for (std::size_t r = 0; r < rounds; ++r) {
            for (std::size_t m = 0; m < exercises.size(); ++m) {
                const auto &sets = warmup ? exercises[m]->warmupSets() : exercises[m]->workingSets();
                if (r >= sets.size()) continue;
                sets[r]->isSuperSetSet = true;
                sets[r]->isLastInSuperSetRound = m + 1 == exercises.size();
                out.push_back(sets[r]);
            }
        }
    }
    return out;
}

int WorkoutSuperSet::returnEstimateDuration() const {
    if (exercises.empty()) return 0;
    int seconds = 0;
    for (const auto &member : exercises) seconds += member->returnEstimateDuration(true);
    for (const auto &set : exercises.back()->workingSets()) seconds += set->restTime;
    return seconds;
}

double WorkoutSuperSet::returnTotalTrackedWeightVolumeKg() const {
    double volume = 0;
    for (const auto &member : exercises) volume += member->returnTotalTrackedWeightVolumeKg();
    return volume;
}

bool WorkoutSuperSet::equals(const WorkoutItem &other) const {
    const auto &o = static_cast<const WorkoutSuperSet &>(other);
    return exercises.size() == o.exercises.size() &&
           std::equal(exercises.begin(), exercises.end(), o.exercises.begin(),
                      [](const auto &a, const auto &b) { return a == b || (a && b && *a == *b); });
}

std::size_t WorkoutSuperSet::hashCode() const {
    std::size_t h = 19;
    for (const auto &member : exercises) h = h * 31 + member->hashCode();
    return h;
}

}  // namespace korvella
