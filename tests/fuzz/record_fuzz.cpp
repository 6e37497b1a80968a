// One libFuzzer driver over every reader of stored or received record data.
//
// The first byte of an input picks the target (the letters of kTargets; any
// other byte picks target byte % count); the rest is the JSON text (or, for
// the text readers, the text) the target reads. Each record target:
//   - decodes the map the way the stores and the wire hand it over; a
//     documented read error (FormatError, RecordReadError) ends the input;
//   - calls the record's read-only queries;
//   - encodes it, decodes that text again and encodes once more: the two
//     encodings must be equal. Records that normalise what they read on the
//     first encode (a value of another kind dropped, an out-of-range number
//     kept as read but written as null) are compared on the second and third
//     encode instead.
// Every JSON text is also read by the reference parser alone, which must give
// the same value, kinds and error as parseJson, and every map written is also
// written by the direct writer, which must give dump()'s bytes.
// Anything else (another exception, a sanitizer report, an unstable
// encoding, a reader or writer that differs) aborts, which libFuzzer reports
// as a crash.
//
// A new record family gets a target here, and its fixtures go into corpus/.
//
// Built twice: as a libFuzzer target by the fuzz preset, and with
// replay_main.cpp as the corpus replay test of the ordinary build.

#include "core/clock.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/rest/document_cache.h"
#include "platform/cloud/rest/firestore_value.h"
#include "domain/body/body_tracking_records.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/measurement_card_presenter.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_hero_model.h"
#include "features/body/domain/photo_date_extractor.h"
#include "features/body/domain/photo_metadata.h"
#include "l10n/translations.h"
#include "ui/safe_markdown.h"
#include "domain/gamification/quest.h"
#include "domain/gamification/user_korvella.h"
#include "services/gamification/user_quests.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/nutrition/scanned_food_estimate_normalizer.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/exercise_time_interval.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_settings.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/workout_super_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "shell/app_config.h"
#include "core/korvella_logger.h"
#include "core/constants.h"
#include "core/helper_functions.h"
#include "core/json.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/number_formatters.h"
#include "platform/ai/model_content.h"
#include "platform/ai/sse_event_splitter.h"
#include "platform/cloud/cloud_functions.h"
#include "support/await_task.h"
#include "services/body/body_tracking_service.h"
#include "services/database/local_document_store.h"
#include "services/food_search/food_search_table.h"
#include "services/nutrition/food_database_client.h"
#include "services/nutrition/nutrition_service.h"

#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/tools/daily_briefing_tool.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "platform/device/documents_folder.h"
#include "features/assistant/domain/gemini/gemini_response.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"
#include "platform/device/shared_prefs.h"

#include <QImage>
#include <QBuffer>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QLocale>
#include <QDir>
#include <QTemporaryDir>

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace korvella;

namespace {

[[noreturn]] void fail(std::string_view target, const std::string &what) {
    std::fprintf(stderr, "record_fuzz [%.*s]: %s\n", int(target.size()), target.data(), what.c_str());
    std::abort();
}

// The direct writer writes what the library's dump writes.
std::string textOf(const Json &value) {
    std::string text = jsonText(value);
    if (text != value.dump()) fail("write", "the direct writer differs:\n" + text + "\n" + value.dump());
    return text;
}

// Whether two values have the same kind at every place (Json's == takes 5
// and 5u, 5 and 5.0 as equal).
bool sameKinds(const Json &a, const Json &b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key() || !sameKinds(i.value(), j.value())) return false;
        }
    } else if (a.is_array()) {
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (!sameKinds(a[k], b[k])) return false;
        }
    }
    return true;
}

// parseJson reads every text as its reference parser alone would: the same
// value, kinds and text, or the same error.
std::optional<Json> parseLikeReference(std::string_view text) {
    std::string error, referenceError;
    std::optional<Json> value = parseJson(text, &error);
    const std::optional<Json> reference = detail::parseJsonReference(text, &referenceError);
    if (value.has_value() != reference.has_value() || error != referenceError) {
        fail("parse", "the fast reader and the reference parser differ: " + error + " / " + referenceError);
    }
    if (value && (*value != *reference || textOf(*value) != reference->dump() || !sameKinds(*value, *reference))) {
        fail("parse", "the fast reader's value differs:\n" + value->dump() + "\n" + reference->dump());
    }
    return value;
}

// The stored text of a map, read back as the stores read it.
Json reread(const Json &encoded) { return Json::parse(textOf(encoded)); }

// Encodes `first`, decodes and encodes again (and once more when the record
// normalises on the first encode), and requires the last two to be equal.
template <typename Decode, typename Encode>
void checkStable(std::string_view target, const Json &first, Decode decode, Encode encode,
                 bool normalisesOnFirstEncode = false) {
    Json previous = first;
    const int rounds = normalisesOnFirstEncode ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        Json next;
        try {
            next = encode(decode(reread(previous)));
        } catch (const FormatError &e) {
            fail(target, "its own encoding is unreadable: " + std::string(e.what()) + "\n" + previous.dump());
        }
        if (round + 1 == rounds && next.dump() != previous.dump()) {
            fail(target, "encoding is not stable:\n" + previous.dump() + "\n" + next.dump());
        }
        previous = std::move(next);
    }
}

// For checkStable: a decoder that may give nothing, whose record's own
// encoding must decode to something.
template <typename Decode>
auto orUnreadable(Decode decode) {
    return [decode](const Json &m) {
        auto again = decode(m);
        if (!again) throw FormatError("its own map decodes to nothing");
        return again;
    };
}

// For checkStable: the encoding of a record that listens to the user
// service, which lets the record go afterwards.
template <typename Ptr, typename Form>
auto encodeThenDispose(Form form) {
    return [form](const Ptr &r) {
        Json encoded = ((*r).*form)();
        r->dispose();
        return encoded;
    };
}

struct Services {
    Services() {
        exercises.add(QStringLiteral("bench"),
                      Json{{"name", "Bench Press"},
                           {"main_equipment", "barbell"},
                           {"primary_muscles", {"chest"}},
                           {"secondary_muscles", {"triceps", "shoulders"}}});
        exercises.add(QStringLiteral("run"),
                      Json{{"name", "Run"}, {"main_equipment", "bodyweight"}, {"counter_type", "time_and_distance"}});
        users.user = KorvellaUser::create();
        users.userId = QStringLiteral("u1");
    }
    test::FakeExerciseService exercises;
    test::FakeUserService users;
};

Services &services() {
    static Services s;
    return s;
}

template <typename E>
void forEachValue(auto fn) {
    for (E value : EnumTraits<E>::values) fn(value);
}

// ---- gamification ---------------------------------------------------------

void quest(const Json &map) {
    if (map.is_array()) {
        for (const Quest &q : Quest::listFromJson(map)) (void)q.toJson();
        return;
    }
    const Quest q = Quest::fromJson(map);
    (void)(q == q);
    checkStable("quest", q.toJson(), [](const Json &m) { return Quest::fromJson(m); },
                [](const Quest &r) { return r.toJson(); });
}

void userKorvella(const Json &map) {
    const auto record = UserKorvella::create(map);
    (void)record->currentRank();
    (void)record->xpToNextRank();
    (void)record->rankProgress();
    for (const auto &[date, count] : record->streakCountHistory) (void)record->streakCount(date);
    checkStable("user_korvella", record->dictionaryObject(), [](const Json &m) { return UserKorvella::create(m); },
                [](const UserKorvellaPtr &r) { return r->dictionaryObject(); });
}

void userQuests(const Json &map) {
    const UserQuests quests = UserQuests::fromJson(map);
    (void)(quests == quests);
    checkStable("user_quests", quests.toJson(), [](const Json &m) { return UserQuests::fromJson(m); },
                [](const UserQuests &r) { return r.toJson(); });
}

// ---- body -----------------------------------------------------------------

