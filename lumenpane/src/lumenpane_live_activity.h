#pragma once

// The one widget of the bundle: the Live Activity configuration. Given an
// activity's attributes it reads the shared suite and says which view draws
// the lock screen and each Dynamic Island presentation.

#include "activity_content.h"
#include "shared_suite.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace lumenpane {

enum class Presentation { lockScreen, expanded, compactLeading, compactTrailing, minimal };
inline constexpr std::array<Presentation, 5> kPresentations{
    Presentation::lockScreen, Presentation::expanded, Presentation::compactLeading, Presentation::compactTrailing,
    Presentation::minimal};
QString toString(Presentation presentation);  // "lock_screen", "expanded", ...

// The Dynamic Island: its four presentations.
struct DynamicIsland {
    QUrl expanded;
    QUrl compactLeading;
    QUrl compactTrailing;
    QUrl minimal;
};

class LumenpaneLiveActivity {
public:
    explicit LumenpaneLiveActivity(QString suitePath);

    // The suite, created on first use and kept for the life of the process.
    SharedSuite &suite();

    // Every running activity with its values, from one snapshot of the suite.
    // Throws SuiteError; activities that cannot be read go to `warnings`.
    std::vector<ActivityContent> readActivities(QStringList *warnings = nullptr);

    // The lock-screen builder: the onboarding view or the workout view.
    static QUrl lockScreen(ActivityKind kind);
    // The Dynamic Island builder.
    static DynamicIsland dynamicIsland(ActivityKind kind);
    // The view of one presentation.
    static QUrl view(ActivityKind kind, Presentation presentation);

private:
    QString suitePath_;
    std::once_flag suiteOnce_;
    std::unique_ptr<SharedSuite> suite_;
};

}  // namespace lumenpane
