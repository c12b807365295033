// One long program session: the real main window with the real PDF engine and the converter
// tool of the staged installation, the user's dialogs scripted. It adds thousands of
// documents (links to the fixture PDFs) in batches, clears the list and adds them all again,
// then converts a few hundred of them in batches, and prints the process's memory after every
// step. The first round of adding is the reference for the second, the first conversion
// batch for the later ones: what a step leaves behind shows as growth between them. Goals:
// the second round's heap within 5 % of the first's, the list cleared at the end within 10 %
// of the list cleared after the first round (the window has shown more by then), the last
// conversion batch within 5 % of the first, in heap and in resident set.
//   QT_QPA_PLATFORM=offscreen build/bench/session_longrun [--documents 5000] [--convert 300]
//                                                         [--batch 1000]
// PP_STAGE_DIR names the staged installation (default: the build's), PP_FIXTURES_DIR the
// fixtures.

#include "pagepress/mainwindow/filelistview.h"
#include "pagepress/mainwindow/optionspanel.h"
#include "pagepress/mainwindow/tconverterform1.h"
#include "pagepress/module/applicationstart.h"
#include "uikit/actionlist.h"
#include "uikit/testing/installedservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Memory {
    double residentMb = 0;
    double heapMb = 0; // allocated and not freed, as the allocator counts it
};

Memory memoryNow()
{
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            memory.residentMb = std::stod(line.substr(6)) / 1024;
    }
    const struct mallinfo2 info = mallinfo2();
    memory.heapMb = static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
    return memory;
}

Memory report(const char* step, int count, double seconds)
{
    // Memory freed at the end of a step is handed back before it is counted.
    QApplication::processEvents();
    malloc_trim(0);
    const Memory memory = memoryNow();
    std::printf("%-34s %6d %8.1f %10.1f %10.1f\n", step, count, seconds, memory.residentMb, memory.heapMb);
    std::fflush(stdout);
    return memory;
}

QString environmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// count links, named doc-00001.pdf and on, to the fixtures in turn.
QStringList makeDocuments(const QString& folder, int count)
{
    const QString fixtures = environmentOr("PP_FIXTURES_DIR", QStringLiteral(PP_FIXTURES_DIR_DEFAULT));
    const QStringList pdfs = QDir(fixtures).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    QStringList paths;
    for (int i = 0; i < count && !pdfs.isEmpty(); ++i) {
        const QString path = QStringLiteral("%1/doc-%2.pdf").arg(folder).arg(i + 1, 5, 10, QLatin1Char('0'));
        QFile::link(fixtures + QLatin1Char('/') + pdfs[i % pdfs.size()], path);
        paths.append(path);
    }
    return paths;
}

double ratio(double later, double reference)
{
    return reference > 0 ? later / reference : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    int documentCount = 5000;
    int convertCount = 300;
    int batch = 1000;
    const QStringList arguments = application.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--documents"))
            documentCount = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--convert"))
            convertCount = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--batch"))
            batch = std::max(1, arguments[i + 1].toInt());
    }
    const int convertBatch = std::max(1, convertCount / 3);

    const QString stage = environmentOr("PP_STAGE_DIR", QStringLiteral(PP_STAGE_DIR_DEFAULT)) + QLatin1Char('/');
    const QStringList titles = QDir(stage + QStringLiteral("sys/soft")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    MuiContext context = makeMuiContext(stage, titles.value(0), QString());
    SetMuiContext(&context);

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/session-longrun-XXXXXX"));
    QDir().mkpath(work.path() + QStringLiteral("/pdf"));
    uikit::InstalledScriptedServices services;
    const QString movieFolder = work.path() + QStringLiteral("/swf");
    services.shell.setDocumentsFolder(work.path());
    // Only the end of a conversion asks; No keeps the shell out of it.
    services.messages.setDefaultAnswer(uikit::MessageAnswer::No);
    const QStringList documents = makeDocuments(work.path() + QStringLiteral("/pdf"), documentCount);

    std::printf("one session: %d documents added twice in batches of %d, %d converted in batches of %d; memory in MB\n",
                documentCount, batch, convertBatch * 3, convertBatch);
    std::printf("%-34s %6s %8s %10s %10s\n", "step", "rows", "seconds", "resident", "heap");
    QElapsedTimer clock;
    Memory added[2];
    Memory cleared[2];
    Memory converted[3];
    {
        TConverterForm1 window;
        window.show();
        report("window shown", 0, 0);

        for (int round = 0; round < 2; ++round) {
            for (int first = 0; first < documents.size(); first += batch) {
                clock.start();
                window.AddFiles(documents.mid(first, batch), ReportFailures::No);
                added[round] = report(round == 0 ? "added (first round)" : "added (second round)",
                                      window.TntLV()->rowCount(), clock.elapsed() / 1000.0);
            }
            if (round == 0) {
                clock.start();
                window.TntActionList1()->updateActions();
                window.actions().ClearAllAct->execute();
                cleared[round] = report("list cleared", window.TntLV()->rowCount(), clock.elapsed() / 1000.0);
            }
        }

        FileListView* list = window.TntLV();
        window.options()->edtOutputFolder()->setText(movieFolder);
        for (int b = 0; b < 3; ++b) {
            for (int row = 0; row < list->rowCount(); ++row)
                list->setRowChecked(row, row >= b * convertBatch && row < (b + 1) * convertBatch);
            clock.start();
            window.TntActionList1()->updateActions();
            window.actions().ConvertAct->execute();
            converted[b] = report("converted a batch", list->rowCount(), clock.elapsed() / 1000.0);
        }
        const qsizetype movies = QDir(movieFolder).entryList({QStringLiteral("*.swf")}).size();
        std::printf("movies written: %d of %d; message boxes: %d, the last: %s\n", static_cast<int>(movies),
                    convertBatch * 3, static_cast<int>(services.messages.calls().size()),
                    services.messages.calls().isEmpty() ? "none" : qPrintable(services.messages.calls().last().text));

        window.TntActionList1()->updateActions();
        window.actions().ClearAllAct->execute();
        cleared[1] = report("list cleared", list->rowCount(), 0);
    }
    SetMuiContext(nullptr);

    std::printf("\n");
    bool met = true;
    auto goal = [&met](const char* what, double value, double limit) {
        met = met && value <= limit;
        std::printf("goal: %s = %.3f <= %.2f: %s\n", what, value, limit, value <= limit ? "met" : "MISSED");
    };
    goal("heap of the second adding round / of the first", ratio(added[1].heapMb, added[0].heapMb), 1.05);
    goal("heap after the last clearing / after the first", ratio(cleared[1].heapMb, cleared[0].heapMb), 1.10);
    goal("heap after the last conversion batch / after the first", ratio(converted[2].heapMb, converted[0].heapMb),
         1.05);
    goal("resident after the last conversion batch / after the first",
         ratio(converted[2].residentMb, converted[0].residentMb), 1.05);
    return met ? 0 : 1;
}
