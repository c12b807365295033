/*
 * Opens a path or link through QDesktopServices: text containing "://" or starting with mailto: is
 * taken as a URL, and anything else as a local file path.
 */
#include "uikit/shellservice.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace uikit {

bool QtShellService::open(const QString& pathOrLink)
{
    const bool isLink = pathOrLink.contains("://") || pathOrLink.startsWith("mailto:");
    return QDesktopServices::openUrl(isLink ? QUrl(pathOrLink) : QUrl::fromLocalFile(pathOrLink));
}

QString QtShellService::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace uikit
