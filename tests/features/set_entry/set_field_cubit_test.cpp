// The set fields: what each type shows in both device locales and unit
// systems, typing through the workout keyboard into the set, the superset
// rest text, the logged look, the reload after an app state change, and the
// view in both locales and directions.

#include "core/display_helpers.h"
#include "shell/catalogue_record_texts.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/number_formatters.h"
#include "features/set_entry/cubit/set_field_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "l10n/translations.h"
#include "support/locale_scopes.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvella::test::set_field_cubit_test {
namespace {

// An app state holder whose states the test sends.
class FakeApp : public Cubit<int> {
public:
    FakeApp() : Cubit<int>(0) {}
    void change() { emit(state() + 1); }
};

class SetFieldTest : public SetEntryTest {
protected:
    // The catalogue's texts, as the app has them.
    void SetUp() override {
        SetEntryTest::SetUp();
        setRecordTexts(&catalogueTexts);
    }
    void TearDown() override {
        setRecordTexts(nullptr);
        SetEntryTest::TearDown();
    }

    std::unique_ptr<SetFieldCubit> field(const ExerciseStandardSetPtr &set, SetFieldType type,
                                         UnitSystem system = UnitSystem::metric) {
        SetFieldCubit::Services s;
        // The card draws the rest row in white on its band.
        if (type == SetFieldType::rest_time) s.textColor = QColor(Qt::white);
        s.keyboard = keyboard.get();
        s.setEntryPage = page.get();
        s.app = &app;
        s.unitSystem = system;
        s.frames = &frames;
        return std::make_unique<SetFieldCubit>(std::move(s), set, type);
    }
    // A working set of an exercise counted by `counter`.
    ExerciseStandardSetPtr setOf(const char *counter = "reps_and_weight", const char *id = "bench") {
        auto e = exerciseWith(QString::fromLatin1(id), 1);
        e->exerciseCounterType = fromString(std::string_view(counter), ExerciseCounterType::reps);
        kept.push_back(e);
        return e->workingSets()[0];
    }
    static void setWeight(ExerciseStandardSet &set, double kg) {
        set.setTrackedValue(TrackedValue::fromValueAndUnit(kg, defaultMassUnit(UnitSystem::metric)));
    }

    CatalogueRecordTexts catalogueTexts;
    FakeApp app;
    std::vector<WorkoutExercisePtr> kept;
};

// --- What each type shows ---

struct ShowCase {
    const char *name;
    SetFieldType type;
    UnitSystem system;
    std::function<void(ExerciseStandardSet &)> prepare;
    const char *text;  // in en_US; de_DE writes "," for "."
    const char *unit;
    const char *labelKey;
};
void PrintTo(const ShowCase &c, std::ostream *os) { *os << c.name; }

const ShowCase kShowCases[] = {
    {"MetricWeight", SetFieldType::weight, UnitSystem::metric,
     [](ExerciseStandardSet &s) { s.setTrackedValue(TrackedValue::fromValueAndUnit(80, defaultMassUnit(UnitSystem::metric))); },
     "80", "KG", "weight"},
    {"ImperialWeight", SetFieldType::weight, UnitSystem::imperial,
     [](ExerciseStandardSet &s) { s.setTrackedValue(TrackedValue::fromValueAndUnit(80, defaultMassUnit(UnitSystem::metric))); },
     "176.37", "LB", "weight"},
    {"DecimalWeight", SetFieldType::weight, UnitSystem::metric,
     [](ExerciseStandardSet &s) { s.setTrackedValue(TrackedValue::fromValueAndUnit(62.5, defaultMassUnit(UnitSystem::metric))); },
     "62.5", "KG", "weight"},
    {"ZeroWeightShowsTheHint", SetFieldType::weight, UnitSystem::metric,
     [](ExerciseStandardSet &s) { s.setTrackedValue(TrackedValue::fromValueAndUnit(0, defaultMassUnit(UnitSystem::metric))); }, "",
     "KG", "weight"},
    {"ZeroReps", SetFieldType::reps, UnitSystem::metric, [](ExerciseStandardSet &s) { s.setReps(0); }, "0", "",
     "reps"},
    {"Band", SetFieldType::resistance_band_strength, UnitSystem::metric,
     [](ExerciseStandardSet &s) { s.setResistanceBandStrength(ResistanceBandStrength::x_heavy); }, nullptr, "",
     "resistance_band_strength"},
};

class ShowsItsValue : public SetFieldTest,
                      public ::testing::WithParamInterface<std::tuple<ShowCase, std::string>> {};

TEST_P(ShowsItsValue, InTheDeviceLocale) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope scope(QString::fromStdString(locale));
    auto set = setOf();
    c.prepare(*set);
    auto f = field(set, c.type, c.system);
    const QString expected = c.text ? inLocale(c.text, locale) : resistanceBandLabel(set->resistanceBandStrength);
    EXPECT_EQ(f->entry(), expected);
    EXPECT_EQ(f->textController()->text(), expected);
    EXPECT_EQ(f->unitText(), QString::fromLatin1(c.unit));
    EXPECT_EQ(f->label(), Translations().plainText(c.labelKey).value_or(QString()));
    EXPECT_EQ(f->showsScaledValue(), c.type == SetFieldType::resistance_band_strength);
}

