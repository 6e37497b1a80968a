#include "features/nutrition/cubit/meal_input/meal_input_section.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "l10n/translations.h"
#include "l10n/translations_changes.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

namespace {

constexpr auto kClearDelay = std::chrono::milliseconds(1500);

const char *const kNutritionDetailRoute = "NutritionDetailRoute";
const char *const kQuickAddRoute = "QuickAddRoute";
const char *const kFoodLogOptionsRoute = "FoodLogOptionsRoute";
const char *const kAddFoodOptionsRoute = "AddFoodOptionsRoute";

QStringList identifiersOf(const MealLogItem *meal) {
    QStringList ids;
    if (meal)
        for (const auto &e : meal->foodLogs) ids << e->identifier;
    return ids;
}

}  // namespace

LoggedFoodRow loggedFoodRowOf(const FoodLogItem &entry) {
    LoggedFoodRow row{.identifier = entry.identifier,
                      .title = entry.getTitle(),
                      .calories = entry.getCalories(),
                      .protein = entry.getProtein(),
                      .carbs = entry.getCarbs(),
                      .fat = entry.getFat()};
    if (const auto *scanned = dynamic_cast<const ScannedFood *>(&entry)) {
        row.subtitle = scanned->quantityString;
        row.tagLabel = Translations().scanned_food();
    } else if (dynamic_cast<const LoggedCalories *>(&entry)) {
        row.tagLabel = Translations().quick_add();
    }
    return row;
}

// --- LoggedFoodRowModel ---

int LoggedFoodRowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant LoggedFoodRowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const LoggedFoodRow &r = rows_[std::size_t(index.row())];
    switch (role) {
    case IdentifierRole: return r.identifier;
    case TitleRole: return r.title;
    case SubtitleRole: return r.subtitle;
    case TagLabelRole: return r.tagLabel;
    case CaloriesRole: return r.calories;
    case ProteinRole: return r.protein;
    case CarbsRole: return r.carbs;
    case FatRole: return r.fat;
    case HighlightedRole: return r.highlighted;
    default: return {};
    }
}

QHash<int, QByteArray> LoggedFoodRowModel::roleNames() const {
    return {{IdentifierRole, "identifier"}, {TitleRole, "title"},     {SubtitleRole, "subtitle"},
            {TagLabelRole, "tagLabel"},     {CaloriesRole, "calories"}, {ProteinRole, "protein"},
            {CarbsRole, "carbs"},           {FatRole, "fat"},           {HighlightedRole, "highlighted"}};
}

int LoggedFoodRowModel::indexOf(const QString &identifier) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].identifier == identifier) return int(i);
    return -1;
}

