#pragma once

// One meal of the day journal: its header, one row per food log entry (the
// inputs of LoggedFoodItemRow, by entry kind), and its four actions: edit a
// row, open a row's options, delete a row (confirmed), and add food, after
// which the new entries are highlighted until shortly after the journal
// scrolled to the last of them.

#include "core/async.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class AlertProtocol;
class DayJournalCubit;
class FrameScheduler;
class NutritionServiceProtocol;
class ScheduledTask;
class Scheduler;

// What a section opens on the journal's nested router. Each answers the
// route's result; hasPage tells whether the route can be shown at all.
class MealInputNavigator {
public:
    virtual ~MealInputNavigator() = default;
    virtual bool hasPage(const QString &routeName) const = 0;
    virtual QCoro::Task<QVariant> openAddFoodOptions(NutritionDayLogItemPtr dayLog, MealLogItemPtr meal) = 0;
    virtual QCoro::Task<QVariant> openFoodLogOptions(FoodLogItemPtr entry, MealLogItemPtr meal,
                                                     NutritionDayLogItemPtr dayLog) = 0;
    virtual QCoro::Task<QVariant> openNutritionDetail(std::shared_ptr<LoggedFood> entry, MealLogItemPtr meal,
                                                      NutritionDayLogItemPtr dayLog) = 0;
    virtual QCoro::Task<QVariant> openQuickAdd(std::shared_ptr<LoggedCalories> entry, MealLogItemPtr meal,
                                               NutritionDayLogItemPtr dayLog) = 0;
};

// One row of a section, as LoggedFoodItemRow takes it.
struct LoggedFoodRow {
    QString identifier{};
    QString title{};
    QString subtitle{};
    QString tagLabel{};
    double calories = 0;
    double protein = 0;
    double carbs = 0;
    double fat = 0;
    bool highlighted = false;
    bool operator==(const LoggedFoodRow &) const = default;
};

// The row of an entry (the tag by kind: scanned food, quick add, none).
LoggedFoodRow loggedFoodRowOf(const FoodLogItem &entry);

class LoggedFoodRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by MealInputSection")
public:
    enum Role {
        IdentifierRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        TagLabelRole,
        CaloriesRole,
        ProteinRole,
        CarbsRole,
        FatRole,
        HighlightedRole
    };
    Q_ENUM(Role)
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Makes the rows `next`: rows of the same identifier stay and change in
    // place; others are removed and inserted.
    void setRows(std::vector<LoggedFoodRow> next);
    // Makes the rows `next` place by place, for another day's entries (no
    // identifier is shared): each place keeps its row and changes its
    // values, and only the rows past the shorter list are inserted or
    // removed, so a view keeps its delegates.
    void replaceRows(std::vector<LoggedFoodRow> next);
    const std::vector<LoggedFoodRow> &rows() const { return rows_; }
    int indexOf(const QString &identifier) const;

private:
    std::vector<LoggedFoodRow> rows_;
};

class MealInputSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the day journal's page")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(korvella::IconGlyph icon READ icon CONSTANT)
    Q_PROPERTY(korvella::LoggedFoodRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool canEdit READ canEdit CONSTANT)
    Q_PROPERTY(bool canOpenOptions READ canOpenOptions CONSTANT)
    Q_PROPERTY(bool canAddFood READ canAddFood CONSTANT)
    Q_PROPERTY(bool hasHighlight READ hasHighlight NOTIFY highlightChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    struct Services {
        DayJournalCubit &journal;
        NutritionServiceProtocol &nutrition;
        AlertProtocol &alert;
        MealInputNavigator &navigator;
        FrameScheduler *frames = nullptr;  // the app's when null
        Scheduler *timers = nullptr;       // the app's when null
    };

    MealInputSection(MealType mealType, Services services, QObject *parent = nullptr);
    ~MealInputSection() override;

    MealType mealType() const { return mealType_; }
    QString title() const;
    IconGlyph icon() const;
    LoggedFoodRowModel *rows() { return &rows_; }
    bool canEdit() const;
    bool canOpenOptions() const;
    bool canAddFood() const;
    bool hasHighlight() const { return !highlighted_.isEmpty(); }
    const QSet<QString> &highlighted() const { return highlighted_; }
    bool shown() const { return shown_; }
    void setShown(bool value);

    // The meal and day log of the journal's current state.
    void rebuild();

    Q_INVOKABLE void editTapped(const QString &identifier);
    Q_INVOKABLE void optionsTapped(const QString &identifier);
    // A swipe that asks to delete the row; answers whether it went (the view
    // puts the row back otherwise), through deleteSettled.
    Q_INVOKABLE void deleteRequested(const QString &identifier);
    Q_INVOKABLE void addFoodTapped();

Q_SIGNALS:
    void titleChanged();
    void highlightChanged();
    void shownChanged();
    // The journal scrolls the row to the middle of the view (400 ms, ease-out cubic).
    void scrollToRow(int row);
    void deleteSettled(const QString &identifier, bool deleted);

private:
    GuardedTask confirmDelete(QString identifier);
    GuardedTask addFood();
    GuardedTask edit(QString identifier);
    GuardedTask editScannedFood(std::shared_ptr<ScannedFood> entry);
    GuardedTask openOptions(QString identifier);
    void scrollToAndClearHighlight(const QString &identifier);
    FoodLogItemPtr entryOf(const QString &identifier) const;
    MealLogItemPtr meal() const;
    NutritionDayLogItemPtr dayLog() const;

    MealType mealType_;
    Services services_;
    LoggedFoodRowModel rows_;
    // The day log the rows were last made from (compared by identity only).
    const NutritionDayLogItem *shownLog_ = nullptr;
    QSet<QString> highlighted_;
    bool shown_ = true;
    std::unique_ptr<ScheduledTask> clearTimer_;
};

}  // namespace korvella
