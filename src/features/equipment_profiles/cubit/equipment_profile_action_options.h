#pragma once

// The two small action sheets of the profile list: the selection options of
// a tapped profile (Apply unless it is the applied one, Edit unless it is
// built in) and the options of a user profile (Duplicate, and Delete unless
// built in). An option runs its handler and closes its own sheet.

#include "domain/user/user_equipment.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class EquipmentProfileActionOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    // The options' titles and icons, in order.
    Q_PROPERTY(QStringList optionTexts READ optionTexts NOTIFY optionTextsChanged)
    Q_PROPERTY(QVariantList optionIcons READ optionIcons CONSTANT)
    // The option names, in order ("apply", "edit", "duplicate", "delete").
    Q_PROPERTY(QStringList optionKeys READ optionKeys CONSTANT)

public:
    using Handler = std::function<void()>;

    // Apply (check icon) unless `selected`, then Edit (pencil) unless the
    // profile is built in.
    static EquipmentProfileActionOptions *selectionOptions(const UserEquipmentProfile &profile, bool selected,
                                                           Handler onApply, Handler onEdit, Handler close,
                                                           QObject *parent = nullptr);
    // Duplicate (copy icon), then Delete (bin) unless the profile is built in.
    static EquipmentProfileActionOptions *profileOptions(const UserEquipmentProfile &profile, Handler onDuplicate,
                                                         Handler onDelete, Handler close, QObject *parent = nullptr);

    QStringList optionTexts() const;
    QVariantList optionIcons() const;
    QStringList optionKeys() const;
    // Option `index` pressed: its sheet closes and its handler runs, so
    // that what the handler opens (a sheet, an alert) stays open.
    Q_INVOKABLE void select(int index);
    // Closes the sheet without an option (a drag to its minimum).
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void optionTextsChanged();

private:
    struct Option {
        QString key;
        IconGlyph icon;
        Handler handler;
    };
    EquipmentProfileActionOptions(std::vector<Option> options, Handler close, QObject *parent);

    std::vector<Option> options_;
    Handler close_;
};

}  // namespace korvella
