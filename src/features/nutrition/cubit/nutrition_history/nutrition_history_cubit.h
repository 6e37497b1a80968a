#pragma once

// The nutrition history's holder: the eating streak (the consecutive days
// with at least one food entry, ending today, or yesterday while today has
// none yet), the heat map's levels (1 for each day with entries), and the
// coach's text box with its suggested questions. A question (typed, tapped
// or recorded) opens the coach's chat with it; the box and the suggestions
// are shown disabled while the coach cannot open the chat.

#include "core/cubit.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class AiTextBoxCubit;
class Clock;
class NutritionCoachProtocol;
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
    // The heat map's colours by level: an empty day in black at 26 %
    // opacity, a logged day in light blue (it must show on the cyan card).
    Q_PROPERTY(QVariantList heatMapPalette READ heatMapPalette CONSTANT)
    Q_PROPERTY(bool canAsk READ canAsk NOTIFY canAskChanged)
    Q_PROPERTY(korvella::AiTextBoxCubit *textBox READ textBox CONSTANT)
    // Whether the history is the tab on screen: the text box's glowing ring
    // turns (and draws a frame each time) only then.
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY onScreenChanged)

public:
    // Makes the page's text box with what it sends on (typed text, a
    // recording's path), owned by `owner`.
    using MakeTextBox = std::function<AiTextBoxCubit *(std::function<void(QString)> onText,
                                                       std::function<void(QString)> onAudio, QObject *owner)>;

    // No coach: no text box, and the suggestions are disabled; no maker: no text box.
    NutritionHistoryCubit(NutritionServiceProtocol &nutrition, NutritionCoachProtocol *coach,
                          const MakeTextBox &makeTextBox = nullptr, const Clock *clock = nullptr,
                          QObject *parent = nullptr);

    static QStringList suggestions();
    static QVariantList heatMapPalette();
    // The text box's placeholder.
    static QString placeholder();
    bool canAsk() const;
    AiTextBoxCubit *textBox() const { return textBox_; }
    Q_INVOKABLE void reload();
    // Asks the coach in its chat; nothing while it cannot open the chat or
    // for a blank text.
    Q_INVOKABLE void askQuestion(const QString &question);
    // A recording sent from the text box; deleted when the coach cannot take it.
    void askRecordedQuestion(const QString &path);
    // The coach's state may have changed (whether it can open the chat).
    void refreshCoach() { Q_EMIT canAskChanged(); }
    bool onScreen() const { return onScreen_; }
    void setOnScreen(bool value);
    // Whether the navigation path `path` shows the history tab.
    static bool pathShowsHistory(const QString &path);

Q_SIGNALS:
    void canAskChanged();
    void onScreenChanged();

private:
    static QString streakTextOf(int streak);
    static QVariantMap heatMapOf(const NutritionHistoryState &s);

    NutritionServiceProtocol &nutrition_;
    NutritionCoachProtocol *coach_;
    const Clock *clock_;
    AiTextBoxCubit *textBox_ = nullptr;
    bool onScreen_ = true;
};

}  // namespace korvella
