/*
 * Reads and rewrites page-selection text: readNumber and trimControls handle single pieces, and
 * ParsePageRange turns one piece into a clamped pair. NormalizePageRanges and BuildRangeList walk
 * a comma list through it, one writing clean text back, the other collecting distinct pairs.
 */
#include "pagepress/documents/pageranges.h"

#include "pagepress/documents/pageranges_p.h"

#include <algorithm>
#include <limits>

namespace pageranges {

namespace {

// Value of one hexadecimal digit in either case, or -1; readNumber rejects 10 and above in base
// 10.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

int32_t readNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    int base = 10;
    bool negative = false;
    // A "$", "x" or "X" prefix excludes a sign, so "-x10" and "x-1" both read as 0.
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    if (i == n)
        return 0;
    // Accumulated as a magnitude that may reach 2^31, the size of the most negative value.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < n; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return 0;
        value = value * base + digit;
        // Checking after each digit keeps value small for long texts; "-2147483648" reaches
        // exactly the limit and passes, while "2147483648" passes here but fails the range check
        // below.
        if (value > limit)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return 0;
    return static_cast<int32_t>(value);
}

QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace pageranges

using pageranges::readNumber;
using pageranges::trimControls;

QString PagesText(const TItemInfo& record)
{
    switch (record.pageMode) {
    case PageMode::AllPages:
        // E.g. 12 pages give "1-12"; a page count of 0 gives "1-0", which ParsePageRange rejects
        // because 0 < 1.
        return QStringLiteral("1-%1").arg(record.pageCount);
    case PageMode::CurrentPage:
        return QString::number(record.currentPage);
    case PageMode::PageRange:
        return record.pageRange;
    }
    return QString(); // a value the enum does not name
}

QStringList SplitText(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return {};
    return text.split(separator, Qt::SkipEmptyParts, Qt::CaseSensitive);
}

bool ParsePageRange(const QString& text, int32_t pageCount, int32_t& first, int32_t& last)
{
    const QStringList pieces = SplitText(text, QStringLiteral("-"));
    // One piece also covers "-5" and "5-", since end hyphens only leave empty pieces that are
    // skipped; "5" with 3 pages fails.
    if (pieces.size() == 1) {
        first = last = readNumber(pieces[0]);
        return first >= 1 && first <= pageCount;
    }
    if (pieces.size() == 2) {
        // "0-99" with 10 pages becomes 1-10 and "8-3" fails; an unreadable number reads as 0, so
        // "a-4" becomes 1-4.
        first = std::max(readNumber(pieces[0]), 1);
        last = std::min(readNumber(pieces[1]), pageCount);
        return last >= first;
    }
    return false;
}

bool NormalizePageRanges(QString& text, int32_t pageCount)
{
    QString result;
    for (const QString& piece : SplitText(text, QStringLiteral(","))) {
        const QString range = trimControls(piece);
        int32_t first = 0;
        int32_t last = 0;
        // Bad pieces are dropped, not fatal: " 2 , x , 9-4 , 3-5" with 10 pages becomes "2,3-5".
        if (range.isEmpty() || !ParsePageRange(range, pageCount, first, last))
            continue;
        if (!result.isEmpty())
            result += u',';
        result += first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
    }
    text = result;
    return !text.isEmpty();
}

uint32_t BuildRangeList(const TItemInfo& record, std::vector<RangePair>& ranges)
{
    uint32_t total = 0;
    for (const QString& piece : SplitText(PagesText(record), QStringLiteral(","))) {
        const QString range = trimControls(piece);
        RangePair pair;
        if (range.isEmpty() || !ParsePageRange(range, record.pageCount, pair.first, pair.last))
            continue;
        // Only exact repeats are skipped, including pairs from earlier calls; "1-5,3-4" keeps both
        // and counts 7 pages.
        if (std::find(ranges.begin(), ranges.end(), pair) != ranges.end())
            continue;
        ranges.push_back(pair);
        total += static_cast<uint32_t>(pair.last - pair.first + 1);
    }
    return total;
}
