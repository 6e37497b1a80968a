#pragma once

// The nutrition settings page's state holder. The plan in the state is the
// very plan the user's body metrics hold: the setters change it in place,
// start saving the user without waiting and tell the listeners the table of
// setters names; `refreshToken` makes a state whose shared plan changed in
// place unequal to the one before. What the page shows is computed here and
// compared as values, so each property signals when its text changed.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/domain_enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/nutrition/cubit/settings/shown_properties.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Haptics;
class NutritionCoachProtocol;
class NutritionServiceProtocol;
class UrlLauncherProtocol;
class UserService;

// The article the Source link opens.
inline constexpr const char *kHarrisBenedictArticleUrl = "https://en.wikipedia.org/wiki/Harris%E2%80%93Benedict_equation";

struct NutritionSettingsState {
    NutritionPlanPtr currentUserNutritionPlan{};
    bool includeWorkoutCalories = true;
    NutritionNutrientRatio currentNutrientRatio = NutritionNutrientRatio::standard;
    int refreshToken = 0;

    struct Changes {
        std::optional<NutritionPlanPtr> currentUserNutritionPlan{};
        std::optional<bool> includeWorkoutCalories{};
        std::optional<NutritionNutrientRatio> currentNutrientRatio{};
        std::optional<int> refreshToken{};
    };
    NutritionSettingsState copyWith(Changes c) const;
    // The plan by identity: it is shared and changed in place.
    bool operator==(const NutritionSettingsState &) const = default;
};

// The lowest calorie goal for the user: 1200 for a woman, 1500 otherwise.
double minimumCalorieGoal(UserGender gender);
// The three macro bars of a diet type: label, percent text, fraction, colour.
QVariantList macroBarsFor(NutritionNutrientRatio ratio);
// The colours of carbohydrate, protein and fat.
QColor carbsColor();
QColor proteinColor();
QColor fatColor();
// The value texts of the plan card.
QColor settingsValueColor();

class NutritionSettingsCubit : public Cubit<NutritionSettingsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the nutrition settings page")
    KORVELLA_SHOWN_PROPERTY(bool, hasPlan, toBool)
    KORVELLA_SHOWN_PROPERTY(QString, calorieGoalText, toString)
    KORVELLA_SHOWN_PROPERTY(QString, goalText, toString)
    KORVELLA_SHOWN_PROPERTY(QString, activityText, toString)
    KORVELLA_SHOWN_PROPERTY(bool, showsTargetWeight, toBool)
    KORVELLA_SHOWN_PROPERTY(QString, targetWeightText, toString)
    KORVELLA_SHOWN_PROPERTY(bool, includeWorkoutCalories, toBool)
    KORVELLA_SHOWN_PROPERTY(QString, eatingStyleText, toString)
    KORVELLA_SHOWN_PROPERTY(QString, ratioName, toString)
    KORVELLA_SHOWN_PROPERTY(QString, ratioDescription, toString)
    KORVELLA_SHOWN_PROPERTY(QVariantList, macroBars, toList)
    KORVELLA_SHOWN_PROPERTY(bool, canRegenerate, toBool)
    Q_PROPERTY(QVariantList donutSections READ donutSections CONSTANT)
    Q_PROPERTY(bool canOpenEatingStyle READ canOpenEatingStyle CONSTANT)
    Q_PROPERTY(bool canOpenMacroRatio READ canOpenMacroRatio CONSTANT)
    Q_PROPERTY(QColor valueColor READ valueColor CONSTANT)

public:
    struct Navigator {
        // Each null while its page has no route.
        std::function<QCoro::Task<void>()> openEatingStyle = nullptr;
        // Completes with the diet type chosen, or none.
        std::function<QCoro::Task<std::optional<NutritionNutrientRatio>>(NutritionNutrientRatio)> openMacroRatio = nullptr;
        // Shows a sheet of the module; completes when it closed.
        std::function<QCoro::Task<void>(QUrl, QVariantMap)> showSheet = nullptr;
    };
    struct Services {
        UserService &users;
        NutritionServiceProtocol &nutrition;
        Haptics &haptics;
        NutritionCoachProtocol *coach = nullptr;
        UrlLauncherProtocol *urlLauncher = nullptr;
        Navigator navigator = {};
    };

    explicit NutritionSettingsCubit(Services services, QObject *parent = nullptr);

    // The donut's fixed 5, 3 and 2, in the macro colours.
    QVariantList donutSections() const;
    bool canOpenEatingStyle() const { return bool(services_.navigator.openEatingStyle); }
    bool canOpenMacroRatio() const { return bool(services_.navigator.openMacroRatio); }
    QColor valueColor() const { return settingsValueColor(); }
    double minimumCalories() const;

    // The setters. Without a plan they change nothing.
    void setCalorieGoal(double value);
    void setNutritionGoal(NutritionGoalType goal);
    void setActivityLevel(ActivityLevel level);
    void setTargetWeight(TrackedValuePtr value);
    void setTotalNutrientRatio(NutritionNutrientRatio ratio);

    // The page's controls.
    Q_INVOKABLE void includeWorkoutCaloriesToggled(bool value);
    Q_INVOKABLE void sourceTapped();
    Q_INVOKABLE void eatingStyleTapped();
    Q_INVOKABLE void macroRatioTapped();
    Q_INVOKABLE void regenerateTapped();
    Q_INVOKABLE void calorieGoalTapped();
    Q_INVOKABLE void goalTapped();
    Q_INVOKABLE void activityLevelTapped();
    Q_INVOKABLE void targetWeightTapped();

