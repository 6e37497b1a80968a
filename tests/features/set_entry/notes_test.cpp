// The notes sheet as the router opens it (every keystroke written into the
// exercise, Done and a drag-close both keeping the text), the notes preview
// (its callers' colours, one line, hidden in place, taps by its setting) and
// the instruction card's numbered steps.

#include "domain/workout_plan/workout_exercise.h"
#include "features/workout/pages/workout_pages.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/extensions.h"
#include "features/exercises/domain/format_step_strings.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/notes_editor.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"
#include "ui/draggable_sheet_controller.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

namespace korvella::test::notes_test {
namespace {

// A root stack whose start page is plain, with the notes sheet declared as
// the set entry page declares it.
std::vector<router::RouteRow> notesRows() {
    std::vector<router::RouteRow> rows{{"root", "WorkoutHistoryRoute", nullptr, router::RouteKind::standard, "start",
                                        true, false, router::RouteMeta::none, router::ChildHost::none, "StartPage",
                                        nullptr, router::ArgsRule::none}};
    for (router::RouteRow row : router::appRouteRows()) {
        if (row.name && QLatin1String(row.name) == QLatin1String("ExerciseNotesRoute")) {
            row.list = "root";
            rows.push_back(row);
        }
    }
    return rows;
}

constexpr char kScreen[] = R"(
import QtQuick
import Korvella
Rectangle {
    id: w
    color: "#14142B"
    required property ExerciseNotesEditor editor
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    ExerciseNotesPage { anchors.fill: parent; editor: w.editor }
}
)";

class NotesSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IconFonts::ensureLoaded());
        pages.registerPage(QStringLiteral("ExerciseNotesRoute"), exerciseNotesPage);
        rows = notesRows();
        ASSERT_EQ(rows.size(), 2u);
        root = std::make_unique<router::StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
        exercise = std::make_shared<WorkoutExercise>(nullptr);
    }
    void TearDown() override {
        view.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void open(bool rtl = false) {
        router::RouteValue route = router::makeRoute(router::ExerciseNotesRouteArgs{.workoutItem = exercise});
        runDetached([this, r = std::move(route)]() mutable -> QCoro::Task<void> {
            co_await root->push(std::move(r));
            closed = true;
        });
        QCoreApplication::processEvents();
        ASSERT_EQ(root->top()->name(), QStringLiteral("ExerciseNotesRoute"));
        QVariantMap props = root->top()->page().properties;
        props.insert(QStringLiteral("rtl"), rtl);
        view = std::make_unique<ViewHarness>();
        view->resize(390, 844);
        ASSERT_TRUE(view->loadSource(kScreen, props));
    }
    QQuickItem *field() const { return view->item(QStringLiteral("exerciseNotesField")); }

    router::PageRegistry pages;
    std::vector<router::RouteRow> rows;
    std::unique_ptr<router::StackRouter> root;
    std::unique_ptr<ViewHarness> view;
    std::shared_ptr<WorkoutExercise> exercise;
    bool closed = false;
};

