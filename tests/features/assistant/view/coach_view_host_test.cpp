#include "core/korvella_logger.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/coach_answer_boundary.h"
#include "features/assistant/view/coach_view_host.h"
#include "features/assistant/view/coach_view_registry.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace coach_view_host_test {

using namespace korvella;
using namespace korvella::test;
using Kind = AnswerValue::Kind;

// ---- the QML boundary ----------------------------------------------------------------

struct BoundaryCase {
    const char *name;
    QVariant value;
    AnswerShape shape;
    std::optional<Kind> read;  // none: refused
    std::function<void(const AnswerValue &)> check = {};
};
void PrintTo(const BoundaryCase &c, std::ostream *os) { *os << c.name; }

AnswerShape shape(Kind kind, QString enumType = {}, std::optional<Kind> element = std::nullopt) {
    return {.kind = kind, .enumType = std::move(enumType), .element = element};
}

const BoundaryCase kBoundary[] = {
    {"Text", QStringLiteral("Ada"), shape(Kind::text), Kind::text,
     [](const AnswerValue &v) { EXPECT_EQ(v.asText(), QStringLiteral("Ada")); }},
    {"NumberIsNoText", 3, shape(Kind::text), std::nullopt},
    {"NullIsNoText", QVariant(), shape(Kind::text), std::nullopt},
    {"WholeNumber", 30, shape(Kind::integer), Kind::integer, [](const AnswerValue &v) { EXPECT_EQ(v.asInteger(), 30); }},
    // JavaScript numbers arrive as doubles.
    {"WholeDouble", 30.0, shape(Kind::integer), Kind::integer, [](const AnswerValue &v) { EXPECT_EQ(v.asInteger(), 30); }},
    {"FractionIsNoWholeNumber", 2.5, shape(Kind::integer), std::nullopt},
    {"DigitsAreNoNumber", QStringLiteral("30"), shape(Kind::integer), std::nullopt},
    {"Real", 2.5, shape(Kind::real), Kind::real, [](const AnswerValue &v) { EXPECT_DOUBLE_EQ(v.asReal(), 2.5); }},
    {"NotANumber", std::nan(""), shape(Kind::real), std::nullopt},
    {"Flag", true, shape(Kind::flag), Kind::flag, [](const AnswerValue &v) { EXPECT_TRUE(v.asFlag()); }},
    {"OneIsNoFlag", 1, shape(Kind::flag), std::nullopt},
    {"Date", QDateTime(QDate(1990, 5, 17), QTime(0, 0)), shape(Kind::date), Kind::date,
     [](const AnswerValue &v) { EXPECT_EQ(v.asDate().date(), QDate(1990, 5, 17)); }},
    {"InvalidDate", QDateTime(), shape(Kind::date), std::nullopt},
    {"Tracked", QVariantMap{{QStringLiteral("value"), 72.5}, {QStringLiteral("unit"), QStringLiteral("kg")}},
     shape(Kind::trackedValue), Kind::trackedValue,
     [](const AnswerValue &v) {
         ASSERT_TRUE(v.asTracked());
         EXPECT_DOUBLE_EQ(v.asTracked()->returnValue(UnitSystem::metric).value_or(0), 72.5);
     }},
    {"TrackedInAnUnknownUnit", QVariantMap{{QStringLiteral("value"), 11}, {QStringLiteral("unit"), QStringLiteral("stone")}},
     shape(Kind::trackedValue), std::nullopt},
    {"Enumeration", QStringLiteral("chest"), shape(Kind::enumeration, QStringLiteral("SplitCategory")), Kind::enumeration,
     [](const AnswerValue &v) {
         EXPECT_EQ(v.enumType(), QStringLiteral("SplitCategory"));
         EXPECT_EQ(v.enumValue(), QStringLiteral("chest"));
     }},
    {"ListOfEnumerations", QVariantList{QStringLiteral("chest"), QStringLiteral("back")},
     shape(Kind::list, QStringLiteral("SplitCategory"), Kind::enumeration), Kind::list,
     [](const AnswerValue &v) {
         ASSERT_EQ(v.asList().size(), 2u);
         EXPECT_EQ(v.asList()[1].enumValue(), QStringLiteral("back"));
     }},
    {"ListWithANumberAmongNames", QVariantList{QStringLiteral("chest"), 4},
     shape(Kind::list, QStringLiteral("SplitCategory"), Kind::enumeration), std::nullopt},
    {"MapWithATaggedEnumeration",
     QVariantMap{{QStringLiteral("ageConfirmed"), true},
                 {QStringLiteral("personality"), QVariantMap{{QStringLiteral("enumType"), QStringLiteral("TrainerPersonality")},
                                                             {QStringLiteral("value"), QStringLiteral("hypeMan")}}}},
     shape(Kind::map), Kind::map,
     [](const AnswerValue &v) {
         ASSERT_TRUE(v.entry(QStringLiteral("ageConfirmed")));
         EXPECT_TRUE(v.entry(QStringLiteral("ageConfirmed"))->asFlag());
         const AnswerValue *p = v.entry(QStringLiteral("personality"));
         ASSERT_TRUE(p);
         EXPECT_EQ(p->asEnum<TrainerPersonality>(QStringLiteral("TrainerPersonality")), TrainerPersonality::hypeMan);
     }},
    {"ListIsNoMap", QVariantList{1}, shape(Kind::map), std::nullopt},
};

