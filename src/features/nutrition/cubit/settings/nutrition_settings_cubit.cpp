#include "features/nutrition/cubit/settings/nutrition_settings_cubit.h"

#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/notifications/url_launcher.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "ui/icons/icon_fonts.h"
#include "ui/theme/app_theme.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr double kMaximumCalorieGoal = 10000;

NutritionPlanPtr settingsPlanOf(const UserService &users) {
    const auto user = users.currentUser();
    return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
}

QVariantMap choiceOption(int icon, const QString &title, const QString &subtitle = {}) {
    return {{QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, char32_t(icon), 24))},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle}};
}

constexpr ActivityLevel kActivityLevels[] = {ActivityLevel::sedentary, ActivityLevel::lightlyActive, ActivityLevel::moderatelyActive,
                                     ActivityLevel::veryActive, ActivityLevel::superActive};
constexpr NutritionGoalType kGoalTypes[] = {NutritionGoalType::lose_weight, NutritionGoalType::maintain_weight,
                                        NutritionGoalType::gain_weight};

}  // namespace

QColor carbsColor() { return AppTheme::carbs(); }
QColor proteinColor() { return AppTheme::protein(); }
QColor fatColor() { return AppTheme::fat(); }
QColor settingsValueColor() { return QColor(0x81, 0xD4, 0xFA); }

double minimumCalorieGoal(UserGender gender) { return gender == UserGender::female ? 1200 : 1500; }

QVariantList macroBarsFor(NutritionNutrientRatio ratio) {
    const auto fractions = NutritionNutrientRatioExtension::ratio(ratio);
    const auto &t = Translations();
    const QString labels[] = {t.carbs(), t.protein(), t.fat()};
    const QColor colors[] = {carbsColor(), proteinColor(), fatColor()};
    QVariantList bars;
    for (int i = 0; i < 3; ++i)
        bars << QVariantMap{{QStringLiteral("label"), labels[i]},
                            {QStringLiteral("valueText"), formattedPercent(fractions[std::size_t(i)])},
                            {QStringLiteral("fraction"), fractions[std::size_t(i)]},
                            {QStringLiteral("color"), colors[i]}};
    return bars;
}

NutritionSettingsState NutritionSettingsState::copyWith(Changes c) const {
    NutritionSettingsState next = *this;
    if (c.currentUserNutritionPlan) next.currentUserNutritionPlan = *c.currentUserNutritionPlan;
    if (c.includeWorkoutCalories) next.includeWorkoutCalories = *c.includeWorkoutCalories;
    if (c.currentNutrientRatio) next.currentNutrientRatio = *c.currentNutrientRatio;
    if (c.refreshToken) next.refreshToken = *c.refreshToken;
    return next;
}

NutritionSettingsCubit::NutritionSettingsCubit(Services services, QObject *parent)
    : Cubit(NutritionSettingsState{}, parent), services_(std::move(services)) {
    const NutritionPlanPtr plan = settingsPlanOf(services_.users);
    emit(state().copyWith({.currentUserNutritionPlan = plan,
                           .includeWorkoutCalories = plan ? plan->includeWorkoutCalories : true,
                           .currentNutrientRatio = plan ? plan->nutrientRatio : NutritionNutrientRatio::standard}));
    refreshShown();
    listenToNutritionService();
}

void NutritionSettingsCubit::listenToNutritionService() {
    listener_ = connect(&services_.nutrition, &NutritionServiceProtocol::changed, this, [this] {
        const NutritionPlanPtr plan = settingsPlanOf(services_.users);
        emit(state().copyWith({.currentUserNutritionPlan = plan,
                               .includeWorkoutCalories = plan ? plan->includeWorkoutCalories : state().includeWorkoutCalories}));
        // The shared plan may have changed in place under an equal state.
        refreshShown();
    });
}

void NutritionSettingsCubit::onClose() { disconnect(listener_); }

double NutritionSettingsCubit::minimumCalories() const {
    const auto user = services_.users.currentUser();
    return minimumCalorieGoal(user && user->bodyMetrics ? user->bodyMetrics->gender : UserGender::male);
}

