#include "features/nutrition/cubit/settings/eating_style_selection_cubit.h"

#include "core/date_pattern_formatter.h"
#include "core/number_formatters.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/user/user_service.h"

#include <QDateTime>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr std::chrono::milliseconds kScrollDelay{350};
constexpr TimeOfDay kShownStart{12, 0};
constexpr TimeOfDay kShownEnd{20, 0};

NutritionPlanPtr eatingStylePlanOf(const UserService &users) {
    const auto user = users.currentUser();
    return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
}

char32_t styleIcon(EatingStyle style) {
    switch (style) {
    case EatingStyle::standard: return 0xE56C;        // restaurant
    case EatingStyle::if_16_8:
    case EatingStyle::if_18_6: return 0xE425;         // timer
    case EatingStyle::if_20_4: return 0xE9E0;         // shield
    case EatingStyle::omad: return 0xE3D0;            // figure one
    case EatingStyle::fiveTwo: return 0xE8DF;         // week calendar
    case EatingStyle::alternateDay: return 0xE8D4;    // swap arrows
    case EatingStyle::eatStopEat: return 0xE14B;      // block
    case EatingStyle::calorieCycling: return 0xE8E5;  // trending up
    }
    return 0xE56C;
}

QString styleHeaderBefore(EatingStyle style) {
    const auto &t = Translations();
    switch (style) {
    case EatingStyle::if_16_8: return t.time_window_fasting().toUpper();
    case EatingStyle::fiveTwo: return t.day_based_fasting().toUpper();
    case EatingStyle::calorieCycling: return t.calorie_strategy().toUpper();
    default: return {};
    }
}

QString weekdayName(int day) {
    const auto &t = Translations();
    switch (day) {
    case 1: return t.monday();
    case 2: return t.tuesday();
    case 3: return t.wednesday();
    case 4: return t.thursday();
    case 5: return t.friday();
    case 6: return t.saturday();
    case 7: return t.sunday();
    default: return {};
    }
}

QString windowTimeText(TimeOfDay time) {
    return formatDateWithSkeleton(QDateTime(QDate(2000, 1, 1), QTime(time.hour, time.minute)), QStringLiteral("jm"));
}

QString wholeCalories(double value) { return integerNumberFormatter().format(std::round(value)); }

}  // namespace

EatingStyleSection configKeyFor(EatingStyle style) {
    switch (style) {
    case EatingStyle::if_16_8:
    case EatingStyle::if_18_6:
    case EatingStyle::if_20_4:
    case EatingStyle::omad: return EatingStyleSection::window;
    case EatingStyle::fiveTwo:
    case EatingStyle::alternateDay:
    case EatingStyle::eatStopEat: return EatingStyleSection::days;
    case EatingStyle::calorieCycling: return EatingStyleSection::cycling;
    case EatingStyle::standard: break;
    }
    return EatingStyleSection::none;
}

QString sectionKeyName(EatingStyleSection section) {
    switch (section) {
    case EatingStyleSection::window: return QStringLiteral("window");
    case EatingStyleSection::days: return QStringLiteral("days");
    case EatingStyleSection::cycling: return QStringLiteral("cycling");
    case EatingStyleSection::none: break;
    }
    return {};
}

QString formatDuration(TimeOfDay start, TimeOfDay end) {
    int length = end.minutesSinceMidnight() - start.minutesSinceMidnight();
    if (end.minutesSinceMidnight() < start.minutesSinceMidnight()) length += 1440;
    return formattedInt(length / 60) + QStringLiteral("h ") + Translations().eating_window().toLower();
}

QString dayLetter(int day) {
    const QString name = weekdayName(day);
    return name.isEmpty() ? QString() : name.left(1).toUpper();
}

std::vector<TimelineBlock> timelineBlocks(TimeOfDay start, TimeOfDay end) {
    const double s = start.minutesSinceMidnight() / 1440.0;
    const double e = end.minutesSinceMidnight() / 1440.0;
    if (s < e) return {{s, e, true, true, true}};
    // Across midnight (or start equal to end: the whole bar).
    return {{s, 1.0, true, false, false}, {0.0, e, false, true, false}};
}

// --- EatingStyleTilesModel ---

EatingStyleTilesModel::EatingStyleTilesModel(QObject *parent) : QAbstractListModel(parent) {
    styles_.assign(EnumTraits<EatingStyle>::values.begin(), EnumTraits<EatingStyle>::values.end());
}

