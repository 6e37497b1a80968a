#pragma once

// The measurements page's state holder: turns the body tracking service's
// measurements and preferences into one card per tracked type (latest value,
// change since the entry before, recent history, goal, weekly streak) and the
// insights, recomputed on every notification of the service; and the one way
// the screens change measurement data.

#include "core/async.h"
#include "core/cubit.h"
#include "features/body/cubit/measurements/body_measurements_state.h"
#include "features/body/cubit/measurements/measurement_card_list_model.h"

#include <QMetaObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class BodyTrackingServiceProtocol;
class Clock;
class UserServiceProtocol;

struct BodyMeasurementsCubitOptions {
    Clock *clock = nullptr;  // appClock() when null
};

class BodyMeasurementsCubit : public Cubit<BodyMeasurementsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the measurements page's builder")
    KORVELLA_STATE_PROPERTY(bool, isLoaded, s.isLoaded)
    KORVELLA_STATE_PROPERTY(bool, hasSetupMeasurements, s.hasSetupMeasurements)
    // The stored keys of the tracked types, in display order.
    KORVELLA_STATE_PROPERTY(QStringList, trackedTypes, typeKeys(s.trackedTypes))
    // The stored key of the expanded card's type; empty when none is.
    KORVELLA_STATE_PROPERTY(QString, expandedType, expandedKey(s))
    // The insights as maps of "title", "message", "icon" (a Material glyph)
    // and "color"; their texts are made at each refresh, and a change of
    // language refreshes.
    KORVELLA_STATE_PROPERTY(QVariantList, insights, insightRows(s))
    Q_PROPERTY(MeasurementCardListModel *cards READ cards CONSTANT)
public:
    using Options = BodyMeasurementsCubitOptions;

    BodyMeasurementsCubit(BodyTrackingServiceProtocol &service, UserServiceProtocol &users, Options options = {},
                          QObject *parent = nullptr);
    ~BodyMeasurementsCubit() override;

    MeasurementCardListModel *cards() { return &cards_; }

    // Adds an entry of `value` (in the type's display unit), dated now.
    QCoro::Task<void> logMeasurement(BodyMeasurementType type, double value);
    // Sets the type's goal, or removes it with none, and saves.
    QCoro::Task<void> setGoal(BodyMeasurementType type, std::optional<double> goal);
    // Tracks an untracked type (appended) or untracks a tracked one and saves;
    // the stored order stays.
    QCoro::Task<void> toggleTracking(BodyMeasurementType type);
    // Expands the type's card, or collapses it when it is the expanded one.
    void toggleExpanded(BodyMeasurementType type);

    // The cards of the service as it is now (what a refresh shows).
    static std::vector<MeasurementCardData> cardsFor(const BodyTrackingServiceProtocol &service, UnitSystem unitSystem,
                                                     const QDateTime &now);
    // Consecutive calendar weeks, back from the one `now` lies in, with an
    // entry of `entries`; at most 52.
    static int streakWeeks(const std::vector<MeasurementEntry> &entries, const QDateTime &now);

protected:
    void onClose() override;

private:
    GuardedTask init();
    void refresh();
    UnitSystem unitSystem() const;
    Clock &clock() const;

    static QStringList typeKeys(const std::vector<BodyMeasurementType> &types);
    static QString expandedKey(const BodyMeasurementsState &s);
    static QVariantList insightRows(const BodyMeasurementsState &s);

    BodyTrackingServiceProtocol &service_;
    UserServiceProtocol &users_;
    Options options_;
    MeasurementCardListModel cards_;
    QMetaObject::Connection subscription_;
};

}  // namespace korvella
