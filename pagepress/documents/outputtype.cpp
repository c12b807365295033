/*
 * Maps an output type index to its display name, giving empty text for any index outside the
 * OutputTypeCount names.
 */
#include "pagepress/documents/outputtype.h"

namespace {

const char* const outputTypeNames[OutputTypeCount] = {
    "Auto Play Format",
    "Simpleviewer Format",
    "Rfxview Format",
};

} // namespace

QString OutputTypeName(int32_t index)
{
    if (index < 0 || index >= OutputTypeCount)
        return QString();
    return QString::fromLatin1(outputTypeNames[index]);
}
