#include "features/assistant/view/coach_view_registry.h"

#include "core/korvella_logger.h"

namespace korvella {

CoachViewRegistry::CoachViewRegistry(QObject *parent) : QObject(parent) {}

void CoachViewRegistry::registerView(const QString &name, CoachViewEntry entry) {
    entries_.insert(name, std::move(entry));
    warned_.remove(name);
}

const CoachViewEntry *CoachViewRegistry::entry(const QString &name) const {
    const auto it = entries_.constFind(name);
    if (it != entries_.constEnd()) return &*it;
    if (!warned_.contains(name)) {
        warned_.insert(name);
        KorvellaLogger::log(QStringLiteral("[CoachViewRegistry] no view is registered for \"") + name +
                                QStringLiteral("\": the item shows nothing"),
                            EKorvellaLoggerLevels::warning);
    }
    return nullptr;
}

QStringList CoachViewRegistry::names() const {
    QStringList all = entries_.keys();
    all.sort();
    return all;
}

QUrl CoachViewRegistry::viewFor(const QString &name) const {
    const CoachViewEntry *e = entry(name);
    return e ? e->source : QUrl();
}

}  // namespace korvella
