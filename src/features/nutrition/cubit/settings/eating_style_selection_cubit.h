#pragma once

// The eating style page's local state: the selected style, the style stored
// when the page opened (its tile carries the "Current" badge) and the working
// settings of the selected style, edited by its section. Nothing reaches the
// plan before Save; the edge swipe discards the working copy.

#include "core/async.h"
#include "core/clock.h"
#include "domain/domain_enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "features/nutrition/cubit/settings/shown_properties.h"
#include "ui/icons/icon_fonts.h"
#include "ui/text_field_controller.h"

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class Haptics;
class UserService;

// The section groups the page scrolls to after a selection.
enum class EatingStyleSection { none, window, days, cycling };
EatingStyleSection configKeyFor(EatingStyle style);
QString sectionKeyName(EatingStyleSection section);

// "8h eating window": the whole hours from start to end, across midnight
// when the end is earlier.
QString formatDuration(TimeOfDay start, TimeOfDay end);
// The first letter, in capitals, of the weekday's name (1 Monday ... 7 Sunday);
// empty for any other number.
QString dayLetter(int day);

// One block of the 24-hour bar, as fractions of its width.
struct TimelineBlock {
    double start = 0;
    double end = 0;
    bool roundStart = true;
    bool roundEnd = true;
    bool showsIcon = false;
    bool operator==(const TimelineBlock &) const = default;
};
std::vector<TimelineBlock> timelineBlocks(TimeOfDay start, TimeOfDay end);

// The nine tiles with the headers before them.
class EatingStyleTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by EatingStyleSelectionCubit")
public:
    enum Role { StyleRole = Qt::UserRole + 1, NameRole, DescriptionRole, IconRole, HeaderRole, SelectedRole, BadgeRole, SectionKeyRole };
    explicit EatingStyleTilesModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(styles_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setStyles(EatingStyle selected, EatingStyle saved);

private:
    std::vector<EatingStyle> styles_;
    EatingStyle selected_ = EatingStyle::standard;
    EatingStyle saved_ = EatingStyle::standard;
};

class EatingStyleSelectionCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the eating style page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(korvella::EatingStyleTilesModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    KORVELLA_SHOWN_PROPERTY(QString, sectionKind, toString)
    KORVELLA_SHOWN_PROPERTY(QString, windowStartText, toString)
    KORVELLA_SHOWN_PROPERTY(QString, windowEndText, toString)
    KORVELLA_SHOWN_PROPERTY(QString, durationText, toString)
    KORVELLA_SHOWN_PROPERTY(QVariantList, timeline, toList)
    KORVELLA_SHOWN_PROPERTY(bool, showsDayChips, toBool)
    KORVELLA_SHOWN_PROPERTY(QVariantList, dayChips, toList)
    KORVELLA_SHOWN_PROPERTY(bool, showsLowCalTarget, toBool)
    KORVELLA_SHOWN_PROPERTY(bool, lowCalTargetIsHeading, toBool)
    Q_PROPERTY(korvella::TextFieldController *lowCalController READ lowCalController CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *surplusController READ surplusController CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *deficitController READ deficitController CONSTANT)

public:
    struct Services {
        UserService &users;
        Haptics &haptics;
        // The 350 ms wait before the section scrolls into view (null: the app's timers).
        Scheduler *timers = nullptr;
        // A time picked in the time picker, none when cancelled.
        std::function<QCoro::Task<std::optional<QTime>>(QTime, QString)> pickTime = nullptr;
        // Closes the page.
        std::function<void()> close = nullptr;
    };

    explicit EatingStyleSelectionCubit(Services services, QObject *parent = nullptr);
    ~EatingStyleSelectionCubit() override;

    QString title() const;
    QString saveTitle() const;
    EatingStyleTilesModel *tiles() { return &tiles_; }
    EatingStyle selectedStyle() const { return selectedStyle_; }
    EatingStyle savedStyle() const { return savedStyle_; }
    const EatingStyleConfig &config() const { return *config_; }

    TimeOfDay shownStart() const;
    TimeOfDay shownEnd() const;
    QStringList hourLabels() const;
    TextFieldController *lowCalController() { return &lowCal_; }
    TextFieldController *surplusController() { return &surplus_; }
    TextFieldController *deficitController() { return &deficit_; }

    Q_INVOKABLE void selectStyle(int style);
    Q_INVOKABLE void save();
    Q_INVOKABLE void pickStart();
    Q_INVOKABLE void pickEnd();
    Q_INVOKABLE void toggleDay(int day);
    Q_INVOKABLE void lowCalTargetEdited(const QString &text);
    Q_INVOKABLE void surplusEdited(const QString &text);
    Q_INVOKABLE void deficitEdited(const QString &text);

    void setStart(TimeOfDay time);
    void setEnd(TimeOfDay time);

Q_SIGNALS:
    // 350 ms after a selection: the section carrying `key` comes into view.
    void scrollToSection(const QString &key);

private:
    void rebuild();
    void cancelScroll();
    QVariantMap computeShown() const;
    void syncCalorieTexts();
    // Digits only; the value when it is above 0.
    std::optional<double> calorieInput(TextFieldController &field, const QString &text);
    GuardedTask pickTime(bool start);

    Services services_;
    EatingStyle selectedStyle_ = EatingStyle::standard;
    EatingStyle savedStyle_ = EatingStyle::standard;
    EatingStyleConfigPtr config_;
    EatingStyleTilesModel tiles_;
    TextFieldController lowCal_;
    TextFieldController surplus_;
    TextFieldController deficit_;
    std::unique_ptr<ScheduledTask> scroll_;
    QtScheduler appTimers_;
    QVariantMap shown_;
};

}  // namespace korvella