void measurementEntry(const Json &map) {
    const auto entry = MeasurementEntry::fromDictionary(map);
    for (UnitSystem system : EnumTraits<UnitSystem>::values) {
        (void)entry.displayValue(system);
        (void)entry.displayString(system);
    }
    checkStable("measurement_entry", entry.dictionaryObject(),
                [](const Json &m) { return MeasurementEntry::fromDictionary(m); },
                [](const MeasurementEntry &r) { return r.dictionaryObject(); });
}

void bodyTrackingPreferences(const Json &map) {
    const auto prefs = BodyTrackingPreferences::fromDictionary(map);
    forEachValue<BodyMeasurementType>([&](BodyMeasurementType t) { (void)prefs.goalForType(t); });
    (void)prefs.orderedMeasurements();
    checkStable("body_tracking_preferences", prefs.dictionaryObject(),
                [](const Json &m) { return BodyTrackingPreferences::fromDictionary(m); },
                [](const BodyTrackingPreferences &r) { return r.dictionaryObject(); });
}

void progressPhoto(const Json &map) {
    const auto photo = ProgressPhoto::fromDictionary(map);
    checkStable("progress_photo", photo.dictionaryObject(),
                [](const Json &m) { return ProgressPhoto::fromDictionary(m); },
                [](const ProgressPhoto &r) { return r.dictionaryObject(); });
}

// ---- nutrition ------------------------------------------------------------

void food(const Json &map) {
    const auto local = Food::fromLocalDictionary(map);
    checkStable("food", local->toJson(), [](const Json &m) { return Food::fromLocalDictionary(m); },
                [](const FoodPtr &r) { return r->toJson(); });
    (void)local->copyObject()->toJson();
    (void)Food::fromHit(map)->toJson();
    (void)Food::fromKorvellaDictionary(map)->toJson();

    const Serving serving = Serving::fromJson(map);
    (void)serving.toString();
    checkStable("serving", serving.dictionaryObject(), [](const Json &m) { return Serving::fromJson(m); },
                [](const Serving &r) { return r.dictionaryObject(); });
    (void)Serving::fromAlgoliaDictionary(map).dictionaryObject();

    const Nutrients nutrients = Nutrients::fromJson(map);
    (void)nutrients.calories();
    (void)nutrients.protein();
    (void)nutrients.carbs();
    (void)nutrients.fat();
    forEachValue<Nutrient>([&](Nutrient n) { (void)nutrients.getNutrientValue(n); });
    checkStable("nutrients", nutrients.toJson(), [](const Json &m) { return Nutrients::fromJson(m); },
                [](const Nutrients &r) { return r.toJson(); });
}

void mealExportRecord(const Json &map) {
    const MealExportRecord record = MealExportRecord::fromJson(map);
    (void)record.entries.size();
    checkStable("meal_export_record", record.toJson(), [](const Json &m) { return MealExportRecord::fromJson(m); },
                [](const MealExportRecord &r) { return r.toJson(); });
}

void readFoodLogItem(const FoodLogItem &item) {
    (void)item.getCalories();
    (void)item.getProtein();
    (void)item.getCarbs();
    (void)item.getFat();
    (void)item.getTitle();
    (void)item.hashCode();
    (void)item.clone()->dictionaryObject();
}

void foodLogEntry(const Json &map) {
    const auto entry = MealLogItem::decodeEntry(map);
    if (!entry) return;
    readFoodLogItem(*entry);
    checkStable("food_log_entry", entry->dictionaryObject(),
                orUnreadable([](const Json &m) { return MealLogItem::decodeEntry(m); }),
                [](const FoodLogItemPtr &r) { return r->dictionaryObject(); });
}

void nutritionDayLog(const Json &map) {
    const NutritionDayLogItem day(map, QStringLiteral("2026-01-01"));
    (void)day.hasNoLogs();
    (void)day.getCaloriesEaten();
    (void)day.getProteinEaten();
    (void)day.getCarbsEaten();
    (void)day.getFatEaten();
    (void)day.hashCode();
    for (const auto &food : day.allLoggedFoods()) readFoodLogItem(*food);
    for (MealType type : EnumTraits<MealType>::values) {
        const auto meal = day.mealLogItemForType(type);
        if (!meal) continue;
        (void)meal->getCalories();
        (void)meal->hashCode();
    }
    checkStable("nutrition_day_log", day.dictionaryObject(),
                [](const Json &m) { return std::make_shared<NutritionDayLogItem>(m, QStringLiteral("2026-01-01")); },
                [](const std::shared_ptr<NutritionDayLogItem> &r) { return r->dictionaryObject(); });
}

