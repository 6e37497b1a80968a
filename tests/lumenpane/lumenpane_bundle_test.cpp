// The program's three modes: dump, render and watch, in process and as a process.

#include "lumenpane_bundle.h"
#include "lumenpane/suite_fixture.h"
#include "support/screenshot_dir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumenpane::test {
namespace {

constexpr qint64 kNow = 1765000000000;
const QString kWorkout = QStringLiteral("0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9");
const QString kOnboarding = QStringLiteral("F0E1D2C3-B4A5-4697-8889-7A6B5C4D3E2F");

void fillTwoActivities(SuiteFixture &fixture) {
    const auto w = fixture.addActivity(kWorkout, 1);
    writeWorkout(fixture, w, kNow - 60000, 0, 0.5, QStringLiteral("Squat"), QStringLiteral("100 kg x 5"));
    const auto o = fixture.addActivity(kOnboarding, 2);
    fixture.setText(o, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    fixture.setInteger(o, QStringLiteral("onboarding_current_step"), 3);
    fixture.setInteger(o, QStringLiteral("onboarding_total_steps"), 21);
}

struct BundleRun {
    int code;
    QString out;
    QString err;
};

BundleRun runBundle(const QString &suitePath, const std::function<int(LumenpaneBundle &)> &mode) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    LumenpaneBundle bundle(suitePath, outStream, errStream);
    const int code = mode(bundle);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

TEST(LumenpaneBundle, DumpPrintsEachActivitysResolvedValues) {
    SuiteFixture fixture;
    fillTwoActivities(fixture);
    const BundleRun run = runBundle(fixture.suitePath(), [](LumenpaneBundle &b) { return b.dump(); });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QJsonArray list = QJsonDocument::fromJson(run.out.toUtf8()).object().value(QLatin1String("activities")).toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject().value(QLatin1String("id")).toString(), kWorkout);
    EXPECT_EQ(list[0].toObject().value(QLatin1String("values")).toObject().value(QLatin1String("current_set")).toString(),
              QStringLiteral("100 kg x 5"));
    const QJsonObject onboarding = list[1].toObject();
    EXPECT_EQ(onboarding.value(QLatin1String("kind")).toString(), QStringLiteral("onboarding"));
    EXPECT_EQ(onboarding.value(QLatin1String("values")).toObject().value(QLatin1String("onboarding_current_step")).toInteger(), 3);
    EXPECT_EQ(onboarding.value(QLatin1String("values")).toObject().value(QLatin1String("onboarding_setup_text")).toString(),
              QStringLiteral("Setup"));
}

TEST(LumenpaneBundle, RenderWritesOnePngPerActivityAndPresentation) {
    SuiteFixture fixture;
    fillTwoActivities(fixture);
    QTemporaryDir out;
    const QString dir = QDir(out.path()).filePath(QStringLiteral("pngs"));  // made when missing
    const BundleRun run = runBundle(fixture.suitePath(), [&](LumenpaneBundle &b) { return b.render(dir, kNow); });
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 10) << files.join(QLatin1Char(' ')).toStdString();
    for (const QString &id : {kWorkout, kOnboarding}) {
        for (const char *p : {"lock_screen", "expanded", "compact_leading", "compact_trailing", "minimal"}) {
            const QString file = id + QLatin1Char('_') + QLatin1String(p) + QStringLiteral(".png");
            EXPECT_TRUE(files.contains(file)) << file.toStdString();
            const QImage image(QDir(dir).filePath(file));
            EXPECT_FALSE(image.isNull()) << file.toStdString();
            EXPECT_GE(image.width(), 37) << file.toStdString();
        }
    }
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 10);
}

TEST(LumenpaneBundle, SuiteThatCannotBeReadWritesNothingAndSaysWhyOnce) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none/shared_suite.sqlite"));
    const QString out = dir.filePath(QStringLiteral("pngs"));
    const BundleRun render = runBundle(missing, [&](LumenpaneBundle &b) { return b.render(out, kNow); });
    EXPECT_EQ(render.code, 1);
    EXPECT_TRUE(render.out.isEmpty());
    EXPECT_EQ(render.err.count(QLatin1Char('\n')), 1) << render.err.toStdString();
    EXPECT_FALSE(QDir(out).exists());
    const BundleRun dump = runBundle(missing, [](LumenpaneBundle &b) { return b.dump(); });
    EXPECT_EQ(dump.code, 1);
    EXPECT_TRUE(dump.out.isEmpty());
}

