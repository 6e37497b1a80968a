#pragma once

// The weight page as its view lays it out, computed from every state of the
// weight page's holder and the user's unit system (read from the user
// service at each rebuild): the spinner, the empty state or the section list
// (each section with its entrance delay, in the page's fixed order), the
// inputs of every section's model, the entry timeline, the bottom bar, and
// the page's actions (the three weight sheets, the range pills, and the
// timeline's edit and delete, each followed by a medium haptic).

#include "domain/body/body_weight_state.h"
#include "features/body/view/weight/entry_timeline_model.h"
#include "features/body/view/weight/rate_of_change_model.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "features/body/view/weight/weight_prediction_model.h"
#include "features/body/view/weight/weight_share_cards.h"
#include "features/body/view/weight/weight_stats_model.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AppLocalizations;
class BodyWeightCubit;
class Clock;
class Haptics;
class UserService;

namespace router {
class PageRegistry;
class RouteActions;
}  // namespace router

namespace weight_page {
WeightTrendDirection trendDirection(const BodyWeightState &state, UnitSystem unitSystem);
double latestRawDelta(const BodyWeightState &state, UnitSystem unitSystem);
bool showFluctuationTip(const BodyWeightState &state, UnitSystem unitSystem);

// One section of the list: "hero", "pills", "chart", "stats", "plateau",
// "weekday", "fluctuation", "milestone", "projection", "prediction",
// "rateOfChange", "journey", "dayOne", "unlock", "setGoal", "timeline".
struct Section {
    QString key;
    int delayMs = 0;
    bool operator==(const Section &) const = default;
};
// The sections shown for a loaded state with entries, in order;
// `filteredTrendCount` is the number of trend points in the chosen range.
std::vector<Section> sections(const BodyWeightState &state, UnitSystem unitSystem, std::size_t filteredTrendCount);
}  // namespace weight_page

// The section list; a rebuild keeps the rows that stay.
class WeightSectionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the weight page's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, DelayRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }
    void setSections(std::vector<weight_page::Section> sections);
    const std::vector<weight_page::Section> &sections() const { return rows_; }
    Q_INVOKABLE bool has(const QString &key) const;
Q_SIGNALS:
    void countChanged();

private:
    std::vector<weight_page::Section> rows_;
};

class WeightPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page's route")
    Q_PROPERTY(bool showSpinner READ showSpinner NOTIFY layoutChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY layoutChanged)
    Q_PROPERTY(bool showSections READ showSections NOTIFY layoutChanged)
    Q_PROPERTY(korvella::BodyWeightCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(korvella::WeightSectionListModel *sections READ sections CONSTANT)
    Q_PROPERTY(korvella::EntryTimelineModel *timeline READ timeline CONSTANT)
    Q_PROPERTY(korvella::WeightChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(korvella::RateOfChangeModel *rateOfChange READ rateOfChange CONSTANT)
    Q_PROPERTY(korvella::MilestoneCardModel *milestone READ milestone CONSTANT)
    Q_PROPERTY(korvella::JourneyCardModel *journey READ journey CONSTANT)
    Q_PROPERTY(korvella::WeightPredictionModel *prediction READ prediction CONSTANT)
    Q_PROPERTY(korvella::WeightStats stats READ stats NOTIFY tilesChanged)
    Q_PROPERTY(korvella::WeightInsightTile plateauTile READ plateauTile NOTIFY tilesChanged)
    Q_PROPERTY(korvella::WeightInsightTile weekdayTile READ weekdayTile NOTIFY tilesChanged)
    Q_PROPERTY(korvella::WeightInsightTile fluctuationTile READ fluctuationTile NOTIFY tilesChanged)
    Q_PROPERTY(korvella::WeightInsightTile projectionTile READ projectionTile NOTIFY tilesChanged)
    Q_PROPERTY(QString logWeightText READ logWeightText NOTIFY textsChanged)
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY textsChanged)
    Q_PROPERTY(korvella::IconGlyph plusIcon READ plusIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph tuneIcon READ tuneIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph scaleIcon READ scaleIcon CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor shadeColor READ shadeColor CONSTANT)
    Q_PROPERTY(QColor settingsButtonColor READ settingsButtonColor CONSTANT)
    Q_PROPERTY(QColor dialogColor READ dialogColor CONSTANT)
    Q_PROPERTY(QColor deleteColor READ deleteColor CONSTANT)
    // The edit dialog's field is outlined red after a save it refused, with
    // why under it ("" while nothing is refused).
    Q_PROPERTY(bool editRefused READ editRefused NOTIFY editRefusedChanged)
    Q_PROPERTY(QString editRefusalText READ editRefusalText NOTIFY editRefusedChanged)
public:
    struct Services {
        UserService &users;
        Haptics &haptics;
        Clock &clock;
        const AppLocalizations &texts;
        // The page's router actions (the sheets go on its root).
        std::shared_ptr<router::RouteActions> actions;
        const router::PageRegistry &pages;
    };

    WeightPageModel(BodyWeightCubit &cubit, Services services, QObject *parent = nullptr);
    ~WeightPageModel() override;

    bool showSpinner() const;
    bool showEmpty() const;
    bool showSections() const;
    BodyWeightCubit *cubit() { return &cubit_; }
    WeightSectionListModel *sections() { return &sections_; }
    EntryTimelineModel *timeline() { return &timeline_; }
    WeightChartModel *chart() { return &chart_; }
    RateOfChangeModel *rateOfChange() { return &roc_; }
    MilestoneCardModel *milestone() { return &milestone_; }
    JourneyCardModel *journey() { return &journey_; }
    WeightPredictionModel *prediction() { return &prediction_; }
    WeightStats stats() const { return stats_; }
    WeightInsightTile plateauTile() const { return plateau_; }
    WeightInsightTile weekdayTile() const { return weekday_; }
    WeightInsightTile fluctuationTile() const { return fluctuation_; }
    WeightInsightTile projectionTile() const { return projection_; }
    QString logWeightText() const;
    QString emptyLine() const;
    IconGlyph plusIcon() const;
    IconGlyph tuneIcon() const;
    IconGlyph scaleIcon() const;
    QColor accentColor() const;
    QColor shadeColor() const;
    QColor settingsButtonColor() const;
    QColor dialogColor() const;
    QColor deleteColor() const;
    bool editRefused() const { return !editRefusal_.isEmpty(); }
    QString editRefusalText() const { return editRefusal_; }
    UnitSystem unitSystem() const;

    // Each opens its sheet on the root router after a light haptic, without
    // waiting for it.
    Q_INVOKABLE void openLogWeight();
    Q_INVOKABLE void openSetGoal();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void setTimeRange(int range);
    // A long press on a row: the options sheet opens after a medium haptic.
    Q_INVOKABLE void entryOptionsOpened();
    // The edit dialog's save: true (edited, medium haptic) only for a number
    // above 0; otherwise the dialog stays open and its field turns red.
    Q_INVOKABLE bool saveEdit(int index, const QString &text);
    // The field was edited again, or the dialog opened: no longer red.
    Q_INVOKABLE void clearEditRefusal();
    Q_INVOKABLE void deleteEntry(int index);

    // Recomputes everything from the holder's state.
    void rebuild();

Q_SIGNALS:
    void layoutChanged();
    void tilesChanged();
    void textsChanged();
    void editRefusedChanged();

private:
    void push(const QString &route);

    BodyWeightCubit &cubit_;
    Services services_;
    WeightSectionListModel sections_;
    EntryTimelineModel timeline_;
    WeightChartModel chart_;
    RateOfChangeModel roc_;
    MilestoneCardModel milestone_;
    JourneyCardModel journey_;
    WeightPredictionModel prediction_;
    WeightStats stats_;
    WeightInsightTile plateau_;
    WeightInsightTile weekday_;
    WeightInsightTile fluctuation_;
    WeightInsightTile projection_;
    QString editRefusal_;
    int layoutKey_ = -1;
};

}  // namespace korvella
