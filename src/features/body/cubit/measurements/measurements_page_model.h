#pragma once

// The measurements page as its view lays it out, computed from the
// measurements state holder's state: the state switch (progress, empty view,
// body), the bottom bar, the hero, the list of the body (hero, insights,
// region headers and cards, each with its entrance delay), the presets of the
// empty view, and the page's actions (the routes it opens, each enabled only
// when its route has a page).

#include "core/async.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/measurement_card_presenter.h"
#include "navigation/route.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;
class Clock;
class Haptics;
class UserServiceProtocol;

struct MeasurementsHero {
    int logged = 0;
    int total = 0;
    std::optional<QDateTime> lastDate;
    std::optional<BodyMeasurementType> mover;
    double moverChange = 0;
    QString moverText;   // "Waist -1.6 cm"
    bool moverFalling = false;
    std::vector<BodyRegion> regions;
    double silhouetteOpacity = 0.12;
    bool showFirstMeasurement = false;
    bool showCompare = false;
    bool showShare = false;
    bool showLastLogged = false;
    QString lastLoggedText;
    bool timeToMeasure = false;

    static MeasurementsHero compute(const std::vector<MeasurementCardData> &cards, UnitSystem unitSystem,
                                    const QDateTime &now, const AppLocalizations &texts);
};

namespace measurements_page {
// Whole 24-hour periods from `date` to `now`.
qint64 daysSinceLastLog(const QDateTime &date, const QDateTime &now);
QString lastLoggedText(const QDateTime &date, const QDateTime &now, const AppLocalizations &texts);
QString regionName(BodyRegion region, const AppLocalizations &texts);
QColor regionColor(BodyRegion region);

struct Preset {
    QString title;
    QString subtitle;
    char32_t icon = 0;
    QColor color;
    std::vector<BodyMeasurementType> types;
};
std::vector<Preset> presets(const AppLocalizations &texts);

// One entry of the body's list: "hero", "insight", "header" or "card".
struct BodyRow {
    QString kind;
    QString key;
    int delayMs = 0;
    QVariantMap data;
    bool operator==(const BodyRow &) const = default;
};
std::vector<BodyRow> bodyRows(const BodyMeasurementsState &state, UnitSystem unitSystem, const QDateTime &now,
                              const AppLocalizations &texts);
}  // namespace measurements_page

// The body's list; a refresh with the same entries signals only the rows
// that changed.
class MeasurementsBodyModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the measurements page's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, KeyRole, DelayRole, DataRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }
    void setRows(std::vector<measurements_page::BodyRow> rows);
    const std::vector<measurements_page::BodyRow> &rows() const { return rows_; }
Q_SIGNALS:
    void countChanged();

private:
    std::vector<measurements_page::BodyRow> rows_;
};

class MeasurementsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the measurements page's route")
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed)
    Q_PROPERTY(bool showBody READ showBody NOTIFY changed)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY changed)
    Q_PROPERTY(bool mainButtonEnabled READ mainButtonEnabled NOTIFY changed)
    Q_PROPERTY(bool showSettingsButton READ showSettingsButton NOTIFY changed)
    Q_PROPERTY(bool settingsEnabled READ settingsEnabled CONSTANT)
    Q_PROPERTY(bool compareEnabled READ compareEnabled CONSTANT)
    Q_PROPERTY(bool shareEnabled READ shareEnabled CONSTANT)
    Q_PROPERTY(bool chartEnabled READ chartEnabled CONSTANT)
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY changed)
    Q_PROPERTY(korvella::MeasurementsBodyModel *body READ body CONSTANT)
    // The empty view: {"title", "subtitle", "icon", "color"} per preset.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(BodyMeasurementsCubit *cubit READ cubit CONSTANT)
public:
    struct Services {
        // Pushes a route on the app's root router.
        std::function<void(router::RouteValue)> push;
        // Whether a route has a registered page.
        std::function<bool(const QString &)> hasPage;
        Haptics *haptics = nullptr;
        Clock *clock = nullptr;  // appClock() when null
    };

    MeasurementsPageModel(BodyMeasurementsCubit &cubit, UserServiceProtocol &users, Services services,
                          QObject *parent = nullptr);
    ~MeasurementsPageModel() override;

    bool showProgress() const { return !cubit_.state().isLoaded; }
    bool showEmpty() const { return cubit_.state().isLoaded && cubit_.state().cards.empty(); }
    bool showBody() const { return cubit_.state().isLoaded && !cubit_.state().cards.empty(); }
    QString mainButtonText() const;
    bool mainButtonEnabled() const;
    bool showSettingsButton() const { return showBody(); }
    bool settingsEnabled() const { return has(QStringLiteral("MeasurementSettingsRoute")); }
    bool compareEnabled() const { return has(QStringLiteral("MeasurementDateComparisonRoute")); }
    bool shareEnabled() const { return has(QStringLiteral("MeasurementShareJourneyRoute")); }
    bool chartEnabled() const { return has(QStringLiteral("FullRouteMeasurementChartRoute")); }
    QVariantMap hero() const { return hero_; }
    MeasurementsBodyModel *body() { return &body_; }
    QVariantList presets() const;
    BodyMeasurementsCubit *cubit() { return &cubit_; }

    // The bottom bar's main button: the log sheet with cards, else the settings.
    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void openLog();
    Q_INVOKABLE void openLogFor(const QString &typeKey);
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void toggleExpanded(const QString &typeKey);
    // The hero's chips and a card's sparkline (each only when its page exists).
    Q_INVOKABLE void compareDates();
    Q_INVOKABLE void shareProgress();
    Q_INVOKABLE void openChart(const QString &typeKey);
    // The preset's types tracked in order, each call seeing the ones before.
    Q_INVOKABLE void selectPreset(int index);
    // Saves the typed goal; false (nothing saved) when it is not a number above 0.
    Q_INVOKABLE bool saveGoal(const QString &typeKey, const QString &text);
    Q_INVOKABLE void removeGoal(const QString &typeKey);

    void refresh();

Q_SIGNALS:
    void changed();

private:
    bool has(const QString &route) const { return services_.hasPage && services_.hasPage(route); }
    UnitSystem unitSystem() const;
    Clock &clock() const;

    BodyMeasurementsCubit &cubit_;
    UserServiceProtocol &users_;
    Services services_;
    MeasurementsBodyModel body_;
    QVariantMap hero_;
};

}  // namespace korvella