void nutritionPlan(const Json &map) {
    const auto plan = NutritionPlan::fromDictionary(map);
    if (plan) {
        (void)plan->hashCode();
        (void)(*plan == *plan->copyObject());
        checkStable("nutrition_plan", plan->dictionaryObject(),
                    orUnreadable([](const Json &m) { return NutritionPlan::fromDictionary(m); }),
                    [](const NutritionPlanPtr &r) { return r->dictionaryObject(); });
    }
    const auto style = EatingStyleConfig::fromDictionary(map);
    if (style) {
        (void)style->hashCode();
        (void)style->isCurrentlyInEatingWindow(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
        checkStable("eating_style", style->dictionaryObject(),
                    orUnreadable([](const Json &m) { return EatingStyleConfig::fromDictionary(m); }),
                    [](const EatingStyleConfigPtr &r) { return r->dictionaryObject(); });
    }
}

void favoriteFood(const Json &map) {
    const auto snapshot = FavoriteFoodSnapshot::fromDictionary(map);
    if (const auto item = snapshot.foodLogItem()) readFoodLogItem(*item);
    if (const auto item = snapshot.createLogItem()) readFoodLogItem(*item);
    checkStable("favorite_food", snapshot.dictionaryObject(),
                [](const Json &m) { return FavoriteFoodSnapshot::fromDictionary(m); },
                [](const FavoriteFoodSnapshot &r) { return r.dictionaryObject(); });
    if (const auto item = FavoriteFoodSnapshot::foodLogItemFromDictionary(map)) readFoodLogItem(*item);

    const auto intent = FavoriteFoodSyncIntent::fromDictionary(map);
    (void)intent.isValid();
    checkStable("favorite_food_sync", intent.dictionaryObject(),
                [](const Json &m) { return FavoriteFoodSyncIntent::fromDictionary(m); },
                [](const FavoriteFoodSyncIntent &r) { return r.dictionaryObject(); });
}

// ---- user -----------------------------------------------------------------

void korvellaUser(const Json &map) {
    const auto user = KorvellaUser::create(map, QStringLiteral("u1"));
    (void)user->hashCode();
    (void)user->documentId();
    checkStable("korvella_user", user->dictionaryObject(),
                [](const Json &m) { return KorvellaUser::create(m, QStringLiteral("u1")); },
                [](const KorvellaUserPtr &r) { return r->dictionaryObject(); });
}

void userBodyMetrics(const Json &map) {
    const auto metrics = UserBodyMetrics::create(map);
    (void)metrics->hashCode();
    (void)(*metrics == *metrics->copyObject());
    for (const auto &[day, note] : metrics->weightNotes) (void)metrics->weightNote(day);
    for (const auto &value : metrics->weightHistory) {
        if (!value) continue;
        (void)value->returnValue(UnitSystem::imperial);
        (void)value->returnString(UnitSystem::metric);
    }
    checkStable("user_body_metrics", metrics->dictionaryObject(),
                [](const Json &m) { return UserBodyMetrics::create(m); },
                [](const UserBodyMetricsPtr &r) { return r->dictionaryObject(); });
}

void userEquipment(const Json &map) {
    const auto equipment = UserEquipment::create(map);
    (void)equipment->readableName();
    (void)equipment->hashCode();
    checkStable("user_equipment", equipment->dictionaryObject(),
                [](const Json &m) { return UserEquipment::create(m); },
                [](const UserEquipmentPtr &r) { return r->dictionaryObject(); });
    if (const auto place = Place::fromDictionary(map)) {
        (void)place->toString();
        checkStable("place", place->toDictionary(),
                    orUnreadable([](const Json &m) { return Place::fromDictionary(m); }),
                    [](const std::optional<Place> &r) { return r->toDictionary(); });
    }
}

void equipmentProfile(const Json &map) {
    auto &users = services().users;
    const auto profile = std::make_shared<UserEquipmentProfile>(users, map, QStringLiteral("p1"));
    (void)profile->hashCode();
    const auto copy = profile->copyObject();
    copy->dispose();
    checkStable("equipment_profile", profile->dictionaryObject(),
                [&users](const Json &m) {
                    auto again = std::make_shared<UserEquipmentProfile>(users, m, QStringLiteral("p1"));
                    again->dispose();
                    return again;
                },
                [](const UserEquipmentProfilePtr &r) { return r->dictionaryObject(); });
    profile->dispose();
}

// ---- workouts -------------------------------------------------------------

void exerciseItem(const Json &map) {
    const ExerciseItem item(map, QStringLiteral("e1"));
    (void)item.isCustomExercise();
    const auto primary = item.returnSplitCategoriesFromPrimaryMuscles();
    (void)item.returnSplitCategoriesFromSecondaryMuscles();
    (void)item.numberOfContainedMuscles(primary);
    (void)item.returnMuscleCoverageScore(primary);
    (void)item.hashCode();
    (void)item.customExerciseDictionaryObject();
    checkStable("exercise_item", item.dictionaryObject(),
                [](const Json &m) { return std::make_shared<ExerciseItem>(m, QStringLiteral("e1")); },
                [](const std::shared_ptr<ExerciseItem> &r) { return r->dictionaryObject(); });
}

void readSet(const ExerciseStandardSet &set) {
    const NumberFormatter format = decimalNumberFormatter();
    for (UnitSystem system : EnumTraits<UnitSystem>::values) {
        const SetUnits units = SetUnits::of(system);
        forEachValue<SetFieldType>([&](SetFieldType field) {
            (void)set.returnEntry(units, format, field);
            (void)set.returnEntry(units, format, field, {.displayMode = true, .rawValues = true, .withUnit = true});
        });
        std::vector<SetFieldType> all(EnumTraits<SetFieldType>::values.begin(), EnumTraits<SetFieldType>::values.end());
        static const WorkoutExercise exercise(nullptr, Json{{"exercise_name", "Bench Press"}});
        (void)set.watchObject(exercise, all, system);
    }
    (void)set.hasRecord();
    (void)set.setAndDropSetsLogged();
    (void)set.hashCode();
    (void)set.trackedDictionaryObject();
    (void)set.aiDictionaryObject();
    (void)(set == *set.copyObject());
}

void exerciseSet(const Json &map) {
    const auto set = ExerciseStandardSet::create(map);
    readSet(*set);
    checkStable("exercise_set", set->massiveDictionaryObject(),
                [](const Json &m) { return ExerciseStandardSet::create(m); },
                [](const ExerciseStandardSetPtr &r) { return r->massiveDictionaryObject(); });
    checkStable("exercise_set_stored", set->dictionaryObject(),
                [](const Json &m) { return ExerciseStandardSet::create(m); },
                [](const ExerciseStandardSetPtr &r) { return r->dictionaryObject(); });
}

// The watch edits a set of a known exercise: the payload is applied to a
// set read from its stored form and must leave a readable set.
void setWatchUpdate(const Json &map) {
    const auto exercise = WorkoutExercise::create(
        &services().exercises,
        Json{{"exercise_id", "bench"}, {"working_sets", {{{"item_id", "s1"}, {"reps", 8}, {"weight", {{"value", 60.0}}}}}}});
    for (UnitSystem system : EnumTraits<UnitSystem>::values) {
        for (const auto &set : exercise->workingSets()) set->updateFromWatchObject(system, map);
    }
    for (const auto &set : exercise->workingSets()) readSet(*set);
    (void)exercise->massiveDictionaryObject();
}

void trackedValue(const Json &map) {
    for (const MeasurementUnit *unit : {static_cast<const MeasurementUnit *>(nullptr),
                                        static_cast<const MeasurementUnit *>(&UnitKilograms::instance()),
                                        static_cast<const MeasurementUnit *>(&UnitKilometers::instance())}) {
        const auto value = TrackedValue::create(map, unit);
        (void)value->returnValue(UnitSystem::metric);
        (void)value->returnString(UnitSystem::imperial);
        (void)value->hashCode();
        (void)sameTrackedValue(value, value->copyObject());
        checkStable("tracked_value", value->dictionaryObject(),
                    [unit](const Json &m) { return TrackedValue::create(m, unit); },
                    [](const TrackedValuePtr &r) { return r->dictionaryObject(); });
    }
    const auto interval = ExerciseTimeInterval::create(map);
    (void)interval->hashCode();
    checkStable("time_interval", interval->dictionaryObject(),
                [](const Json &m) { return ExerciseTimeInterval::create(m); },
                [](const ExerciseTimeIntervalPtr &r) { return r->dictionaryObject(); });
}

void readWorkoutItem(const WorkoutItem &item) {
    (void)item.isLoggingCompleted();
    (void)item.returnNumberOfTotalSets();
    (void)item.returnNumberOfLoggedTotalSets();
    (void)item.returnSequentialSets();
    (void)item.returnEstimateDuration();
    (void)item.returnTotalTrackedWeightVolumeKg();
    (void)item.getNumberOfPersonalRecords();
    (void)item.getSetsWithPersonalRecords();
    (void)item.returnLatestSequentialSetIndex();
    (void)item.hashCode();
    (void)item.trackedDictionaryObject();
    (void)item.aiDictionaryObject();
    for (UnitSystem system : EnumTraits<UnitSystem>::values) (void)item.watchObject(system);
    (void)(item == *item.copyObject());
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item)) {
        (void)exercise->counterTypeInUse();
        for (SetFieldType field : exercise->returnSetFieldSequence()) (void)exercise->returnWorkoutKeyboardEntryType(field);
        (void)exercise->returnCounterTypeRecommendationLabel();
        (void)exercise->returnSetsAndRepsString(false);
        (void)exercise->returnSetsAndRepsString(true);
        (void)exercise->returnSplitCategoriesFromPrimaryMuscles();
        (void)exercise->watchExerciseName();
    }
}

WorkoutItemPtr decodeWorkoutItem(const Json &map) {
    if (fromJson(jsonAt(map, "workout_item_type"), WorkoutItemType::exercise) == WorkoutItemType::superset)
        return WorkoutSuperSet::create(&services().exercises, map);
    return WorkoutExercise::create(&services().exercises, map);
}

void workoutItem(const Json &map) {
    const auto item = decodeWorkoutItem(map);
    readWorkoutItem(*item);
    checkStable("workout_item", item->massiveDictionaryObject(), decodeWorkoutItem,
                [](const WorkoutItemPtr &r) { return r->massiveDictionaryObject(); });
}

void readWorkout(const Workout &workout) {
    for (const auto &item : workout.workoutItems()) readWorkoutItem(*item);
    (void)workout.reminderTimeString();
    (void)workout.totalNumberOfExercises();
    (void)workout.returnAllMainEquipment();
    (void)workout.getExerciseIds();
    (void)workout.returnNumberOfTotalSets();
    (void)workout.returnNumberOfLoggedTotalSets();
    (void)workout.returnLatestSet();
    (void)workout.hasLoggedAnySet();
    (void)workout.numberOfCompletedExercises();
    (void)workout.returnTotalTrackedWeightVolume();
    (void)workout.getTotalNumberOfPersonalRecords();
    (void)workout.getWorkoutExercisesWithPersonalRecords();
    (void)workout.getTotalNumberOfProgressionChanges();
    (void)workout.returnEstimatedWorkoutTime();
    (void)workout.returnTargetMuscleString();
    (void)workout.returnSplitCategoriesFrequenciesFromSecondaryMuscles();
    (void)workout.returnNormalizedSplitCategoriesFrequenciesFromPrimaryMuscles();
    (void)workout.hashCode();
    (void)workout.aiDictionaryObject();
    for (UnitSystem system : EnumTraits<UnitSystem>::values) (void)workout.watchObject(system);
}

