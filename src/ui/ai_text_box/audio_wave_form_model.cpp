#include "ui/ai_text_box/audio_wave_form_model.h"

#include <algorithm>
#include <cmath>

namespace korvella {

double AudioWaveFormModel::barHeightFor(double levelDb, double maxHeight) {
    const double magnitude = std::isfinite(levelDb) ? std::clamp(std::abs(levelDb), 1.0, 160.0) : 160.0;
    return std::min(640.0 / magnitude, maxHeight);
}

int AudioWaveFormModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(levels_.size());
}

QVariant AudioWaveFormModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const double level = levels_[levels_.size() - 1 - size_t(index.row())];
    if (role == LevelRole) return level;
    if (role == BarHeightRole) return barHeightFor(level);
    return {};
}

QHash<int, QByteArray> AudioWaveFormModel::roleNames() const {
    return {{LevelRole, "level"}, {BarHeightRole, "barHeight"}};
}

void AudioWaveFormModel::addSample(double levelDb) {
    beginInsertRows({}, 0, 0);
    levels_.push_back(levelDb);
    endInsertRows();
}

void AudioWaveFormModel::clear() {
    if (levels_.empty()) return;
    beginRemoveRows({}, 0, int(levels_.size()) - 1);
    levels_.clear();
    endRemoveRows();
}

}  // namespace korvella