QVariant EatingStyleTilesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(styles_.size())) return {};
    const EatingStyle style = styles_[std::size_t(index.row())];
    switch (role) {
    case StyleRole: return int(style);
    case NameRole: return EatingStyleExtension::translatedString(style);
    case DescriptionRole: return EatingStyleExtension::translatedDescription(style);
    case IconRole: return QVariant::fromValue(IconFonts::icon(IconStyle::material, styleIcon(style), 22));
    case HeaderRole: return styleHeaderBefore(style);
    case SelectedRole: return style == selected_;
    case BadgeRole: return style == saved_ && style != selected_ ? Translations().current_label() : QString();
    case SectionKeyRole: return style == selected_ ? sectionKeyName(configKeyFor(style)) : QString();
    default: return {};
    }
}

QHash<int, QByteArray> EatingStyleTilesModel::roleNames() const {
    return {{StyleRole, "style"},       {NameRole, "name"},         {DescriptionRole, "description"},
            {IconRole, "icon"},         {HeaderRole, "header"},     {SelectedRole, "selected"},
            {BadgeRole, "badge"},       {SectionKeyRole, "sectionKey"}};
}

void EatingStyleTilesModel::setStyles(EatingStyle selected, EatingStyle saved) {
    if (selected == selected_ && saved == saved_) return;
    selected_ = selected;
    saved_ = saved;
    Q_EMIT dataChanged(index(0), index(int(styles_.size()) - 1), {SelectedRole, BadgeRole, SectionKeyRole});
}

// --- EatingStyleSelectionCubit ---

EatingStyleSelectionCubit::EatingStyleSelectionCubit(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    const NutritionPlanPtr plan = eatingStylePlanOf(services_.users);
    selectedStyle_ = savedStyle_ = plan && plan->eatingStyle ? *plan->eatingStyle : EatingStyle::standard;
    config_ = plan && plan->eatingStyleConfig ? plan->eatingStyleConfig->copy()
                                              : EatingStyleConfig::defaultConfigForStyle(selectedStyle_);
    tiles_.setStyles(selectedStyle_, savedStyle_);
    syncCalorieTexts();
    shown_ = computeShown();
}

EatingStyleSelectionCubit::~EatingStyleSelectionCubit() { cancelScroll(); }

void EatingStyleSelectionCubit::cancelScroll() {
    if (scroll_) scroll_->cancel();
    scroll_.reset();
}

QString EatingStyleSelectionCubit::title() const { return Translations().choose_eating_style(); }
QString EatingStyleSelectionCubit::saveTitle() const { return Translations().save(); }

TimeOfDay EatingStyleSelectionCubit::shownStart() const { return config_->eatingWindowStart.value_or(kShownStart); }
TimeOfDay EatingStyleSelectionCubit::shownEnd() const { return config_->eatingWindowEnd.value_or(kShownEnd); }
QVariantMap EatingStyleSelectionCubit::computeShown() const {
    const EatingStyle style = selectedStyle_;
    QVariantList blocks;
    for (const TimelineBlock &b : timelineBlocks(shownStart(), shownEnd()))
        blocks << QVariantMap{{QStringLiteral("start"), b.start},
                              {QStringLiteral("end"), b.end},
                              {QStringLiteral("roundStart"), b.roundStart},
                              {QStringLiteral("roundEnd"), b.roundEnd},
                              {QStringLiteral("showsIcon"), b.showsIcon}};
    const std::vector<int> days = config_->fastingDays.value_or(std::vector<int>{});
    QVariantList chips;
    for (int day = 1; day <= 7; ++day)
        chips << QVariantMap{{QStringLiteral("day"), day},
                             {QStringLiteral("letter"), dayLetter(day)},
                             {QStringLiteral("selected"), std::find(days.begin(), days.end(), day) != days.end()}};
    return {{QStringLiteral("sectionKind"), sectionKeyName(configKeyFor(style))},
            {QStringLiteral("windowStartText"), windowTimeText(shownStart())},
            {QStringLiteral("windowEndText"), windowTimeText(shownEnd())},
            {QStringLiteral("durationText"), formatDuration(shownStart(), shownEnd())},
            {QStringLiteral("timeline"), blocks},
            {QStringLiteral("showsDayChips"), style == EatingStyle::fiveTwo || style == EatingStyle::eatStopEat},
            {QStringLiteral("dayChips"), chips},
            {QStringLiteral("showsLowCalTarget"), style == EatingStyle::fiveTwo || style == EatingStyle::alternateDay},
            {QStringLiteral("lowCalTargetIsHeading"), style == EatingStyle::alternateDay}};
}

QStringList EatingStyleSelectionCubit::hourLabels() const {
    const auto &t = Translations();
    return {t.time12am(), t.time6am(), t.time12pm(), t.time6pm(), t.time12am()};
}

