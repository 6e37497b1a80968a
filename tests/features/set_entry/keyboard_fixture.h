#pragma once

// The workout keyboard over one exercise's sets, with recording haptics and
// analytics, the debug log captured, and a set field that writes every
// change of its text back into the set, as the set entry page's fields do.

#include "shell/catalogue_record_texts.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "ui/text_field_controller.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvella::test {

class ParameterAnalytics : public NullAnalytics {
public:
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                      const std::optional<QString> &) override {
        events.emplace_back(event, parameters);
    }
    std::vector<std::pair<KVAnalyticsEvent, Json>> events;
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &entry) { logLines.append(entry.message); });
        setRecordTexts(&texts);
        makeKeyboard();
    }
    void TearDown() override {
        keyboard.reset();
        KorvellaLogger::setSink(nullptr);
        setRecordTexts(nullptr);
    }

    virtual WorkoutKeyboardCubit::Services services() {
        WorkoutKeyboardCubit::Services s;
        s.analytics = &analytics;
        s.unitSystem = [this] { return units; };
        s.haptics = &haptics;
        return s;
    }
    void makeKeyboard() { keyboard = std::make_unique<WorkoutKeyboardCubit>(services()); }

    // An exercise of `warmups` warm-up and `working` working sets, weights
    // 40, 42.5 ... (kg), reps 10, rest 60 s, exercise time 60 s, band medium.
    WorkoutExercisePtr makeExercise(int working, int warmups = 0, const char *equipment = "barbell") {
        auto e = WorkoutExercise::create(nullptr, Json{{"exercise_id", "bench"},
                                                      {"exercise_name", "Bench Press"},
                                                      {"exercise_equipment", equipment},
                                                      {"exercise_counter_type", "reps_and_weight"}});
        const auto build = [](int count, bool warmup) {
            std::vector<ExerciseStandardSetPtr> sets;
            for (int i = 0; i < count; ++i) {
                auto set = ExerciseStandardSet::create(Json(), warmup);
                set->itemId = QStringLiteral("%1-%2").arg(warmup ? "warm" : "work").arg(i);
                set->updateSet(SetUnits::of(UnitSystem::metric), QString::number(40 + 2.5 * i),
                               setFieldNumberFormatter(SetFieldType::weight), SetFieldType::weight);
                set->setReps(10);
                set->setExerciseTime(60);
                sets.push_back(set);
            }
            return sets;
        };
        e->setWarmupSets(build(warmups, true));
        e->setWorkingSets(build(working, false));
        e->orderAllSets();
        exercises.push_back(e);
        return e;
    }

    // Binds a field showing the set's value (as the set field would) and
    // writes its changes back into the set.
    void open(const ExerciseStandardSetPtr &set, SetFieldType type, WorkoutKeyboardEntryType entry,
              std::optional<QString> shown = std::nullopt) {
        const SetUnits unitsOfUser = SetUnits::of(units);
        field = std::make_unique<TextFieldController>(
            shown.value_or(set->returnEntry(unitsOfUser, setFieldNumberFormatter(type), type)));
        QObject::connect(field.get(), &TextFieldController::textChanged, field.get(), [this, set, type] {
            if (type == SetFieldType::time || type == SetFieldType::rest_time ||
                type == SetFieldType::resistance_band_strength)
                return;  // pickers write these
            set->updateSet(SetUnits::of(units), field->text(), setFieldNumberFormatter(type), type);
        });
        // A given text was typed into the field before: the set holds it too.
        if (shown && !shown->isEmpty() && type != SetFieldType::time && type != SetFieldType::rest_time &&
            type != SetFieldType::resistance_band_strength)
            set->updateSet(unitsOfUser, *shown, setFieldNumberFormatter(type), type);
        keyboard->openKeyboardWithTextField(field.get(), set, type, entry);
    }

    bool logged(const char *line) const { return logLines.contains(QString::fromLatin1(line)); }

    CatalogueRecordTexts texts;
    UnitSystem units = UnitSystem::metric;
    RecordingHaptics haptics;
    ParameterAnalytics analytics;
    QStringList logLines;
    std::vector<WorkoutExercisePtr> exercises;
    std::unique_ptr<TextFieldController> field;
    std::unique_ptr<WorkoutKeyboardCubit> keyboard;
};

}  // namespace korvella::test