QVariantMap NutritionSettingsCubit::computeShown() const {
    const auto &t = Translations();
    const NutritionSettingsState &s = state();
    const NutritionPlanPtr &plan = s.currentUserNutritionPlan;
    QVariantMap m;
    m.insert(QStringLiteral("hasPlan"), bool(plan));
    m.insert(QStringLiteral("canRegenerate"), services_.coach && services_.coach->canOpen(AssistantMode::guidedNutritionPlan));
    m.insert(QStringLiteral("includeWorkoutCalories"), s.includeWorkoutCalories);
    if (!plan) return m;
    const auto user = services_.users.currentUser();
    const auto metrics = user ? user->bodyMetrics : nullptr;
    m.insert(QStringLiteral("calorieGoalText"),
             integerNumberFormatter().format(plan->calories) + QStringLiteral(" ") + t.calories());
    m.insert(QStringLiteral("goalText"), NutritionGoalTypeExtension::translatedString(plan->goal));
    m.insert(QStringLiteral("activityText"),
             ActivityLevelExtension::translatedString(metrics ? metrics->activityLevel : ActivityLevel::moderatelyActive));
    m.insert(QStringLiteral("showsTargetWeight"),
             plan->goal == NutritionGoalType::lose_weight || plan->goal == NutritionGoalType::gain_weight);
    QString target = QStringLiteral("--");
    if (metrics && metrics->targetWeight)
        target = metrics->targetWeight->returnString(user->unitSystem()).value_or(QStringLiteral("--"));
    m.insert(QStringLiteral("targetWeightText"), target);
    m.insert(QStringLiteral("eatingStyleText"),
             EatingStyleExtension::translatedString(plan->eatingStyle.value_or(EatingStyle::standard)));
    m.insert(QStringLiteral("ratioName"), NutritionNutrientRatioExtension::translatedString(s.currentNutrientRatio));
    m.insert(QStringLiteral("ratioDescription"), NutritionNutrientRatioExtension::translatedDescription(s.currentNutrientRatio));
    m.insert(QStringLiteral("macroBars"), macroBarsFor(s.currentNutrientRatio));
    return m;
}

void NutritionSettingsCubit::refreshShown() { replaceShown(*this, shown_, computeShown()); }

QVariantList NutritionSettingsCubit::donutSections() const {
    const QColor colors[] = {carbsColor(), proteinColor(), fatColor()};
    const double values[] = {5, 3, 2};
    QVariantList sections;
    for (int i = 0; i < 3; ++i)
        sections << QVariantMap{{QStringLiteral("value"), values[i]},
                                {QStringLiteral("radius"), 28.0},
                                {QStringLiteral("color"), colors[i]},
                                {QStringLiteral("badge"), QString()}};
    return sections;
}

void NutritionSettingsCubit::saveAndNotifyNutrition() {
    services_.users.saveUserInDatabase();
    Q_EMIT services_.nutrition.changed(QString());
    services_.haptics.mediumImpact();
}

void NutritionSettingsCubit::saveAndNotifyUsers() {
    services_.users.saveUserInDatabase();
    services_.users.notifyListeners();
    services_.haptics.mediumImpact();
}

void NutritionSettingsCubit::setCalorieGoal(double value) {
    const NutritionPlanPtr plan = state().currentUserNutritionPlan;
    const auto user = services_.users.currentUser();
    if (!plan || !user || !user->bodyMetrics || !std::isfinite(value)) return;
    plan->calories = std::clamp(value, minimumCalories(), kMaximumCalorieGoal);
    user->bodyMetrics->nutritionPlan = plan;
    emit(state().copyWith({.currentUserNutritionPlan = plan, .refreshToken = state().refreshToken + 1}));
    saveAndNotifyNutrition();
}

void NutritionSettingsCubit::setNutritionGoal(NutritionGoalType goal) {
    const NutritionPlanPtr plan = state().currentUserNutritionPlan;
    const auto user = services_.users.currentUser();
    if (!plan || !user || !user->bodyMetrics) return;
    plan->goal = goal;
    auto &metrics = *user->bodyMetrics;
    // A copy: the weight history's entry is edited in place elsewhere, and a
    // shared object would move the goal with it.
    if ((goal == NutritionGoalType::lose_weight || goal == NutritionGoalType::gain_weight) && !metrics.targetWeight &&
        metrics.weight)
        metrics.targetWeight = metrics.weight->copyObject();
    metrics.nutritionPlan = plan;
    emit(state().copyWith({.currentUserNutritionPlan = plan, .refreshToken = state().refreshToken + 1}));
    saveAndNotifyNutrition();
}

void NutritionSettingsCubit::setActivityLevel(ActivityLevel level) {
    const auto user = services_.users.currentUser();
    if (!state().currentUserNutritionPlan || !user || !user->bodyMetrics) return;
    user->bodyMetrics->activityLevel = level;
    emit(state().copyWith({.refreshToken = state().refreshToken + 1}));
    saveAndNotifyUsers();
}