void EatingStyleSelectionCubit::rebuild() {
    tiles_.setStyles(selectedStyle_, savedStyle_);
    replaceShown(*this, shown_, computeShown());
}

void EatingStyleSelectionCubit::syncCalorieTexts() {
    const auto sync = [](TextFieldController &field, double value) {
        const QString text = wholeCalories(value);
        if (field.text() != text) field.setText(text);
    };
    sync(lowCal_, config_->lowCalDayTarget.value_or(500));
    sync(surplus_, config_->highCalDaySurplus.value_or(300));
    sync(deficit_, config_->lowCalDayDeficit.value_or(300));
}

void EatingStyleSelectionCubit::selectStyle(int style) {
    const auto &values = EnumTraits<EatingStyle>::values;
    if (style < 0 || style >= int(values.size())) return;
    selectedStyle_ = values[std::size_t(style)];
    // Also for the selected tile: its edits are dropped.
    config_ = EatingStyleConfig::defaultConfigForStyle(selectedStyle_);
    syncCalorieTexts();
    rebuild();
    services_.haptics.mediumImpact();
    cancelScroll();
    const EatingStyleSection section = configKeyFor(selectedStyle_);
    if (section == EatingStyleSection::none) return;
    Scheduler &timers = services_.timers ? *services_.timers : static_cast<Scheduler &>(appTimers_);
    scroll_ = timers.schedule(kScrollDelay, [this, key = sectionKeyName(section)] { Q_EMIT scrollToSection(key); });
}

void EatingStyleSelectionCubit::save() {
    if (const NutritionPlanPtr plan = eatingStylePlanOf(services_.users)) {
        plan->eatingStyle = selectedStyle_;
        plan->eatingStyleConfig = config_->copy();
        services_.users.saveUserInDatabase();
        services_.users.notifyListeners();
        services_.haptics.mediumImpact();
    }
    cancelScroll();
    if (services_.close) services_.close();
}

void EatingStyleSelectionCubit::setStart(TimeOfDay time) {
    config_->eatingWindowStart = time;
    rebuild();
}

void EatingStyleSelectionCubit::setEnd(TimeOfDay time) {
    config_->eatingWindowEnd = time;
    rebuild();
}

void EatingStyleSelectionCubit::pickStart() {
    if (!services_.pickTime) return;
    runGuarded(this, QStringLiteral("EatingStyleSelectionCubit.pickStart"), &EatingStyleSelectionCubit::pickTime, true);
}

void EatingStyleSelectionCubit::pickEnd() {
    if (!services_.pickTime) return;
    runGuarded(this, QStringLiteral("EatingStyleSelectionCubit.pickEnd"), &EatingStyleSelectionCubit::pickTime, false);
}

GuardedTask EatingStyleSelectionCubit::pickTime(bool start) {
    const TimeOfDay shown = start ? shownStart() : shownEnd();
    const QString title = start ? Translations().eating_window_start() : Translations().eating_window_end();
    const std::optional<QTime> picked = co_await services_.pickTime(QTime(shown.hour, shown.minute), title);
    if (!picked || !picked->isValid()) co_return;
    const TimeOfDay time{picked->hour(), picked->minute()};
    if (start) setStart(time);
    else setEnd(time);
}

void EatingStyleSelectionCubit::toggleDay(int day) {
    if (day < 1 || day > 7) return;
    std::vector<int> days = config_->fastingDays.value_or(std::vector<int>{});
    const auto at = std::find(days.begin(), days.end(), day);
    if (at != days.end()) days.erase(at);
    else days.push_back(day);
    std::sort(days.begin(), days.end());
    config_->fastingDays = days;
    rebuild();
    services_.haptics.selectionClick();
}

std::optional<double> EatingStyleSelectionCubit::calorieInput(TextFieldController &field, const QString &text) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    if (field.text() != digits) field.setText(digits);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0)) return std::nullopt;
    return value;
}

void EatingStyleSelectionCubit::lowCalTargetEdited(const QString &text) {
    if (const auto v = calorieInput(lowCal_, text)) config_->lowCalDayTarget = *v;
}

void EatingStyleSelectionCubit::surplusEdited(const QString &text) {
    if (const auto v = calorieInput(surplus_, text)) config_->highCalDaySurplus = *v;
}

void EatingStyleSelectionCubit::deficitEdited(const QString &text) {
    if (const auto v = calorieInput(deficit_, text)) config_->lowCalDayDeficit = *v;
}

}  // namespace korvella
