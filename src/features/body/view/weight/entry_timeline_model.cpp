#include "features/body/view/weight/entry_timeline_model.h"

#include "core/date_pattern_formatter.h"
#include "core/number_formatters.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace korvella {

namespace {

constexpr char32_t kTimelineNoteIcon = 0xE26C;       // Material "notes"
constexpr char32_t kTimelineArrowDownIcon = 0xE5DB;  // Material "arrow_downward"
constexpr char32_t kTimelineEditIcon = 0xE3C9;       // Material "edit"
constexpr char32_t kTimelineDeleteIcon = 0xE872;     // Material "delete"

QString timelineKeyOf(const TrackedValuePtr &entry) {
    return QStringLiteral("e:") + QString::number(reinterpret_cast<quintptr>(entry.get()), 16);
}

}  // namespace

namespace entry_timeline {

QString dayKey(const QDateTime &date) {
    const QDate d = date.toLocalTime().date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

std::optional<double> editedValue(const QString &text) {
    const std::optional<double> value = parseTypedDecimal(text);
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}

EntryTimeline build(const EntryTimelineInput &in, const AppLocalizations &texts) {
    EntryTimeline out;
    if (!in.entries || in.entries->empty()) return out;
    const std::vector<TrackedValuePtr> &entries = *in.entries;
    static const std::vector<TrendPoint> kNoTrend;
    const std::vector<TrendPoint> &trend = in.trend ? *in.trend : kNoTrend;
    const int n = int(entries.size());
    const QString unit = weight_style::unitLabel(in.unitSystem);

    // Each valued entry's own trend point (the trend skips entries without a
    // value, so positions alone would pair a row with a neighbour's point).
    std::unordered_map<int, std::size_t> trendOfEntry;
    const std::vector<int> positions = trendPointPositions(entries, trend.size(), in.unitSystem);
    for (std::size_t k = 0; k < positions.size(); ++k) trendOfEntry[positions[k]] = k;

    const bool hasTrend = trend.size() >= 3;
    std::optional<double> recentLow;
    if (hasTrend) {
        const QDateTime since = in.now.addSecs(-90LL * 86'400);
        for (const TrendPoint &p : trend)
            if (p.date > since && std::isfinite(p.trend)) recentLow = recentLow ? std::min(*recentLow, p.trend) : p.trend;
    }

    out.shownCount = std::min(n, entry_timeline::kMaxEntries);
    if (n > out.shownCount) out.countText = QString::number(out.shownCount) + QStringLiteral(" most recent");

    const QDate today = in.now.toLocalTime().date();
    QString lastHeader;
    for (int i = 0; i < out.shownCount; ++i) {
        const int index = n - 1 - i;
        const TrackedValuePtr &entry = entries[std::size_t(index)];
        const std::optional<double> value = weightEntryValue(entry, in.unitSystem);
        if (!value) continue;
        const QDateTime date = entry->dateAdded.dateTime().toLocalTime();

        const QString month = formatDateWithPattern(date, QStringLiteral("MMMM yyyy")).toUpper();
        if (month != lastHeader) {
            EntryTimelineRow header;
            header.header = true;
            header.key = QStringLiteral("h:") + month;
            header.title = month;
            header.first = lastHeader.isEmpty();
            out.rows.push_back(std::move(header));
            lastHeader = month;
        }

        EntryTimelineRow row;
        row.key = timelineKeyOf(entry);
        row.index = index;
        row.value = *value;
        row.date = date;
        if (index > 0) {
            if (const auto older = weightEntryValue(entries[std::size_t(index - 1)], in.unitSystem))
                row.change = *value - *older;
        }
        row.hasTrend = hasTrend;
        if (hasTrend) {
            if (const auto it = trendOfEntry.find(index); it != trendOfEntry.end() && std::isfinite(trend[it->second].trend))
                row.trend = trend[it->second].trend;
        }
        row.latest = i == 0;
        row.newLow = row.latest && hasTrend && row.trend && recentLow && std::abs(*row.trend - *recentLow) < 0.05;
        if (in.note) {
            if (const auto note = in.note(dayKey(date)); note && !note->trimmed().isEmpty()) row.note = *note;
        }
        row.today = date.date() == today;

        row.valueText = weight_style::oneDecimal(*value);
        row.unitLabel = unit;
        row.valueSize = row.latest ? 20 : 17;
        row.dateText = row.today ? texts.today() : formatDateWithPattern(date, QStringLiteral("MMM d"));
        row.timeText = formatDateWithPattern(date, QStringLiteral("h:mm a"));
        if (row.hasTrend && row.trend) row.trendText = texts.trendWeight() + QLatin1Char(' ') + weight_style::oneDecimal(*row.trend);
        const QColor neutral = weight_style::withAlpha(Qt::white, 0.4);
        row.changeColor = !row.change ? neutral
                          : *row.change < 0 ? weight_style::green
                          : *row.change > 0 ? weight_style::red
                                            : neutral;
        if (row.change) {
            const QString number = weight_style::oneDecimal(*row.change);
            row.changeText = (*row.change > 0 && number != QStringLiteral("0.0") ? QStringLiteral("+") : QString()) + number;
        }
        row.fillColor = weight_style::withAlpha(Qt::white, row.latest ? 0.06 : 0.03);
        row.borderColor = row.latest ? weight_style::withAlpha(weight_style::blue, 0.25) : QColor(Qt::transparent);
        row.borderWidth = row.latest ? 1 : 0;
        row.dotColor = row.latest ? weight_style::blue : weight_style::withAlpha(Qt::white, 0.2);
        row.dateColor = row.today ? weight_style::blue : weight_style::withAlpha(Qt::white, 0.45);
        row.dateBold = row.today;
        row.newLowText = texts.newLow();
        row.summaryText = row.valueText + QLatin1Char(' ') + unit + QStringLiteral(" — ") +
                          formatDateWithPattern(date, QStringLiteral("MMM d, yyyy"));
        row.editText = row.valueText;
        row.deleteTitle = texts.deleteEntry() + QLatin1Char('?');
        row.deleteMessage = texts.deleteEntryConfirm(row.valueText, unit);
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace entry_timeline

EntryTimelineModel::EntryTimelineModel(const AppLocalizations &texts, QObject *parent)
    : QAbstractListModel(parent), texts_(texts) {}

int EntryTimelineModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> EntryTimelineModel::roleNames() const {
    return {{KeyRole, "rowKey"},           {HeaderRole, "isHeader"},        {TitleRole, "title"},
            {FirstRole, "first"},          {IndexRole, "entryIndex"},       {ValueTextRole, "valueText"},
            {UnitLabelRole, "unitLabel"},  {ValueSizeRole, "valueSize"},    {DateTextRole, "dateText"},
            {TimeTextRole, "timeText"},    {TrendTextRole, "trendText"},    {NoteRole, "note"},
            {ChangeTextRole, "changeText"}, {ChangeColorRole, "changeColor"}, {FillColorRole, "fillColor"},
            {BorderColorRole, "borderColor"}, {BorderWidthRole, "borderWidth"}, {DotColorRole, "dotColor"},
            {DateColorRole, "dateColor"},  {DateBoldRole, "dateBold"},      {NewLowRole, "newLow"},
            {NewLowTextRole, "newLowText"}, {LatestRole, "latest"},        {SummaryTextRole, "summaryText"},
            {EditTextRole, "editText"},    {DeleteTitleRole, "deleteTitle"}, {DeleteMessageRole, "deleteMessage"}};
}

QVariant EntryTimelineModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const EntryTimelineRow &r = rows_[std::size_t(index.row())];
    switch (role) {
    case KeyRole: return r.key;
    case HeaderRole: return r.header;
    case TitleRole: return r.title;
    case FirstRole: return r.first;
    case IndexRole: return r.index;
    case ValueTextRole: return r.valueText;
    case UnitLabelRole: return r.unitLabel;
    case ValueSizeRole: return r.valueSize;
    case DateTextRole: return r.dateText;
    case TimeTextRole: return r.timeText;
    case TrendTextRole: return r.trendText;
    case NoteRole: return r.note;
    case ChangeTextRole: return r.changeText;
    case ChangeColorRole: return r.changeColor;
    case FillColorRole: return r.fillColor;
    case BorderColorRole: return r.borderColor;
    case BorderWidthRole: return r.borderWidth;
    case DotColorRole: return r.dotColor;
    case DateColorRole: return r.dateColor;
    case DateBoldRole: return r.dateBold;
    case NewLowRole: return r.newLow;
    case NewLowTextRole: return r.newLowText;
    case LatestRole: return r.latest;
    case SummaryTextRole: return r.summaryText;
    case EditTextRole: return r.editText;
    case DeleteTitleRole: return r.deleteTitle;
    case DeleteMessageRole: return r.deleteMessage;
    default: return {};
    }
}

IconGlyph EntryTimelineModel::noteIcon() const { return IconFonts::icon(IconStyle::material, kTimelineNoteIcon, 12); }
IconGlyph EntryTimelineModel::newLowIcon() const { return IconFonts::icon(IconStyle::material, kTimelineArrowDownIcon, 11); }
IconGlyph EntryTimelineModel::editIcon() const { return IconFonts::icon(IconStyle::material, kTimelineEditIcon, 22); }
IconGlyph EntryTimelineModel::deleteIcon() const { return IconFonts::icon(IconStyle::material, kTimelineDeleteIcon, 22); }
QString EntryTimelineModel::editLabel() const { return texts_.editWeight(); }
QString EntryTimelineModel::deleteEntryLabel() const { return texts_.deleteEntry(); }
QString EntryTimelineModel::deleteLabel() const { return texts_.delete_(); }
QString EntryTimelineModel::cancelLabel() const { return texts_.cancel(); }
QString EntryTimelineModel::saveLabel() const { return texts_.save(); }
QColor EntryTimelineModel::lowColor() const { return weight_style::green; }
QColor EntryTimelineModel::titleColor() const { return weight_style::withAlpha(Qt::white, 0.25); }

const EntryTimelineRow *EntryTimelineModel::rowForIndex(int index) const {
    for (const auto &r : rows_)
        if (!r.header && r.index == index) return &r;
    return nullptr;
}

void EntryTimelineModel::setTimeline(EntryTimeline timeline) {
    const QString title = texts_.history();
    std::vector<EntryTimelineRow> next = std::move(timeline.rows);
    const int before = count();

    // Rows whose key is gone leave; the kept ones stay in their order (the
    // history is edited in place: entries come and go, they never swap).
    std::unordered_set<QString> nextKeys;
    for (const auto &r : next) nextKeys.insert(r.key);
    for (int i = count() - 1; i >= 0; --i) {
        if (nextKeys.count(rows_[std::size_t(i)].key)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    std::unordered_map<QString, std::size_t> nextPosition;
    for (std::size_t i = 0; i < next.size(); ++i) nextPosition[next[i].key] = i;
    const bool ordered = std::is_sorted(rows_.begin(), rows_.end(), [&](const auto &a, const auto &b) {
        return nextPosition[a.key] < nextPosition[b.key];
    });
    if (!ordered) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
    } else {
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (i < rows_.size() && rows_[i].key == next[i].key) {
                if (!(rows_[i] == next[i])) {
                    rows_[i] = next[i];
                    const QModelIndex at = index(int(i));
                    Q_EMIT dataChanged(at, at);
                }
                continue;
            }
            beginInsertRows({}, int(i), int(i));
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), next[i]);
            endInsertRows();
        }
    }
    if (count() != before) Q_EMIT countChanged();
    if (title != title_ || timeline.countText != countText_) {
        title_ = title;
        countText_ = timeline.countText;
        Q_EMIT textsChanged();
    }
}

}  // namespace korvella
