#include "shell/coach/coach_guided_sheets.h"

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "ui/overlay_sheet_host.h"
#include "ui/time_of_day_picker_model.h"

#include <gtest/gtest.h>

// The sheets the coach's guided questions open above the coach, on the
// overlay's sheet host: what each answers for each way it closes.
namespace coach_guided_sheets_test {

using namespace korvella;
using namespace korvella::test;

template <typename T>
T *shownAs(const OverlaySheetHost &pages, const char *key) {
    return qobject_cast<T *>(pages.properties().value(QLatin1String(key)).value<QObject *>());
}

TEST(CoachGuidedSheets, TheMuscleSelectorAnswersItsSavedChoiceAndNothingForAnyOtherClose) {
    OverlaySheetHost pages;
    RecordingHaptics haptics;
    enum class Close { save, pop, replaced };
    for (const Close close : {Close::save, Close::pop, Close::replaced}) {
        SCOPED_TRACE(int(close));
        auto picked = pickMusclesAboveCoach(&pages, &haptics, {SplitCategory::back});
        ASSERT_TRUE(pages.showing());
        EXPECT_TRUE(pages.source().toString().endsWith(QStringLiteral("MuscleSelectorPage.qml")));
        auto *cubit = shownAs<MuscleSelectorCubit>(pages, "cubit");
        auto *actions = shownAs<MuscleSelectorPageActions>(pages, "actions");
        ASSERT_TRUE(cubit && actions);
        EXPECT_EQ(cubit->state().selectedMuscles, std::vector<SplitCategory>{SplitCategory::back}) << "opened on the selection";
        cubit->toggleMuscle(QStringLiteral("chest"));
        switch (close) {
        case Close::save: actions->save(); break;
        case Close::pop: actions->pop(); break;
        case Close::replaced: pages.show(QUrl(QStringLiteral("qrc:/other.qml")), {}); break;
        }
        const auto result = awaitTask(std::move(picked));
        if (close == Close::save) {
            ASSERT_TRUE(result);
            EXPECT_EQ(*result, (std::vector<SplitCategory>{SplitCategory::back, SplitCategory::chest}));
            EXPECT_FALSE(pages.showing()) << "Save closes the sheet";
        } else {
            EXPECT_FALSE(result);
        }
        pages.maybePop();
        drainEventLoop();
    }
}

TEST(CoachGuidedSheets, TheTimePickerStandsOnItsOwnPageWhoseNavigatorClosesOnlyThatPage) {
    OverlaySheetHost pages;
    auto picked = pickTimeAboveCoach(&pages, QTime(7, 30), QStringLiteral("Time"));
    ASSERT_TRUE(pages.showing());
    EXPECT_TRUE(pages.source().toString().endsWith(QStringLiteral("OverlayModalSheet.qml")));
    const QVariantMap sheet = pages.properties().value(QStringLiteral("sheetProperties")).toMap();
    EXPECT_TRUE(pages.properties().value(QStringLiteral("source")).toUrl().toString().endsWith(
        QStringLiteral("TimeOfDayPickerSheet.qml")));
    auto *picker = qobject_cast<TimeOfDayPickerModel *>(sheet.value(QStringLiteral("picker")).value<QObject *>());
    QPointer<QObject> navigator = shownAs<QObject>(pages, "navigator");
    ASSERT_TRUE(picker && navigator);
    // 18:15 as the app's locale types it.
    if (picker->uses12Hour()) {
        picker->setHourText(QStringLiteral("6"));
        picker->setPm(true);
    } else {
        picker->setHourText(QStringLiteral("18"));
    }
    picker->setMinuteText(QStringLiteral("15"));
    ASSERT_TRUE(picker->confirm());
    QMetaObject::invokeMethod(navigator, "pop");
    EXPECT_EQ(awaitTask(std::move(picked)), QTime(18, 15));
    EXPECT_FALSE(pages.showing());

    // A late pop of a closed sheet leaves the next page alone.
    const int next = pages.show(QUrl(QStringLiteral("qrc:/other.qml")), {});
    if (navigator) QMetaObject::invokeMethod(navigator, "pop");
    EXPECT_EQ(pages.pageId(), next);
    pages.maybePop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(navigator) << "the navigator goes after its page";
}

}  // namespace coach_guided_sheets_test
