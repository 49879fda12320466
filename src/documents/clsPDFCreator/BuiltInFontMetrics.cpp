// The descriptor rows of the four families and the widths generated into BuiltInFontWidths.h.

#include "documents/clsPDFCreator/BuiltInFontMetrics.h"

#include "documents/clsPDFCreator/BuiltInFontWidths.h"
#include "platform/types/Error.h"

#include <span>

namespace qb {

namespace {

// Builds the metric record of one of four fixed font families for a requested style. Each public
// function holds four descriptor rows ordered regular, bold, italic, bold italic and hands them
// with four width tables in the same order to makeRecord, which picks one of each by style. The
// chosen row becomes PDF dictionary text, and the widths are spread into an array indexed by
// character code. LoadFont in Fonts.cpp writes the result into the document.
struct DescriptorRow {
    int flags;
    int box[4];
    // The rows below are filled by position, so this order decides which number becomes which
    // descriptor entry.
    int missingWidth, stemV, stemH, italicAngle, capHeight, xHeight, ascent, descent, leading, maxWidth, avgWidth;
};

const std::array<const char*, 4> kSuffixes{"", ",Bold", ",Italic", ",BoldItalic"};

// Each arg call fills the lowest numbered marker left, so the calls have to follow the numbering:
// box[0] to box[3] go to %2 to %5.
QString descriptorText(const DescriptorRow& r)
{
    return QStringLiteral("/Flags %1 /FontBBox [%2 %3 %4 %5] /MissingWidth %6 /StemV %7 /StemH %8 "
                          "/ItalicAngle %9 /CapHeight %10 /XHeight %11 /Ascent %12 /Descent %13 "
                          "/Leading %14 /MaxWidth %15 /AvgWidth %16")
        .arg(r.flags).arg(r.box[0]).arg(r.box[1]).arg(r.box[2]).arg(r.box[3])
        .arg(r.missingWidth).arg(r.stemV).arg(r.stemH).arg(r.italicAngle).arg(r.capHeight)
        .arg(r.xHeight).arg(r.ascent).arg(r.descent).arg(r.leading).arg(r.maxWidth).arg(r.avgWidth);
}

FontMetricRecord makeRecord(const char* family, std::uint8_t firstChar, std::int32_t regularMissing,
                            std::int32_t style, const std::array<DescriptorRow, 4>& rows,
                            const std::array<std::span<const std::int16_t>, 4>& tables)
{
    FontMetricRecord record;
    record.BaseFont = QString::fromLatin1(family);
    record.FirstChar = firstChar;
    // The highest code a byte can hold. The copying loop counts in an int, because a byte counter
    // would wrap from 255 to 0 and never end.
    record.LastChar = 255;
    record.MissingWidth = regularMissing;
    // This has to come before the cast, which would turn a negative style into a huge index.
    if (style < 0 || style > 3)
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    const auto s = static_cast<std::size_t>(style);
    record.BaseFont += QLatin1String(kSuffixes[s]);
    record.DescriptorText = descriptorText(rows[s]);
    record.MissingWidth = rows[s].missingWidth;
    const std::span<const std::int16_t> widths = tables[s];
    // The tables start at firstChar, not at code 0: with firstChar 32, code 65 takes entry 33.
    // Each table must therefore hold 256 - firstChar widths, and codes below firstChar keep width
    // 0.
    for (int c = firstChar; c <= 255; ++c)
        record.Widths[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c - firstChar)];
    return record;
}

// Every code is 600 wide in all four styles, so one table serves them all. Its 224 entries cover
// codes 32 to 255.
const std::array<std::int16_t, 224> kCourierNew = [] {
    std::array<std::int16_t, 224> all{};
    all.fill(600);
    return all;
}();

} // namespace

FontMetricRecord CourierNewMetrics(std::int32_t style)
{
    static const std::array<DescriptorRow, 4> rows{{
        {34, {-250, -300, 720, 1000}, 600, 109, 109, 0, 833, 417, 833, -300, 133, 600, 600},
        {16418, {-250, -300, 720, 1000}, 600, 191, 191, 0, 833, 417, 833, -300, 133, 600, 600},
        {98, {-250, -300, 720, 1000}, 600, 109, 109, -11, 833, 417, 833, -300, 133, 600, 600},
        {16482, {-250, -300, 720, 1000}, 600, 191, 191, -11, 833, 417, 833, -300, 133, 600, 600},
    }};
    return makeRecord("CourierNew", 32, 600, style, rows, {kCourierNew, kCourierNew, kCourierNew, kCourierNew});
}

FontMetricRecord TimesNewRomanMetrics(std::int32_t style)
{
    using namespace builtinfonts;
    static const std::array<DescriptorRow, 4> rows{{
        {34, {-250, -216, 1200, 1000}, 333, 73, 73, 0, 891, 446, 891, -216, 149, 1000, 401},
        {16418, {-250, -216, 1201, 1000}, 333, 136, 136, 0, 891, 446, 891, -216, 149, 1001, 401},
        {98, {-250, -216, 1200, 1000}, 333, 73, 73, -11, 891, 446, 891, -216, 149, 1000, 402},
        {16482, {-250, -216, 1200, 1000}, 333, 131, 131, -11, 891, 446, 891, -216, 149, 1000, 412},
    }};
    return makeRecord("TimesNewRoman", 32, 333, style, rows,
                      {kTimesNewRomanRegular, kTimesNewRomanBold, kTimesNewRomanItalic, kTimesNewRomanBoldItalic});
}

FontMetricRecord SymbolMetrics(std::int32_t style)
{
    using namespace builtinfonts;
    static const std::array<DescriptorRow, 4> rows{{
        {6, {-250, -220, 1246, 1005}, 332, 109, 109, 0, 1005, 503, 1005, -220, 225, 1038, 601},
        {16390, {-250, -220, 1246, 1005}, 332, 191, 191, 0, 1005, 503, 1005, -220, 225, 1038, 600},
        {70, {-250, -220, 1246, 1005}, 332, 109, 109, -11, 1005, 503, 1005, -220, 225, 1038, 600},
        {16454, {-250, -220, 1246, 1005}, 332, 191, 191, -11, 1005, 503, 1005, -220, 225, 1038, 600},
    }};
    // Starting at code 30 instead of 32, this family needs 226 widths per table.
    return makeRecord("Symbol", 30, 332, style, rows, {kSymbol, kSymbol, kSymbol, kSymbol});
}

FontMetricRecord ArialMetrics(std::int32_t style)
{
    using namespace builtinfonts;
    static const std::array<DescriptorRow, 4> rows{{
        {32, {-250, -221, 1190, 1000}, 272, 80, 80, 0, 905, 453, 905, -212, 150, 992, 441},
        {16416, {-250, -212, 1120, 1000}, 311, 153, 153, 0, 905, 453, 905, -212, 150, 933, 479},
        {96, {-250, -212, 1134, 1000}, 259, 80, 80, -11, 905, 453, 905, -212, 150, 945, 441},
        {16480, {-250, -212, 1120, 1000}, 311, 153, 153, -11, 905, 453, 905, -212, 150, 933, 479},
    }};
    // Italic reuses the regular widths and bold italic the bold ones, though each style has its
    // own descriptor row.
    return makeRecord("Arial", 32, 272, style, rows, {kArialRegular, kArialBold, kArialRegular, kArialBold});
}

} // namespace qb
