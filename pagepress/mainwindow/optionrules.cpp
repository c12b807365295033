/*
 * Turns edit texts into verdicts and stored record values. Typing checks only the digits and the
 * upper bound, so intermediate values such as 0 pass. The Convert check applies both bounds and
 * falls back to the record's value, or to the field's reset text. Page typing normalises only the
 * finished pieces, those before the last comma.
 */
#include "pagepress/mainwindow/optionrules.h"

#include "pagepress/documents/pageranges.h"

namespace {

bool isDigits(const QString& text)
{
    for (QChar c : text) {
        // Signs, blanks and non-ASCII digits all fail. An empty text passes here, so callers test
        // for emptiness themselves.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The decimal value of a trimmed digit text, or nothing when it is not one or too long.
std::optional<int32_t> numberOf(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || !isDigits(digits))
        return std::nullopt;
    bool ok = false;
    // Only an overflow can fail here, for example 9999999999.
    const int value = digits.toInt(&ok, 10);
    return ok ? std::optional<int32_t>(value) : std::nullopt;
}

} // namespace

TypedNumber CheckTypedNumber(const QString& text, const NumberField& field)
{
    if (text.isEmpty())
        return {TypedNumber::Kind::Empty};
    // There is no trimming: a blank typed before the digits is rejected.
    if (!isDigits(text))
        return {TypedNumber::Kind::Rejected};
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Too many digits for an integer is a value above the bound, whatever the bound is.
    if (!ok || value > field.highest)
        return {TypedNumber::Kind::Rejected};
    return {TypedNumber::Kind::Accepted, value};
}

bool IsNumberInRange(const QString& text, const NumberField& field)
{
    const std::optional<int32_t> value = numberOf(text);
    return value && *value >= field.lowest && *value <= field.highest;
}

QString NormalizeTypedPages(const QString& text, int32_t pageCount)
{
    const qsizetype lastComma = text.lastIndexOf(u',');
    if (lastComma < 0)
        return text;
    // For example, "1-3,5,7" keeps the head "1-3,5" for normalising and appends ",7" unchanged, so
    // the piece still being typed is not altered.
    QString head = text.left(lastComma);
    if (!head.isEmpty())
        NormalizePageRanges(head, pageCount);
    return head + text.mid(lastComma);
}

AppliedOptions ApplyOptionTexts(const OptionTexts& texts, TItemInfo& record)
{
    AppliedOptions applied;

    if (const std::optional<int32_t> speed = numberOf(texts.frameRate);
        speed && *speed >= FrameRateField.lowest && *speed <= FrameRateField.highest) {
        // Stored in canonical form, so " 05" becomes "5".
        record.frameRate = QString::number(*speed);
    } else {
        // Typing stores values below the bound (a 0 among them); those must not be kept.
        if (!IsNumberInRange(record.frameRate, FrameRateField))
            record.frameRate = QString::fromLatin1(FrameRateField.resetText);
        // Set in every out-of-range case, so the edit shows the kept value even when the record
        // already held it.
        applied.frameRateEdit = record.frameRate;
    }

    if (const std::optional<int32_t> dpi = numberOf(texts.resolution);
        dpi && *dpi >= ResolutionField.lowest && *dpi <= ResolutionField.highest) {
        record.resolution = *dpi;
        record.zoom = QString::number(*dpi);
    } else {
        if (record.resolution < ResolutionField.lowest || record.resolution > ResolutionField.highest)
            record.resolution = QString::fromLatin1(ResolutionField.resetText).toInt();
        record.zoom = QString::number(record.resolution);
        applied.resolutionEdit = record.zoom;
    }

    applied.pages = texts.pages.trimmed();
    if (record.pageMode == PageMode::PageRange) {
        NormalizePageRanges(applied.pages, record.pageCount);
        // Only the range mode can be invalid; the all-pages mode stores the trimmed text as it is.
        applied.invalidPageRange = applied.pages.isEmpty();
    }
    record.pageRange = applied.pages;
    return applied;
}