WorkoutPtr decodeWorkout(const Json &map) {
    return Workout::create(&services().exercises, &services().users, map);
}

void workout(const Json &map) {
    const auto w = decodeWorkout(map);
    readWorkout(*w);
    const auto copy = w->copyObject();
    (void)(*w == *copy);
    copy->dispose();
    checkStable("workout", w->dictionaryObject(), decodeWorkout,
                encodeThenDispose<WorkoutPtr>(&Workout::dictionaryObject));
    checkStable("workout_massive", w->massiveDictionaryObject(), decodeWorkout,
                encodeThenDispose<WorkoutPtr>(&Workout::massiveDictionaryObject));
    w->dispose();
}

// A payload from the watch applied to the stored golden workout.
void workoutWatchUpdate(const Json &map) {
    const auto w = decodeWorkout(Json{
        {"workout_id", "w1"},
        {"workout_items",
         {{{"exercise_id", "bench"}, {"working_sets", {{{"item_id", "s1"}, {"reps", 8}}, {{"item_id", "s2"}, {"reps", 6}}}}},
          {{"workout_item_type", "superset"},
           {"exercises", {{{"exercise_id", "run"}, {"working_sets", {{{"item_id", "s3"}}}}}}}}}}});
    for (UnitSystem system : EnumTraits<UnitSystem>::values) w->updateFromWatchObject(system, map);
    readWorkout(*w);
    (void)w->massiveDictionaryObject();
    w->dispose();
}

void workoutPlanSettings(const Json &map) {
    const WorkoutPlanSettings settings(map);
    forEachValue<WeekDay>([&](WeekDay day) {
        (void)settings.returnWorkoutReminder(day);
        (void)settings.returnOrderedWorkoutDays(day);
    });
    (void)settings.hashCode();
    checkStable("workout_plan_settings", settings.dictionaryObject(),
                [](const Json &m) { return std::make_shared<WorkoutPlanSettings>(m); },
                [](const std::shared_ptr<WorkoutPlanSettings> &r) { return r->dictionaryObject(); });
}

void workoutPlanWeek(const Json &map) {
    auto *ex = &services().exercises;
    auto *us = &services().users;
    const auto week = WorkoutPlanWeek::create(ex, us, map);
    (void)week->totalNumberOfWorkouts();
    forEachValue<WeekDay>([&](WeekDay day) { (void)week->firstWorkoutDayIndex(day); });
    (void)week->returnListOfWorkoutDays();
    (void)week->returnWorkoutDaysSplitCategories();
    for (int i = -1; i <= 7; ++i) {
        if (const auto day = week->returnWorkoutPlanDay(i)) {
            for (const auto &w : day->workouts()) readWorkout(*w);
        }
    }
    checkStable("workout_plan_week", week->dictionaryObject(),
                [ex, us](const Json &m) { return WorkoutPlanWeek::create(ex, us, m); },
                [](const WorkoutPlanWeekPtr &r) { return r->dictionaryObject(); });

    const auto day = WorkoutPlanDay::create(ex, us, map);
    checkStable("workout_plan_day", day->dictionaryObject(),
                [ex, us](const Json &m) { return WorkoutPlanDay::create(ex, us, m); },
                [](const WorkoutPlanDayPtr &r) { return r->dictionaryObject(); });
}

WorkoutPlanPtr decodePlan(const Json &map) {
    return WorkoutPlan::create(&services().exercises, &services().users, map, QStringLiteral("plan1"));
}

void workoutPlan(const Json &map) {
    const auto plan = decodePlan(map);
    (void)plan->displayName();
    if (const auto current = plan->currentWorkout()) readWorkout(*current);
    try {
        (void)plan->returnNumberOfWorkoutsInCurrentWeek();
    } catch (const PlanPositionError &) {
    }
    (void)plan->tryNumberOfWorkoutsInCurrentWeek();
    for (int i = -1; i <= 7; ++i) (void)plan->returnWorkoutList(i);
    (void)plan->returnAverageWorkoutTime();
    (void)plan->hashCode();
    const auto copy = plan->copyObject();
    (void)(*plan == *copy);
    copy->dispose();
    checkStable("workout_plan", plan->dictionaryObject(), decodePlan,
                encodeThenDispose<WorkoutPlanPtr>(&WorkoutPlan::dictionaryObject));
    plan->dispose();
}

void workoutSession(const Json &map) {
    const WorkoutSessionItem session(map, QStringLiteral("s1"));
    (void)session.hashCode();
    (void)(session == *session.copyObject());
    checkStable("workout_session", session.dictionaryObject(),
                [](const Json &m) { return std::make_shared<WorkoutSessionItem>(m, QStringLiteral("s1")); },
                [](const WorkoutSessionItemPtr &r) { return r->dictionaryObject(); });
    checkStable("workout_session_local", session.localDictionaryObject(),
                [](const Json &m) { return std::make_shared<WorkoutSessionItem>(m, QStringLiteral("s1")); },
                [](const WorkoutSessionItemPtr &r) { return r->localDictionaryObject(); },
                /*normalisesOnFirstEncode=*/true);  // read without a map, a session keeps no id
}

void exerciseLog(const Json &map) {
    auto *ex = &services().exercises;
    const AdvancedExerciseLogItem log(ex, map, QStringLiteral("l1"));
    if (log.workoutItem) readWorkoutItem(*log.workoutItem);
    checkStable("exercise_log", log.dictionaryObject(),
                [ex](const Json &m) { return std::make_shared<AdvancedExerciseLogItem>(ex, m, QStringLiteral("l1")); },
                [](const AdvancedExerciseLogItemPtr &r) { return r->dictionaryObject(); },
                /*normalisesOnFirstEncode=*/true);  // a log without an item is written with an empty one
}

// ---- stores, settings and text readers ----------------------------------------------

// The local store's document reader over a stored text as it is in the file.
void localDocument(std::string_view text) {
    static QTemporaryDir dir;
    static LocalDocumentStore store(dir.filePath(QStringLiteral("fuzz.sqlite")));
    static SqliteConnection raw(dir.filePath(QStringLiteral("fuzz.sqlite")));
    static int next = 0;
    const QString id = QString::number(++next);
    raw.exec(QStringLiteral("INSERT OR REPLACE INTO documents (collection, id, data) VALUES ('c', ?, ?)"),
             {id, QString::fromUtf8(text.data(), qsizetype(text.size()))});
    const Json one = test::awaitTask(store.readDocument(QStringLiteral("c"), id));
    if (!one.is_null() && !one.is_object()) fail("local_document", "a document that is not a map: " + one.dump());
    const Json all = test::awaitTask(store.readCollection(QStringLiteral("c")));
    if (!all.is_null() && all.size() != (one.is_null() ? 0u : 1u)) fail("local_document", "collection " + all.dump());
    test::awaitTask(store.deleteDocument(QStringLiteral("c"), id));
}

// The text readers of stored and received values.
void texts(std::string_view bytes) {
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    try {
        const QDateTime date = Constants::parseDatabaseDate(text);
        const QString again = Constants::formatDatabaseDate(date);
        if (Constants::parseDatabaseDate(again) != date) fail("texts", "stored date does not read back: " + again.toStdString());
    } catch (const FormatError &) {
    }
    (void)Constants::tryParseDatabaseDate(text);
    if (const auto time = TimeOfDay::fromString(text)) {
        if (TimeOfDay::fromString(time->toString()) != time) fail("texts", "time of day does not read back");
    }
    for (const char *locale : {"en_US", "de_DE", "ar_EG", "ja_JP"}) (void)Workout::parseReminderTime(text, QLocale(QString::fromLatin1(locale)));
    (void)ScannedFoodEstimateNormalizer::leadingQuantity(text);
    (void)ScannedFoodEstimateNormalizer::cupServings(text);
    (void)ScannedFoodEstimateNormalizer::isUnsweetenedLemonOrLimeWater(text);
    (void)ScannedFoodEstimateNormalizer::normalize(text, text, 100, 10, 5, 2);
    (void)ExerciseStandardSet::parseResistanceBandStrength(text);
}

