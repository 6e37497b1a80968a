// The welcome overlay shown over a page, drawn with the OpenGL scene graph
// (its blur): the barrier keeps it open, "Next" moves a page, "Let's go!" and
// "Skip" close it and mark the sequence, the title's line break gives two
// centred lines, the coach's view loads awake or leaves an empty square.
// Screenshots of the first and last steps, left to right and right to left.

#include "features/welcome/welcome_overlay.h"
#include "l10n/translations.h"
#include "support/locale_scopes.h"
#include "support/prefs_on_virtual_time.h"
#include "support/view_harness.h"

#include "core/async.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace korvella::test {
namespace {

const char *kPage = R"(import QtQuick
Item {
    Rectangle {
        anchors.fill: parent
        color: "#10121F"
        Column {
            x: 20; y: 100; spacing: 16
            Repeater {
                model: ["Workout Plan", "Nutrition", "Achievements", "Body"]
                Rectangle {
                    required property string modelData
                    width: 350; height: 120; radius: 20; color: "#2D2D68"
                    Text { anchors.centerIn: parent; text: parent.modelData; color: "white"; font.pixelSize: 24; textFormat: Text.PlainText }
                }
            }
        }
    }
}
)";

const QString kCharacter = QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/SpotCharacter.qml");

class WelcomeOverlayGlTest : public PrefsOnVirtualTimeTest {
protected:
    void showOver(WelcomeSequence sequence, QUrl character = QUrl(kCharacter)) {
        harness = std::make_unique<ViewHarness>();
        ASSERT_TRUE(harness->loadSource(kPage));
        harness->resize(390, 844);
        auto *host = qobject_cast<QQuickItem *>(harness->root());
        overlay = std::make_unique<WelcomeOverlay>(WelcomeOverlay::Services{
            .engine = &harness->engine(),
            .host = [host] { return host; },
            .prefs = &prefs,
            .haptics = &harness->haptics(),
            .characterView = std::move(character)});
        done = std::make_shared<bool>(false);
        runDetached(
            [o = overlay.get(), sequence, d = done]() -> QCoro::Task<void> {
                co_await o->show(sequence);
                *d = true;
            },
            QStringLiteral("welcome overlay test"));
        ASSERT_TRUE(harness->waitUntil([this] { return model() && card() && card()->opacity() == 1.0; }));
    }
    QQuickItem *item(const char *name) const { return harness->item(QLatin1String(name)); }
    QQuickItem *card() const { return item("welcomeCard"); }
    WelcomeOverlayModel *model() const {
        QQuickItem *o = item("welcomeOverlay");
        return o ? o->property("model").value<WelcomeOverlayModel *>() : nullptr;
    }
    QQuickItem *step(int index, const char *part) const {
        return ViewHarness::findIn(harness->item(QStringLiteral("welcomeStep%1").arg(index)), QLatin1String(part));
    }
    void clickNextTo(int page) {
        while (model()->currentPage() < page) {
            const int next = model()->currentPage() + 1;
            harness->click(QStringLiteral("welcomeButtonArea"));
            ASSERT_TRUE(harness->waitUntil([&] {
                return model()->currentPage() == next && item("welcomePager")->property("position").toDouble() == next;
            }));
        }
    }
    void TearDown() override {
        overlay.reset();
        harness.reset();
        PrefsOnVirtualTimeTest::TearDown();
    }

    std::unique_ptr<ViewHarness> harness;
    std::unique_ptr<WelcomeOverlay> overlay;
    std::shared_ptr<bool> done;
};