class AnswerFromQml : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(AnswerFromQml, ReadsByTheItemsShape) {
    const BoundaryCase &c = GetParam();
    const QmlAnswer read = answerFromQml(c.value, c.shape);
    if (!c.read) {
        EXPECT_FALSE(read.value) << "refused";
        EXPECT_FALSE(read.refusal.isEmpty()) << "with its reason";
        return;
    }
    ASSERT_TRUE(read.value) << read.refusal.toStdString();
    EXPECT_EQ(read.value->kind(), *c.read);
    if (c.check) c.check(*read.value);
}
INSTANTIATE_TEST_SUITE_P(Table, AnswerFromQml, ::testing::ValuesIn(kBoundary),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the host over the real coach ----------------------------------------------------------

// A hosted view written for the test: it shows one parameter and answers what it is told.
const char *kProbeView = R"(import QtQuick
Item {
    objectName: "probeView"
    implicitWidth: 40
    implicitHeight: 30
    required property var answer
    property string greeting
    property string itemKey
    function send(value) { return answer(value) }
    // A handler of the view that gives its host new parameters, as a tap
    // that answers the step does through the coach's next state.
    signal poked()
    onPoked: parent.parameters = ({"greeting": "again"})
    // Literals as a view writes them.
    function sendMuscles() { return answer(["chest", "back"]) }
    function sendPersonality() {
        return answer({"ageConfirmed": true, "personality": {"enumType": "TrainerPersonality", "value": "hypeMan"}})
    }
}
)";

const char *kHost = R"(import QtQuick
import Korvella
CoachViewHost { objectName: "host"; width: 300 }
)";

class CoachViewHostTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("ProbeView.qml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kProbeView);
        file.close();
        registry.registerView(QStringLiteral("Probe"), QUrl::fromLocalFile(file.fileName()));
        KorvellaLogger::setSink([this](const LogEntry &e) {
            if (e.level == EKorvellaLoggerLevels::warning) warnings << e.message;
        });
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        harness.reset();
        CoachHolderTest::TearDown();
    }

    QObject *host(const QString &key, const QString &view = QStringLiteral("Probe"), QVariantMap parameters = {}) {
        harness = std::make_unique<ViewHarness>();
        if (!harness->loadSource(kHost, {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                         {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                         {QStringLiteral("itemKey"), key},
                                         {QStringLiteral("viewName"), view},
                                         {QStringLiteral("parameters"), parameters}}))
            return nullptr;
        return harness->root();
    }
    QQuickItem *viewOf(QObject *h) const { return h ? h->property("view").value<QQuickItem *>() : nullptr; }
    bool send(QObject *h, const QVariant &value) {
        QVariant taken;
        QMetaObject::invokeMethod(viewOf(h), "send", Q_RETURN_ARG(QVariant, taken), Q_ARG(QVariant, value));
        return taken.toBool();
    }
    bool call(QObject *h, const char *function) {
        QVariant taken;
        QMetaObject::invokeMethod(viewOf(h), function, Q_RETURN_ARG(QVariant, taken));
        return taken.toBool();
    }
    // An onboarding step's input in the chat's answer feed, recording what it is answered.
    std::shared_ptr<AssistantStreamOnboardingInput> onboardingInput(AnswerShape shape) {
        auto item = std::make_shared<AssistantStreamOnboardingInput>(QStringLiteral("step_%1").arg(++steps),
                                                                     QStringLiteral("Probe"));
        item->answer = AnswerWrite{.shape = std::move(shape), .write = [this, id = item->stepId](const AnswerValue &v) {
                                       answered.emplace_back(id, v);
                                   }};
        coach->addToAnswerStream({item});
        return item;
    }

    QTemporaryDir dir;
    CoachViewRegistry registry;
    std::unique_ptr<ViewHarness> harness;
    QStringList warnings;
    std::vector<std::pair<QString, AnswerValue>> answered;
    int steps = 0;
};

