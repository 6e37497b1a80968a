#include "ui/muscle_view_components/muscle_view_model.h"

#include <cmath>
#include <limits>

namespace korvella {

MuscleViewModel::MuscleViewModel(QObject *parent) : QObject(parent) {}

QList<SplitCategory> MuscleViewModel::groupsFromNames(const QStringList &names) {
    QList<SplitCategory> out;
    for (const QString &n : names) {
        if (auto g = tryFromString<SplitCategory>(n.toStdString())) out.append(*g);
    }
    return out;
}

MuscleFrequencies MuscleViewModel::frequenciesFromList(const QVariantList &list) {
    MuscleFrequencies out;
    for (const QVariant &entry : list) {
        QString name;
        QVariant value;
        if (entry.typeId() == QMetaType::QVariantMap) {
            const QVariantMap m = entry.toMap();
            name = m.value(QStringLiteral("group")).toString();
            value = m.value(QStringLiteral("value"));
        } else {
            const QVariantList pair = entry.toList();
            if (pair.size() != 2) continue;
            name = pair[0].toString();
            value = pair[1];
        }
        auto g = tryFromString<SplitCategory>(name.toStdString());
        if (!g) continue;
        bool ok = false;
        double v = value.toDouble(&ok);
        if (!ok) v = std::numeric_limits<double>::quiet_NaN();
        out.append({*g, v});
    }
    return out;
}

void MuscleViewModel::setIsIcon(bool v) { assign(isIcon_, v); }
QString MuscleViewModel::perspective() const {
    return QString::fromUtf8(muscleViewPerspectiveName(args_.perspective).data());
}
void MuscleViewModel::setPerspective(const QString &v) {
    assign(args_.perspective, muscleViewPerspectiveFromName(v.toStdString()));
}
void MuscleViewModel::setPrimaryMuscles(const QStringList &v) {
    primary_ = v;
    assign(args_.primaryMuscles, groupsFromNames(v));
}
void MuscleViewModel::setSecondaryMuscles(const QStringList &v) {
    secondary_ = v;
    assign(args_.secondaryMuscles, groupsFromNames(v));
}
void MuscleViewModel::setMuscleColor(const QColor &v) { assign(args_.muscleColor, v); }
void MuscleViewModel::setHighlightedPrimaryMuscleColor(const QColor &v) {
    assign(args_.highlightedPrimaryMuscleColor, v);
}
void MuscleViewModel::setStrokeWidth(double v) { assign(args_.strokeWidth, v); }
void MuscleViewModel::setStrokeColor(const QColor &v) { assign(args_.strokeColor, v); }
void MuscleViewModel::setZoomFactor(double v) { assign(args_.zoomFactor, v); }
void MuscleViewModel::setNormalizedMuscleFrequencies(const QVariantList &v) {
    frequencies_ = v;
    const MuscleFrequencies next = frequenciesFromList(v);
    // NaN != NaN: compare entry by entry so an equal map is no change
    bool same = next.size() == args_.normalizedMuscleFrequencies.size();
    for (qsizetype i = 0; same && i < next.size(); ++i) {
        const auto &a = next[i];
        const auto &b = args_.normalizedMuscleFrequencies[i];
        same = a.first == b.first && (a.second == b.second || (std::isnan(a.second) && std::isnan(b.second)));
    }
    if (same) return;
    args_.normalizedMuscleFrequencies = next;
    recompute();
}
QVariant MuscleViewModel::highlightOpacity() const {
    return args_.highlightOpacity ? QVariant(*args_.highlightOpacity) : QVariant();
}
void MuscleViewModel::setHighlightOpacity(const QVariant &v) {
    std::optional<double> next;
    if (v.isValid() && !v.isNull()) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        next = ok ? d : std::numeric_limits<double>::quiet_NaN();
    }
    assign(args_.highlightOpacity, next);
}
void MuscleViewModel::setMoveY(double v) { assign(args_.moveY, v); }

QString MuscleViewModel::shownPerspective() const {
    return QString::fromUtf8(muscleViewPerspectiveName(view_.perspective()).data());
}

QStringList MuscleViewModel::painters() const {
    QStringList out;
    for (const MuscleLayerSpec &l : view_.layers()) out.append(QString::fromUtf8(l.painter.data(), l.painter.size()));
    return out;
}

QVariantList MuscleViewModel::layerColors() const {
    QVariantList out;
    for (const MuscleLayerSpec &l : view_.layers()) out.append(QVariant::fromValue(l.color));
    return out;
}

double MuscleViewModel::layerStrokeWidth() const {
    const auto layers = view_.layers();
    return layers.empty() ? 0 : layers.front().strokeWidth;
}

QColor MuscleViewModel::layerStrokeColor() const {
    const auto layers = view_.layers();
    return layers.empty() ? QColor() : layers.front().strokeColor;
}

void MuscleViewModel::recompute() {
    const QString perspectiveBefore = shownPerspective();
    const QStringList paintersBefore = painters();
    const QVariantList colorsBefore = layerColors();
    const double strokeWidthBefore = layerStrokeWidth();
    const QColor strokeColorBefore = layerStrokeColor();
    const double zoomBefore = zoom();
    const QPointF fixedBefore = view_.fixedPoint();
    const double shiftBefore = shiftY();

    view_ = MuscleView(isIcon_, args_);
    Q_EMIT argumentsChanged();
    if (perspectiveBefore != shownPerspective()) Q_EMIT shownPerspectiveChanged();
    if (paintersBefore != painters()) Q_EMIT paintersChanged();
    if (colorsBefore != layerColors()) Q_EMIT layerColorsChanged();
    if (strokeWidthBefore != layerStrokeWidth()) Q_EMIT layerStrokeWidthChanged();
    if (strokeColorBefore != layerStrokeColor()) Q_EMIT layerStrokeColorChanged();
    if (zoomBefore != zoom()) Q_EMIT zoomChanged();
    if (fixedBefore != view_.fixedPoint()) Q_EMIT fixedPointChanged();
    if (shiftBefore != shiftY()) Q_EMIT shiftYChanged();
}

}  // namespace korvella
