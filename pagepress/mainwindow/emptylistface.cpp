/*
 * Fills the list area with the skin's empty-list picture and lays three column-title labels over
 * it at the skin's column positions.
 */
#include "pagepress/mainwindow/emptylistface.h"

#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"

#include <QPixmap>

EmptyListFace::EmptyListFace(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("FaceImage"));
    setPixmap(QPixmap::fromImage(skin::emptyListPicture()));
    setGeometry(skin::layout::main::ListArea);

    // names, titles and EmptyListColumns are all indexed by column, so the three must stay in
    // step.
    const char* const names[] = {"lblSourceCol", "lblOutputTypeCol", "lblPagesCol"};
    const QString titles[] = {QStringLiteral("File Name"), QStringLiteral("Output Type"), QStringLiteral("Pages")};
    for (int column = 0; column < 3; ++column) {
        auto* title = new QLabel(titles[column], this);
        title->setObjectName(QString::fromLatin1(names[column]));
        title->setGeometry(skin::layout::main::EmptyListColumns[column]);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}
