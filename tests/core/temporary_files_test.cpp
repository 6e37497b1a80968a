#include "core/temporary_files.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace temporary_files_test {

using namespace korvella;

namespace {
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void plant(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}
}  // namespace

TEST(TemporaryFolder, PrivateToTheUser) {
    const QString folder = appTemporaryFolder();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(appTemporaryFolder(), folder);  // one per run
}

TEST(SaveTemporaryImage, PlainNameKeepsItsFormAndReplacesAnEarlierFile) {
    const QString folder = appTemporaryFolder();
    const QString first = test::awaitTask(saveTemporaryImage(QByteArray("one"), QStringLiteral("progress photo")));
    EXPECT_EQ(first, folder + QStringLiteral("/progress photo.png"));
    const QString second = test::awaitTask(saveTemporaryImage(QByteArray("two"), QStringLiteral("progress photo")));
    EXPECT_EQ(second, first);
    EXPECT_EQ(readAll(second), QByteArray("two"));
}

TEST(SaveTemporaryImage, NamesThatWouldLeaveTheFolderStayInside) {
    const QString folder = appTemporaryFolder();
    const QString parent = QFileInfo(folder).absolutePath();
    // Files where the names, taken literally, would write or delete.
    const QString planted = QStringLiteral("planted%1").arg(QCoreApplication::applicationPid());
    const QString outsideX = parent + QLatin1Char('/') + planted + QStringLiteral(".png");
    plant(outsideX, "planted");
    QDir(folder).mkpath(QStringLiteral("a"));
    plant(folder + QStringLiteral("/a/b.png"), "nested");

    const std::pair<QString, QString> cases[] = {{QStringLiteral("../") + planted, planted + QStringLiteral(".png")},
                                                 {QStringLiteral("a/b"), QStringLiteral("ab.png")},
                                                 {QStringLiteral("..\\..\\y"), QStringLiteral("y.png")},
                                                 {QStringLiteral("x") + QChar(0) + QStringLiteral("y"), QStringLiteral("xy.png")}};
    for (const auto &[name, file] : cases) {
        const QString path = test::awaitTask(saveTemporaryImage(QByteArray("image"), name));
        EXPECT_EQ(path, folder + QLatin1Char('/') + file) << name.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("image"));
    }
    EXPECT_EQ(readAll(outsideX), QByteArray("planted"));
    EXPECT_EQ(readAll(folder + QStringLiteral("/a/b.png")), QByteArray("nested"));
    QFile::remove(outsideX);

    // Nothing left of the name: a new unique name, still inside.
    for (const char *empty : {".", "", "..", "/"}) {
        const QString path = test::awaitTask(saveTemporaryImage(QByteArray("anon"), QString::fromLatin1(empty)));
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << empty;
        EXPECT_TRUE(path.endsWith(QStringLiteral(".png")));
        EXPECT_GT(QFileInfo(path).completeBaseName().size(), 8) << empty;
        EXPECT_EQ(readAll(path), QByteArray("anon"));
    }
}

TEST(SaveTemporaryImage, FileErrorsComeOutOfTheTask) {
    const QString folder = appTemporaryFolder();
    // A folder where the file should go cannot be replaced by a file.
    QDir(folder).mkpath(QStringLiteral("taken.png"));
    EXPECT_THROW(test::awaitTask(saveTemporaryImage(QByteArray("x"), QStringLiteral("taken"))), std::runtime_error);
    // A name too long for the file system.
    EXPECT_THROW(test::awaitTask(saveTemporaryImage(QByteArray("x"), QString(300, QLatin1Char('n')))),
                 std::runtime_error);
}

}  // namespace temporary_files_test
