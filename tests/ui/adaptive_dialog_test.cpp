// The kit's adaptive dialog: its answers, its barrier, the host it covers,
// and the view driven by taps.

#include "ui/adaptive_dialog.h"

#include "support/view_harness.h"

#include <qcoro/qcorotask.h>

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace adaptive_dialog_test {

using namespace korvella;
using korvella::test::ViewHarness;

namespace {

AdaptiveDialogRequest twoActions(bool barrierDismissible) {
    AdaptiveDialogRequest request;
    request.title = QStringLiteral("Delete account?");
    request.message = QStringLiteral("This removes every workout you logged.");
    request.actions = {{QStringLiteral("Cancel"), QStringLiteral("cancel"), false, true},
                       {QStringLiteral("Delete"), QStringLiteral("delete"), true, false}};
    request.barrierDismissible = barrierDismissible;
    return request;
}

// A host page with a root item and an overlay item, and a presenter over them.
struct Host {
    Host() {
        view.resize(390, 844);
        EXPECT_TRUE(view.loadSource(R"(
            import QtQuick
            Item {
                anchors.fill: parent
                Item { objectName: "rootHost"; anchors.fill: parent }
                Item { objectName: "overlayHost"; anchors.fill: parent; z: 1 }
            })"));
        presenter = std::make_unique<ItemAdaptiveDialogPresenter>(view.engine(), view.item(QStringLiteral("rootHost")),
                                                                  view.item(QStringLiteral("overlayHost")));
    }
    // Starts the dialog; the answer lands in `answer` once it ends.
    void show(AdaptiveDialogRequest request) {
        task = std::make_unique<QCoro::Task<void>>([](Host *self, AdaptiveDialogRequest r) -> QCoro::Task<void> {
            self->answer = co_await self->presenter->showAdaptiveDialog(std::move(r));
            self->done = true;
        }(this, std::move(request)));
    }
    ViewHarness view;
    std::unique_ptr<ItemAdaptiveDialogPresenter> presenter;
    std::unique_ptr<QCoro::Task<void>> task;
    std::optional<QString> answer;
    bool done = false;
};

}  // namespace

TEST(AdaptiveDialogController, AnswersTheChosenValueOnceAndTheBarrierOnlyWhenAllowed) {
    AdaptiveDialogController kept(twoActions(false));
    kept.tapBarrier();
    EXPECT_FALSE(kept.isFinished());
    kept.choose(5);  // out of range
    kept.choose(-1);
    EXPECT_FALSE(kept.isFinished());
    kept.choose(1);
    kept.choose(0);  // the first answer stands
    EXPECT_EQ(kept.answer(), QStringLiteral("delete"));

    AdaptiveDialogController dismissible(twoActions(true));
    dismissible.tapBarrier();
    EXPECT_TRUE(dismissible.isFinished());
    EXPECT_FALSE(dismissible.answer());

    AdaptiveDialogRequest custom = twoActions(false);
    custom.content = QUrl(QStringLiteral("qrc:/somewhere/Field.qml"));
    EXPECT_FALSE(AdaptiveDialogController(custom).hasMessage());  // the content replaces it
    EXPECT_TRUE(AdaptiveDialogController(custom).hasContent());
    EXPECT_FALSE(kept.hasContent());
    EXPECT_TRUE(kept.hasMessage());
    const QVariantMap second = kept.actions().at(1).toMap();
    EXPECT_EQ(second.value(QStringLiteral("label")), QStringLiteral("Delete"));
    EXPECT_TRUE(second.value(QStringLiteral("destructive")).toBool());
}

TEST(AdaptiveDialogView, TwoActionsOverTheRootAnswerTheTappedOneAndTheBarrierKeepsIt) {
    Host host;
    host.show(twoActions(false));
    ASSERT_TRUE(host.view.waitUntil([&] { return host.view.item(QStringLiteral("adaptiveDialog")) != nullptr; }));
    QQuickItem *dialog = host.view.item(QStringLiteral("adaptiveDialog"));
    EXPECT_EQ(dialog->parentItem(), host.view.item(QStringLiteral("rootHost")));
    EXPECT_EQ(host.view.text(QStringLiteral("adaptiveDialogTitle")), QStringLiteral("Delete account?"));
    EXPECT_TRUE(host.view.isVisible(QStringLiteral("adaptiveDialogMessage")));
    EXPECT_FALSE(host.view.isVisible(QStringLiteral("adaptiveDialogContent")));
    host.view.screenshot(QStringLiteral("adaptive_dialog_two_actions"));

    // A tap on the barrier (top left, off the card) does nothing here.
    host.view.clickAt(QPointF(10, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.done);
    host.view.click(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_TRUE(host.view.waitUntil([&] { return host.done; }));
    EXPECT_EQ(host.answer, QStringLiteral("delete"));
    EXPECT_TRUE(host.view.waitUntil([&] { return host.view.item(QStringLiteral("adaptiveDialog")) == nullptr; }));
}

TEST(AdaptiveDialogView, ADismissingBarrierOverTheOverlayAnswersNone) {
    Host host;
    AdaptiveDialogRequest request = twoActions(true);
    request.navigator = DialogNavigator::overlay;
    request.actions.push_back({QStringLiteral("Later"), QStringLiteral("later")});
    host.show(request);
    ASSERT_TRUE(host.view.waitUntil([&] { return host.view.item(QStringLiteral("adaptiveDialog")) != nullptr; }));
    EXPECT_EQ(host.view.item(QStringLiteral("adaptiveDialog"))->parentItem(),
              host.view.item(QStringLiteral("overlayHost")));
    // Three actions stand one under the other.
    EXPECT_GT(host.view.item(QStringLiteral("adaptiveDialogAction:2"))->mapToScene({0, 0}).y(),
              host.view.item(QStringLiteral("adaptiveDialogAction:1"))->mapToScene({0, 0}).y());
    host.view.screenshot(QStringLiteral("adaptive_dialog_three_actions"));
    // A tap on the card is not a tap on the barrier.
    host.view.click(QStringLiteral("adaptiveDialogTitle"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.done);
    host.view.clickAt(QPointF(10, 10));
    ASSERT_TRUE(host.view.waitUntil([&] { return host.done; }));
    EXPECT_FALSE(host.answer);
}

TEST(AdaptiveDialogView, TheHostGoingAwayAnswersNone) {
    Host host;
    host.show(twoActions(false));
    ASSERT_TRUE(host.view.waitUntil([&] { return host.view.item(QStringLiteral("adaptiveDialog")) != nullptr; }));
    delete host.view.item(QStringLiteral("rootHost"));
    ASSERT_TRUE(host.view.waitUntil([&] { return host.done; }));
    EXPECT_FALSE(host.answer);
}

}  // namespace adaptive_dialog_test
