// Fonts declared by name (Type 1, no metrics kept) or taken from the built-in TrueType families,
// whose widths the file carries and Length measures with.

#include "documents/clsPDFCreator.h"

#include "platform/types/Error.h"

#include <limits>

namespace qb {

// Writes font objects into the open file and adds each to FontResources, which ClosePDFFile places
// in the shared resources. LoadFontStandard writes a single object and treats a style outside 1 to
// 3 as plain, while LoadFont writes a font and its descriptor and fails on a style outside 0 to 3.
// LoadFont also keeps the metrics in memory, with FontLookupList leading from the resource name to
// them. Both need an open file and must be called outside a page or form stream.
void clsPDFCreator::LoadFontStandard(const QString& resourceName, const QString& fontName, std::int32_t style)
{
    QString name = fontName;
    name.remove(QLatin1Char(' '));
    QString suffix;
    if (style == 1)
        suffix = QStringLiteral(",Bold");
    else if (style == 2)
        suffix = QStringLiteral(",Italic");
    else if (style == 3)
        suffix = QStringLiteral(",BoldItalic");
    std::int16_t n = 0;
    NewObj(n);
    PutLine(QStringLiteral("<< /Type /Font /Subtype /Type1 /Name /") + resourceName + QStringLiteral(" /BaseFont /") + name
            + suffix + QStringLiteral(" /Encoding /WinAnsiEncoding >>"));
    CloseObj();
    FontResources += QLatin1Char('/') + resourceName + QLatin1Char(' ') + QString::number(n) + QStringLiteral(" 0 R \r");
}

void clsPDFCreator::LoadFont(const QString& resourceName, const QString& fontName, std::int32_t style)
{
    if (FontCount == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    ++FontCount;
    const std::int16_t k = FontCount;
    FontMetrics.resize(static_cast<std::size_t>(k));
    // Spaces and case don't matter, so Times New Roman matches TIMESNEWROMAN. An unknown name is
    // not an error: it gets Arial's metrics and is written under Arial's name.
    QString family = fontName;
    family.remove(QLatin1Char(' '));
    family = family.toUpper();
    FontMetricRecord record;
    if (family == QLatin1String("TIMESNEWROMAN"))
        record = TimesNewRomanMetrics(style);
    else if (family == QLatin1String("COURIERNEW"))
        record = CourierNewMetrics(style);
    else if (family == QLatin1String("SYMBOL"))
        record = SymbolMetrics(style);
    else
        record = ArialMetrics(style);
    // Font numbers start at 1, the vector at 0.
    FontMetrics[static_cast<std::size_t>(k - 1)] = record;

    std::int16_t n = 0;
    NewObj(n);
    PutLine(QStringLiteral("<< /Type /Font \r/Subtype /TrueType\r/Name /") + resourceName + QStringLiteral("\r/BaseFont /")
            + record.BaseFont + QStringLiteral("\r/FirstChar ") + QString::number(record.FirstChar)
            + QStringLiteral("\r/LastChar ") + QString::number(record.LastChar) + QStringLiteral("\r/FontDescriptor ")
            + QString::number(n + 1) + QStringLiteral(" 0 R\r/Encoding /WinAnsiEncoding\r/Widths ["));
    QString buffer;
    for (int c = record.FirstChar; c <= record.LastChar; ++c) {
        buffer += FormatNum(record.Widths[static_cast<std::size_t>(c)], 3) + QLatin1Char(' ');
        // Sixteen widths go on a line. Symbol has 226, so its last line holds two and is written
        // by the LastChar test.
        if ((c - record.FirstChar + 1) % 16 == 0 || c == record.LastChar) {
            PutLine(buffer);
            buffer.clear();
        }
    }
    PutLine(QStringLiteral("] >>"));
    CloseObj();
    FontResources += QLatin1Char('/') + resourceName + QLatin1Char(' ') + QString::number(n) + QStringLiteral(" 0 R \r");
    // The number is padded to four digits, so resource F1 loaded first is entered as <F1>0001;.
    FontLookupList += QLatin1Char('<') + resourceName + QLatin1Char('>') + (QStringLiteral("0000") + QString::number(k)).right(4)
        + QLatin1Char(';');
    // Must be the very next object, because the font has already referred to its descriptor as n +
    // 1.
    std::int16_t descriptor = 0;
    NewObj(descriptor);
    PutLine(QStringLiteral("<<\r/Type /FontDescriptor\r/FontName /") + record.BaseFont + QLatin1Char('\r')
            + record.DescriptorText + QStringLiteral("\r>>"));
    CloseObj();
}

} // namespace qb