void LoggedFoodRowModel::setRows(std::vector<LoggedFoodRow> next) {
    // Rows that are gone leave first, from the end.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        const QString &id = rows_[std::size_t(i)].identifier;
        const bool kept = std::ranges::any_of(next, [&](const LoggedFoodRow &r) { return r.identifier == id; });
        if (kept) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // Then each place takes its row: changed in place, moved or inserted.
    for (int i = 0; i < int(next.size()); ++i) {
        const LoggedFoodRow &want = next[std::size_t(i)];
        const int at = indexOf(want.identifier);
        if (at == i) {
            if (!(rows_[std::size_t(i)] == want)) {
                rows_[std::size_t(i)] = want;
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        if (at > i) {
            beginMoveRows({}, at, at, {}, i);
            LoggedFoodRow moved = rows_[std::size_t(at)];
            rows_.erase(rows_.begin() + at);
            rows_.insert(rows_.begin() + i, moved);
            endMoveRows();
            if (!(rows_[std::size_t(i)] == want)) {
                rows_[std::size_t(i)] = want;
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        beginInsertRows({}, i, i);
        rows_.insert(rows_.begin() + i, want);
        endInsertRows();
    }
}

void LoggedFoodRowModel::replaceRows(std::vector<LoggedFoodRow> next) {
    const int common = int(std::min(rows_.size(), next.size()));
    for (int i = 0; i < common; ++i) {
        if (rows_[std::size_t(i)] == next[std::size_t(i)]) continue;
        rows_[std::size_t(i)] = next[std::size_t(i)];
        Q_EMIT dataChanged(index(i), index(i));
    }
    if (int(rows_.size()) > common) {
        beginRemoveRows({}, common, int(rows_.size()) - 1);
        rows_.erase(rows_.begin() + common, rows_.end());
        endRemoveRows();
    } else if (int(next.size()) > common) {
        beginInsertRows({}, common, int(next.size()) - 1);
        rows_.insert(rows_.end(), next.begin() + common, next.end());
        endInsertRows();
    }
}

// --- MealInputSection ---

MealInputSection::MealInputSection(MealType mealType, Services services, QObject *parent)
    : QObject(parent), mealType_(mealType), services_(services) {
    rebuild();
    services_.journal.listen(this, [this](const DayJournalState &) { rebuild(); });
    // The rows' tags are the catalogue's: written again in a new language.
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &MealInputSection::rebuild);
}

MealInputSection::~MealInputSection() = default;

QString MealInputSection::title() const { return MealTypeExtensions::returnLabel(mealType_); }

IconGlyph MealInputSection::icon() const {
    // The font's breakfast, lunch and dinner plates, fast food and a drink.
    char32_t code = 0xE56C;
    switch (mealType_) {
    case MealType::breakfast: code = 0xEB44; break;
    case MealType::lunch: code = 0xE56C; break;
    case MealType::dinner: code = 0xE561; break;
    case MealType::snacks: code = 0xE57A; break;
    case MealType::water: code = 0xE544; break;
    }
    return IconFonts::icon(IconStyle::material, code, 22);
}

bool MealInputSection::canEdit() const {
    return services_.navigator.hasPage(QLatin1String(kNutritionDetailRoute)) &&
           services_.navigator.hasPage(QLatin1String(kQuickAddRoute));
}
bool MealInputSection::canOpenOptions() const { return services_.navigator.hasPage(QLatin1String(kFoodLogOptionsRoute)); }
bool MealInputSection::canAddFood() const { return services_.navigator.hasPage(QLatin1String(kAddFoodOptionsRoute)); }

void MealInputSection::setShown(bool value) {
    if (shown_ == value) return;
    shown_ = value;
    Q_EMIT shownChanged();
}

MealLogItemPtr MealInputSection::meal() const {
    const auto &log = services_.journal.state().nutritionDayLogItem;
    return log ? log->mealLogItemForType(mealType_) : nullptr;
}

NutritionDayLogItemPtr MealInputSection::dayLog() const { return services_.journal.state().nutritionDayLogItem; }

FoodLogItemPtr MealInputSection::entryOf(const QString &identifier) const {
    const MealLogItemPtr m = meal();
    if (!m) return nullptr;
    for (const auto &e : m->foodLogs)
        if (e->identifier == identifier) return e;
    return nullptr;
}

void MealInputSection::rebuild() {
    std::vector<LoggedFoodRow> next;
    if (const MealLogItemPtr m = meal()) {
        for (const auto &e : m->foodLogs) {
            LoggedFoodRow row = loggedFoodRowOf(*e);
            row.highlighted = highlighted_.contains(row.identifier);
            next.push_back(std::move(row));
        }
    }
    // Another day: its entries take the places of the last day's.
    const NutritionDayLogItem *log = dayLog().get();
    const bool anotherDay = log != shownLog_;
    shownLog_ = log;
    if (anotherDay) {
        rows_.replaceRows(std::move(next));
    } else {
        rows_.setRows(std::move(next));
    }
}

void MealInputSection::deleteRequested(const QString &identifier) {
    runGuarded(this, QStringLiteral("MealInputSection.deleteRequested"), &MealInputSection::confirmDelete, identifier);
}

GuardedTask MealInputSection::confirmDelete(QString identifier) {
    std::vector<AlertButton> buttons{{Translations().cancel(), AlertButtonType::cancel},
                                     {Translations().delete_(), AlertButtonType::confirm}};
    const QString title = Translations().delete_();
    const std::optional<QString> message = Translations().delete_food_message();
    const bool confirmed = co_await services_.alert.showAlertWithConfirmation(buttons, title, message);
    const FoodLogItemPtr entry = entryOf(identifier);
    const MealLogItemPtr m = meal();
    const NutritionDayLogItemPtr log = dayLog();
    if (!confirmed || !entry || !m || !log) {
        Q_EMIT deleteSettled(identifier, false);
        co_return;
    }
    m->removeFoodLog(entry);
    services_.nutrition.saveNutritionDayLog(log);
    log->notifyListeners();
    services_.journal.onPageChange(services_.journal.state().currentSelectedDay);
    Q_EMIT deleteSettled(identifier, true);
}

void MealInputSection::editTapped(const QString &identifier) {
    if (!canEdit()) return;
    runGuarded(this, QStringLiteral("MealInputSection.editTapped"), &MealInputSection::edit, identifier);
}

GuardedTask MealInputSection::edit(QString identifier) {
    const FoodLogItemPtr entry = entryOf(identifier);
    const MealLogItemPtr m = meal();
    const NutritionDayLogItemPtr log = dayLog();
    if (!entry || !m || !log) co_return;
    if (auto scanned = std::dynamic_pointer_cast<ScannedFood>(entry)) {
        runGuarded(this, QStringLiteral("MealInputSection.editScannedFood"), &MealInputSection::editScannedFood, scanned);
        co_return;
    }
    if (auto food = std::dynamic_pointer_cast<LoggedFood>(entry)) {
        co_await services_.navigator.openNutritionDetail(food, m, log);
    } else if (auto calories = std::dynamic_pointer_cast<LoggedCalories>(entry)) {
        co_await services_.navigator.openQuickAdd(calories, m, log);
    }
    services_.journal.refreshFoodLogs();
}

GuardedTask MealInputSection::editScannedFood(std::shared_ptr<ScannedFood> scanned) {
    const MealLogItemPtr m = meal();
    const NutritionDayLogItemPtr log = dayLog();
    if (!m || !log) co_return;
    auto asCalories = std::make_shared<LoggedCalories>(Json(), scanned->identifier);
    asCalories->identifier = scanned->identifier;
    asCalories->description = scanned->name;
    asCalories->calories = scanned->calories;
    asCalories->protein = scanned->protein;
    asCalories->carbs = scanned->carbs;
    asCalories->fats = scanned->fats;
    co_await services_.navigator.openQuickAdd(asCalories, m, log);
    for (auto &slot : m->foodLogs) {
        if (slot->identifier != scanned->identifier) continue;
        if (auto edited = std::dynamic_pointer_cast<LoggedCalories>(slot)) {
            scanned->name = edited->description;
            scanned->calories = edited->calories;
            scanned->protein = edited->protein;
            scanned->carbs = edited->carbs;
            scanned->fats = edited->fats;
            slot = scanned;
            services_.nutrition.saveNutritionDayLog(log);
            m->notifyListeners();
            log->notifyListeners();
        }
        break;
    }
    services_.journal.refreshFoodLogs();
}

void MealInputSection::optionsTapped(const QString &identifier) {
    if (!canOpenOptions()) return;
    runGuarded(this, QStringLiteral("MealInputSection.optionsTapped"), &MealInputSection::openOptions, identifier);
}

GuardedTask MealInputSection::openOptions(QString identifier) {
    const FoodLogItemPtr entry = entryOf(identifier);
    const MealLogItemPtr m = meal();
    const NutritionDayLogItemPtr log = dayLog();
    if (!entry || !m || !log) co_return;
    const QVariant result = co_await services_.navigator.openFoodLogOptions(entry, m, log);
    const QString answer = result.toString();
    if (answer == QLatin1String("edit")) {
        if (shown_ && rows_.indexOf(identifier) >= 0) editTapped(identifier);
    } else if (answer == QLatin1String("deleted")) {
        services_.journal.refreshFoodLogs();
    }
}

void MealInputSection::addFoodTapped() {
    if (!canAddFood()) return;
    runGuarded(this, QStringLiteral("MealInputSection.addFoodTapped"), &MealInputSection::addFood);
}

GuardedTask MealInputSection::addFood() {
    const MealLogItemPtr m = meal();
    const NutritionDayLogItemPtr log = dayLog();
    if (!m || !log) co_return;
    const QStringList before = identifiersOf(m.get());
    co_await services_.navigator.openAddFoodOptions(log, m);
    QStringList added;
    for (const QString &id : identifiersOf(m.get()))
        if (!before.contains(id)) added << id;
    if (added.isEmpty()) co_return;
    highlighted_ = QSet<QString>(added.begin(), added.end());
    Q_EMIT highlightChanged();
    services_.journal.refreshFoodLogs();
    rebuild();
    scrollToAndClearHighlight(added.last());
}

void MealInputSection::scrollToAndClearHighlight(const QString &identifier) {
    static QtFrameScheduler appFrames;
    FrameScheduler &frames = services_.frames ? *services_.frames : appFrames;
    frames.addPostFrameCallback([self = QPointer<MealInputSection>(this), identifier] {
        if (!self) return;
        const int row = self->rows_.indexOf(identifier);
        if (row >= 0 && self->shown_) Q_EMIT self->scrollToRow(row);
        Scheduler &timers = self->services_.timers ? *self->services_.timers : appScheduler();
        self->clearTimer_ = timers.schedule(kClearDelay, [self] {
            // Skipped once the section has left the screen.
            if (!self || !self->shown_) return;
            self->highlighted_.clear();
            Q_EMIT self->highlightChanged();
            self->rebuild();
        });
    });
}

}  // namespace korvella
