#include "features/settings/cubit/settings_rows_model.h"

#include <algorithm>

namespace korvella {

int SettingsRowsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SettingsRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const SettingsRow &r = rows_[size_t(index.row())];
    switch (role) {
    case RowIdRole: return r.rowId;
    case SectionRole: return r.section;
    case SectionTitleRole: return r.sectionTitle;
    case TitleRole: return r.title;
    case SubtitleRole: return r.subtitle;
    case TrailingRole: return r.trailing;
    case BadgeRole: return r.badge;
    case IconRole: return QVariant::fromValue(r.icon);
    case IsSwitchRole: return r.isSwitch;
    case CheckedRole: return r.checked;
    case DestructiveRole: return r.destructive;
    case ChevronRole: return r.chevron;
    case EnabledRole: return r.enabled;
    default: return {};
    }
}

QHash<int, QByteArray> SettingsRowsModel::roleNames() const {
    return {{RowIdRole, "rowId"},       {SectionRole, "section"},     {SectionTitleRole, "sectionTitle"},
            {TitleRole, "title"},       {SubtitleRole, "subtitle"},   {TrailingRole, "trailing"},
            {BadgeRole, "badge"},       {IconRole, "icon"},           {IsSwitchRole, "isSwitch"},
            {CheckedRole, "checked"},   {DestructiveRole, "destructive"}, {ChevronRole, "chevron"},
            {EnabledRole, "rowEnabled"}};
}

const SettingsRow *SettingsRowsModel::find(const QString &rowId) const {
    auto it = std::ranges::find(rows_, rowId, &SettingsRow::rowId);
    return it == rows_.end() ? nullptr : &*it;
}

void SettingsRowsModel::setRows(std::vector<SettingsRow> rows) {
    const auto inNew = [&](const QString &id) { return std::ranges::find(rows, id, &SettingsRow::rowId) != rows.end(); };
    // Removals first, from the end.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (inNew(rows_[size_t(i)].rowId)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // Then in order: a row that stays is updated, a new one inserted.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < rows_.size() && rows_[i].rowId == rows[i].rowId) {
            if (rows_[i] == rows[i]) continue;
            rows_[i] = rows[i];
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at);
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        rows_.insert(rows_.begin() + qsizetype(i), rows[i]);
        endInsertRows();
    }
}

}  // namespace korvella
