// The set rows and the page's action buttons: the row and log button
// colours, the disc that follows the swipe, the top bar's buttons, the
// bottom bar at the ends of the workout, the add-set sheet's actions, and
// the views in both directions.

#include "shell/catalogue_record_texts.h"
#include "core/completer.h"
#include "core/extensions.h"
#include "features/set_entry/cubit/set_entry_navigator_protocol.h"
#include "features/set_entry/cubit/set_row_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvella::test::set_row_and_buttons_test {
namespace {

class RecordingNavigator : public SetEntryNavigatorProtocol {
public:
    void pushExerciseDescription(std::shared_ptr<const ExerciseItem> entry) override { descriptions.push_back(entry); }
    void pushAddSetOptions(AddSetOptions options) override { addSheets.push_back(std::move(options)); }
    QCoro::Task<void> pushExerciseNotes(std::shared_ptr<WorkoutExercise> exercise) override {
        notes.push_back(exercise);
        Completer<bool> closed = notesClosed;
        co_await closed.future();
    }
    std::vector<std::shared_ptr<const ExerciseItem>> descriptions;
    std::vector<AddSetOptions> addSheets;
    std::vector<std::shared_ptr<WorkoutExercise>> notes;
    Completer<bool> notesClosed;
};

class RowsAndButtons : public SetEntryTest {
protected:
    void SetUp() override {
        SetEntryTest::SetUp();
        setRecordTexts(&catalogueTexts);
        catalogue.add(QStringLiteral("mine"), Json{{"name", "Mine"}, {"mainEquipment", "custom_exercise"}});
    }
    void TearDown() override {
        setRecordTexts(nullptr);
        SetEntryTest::TearDown();
    }
    void open(const WorkoutItemPtr &item) {
        auto s = pageServices();
        s.navigator = &navigator;
        page = std::make_unique<SetEntryPageCubit>(std::move(s), item, nullptr, WorkoutViewMode::active_workout);
    }
    std::unique_ptr<SetRowCubit> rowOf(const ExerciseStandardSetPtr &set) {
        SetFieldCubit::Services fields;
        fields.keyboard = keyboard.get();
        fields.setEntryPage = page.get();
        fields.frames = &frames;
        return std::make_unique<SetRowCubit>(fields, page.get(), set);
    }

