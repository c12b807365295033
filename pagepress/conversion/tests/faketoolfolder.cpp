/*
 * Implements the per-test program folder. It is a temporary folder whose path is published as
 * ExeDir, with the fake tool linked in under the real tool's name. Script files are written for
 * the tool to read, and the tool's run log is parsed back into FakeToolRun records. The folder
 * must exist before the code under test looks up the tool, and its destructor clears the published
 * context.
 */
#include "faketoolfolder.h"

#include "platform/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

FakeToolFolder::FakeToolFolder(bool withTool)
    : m_dir(QDir::tempPath() + "/pp conv XXXXXX")
{
    m_context.ExeDir = path();
    // The skin tests place their pictures under this resource folder.
    m_context.ResourceDir = path() + "sys/soft/Test/";
    m_context.Title = "Test";
    // Without the link the folder has no tool, and every start fails.
    if (withTool)
        QFile::link(FAKE_TOOL, toolPath());
    SetMuiContext(&m_context);
}

FakeToolFolder::~FakeToolFolder()
{
    SetMuiContext(nullptr);
}

QString FakeToolFolder::path() const
{
    return m_dir.path() + "/";
}

QString FakeToolFolder::toolPath() const
{
    // executableSuffix makes the name match what the platform runs.
    return path() + "pdf2swf" + platform::executableSuffix;
}

void FakeToolFolder::setScript(const QStringList& lines)
{
    QFile file(path() + "faketool.script");
    // Lines are joined with newlines, and one more is added at the end. If the file cannot be
    // opened, the run simply has no script.
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join('\n') + '\n').toUtf8());
}

void FakeToolFolder::setScript(int run, const QStringList& lines)
{
    QFile file(path() + "faketool.script." + QString::number(run));
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join('\n') + '\n').toUtf8());
}

std::vector<FakeToolRun> FakeToolFolder::runs() const
{
    std::vector<FakeToolRun> result;
    QFile file(path() + "faketool.runs");
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Records end with the same separator byte the fake tool writes after each record.
    QList<QByteArray> records = file.readAll().split('\x1e');
    records.removeLast(); // a record still being written has no separator yet
    for (const QByteArray& record : records) {
        const QList<QByteArray> fields = record.split('\x1f');
        // Field 0 is the process id, field 1 the program and the rest its arguments. value() gives
        // an empty field where one is missing.
        FakeToolRun run{static_cast<pid_t>(fields.value(0).toLong()), {}, QString::fromUtf8(fields.value(1))};
        for (qsizetype i = 2; i < fields.size(); ++i)
            run.arguments.append(QString::fromUtf8(fields[i]));
        result.push_back(run);
    }
    return result;
}

bool FakeToolFolder::waitForRun(int run) const
{
    // qWaitFor serves events while it polls, for at most 10 seconds.
    return QTest::qWaitFor([&] { return static_cast<int>(runs().size()) >= run; }, 10000);
}

bool FakeToolFolder::waitForFile(const QString& name) const
{
    return QTest::qWaitFor([&] { return QFileInfo::exists(path() + name); }, 10000);
}
