#include "app_group_location.h"

#include <QDir>
#include <QStandardPaths>

namespace lumenpane {

QString AppGroupLocation::folder() const { return QDir(groupsDir).filePath(groupId); }

QString AppGroupLocation::suitePath() const {
    return QDir(folder()).filePath(QLatin1String(kSuiteFileName));
}

bool AppGroupLocation::isValidGroupId(const QString &groupId) {
    if (groupId.isEmpty() || groupId.size() > 255 || groupId.startsWith(QLatin1Char('.'))) return false;
    for (QChar c : groupId) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                        c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!ok) return false;
    }
    return true;
}

std::optional<AppGroupLocation> AppGroupLocation::fromEnvironment(QString *error) {
    AppGroupLocation location;
    location.groupId = qEnvironmentVariable("KORVELLA_APP_GROUP", QLatin1String(kDefaultGroupId));
    location.groupsDir = qEnvironmentVariable("KORVELLA_APP_GROUPS_DIR");
    if (location.groupsDir.isEmpty()) {
        location.groupsDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("korvella/app-groups"));
    }
    if (!isValidGroupId(location.groupId)) {
        if (error) *error = QStringLiteral("the app group identifier \"%1\" is not a valid folder name").arg(location.groupId);
        return std::nullopt;
    }
    return location;
}

}  // namespace lumenpane