TEST_F(CoachViewHostTest, AValueOfEachKindReachesTheOnboardingStep) {
    make();
    openChat();
    const std::pair<AnswerShape, QVariant> sent[] = {
        {shape(Kind::text), QStringLiteral("continue")},
        {shape(Kind::integer), 45},
        {shape(Kind::real), 1.5},
        {shape(Kind::flag), false},
        {shape(Kind::date), QDateTime(QDate(2001, 2, 3), QTime(0, 0))},
        {shape(Kind::trackedValue), QVariantMap{{QStringLiteral("value"), 160}, {QStringLiteral("unit"), QStringLiteral("lb")}}},
        {shape(Kind::enumeration, QStringLiteral("GoalType")), QStringLiteral("buildMuscle")},
        {shape(Kind::list, QStringLiteral("WeekDay"), Kind::enumeration), QVariantList{QStringLiteral("monday")}},
        {shape(Kind::map), QVariantMap{{QStringLiteral("text"), QStringLiteral("hi")}}},
    };
    for (const auto &[itemShape, value] : sent) {
        const auto item = onboardingInput(itemShape);
        QObject *h = host(item->key);
        ASSERT_TRUE(viewOf(h));
        EXPECT_TRUE(send(h, value)) << AnswerValue::kindName(itemShape.kind).toStdString();
        ASSERT_FALSE(answered.empty());
        EXPECT_EQ(answered.back().first, item->stepId) << "the item's own step";
        EXPECT_EQ(answered.back().second.kind(), itemShape.kind);
    }
    EXPECT_EQ(answered.size(), std::size(sent));

    // Literals written in QML: an array and an object with a tagged enumeration.
    const auto map = onboardingInput(shape(Kind::map));
    QObject *h = host(map->key);
    ASSERT_TRUE(call(h, "sendPersonality"));
    const AnswerValue *p = answered.back().second.entry(QStringLiteral("personality"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->enumValue(), QStringLiteral("hypeMan"));
}

TEST_F(CoachViewHostTest, AGuidedInputsAnswerRunsItsWrite) {
    make();
    coach->toggle(AssistantMode::guidedWorkout);
    pass(400);
    ASSERT_FALSE(st().inputStream.empty());
    const QString key = st().inputStream.back()->key;
    ASSERT_EQ(st().inputStream.back()->type, AssistantInput::muscleSelection);
    QObject *h = host(key, QStringLiteral("Probe"), {{QStringLiteral("greeting"), QStringLiteral("hello")}});
    ASSERT_TRUE(viewOf(h));
    EXPECT_EQ(viewOf(h)->property("greeting").toString(), QStringLiteral("hello")) << "the parameters";
    EXPECT_EQ(viewOf(h)->property("itemKey").toString(), key);

    EXPECT_FALSE(send(h, 42)) << "a number for a list of muscles";
    EXPECT_FALSE(st().showNextButton) << "a refused answer changes nothing";
    ASSERT_TRUE(call(h, "sendMuscles"));
    const std::vector<SplitCategory> muscles{SplitCategory::chest, SplitCategory::back};
    EXPECT_EQ(st().onboardingInformation->targetMuscles, muscles);
    EXPECT_TRUE(st().showNextButton);
    EXPECT_FALSE(send(h, QVariantList{QStringLiteral("elbows")})) << "a name of no muscle group";
    EXPECT_EQ(st().onboardingInformation->targetMuscles, muscles);
}

TEST_F(CoachViewHostTest, NewParametersFromTheViewsOwnHandlerRemakeItSafely) {
    make();
    openChat();
    const auto item = onboardingInput(shape(Kind::text));
    QObject *h = host(item->key, QStringLiteral("Probe"), {{QStringLiteral("greeting"), QStringLiteral("hello")}});
    QPointer<QQuickItem> old = viewOf(h);
    ASSERT_TRUE(old);
    QMetaObject::invokeMethod(old, "poked");
    ASSERT_TRUE(viewOf(h));
    EXPECT_NE(viewOf(h), old.data());
    EXPECT_EQ(viewOf(h)->property("greeting").toString(), QStringLiteral("again"));
    EXPECT_FALSE(old && old->isVisible()) << "the old view is hidden at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old) << "and is gone once the loop runs";
}

TEST_F(CoachViewHostTest, AnswersForItemsNoLongerAnswerableAreRefused) {
    make();
    openChat();
    const auto item = onboardingInput(shape(Kind::text));
    QObject *h = host(item->key);
    item->isActive = false;  // the step was answered
    EXPECT_FALSE(send(h, QStringLiteral("again")));
    QObject *gone = host(QStringLiteral("no-such-key"));
    ASSERT_TRUE(viewOf(gone));
    EXPECT_FALSE(send(gone, QStringLiteral("hello")));
    EXPECT_TRUE(answered.empty());
    EXPECT_FALSE(warnings.isEmpty()) << "each refusal is logged";
}

TEST_F(CoachViewHostTest, AnUnknownViewShowsNothingAndIsNamedOnce) {
    make();
    QObject *h = host(QStringLiteral("k"), QStringLiteral("NoSuchView"));
    ASSERT_TRUE(h);
    EXPECT_FALSE(viewOf(h));
    EXPECT_EQ(h->property("implicitHeight").toDouble(), 0);
    host(QStringLiteral("k2"), QStringLiteral("NoSuchView"));
    EXPECT_EQ(warnings.filter(QStringLiteral("\"NoSuchView\"")).size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();

    // A known one takes the view's size, and a new name swaps the view.
    h = host(QStringLiteral("k"));
    ASSERT_TRUE(viewOf(h));
    EXPECT_EQ(h->property("implicitHeight").toDouble(), 30);
    EXPECT_EQ(viewOf(h)->width(), qobject_cast<QQuickItem *>(h)->width()) << "as wide as the host";
    h->setProperty("viewName", QStringLiteral("NoSuchView"));
    EXPECT_FALSE(viewOf(h));
}

TEST_F(CoachViewHostTest, AModelMakerGetsTheItemsTypedCall) {
    make();
    openChat();
    const auto item = onboardingInput(shape(Kind::integer));
    struct Seen {
        QVariantMap parameters;
        std::function<bool(const AnswerValue &)> answer;
    };
    auto seen = std::make_shared<Seen>();
    CoachViewEntry entry = *registry.entry(QStringLiteral("Probe"));
    entry.makeModel = [seen](const CoachViewContext &c) -> QObject * {
        seen->parameters = c.parameters;
        seen->answer = c.answer;
        return new QObject(c.parent);
    };
    registry.registerView(QStringLiteral("WithModel"), entry);
    QObject *h = host(item->key, QStringLiteral("WithModel"), {{QStringLiteral("greeting"), QStringLiteral("hi")}});
    ASSERT_TRUE(viewOf(h));
    EXPECT_EQ(seen->parameters.value(QStringLiteral("greeting")).toString(), QStringLiteral("hi"));
    ASSERT_TRUE(seen->answer);
    EXPECT_FALSE(seen->answer(AnswerValue::text(QStringLiteral("7")))) << "the coach checks the kind";
    EXPECT_TRUE(seen->answer(AnswerValue::integer(7)));
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].second.asInteger(), 7);
    // Once the step is answered, the model's call is refused like the view's own.
    item->isActive = false;
    EXPECT_FALSE(seen->answer(AnswerValue::integer(8)));
    EXPECT_EQ(answered.size(), 1u);
}

}  // namespace coach_view_host_test
