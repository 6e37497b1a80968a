#pragma once

// A crash reporter that keeps the reports it is given, in order.

#include "platform/cloud/crash_reporter.h"

#include <vector>

namespace korvella::test {

class RecordingCrashReporter : public CrashReporterProtocol {
public:
    void setCollectionEnabled(bool) override {}
    void setCustomKey(const QString &, const QString &) override {}
    void setUserIdentifier(const QString &) override {}
    void log(const QString &) override {}
    void recordError(const Report &report) override { reports.push_back(report); }

    // The exceptions of the non-fatal reports with `reason`.
    QStringList nonFatal(const QString &reason) const {
        QStringList texts;
        for (const Report &r : reports)
            if (!r.fatal && r.reason == reason) texts << r.exception;
        return texts;
    }

    std::vector<Report> reports;
};

}  // namespace korvella::test
