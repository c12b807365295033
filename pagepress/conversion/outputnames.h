#pragma once
// The movie names handed out within one conversion. Each document's movie is named after its
// file; a document whose name was handed out already to an earlier one of the same conversion
// gets "<name> (2)", "(3)" and so on, so no document overwrites another's movie. Names are
// compared without regard to case, as some file systems do. A movie left from an earlier
// conversion is not looked at: it is replaced, as the user expects. Plain data.

#include <QSet>
#include <QString>

class OutputNames {
public:
    // The base name to use for a document whose own base name is `wanted`; taken from then on.
    QString claim(const QString& wanted);

private:
    QSet<QString> m_taken; // case-folded
};