// The program itself, on suites that are missing, damaged or locked.
struct ProcessCase {
    const char *name;
    const char *mode;
    const char *expectedLine;
};
void PrintTo(const ProcessCase &c, std::ostream *os) { *os << c.name; }
const ProcessCase kProcessCases[] = {
    {"MissingDump", "missing", "no shared suite at"},
    {"DamagedRender", "damaged", "is damaged"},
    {"LockedDump", "locked", "is locked"},
};
class LumenpaneProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(LumenpaneProcess, PrintsOneLineAndExitsWithoutCrashing) {
    const ProcessCase &c = GetParam();
    std::optional<SuiteFixture> fixture;
    QTemporaryDir groups;
    QString groupsDir = groups.path();
    if (QLatin1String(c.mode) != QLatin1String("missing")) {
        fixture.emplace();
        fillTwoActivities(*fixture);
        groupsDir = fixture->groupsDir();
        if (QLatin1String(c.mode) == QLatin1String("damaged")) {
            QFile f(fixture->suitePath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(QByteArray("garbage!").repeated(64));  // overwrites the header
        } else {
            fixture->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        }
    }
    QTemporaryDir out;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), groupsDir);
    env.insert(QStringLiteral("KORVELLA_APP_GROUP"), QStringLiteral("group.test"));
    process.setProcessEnvironment(env);
    const QStringList args = QLatin1String(c.name).endsWith(QLatin1String("Render"))
                                 ? QStringList{QStringLiteral("--render"), out.path(), QStringLiteral("--now"),
                                               QString::number(kNow)}
                                 : QStringList{QStringLiteral("--dump")};
    process.start(QStringLiteral(LUMENPANE_EXECUTABLE), args);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    const QStringList lines = QString::fromUtf8(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QStringLiteral("lumenpane:"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String(c.expectedLine))) << lines[0].toStdString();
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    if (fixture && QLatin1String(c.mode) == QLatin1String("locked")) fixture->exec(QStringLiteral("ROLLBACK"));
}
INSTANTIATE_TEST_SUITE_P(Table, LumenpaneProcess, ::testing::ValuesIn(kProcessCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LumenpaneProcess, RejectsAmbiguousModes) {
    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("--dump"), QStringLiteral("--watch")},
                                    QStringList{QStringLiteral("--dump"), QStringLiteral("--now"), QStringLiteral("5")},
                                    QStringList{QStringLiteral("--render"), QStringLiteral("/tmp/x"),
                                                QStringLiteral("--now"), QStringLiteral("soon")}}) {
        QProcess process;
        process.start(QStringLiteral(LUMENPANE_EXECUTABLE), args);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2) << args.join(QLatin1Char(' ')).toStdString();
    }
}

// Arguments that need no display are answered without one: a GUI
// application that cannot reach a display would abort the program.
struct NoDisplayCase {
    const char *name;
    QStringList args;
    int code;
    const char *expected;  // in stdout for code 0, else in stderr's one line
};
void PrintTo(const NoDisplayCase &c, std::ostream *os) { *os << c.name; }
const NoDisplayCase kNoDisplayCases[] = {
    {"Help", {QStringLiteral("--help")}, 0, "--render <DIR>"},
    {"Version", {QStringLiteral("--version")}, 0, "lumenpane 1.0"},
    {"UnknownOption", {QStringLiteral("--bogus")}, 2, "lumenpane: Unknown option 'bogus'."},
    {"NoArguments", {}, 2, "lumenpane: choose one of"},
    {"StrayArgument", {QStringLiteral("--dump"), QStringLiteral("extra")}, 2, "lumenpane: unexpected argument"},
};
class LumenpaneWithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(LumenpaneWithoutDisplay, AnswersAndExitsNormally) {
    const NoDisplayCase &c = GetParam();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));  // a platform that needs a display
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMENPANE_EXECUTABLE), c.args);
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_EQ(process.exitCode(), c.code);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList errLines =
        QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (c.code == 0) {
        EXPECT_TRUE(out.contains(QLatin1String(c.expected))) << out.toStdString();
        EXPECT_TRUE(errLines.isEmpty()) << errLines.join(QLatin1Char('\n')).toStdString();
    } else {
        EXPECT_TRUE(out.isEmpty());
        ASSERT_EQ(errLines.size(), 1) << errLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(errLines[0].startsWith(QLatin1String(c.expected))) << errLines[0].toStdString();
    }
}
INSTANTIATE_TEST_SUITE_P(Table, LumenpaneWithoutDisplay, ::testing::ValuesIn(kNoDisplayCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LumenpaneBundle, WatchRedrawsWhenTheSuiteChanges) {
    SuiteFixture fixture;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    LumenpaneBundle bundle(fixture.suitePath(), outStream, errStream);
    ASSERT_TRUE(bundle.startWatching());
    EXPECT_TRUE(bundle.entries().empty());

    const auto w = fixture.addActivity(kWorkout, 1);
    writeWorkout(fixture, w, kNow, 0, 0.5, QStringLiteral("Squat"), QStringLiteral("100 kg x 5"));
    QTRY_COMPARE_WITH_TIMEOUT(bundle.entries().size(), std::size_t(1), 5000);
    auto *model = qobject_cast<WorkoutViewModel *>(bundle.entries()[0]->viewModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->exerciseName(), QStringLiteral("Squat"));

    fixture.setText(w, QStringLiteral("current_exercise"), QStringLiteral("Deadlift"));
    QTRY_COMPARE_WITH_TIMEOUT(model->exerciseName(), QStringLiteral("Deadlift"), 5000);
    EXPECT_EQ(bundle.entries()[0]->viewModel(), model);  // same activity: updated in place
    QTest::qWait(100);
    bundle.watchWindow()->grabWindow().save(
        QDir(korvella::test::screenshotDir()).filePath(QStringLiteral("lumenpane_watch.png")));

    // A second activity: the list is built anew around the running one.
    const auto o = fixture.addActivity(kOnboarding, 2);
    fixture.setText(o, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    QTRY_COMPARE_WITH_TIMEOUT(bundle.entries().size(), std::size_t(2), 5000);
    EXPECT_EQ(bundle.entries()[1]->viewModel()->activityKind(), ActivityKind::onboarding);
    QTest::qWait(50);  // the old delegates go

    // The suite goes away: the window says why and shows nothing.
    QFile::remove(fixture.suitePath());
    bundle.refresh();
    EXPECT_TRUE(bundle.entries().empty());
    EXPECT_TRUE(bundle.watchWindow()->property("message").toString().contains(QLatin1String("no shared suite")));
    errStream.flush();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1);
}

}  // namespace
}  // namespace lumenpane::test
