#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/chat_bubble_layout.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/photo_scan_model.h"
#include "features/assistant/view/typing_indicator_model.h"
#include "features/assistant/view/waiting_bubble_model.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace coach_small_views_test {

using namespace korvella;
using namespace korvella::test;

// ---- bubbles ------------------------------------------------------------------------------

struct BubbleCase {
    const char *name;
    bool isUser, rightToLeft, atRight;
    double marginLeft, marginRight, bottomLeft, bottomRight;
};
void PrintTo(const BubbleCase &c, std::ostream *os) { *os << c.name; }
const BubbleCase kBubbles[] = {
    {"UserLeftToRight", true, false, true, 50, 12, 18, 4},
    {"CoachLeftToRight", false, false, false, 12, 50, 4, 18},
    {"UserRightToLeft", true, true, false, 12, 50, 4, 18},
    {"CoachRightToLeft", false, true, true, 50, 12, 18, 4},
};
class ChatBubbleSides : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(ChatBubbleSides, TheSharpCornerPointsAtTheSpeaker) {
    const BubbleCase &c = GetParam();
    ChatBubbleLayout layout;
    layout.setIsUser(c.isUser);
    layout.setRightToLeft(c.rightToLeft);
    EXPECT_EQ(layout.atRight(), c.atRight);
    EXPECT_EQ(layout.marginLeft(), c.marginLeft);
    EXPECT_EQ(layout.marginRight(), c.marginRight);
    EXPECT_EQ(layout.radiusTopLeft(), 18);
    EXPECT_EQ(layout.radiusTopRight(), 18);
    EXPECT_EQ(layout.radiusBottomLeft(), c.bottomLeft);
    EXPECT_EQ(layout.radiusBottomRight(), c.bottomRight);
    EXPECT_EQ(layout.color(), c.isUser ? QColor(0x00, 0x7A, 0xFF) : QColor::fromRgbF(0x2D / 255.0, 0x2D / 255.0, 0x68 / 255.0, 0.6));
}
INSTANTIATE_TEST_SUITE_P(Table, ChatBubbleSides, ::testing::ValuesIn(kBubbles),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the dots -------------------------------------------------------------------------------

TEST(TypingIndicatorDots, EachDotRestsThenPulsesOnItsOwnPeriod) {
    struct At {
        int dot;
        double ms;
        double growth;
    };
    const At at[] = {
        {0, 0, 0},      {0, 300, 0.5},  {0, 600, 1},   {0, 900, 0.5}, {0, 1200, 0},  // 1.2 s
        {1, 200, 0},    {1, 500, 0.5},  {1, 800, 1},   {1, 1600, 0},                 // 1.6 s
        {2, 399, 0},    {2, 1000, 1},   {2, 1300, 0.5}, {2, 2000, 0}, {2, 3000, 1},  // 2.0 s
    };
    for (const At &a : at) {
        EXPECT_NEAR(TypingIndicatorModel::growthAt(a.dot, a.ms), a.growth, 1e-6) << "dot " << a.dot << " at " << a.ms;
        EXPECT_NEAR(TypingIndicatorModel::scaleAt(a.dot, a.ms), 0.6 + 0.4 * a.growth, 1e-6);
        EXPECT_NEAR(TypingIndicatorModel::opacityAt(a.dot, a.ms), 0.4 + 0.6 * a.growth, 1e-6);
    }
    EXPECT_LT(TypingIndicatorModel::growthAt(0, 150), 0.25) << "eased in";
}

// ---- the waiting bubble ------------------------------------------------------------------------

TEST(WaitingBubble, LabelsByModeAndReadsAssetsOrFiles) {
    const QString none;
    EXPECT_EQ(WaitingBubbleModel::labelKeyOf({QStringLiteral("chat"), none}), QString());
    EXPECT_EQ(WaitingBubbleModel::labelKeyOf({QStringLiteral("workoutCreation"), none}),
              QStringLiteral("using_most_advanced_model"));
    EXPECT_EQ(WaitingBubbleModel::labelKeyOf({QStringLiteral("workoutModification"), none}),
              QStringLiteral("using_most_advanced_model"));
    EXPECT_EQ(WaitingBubbleModel::labelKeyOf({QStringLiteral("chat"), QStringLiteral("/tmp/x.jpg")}),
              QStringLiteral("analyzing_photo"));

    EXPECT_EQ(WaitingBubbleModel::photoSourceOf(QStringLiteral("assets/images/equipment/barbells.webp")),
              QUrl(QStringLiteral("qrc:/assets/images/equipment/barbells.webp")))
        << "an app resource";
    EXPECT_EQ(WaitingBubbleModel::photoSourceOf(QStringLiteral("assets/images/nothing.jpg")), QUrl());
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("meal.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(photo));
    EXPECT_EQ(WaitingBubbleModel::photoSourceOf(photo), QUrl::fromLocalFile(photo)) << "a taken photo's file";
    const QString text = dir.filePath(QStringLiteral("note.jpg"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    EXPECT_EQ(WaitingBubbleModel::photoSourceOf(text), QUrl()) << "unreadable: an empty square";
    EXPECT_EQ(WaitingBubbleModel::photoSourceOf(dir.filePath(QStringLiteral("gone.jpg"))), QUrl());
}

// ---- the scan ---------------------------------------------------------------------------------

TEST(PhotoScan, TheBandSweepsUpAndBackAndTheBracketsSitInTheCorners) {
    const double s = 280;
    PhotoScanModel model;
    model.setSide(s);
    EXPECT_EQ(model.bandOffset(), s / 2) << "the bright middle at the bottom edge";
    model.advance(1000);
    EXPECT_NEAR(model.bandOffset(), 0, 1e-9);
    model.advance(1000);
    EXPECT_NEAR(model.bandOffset(), -s / 2, 1e-9) << "at the top edge";
    model.advance(1000);
    EXPECT_NEAR(model.sweep(), 0.5, 1e-9) << "and back";
    const QVariantList brackets = model.brackets();
    ASSERT_EQ(brackets.size(), 4);
    const double far = s - 12 - 24;
    const double expected[4][3] = {{12, 12, 0}, {far, 12, 90}, {far, far, 180}, {12, far, 270}};
    for (int i = 0; i < 4; ++i) {
        const QVariantMap b = brackets[i].toMap();
        EXPECT_EQ(b.value(QStringLiteral("x")).toDouble(), expected[i][0]);
        EXPECT_EQ(b.value(QStringLiteral("y")).toDouble(), expected[i][1]);
        EXPECT_EQ(b.value(QStringLiteral("rotation")).toDouble(), expected[i][2]);
    }
}

// ---- in a view --------------------------------------------------------------------------------

const char *kBubbleFrame = R"(import QtQuick
import Korvella
Rectangle {
    property bool rightToLeft: false
    color: "#1E213E"
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    Column {
        width: parent.width
        y: 40
        ChatBubble {
            objectName: "userBubble"
            width: parent.width
            isUser: true
            Text { text: "Plan my week, please"; color: "white"; textFormat: Text.PlainText }
        }
        ChatBubble {
            objectName: "coachBubble"
            width: parent.width
            Text {
                width: parent.width
                text: "Here is a long answer that wraps over more than one line, because it says a lot about rest days."
                wrapMode: Text.Wrap; color: "white"; textFormat: Text.PlainText
            }
        }
        TypingIndicator { width: parent.width; running: false }
        EmptyAssistantStreamAnswerView { width: parent.width; mode: "workoutCreation"; running: false }
        AssistantTextBubbleView { width: parent.width; text: "How long should each workout be?" }
    }
}
)";

class CoachSmallViewsTest : public CoachHolderTest {
protected:
    void TearDown() override {
        harness.reset();
        CoachHolderTest::TearDown();
    }
    QRectF bodyOf(const char *bubble) const {
        QQuickItem *b = harness->item(QString::fromLatin1(bubble));
        QQuickItem *body = b ? ViewHarness::findIn(b, QStringLiteral("chatBubbleBody")) : nullptr;
        return body ? QRectF(body->mapToScene(QPointF(0, 0)), body->size()) : QRectF();
    }
    std::unique_ptr<ViewHarness> harness;
};

TEST_F(CoachSmallViewsTest, BubblesStandOnTheirSpeakersSideInBothDirections) {
    for (bool rtl : {false, true}) {
        harness = std::make_unique<ViewHarness>();
        ASSERT_TRUE(harness->loadSource(kBubbleFrame, {{QStringLiteral("rightToLeft"), rtl}}));
        const double w = harness->window()->width();
        const QRectF user = bodyOf("userBubble");
        const QRectF coachBubble = bodyOf("coachBubble");
        ASSERT_FALSE(user.isEmpty());
        if (!rtl) {
            EXPECT_NEAR(user.right(), w - 12 * w / 360, 1) << "the user's at the end edge";
            EXPECT_NEAR(coachBubble.left(), 12 * w / 360, 1);
        } else {
            EXPECT_NEAR(user.left(), 12 * w / 360, 1) << "right to left: the user's on the left";
            EXPECT_NEAR(coachBubble.right(), w - 12 * w / 360, 1);
        }
        EXPECT_LE(coachBubble.width(), 0.78 * w + 0.5) << "a long message wraps within 78 %";
        EXPECT_LT(user.width(), 0.6 * w) << "a short one keeps its natural width";
        QQuickItem *label = ViewHarness::findIn(harness->item(QStringLiteral("emptyAnswerView")), QStringLiteral("typingLabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->property("text").toString(), Translations().using_most_advanced_model())
            << "the waiting bubble of a workout creation";
        harness->screenshot(rtl ? QStringLiteral("bubbles_rtl") : QStringLiteral("bubbles"));
    }
}

const char *kProbe = R"(import QtQuick
Rectangle {
    objectName: "probeControl"
    implicitWidth: 120
    implicitHeight: 40
    color: "#007AFF"
    property int taps: 0
    TapHandler { onTapped: parent.taps = parent.taps + 1 }
}
)";

TEST_F(CoachSmallViewsTest, AnAnsweredOnboardingInputIgnoresTapsAndAnUnknownViewShowsNothing) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Probe.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kProbe);
    file.close();
    CoachViewRegistry registry;
    registry.registerView(QStringLiteral("Probe"), QUrl::fromLocalFile(file.fileName()));
    make();
    openChat();
    auto item = std::make_shared<AssistantStreamOnboardingInput>(QStringLiteral("goal"), QStringLiteral("Probe"));
    item->alignEnd = true;
    auto card = std::make_shared<AssistantStreamOnboardingCard>(QStringLiteral("preview"), QStringLiteral("NoSuchCard"));
    coach->addToAnswerStream({item, card});
    harness = std::make_unique<ViewHarness>();
    const QByteArray qml = R"(import QtQuick
import Korvella
Column {
    required property AssistantCubit coach
    required property CoachViewRegistry registry
    required property string inputKey
    required property string cardKey
    OnboardingInputView { width: parent.width; coach: parent.coach; registry: parent.registry; itemKey: parent.inputKey; viewName: "Probe" }
    OnboardingCardView { objectName: "card"; width: parent.width; coach: parent.coach; registry: parent.registry; itemKey: parent.cardKey; viewName: "NoSuchCard" }
}
)";
    ASSERT_TRUE(harness->loadSource(qml, {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                          {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                          {QStringLiteral("inputKey"), item->key},
                                          {QStringLiteral("cardKey"), card->key}}));
    QQuickItem *control = harness->item(QStringLiteral("probeControl"));
    ASSERT_TRUE(control);
    const double w = harness->window()->width();
    EXPECT_NEAR(control->mapToScene(QPointF(control->width(), 0)).x(), w - 12 * w / 360, 1) << "at the end of its row";
    harness->click(QStringLiteral("probeControl"));
    EXPECT_EQ(control->property("taps").toInt(), 1) << "an active input takes touches";

    item->isActive = false;  // the step was answered; the next state shows it
    coach->addBotMessage(QStringLiteral("Next question"));
    ASSERT_TRUE(harness->waitForProperty(QStringLiteral("onboardingInputHost"), "opacity", 0.5));
    harness->click(QStringLiteral("probeControl"));
    EXPECT_EQ(control->property("taps").toInt(), 1) << "an answered one ignores the tap";

    QQuickItem *cardHost = harness->item(QStringLiteral("onboardingCardHost"));
    ASSERT_TRUE(cardHost);
    EXPECT_FALSE(cardHost->property("view").value<QQuickItem *>()) << "an unknown card view shows nothing";
    EXPECT_EQ(cardHost->implicitHeight(), 0);
}

// The continue button at the end of its row (the real button selector,
// whose chips wrap in the width they are given) shows with its label and
// answers its step on a tap.
TEST_F(CoachSmallViewsTest, AContinueButtonAtTheRowsEndShowsAndAnswers) {
    CoachViewRegistry registry;
    registerCoachViews(registry, haptics);
    make();
    openChat();
    auto item = std::make_shared<AssistantStreamOnboardingInput>(QStringLiteral("summary"), QStringLiteral("InlineButtonSelector"));
    item->alignEnd = true;
    item->viewParameters = {{QStringLiteral("options"),
                             QVariantList{QVariantMap{{QStringLiteral("label"), QStringLiteral("Got it")},
                                                      {QStringLiteral("value"), QVariantMap{{QStringLiteral("kind"), QStringLiteral("text")},
                                                                                            {QStringLiteral("value"), QStringLiteral("continue")}}}}}}};
    std::vector<QString> answered;
    item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::text},
                               .write = [&](const AnswerValue &v) { answered.push_back(v.asText()); }};
    coach->addToAnswerStream({item});
    harness = std::make_unique<ViewHarness>();
    ASSERT_TRUE(harness->loadSource(R"(import QtQuick
import Korvella
Item {
    required property AssistantCubit coach
    required property CoachViewRegistry registry
    required property string inputKey
    OnboardingInputView { width: parent.width; coach: parent.coach; registry: parent.registry; itemKey: parent.inputKey; viewName: "InlineButtonSelector"; parameters: parent.parameters }
    property var parameters
}
)",
                                    {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                     {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                     {QStringLiteral("inputKey"), item->key},
                                     {QStringLiteral("parameters"), item->viewParameters}}));
    QQuickItem *button = harness->item(QStringLiteral("option0"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(harness->waitUntil([&] { return button->width() > 40 && button->opacity() > 0.99; })) << "the button has room";
    const double w = harness->window()->width();
    EXPECT_NEAR(button->mapToScene(QPointF(button->width(), 0)).x(), w - 12 * w / 360, 1) << "at the end of its row";
    harness->click(QStringLiteral("option0"));
    ASSERT_TRUE(harness->waitUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, std::vector<QString>{QStringLiteral("continue")});
}

}  // namespace coach_small_views_test
