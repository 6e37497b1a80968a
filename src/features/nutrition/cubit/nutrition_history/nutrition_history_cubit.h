#pragma once

// The nutrition history's holder: the eating streak (the consecutive days
// with at least one food entry, ending today, or yesterday while today has
// none yet), the heat map's levels (1 for each day with entries), and the
// coach questions offered in the page's text box.

#include "core/cubit.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class Clock;
class NutritionServiceProtocol;

struct NutritionHistoryState {
    int streak = 0;
    // The days with entries, as "yyyy-MM-dd".
    QStringList loggedDays{};
    bool operator==(const NutritionHistoryState &) const = default;
};

// The streak over the days that have entries, as seen on `today`.
int eatingStreak(const std::vector<QDate> &loggedDays, const QDate &today);

class NutritionHistoryCubit : public Cubit<NutritionHistoryState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the nutrition history's page")
    KORVELLA_STATE_PROPERTY(int, streak, s.streak)
    KORVELLA_STATE_TEXT_PROPERTY(QString, streakText, streakTextOf(s.streak))
    KORVELLA_STATE_PROPERTY(QVariantMap, heatMapValues, heatMapOf(s))
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool canAsk READ canAsk NOTIFY canAskChanged)

public:
    NutritionHistoryCubit(NutritionServiceProtocol &nutrition, std::function<bool()> canAsk,
                          std::function<void(const QString &)> ask, const Clock *clock = nullptr,
                          QObject *parent = nullptr);

    QStringList suggestions() const;
    bool canAsk() const { return canAsk_ && canAsk_(); }
    Q_INVOKABLE void reload();
    Q_INVOKABLE void askQuestion(const QString &question);

Q_SIGNALS:
    void canAskChanged();

private:
    static QString streakTextOf(int streak);
    static QVariantMap heatMapOf(const NutritionHistoryState &s);

    NutritionServiceProtocol &nutrition_;
    std::function<bool()> canAsk_;
    std::function<void(const QString &)> ask_;
    const Clock *clock_;
};

}  // namespace korvella
