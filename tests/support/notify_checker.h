#pragma once

// Checks a state holder's change signals against its values: walks the
// holder's QMetaObject and, for every property with a NOTIFY signal, counts
// the signal between two checks and compares the value read before and
// after. A property must signal exactly once when its value changed and not
// at all when it did not.
//
//     NotifyChecker checker(&cubit);
//     cubit.showAlert(u"Saved"_s);
//     EXPECT_EQ(checker.mismatches(), QStringList{});

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace korvella::test {

class NotifyChecker {
public:
    explicit NotifyChecker(QObject *holder);

    // One line per property that broke the rule since the last call (or
    // since construction); then starts over from the values read now.
    QStringList mismatches();
    // The names of the properties checked.
    QStringList properties() const;

private:
    struct Watched {
        QByteArray name;
        int index;
        QVariant last;
        std::unique_ptr<QSignalSpy> spy;
    };
    QObject *holder_;
    std::vector<Watched> watched_;
};

}  // namespace korvella::test