// The configuration file's settings; a malformed one is a ConfigError.
void appSettings(const Json &map) {
    try {
        (void)AppSettings::fromJson(map, QStringLiteral("fuzz.json"));
    } catch (const ConfigError &) {
    }
}

// ---- the coach's wire readers --------------------------------------------------------

// A model answer's body; a documented decode error (ModelError) ends the
// input. What is read goes back on the wire as the same content.
void modelResponse(std::string_view body) {
    ModelResponse response;
    try {
        response = decodeModelResponse(body);
    } catch (const ModelError &) {
        return;
    }
    if (!response.content) return;
    Json again = Json::object();
    again["candidates"] = Json::array({Json::object({{"content", response.content->toJson()}})});
    const ModelResponse reread = decodeModelResponseValue(again);
    if (!reread.content || reread.content->parts != response.content->parts || reread.text != response.text ||
        reread.functionCalls != response.functionCalls) {
        fail("model_response", "a content does not read back: " + again.dump());
    }
}

// What the client makes of the events of `pieces`, as one line each: the
// decoded text and calls, the error text, and "too large" when the event cap
// ended the stream.
std::vector<std::string> modelStreamOutcome(const std::vector<std::string_view> &pieces) {
    SseEventSplitter splitter(4096);
    std::vector<SseEvent> events;
    std::vector<std::string> out;
    try {
        for (std::string_view piece : pieces) splitter.feed(piece, events);
        splitter.finish(events);
    } catch (const ModelResponseTooLargeError &) {
        out.push_back("too large");
    }
    for (const SseEvent &event : events) {
        if (!event.hasData) {
            out.push_back("no data");
            continue;
        }
        try {
            const ModelResponse r = decodeModelResponse(event.data);
            std::string line = "text " + r.text.value_or(QStringLiteral("<none>")).toStdString();
            for (const ModelFunctionCall &call : r.functionCalls) line += " call " + call.name.toStdString();
            out.push_back(line);
        } catch (const ModelError &e) {
            out.push_back(std::string("error ") + e.what());
        }
    }
    return out;
}

// Raw bytes of a stream, split and decoded fed whole and fed in pieces cut at
// offsets taken from the input itself: both give the same events and errors.
void modelStream(std::string_view bytes) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0, i = 0;
    while (at < bytes.size()) {
        const std::size_t length = 1 + static_cast<unsigned char>(bytes[i++ % bytes.size()]) % 97;
        pieces.push_back(bytes.substr(at, length));
        at += length;
    }
    if (modelStreamOutcome({bytes}) != modelStreamOutcome(pieces)) fail("model_stream", "pieces read differently");
}

// A callable function's response body under the status its first byte picks.
void functionResultBody(std::string_view input) {
    if (input.empty()) return;
    static const int statuses[] = {200, 400, 401, 403, 404, 429, 500, 503};
    const int status = statuses[static_cast<unsigned char>(input[0]) % 8];
    try {
        (void)functionResult(status, input.substr(1));
    } catch (const FunctionsError &e) {
        if (e.code().isEmpty()) fail("function_result", "an error without a code");
    }
}

// A stored coach memory document (the JSON text) as the loader copies it and
// the system prompt writes it, the text itself standing in for the trainer
// notes: no line may begin with "==" unless it is one of the prompt's own
// headers, whatever the stored texts hold.
void userMemory(std::string_view text) {
    std::optional<Json> stored = parseJson(text);
    std::optional<Json> memory;
    if (stored && stored->is_object()) memory = *stored;  // the loader's modifiable copy
    const QString notes = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QString written = GeminiSystemPrompt::memorySections(notes, memory);
    const QStringList &headers = GeminiSystemPrompt::sectionHeaders();
    for (const QString &line : written.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("==")) && !headers.contains(line)) {
            fail("user_memory", "a line of its own: " + line.toStdString());
        }
    }
    if (!written.isEmpty() && !written.endsWith(QLatin1Char('\n'))) fail("user_memory", "an unended line");
    // The daily briefing's memory step reads the same map: it answers none
    // or a map of its own keys, whatever the map holds.
    if (memory) {
        const QDateTime now(QDate(2024, 4, 2), QTime(9, 30));
        const std::optional<Json> highlights = DailyBriefingTool::memoryHighlights(*memory, now);
        if (highlights) {
            if (!highlights->is_object() || highlights->empty()) fail("user_memory", "briefing highlights not a map");
            for (const auto &[key, value] : highlights->items()) {
                if (key != "active_injuries" && key != "stale_injuries" && key != "last_mood" &&
                    key != "recent_milestones") {
                    fail("user_memory", "briefing highlight " + key);
                }
            }
        }
    }
}

// The byte after the selector picks a row of the coach's tool table, the
// rest is the argument map: that row's argument step gives values inside its
// limits or a ToolArgumentError, never another exception.
void toolArguments(std::string_view input) {
    if (input.empty()) return;
    const auto table = GeminiToolHandler::toolTable();
    const GeminiToolHandler::ToolRow &row = table[static_cast<unsigned char>(input[0]) % table.size()];
    const std::optional<Json> arguments = parseJson(input.substr(1));
    if (!arguments || !arguments->is_object() || argumentsTooLarge(*arguments)) return;  // the handler refuses these
    ToolArguments reader(*arguments, row.name);
    try {
        row.readArguments(reader);
    } catch (const ToolArgumentError &) {
        return;
    }
    for (const ToolArguments::Read &read : reader.reads()) {
        if (!ToolArguments::withinLimits(*read.row, read.value)) {
            fail("tool_arguments", std::string(row.name) + "." + std::string(read.row->argument) + " outside its limits: " +
                                       read.value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
}

// A stored conversation's tool name and result: the byte after the selector
// picks a tool name of the card table, the rest is the result map. The card
// and the food step read it with the real card factories; only their
// documented errors may end it.
void typedResponse(std::string_view input) {
    if (input.empty()) return;
    const QStringList names = richCardToolNames();
    const QString tool = names[static_cast<unsigned char>(input[0]) % names.size()];
    const std::optional<Json> result = parseJson(input.substr(1));
    if (!result) return;
    RichCardFactory cards;
    try {
        (void)GeminiChatService::rebuildRichCardData(&cards, tool, *result);
    } catch (const GeminiResponseShapeError &) {
    } catch (const RichCardBuildError &) {
    }
    try {
        (void)foodsOfToolResult(*result);
    } catch (const GeminiResponseShapeError &) {
    }
}

// Every text a card presenter shows, lists and maps included.
void collectTexts(const QVariant &value, QStringList &out) {
    if (value.typeId() == QMetaType::QString) {
        out << value.toString();
    } else if (value.typeId() == QMetaType::QStringList) {
        out << value.toStringList();
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &v : value.toList()) collectTexts(v, out);
    } else if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant &v : value.toMap()) collectTexts(v, out);
    }
}

// The texts a result holds, its keys included (each once, none empty).
QSet<QString> resultTexts(const Json &value) {
    QSet<QString> out;
    const std::function<void(const Json &)> walk = [&](const Json &v) {
        if (v.is_string()) {
            if (!v.get_ref<const std::string &>().empty()) out.insert(QString::fromStdString(v.get_ref<const std::string &>()));
        } else if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!it.key().empty()) out.insert(QString::fromStdString(it.key()));
                walk(it.value());
            }
        } else if (v.is_array()) {
            for (const Json &e : v) walk(e);
        }
    };
    walk(value);
    return out;
}

