#pragma once

// The item that shows one feed item's view by its name: it looks the name up
// in the registry, makes the view (and its model, when the entry has a maker)
// with the item's parameters, and hands it its answer call. A view receives,
// among the properties it declares:
//   - each entry of the item's parameter map, under its key;
//   - "model": the model the entry's maker made;
//   - "answer": a function taking one plain value, which goes through the
//     QML boundary (coach_answer_boundary.h) to the coach's typed answer call
//     for this item, and gives back whether it was taken;
//   - "itemKey": the item's key.
// Properties a view does not declare are left out. A name nothing registered
// shows nothing (the registry logs it). The host is as wide as it is laid
// out; its implicit size is the view's.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/model/answer_value.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace korvella {


class CoachViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantCubit *coach READ coach WRITE setCoach NOTIFY coachChanged)
    Q_PROPERTY(korvella::CoachViewRegistry *registry READ registry WRITE setRegistry NOTIFY registryChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    Q_PROPERTY(QString viewName READ viewName WRITE setViewName NOTIFY viewNameChanged)
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    // The view made; null when none is shown.
    Q_PROPERTY(QQuickItem *view READ view NOTIFY viewChanged)

public:
    explicit CoachViewHost(QQuickItem *parent = nullptr);
    ~CoachViewHost() override;

    AssistantCubit *coach() const { return coach_; }
    void setCoach(AssistantCubit *coach);
    CoachViewRegistry *registry() const { return registry_; }
    void setRegistry(CoachViewRegistry *registry);
    QString itemKey() const { return itemKey_; }
    void setItemKey(const QString &key);
    QString viewName() const { return viewName_; }
    void setViewName(const QString &name);
    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap &parameters);
    QQuickItem *view() const { return view_; }

    // Hands `value` to the coach as this item's answer; false (and logged)
    // when it was refused.
    Q_INVOKABLE bool answer(const QVariant &value);

Q_SIGNALS:
    void coachChanged();
    void registryChanged();
    void itemKeyChanged();
    void viewNameChanged();
    void parametersChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // The answer's shape of the item with the key, when an item that takes
    // answers has it.
    std::optional<AnswerShape> shapeOfItem() const;
    void rebuild();
    void clearView();
    void followViewSize();
    void offerNextForMissingView();

    QPointer<AssistantCubit> coach_;
    QPointer<CoachViewRegistry> registry_;
    QString itemKey_;
    QString viewName_;
    QVariantMap parameters_;
    QPointer<QQuickItem> view_;
    QPointer<QObject> model_;
    bool complete_ = false;
};

}  // namespace korvella