INSTANTIATE_TEST_SUITE_P(Table, ShowsItsValue,
                         ::testing::Combine(::testing::ValuesIn(kShowCases), ::testing::ValuesIn(kNumberLocales)),
                         CaseAndLocaleName());

TEST_F(SetFieldTest, RestTimeShowsADurationAndASuperSetsRoundCarriesItOnce) {
    auto a = exerciseWith(QStringLiteral("bench"), 1);
    auto b = exerciseWith(QStringLiteral("row"), 1);
    a->workingSets()[0]->setRestTime(90);
    b->workingSets()[0]->setRestTime(75);
    auto superSet = superSetOf({a, b});
    superSet->returnSequentialSets();  // marks the rounds

    auto first = field(a->workingSets()[0], SetFieldType::rest_time);
    EXPECT_EQ(first->entry(), secondsToHoursMinutesSecondsString(0) + QStringLiteral(" (") + Translations().super_set() + QLatin1Char(')'));
    EXPECT_FALSE(first->editable());
    EXPECT_TRUE(first->isRestTime());
    EXPECT_EQ(first->label(), Translations().rest_time());
    first->tapped();
    EXPECT_FALSE(keyboard->isOpen());

    auto last = field(b->workingSets()[0], SetFieldType::rest_time);
    EXPECT_EQ(last->entry(), secondsToHoursMinutesSecondsString(75));
    EXPECT_TRUE(last->editable());
    last->tapped();
    EXPECT_TRUE(keyboard->isOpen());
    EXPECT_EQ(keyboard->state().workoutKeyboardEntryType, WorkoutKeyboardEntryType::restTime);
}

// --- Typing ---

TEST_F(SetFieldTest, EachKeyWritesAtOnceAndAnEmptiedFieldStoresZero) {
    auto set = setOf();
    set->setReps(8);
    auto f = field(set, SetFieldType::reps);
    f->tapped();
    ASSERT_TRUE(keyboard->isOpen());
    EXPECT_TRUE(f->isFocused());
    keyboard->keyPressed(KeyboardKey::one);  // replaces the selected "8"
    EXPECT_EQ(set->reps, 1);
    keyboard->keyPressed(KeyboardKey::two);
    EXPECT_EQ(set->reps, 12);
    keyboard->keyPressed(KeyboardKey::backspace);
    keyboard->keyPressed(KeyboardKey::backspace);
    EXPECT_EQ(f->textController()->text(), QString());
    EXPECT_EQ(set->reps, 0);
    keyboard->closeKeyboard();
    EXPECT_FALSE(f->isFocused());

    // With the keyboard closed the field's own text writes nothing.
    f->textController()->setText(QStringLiteral("30"));
    EXPECT_EQ(set->reps, 0);
}