// One card of this build: the byte after the selector picks a factory, the
// rest is the tool's result map. The factory builds its record and the
// presenter reads it; a failed tool's result or a CardTypeError may end the
// input, and no text the card shows may hold "nan" or "inf".
void cardRecords(std::string_view input) {
    if (input.empty()) return;
    const QStringList factories = RichCardFactory::builtFactories();
    const QString factory = factories[static_cast<unsigned char>(input[0]) % factories.size()];
    const std::optional<Json> result = parseJson(input.substr(1));
    if (!result) return;
    RichCardFactory cards;
    RichCardDataPtr record;
    try {
        record = cards.build(factory, *result);
    } catch (const CardTypeError &) {
        return;
    } catch (const FailedToolResultError &) {
        return;
    }
    if (!record) fail("card_records", factory.toStdString() + " built no record");
    // The photo cards check their paths against a real, empty photo folder.
    static QTemporaryDir photoDir;
    static const DocumentsFolder documents = [] {
        QDir().mkpath(photoDir.path() + QStringLiteral("/progress_photos"));
        return DocumentsFolder(photoDir.path());
    }();
    const auto presenter = makeRichCardPresenter(record, &documents);
    if (!presenter || presenter->view().isEmpty()) fail("card_records", factory.toStdString() + " has no card view");
    QStringList texts;
    const QMetaObject *meta = presenter->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) collectTexts(meta->property(i).read(presenter.get()), texts);
    QStringList given;  // the result's own texts, longest first
    for (const QString &piece : resultTexts(*result)) given << piece;
    std::sort(given.begin(), given.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &text : texts) {
        static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        if (nonFinite.match(text).hasMatch()) {
            // Texts of the result itself (a violation line, an insight, an
            // injury in "Active: ...") are shown as given.
            QString own = text;
            for (const QString &piece : given) own.replace(piece, QStringLiteral(" "));
            if (nonFinite.match(own).hasMatch()) {
                fail("card_records", factory.toStdString() + " shows \"" + text.toStdString() + "\"");
            }
        }
    }
}

// The conversational onboarding's draft as the preferences hold it: restored
// into a fresh record; a draft that restores saves, restores and saves the same.
void onboardingDraft(std::string_view bytes) {
    static QTemporaryDir dir;
    static SharedPrefs *prefs = [] {
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        auto *p = new SharedPrefs;
        test::awaitTask(p->init());
        return p;
    }();
    using Draft = SharedPrefsConversationalOnboardingDraftStorage;
    Draft draft(*prefs);
    prefs->setString(Draft::key, QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    OnboardingInformation info(nullptr);
    const std::optional<QString> next = draft.restore(info);
    if (!prefs->getString(Draft::key)) return;  // refused and removed
    const QString step = next.value_or(QString());
    draft.save(info, step);
    const QString first = prefs->getString(Draft::key).value_or(QString());
    OnboardingInformation again(nullptr);
    if (draft.restore(again) != step) fail("onboarding_draft", "the next step does not read back");
    draft.save(again, step);
    const QString second = prefs->getString(Draft::key).value_or(QString());
    if (first != second) fail("onboarding_draft", "unstable: " + first.toStdString() + " then " + second.toStdString());
}

// A rich-text document that fails the input if anything ever asks it for a
// resource (an image, a style sheet): the renderer must reference none.
class NoResourceDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &name) override {
        fail("coach_markdown", "a resource was asked for: " + name.toString().toStdString());
    }
};

// Model text through the coach's safe Markdown renderer, read back as the
// view reads it: no resource is referenced or loaded, and every link left is
// one the renderer kept, to an http or https address.
void coachMarkdown(std::string_view input) {
    const QString markdown = QString::fromUtf8(input.data(), qsizetype(input.size()));
    const RenderedMarkdown rendered = renderSafeMarkdown(markdown);
    if (rendered.html.contains(QStringLiteral("<img"), Qt::CaseInsensitive)) {
        fail("coach_markdown", "an image tag was written");
    }
    for (const QString &link : rendered.links) {
        if (!isWebLink(QUrl(link))) fail("coach_markdown", "a link outside http and https: " + link.toStdString());
    }
    NoResourceDocument doc;
    doc.setHtml(rendered.html);
    doc.setTextWidth(320);
    (void)doc.size();  // lays it out, as the view does
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) fail("coach_markdown", "an image in the document");
            if (f.isAnchor() && !f.anchorHref().isEmpty() && !rendered.links.contains(f.anchorHref())) {
                fail("coach_markdown", "a link the renderer did not keep: " + f.anchorHref().toStdString());
            }
        }
    }
}

// The weight page's figures over a body-metrics map (its "unit_system",
// and the chart range under "time_range"), on a fixed clock: the refresh's
// computation, both range views and the hero. No text may show a NaN or an
// infinity.
class FuzzFixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 3, 20), QTime(10, 0)); }
};

void checkWeightText(const QString &text) {
    if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        fail("weight_state", "a text shows a non-finite number: " + text.toStdString());
}

void weightState(const Json &map) {
    static FuzzFixedClock clock;
    setAppClock(&clock);
    const auto metrics = UserBodyMetrics::create(map);
    const WeightTimeRange range = fromJson(jsonAt(map, "time_range"), WeightTimeRange::oneMonth);
    const UnitSystem unit = metrics->unitSystem;
    const WeightRefreshResult r = computeBodyWeightState(
        {.metrics = metrics, .unitSystem = unit, .keptRange = range, .revision = 1, .now = clock.now(),
         .locale = QStringLiteral("en_US")});
    (void)filterWeightHistory(r.state.history.entries(), r.state.timeRange, clock.now());
    (void)filterTrendPoints(r.state.trendData, r.state.timeRange, clock.now());
    if (r.state.projectedGoalDateText) checkWeightText(*r.state.projectedGoalDateText);
    const WeightHero hero = WeightHeroModel::compute(r.state, unit, Translations());
    for (const QString &text : {hero.label, hero.headline, hero.scaleReadingText, hero.changeText, hero.percentText,
                                hero.goalText, hero.remainingText, hero.entryCountLabel})
        checkWeightText(text);
    if (!std::isfinite(hero.progress) || hero.progress < 0 || hero.progress > 1)
        fail("weight_state", "the goal progress is outside 0..1");
    setAppClock(nullptr);
}

// The embedded "foodSearchFlow": a request is refused as an invalid
// argument or answered with a list that the app's food reader reads whole.
void foodSearchRequest(const Json &data) {
    static const FoodSearchTable table = FoodSearchTable::shipped();
    FoodSearchRequest request;
    try {
        request = FoodSearchRequest::fromCallData(data);
    } catch (const FunctionsError &e) {
        if (e.code() != QLatin1String("invalid-argument")) fail("food_search_request", "refused as " + e.code().toStdString());
        return;
    }
    if (request.limit < 1 || request.limit > FoodSearchRequest::maxLimit || request.page < 0 ||
        request.query.size() > FoodSearchRequest::maxQueryLength) {
        fail("food_search_request", "the request is outside its bounds");
    }
    const Json answer = table.search(request);
    if (!answer.is_array() || answer.size() > std::size_t(request.limit)) fail("food_search_request", "the answer is not a page");
    for (const Json &element : answer) {
        try {
            (void)Food::fromKorvellaDictionary(element);
        } catch (const std::exception &e) {
            fail("food_search_request", std::string("a food of the answer is unreadable: ") + e.what());
        }
    }
}

// The answer of "foodSearchFlow" as the nutrition service reads it: never a
// failure, whatever the data.
void foodSearchAnswer(const Json &data) {
    for (const auto &food : NutritionService::foodsOfSearchAnswer(data)) (void)food->toJson();
}

// The body of the food database's parser answer: never a failure.
void foodDatabaseBody(std::string_view body) {
    for (const auto &food : FoodDatabaseClient::foodsOfBody(body)) (void)food->toJson();
}

