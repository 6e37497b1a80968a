#pragma once

// The running app for the nutrition screens' in-app tests: simulated taps
// and keys on the real window, waits on conditions, pictures to
// screenshots/nutrition/, and the road from home's nutrition card to the
// day journal.

#include "support/seed_nutrition.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace korvella::test {

class NutritionAppTest : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 20000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QQuickItem *visibleItem(const QString &name) const { return within(startup->window()->contentItem(), name); }
    QQuickItem *within(QQuickItem *root, const QString &name) const {
        if (!root) return nullptr;
        QList<QQuickItem *> stack{root};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeFirst();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    // Scrolls the flickable holding `i` until `i` is on screen.
    void bringIntoView(QQuickItem *i) {
        for (QQuickItem *p = i ? i->parentItem() : nullptr; p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable")) continue;
            const QPointF inContent = i->mapToItem(p->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
            const double top = inContent.y() + i->height() / 2 - p->height() / 2;
            const double maxY = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
            p->setProperty("contentY", std::clamp(top, 0.0, maxY));
            QCoreApplication::processEvents();
            return;
        }
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        bringIntoView(i);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void tap(const QString &name) {
        ASSERT_TRUE(waitFor([&] { return visibleItem(name) != nullptr; })) << name.toStdString();
        // Sheets and pages slide in: tap once they stand still.
        QTest::qWait(500);
        tapItem(visibleItem(name));
    }
    void type(const QString &text) {
        for (const QChar ch : text) QTest::keyClick(startup->window(), ch.toLatin1());
        QCoreApplication::processEvents();
    }
    // The edge swipe back from the start edge.
    void swipeBack(bool rightToLeft = false) {
        QTest::qWait(400);
        QQuickWindow *w = startup->window();
        const int y = w->height() / 2;
        const int from = rightToLeft ? w->width() - 4 : 4;
        const int sign = rightToLeft ? -1 : 1;
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(from, y));
        for (int step = 1; step <= 15; ++step) {
            QTest::mouseMove(w, QPoint(from + sign * step * 20, y));
            QTest::qWait(16);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(from + sign * 300, y));
    }
    void picture(const QString &name) {
        QTest::qWait(400);
        QDir().mkpath(screenshotDir(QStringLiteral("nutrition")));
        startup->window()->grabWindow().save(QDir(screenshotDir(QStringLiteral("nutrition"))).filePath(name + QStringLiteral(".png")));
    }
    DayJournalCubit *journal() const {
        QQuickItem *page = visibleItem(QStringLiteral("dayJournalContentPage"));
        return page ? page->property("cubit").value<DayJournalCubit *>() : nullptr;
    }
    MealLogItemPtr breakfastMeal() const {
        DayJournalCubit *j = journal();
        return j && j->state().nutritionDayLogItem ? j->state().nutritionDayLogItem->breakfast : nullptr;
    }
    // Home's nutrition card, then the journal with its day log.
    void openJournal() {
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
        QObject *home = visibleItem(QStringLiteral("homePage"))->property("cubit").value<QObject *>();
        ASSERT_NE(home, nullptr);
        // The card opens the tab for a user with a plan, once the stored user is read.
        ASSERT_NE(waitForNutritionPlan(di::ServiceLocator::instance()), nullptr);
        QMetaObject::invokeMethod(home, "openPage", Q_ARG(int, 1));
        ASSERT_TRUE(waitFor([&] { return journal() != nullptr && breakfastMeal() != nullptr; }));
    }
    // Breakfast's "Add Food": the add-food sheet.
    void addFood() {
        QTest::qWait(500);
        tapItem(within(visibleItem(QStringLiteral("mealInputSection")), QStringLiteral("addFoodButton")));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addFoodOptionsPage")) != nullptr; }));
    }
};

}  // namespace korvella::test
