#pragma once

// The nutrition answer's state and rules: which of the recognised foods are
// chosen and for which meal, their totals, the calorie bar, and logging them
// into the day's food journal. The answer's foods are never counted twice:
// once they are in the day log (after logging, or for an answer that arrived
// logged) the bar adds nothing for them.
//
// Logging adds the chosen foods to the meal of the chosen type in the day
// log the nutrition service holds for the answer's date (the answer's own
// day log only when the service holds none), and counts as done only when
// the local write succeeded: otherwise the added entries are taken out
// again, the view stays selecting and the app-wide alert says so.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QColor>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AlertProtocol;
class AssistantStreamNutritionAnswer;
class Clock;
class Haptics;
class MealLogItem;
class NutritionDayLogItem;
class NutritionServiceProtocol;
class ScannedFood;
class UserServiceProtocol;

// The answer's foods, one row each in the answer's order; only the
// selection changes.
class NutritionAnswerFoodsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by NutritionAnswerModel")
public:
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, SubtitleRole, CaloriesRole, ProteinRole, CarbsRole, FatRole, SelectedRole };
    Q_ENUM(Role)

    explicit NutritionAnswerFoodsModel(std::vector<std::shared_ptr<ScannedFood>> foods, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<std::shared_ptr<ScannedFood>> &foods() const { return foods_; }
    void setSelection(const std::vector<std::shared_ptr<ScannedFood>> &selected);

private:
    std::vector<std::shared_ptr<ScannedFood>> foods_;
    std::vector<bool> selected_;
};

struct NutritionAnswerState {
    std::vector<std::shared_ptr<ScannedFood>> selectedFoods;  // compared by identity
    std::optional<MealType> selectedMeal;
    bool logged = false;
    bool logging = false;
    double eatenCalories = 0;  // E, as the day log stands when drawn
    int localeRevision = 0;    // texts follow a language change
    bool operator==(const NutritionAnswerState &) const = default;
};

class NutritionAnswerModel : public Cubit<NutritionAnswerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's answer feed")
    Q_PROPERTY(korvella::NutritionAnswerFoodsModel *foods READ foods CONSTANT)
    Q_PROPERTY(int foodCount READ foodCount CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool isFoodScanResult READ isFoodScanResult CONSTANT)
    // The photographed meal: an asset of the app, a local file, or a web address.
    Q_PROPERTY(QUrl photoSource READ photoSource CONSTANT)
    Q_PROPERTY(bool photoIsRemote READ photoIsRemote CONSTANT)
    Q_PROPERTY(bool showPhoto READ showPhoto CONSTANT)
    Q_PROPERTY(bool showTextBubble READ showTextBubble CONSTANT)
    Q_PROPERTY(QString textResponse READ textResponse CONSTANT)
    Q_PROPERTY(bool showHeader READ showHeader CONSTANT)
    Q_PROPERTY(int bottomActionDelayMs READ bottomActionDelayMs CONSTANT)
    Q_PROPERTY(QVariantList mealOptions READ mealOptions NOTIFY localeRevisionChanged)
    Q_PROPERTY(korvella::IconGlyph loggedIcon READ loggedIcon CONSTANT)
    // The rows' background: #1E213E lightened by 0.2.
    Q_PROPERTY(QColor rowBackground READ rowBackground CONSTANT)
    KORVELLA_STATE_PROPERTY(int, localeRevision, s.localeRevision)
    KORVELLA_STATE_PROPERTY(bool, logged, s.logged)
    KORVELLA_STATE_PROPERTY(bool, selectable, !readOnly() && !s.logged && !s.logging)
    KORVELLA_STATE_PROPERTY(QString, selectedMeal, s.selectedMeal ? storedMealName(*s.selectedMeal) : QString())
    KORVELLA_STATE_PROPERTY(QString, mealLabel, mealLabelOf(s))
    KORVELLA_STATE_PROPERTY(bool, headerShowsDot, !mealLabelOf(s).isEmpty())
    KORVELLA_STATE_PROPERTY(QString, headerCalories, wholeNumber(caloriesOf(s.selectedFoods)) + QStringLiteral(" kcal"))
    KORVELLA_STATE_PROPERTY(QString, headerProtein, QStringLiteral("P:") + wholeNumber(proteinOf(s.selectedFoods)) + QStringLiteral("g"))
    KORVELLA_STATE_PROPERTY(QString, headerCarbs, QStringLiteral("C:") + wholeNumber(carbsOf(s.selectedFoods)) + QStringLiteral("g"))
    KORVELLA_STATE_PROPERTY(QString, headerFat, QStringLiteral("F:") + wholeNumber(fatOf(s.selectedFoods)) + QStringLiteral("g"))
    KORVELLA_STATE_PROPERTY(bool, showCalorieBar, !isFoodScanResult() && target_ > 0 && !readOnly())
    KORVELLA_STATE_PROPERTY(double, barBefore, barFractions(s).first)
    KORVELLA_STATE_PROPERTY(double, barAfter, barFractions(s).second)
    KORVELLA_STATE_PROPERTY(QString, barTotalText, barTotalTextOf(s))
    KORVELLA_STATE_PROPERTY(QString, barRemainingText, barRemainingTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, showLogAction, !readOnly() && !s.logged)
    KORVELLA_STATE_PROPERTY(bool, showLoggedConfirmation, !readOnly() && s.logged)
    KORVELLA_STATE_PROPERTY(bool, logEnabled, !s.selectedFoods.empty() && !s.logging && s.selectedMeal.has_value())
    KORVELLA_STATE_PROPERTY(QString, logButtonText, logButtonTextOf(s))
    KORVELLA_STATE_PROPERTY(QString, loggedText, loggedTextOf(s))

