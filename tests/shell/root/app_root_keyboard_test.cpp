#include "shell/frame/custom_material_app.h"
#include "domain/workout_plan/workout_exercise.h"
#include "shell/root/app_root.h"
#include "shell/startup/startup_fixture.h"
#include "ui/text_field_controller.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace app_root_keyboard_test {

using namespace korvella;
using korvella::test::StartupTest;

TEST_F(StartupTest, TheRootMakesTheKeyboardAndLayerFourShowsItsView) {
    Startup &s = start();
    waitForPostFrame();
    AppRoot *root = s.root();
    ASSERT_NE(root, nullptr);
    WorkoutKeyboardCubit *keyboard = root->workoutKeyboardCubit();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(root->property("workoutKeyboardCubit").value<QObject *>(), keyboard);
    EXPECT_EQ(root->frame()->workoutKeyboardView(),
              QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/WorkoutKeyboardView.qml")));

    auto *loader = s.window()->findChild<QQuickItem *>(QStringLiteral("workoutKeyboardView"));
    ASSERT_NE(loader, nullptr);
    QObject *view = loader->property("item").value<QObject *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("cubit").value<QObject *>(), keyboard);
    // Layer 4 it is, with the overlay's sheet host above the layers.
    EXPECT_EQ(loader->parentItem()->objectName(), QStringLiteral("keyboardLayer"));
    EXPECT_NE(s.window()->findChild<QQuickItem *>(QStringLiteral("overlaySheet")), nullptr);

    // The app's keyboard edits a bound field.
    auto exercise = WorkoutExercise::create(nullptr, Json{{"exercise_id", "bench"}});
    exercise->setWorkingSets({ExerciseStandardSet::create()});
    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, exercise->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    keyboard->keyPressed(KeyboardKey::nine);
    EXPECT_EQ(field.text(), QStringLiteral("9"));

    // The timer key of a time field opens the timer page in the overlay's
    // sheet, above the layers; its close button closes it.
    exercise->workingSets()[0]->setExerciseTime(30);
    keyboard->openKeyboardWithTextField(&field, exercise->workingSets()[0], SetFieldType::time,
                                        WorkoutKeyboardEntryType::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    auto *page = s.window()->findChild<QQuickItem *>(QStringLiteral("overlaySheetPage"));
    ASSERT_NE(page, nullptr);
    const auto shownPage = [&] { return page->property("item").value<QQuickItem *>(); };
    QDeadlineTimer deadline(5000);
    while (!shownPage() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NE(shownPage(), nullptr);
    EXPECT_EQ(shownPage()->objectName(), QStringLiteral("activeTimerPanel"));
    EXPECT_EQ(shownPage()->property("cubit").value<QObject *>(), keyboard->activeTimerPanel());
    keyboard->activeTimerPanel()->closeTapped();
    deadline = QDeadlineTimer(5000);
    while (shownPage() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(shownPage(), nullptr);
    EXPECT_TRUE(keyboard->isOpen());
    keyboard->closeKeyboard();
}

}  // namespace app_root_keyboard_test
