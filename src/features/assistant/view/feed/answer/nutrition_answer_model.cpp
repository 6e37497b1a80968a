#include "features/assistant/view/feed/answer/nutrition_answer_model.h"

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace korvella {

// ---- the rows ----

NutritionAnswerFoodsModel::NutritionAnswerFoodsModel(std::vector<std::shared_ptr<ScannedFood>> foods, QObject *parent)
    : QAbstractListModel(parent), foods_(std::move(foods)), selected_(foods_.size(), true) {}

int NutritionAnswerFoodsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(foods_.size());
}

QVariant NutritionAnswerFoodsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(foods_.size())) return {};
    const auto &food = foods_[std::size_t(index.row())];
    if (!food) return {};
    switch (role) {
    case KeyRole: return food->identifier;
    case TitleRole: return food->name;
    case SubtitleRole: return food->quantityString;
    case CaloriesRole: return NutritionAnswerModel::finite(food->calories);
    case ProteinRole: return NutritionAnswerModel::finite(food->protein);
    case CarbsRole: return NutritionAnswerModel::finite(food->carbs);
    case FatRole: return NutritionAnswerModel::finite(food->fats);
    case SelectedRole: return bool(selected_[std::size_t(index.row())]);
    default: return {};
    }
}

QHash<int, QByteArray> NutritionAnswerFoodsModel::roleNames() const {
    return {{KeyRole, "foodKey"},         {TitleRole, "foodTitle"}, {SubtitleRole, "foodSubtitle"},
            {CaloriesRole, "foodCalories"}, {ProteinRole, "foodProtein"}, {CarbsRole, "foodCarbs"},
            {FatRole, "foodFat"},           {SelectedRole, "foodSelected"}};
}

void NutritionAnswerFoodsModel::setSelection(const std::vector<std::shared_ptr<ScannedFood>> &selected) {
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        const bool now = std::find(selected.begin(), selected.end(), foods_[i]) != selected.end();
        if (now == selected_[i]) continue;
        selected_[i] = now;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {SelectedRole});
    }
}

// ---- the answer ----

namespace {

double nutritionSumOf(const std::vector<std::shared_ptr<ScannedFood>> &foods, double ScannedFood::*field) {
    double total = 0;
    for (const auto &f : foods) {
        if (f) total += NutritionAnswerModel::finite((*f).*field);
    }
    return total;
}

}  // namespace

NutritionAnswerModel::NutritionAnswerModel(Services services, std::shared_ptr<AssistantStreamNutritionAnswer> answer,
                                           bool demo, QObject *parent)
    : Cubit(NutritionAnswerState{}, parent),
      s_(std::move(services)),
      answer_(std::move(answer)),
      demo_(demo),
      foods_(answer_ ? answer_->foods : std::vector<std::shared_ptr<ScannedFood>>{}) {
    requiredHaptics(s_.haptics, "NutritionAnswerModel");
    if (!answer_) throw std::invalid_argument("NutritionAnswerModel needs an answer");
    if (s_.users) {
        if (const auto user = s_.users->currentUser(); user && user->bodyMetrics && user->bodyMetrics->nutritionPlan)
            target_ = finite(user->bodyMetrics->nutritionPlan->calories);
    }
    NutritionAnswerState first;
    for (const auto &f : answer_->foods) {
        if (f) first.selectedFoods.push_back(f);
    }
    if (answer_->targetMeal) {
        first.selectedMeal = answer_->targetMeal->type;
    } else if (answer_->nutritionDayLogItem) {
        const Clock &clock = s_.clock ? *s_.clock : appClock();
        first.selectedMeal = AssistantCubit::detectMealType(clock.now().toLocalTime());
    }
    first.logged = answer_->isAlreadyLogged;
    if (answer_->nutritionDayLogItem) first.eatenCalories = finite(answer_->nutritionDayLogItem->getCaloriesEaten());
    safeEmit(std::move(first));
    foods_.setSelection(state().selectedFoods);
    onLanguageChange([this] { emitCopy([](NutritionAnswerState &s) { ++s.localeRevision; }); });
}

NutritionAnswerModel::~NutritionAnswerModel() = default;

double NutritionAnswerModel::finite(double value) { return std::isfinite(value) ? value : 0; }

QString NutritionAnswerModel::wholeNumber(double value) {
    const double rounded = std::round(finite(value));
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);  // never "-0"
}