void NutritionSettingsCubit::setTargetWeight(TrackedValuePtr value) {
    const auto user = services_.users.currentUser();
    if (!state().currentUserNutritionPlan || !user || !user->bodyMetrics || !value) return;
    const std::optional<double> kilograms = value->returnValue(UnitSystem::metric);
    if (!kilograms || !std::isfinite(*kilograms)) return;
    user->bodyMetrics->targetWeight = std::move(value);
    emit(state().copyWith({.refreshToken = state().refreshToken + 1}));
    saveAndNotifyUsers();
}

void NutritionSettingsCubit::setTotalNutrientRatio(NutritionNutrientRatio ratio) {
    const NutritionPlanPtr plan = state().currentUserNutritionPlan;
    const auto user = services_.users.currentUser();
    if (!plan || !user || !user->bodyMetrics) return;
    const auto fractions = NutritionNutrientRatioExtension::ratio(ratio);
    plan->nutrientRatio = ratio;
    plan->nutrientRatioArray.assign(fractions.begin(), fractions.end());
    QStringList list;
    for (double f : fractions) list << QString::number(f);
    KorvellaLogger::log(QStringLiteral("setTotalNutrientRatio ratio: [") + list.join(QStringLiteral(", ")) + QStringLiteral("]"),
                        EKorvellaLoggerLevels::verbose);
    user->bodyMetrics->nutritionPlan = plan;
    emit(state().copyWith({.currentUserNutritionPlan = plan, .currentNutrientRatio = ratio}));
    saveAndNotifyUsers();
}

void NutritionSettingsCubit::includeWorkoutCaloriesToggled(bool value) {
    if (!state().currentUserNutritionPlan) return;
    services_.nutrition.setIncludeWorkoutCalories(value);
    services_.haptics.mediumImpact();
}

void NutritionSettingsCubit::sourceTapped() {
    if (!services_.urlLauncher) return;
    const QUrl url(QString::fromLatin1(kHarrisBenedictArticleUrl));
    runDetached([launcher = services_.urlLauncher, url]() -> QCoro::Task<void> { co_await launcher->launchUrl(url); });
}

void NutritionSettingsCubit::eatingStyleTapped() {
    if (!services_.navigator.openEatingStyle) return;
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.eatingStyleTapped"), &NutritionSettingsCubit::openEatingStyle);
}

GuardedTask NutritionSettingsCubit::openEatingStyle() {
    co_await services_.navigator.openEatingStyle();
    // The page saved into the shared plan (and told the user service's
    // listeners): the row shows the style it left.
    if (!isClosed()) refreshShown();
}

void NutritionSettingsCubit::macroRatioTapped() {
    if (!services_.navigator.openMacroRatio || !state().currentUserNutritionPlan) return;
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.macroRatioTapped"), &NutritionSettingsCubit::openMacroRatio);
}

GuardedTask NutritionSettingsCubit::openMacroRatio() {
    const NutritionNutrientRatio current = state().currentUserNutritionPlan->nutrientRatio;
    const std::optional<NutritionNutrientRatio> chosen = co_await services_.navigator.openMacroRatio(current);
    if (chosen && !isClosed()) setTotalNutrientRatio(*chosen);
}

void NutritionSettingsCubit::regenerateTapped() {
    if (services_.coach && services_.coach->canOpen(AssistantMode::guidedNutritionPlan)) services_.coach->openGuidedNutritionPlan();
}

GuardedTask NutritionSettingsCubit::showSheet(QUrl source, QObject *model) {
    std::unique_ptr<QObject> hold(model);
    if (!services_.navigator.showSheet) co_return;
    QVariantMap properties;
    properties.insert(QStringLiteral("sheet"), QVariant::fromValue(model));
    co_await services_.navigator.showSheet(std::move(source), std::move(properties));
}

namespace {
QUrl settingsSheetUrl(const char *file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/nutrition/view/settings/") + QLatin1String(file));
}
}  // namespace

void NutritionSettingsCubit::calorieGoalTapped() {
    const NutritionPlanPtr plan = state().currentUserNutritionPlan;
    if (!plan) return;
    auto *model = new CalorieGoalSheetModel(plan->calories, minimumCalories(), [this](double v) { setCalorieGoal(v); });
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.calorieGoalTapped"), &NutritionSettingsCubit::showSheet,
               settingsSheetUrl("CalorieGoalSheet.qml"), static_cast<QObject *>(model));
}

void NutritionSettingsCubit::goalTapped() {
    if (!state().currentUserNutritionPlan) return;
    QVariantList options{choiceOption(0xE8E3 /* trending down */, NutritionGoalTypeExtension::translatedString(kGoalTypes[0])),
                         choiceOption(0xEA5E /* balance */, NutritionGoalTypeExtension::translatedString(kGoalTypes[1])),
                         choiceOption(0xE8E5 /* trending up */, NutritionGoalTypeExtension::translatedString(kGoalTypes[2]))};
    auto *model = new PlanChoiceSheetModel(std::move(options), [this](int i) { setNutritionGoal(kGoalTypes[i]); });
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.goalTapped"), &NutritionSettingsCubit::showSheet,
               settingsSheetUrl("PlanChoiceSheet.qml"), static_cast<QObject *>(model));
}

