// The gallery sections of the sheets and the pickers load offscreen without
// a QML warning, 360 wide with a height of their own.

#include "support/view_harness.h"

#include <QDir>
#include <QQmlError>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

namespace sheets_gallery_sections_test {

namespace {

QByteArray sectionView(const char *section) {
    const QString dir = QDir::cleanPath(QStringLiteral(KORVELLA_TEST_DATA) + "/../gallery/sections");
    return "import QtQuick\nimport \"" + QUrl::fromLocalFile(dir).toString().toUtf8() + "\"\nItem {\n " + section +
           " { objectName: \"section\" }\n}";
}

}  // namespace

TEST(GallerySections, LoadWithoutWarnings) {
    for (const char *section : {"SheetsSection", "PickersSection"}) {
        QList<QQmlError> warnings;   // outlives the engine, which may warn as it goes
        korvella::test::ViewHarness view;
        QObject::connect(&view.engine(), &QQmlEngine::warnings,
                         [&](const QList<QQmlError> &w) { warnings += w; });
        {
            // A section that does not compile is reported here, before the
            // view is made of it.
            QQmlComponent check(&view.engine());
            check.setData(sectionView(section), QUrl(QStringLiteral("file:///test/Section.qml")));
            ASSERT_TRUE(check.isReady()) << section << ": " << check.errorString().toStdString();
        }
        ASSERT_TRUE(view.loadSource(sectionView(section))) << section;
        view.resize(360, 1400);
        QCoreApplication::processEvents();
        auto *item = view.item("section");
        ASSERT_NE(item, nullptr) << section;
        EXPECT_DOUBLE_EQ(item->width(), 360) << section;
        EXPECT_GT(item->implicitHeight(), 300) << section;
        for (const auto &w : warnings) ADD_FAILURE() << section << ": " << w.toString().toStdString();
        view.screenshot(QString::fromLatin1(section));
    }
}

}  // namespace sheets_gallery_sections_test
