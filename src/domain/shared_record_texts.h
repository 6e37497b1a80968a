#pragma once

// Texts that many records of one load repeat (the owner's id, a session id
// each of its logs names, an exercise id, a plan id, an app version, an
// exercise's muscles and instructions) read once and shared: QString and
// QStringList are implicitly shared, so records that hold equal texts can
// hold one buffer. A load keeps one SharedRecordTexts and opens a Use around
// the decoding of each record; record constructors read such entries with
// sharedTextAt and sharedTextsAt, which without an open Use read as
// tryCastAt<QString> and textsAt. (Defined in record_reading.cpp.)

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

namespace korvella {

class SharedRecordTexts {
public:
    SharedRecordTexts();
    ~SharedRecordTexts();
    SharedRecordTexts(const SharedRecordTexts &) = delete;
    SharedRecordTexts &operator=(const SharedRecordTexts &) = delete;

    // While one is alive (on this thread), sharedTextAt reads through
    // `texts`; Uses nest, the innermost one's table is used.
    class Use {
    public:
        explicit Use(SharedRecordTexts &texts);
        ~Use();
        Use(const Use &) = delete;
        Use &operator=(const Use &) = delete;

    private:
        SharedRecordTexts *outer_;
    };

    // The text as a QString sharing the characters of an equal one read
    // before through this table. Short texts only, and a bounded number.
    QString shared(std::string_view utf8);
    // The text entries of a JSON list as a QStringList sharing the list of
    // an equal one read before through this table (other entries skipped).
    QStringList sharedList(const Json &list);

private:
    QStringList textsOf(const Json &list);
    struct Table;
    std::unique_ptr<Table> table_;
};

// tryCastAt<QString>(map, key), its text shared through the open Use's table.
std::optional<QString> sharedTextAt(const Json &map, std::string_view key);
// textsAt(map, key), the list shared through the open Use's table.
QStringList sharedTextsAt(const Json &map, std::string_view key);

}  // namespace korvella
