#pragma once

// The rows of the settings page's grouped list, in their sections: one row
// per entry, kept by its id, so that a new state changes rows in place and a
// section that appears or goes inserts or removes only its rows.

#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct SettingsRow {
    QString rowId = {};
    QString section = {};       // the section's key
    QString sectionTitle = {};  // its title in the current language
    QString title = {};
    QString subtitle = {};      // a switch row's description, the e-mail row's address
    QString trailing = {};      // the value shown at the end, in the accent colour
    QString badge = {};         // the e-mail row's provider
    IconGlyph icon = {};
    bool isSwitch = false;
    bool checked = false;
    bool destructive = false;
    bool chevron = false;
    bool enabled = true;

    bool operator==(const SettingsRow &) const = default;
};

class SettingsRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by SettingsPageModel")
public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        SectionRole,
        SectionTitleRole,
        TitleRole,
        SubtitleRole,
        TrailingRole,
        BadgeRole,
        IconRole,
        IsSwitchRole,
        CheckedRole,
        DestructiveRole,
        ChevronRole,
        EnabledRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the new rows: rows whose id is gone are removed, new ids are
    // inserted where they stand, and rows that stay signal what changed.
    // The order of the ids that stay must not change.
    void setRows(std::vector<SettingsRow> rows);
    const std::vector<SettingsRow> &rows() const { return rows_; }
    // The row of `rowId`; null when there is none.
    const SettingsRow *find(const QString &rowId) const;

private:
    std::vector<SettingsRow> rows_;
};

}  // namespace korvella