    CatalogueRecordTexts catalogueTexts;
    RecordingNavigator navigator;
};

// --- Rows ---

struct ColourCase {
    const char *name;
    bool logged;
    bool record;
    QColor row;
};
void PrintTo(const ColourCase &c, std::ostream *os) { *os << c.name; }

class RowColour : public RowsAndButtons, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(RowColour, FollowsTheSetsMarks) {
    const auto &c = GetParam();
    auto e = exerciseWith(QStringLiteral("bench"), 1);
    workoutWith({e});
    open(e);
    const auto set = e->workingSets()[0];
    auto row = rowOf(set);
    NotifyChecker checker(row.get());
    set->setLogged = c.logged;
    if (c.record) set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
    page->saveAndUpdate();  // the page's new state restyles the row
    EXPECT_EQ(row->rowColor(), c.row);
    EXPECT_EQ(row->logButtonFill(), c.logged ? QColor(Qt::transparent) : SetEntryColors::lightTone());
    EXPECT_EQ(row->logButtonOutline().alpha(), c.logged ? 97 : 0);
    EXPECT_EQ(row->checkColor(), c.logged ? QColor(Qt::white) : SetEntryColors::darkCard());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

const ColourCase kColourCases[] = {
    {"NotLogged", false, false, SetEntryColors::mutedTone()},
    {"Logged", true, false, QColor(Qt::cyan)},
    {"LoggedRecord", true, true, kRecordSetColor()},
    {"RecordNotLogged", false, true, SetEntryColors::mutedTone()},
};
INSTANTIATE_TEST_SUITE_P(Table, RowColour, ::testing::ValuesIn(kColourCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RowsAndButtons, TheRowHoldsTheExercisesFieldsAndTheDiscFollowsTheSwipe) {
    auto cardio = exerciseWith(QStringLiteral("bench"), 1);
    cardio->exerciseCounterType = ExerciseCounterType::time_and_distance_and_incline;
    open(cardio);
    auto row = rowOf(cardio->workingSets()[0]);
    EXPECT_EQ(row->firstField()->state().setFieldType, SetFieldType::long_distance);
    ASSERT_EQ(row->otherFields().size(), 2);
    EXPECT_EQ(qobject_cast<SetFieldCubit *>(row->otherFields()[0])->state().setFieldType, SetFieldType::incline);
    EXPECT_EQ(row->restField()->state().setFieldType, SetFieldType::rest_time);
    auto bare = rowOf(ExerciseStandardSet::create());
    EXPECT_EQ(bare->firstField()->state().setFieldType, SetFieldType::weight);

    EXPECT_DOUBLE_EQ(SetRowCubit::discScale(0.25, true), 0.5);  // a quarter-width drag: half the disc
    EXPECT_DOUBLE_EQ(SetRowCubit::discScale(0.7, true), 1.0);
    EXPECT_DOUBLE_EQ(SetRowCubit::discScale(-0.3, true), 0.0);
    EXPECT_DOUBLE_EQ(SetRowCubit::discScale(0.25, false), 0.0);
}

TEST_F(RowsAndButtons, TheLogButtonLogsThroughThePage) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    runSession(workoutWith({e}));
    open(e);
    auto row = rowOf(e->workingSets()[0]);
    row->logTapped();
    EXPECT_TRUE(e->workingSets()[0]->setLogged);
    EXPECT_TRUE(row->setLogged());
    EXPECT_EQ(row->rowColor(), QColor(Qt::cyan));
    row->logTapped();  // logging toggles
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
}

// --- Buttons ---

TEST_F(RowsAndButtons, TheTopBarFollowsTheExerciseAndTheKeyboard) {
    auto e = exerciseWith(QStringLiteral("bench"), 1);
    auto custom = exerciseWith(QStringLiteral("mine"), 1);
    auto missing = exerciseWith(QStringLiteral("gone"), 1);
    workoutWith({e, custom, missing});
    open(e);
    EXPECT_TRUE(page->showInformationButton());
    EXPECT_TRUE(page->showHistoryButton());
    EXPECT_EQ(page->exerciseName(), QStringLiteral("bench"));
    page->openExerciseDescription();
    ASSERT_EQ(navigator.descriptions.size(), 1u);
    EXPECT_EQ(navigator.descriptions[0]->id, QStringLiteral("bench"));

    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, e->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    EXPECT_FALSE(page->showInformationButton());
    EXPECT_FALSE(page->showHistoryButton());
    keyboard->closeKeyboard();

    page->nextExercise();  // a custom exercise: no information, history stays
    EXPECT_FALSE(page->showInformationButton());
    EXPECT_TRUE(page->showHistoryButton());
    page->openExerciseDescription();
    EXPECT_EQ(navigator.descriptions.size(), 1u);
    page->nextExercise();  // no catalogue entry: no name, no information
    EXPECT_EQ(page->exerciseName(), QString());
    EXPECT_FALSE(page->showInformationButton());
}

TEST_F(RowsAndButtons, TheArrowsPointTheLayoutsWay) {
    auto e = exerciseWith(QStringLiteral("bench"), 1);
    open(e);
    EXPECT_EQ(page->previousIcon(false), page->nextIcon(true));
    EXPECT_EQ(page->nextIcon(false), page->previousIcon(true));
    EXPECT_NE(page->previousIcon(false), page->nextIcon(false));
}

TEST_F(RowsAndButtons, TheAddSheetsActionsEditTheItem) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    workoutWith({e});
    open(e);
    page->openAddSetOptions();
    ASSERT_EQ(navigator.addSheets.size(), 1u);
    auto sheet = navigator.addSheets[0];
    EXPECT_EQ(sheet.currentSet, e->workingSets()[0]);
    sheet.onAddWarmupSetPressed();
    EXPECT_EQ(e->warmupSets().size(), 1u);
    sheet.onAddWorkingSetPressed();
    EXPECT_EQ(e->workingSets().size(), 3u);
    sheet.onAddDropSetPressed();
    EXPECT_EQ(e->workingSets()[0]->dropSets.size(), 1u);
    const int loads = page->forceLoadCount();

    // The note action saves once the notes sheet has closed.
    sheet.onAddNotesPressed();
    ASSERT_EQ(navigator.notes.size(), 1u);
    EXPECT_EQ(navigator.notes[0], e);
    EXPECT_EQ(page->forceLoadCount(), loads);
    navigator.notesClosed.complete(true);
    drain();
    EXPECT_EQ(page->forceLoadCount(), loads + 1);

