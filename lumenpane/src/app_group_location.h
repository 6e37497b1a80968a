#pragma once

// Where the app group's shared suite lives. The group identifier and the folder
// that holds one folder per group are settings that the app reads as well:
//   KORVELLA_APP_GROUP       the group identifier (default kDefaultGroupId)
//   KORVELLA_APP_GROUPS_DIR  the folder of the groups (default: the user's
//                            generic data folder, "korvella/app-groups")
// The suite is one SQLite file, kSuiteFileName, in the group's own folder.

#include <QString>

#include <optional>

namespace lumenpane {

inline constexpr char kDefaultGroupId[] = "group.app.korvella.shared";
inline constexpr char kSuiteFileName[] = "shared_suite.sqlite";

struct AppGroupLocation {
    QString groupId;
    QString groupsDir;

    QString folder() const;     // groupsDir/groupId
    QString suitePath() const;  // folder()/kSuiteFileName

    // Reads the two settings; nullopt (with `error` set) when the group
    // identifier could escape the groups folder.
    static std::optional<AppGroupLocation> fromEnvironment(QString *error = nullptr);

    // A group identifier names one folder: letters, digits, '.', '-' and '_',
    // not starting with a dot, at most 255 characters.
    static bool isValidGroupId(const QString &groupId);
};

}  // namespace lumenpane