void NutritionSettingsCubit::activityLevelTapped() {
    if (!state().currentUserNutritionPlan) return;
    QVariantList options;
    for (ActivityLevel level : kActivityLevels)
        options << choiceOption(0xE566 /* running */, ActivityLevelExtension::translatedString(level),
                          ActivityLevelExtension::translatedSubtitle(level));
    auto *model = new PlanChoiceSheetModel(std::move(options), [this](int i) { setActivityLevel(kActivityLevels[i]); });
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.activityLevelTapped"), &NutritionSettingsCubit::showSheet,
               settingsSheetUrl("PlanChoiceSheet.qml"), static_cast<QObject *>(model));
}

void NutritionSettingsCubit::targetWeightTapped() {
    const auto user = services_.users.currentUser();
    if (!state().currentUserNutritionPlan || !user || !user->bodyMetrics) return;
    auto *model = new TargetWeightSheetModel(user->unitSystem(), user->bodyMetrics->targetWeight, user->bodyMetrics->weight,
                                             [this](TrackedValuePtr v) { setTargetWeight(std::move(v)); });
    runGuarded(this, QStringLiteral("NutritionSettingsCubit.targetWeightTapped"), &NutritionSettingsCubit::showSheet,
               settingsSheetUrl("TargetWeightSheet.qml"), static_cast<QObject *>(model));
}

// --- CalorieGoalSheetModel ---

CalorieGoalSheetModel::CalorieGoalSheetModel(double calories, double minimum, std::function<void(double)> save,
                                             QObject *parent)
    : QObject(parent), initialText_(integerNumberFormatter().format(calories)), minimum_(minimum), save_(std::move(save)) {}

QString CalorieGoalSheetModel::title() const { return Translations().daily_calorie_goal(); }
QString CalorieGoalSheetModel::suffix() const { return Translations().calories(); }
QString CalorieGoalSheetModel::saveTitle() const { return Translations().save(); }

QString CalorieGoalSheetModel::minimumText() const {
    return QStringLiteral("Min: ") + integerNumberFormatter().format(minimum_) + QStringLiteral(" ") + Translations().calories();
}

bool CalorieGoalSheetModel::submit(const QString &text) {
    QString normalized = text.trimmed();
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(normalized, &ok);
    if (!ok || !std::isfinite(value) || !(value > 0)) return false;
    if (save_) save_(value);
    return true;
}

// --- TargetWeightSheetModel ---

namespace {
double weightInUnit(const TrackedValuePtr &value, UnitSystem system, double fallback) {
    if (!value) return fallback;
    const std::optional<double> v = value->returnValue(system);
    return v && std::isfinite(*v) ? *v : fallback;
}
}  // namespace

TargetWeightSheetModel::TargetWeightSheetModel(UnitSystem unitSystem, TrackedValuePtr target, TrackedValuePtr current,
                                               std::function<void(TrackedValuePtr)> save, QObject *parent)
    : QObject(parent), unitSystem_(unitSystem), save_(std::move(save)) {
    const MeasurementUnit &kg = defaultMassUnit(UnitSystem::metric);
    min_ = weightInUnit(TrackedValue::fromValueAndUnit(30, kg), unitSystem, 30);
    max_ = weightInUnit(TrackedValue::fromValueAndUnit(200, kg), unitSystem, 200);
    start_ = weightInUnit(target ? target : current, unitSystem, 70);
    reference_ = weightInUnit(current, unitSystem, 70);
    value_ = target ? target : (current ? current->copyObject() : nullptr);
}

QString TargetWeightSheetModel::title() const { return Translations().target_weight(); }
QString TargetWeightSheetModel::saveTitle() const { return Translations().save(); }
QString TargetWeightSheetModel::unitLabel() const {
    return unitSystem_ == UnitSystem::metric ? Translations().kilogramsSymbol() : Translations().poundsSymbol();
}

void TargetWeightSheetModel::selected(double value) {
    if (!std::isfinite(value)) return;
    // The wheel reports its start when it settles there: not a movement.
    if (!moved_ && std::abs(value - start_) < 0.05) return;
    moved_ = true;
    value_ = TrackedValue::fromValueAndUnit(value, defaultMassUnit(unitSystem_));
}

void TargetWeightSheetModel::save() {
    if (save_ && value_) save_(value_);
}

}  // namespace korvella