TEST_F(SetFieldTest, GermanTextIsReadWithItsComma) {
    DeviceLocaleScope scope(QStringLiteral("de_DE"));
    auto set = setOf();
    auto f = field(set, SetFieldType::weight);
    f->tapped();
    for (KeyboardKey key : {KeyboardKey::six, KeyboardKey::two, KeyboardKey::decimal, KeyboardKey::five}) {
        keyboard->keyPressed(key);
    }
    EXPECT_EQ(f->textController()->text(), QStringLiteral("62,5"));
    EXPECT_EQ(set->trackedValue->returnValue(UnitSystem::metric), 62.5);
    // Text that does not read as a number leaves the set as it was.
    f->textController()->setText(QStringLiteral("6x"));
    EXPECT_EQ(set->trackedValue->returnValue(UnitSystem::metric), 62.5);
}

TEST_F(SetFieldTest, AnImperialSwimmingDistanceRoundTripsInYards) {
    auto set = setOf("time_and_distance_and_laps", "swim");
    auto f = field(set, SetFieldType::swimming_distance, UnitSystem::imperial);
    EXPECT_EQ(f->unitText(), QStringLiteral("YD"));
    f->tapped();
    for (KeyboardKey key : {KeyboardKey::one, KeyboardKey::zero, KeyboardKey::zero}) keyboard->keyPressed(key);
    keyboard->closeKeyboard();
    auto reopened = field(set, SetFieldType::swimming_distance, UnitSystem::imperial);
    EXPECT_EQ(reopened->entry(), QStringLiteral("100"));
    auto metric = field(set, SetFieldType::swimming_distance, UnitSystem::metric);
    EXPECT_EQ(metric->entry(), QStringLiteral("91.44"));
}

TEST_F(SetFieldTest, OnlyTheBoundFieldWrites) {
    auto set = setOf();
    set->setReps(8);
    setWeight(*set, 40);
    auto reps = field(set, SetFieldType::reps);
    auto weight = field(set, SetFieldType::weight);
    weight->tapped();
    reps->textController()->setText(QStringLiteral("3"));  // not the keyboard's field
    EXPECT_EQ(set->reps, 8);
}

TEST_F(SetFieldTest, ASetWithoutAnExerciseOnlyTakesTheFocus) {
    auto set = ExerciseStandardSet::create();
    auto f = field(set, SetFieldType::reps);
    f->tapped();
    EXPECT_FALSE(keyboard->isOpen());
    EXPECT_TRUE(f->isFocused());
}

// --- Look and reactions ---

TEST_F(SetFieldTest, TheLoggedLookFollowsThePage) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    workoutWith({e});
    openPage(e);
    const auto set = e->workingSets()[0];
    auto weight = field(set, SetFieldType::weight);
    auto rest = field(set, SetFieldType::rest_time);
    NotifyChecker checker(weight.get());
    EXPECT_EQ(weight->textColor(), SetEntryColors::darkCard());
    EXPECT_EQ(weight->fillColor(), SetEntryColors::lightTone());
    EXPECT_EQ(weight->outlineColor().alpha(), 0);
    EXPECT_EQ(rest->fillColor().alpha(), 0);

    set->setLogged = true;
    page->saveAndUpdate();  // a new page state restyles the fields
    EXPECT_TRUE(weight->setLogged());
    EXPECT_EQ(weight->textColor(), QColor(Qt::white));
    EXPECT_EQ(weight->unitColor(), QColor(Qt::white));
    EXPECT_EQ(weight->fillColor().alpha(), 0);
    EXPECT_EQ(weight->outlineColor(), QColor(Qt::white));
    EXPECT_EQ(rest->outlineColor().alpha(), 0);  // the rest field never has one
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(SetFieldTest, AnAppStateChangeReloadsAfterTheFrame) {
    auto set = setOf();
    set->setReps(8);
    auto f = field(set, SetFieldType::reps);
    set->setReps(12);
    app.change();
    EXPECT_EQ(f->entry(), QStringLiteral("8"));
    frames.drawFrame();
    EXPECT_EQ(f->entry(), QStringLiteral("12"));

    // Closed before the frame: nothing reloads.
    set->setReps(15);
    app.change();
    f->close();
    frames.drawFrame();
    EXPECT_EQ(f->entry(), QStringLiteral("12"));
}

// --- The view ---

