#pragma once
// AddFileThread: the worker behind the file-adding dialog. It opens each path with the PDF
// engine, counts its pages, rejects paths that are already listed and hands the accepted
// documents to its dialog as plain results. Its dialog learns of its end through the
// thread's end notice. It never touches the records or the main window.
//
// Created and deleted on the UI thread by TAddFileTipForm. SetFiles and SetExisting are called
// before Start; afterwards only requestStop() crosses threads. Deleting the object stops the
// run and waits for it (serving its synchronised calls), so a run still inside a file
// finishes that file first.

#include "uikit/thread.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

class TAddFileTipForm;

// Whether files that fail to open are reported: only for the files the user picked one by one.
enum class ReportFailures { No, Yes };

// A document the adder accepted: what the window needs to make its record.
struct AddedDocument {
    QString name; // the file name part of path
    QString path;
    int32_t pageCount = 0;
};

class AddFileThread final : public uikit::Thread {
public:
    explicit AddFileThread(TAddFileTipForm* dialog);
    ~AddFileThread() override;

    void SetFiles(const QStringList& files, ReportFailures report);
    const QStringList& files() const { return m_files; }
    // The paths listed now; the run compares against them only.
    void SetExisting(const QStringList& paths);

    // Asks the run to end before the next file. Any thread.
    void requestStop() { m_stop.store(true); }
    bool isStopRequested() const { return m_stop.load(); }
    // Set once the results are with the dialog.
    bool isDone() const { return m_done.load(); }

    // The file name part of a path: everything after the last separator.
    static QString fileNameOf(const QString& path);

protected:
    void Execute() override;

private:
    // On the UI thread, while the worker waits.
    void UpdateStatus();
    void synchronizeStatus(const QString& status);
    void report(const QString& text);

    TAddFileTipForm* const m_dialog; // Dialog
    QString m_status;                // Status: written by the worker, read only inside UpdateStatus
    QStringList m_files;             // Files
    QStringList m_existingPaths;     // paths of Existing
    ReportFailures m_reportFailures = ReportFailures::No;
    std::atomic<bool> m_done{false}; // Done
    std::atomic<bool> m_stop{false}; // Stop
};