protected:
    void stateChanged(const NutritionSettingsState &, const NutritionSettingsState &) override { refreshShown(); }
    void onClose() override;

private:
    void listenToNutritionService();
    void refreshShown();
    QVariantMap computeShown() const;
    void saveAndNotifyNutrition();
    void saveAndNotifyUsers();
    GuardedTask showSheet(QUrl source, QObject *model);
    GuardedTask openMacroRatio();
    GuardedTask openEatingStyle();

    Services services_;
    QVariantMap shown_;
    QMetaObject::Connection listener_;
};

// The calorie goal editor: the plan's calories in the pattern "0", the
// minimum line, and Save.
class CalorieGoalSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by NutritionSettingsCubit")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString initialText READ initialText CONSTANT)
    Q_PROPERTY(QString suffix READ suffix CONSTANT)
    Q_PROPERTY(QString minimumText READ minimumText CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
public:
    CalorieGoalSheetModel(double calories, double minimum, std::function<void(double)> save, QObject *parent = nullptr);
    QString title() const;
    QString initialText() const { return initialText_; }
    QString suffix() const;
    QString minimumText() const;
    QString saveTitle() const;
    // "," reads as "."; true (the sheet closes) once a number above 0 was saved.
    Q_INVOKABLE bool submit(const QString &text);

private:
    QString initialText_;
    double minimum_;
    std::function<void(double)> save_;
};

// An action sheet of the settings page: options with icon, title, subtitle.
class PlanChoiceSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by NutritionSettingsCubit")
    Q_PROPERTY(QVariantList options READ options CONSTANT)
public:
    PlanChoiceSheetModel(QVariantList options, std::function<void(int)> chosen, QObject *parent = nullptr)
        : QObject(parent), options_(std::move(options)), chosen_(std::move(chosen)) {}
    QVariantList options() const { return options_; }
    Q_INVOKABLE void choose(int index) {
        if (index >= 0 && index < options_.size() && chosen_) chosen_(index);
    }

private:
    QVariantList options_;
    std::function<void(int)> chosen_;
};

// The target weight wheel: its bounds, start and reference in the user's
// unit, and the value to save.
class TargetWeightSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by NutritionSettingsCubit")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(double minValue READ minValue CONSTANT)
    Q_PROPERTY(double maxValue READ maxValue CONSTANT)
    Q_PROPERTY(double startValue READ startValue CONSTANT)
    Q_PROPERTY(double referenceValue READ referenceValue CONSTANT)
    Q_PROPERTY(QString unitLabel READ unitLabel CONSTANT)
public:
    TargetWeightSheetModel(UnitSystem unitSystem, TrackedValuePtr target, TrackedValuePtr current,
                           std::function<void(TrackedValuePtr)> save, QObject *parent = nullptr);
    QString title() const;
    QString saveTitle() const;
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    double startValue() const { return start_; }
    double referenceValue() const { return reference_; }
    QString unitLabel() const;
    TrackedValuePtr valueToSave() const { return value_; }
    // The wheel stopped on `value` (in the user's unit).
    Q_INVOKABLE void selected(double value);
    Q_INVOKABLE void save();

private:
    UnitSystem unitSystem_;
    double min_ = 30, max_ = 200, start_ = 70, reference_ = 70;
    bool moved_ = false;
    TrackedValuePtr value_;
    std::function<void(TrackedValuePtr)> save_;
};

// The journal's settings icon: whether the settings page can open, and
// opening it.
class NutritionSettingsEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the day journal's page")
    Q_PROPERTY(bool canOpen READ canOpen CONSTANT)
public:
    explicit NutritionSettingsEntry(std::function<void()> open, QObject *parent = nullptr)
        : QObject(parent), open_(std::move(open)) {}
    bool canOpen() const { return bool(open_); }
    Q_INVOKABLE void open() {
        if (open_) open_();
    }

private:
    std::function<void()> open_;
};

}  // namespace korvella