// Raw bytes as a photo's file: the EXIF read, the date parse, the GPS
// removal and the splice into a JPEG Qt wrote. Each output reads back with
// the source's dates and without a GPS directory.
void photoMetadata(std::string_view input) {
    namespace meta = photo_metadata;
    const QByteArray bytes(input.data(), qsizetype(input.size()));
    const QString names[] = {QStringLiteral("EXIF DateTimeOriginal"), QStringLiteral("EXIF DateTimeDigitized"),
                             QStringLiteral("Image DateTime")};
    const std::map<QString, QString> tags = meta::readTags(bytes);
    const auto datesOf = [&](const QByteArray &data) {
        const std::map<QString, QString> read = meta::readTags(data);
        std::vector<std::optional<QString>> dates;
        for (const QString &name : names) {
            const auto found = read.find(name);
            dates.push_back(found == read.end() ? std::nullopt : std::optional<QString>(found->second));
        }
        return dates;
    };
    const std::vector<std::optional<QString>> dates = datesOf(bytes);
    for (const auto &date : dates) {
        if (date) (void)PhotoDateExtractor::parseExifDate(*date);
    }
    if (const std::optional<QByteArray> stripped = meta::withoutGps(bytes)) {
        if (meta::hasGpsData(*stripped)) fail("photo_metadata", "the GPS directory survived its removal");
        if (datesOf(*stripped) != dates) fail("photo_metadata", "removing the GPS directory changed a date");
    }
    static const QByteArray jpeg = [] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return out;
    }();
    const std::optional<QByteArray> block = meta::exifBlockForCopy(bytes);
    if (block) {
        if (meta::hasGpsData(*block)) fail("photo_metadata", "a copy's EXIF block holds a GPS directory");
        if (meta::tagText(*block, QStringLiteral("Image Orientation"))) fail("photo_metadata", "a copy kept its orientation");
        const std::optional<QByteArray> spliced = meta::spliceExif(jpeg, block);
        if (!spliced) fail("photo_metadata", "a copy's EXIF block did not fit into a JPEG");
        if (meta::hasGpsData(*spliced)) fail("photo_metadata", "a spliced JPEG holds a GPS directory");
        if (datesOf(*spliced) != datesOf(*block)) fail("photo_metadata", "the splice changed a date");
        if (QImage::fromData(*spliced).size() != QSize(4, 4)) fail("photo_metadata", "the splice broke the JPEG");
    }
    (void)meta::spliceExif(bytes, block);
    (void)meta::iccProfile(bytes);
}


// The document service's typed values (F): decode, encode, decode again gives
// the same value (NaN compared as NaN), and the encoding is stable.
void firestoreValue(const Json &value) {
    Json decoded;
    try {
        decoded = firestore::decodeValue(value);
    } catch (const CloudError &e) {
        if (e.code() != CloudErrorCode::internal) fail("firestore_value", std::string("not internal: ") + e.what());
        return;
    }
    Json encoded;
    try {
        encoded = firestore::encodeValue(decoded);
    } catch (const CloudError &e) {
        fail("firestore_value", std::string("a read value does not encode: ") + e.what() + "\n" + value.dump());
    }
    const Json again = firestore::decodeValue(encoded);
    if (!documentcheck::sameValue(again, decoded) || again.dump() != decoded.dump())
        fail("firestore_value", "decode, encode, decode is not stable:\n" + value.dump() + "\n" + encoded.dump());
    if (firestore::encodeValue(again).dump() != encoded.dump())
        fail("firestore_value", "the encoding is not stable:\n" + encoded.dump());
}

// A Document (G) and a runQuery answer (H): read or refused as internal
// (an answer's error element with its own code), never another failure.
void firestoreDocument(const Json &document) {
    try {
        const firestore::ServiceDocument read = firestore::decodeDocument(document, QStringLiteral("d"));
        if (!read.data.is_object()) fail("firestore_document", "fields that are not a map");
        const Json fields = firestore::encodeFields(read.data);
        if (firestore::decodeFields(fields).dump() != read.data.dump())
            fail("firestore_document", "the fields do not read back:\n" + document.dump());
    } catch (const CloudError &e) {
        if (e.code() != CloudErrorCode::internal) fail("firestore_document", std::string("not internal: ") + e.what());
    }
}

void firestoreQueryAnswer(std::string_view text) {
    const std::optional<Json> answer = parseJson(text);
    if (!answer) return;
    try {
        for (const firestore::ServiceDocument &d : firestore::decodeQueryAnswer(*answer, QStringLiteral("c")))
            if (!d.data.is_object()) fail("firestore_query_answer", "fields that are not a map");
    } catch (const CloudError &) {
        // Internal, or the code of an error element.
    }
}

// A commit's answer as the service gives it, read against a commit of an
// update with two transforms and a delete: a result for each write, each a
// map, and the acknowledged update applies them over a stored version.
void firestoreCommitAnswer(std::string_view text) {
    const std::optional<Json> answer = parseJson(text);
    if (!answer) return;
    static const Json body = *parseJson(R"({"writes":[
        {"update":{"name":"projects/p/databases/(default)/documents/u/1","fields":{}},
         "updateMask":{"fieldPaths":[]},
         "updateTransforms":[{"fieldPath":"count","increment":{"integerValue":"1"}},
                             {"fieldPath":"stats.`day-1`","setToServerValue":"REQUEST_TIME"}]},
        {"delete":"projects/p/databases/(default)/documents/u/2"}]})");
    const std::vector<Json> results = firestore::decodeTransformResults(body, *answer);
    if (results.size() != 2) fail("firestore_commit_answer", "not one result per write:\n" + std::string(text));
    for (const Json &r : results)
        if (!r.is_object()) fail("firestore_commit_answer", "a result that is not a map");
    DocumentWrite update;
    update.kind = DocumentWrite::Kind::update;
    update.path = QStringLiteral("u/1");
    update.data = Json::object();
    update.data["count"] = FieldValue::increment(1);
    update.data["stats.day-1"] = FieldValue::serverTimestamp();
    DocumentCache::Entry stored;
    stored.known = DocumentCache::Known::present;
    stored.data = Json{{"count", 4}, {"stats", Json::object()}};
    const DocumentCache::Entry applied =
        DocumentCache::applied(stored, update, QDateTime::fromSecsSinceEpoch(0, Qt::UTC), results[0]);
    if (applied.known != DocumentCache::Known::present || !applied.data.is_object())
        fail("firestore_commit_answer", "the acknowledged update is no document");
}