public:
    struct Services {
        NutritionServiceProtocol *nutrition = nullptr;  // none: logging fails
        UserServiceProtocol *users = nullptr;           // none: no plan, no bar
        AlertProtocol *alert = nullptr;
        Haptics *haptics = nullptr;  // required
        Clock *clock = nullptr;      // appClock() when null
        // Tells the coach a meal was logged from chat (AssistantCubit::notifyMealLogged).
        std::function<void()> notifyMealLogged;
    };

    NutritionAnswerModel(Services services, std::shared_ptr<AssistantStreamNutritionAnswer> answer, bool demo,
                         QObject *parent = nullptr);
    ~NutritionAnswerModel() override;

    NutritionAnswerFoodsModel *foods() { return &foods_; }
    int foodCount() const { return int(foods_.foods().size()); }
    bool readOnly() const { return demo_; }
    bool isFoodScanResult() const;
    QUrl photoSource() const;
    bool photoIsRemote() const;
    bool showPhoto() const { return isFoodScanResult() && !photoSource().isEmpty(); }
    bool showTextBubble() const { return !isFoodScanResult() && !textResponse().isEmpty(); }
    QString textResponse() const;
    bool showHeader() const { return !isFoodScanResult(); }
    int bottomActionDelayMs() const { return foodCount() * 100 + 600; }
    // Breakfast, lunch, dinner and snacks (never water): meal, label, icon.
    QVariantList mealOptions() const;
    IconGlyph loggedIcon() const;
    QColor rowBackground() const;
    double targetCalories() const { return target_; }

    // The photo's source: "assets/..." from the app's resources, another
    // path as a local file (only when it exists), else the web address.
    static QUrl photoSourceFor(const std::optional<QString> &file, const std::optional<QString> &webAddress);
    // A value rounded to a whole number; anything not finite counts as 0.
    static QString wholeNumber(double value);
    static double finite(double value);

    Q_INVOKABLE void toggleFood(int index);
    // Makes the meal of that stored name ("dinner") the chosen one; water
    // and unknown names are refused.
    Q_INVOKABLE void chooseMeal(const QString &meal);
    Q_INVOKABLE void log();
    // The view left the screen: later steps skip what only a shown view does.
    Q_INVOKABLE void viewClosed() { shown_ = false; }

protected:
    void onClose() override { shown_ = false; }

private:
    static QString storedMealName(MealType meal);
    static double caloriesOf(const std::vector<std::shared_ptr<ScannedFood>> &foods);
    static double proteinOf(const std::vector<std::shared_ptr<ScannedFood>> &foods);
    static double carbsOf(const std::vector<std::shared_ptr<ScannedFood>> &foods);
    static double fatOf(const std::vector<std::shared_ptr<ScannedFood>> &foods);
    QString mealLabelOf(const NutritionAnswerState &s) const;
    double addingOf(const NutritionAnswerState &s) const;
    std::pair<double, double> barFractions(const NutritionAnswerState &s) const;
    QString barTotalTextOf(const NutritionAnswerState &s) const;
    QString barRemainingTextOf(const NutritionAnswerState &s) const;
    QString logButtonTextOf(const NutritionAnswerState &s) const;
    QString loggedTextOf(const NutritionAnswerState &s) const;
    void emitCopy(const std::function<void(NutritionAnswerState &)> &change);
    std::shared_ptr<NutritionDayLogItem> dayLogToLogInto(QString &failure) const;

    Services s_;
    std::shared_ptr<AssistantStreamNutritionAnswer> answer_;
    bool demo_;
    double target_ = 0;
    bool shown_ = true;
    NutritionAnswerFoodsModel foods_;
};

}  // namespace korvella