QString NutritionAnswerModel::storedMealName(MealType meal) { return QString::fromLatin1(toString(meal).data(), int(toString(meal).size())); }

double NutritionAnswerModel::caloriesOf(const std::vector<std::shared_ptr<ScannedFood>> &f) { return nutritionSumOf(f, &ScannedFood::calories); }
double NutritionAnswerModel::proteinOf(const std::vector<std::shared_ptr<ScannedFood>> &f) { return nutritionSumOf(f, &ScannedFood::protein); }
double NutritionAnswerModel::carbsOf(const std::vector<std::shared_ptr<ScannedFood>> &f) { return nutritionSumOf(f, &ScannedFood::carbs); }
double NutritionAnswerModel::fatOf(const std::vector<std::shared_ptr<ScannedFood>> &f) { return nutritionSumOf(f, &ScannedFood::fats); }

bool NutritionAnswerModel::isFoodScanResult() const { return answer_->isFoodScanResult(); }

QString NutritionAnswerModel::textResponse() const { return answer_->textResponse.value_or(QString()); }

QUrl NutritionAnswerModel::photoSourceFor(const std::optional<QString> &file, const std::optional<QString> &webAddress) {
    const QString path = file.value_or(QString());
    if (!path.isEmpty()) {
        if (path.startsWith(QLatin1String("assets/"))) return QUrl(QStringLiteral("qrc:/") + path);
        if (QFileInfo(path).isFile()) return QUrl::fromLocalFile(path);
    }
    const QUrl web(webAddress.value_or(QString()));
    if (web.isValid() && (web.scheme() == QLatin1String("https") || web.scheme() == QLatin1String("http"))) return web;
    return {};
}

QUrl NutritionAnswerModel::photoSource() const { return photoSourceFor(answer_->inputImage, answer_->inputImageURL); }

bool NutritionAnswerModel::photoIsRemote() const {
    const QUrl source = photoSource();
    return !source.isEmpty() && !source.isLocalFile() && source.scheme() != QLatin1String("qrc");
}

QVariantList NutritionAnswerModel::mealOptions() const {
    struct Option {
        MealType meal;
        char32_t icon;  // Material
    };
    const Option options[] = {{MealType::breakfast, 0xEB44}, {MealType::lunch, 0xEA61}, {MealType::dinner, 0xEA57},
                              {MealType::snacks, 0xE57A}};
    const AppLocalizations &l = Translations();
    QVariantList out;
    for (const Option &o : options) {
        const QString label = o.meal == MealType::breakfast ? l.breakfast()
                              : o.meal == MealType::lunch   ? l.lunch()
                              : o.meal == MealType::dinner  ? l.dinner()
                                                            : l.snacks();
        out << QVariantMap{{QStringLiteral("meal"), storedMealName(o.meal)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, o.icon, 22))}};
    }
    return out;
}

IconGlyph NutritionAnswerModel::loggedIcon() const {
    constexpr char32_t checkCircle = 0xE86C;  // Material
    return IconFonts::icon(IconStyle::material, checkCircle, 20);
}

QColor NutritionAnswerModel::rowBackground() const { return ColorBrightness::lighten(QColor(0x1E, 0x21, 0x3E), 0.2); }

QString NutritionAnswerModel::mealLabelOf(const NutritionAnswerState &s) const {
    return s.selectedMeal ? MealTypeExtensions::returnLabel(*s.selectedMeal) : QString();
}

double NutritionAnswerModel::addingOf(const NutritionAnswerState &s) const {
    // Foods already in the day log are part of E.
    return s.logged ? 0 : caloriesOf(s.selectedFoods);
}

std::pair<double, double> NutritionAnswerModel::barFractions(const NutritionAnswerState &s) const {
    if (target_ <= 0) return {0, 0};
    const double eaten = s.eatenCalories;
    const double total = eaten + addingOf(s);
    return {std::clamp(eaten / target_, 0.0, 1.0), std::clamp(total / target_, 0.0, 1.0)};
}

QString NutritionAnswerModel::barTotalTextOf(const NutritionAnswerState &s) const {
    return wholeNumber(s.eatenCalories + addingOf(s)) + QStringLiteral(" / ") + wholeNumber(target_) + QStringLiteral(" kcal");
}

QString NutritionAnswerModel::barRemainingTextOf(const NutritionAnswerState &s) const {
    return wholeNumber(target_ - (s.eatenCalories + addingOf(s))) + QStringLiteral(" remaining");
}