class SetFieldViewTest : public SetFieldTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SetFieldViewTest, ShowsTheHoldersTextsInBothDirections) {
    const std::string locale = GetParam();
    DeviceLocaleScope scope(QString::fromStdString(locale));
    auto set = setOf();
    set->setTrackedValue(TrackedValue::fromValueAndUnit(62.5, defaultMassUnit(UnitSystem::metric)));
    set->setReps(0);
    set->setRestTime(90);
    auto band = setOf("resistance_band_strength", "band");
    band->setResistanceBandStrength(ResistanceBandStrength::x_heavy);
    auto logged = setOf();
    logged->setLogged = true;
    setWeight(*logged, 40);
    auto weight = field(set, SetFieldType::weight);
    auto reps = field(set, SetFieldType::reps);
    auto rest = field(set, SetFieldType::rest_time);
    auto bandField = field(band, SetFieldType::resistance_band_strength);
    auto loggedField = field(logged, SetFieldType::weight);

    for (bool rtl : {false, true}) {
        ViewHarness view;
        const QByteArray qml = R"(
import QtQuick
import Korvella
Rectangle {
    property bool rtl
    property var fields: []
    width: 360; height: 330
    color: "#1E213E"
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    Column {
        x: 20; y: 10; width: 200; spacing: 10
        Repeater {
            model: fields
            SetFieldView { required property var modelData; field: modelData; width: 200 }
        }
    }
})";
        QVariantList fields{QVariant::fromValue(weight.get()), QVariant::fromValue(reps.get()),
                            QVariant::fromValue(rest.get()), QVariant::fromValue(bandField.get()),
                            QVariant::fromValue(loggedField.get())};
        ASSERT_TRUE(view.loadSource(qml, {{QStringLiteral("rtl"), rtl}, {QStringLiteral("fields"), fields}}));
        auto *root = qobject_cast<QQuickItem *>(view.root());
        QList<QQuickItem *> views;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("setFieldView")) views.append(item);
            for (QQuickItem *child : item->childItems()) collect(child);
        };
        collect(root);
        ASSERT_EQ(views.size(), 5);
        EXPECT_EQ(ViewHarness::findIn(views[0], QStringLiteral("setFieldValue"))->property("text").toString(),
                  inLocale("62.5", locale));
        EXPECT_EQ(ViewHarness::findIn(views[0], QStringLiteral("setFieldUnit"))->property("text").toString(),
                  QStringLiteral("KG"));
        EXPECT_EQ(ViewHarness::findIn(views[0], QStringLiteral("setFieldLabel"))->property("text").toString(),
                  weight->label());
        EXPECT_EQ(ViewHarness::findIn(views[1], QStringLiteral("setFieldValue"))->property("text").toString(),
                  QStringLiteral("0"));
        EXPECT_TRUE(ViewHarness::findIn(views[2], QStringLiteral("setFieldRestRow"))->isVisible());
        EXPECT_FALSE(ViewHarness::findIn(views[0], QStringLiteral("setFieldRestRow"))->isVisible());
        QQuickItem *scaled = ViewHarness::findIn(views[3], QStringLiteral("scaled-set-field-value-text"));
        ASSERT_TRUE(scaled);
        EXPECT_TRUE(scaled->isVisible());
        EXPECT_EQ(scaled->property("text").toString(), resistanceBandLabel(ResistanceBandStrength::x_heavy));

        // A tap binds the field to the keyboard.
        QQuickItem *area = ViewHarness::findIn(views[1], QStringLiteral("setFieldTapArea"));
        view.clickAt(area->mapToScene(QPointF(area->width() / 2, area->height() / 2)));
        EXPECT_TRUE(keyboard->isOpen());
        EXPECT_EQ(keyboard->textField(), reps->textController());
        keyboard->closeKeyboard();
        view.screenshot(QStringLiteral("set_fields_%1_%2")
                            .arg(QString::fromStdString(locale), rtl ? QStringLiteral("rtl") : QStringLiteral("ltr")));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, SetFieldViewTest, ::testing::ValuesIn(kNumberLocales),
                         [](const auto &info) { return info.param; });

}  // namespace
}  // namespace korvella::test::set_field_cubit_test
