#include "support/notify_checker.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace korvella::test {

NotifyChecker::NotifyChecker(QObject *holder) : holder_(holder) {
    const QMetaObject *meta = holder->metaObject();
    // From the first property past QObject's own (objectName).
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal()) continue;
        watched_.push_back({property.name(), i, property.read(holder),
                            std::make_unique<QSignalSpy>(holder, property.notifySignal())});
    }
}

QStringList NotifyChecker::mismatches() {
    QStringList out;
    const QMetaObject *meta = holder_->metaObject();
    for (auto &w : watched_) {
        const QVariant now = meta->property(w.index).read(holder_);
        const bool changed = !(now == w.last);
        const auto fired = w.spy->count();
        if (fired != (changed ? 1 : 0)) {
            out << QStringLiteral("%1: value %2, NOTIFY fired %3 time(s)")
                       .arg(QString::fromLatin1(w.name), changed ? QStringLiteral("changed") : QStringLiteral("unchanged"))
                       .arg(fired);
        }
        w.last = now;
        w.spy->clear();
    }
    return out;
}

QStringList NotifyChecker::properties() const {
    QStringList names;
    for (const auto &w : watched_) names << QString::fromLatin1(w.name);
    return names;
}

}  // namespace korvella::test
