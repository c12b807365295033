// Cost of adding documents through the adding dialog, per file, for a folder of copies of
// one fixture PDF. The reference is the engine's open + count + close of the same files,
// measured in the same run, so the ratio shows what the worker, its synchronised status
// updates and the dialog add on top of the engine.

#include "pagepress/documents/adding/taddfiletipform.h"
#include "rasterpdf/rasterpdf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int fileCount = 200;

QString fixturesDir()
{
    const char* dir = std::getenv("PP_FIXTURES_DIR");
    // A non-empty PP_FIXTURES_DIR wins; an unset or empty one falls back to the compile-time
    // default folder.
    return QString::fromUtf8(dir && *dir ? dir : PP_FIXTURES_DIR_DEFAULT);
}

QStringList makeCopies(const QTemporaryDir& folder, const QString& fixture)
{
    QStringList paths;
    for (int i = 0; i < fileCount; ++i) {
        const QString path = folder.path() + QStringLiteral("/copy-%1.pdf").arg(i);
        // A link rather than a copy, so the 200 entries take no disk space and every open reads
        // the same fixture bytes.
        QFile::link(fixture, path);
        paths.append(path);
    }
    return paths;
}

void engineOnly(benchmark::State& state, const QStringList& paths)
{
    // Every iteration opens, counts and closes all 200 files, so one iteration's time divided by
    // fileCount is the cost per file.
    for (auto _ : state) {
        for (const QString& path : paths) {
            const int32_t handle = OpenPDF(QFile::encodeName(path).constData(), 0);
            benchmark::DoNotOptimize(GetPageCount(handle));
            ClosePDF(handle);
        }
    }
    // Items are files, so the console's items-per-second column reads as files per second.
    state.SetItemsProcessed(state.iterations() * paths.size());
}

void addingDialog(benchmark::State& state, const QStringList& paths)
{
    for (auto _ : state) {
        // A fresh dialog each iteration, so construction and teardown are part of the measured
        // cost.
        TAddFileTipForm dialog;
        dialog.SetFiles(paths, ReportFailures::No);
        // A run that does not end with OK is marked as an error; PerFileReporter then keeps no
        // time for it, and the table shows 0.
        if (dialog.showModal() != uikit::ModalResult::Ok)
            state.SkipWithError("the adding run did not end with OK");
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}

class PerFileReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_perFile[run.benchmark_name()] = run.GetAdjustedRealTime() / fileCount;
    }
    double perFile(const std::string& name) const
    {
        const auto it = m_perFile.find(name);
        // An unknown or errored benchmark reads as 0.
        return it == m_perFile.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_perFile;
};

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform the caller already chose; this must happen before
    // QApplication is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);

    const char* const fixtures[] = {"TeXoutline.pdf", "refcard-a4.pdf", "shared-mime-info.pdf"};
    // The folders live until main returns, because a QTemporaryDir removes its folder on
    // destruction and the benchmarks only run after this loop.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (const char* name : fixtures) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        const QStringList paths = makeCopies(*folders.back(), fixturesDir() + QLatin1Char('/') + QLatin1String(name));
        benchmark::RegisterBenchmark((std::string("engine_only/") + name).c_str(), engineOnly, paths)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("adding_dialog/") + name).c_str(), addingDialog, paths)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    benchmark::Initialize(&argc, argv);
    // Unknown command-line arguments end the program with status 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PerFileReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-28s %16s %16s %10s\n", "document", "engine us/file", "adding us/file", "ratio");
    for (const char* name : fixtures) {
        // Real times are reported in the benchmarks' unit, milliseconds.
        const double engine = reporter.perFile(std::string("engine_only/") + name) * 1000;
        const double adding = reporter.perFile(std::string("adding_dialog/") + name) * 1000;
        // For example, 1500 us per file for the engine and 4500 us for adding print a ratio of
        // 3.00x; an engine time of 0 prints 0.00x.
        std::printf("%-28s %16.1f %16.1f %9.2fx\n", name, engine, adding, engine > 0 ? adding / engine : 0.0);
    }
    return 0;
}
