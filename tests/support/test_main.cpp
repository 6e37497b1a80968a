// Test entry: a headless Qt application, a fixed locale, and test-mode paths.
//
// A test program holds the tests of several folders (one program per label,
// tests/CMakeLists.txt). KORVELLA_TEST_SOURCES, a comma-separated list of
// test files by their path from the repository (tests/core/json_test.cpp),
// keeps the cases written in those files only: CTest lists and runs each
// korvella_test() call's cases through it.

#include "core/posted_events_drain.h"
#include "platform/cloud/rest/rest_http.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickItem>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from) parts.emplace_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

// GoogleTest's glob: `*` any run of characters, `?` one character.
bool globMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool anyMatches(std::string_view patterns, std::string_view name) {
    for (const std::string &pattern : split(patterns, ':')) {
        if (globMatches(pattern, name)) return true;
    }
    return false;
}

// GoogleTest's filter: positive patterns, then `-` and negative ones.
bool filterMatches(std::string_view filter, std::string_view name) {
    const std::size_t dash = filter.find('-');
    const std::string_view positive = filter.substr(0, dash);
    const std::string_view negative = dash == std::string_view::npos ? std::string_view() : filter.substr(dash + 1);
    return (positive.empty() ? true : anyMatches(positive, name)) && !anyMatches(negative, name);
}

bool writtenIn(const std::vector<std::string> &sources, std::string_view file) {
    for (const std::string &source : sources) {
        if (file == source) return true;
        if (file.size() > source.size() && file.ends_with(source) && file[file.size() - source.size() - 1] == '/') {
            return true;
        }
    }
    return false;
}

// Narrows the filter to the cases written in `sources`.
void keepCasesOf(const std::vector<std::string> &sources) {
    const std::string filter = GTEST_FLAG_GET(filter);
    std::string kept;
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite &suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo &info = *suite.GetTestInfo(j);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (writtenIn(sources, info.file()) && filterMatches(filter, name)) {
                if (!kept.empty()) kept += ':';
                kept += name;
            }
        }
    }
    GTEST_FLAG_SET(filter, kept.empty() ? std::string("-*") : kept);
}

// The roads through the app (the in-app tests and the journeys) fail on any
// warning or error of the QML engine: a TypeError, a binding that could not
// be assigned or a missing property means a view that does not do what it
// shows. The messages are recorded while such a case runs and printed after
// it; the program then ends with a failure.
class QmlMessageGuard : public testing::EmptyTestEventListener {
public:
    static void install() {
        previous_ = qInstallMessageHandler(&QmlMessageGuard::handle);
        testing::UnitTest::GetInstance()->listeners().Append(new QmlMessageGuard);
    }
    static bool failed() { return failed_; }

    // QML's own messages name a .qml file and line, or come in its categories.
    static bool fromQml(const QMessageLogContext &context, const QString &message) {
        const std::string_view category = context.category ? context.category : "";
        return category == "qml" || category == "js" || category.starts_with("qt.qml") ||
               message.contains(QLatin1String(".qml:"));
    }

    void OnTestStart(const testing::TestInfo &info) override {
        const std::string_view file = info.file() ? info.file() : "";
        QMutexLocker lock(&mutex_);
        guarded_ = file.ends_with("_in_the_app_test.cpp") || file.find("tests/journey/") != std::string_view::npos;
        seen_.clear();
    }
    void OnTestEnd(const testing::TestInfo &info) override {
        QMutexLocker lock(&mutex_);
        if (guarded_ && !seen_.isEmpty()) {
            std::fprintf(stderr, "[  QML     ] %s.%s: the QML engine reported %d message(s):\n", info.test_suite_name(),
                         info.name(), int(seen_.size()));
            for (const QString &line : std::as_const(seen_)) std::fprintf(stderr, "    %s\n", qPrintable(line));
            failed_ = true;
        }
        guarded_ = false;
        seen_.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml(context, message)) {
            QMutexLocker lock(&mutex_);
            if (guarded_) seen_ << message;
        }
        if (previous_) previous_(type, context, message);
        else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline QMutex mutex_;
    static inline bool guarded_ = false;
    static inline bool failed_ = false;
    static inline QStringList seen_;
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char *sources = std::getenv("KORVELLA_TEST_SOURCES"); sources && *sources) {
        keepCasesOf(split(sources, ','));
    }
    // Listing the cases needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // GL tests run on the X server xvfb-run provides; the rest headless.
    const bool gl = qEnvironmentVariableIsSet("KORVELLA_GL_TEST");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", gl ? "xcb" : "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    if (!gl) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QStandardPaths::setTestModeEnabled(true);
    // No test reaches a host outside this machine.
    korvella::RestHttp::setLoopbackOnly(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    QmlMessageGuard::install();
    int result = RUN_ALL_TESTS();
    if (QmlMessageGuard::failed() && result == 0) result = 1;
    // List delegates left parented to the application when their list went
    // mid-incubation are deleted while it still exists: laying out their
    // texts on the way needs its font database.
    QList<QPointer<QQuickItem>> leftItems;
    for (QObject *child : app.children()) {
        if (auto *item = qobject_cast<QQuickItem *>(child)) leftItems << item;
    }
    for (const QPointer<QQuickItem> &item : leftItems) delete item.data();
    // Programs that play media on the real scene graph leave queued frames
    // that hang the application's teardown (core/posted_events_drain.h).
    // Headless programs skip it: what their cases leave queued for objects
    // they leaked is not to run after the cases have ended.
    if (gl || qEnvironmentVariableIsSet("KORVELLA_DRAIN_AT_EXIT")) korvella::drainPostedEvents();
    return result;
}
