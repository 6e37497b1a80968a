#include "features/exercises/domain/format_step_strings.h"

#include "core/number_formatters.h"

namespace korvella {

QString formatStepStrings(const QStringList &instructions) {
    QStringList steps;
    for (qsizetype i = 0; i < instructions.size(); ++i) {
        const QString &step = instructions[i];
        if (step.isEmpty()) continue;
        steps.append(formattedInt(i + 1) + QStringLiteral(". ") + step);
    }
    return steps.join(QStringLiteral("\n\n")).trimmed();
}

}  // namespace korvella