    // An item without sets has no current set.
    auto empty = exercise(QStringLiteral("row"), {});
    open(empty);
    page->openAddSetOptions();
    EXPECT_FALSE(navigator.addSheets.back().currentSet);
}

// --- Views ---

class ButtonsView : public RowsAndButtons, public ::testing::WithParamInterface<bool> {};

TEST_P(ButtonsView, ShowsTheHoldersButtons) {
    const bool rtl = GetParam();
    auto first = exerciseWith(QStringLiteral("bench"), 3, 1);
    first->workingSets()[1]->setLogged = true;
    first->workingSets()[1]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
    auto second = exerciseWith(QStringLiteral("row"), 1);
    workoutWith({first, second});
    open(first);
    std::vector<std::unique_ptr<SetRowCubit>> rows;
    for (const auto &set : first->workingSets()) rows.push_back(rowOf(set));

    ViewHarness view;
    const QByteArray qml = R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    property bool rtl
    property SetEntryPageCubit cubit
    property var rows: []
    property real progress: 0.25
    width: 390; height: 844
    color: "#2D2D68"
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    Column {
        x: 20; y: 260; width: 350; spacing: 16
        Repeater {
            model: page.rows
            SetRow {
                required property var modelData
                required property int index
                objectName: "row" + index
                width: 350
                row: modelData
                isTopCard: index === 0
                swipeProgress: page.progress
            }
        }
    }
    SetEntryActionButtions { anchors.fill: parent; cubit: page.cubit; topInset: 20 }
})";
    QVariantList rowList;
    for (const auto &r : rows) rowList.append(QVariant::fromValue(r.get()));
    ASSERT_TRUE(view.loadSource(qml, {{QStringLiteral("rtl"), rtl},
                                      {QStringLiteral("cubit"), QVariant::fromValue(page.get())},
                                      {QStringLiteral("rows"), rowList}}));
    // The first item: previous at half opacity, and it does nothing.
    EXPECT_DOUBLE_EQ(ViewHarness::findIn(view.item(QStringLiteral("previousButton")), QStringLiteral("pillBackground"))
                         ->opacity(),
                     0.5);
    view.click(QStringLiteral("previousButton"));
    EXPECT_EQ(page->state().workoutItem, first);

    // The disc of the top card at a quarter-width drag: half its size.
    QQuickItem *topRow = view.item(QStringLiteral("row0"));
    ASSERT_TRUE(topRow);
    EXPECT_DOUBLE_EQ(ViewHarness::findIn(topRow, QStringLiteral("logSetDisc"))->scale(), 0.5);
    EXPECT_FALSE(ViewHarness::findIn(view.item(QStringLiteral("row1")), QStringLiteral("logSetDisc"))->isVisible());
    EXPECT_EQ(view.item(QStringLiteral("row1"))->property("color").value<QColor>(), kRecordSetColor());
    // Each row shows the set's two fields: weight beside the button, reps after it.
    QList<QQuickItem *> fieldViews;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("setFieldView") && item->isVisible() && item->height() > 0) {
            fieldViews.append(item);
        }
        for (QQuickItem *child : item->childItems()) collect(child);
    };
    collect(topRow);
    ASSERT_EQ(fieldViews.size(), 2);
    EXPECT_EQ(ViewHarness::findIn(fieldViews[1], QStringLiteral("setFieldLabel"))->property("text").toString(),
              rows[0]->otherFields()[0]->property("label").toString());

    // Wait for the fades, then look.
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("historyButton"), "opacity", 1.0));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("nextButton"), "opacity", 1.0));
    EXPECT_TRUE(view.isVisible(QStringLiteral("informationButton")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("historyButton")));
    view.screenshot(rtl ? QStringLiteral("set_rows_and_buttons_rtl") : QStringLiteral("set_rows_and_buttons_ltr"));

    // The arrows mirror with the layout.
    const auto previousGlyph = view.item(QStringLiteral("previousButton"))->property("icon").value<IconGlyph>();
    EXPECT_EQ(previousGlyph, page->previousIcon(rtl));

    // The keyboard hides the side buttons.
    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, first->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    EXPECT_FALSE(view.isVisible(QStringLiteral("informationButton")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("historyButton")));
    keyboard->closeKeyboard();

    // Next opens the last item, where next does nothing.
    view.click(QStringLiteral("nextButton"));
    EXPECT_EQ(page->state().workoutItem, second);
    EXPECT_DOUBLE_EQ(ViewHarness::findIn(view.item(QStringLiteral("nextButton")), QStringLiteral("pillBackground"))
                         ->opacity(),
                     0.5);
    view.click(QStringLiteral("nextButton"));
    EXPECT_EQ(page->state().workoutItem, second);

    // The history view slides the top bar away.
    view.click(QStringLiteral("historyButton"));
    EXPECT_TRUE(page->historyViewToggled());
    QQuickItem *bar = view.item(QStringLiteral("setEntryTopBar"));
    EXPECT_TRUE(view.waitUntil([&] { return bar->y() + bar->height() <= 0; }));
}

INSTANTIATE_TEST_SUITE_P(Directions, ButtonsView, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace
}  // namespace korvella::test::set_row_and_buttons_test
