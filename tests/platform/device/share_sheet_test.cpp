// The desktop share sheet, answered through its window.

#include "platform/device/share_sheet.h"

#include "support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace korvella::share_sheet_test {
namespace {

using test::awaitTask;

void writeFile(const QString &path, const QByteArray &data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(target.isValid());
        card = source.filePath(QStringLiteral("card.png"));
        chart = source.filePath(QStringLiteral("chart.png"));
        writeFile(card, "card-bytes");
        writeFile(chart, "chart-bytes");
    }

    // Shares through the window, pressing `button` after typing `folder`; the
    // press comes on the next turn, while the sheet waits, as a person's does.
    ShareResult shareWith(const char *button, const QString &folder, QStringList files, QObject **seen = nullptr) {
        DesktopShareSheet sheet([&](QObject *window) {
            if (seen) *seen = window;
            seenX = window->property("x").toInt();
            seenY = window->property("y").toInt();
            if (auto *field = window->findChild<QObject *>(QStringLiteral("shareFolderField")))
                field->setProperty("text", folder);
            QObject *b = window->findChild<QObject *>(QString::fromLatin1(button));
            ASSERT_NE(b, nullptr);
            QMetaObject::invokeMethod(b, "clicked", Qt::QueuedConnection);
        });
        return awaitTask(sheet.share(ShareRequest{files, QStringLiteral("My workout"), QRectF(40, 60, 20, 10)}));
    }

    QTemporaryDir source;
    QTemporaryDir target;
    int seenX = -1;
    int seenY = -1;
    QString card;
    QString chart;
};

TEST_F(DesktopShareSheetTest, SavingCopiesTheFilesIntoTheChosenFolderWithoutReplacingAny) {
    const ShareResult first = shareWith("shareSaveButton", target.path(), {card, chart});
    EXPECT_EQ(first.status, ShareResultStatus::success);
    EXPECT_EQ(first.raw, target.path());
    const ShareResult second =
        shareWith("shareSaveButton", QUrl::fromLocalFile(target.path()).toString(), {card});  // a file: URL too
    EXPECT_EQ(second.status, ShareResultStatus::success);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("card (1).png"), QStringLiteral("card.png"), QStringLiteral("chart.png")}));
    QFile copy(target.filePath(QStringLiteral("card (1).png")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("card-bytes"));
}

TEST_F(DesktopShareSheetTest, CancellingIsDismissedAndTheWindowSitsAtTheOrigin) {
    QObject *window = nullptr;
    const ShareResult result = shareWith("shareCancelButton", target.path(), {card}, &window);
    EXPECT_EQ(result.status, ShareResultStatus::dismissed);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(seenX, 40);  // the origin's left, below its bottom
    EXPECT_EQ(seenY, 70);
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DesktopShareSheetTest, AMissingFileOrFolderIsAnError) {
    EXPECT_THROW(shareWith("shareSaveButton", target.path(), {source.filePath(QStringLiteral("gone.png"))}),
                 std::runtime_error);
    EXPECT_THROW(shareWith("shareSaveButton", target.filePath(QStringLiteral("nowhere")), {card}), std::runtime_error);
}

TEST(ShareQuestion, ShowsTheFilesAndSubjectAndTakesTheFirstAnswer) {
    ShareQuestion question({QStringLiteral("card.png")}, QStringLiteral("Subject"));
    int saves = 0;
    int cancels = 0;
    QObject::connect(&question, &ShareQuestion::saveRequested, [&] { ++saves; });
    QObject::connect(&question, &ShareQuestion::cancelled, [&] { ++cancels; });
    question.saveTo(QString());  // nothing chosen: no answer yet
    EXPECT_FALSE(question.isAnswered());
    question.saveTo(QStringLiteral("/tmp"));
    question.cancel();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(cancels, 0);
}

}  // namespace
}  // namespace korvella::share_sheet_test
