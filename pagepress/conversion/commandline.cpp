/*
 * Builds the converter's command for one document in a fixed order: tool path, quoted input path,
 * -o with the quoted movie path, the shared switches, then the switches of the record's output
 * type, and --html last for a web page. The helpers join folders and names by plain concatenation,
 * so each folder must be passed in the form the callers use.
 */
#include "pagepress/conversion/commandline.h"

#include "pagepress/documents/outputtype.h"
#include "platform/childprocess.h"
#include "platform/filesystem.h"

namespace {

const QChar separator = QLatin1Char(platform::pathSeparator);

} // namespace

QString ToolPath(const QString& programFolder)
{
    // This is plain concatenation: "/app/" gives "/app/pdf2swf" plus the platform's executable
    // suffix, so the folder must end with the separator.
    return programFolder + QStringLiteral("pdf2swf") + QString::fromUtf8(platform::executableSuffix);
}

QString OutputBaseName(const QString& name)
{
    // The last dot wins: "a.b.pdf" gives "a.b", "README" stays whole and ".pdf" gives an empty
    // name.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString RangeText(const std::vector<RangePair>& ranges)
{
    QStringList parts;
    for (const RangePair& range : ranges)
        parts.append(QStringLiteral("%1-%2").arg(range.first).arg(range.last));
    return parts.join(u',');
}

QString OutputPath(const QString& outputFolder, const QString& baseName)
{
    return outputFolder + separator + baseName + QStringLiteral(".swf");
}

std::optional<ToolCommand> DocumentCommand(const QString& programFolder, const QString& outputFolder,
                                           const TItemInfo& record, const std::vector<RangePair>& ranges,
                                           const std::optional<QString>& baseName)
{
    // The check runs before anything is built, so a caller never gets a half-made command.
    if (record.outputType < 0 || record.outputType >= OutputTypeCount)
        return std::nullopt;

    // Folders are joined as they stand: a folder that already ends with the separator gives
    // two in a row, which the file system reads as one.
    ToolCommand command(ToolPath(programFolder));
    command.addQuoted(record.path);
    command.add(QStringLiteral("-o"));
    // value_or computes OutputBaseName's result even when a base name is given; the given one
    // wins.
    command.addQuoted(OutputPath(outputFolder, baseName.value_or(OutputBaseName(record.name))));
    command.add(QStringLiteral("-s"));
    command.add(QStringLiteral("poly2bitmap"));
    command.add(QStringLiteral("-s"));
    // RC2 is appended with no separator of its own, unlike the swfs path below, which adds one.
    command.addQuoted(programFolder + QStringLiteral("RC2"), QStringLiteral("languagedir="));

    // record.zoom goes in as text, so "72" gives zoom=72; each of the three types adds it.
    const QString zoom = QStringLiteral("zoom=") + record.zoom;
    switch (record.outputType) {
    case AutoPlayOutput:
        command.add(QStringLiteral("-p"));
        command.add(RangeText(ranges));
        command.add(QStringLiteral("-s"));
        command.add(zoom);
        command.add(QStringLiteral("-s"));
        command.add(QStringLiteral("framerate=") + record.frameRate);
        break;
    case SimpleViewerOutput:
        command.add(QStringLiteral("-s"));
        command.add(QStringLiteral("simpleviewer"));
        command.add(QStringLiteral("-t"));
        command.add(QStringLiteral("-p"));
        command.add(RangeText(ranges));
        command.add(QStringLiteral("-s"));
        command.add(zoom);
        break;
    case RfxViewOutput:
        command.add(QStringLiteral("-B"));
        command.addQuoted(programFolder + separator + QStringLiteral("swfs") + separator
                          + QStringLiteral("rfxview.swf"));
        command.add(QStringLiteral("-p"));
        command.add(RangeText(ranges));
        command.add(QStringLiteral("-s"));
        command.add(zoom);
        break;
    }
    if (record.webPage)
        command.add(QStringLiteral("--html"));
    return command;
}
