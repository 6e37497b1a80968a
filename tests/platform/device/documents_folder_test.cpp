#include "platform/device/documents_folder.h"

#include "features/body/domain/photo_analysis_service_protocol.h"
#include "support/app_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace documents_folder_test {

using namespace korvella;

const QString kPhotoName = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e.jpg");
const QString kOtherName = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg");

class DocumentsFolderTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        documents = DocumentsFolder::prepare(dir.path());
        ASSERT_TRUE(QDir().mkpath(documents->progressPhotosPath()));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("outside"))));
        ASSERT_TRUE(QDir().mkpath(documents->path() + QStringLiteral("/secret")));
    }
    QString inPhotos(const QString &name) const { return documents->progressPhotosPath() + QLatin1Char('/') + name; }
    static void write(const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
    }

    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> documents;
};

struct CheckCase {
    const char *name;
    // Makes what the case needs and gives the recorded path.
    std::function<QString(DocumentsFolderTest &)> arrange;
    bool accepted;
};
void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

const CheckCase kChecks[] = {
    {"FileInside",
     [](DocumentsFolderTest &t) {
         const QString path = t.inPhotos(kPhotoName);
         DocumentsFolderTest::write(path);
         return path;
     },
     true},
    {"UpperCaseUuid",
     [](DocumentsFolderTest &t) {
         QString name = kPhotoName.toUpper();
         const QString path = t.inPhotos(name.replace(QStringLiteral(".JPG"), QStringLiteral(".jpg")));
         DocumentsFolderTest::write(path);
         return path;
     },
     true},
    {"DotDotLeavesTheFolder",
     [](DocumentsFolderTest &t) {
         auto &c = t;
         DocumentsFolderTest::write(c.documents->path() + QStringLiteral("/secret/") + kPhotoName);
         return c.documents->progressPhotosPath() + QStringLiteral("/../secret/") + kPhotoName;
     },
     false},
    {"LinkInsidePointingOutside",
     [](DocumentsFolderTest &t) {
         auto &c = t;
         const QString target = c.dir.filePath(QStringLiteral("outside/") + kOtherName);
         DocumentsFolderTest::write(target);
         const QString link = c.inPhotos(kPhotoName);
         EXPECT_TRUE(QFile::link(target, link));
         return link;
     },
     false},
    {"LinkInsideToAPhotoInside",
     [](DocumentsFolderTest &t) {
         auto &c = t;
         DocumentsFolderTest::write(c.inPhotos(kOtherName));
         const QString link = c.inPhotos(kPhotoName);
         EXPECT_TRUE(QFile::link(c.inPhotos(kOtherName), link));
         return link;
     },
     true},
    {"MissingFile", [](DocumentsFolderTest &t) { return t.inPhotos(kPhotoName); }, false},
    {"RelativePath",
     [](DocumentsFolderTest &t) {
         DocumentsFolderTest::write(t.inPhotos(kPhotoName));
         return QStringLiteral("progress_photos/") + kPhotoName;
     },
     false},
    {"NameIsNoUuid",
     [](DocumentsFolderTest &t) {
         const QString path = t.inPhotos(QStringLiteral("holiday.jpg"));
         DocumentsFolderTest::write(path);
         return path;
     },
     false},
    {"NotAJpegName",
     [](DocumentsFolderTest &t) {
         QString name = kPhotoName;
         const QString path = t.inPhotos(name.replace(QStringLiteral(".jpg"), QStringLiteral(".png")));
         DocumentsFolderTest::write(path);
         return path;
     },
     false},
    {"InASubfolder",
     [](DocumentsFolderTest &t) {
         auto &c = t;
         EXPECT_TRUE(QDir().mkpath(c.inPhotos(QStringLiteral("sub"))));
         const QString path = c.inPhotos(QStringLiteral("sub/") + kPhotoName);
         DocumentsFolderTest::write(path);
         return path;
     },
     false},
    {"AFolderNamedAsAPhoto",
     [](DocumentsFolderTest &t) {
         const QString path = t.inPhotos(kPhotoName);
         EXPECT_TRUE(QDir().mkpath(path));
         return path;
     },
     false},
    {"Empty", [](DocumentsFolderTest &) { return QString(); }, false},
};

class PhotoFileCheck : public DocumentsFolderTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PhotoFileCheck, AcceptsOnlyPhotoFilesInsideTheFolder) {
    const CheckCase &c = GetParam();
    const QString recorded = c.arrange(*this);
    const std::optional<QString> file = documents->progressPhotoFile(recorded);
    EXPECT_EQ(file.has_value(), c.accepted) << recorded.toStdString();
    if (file) {
        EXPECT_EQ(QFileInfo(*file).absolutePath(), QFileInfo(documents->progressPhotosPath()).canonicalFilePath());
    }
}
INSTANTIATE_TEST_SUITE_P(Table, PhotoFileCheck, ::testing::ValuesIn(kChecks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DocumentsFolderPrepare, MakesThePrivateFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString expected = dir.filePath(QStringLiteral("documents"));
    ASSERT_TRUE(QDir().mkpath(expected));
    ASSERT_EQ(::chmod(QFile::encodeName(expected).constData(), 0755), 0);
    const auto documents = DocumentsFolder::prepare(dir.path());
    EXPECT_EQ(documents->path(), expected);
    EXPECT_EQ(documents->progressPhotosPath(), expected + QStringLiteral("/progress_photos"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Without a photo folder nothing passes.
    EXPECT_FALSE(documents->progressPhotoFile(expected + QStringLiteral("/progress_photos/") + kPhotoName));
}

// The app's registry makes the folder in its data folder, and the photo
// analysis beside it.
TEST(DocumentsFolderRegistry, LivesInTheDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    korvella::test::AppRegistry registry(dir.path());
    const auto documents = registry.get<DocumentsFolder>();
    ASSERT_TRUE(documents);
    EXPECT_EQ(documents->path(), dir.filePath(QStringLiteral("documents")));
    EXPECT_TRUE(QFileInfo(documents->path()).isDir());
    EXPECT_TRUE(registry.get<PhotoAnalysisServiceProtocol>());
}

}  // namespace documents_folder_test