// A stored queue entry: read, written again and read back the same; or, as
// a cached document, the local view of a merge with transforms over it.
void firestoreQueueEntry(std::string_view text) {
    if (const std::optional<DocumentCache::Queued> entry = DocumentCache::readQueued(text)) {
        const std::string again = DocumentCache::queuedText(entry->writes, entry->at);
        const std::optional<DocumentCache::Queued> back = DocumentCache::readQueued(again);
        if (!back || back->at != entry->at || back->writes.size() != entry->writes.size())
            fail("firestore_queue_entry", "an entry does not read back:\n" + std::string(text));
        for (std::size_t i = 0; i < back->writes.size(); ++i) {
            const DocumentWrite &a = entry->writes[i];
            const DocumentWrite &b = back->writes[i];
            if (a.kind != b.kind || a.path != b.path || a.merge != b.merge || jsonText(a.data) != jsonText(b.data))
                fail("firestore_queue_entry", "a write does not read back:\n" + std::string(text));
        }
        return;
    }
    const std::optional<Json> row = parseJsonObject(text);
    if (!row) return;
    DocumentCache::Entry cached;
    cached.known = DocumentCache::Known::present;
    cached.data = *row;
    DocumentWrite merge;
    merge.path = QStringLiteral("u/1");
    merge.merge = true;
    merge.data = Json::object();
    merge.data["count"] = FieldValue::increment(2.5);
    merge.data["tags"] = FieldValue::arrayUnion(Json::array({1, "a"}));
    merge.data["at"] = FieldValue::serverTimestamp();
    try {
        const DocumentCache::Entry view = DocumentCache::applied(cached, merge, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        if (!view.data.is_object() || !view.data.contains("count"))
            fail("firestore_queue_entry", "the local view lost the merge:\n" + std::string(text));
    } catch (const CloudError &) {
        // A stored document the write cannot be applied to.
    }
}

// ---- body documents -------------------------------------------------------

// The body tracking service's documents as a load hands them over:
// {"measurements": [...], "photos": [...], "preferences": {...},
// "unit_system": ...}, read through the service's reading steps (photo paths
// checked against an empty documents folder, so none is kept), then the
// measurements page's holder refreshes over them on a fixed clock, and the
// cards, expanded, and the insights are made into texts. No text may show a
// NaN or an infinity.
void checkBodyText(const QString &text) {
    static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (nonFinite.match(text).hasMatch()) fail("body_documents", "a text shows a non-finite number: " + text.toStdString());
}

void bodyDocuments(const Json &map) {
    static FuzzFixedClock clock;
    static QTemporaryDir dir;
    static const DocumentsFolder documents = [] {
        QDir().mkpath(dir.path() + QStringLiteral("/progress_photos"));
        return DocumentsFolder(dir.path());
    }();
    const auto snapshots = [&map](const char *key, const char *collection) {
        std::vector<DocumentSnapshot> out;
        const Json &list = jsonAt(map, key);
        if (!list.is_array()) return out;
        for (const Json &document : list)
            out.push_back({.path = QStringLiteral("users/fuzz/%1/d%2").arg(QLatin1String(collection)).arg(out.size()),
                           .exists = true,
                           .data = document});
        return out;
    };
    setAppClock(&clock);
    test::HeldBody body;
    body.measurementList = BodyTrackingService::readMeasurements(snapshots("measurements", "body_measurements"));
    body.photoList = BodyTrackingService::readPhotos(snapshots("photos", "progress_photos"), &documents);
    if (!body.photoList.empty()) fail("body_documents", "a photo without a file in the folder was kept");
    const Json &preferences = jsonAt(map, "preferences");
    try {
        const std::optional<BodyTrackingPreferences> read = BodyTrackingService::readPreferences(
            {.path = QStringLiteral("users/fuzz/body_tracking/preferences"),
             .exists = preferences.is_object(),
             .data = preferences.is_object() ? preferences : Json()});
        if (read) body.prefs = *read;
    } catch (const FormatError &) {
        // Preferences that cannot be read: the load keeps the empty ones.
    }
    test::FakeUserService users;
    users.user = KorvellaUser::create();
    users.user->setUnitSystem(fromJson(jsonAt(map, "unit_system"), UnitSystem::metric));
    BodyMeasurementsCubit cubit(body, users, {.clock = &clock});
    Q_EMIT body.changed(QString());  // the refresh a notification of the service runs
    if (!cubit.state().isLoaded) fail("body_documents", "the holder did not refresh");
    const UnitSystem unit = users.user->unitSystem();
    for (const MeasurementCardData &card : cubit.state().cards) {
        const MeasurementCardView view = MeasurementCardView::compute(card, unit, true, clock.now(), Translations());
        for (const QString &text : {view.dateText, view.streakText, view.latestText, view.changeText, view.startingText,
                                    view.totalChangeText, view.rangeText, view.goalText, view.goal.distanceText,
                                    view.goalDialogText})
            checkBodyText(text);
        for (const MeasurementHistoryRow &row : view.rows) checkBodyText(row.value);
        for (const MeasurementBadge &badge : view.badges) checkBodyText(badge.text);
        if (!std::isfinite(view.goal.progress) || view.goal.progress < 0 || view.goal.progress > 1)
            fail("body_documents", "the goal progress is outside 0..1");
    }
    for (const QVariant &insight : cubit.insights()) {
        const QVariantMap row = insight.toMap();
        checkBodyText(row.value(QStringLiteral("title")).toString());
        checkBodyText(row.value(QStringLiteral("message")).toString());
    }
    cubit.close();
    setAppClock(nullptr);
}

using JsonTarget = void (*)(const Json &);
using TextTarget = void (*)(std::string_view);

struct Target {
    char selector;
    const char *name;
    JsonTarget json;
    TextTarget text;
};

const Target kTargets[] = {
    {'a', "quest", quest, nullptr},
    {'b', "user_korvella", userKorvella, nullptr},
    {'c', "measurement_entry", measurementEntry, nullptr},
    {'d', "body_tracking_preferences", bodyTrackingPreferences, nullptr},
    {'e', "progress_photo", progressPhoto, nullptr},
    {'f', "food", food, nullptr},
    {'g', "food_log_entry", foodLogEntry, nullptr},
    {'h', "nutrition_day_log", nutritionDayLog, nullptr},
    {'i', "nutrition_plan", nutritionPlan, nullptr},
    {'j', "favorite_food", favoriteFood, nullptr},
    {'k', "korvella_user", korvellaUser, nullptr},
    {'l', "user_body_metrics", userBodyMetrics, nullptr},
    {'m', "user_equipment", userEquipment, nullptr},
    {'n', "equipment_profile", equipmentProfile, nullptr},
    {'o', "exercise_item", exerciseItem, nullptr},
    {'p', "exercise_set", exerciseSet, nullptr},
    {'q', "set_watch_update", setWatchUpdate, nullptr},
    {'r', "tracked_value", trackedValue, nullptr},
    {'s', "workout_item", workoutItem, nullptr},
    {'t', "workout", workout, nullptr},
    {'u', "workout_watch_update", workoutWatchUpdate, nullptr},
    {'v', "workout_plan_settings", workoutPlanSettings, nullptr},
    {'w', "workout_plan_week", workoutPlanWeek, nullptr},
    {'x', "workout_plan", workoutPlan, nullptr},
    {'y', "workout_session", workoutSession, nullptr},
    {'z', "exercise_log", exerciseLog, nullptr},
    {'0', "local_document", nullptr, localDocument},
    {'1', "texts", nullptr, texts},
    {'2', "app_settings", appSettings, nullptr},
    {'3', "model_response", nullptr, modelResponse},
    {'4', "model_stream", nullptr, modelStream},
    {'5', "function_result", nullptr, functionResultBody},
    {'6', "user_memory", nullptr, userMemory},
    {'7', "tool_arguments", nullptr, toolArguments},
    {'8', "typed_response", nullptr, typedResponse},
    {'9', "card_records", nullptr, cardRecords},
    {'D', "onboarding_draft", nullptr, onboardingDraft},
    {'M', "coach_markdown", nullptr, coachMarkdown},
    {'Q', "user_quests", userQuests, nullptr},
    {'E', "meal_export_record", mealExportRecord, nullptr},
    {'W', "weight_state", weightState, nullptr},
    {'S', "food_search_request", foodSearchRequest, nullptr},
    {'A', "food_search_answer", foodSearchAnswer, nullptr},
    {'B', "food_database_body", nullptr, foodDatabaseBody},
    {'P', "photo_metadata", nullptr, photoMetadata},
    {'F', "firestore_value", firestoreValue, nullptr},
    {'G', "firestore_document", firestoreDocument, nullptr},
    {'H', "firestore_query_answer", nullptr, firestoreQueryAnswer},
    {'I', "firestore_commit_answer", nullptr, firestoreCommitAnswer},
    {'J', "firestore_queue_entry", nullptr, firestoreQueueEntry},
    {'Y', "body_documents", bodyDocuments, nullptr},
};
constexpr std::size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

const Target &targetFor(std::uint8_t selector) {
    for (const Target &t : kTargets) {
        if (static_cast<std::uint8_t>(t.selector) == selector) return t;
    }
    return kTargets[selector % kTargetCount];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static int qtArgc = 1;
    static char name[] = "record_fuzz";
    static char *qtArgv[] = {name, nullptr};
    // Never destroyed: Qt Sql's globals are gone by the time a static
    // application would run its clean-up at exit. A GUI application on the
    // offscreen platform: the coach text is laid out with fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto *app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
    qputenv("TZ", "UTC");
    // Unreadable documents and watch payloads are logged; keep the run quiet.
    KorvellaLogger::setSink([](const LogEntry &) {});
    (void)services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const Target &target = targetFor(data[0]);
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (target.text) {
        target.text(text);
        return 0;
    }
    // Read as the stores and the wire read it: too deep a value is refused.
    const std::optional<Json> map = parseLikeReference(text);
    if (!map) return 0;
    try {
        target.json(*map);
    } catch (const FormatError &) {
        // The documented read error of a record that cannot be read.
    }
    return 0;
}
