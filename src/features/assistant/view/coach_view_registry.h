#pragma once

// The one table from a feed item's view name to the QML file that shows it,
// for every host of the coach's feeds. A view may also come with a maker of
// its C++ model: the host calls it with the item's parameters and the item's
// answer call, and hands the model to the view as its "model" property. A
// name nothing registered shows nothing; the first lookup of each such name
// logs one warning naming it.

#include "features/assistant/model/answer_value.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class Haptics;

// What a model maker is given for one hosted item.
struct CoachViewContext {
    QString itemKey;
    QVariantMap parameters;
    // The item's typed answer call; false when the coach refused the answer.
    std::function<bool(const AnswerValue &)> answer;
    // The model's parent: the host, so the model lives as long as the view.
    QObject *parent = nullptr;
};

struct CoachViewEntry {
    QUrl source;
    std::function<QObject *(const CoachViewContext &)> makeModel;  // none: the view needs no model
};

class CoachViewRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root")
public:
    explicit CoachViewRegistry(QObject *parent = nullptr);

    // Registers (or replaces) the view of `name`. `source` is a qrc: URL of
    // the module, e.g. "qrc:/qt/qml/Korvella/features/.../MyView.qml".
    void registerView(const QString &name, CoachViewEntry entry);
    void registerView(const QString &name, const QUrl &source) { registerView(name, CoachViewEntry{source, {}}); }

    // The entry of `name`; null (and one warning per name) when none.
    const CoachViewEntry *entry(const QString &name) const;
    // The view file of `name`; empty (and the same warning) when none.
    Q_INVOKABLE QUrl viewFor(const QString &name) const;
    bool contains(const QString &name) const { return entries_.contains(name); }
    // Every registered name, sorted.
    QStringList names() const;

private:
    QHash<QString, CoachViewEntry> entries_;
    mutable QSet<QString> warned_;
};

// The coach's own hosted views, registered in one place; each feature that
// adds a hosted view adds its line in coach_views.cpp.
void registerCoachViews(CoachViewRegistry &registry, Haptics &haptics);

}  // namespace korvella
