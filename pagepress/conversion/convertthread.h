#pragma once
// The conversion worker: walks its copies of the document records in order and runs the
// converter tool once for every checked document, with all its page ranges, telling its view
// which document is in work and which page the tool has reached. Error boxes of failed runs
// are shown by the UI thread while the worker waits.
//
// Created suspended by the view's owner, which sets Documents and OutputFolder before Start().
// setPaused(), setStopped() and StopTool() are called on the UI thread.

#include "pagepress/conversion/conversionreport.h"
#include "pagepress/conversion/toolrunner.h"
#include "uikit/thread.h"

#include <QString>

#include "pagepress/documents/titeminfo.h"

#include <condition_variable>
#include <mutex>
#include <vector>

class ConversionView;

class ConvertThread final : public uikit::Thread {
public:
    explicit ConvertThread(ConversionView* form);
    ~ConvertThread() override;

    // Holds page reports (and with them the tool's progress) while the user is asked.
    void setPaused(bool paused);
    bool isPaused() const;
    // The user has confirmed the stop: no report passes any more, a held one included, and
    // no later document starts.
    void setStopped();
    bool isStopped() const;
    // Ends the tool run in progress; no later run starts. Set the stop first.
    void StopTool();

    // What went wrong or was renamed; read it only once the worker has ended.
    const ConversionReport& report() const { return m_report; }

    QString OutputFolder;             // as typed; set before Start()
    std::vector<TItemInfo> Documents; // copies of the listed records, in order; set before Start()

protected:
    void Execute() override;

private:
    // Runs on the UI thread: tells the view about the document in work.
    void ShowDocument();
    ToolRunner::Run RunTool(const ToolCommand& command);
    // Whether the document's run put its movie in place; a failure is noted in the report.
    bool movieWritten(const TItemInfo& record, const ToolRunner::Run& run, const QString& moviePath);
    // On the worker thread, for each page change the tool reports.
    void ReportPage(int page);

    ConversionView* Form;
    QString FileName;
    int PageTotal = 0;
    ToolRunner m_runner;
    ConversionReport m_report;
    mutable std::mutex m_gateMutex; // guards m_paused and m_stopped
    std::condition_variable m_gateChanged;
    bool m_paused = false;
    bool m_stopped = false;
};
