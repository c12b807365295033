#pragma once
// What the user must hear of at the end of a conversion besides "done": the documents the
// converter could not convert, with its reason, and the movies that were given another name
// than their document's. Built by the conversion worker; read on the UI thread once the
// worker has ended. Plain data.

#include <QString>
#include <QVector>

class ConversionReport {
public:
    struct Failure {
        QString document; // the document's file name, as the list shows it
        QString reason;   // the converter's own words where it gave any
    };
    struct Rename {
        QString documentPath; // the document whose movie was renamed
        QString movie;        // the movie's file name in the output folder
    };

    void addFailure(const QString& document, const QString& reason);
    void addRename(const QString& documentPath, const QString& movie);

    const QVector<Failure>& failures() const { return m_failures; }
    const QVector<Rename>& renames() const { return m_renames; }

    // The one question asked at the end: whether to open the output folder, after what the
    // user must know. With nothing to tell it is the plain completion (or stop) question.
    QString endQuestion(bool stopped) const;

private:
    QVector<Failure> m_failures;
    QVector<Rename> m_renames;
};

// The reason to give for a converter run that ended by itself with exitCode (0 for success)
// and wrote errorOutput on its standard error; empty when the run succeeded.
QString ConverterFailureReason(int exitCode, const QString& errorOutput);