TEST_F(WelcomeOverlayGlTest, TheHomeWelcomeFromItsFirstStepToLetsGo) {
    showOver(WelcomeSequence::homeWelcome());
    // The welcome page's title: two centred lines.
    QQuickItem *title = step(0, "welcomeTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("lineCount").toInt(), 2);
    EXPECT_EQ(title->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_FALSE(step(0, "welcomeEmojiCircle")->isVisible());
    EXPECT_EQ(harness->text(QStringLiteral("welcomeButtonLabel")), QStringLiteral("Next"));
    EXPECT_EQ(harness->text(QStringLiteral("welcomeSkip")), QStringLiteral("Skip"));
    EXPECT_EQ(item("welcomeDot0")->width() > item("welcomeDot1")->width(), true);
    harness->screenshot(QStringLiteral("welcome_overlay_first_ltr"));

    // A tap on the barrier, outside the card, closes nothing.
    harness->clickAt(QPointF(10, 10));
    QTest::qWait(400);
    EXPECT_FALSE(model()->isDismissed());
    EXPECT_FALSE(*done);

    clickNextTo(1);
    EXPECT_TRUE(step(1, "welcomeEmojiCircle")->isVisible());
    EXPECT_EQ(step(1, "welcomeEmoji")->property("text").toString(), QString::fromUtf8("\U0001F3CB"));
    QTest::qWait(450);
    harness->screenshot(QStringLiteral("welcome_overlay_emoji_ltr"));
    clickNextTo(5);
    // The label changes half-way through its fade.
    EXPECT_TRUE(harness->waitUntil(
        [&] { return harness->text(QStringLiteral("welcomeButtonLabel")) == QStringLiteral("Let's go!"); }));
    // The coach, awake, in its 100-point square.
    QQuickItem *loader = step(5, "welcomeVisualLoader");
    ASSERT_TRUE(harness->waitUntil([&] { return loader->property("item").value<QObject *>() != nullptr; }));
    EXPECT_TRUE(loader->property("item").value<QObject *>()->property("activated").toBool());
    EXPECT_NEAR(step(5, "welcomeVisual")->width(), 100 * harness->scale().width, 0.5);
    QTest::qWait(450);  // the accent's and the label's animations
    harness->screenshot(QStringLiteral("welcome_overlay_last_ltr"));

    harness->click(QStringLiteral("welcomeButtonArea"));
    ASSERT_TRUE(harness->waitUntil([&] { return *done; }));
    EXPECT_EQ(prefs.getBool(QStringLiteral("welcome_sequence_seen_home_welcome_v1")), std::optional<bool>(true));
    EXPECT_FALSE(prefs.getBool(QStringLiteral("welcome_sequence_seen_whats_new_v1")).has_value());
    EXPECT_TRUE(harness->waitUntil([&] { return item("welcomeOverlay") == nullptr; }));
}

TEST_F(WelcomeOverlayGlTest, RightToLeftWithSkipOnTheFirstStep) {
    AppLocaleScope arabic(QStringLiteral("ar"));
    showOver(WelcomeSequence::whatsNew());
    EXPECT_TRUE(model()->rightToLeft());
    EXPECT_EQ(harness->text(QStringLiteral("welcomeSkip")), Translations().skip());
    // "Skip" sits at the start of a mirrored card: its left.
    EXPECT_LT(item("welcomeSkip")->mapToItem(card(), QPointF(0, 0)).x(), card()->width() / 2);
    harness->screenshot(QStringLiteral("welcome_overlay_first_rtl"));
    clickNextTo(4);
    // The page shown is the one inside the card.
    QQuickItem *last = harness->item(QStringLiteral("welcomeStep4"));
    EXPECT_NEAR(last->x(), 0, 0.5);
    QTest::qWait(450);
    harness->screenshot(QStringLiteral("welcome_overlay_last_rtl"));

    // Back to the first step by swiping, then "Skip".
    model()->setCurrentPage(0);
    harness->click(QStringLiteral("welcomeSkipArea"));
    ASSERT_TRUE(harness->waitUntil([&] { return *done; }));
    EXPECT_EQ(prefs.getBool(QStringLiteral("welcome_sequence_seen_whats_new_v1")), std::optional<bool>(true));
    EXPECT_FALSE(prefs.getBool(QStringLiteral("welcome_sequence_seen_home_welcome_v1")).has_value());
}

TEST_F(WelcomeOverlayGlTest, ACharacterThatCannotLoadLeavesAnEmptySquare) {
    showOver(WelcomeSequence::whatsNew(), QUrl(QStringLiteral("qrc:/qt/qml/Korvella/no_such_character.qml")));
    QQuickItem *loader = step(4, "welcomeVisualLoader");
    ASSERT_TRUE(harness->waitUntil([&] { return loader->property("status").toInt() == 3; }));  // Loader.Error
    EXPECT_EQ(loader->property("item").value<QObject *>(), nullptr);
    EXPECT_NEAR(step(4, "welcomeVisual")->height(), 100 * harness->scale().width, 0.5);
    model()->dismiss();
    ASSERT_TRUE(harness->waitUntil([&] { return *done; }));
}

}  // namespace
}  // namespace korvella::test