QString NutritionAnswerModel::logButtonTextOf(const NutritionAnswerState &s) const {
    return Translations().log_to_meal(mealLabelOf(s));
}

QString NutritionAnswerModel::loggedTextOf(const NutritionAnswerState &s) const {
    return Translations().meal_logged_success(wholeNumber(caloriesOf(s.selectedFoods)), mealLabelOf(s));
}

void NutritionAnswerModel::emitCopy(const std::function<void(NutritionAnswerState &)> &change) {
    NutritionAnswerState next = state();
    change(next);
    safeEmit(std::move(next));
}

void NutritionAnswerModel::toggleFood(int index) {
    if (!selectable() || index < 0 || index >= foodCount()) return;
    const auto food = foods_.foods()[std::size_t(index)];
    if (!food) return;
    emitCopy([&](NutritionAnswerState &s) {
        auto it = std::find(s.selectedFoods.begin(), s.selectedFoods.end(), food);
        if (it != s.selectedFoods.end()) {
            s.selectedFoods.erase(it);
        } else {
            s.selectedFoods.push_back(food);
        }
    });
    foods_.setSelection(state().selectedFoods);
}

void NutritionAnswerModel::chooseMeal(const QString &meal) {
    if (!selectable()) return;
    const std::string name = meal.toStdString();
    const MealType type = fromString(std::string_view(name), MealType::water);
    if (type == MealType::water || storedMealName(type) != meal) return;
    emitCopy([type](NutritionAnswerState &s) { s.selectedMeal = type; });
}

std::shared_ptr<NutritionDayLogItem> NutritionAnswerModel::dayLogToLogInto(QString &failure) const {
    const auto own = answer_->nutritionDayLogItem;
    if (!s_.nutrition) {
        failure = QStringLiteral("the nutrition service is not available");
        return nullptr;
    }
    // The service's day log of the answer's date holds what was logged
    // since the answer came; the answer's copy only stands in when the
    // service has none stored.
    const QDateTime date = own ? own->dateCreated.dateTime() : (s_.clock ? *s_.clock : appClock()).now();
    std::shared_ptr<NutritionDayLogItem> held;
    try {
        held = s_.nutrition->nutritionDayLogForDate(date.isValid() ? date : (s_.clock ? *s_.clock : appClock()).now());
    } catch (...) {
        failure = describeCurrentException();
        return nullptr;
    }
    if (!held) return own;
    if (own && held != own && held->identifier != own->identifier && held->hasNoLogs() && !own->hasNoLogs()) return own;
    return held;
}

void NutritionAnswerModel::log() {
    if (!selectable() || !logEnabled()) return;
    const NutritionAnswerState before = state();
    emitCopy([](NutritionAnswerState &s) { s.logging = true; });
    QString failure;
    const std::shared_ptr<NutritionDayLogItem> dayLog = dayLogToLogInto(failure);
    const MealLogItemPtr meal = dayLog ? dayLog->mealLogItemForType(*before.selectedMeal) : nullptr;
    std::vector<FoodLogItemPtr> added;
    bool saved = false;
    if (meal) {
        for (const auto &food : before.selectedFoods) {
            const bool there = std::any_of(meal->foodLogs.begin(), meal->foodLogs.end(),
                                           [&](const FoodLogItemPtr &e) { return e && e->identifier == food->identifier; });
            if (there) continue;
            meal->addFoodLog(food);
            added.push_back(food);
        }
        try {
            saved = s_.nutrition->saveNutritionDayLog(dayLog);
            if (!saved) failure = QStringLiteral("the day log could not be saved");
        } catch (...) {
            failure = describeCurrentException();
        }
    }
    if (!saved) {
        if (meal) {
            for (const auto &entry : added) meal->removeFoodLog(entry);
        }
        KorvellaLogger::log(QStringLiteral("[NutritionAnswer.log] - the foods were not logged: ") + failure,
                            EKorvellaLoggerLevels::error);
        emitCopy([](NutritionAnswerState &s) { s.logging = false; });
        if (s_.alert) s_.alert->showAlert(Translations().error(), failure);
        return;
    }
    dayLog->notifyListeners();
    s_.haptics->mediumImpact();
    if (shown_ && s_.notifyMealLogged) s_.notifyMealLogged();
    emitCopy([&](NutritionAnswerState &s) {
        s.logging = false;
        s.logged = true;
        s.eatenCalories = finite(dayLog->getCaloriesEaten());
    });
}

}  // namespace korvella
