#include "journey/journey_onboarding.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <iterator>

namespace korvella::test::journey {

QString shownText(JourneyDriver &driver, const QString &name) {
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return {};
    QString text;
    // The coach's text views give their whole text at once.
    if (item->metaObject()->indexOfMethod("plainText()") >= 0 &&
        QMetaObject::invokeMethod(item, "plainText", Q_RETURN_ARG(QString, text)))
        return text;
    const int length = item->property("length").toInt();
    if (!QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length)))
        return item->property("text").toString();
    return text;
}

int coachMessagesShown(JourneyDriver &driver) { return driver.countShown(QStringLiteral("textAnswerReply")); }

QString coachSays(JourneyDriver &driver) {
    const int count = coachMessagesShown(driver);
    return count > 0 ? shownText(driver, QStringLiteral("textAnswerReply#%1").arg(count - 1)) : QString();
}

bool shownMiddle(JourneyDriver &driver, const QString &name, QPointF *middle) {
    if (!driver.waitStill(name)) return false;
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return false;
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                             .intersected(QRectF(0, 0, driver.window()->width(), driver.window()->height()));
    if (shown.isEmpty()) return false;
    *middle = shown.center();
    return true;
}

bool tapShownPart(JourneyDriver &driver, const QString &name) {
    QPointF middle;
    if (!shownMiddle(driver, name, &middle)) return false;
    driver.clickAt(middle);
    return true;
}

QString activeInput(JourneyDriver &driver) {
    for (int i = driver.countShown(QStringLiteral("onboardingInputView")) - 1; i >= 0; --i) {
        const QString row = QStringLiteral("onboardingInputView#%1").arg(i);
        QQuickItem *host = driver.visibleItem(row + QStringLiteral("/onboardingInputHost"));
        if (host && host->isEnabled() && host->opacity() > 0.99) return row;
    }
    return {};
}

QString answerViewOf(JourneyDriver &driver, const QString &row) {
    const auto in = [&](const char *name) { return driver.isShown(row + QLatin1Char('/') + QLatin1String(name)); };
    // In the order that tells them apart: the target weight's picker is the
    // weight picker with its quick offsets.
    static const std::pair<const char *, const char *> kViews[] = {
        {"getStartedButton", "reveal"}, {"equipmentGrid", "equipment"},
        {"dayRow", "days"},             {"duration0", "duration"},
        {"injuryGrid", "injuries"},     {"personality1", "personality"},
        {"inlineDobPicker", "dob"},     {"inlineHeightPicker", "height"},
        {"inlineWeightPicker/presetRow", "target"}, {"inlineWeightPicker", "weight"},
        {"inlineWeightPacePicker", "pace"},         {"option0", "buttons"},
    };
    for (const auto &[control, view] : kViews) {
        if (in(control)) return QString::fromLatin1(view);
    }
    return {};
}

bool prepareAnswer(JourneyDriver &driver, const QString &row, const QString &view, QPointF *lastTap,
                   QString *failure) {
    // Named afresh at each tap: rows are numbered as they are on screen,
    // and earlier ones scroll away while the step is answered.
    const auto in = [&](const char *name) {
        const QString now = activeInput(driver);
        return (now.isEmpty() ? row : now) + QLatin1Char('/') + QLatin1String(name);
    };
    const auto tap = [&](const QString &name) {
        if (tapShownPart(driver, name)) return true;
        *failure = QStringLiteral("%1: %2 to tap").arg(view, name);
        return false;
    };
    const auto last = [&](const QString &name) {
        if (shownMiddle(driver, name, lastTap)) return true;
        *failure = QStringLiteral("%1: %2 to tap").arg(view, name);
        return false;
    };
    if (view == QLatin1String("equipment")) return tap(in("equipment1")) && last(in("confirmButton"));
    if (view == QLatin1String("days")) {
        for (const char *day : {"day0", "day2", "day4"}) {
            if (!tap(in(day))) return false;
        }
        return last(in("confirmButton"));
    }
    if (view == QLatin1String("duration")) return last(in("duration1"));
    if (view == QLatin1String("injuries")) return tap(in("noneButton")) && last(in("confirmButton"));
    if (view == QLatin1String("personality")) return last(in("personality1"));
    if (view == QLatin1String("dob") || view == QLatin1String("height") || view == QLatin1String("weight") ||
        view == QLatin1String("target") || view == QLatin1String("pace"))
        return last(in("confirmButton"));
    if (view == QLatin1String("buttons")) return last(in("option0"));
    if (view == QLatin1String("reveal")) return last(in("getStartedButton"));
    *failure = QStringLiteral("no answer for the view \"%1\"").arg(view);
    return false;
}

}  // namespace korvella::test::journey
