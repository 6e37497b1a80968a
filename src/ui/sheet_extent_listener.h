#pragma once

// Closes a sheet route when a drag-resizable sheet inside it reaches its
// minimum extent: the route is popped once, however often the minimum is
// reported afterwards. It takes every report, so none passes further up.
// An item offers one to the sheets it holds as its `sheetExtentListener`
// property.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SheetExtentListener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The navigator of the sheet's route: anything with an invokable pop().
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(bool popped READ popped NOTIFY closed)
public:
    explicit SheetExtentListener(QObject *parent = nullptr);

    QObject *navigator() const { return navigator_; }
    void setNavigator(QObject *navigator);
    bool popped() const { return popped_; }

    // A sheet reports its extent; at (or below) its minimum the route pops,
    // the first time only. Answers true: the report goes no further.
    Q_INVOKABLE bool onExtent(double extent, double minExtent);

Q_SIGNALS:
    void navigatorChanged();
    // The route was popped (once).
    void closed();

private:
    QPointer<QObject> navigator_;
    bool popped_ = false;
};

}  // namespace korvella
