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
#include <QPointer>
#include <QQuickItem>
#include <QLocale>
#include <QStandardPaths>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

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
    const int result = RUN_ALL_TESTS();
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
