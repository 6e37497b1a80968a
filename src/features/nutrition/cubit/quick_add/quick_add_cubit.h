#pragma once

// The quick-add sheet's state holder: one quick-add entry (calories and three
// macronutrients with a description) for a meal of a day log. It edits a
// copy of the entry it was given, so a sheet dismissed without saving leaves
// the meal as it was; Save puts the copy in place under the same identifier
// (or appends a new entry) and closes the sheet.

#include "core/cubit.h"
#include "domain/domain_enums.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/text_field_controller.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Haptics;
class NutritionServiceProtocol;
class ProgressOverlayProtocol;

struct QuickAddState {
    std::shared_ptr<LoggedCalories> entry{};
    MealLogItemPtr targetMeal{};
    NutritionDayLogItemPtr nutritionDayLogItem{};

    QuickAddState copyWith(std::shared_ptr<LoggedCalories> next) const {
        return {std::move(next), targetMeal, nutritionDayLogItem};
    }
    // The entry by identity: its rows write into it in place.
    bool operator==(const QuickAddState &) const = default;
};

// One nutrient row of the sheet: its name, unit and text; every edit is
// written into the sheet's entry.
class NutrientInputFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by QuickAddCubit")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *controller READ controller CONSTANT)
public:
    NutrientInputFieldModel(Nutrient nutrient, std::function<LoggedCalories *()> entry, QObject *parent = nullptr);

    Nutrient nutrient() const { return nutrient_; }
    QString title() const;
    QString unit() const;
    QString hint() const;
    TextFieldController *controller() { return &controller_; }
    // A change of the box's text: "," reads as "."; a negative number is 0;
    // a text that does not parse (an empty box too) leaves the value.
    Q_INVOKABLE void textEdited(const QString &text);

    // The entry's value of this row's nutrient.
    static double valueOf(const LoggedCalories &entry, Nutrient nutrient);

private:
    Nutrient nutrient_;
    std::function<LoggedCalories *()> entry_;
    TextFieldController controller_;
};

class QuickAddCubit : public Cubit<QuickAddState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the quick-add sheet")
    Q_PROPERTY(korvella::TextFieldController *descriptionController READ descriptionController CONSTANT)
    Q_PROPERTY(QList<QObject *> fields READ fields CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    struct Services {
        NutritionServiceProtocol &nutrition;
        Haptics &haptics;
        ProgressOverlayProtocol &progress;
        // Closes the sheet's route (while it is on top).
        std::function<void()> close = nullptr;
    };

    // `entry` null: a new entry with a fresh identifier and all values 0.
    QuickAddCubit(Services services, MealLogItemPtr targetMeal, NutritionDayLogItemPtr dayLog,
                  std::shared_ptr<LoggedCalories> entry, QObject *parent = nullptr);

    TextFieldController *descriptionController() { return &description_; }
    QList<QObject *> fields() const { return fields_; }
    NutrientInputFieldModel *field(Nutrient nutrient) const;
    bool saving() const { return saving_; }

    Q_INVOKABLE void descriptionEdited(const QString &text) { description_.setText(text); }
    void updateCaloriesLog(std::shared_ptr<LoggedCalories> entry) { emit(state().copyWith(std::move(entry))); }
    Q_INVOKABLE void save();
    // The sheet dragged down to its minimum.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void savingChanged();

private:
    void setSaving(bool value);

    Services services_;
    TextFieldController description_;
    QList<QObject *> fields_;
    bool saving_ = false;
};

}  // namespace korvella