TEST_F(NotesSheet, WritesEveryKeystrokeAndDoneClosesIt) {
    int notified = 0;
    exercise->addListener([&](const std::optional<QString> &property) {
        if (property == QStringLiteral("trackedNotes")) ++notified;
    });
    open();
    EXPECT_EQ(field()->property("text").toString(), QString());
    EXPECT_EQ(field()->property("placeholderText").toString(), QStringLiteral("Enter notes here"));
    EXPECT_EQ(view->text(QStringLiteral("exerciseNotesTitle")), QStringLiteral("Notes"));
    ASSERT_TRUE(view->waitUntil([&] { return field()->hasActiveFocus(); }));
    view->screenshot(QStringLiteral("exercise_notes_empty"));

    view->type(QStringLiteral("exerciseNotesField"), QStringLiteral("Grip"));
    EXPECT_EQ(exercise->trackedNotes, QStringLiteral("Grip"));
    EXPECT_EQ(notified, 4);
    view->click(QStringLiteral("exerciseNotesDone"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(root->top()->name(), QStringLiteral("WorkoutHistoryRoute"));
    EXPECT_EQ(exercise->trackedNotes, QStringLiteral("Grip"));
}

TEST_F(NotesSheet, ADragCloseKeepsTheText) {
    exercise->trackedNotes = QStringLiteral("Elbows in");
    open(true);
    EXPECT_EQ(field()->property("text").toString(), QStringLiteral("Elbows in"));
    view->type(QStringLiteral("exerciseNotesField"), QStringLiteral("!"));
    EXPECT_EQ(exercise->trackedNotes, QStringLiteral("Elbows in!"));
    view->screenshot(QStringLiteral("exercise_notes_rtl"));
    auto *controller =
        view->item(QStringLiteral("exerciseNotesSheet"))->property("controller").value<DraggableSheetController *>();
    ASSERT_NE(controller, nullptr);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.9);
    controller->jumpTo(0.25);
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(exercise->trackedNotes, QStringLiteral("Elbows in!"));
}

TEST_F(NotesSheet, WithoutAnExerciseThePageIsRefused) {
    router::RouteValue route{QStringLiteral("ExerciseNotesRoute"), nullptr, {}};
    bool threw = false;
    runDetached([this, &threw, r = std::move(route)]() mutable -> QCoro::Task<void> {
        try {
            co_await root->push(std::move(r));
        } catch (const router::RouterError &) {
            threw = true;
        }
    });
    QCoreApplication::processEvents();
    EXPECT_TRUE(threw);
    EXPECT_EQ(root->top()->name(), QStringLiteral("WorkoutHistoryRoute"));
}

struct CallerCase {
    const char *name;
    NotesDisplayContent::Options options;
    QColor background;
    QColor text;
};
void PrintTo(const CallerCase &c, std::ostream *os) { *os << c.name; }

const QColor kApp(0x2D, 0x2D, 0x68);
class NotesPreviewCallers : public ::testing::TestWithParam<CallerCase> {};

TEST_P(NotesPreviewCallers, TakeTheirColoursAndTaps) {
    const CallerCase &c = GetParam();
    auto exercise = std::make_shared<WorkoutExercise>(nullptr);
    exercise->trackedNotes = QStringLiteral("Slow");
    std::vector<std::shared_ptr<WorkoutExercise>> opened;
    NotesDisplayContent content(exercise, c.options, [&](std::shared_ptr<WorkoutExercise> e) { opened.push_back(e); });
    EXPECT_EQ(content.backgroundColor(), c.background);
    EXPECT_EQ(content.textColor(), c.text);
    EXPECT_EQ(content.notes(), QStringLiteral("Slow"));
    content.tap();
    EXPECT_EQ(opened.size(), c.options.isTappable ? 1u : 0u);
    if (!opened.empty()) {
        EXPECT_EQ(opened[0], exercise);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotesPreviewCallers,
    ::testing::Values(CallerCase{"SetEntry", NotesDisplayContent::setEntryOptions(false),
                                 ColorBrightness::lighten(kApp, 0.5), QColor(0x1E, 0x21, 0x3E)},
                      CallerCase{"WorkoutList", NotesDisplayContent::workoutListOptions(),
                                 ColorBrightness::lighten(kApp, 0.3), QColor(Qt::white)},
                      CallerCase{"ExerciseHistory", NotesDisplayContent::exerciseHistoryOptions(),
                                 ColorBrightness::lighten(kApp, 0.2), QColor(Qt::white)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NotesPreview, ShowsALongNoteOnOneLineFollowsEditsAndHidesInPlace) {
    ASSERT_TRUE(IconFonts::ensureLoaded());
    auto exercise = std::make_shared<WorkoutExercise>(nullptr);
    exercise->trackedNotes = QStringLiteral("Keep the back straight and the core tight. ").repeated(80);
    NotesDisplayContent content(exercise, NotesDisplayContent::setEntryOptions(false), {});
    ViewHarness view;
    view.resize(360, 200);
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: w
    color: "#2D2D68"
    required property NotesDisplayContent content
    Column {
        x: 10; y: 10; width: parent.width - 20
        NotesDisplay { objectName: "preview"; width: parent.width; content: w.content }
        Rectangle { objectName: "below"; width: 10; height: 10; color: "white" }
    }
}
)",
                                {{QStringLiteral("content"), QVariant::fromValue(&content)}}));
    QQuickItem *text = view.item(QStringLiteral("notesDisplayText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("lineCount").toInt(), 1);
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_LT(text->height(), 30);
    view.screenshot(QStringLiteral("notes_display"));

    // The sheet's edits reach the preview.
    ExerciseNotesEditor editor(exercise, {});
    editor.setNotes(QStringLiteral("Pause at the bottom"));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Pause at the bottom"));

    const double below = view.item(QStringLiteral("below"))->y();
    content.setHidden(true);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("preview"), "opacity", 0.0));
    EXPECT_EQ(view.item(QStringLiteral("below"))->y(), below);
    content.setHidden(false);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("preview"), "opacity", 1.0));
}

TEST(InstructionCard, ShowsTheNumberedStepsWithAnEmptySecondStep) {
    const QString steps = formatStepStrings({QStringLiteral("Stand tall."), QString(), QStringLiteral("Lift.")});
    EXPECT_EQ(steps, QStringLiteral("1. Stand tall.\n\n3. Lift."));
    for (const bool rtl : {false, true}) {
        ViewHarness view;
        view.resize(360, 320);
        ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: w
    color: "#2D2D68"
    required property string steps
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    ExerciseInstructionCard { anchors.fill: parent; stepsText: w.steps }
}
)",
                                    {{QStringLiteral("steps"), steps}, {QStringLiteral("rtl"), rtl}}));
        EXPECT_EQ(view.text(QStringLiteral("exerciseInstructionTitle")), QStringLiteral("Exercise Instructions"));
        EXPECT_EQ(view.text(QStringLiteral("exerciseInstructionSteps")), steps);
        view.screenshot(rtl ? QStringLiteral("exercise_instruction_card_rtl")
                            : QStringLiteral("exercise_instruction_card"));
    }
}

}  // namespace
}  // namespace korvella::test::notes_test
