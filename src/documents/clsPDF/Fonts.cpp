// The standard Type 1 fonts: the current font, the font list taken from the metric files of a
// folder, the resource number a text refers to, and widths measured from a metric file.

#include "documents/clsPDF.h"

#include "documents/clsPDF/Message.h"
#include "platform/system/FileSystemObject.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"

#include <array>
#include <cmath>
#include <limits>

namespace qb {

namespace {

// Returns the error rather than throwing it, so that the throw stands at the place of use and the
// compiler sees that the path ends there.
Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

// The second blank-separated element of a trimmed part ("C 65" gives "65").
QString secondElement(const QString& part)
{
    // Empty elements are kept by the split, so two blanks in a row give an empty second element,
    // which metricNumber then rejects.
    const QStringList elements = part.trimmed().split(QLatin1Char(' '));
    if (elements.size() < 2)
        throw subscriptOutOfRange();
    return elements.at(1);
}

// A number of the metric file, read with its own '.' whatever the regional settings.
double metricNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw Error::typeMismatch();
    return value;
}

} // namespace

// Turns a font index and style digits into the name of a standard font. That name is also the key
// into FontNames and the name of the metric file, so it must be spelt as the files in the metrics
// folder are.
void clsPDF::PDFSetFont(std::int32_t font, std::int16_t size, std::int32_t style)
{
    static const char* const families[] = {"Arial", "Courier", "Times", "Symbol", "ZapfDingbats"};
    // An index outside the table is reported and replaced by upright Times-Roman in the requested
    // size. The style argument is not looked at in this case, and underlining stays as it was.
    if (font < 0 || font > 4) {
        pdf::showSettingMessage(QStringLiteral("Font name - "),
                                QStringLiteral("Font name set incorrectly : ") + QString::number(font) +
                                    QStringLiteral(".") + QStringLiteral("\r\n") +
                                    QStringLiteral("Font set to Times New Roman."));
        ItalicOn = false;
        BoldOn = false;
        CurrentFontName = QStringLiteral("Times-Roman");
        CurrentFontSize = size;
        return;
    }
    QString family = QString::fromLatin1(families[font]);
    if (family == QLatin1String("Arial"))
        family = QStringLiteral("Helvetica");

    ItalicOn = false;
    BoldOn = false;
    // Each decimal digit is a switch of its own, so 12 and 21 both mean italic and bold, and 0
    // means plain. Italic and bold are reset on every call; underlining is switched on by a 3 but
    // not off here.
    const QString digits = QString::number(style);
    if (digits.contains(QLatin1Char('1')))
        ItalicOn = true;
    if (digits.contains(QLatin1Char('2')))
        BoldOn = true;
    if (digits.contains(QLatin1Char('3')))
        UnderlineOn = true;

    // Times names its upright face and calls the slanted one Italic, where the other families use
    // the bare name and Oblique. Style 12 gives "Times-BoldItalic" but "Helvetica-BoldOblique",
    // and style 0 gives "Times-Roman" but plain "Courier".
    const bool times = family == QLatin1String("Times");
    QString name;
    if (!ItalicOn && !BoldOn)
        name = times ? family + QStringLiteral("-Roman") : family;
    else if (ItalicOn && !BoldOn)
        name = times ? QStringLiteral("Times-Italic") : family + QStringLiteral("-Oblique");
    else if (!ItalicOn && BoldOn)
        name = family + QStringLiteral("-Bold");
    else
        name = family + (times ? QStringLiteral("-BoldItalic") : QStringLiteral("-BoldOblique"));

    CurrentFontName = name;
    CurrentFontSize = size;
}

// The order in which the folder lists its files becomes the order of the font numbers. A folder
// without metric files changes neither the list nor the folder in use.
void clsPDF::PDFLoadAfm(const QString& folder)
{
    const FsoFolder found = FileSystem->GetFolder(folder);
    QStringList names;
    // The extension is matched in any case, and the last four characters are cut off to get the
    // font name: "Courier-Bold.afm" gives "Courier-Bold".
    for (const FsoFile& file : found.Files())
        if (file.Path.toLower().contains(QLatin1String(".afm")))
            names << file.Name.left(file.Name.size() - 4);
    if (names.isEmpty())
        return;
    FontNames = names;
    MetricsFolder = folder;
}

// Gives the number behind /F in a page's content. With no font chosen it is 1, the first of the
// list; a name that isn't in the list gives -1 + 1 = 0.
std::int16_t clsPDF::FontResourceNumber() const
{
    if (CurrentFontName.isEmpty())
        return 1;
    if (FontNames.isEmpty())
        throw subscriptOutOfRange();
    return static_cast<std::int16_t>(FontNames.indexOf(CurrentFontName) + 1);
}

// Reads the font's metric file anew on each call, collects the widths by character code and adds
// up those of the text. An empty font name means the current font, but the size is not replaced in
// the same way.
double clsPDF::PDFGetStringWidth(const QString& text, const QString& fontName, std::int16_t size) const
{
    const QString font = fontName.isEmpty() ? CurrentFontName : fontName;
    std::array<std::int16_t, 256> widths{};
    std::int32_t firstCode = 0;
    std::int32_t lastCode = 0;
    std::int32_t previousCode = 0;
    bool inMetrics = false;

    const std::unique_ptr<TextStream> stream =
        FileSystem->OpenTextFile(FileSystem->BuildPath(MetricsFolder, font + QStringLiteral(".afm")));
    try {
        while (!stream->AtEndOfStream()) {
            QString line = stream->ReadLine();
            if (line.contains(QLatin1String("StartCharMetrics"))) {
                inMetrics = true;
                // The line holding the start mark carries no character data, so the first metric
                // line is fetched at once.
                line = stream->ReadLine();
            }
            // A code of -1 marks characters outside the font's encoding. Reading stops at the
            // first one, so the encoded characters must come before it. The last accepted code is
            // noted only here, as the upper end of the range kept below.
            if (line.contains(QLatin1String("EndCharMetrics")) || line.contains(QLatin1String("-1 ;"))) {
                lastCode = previousCode;
                break;
            }
            if (!inMetrics)
                continue;
            const QStringList parts = line.split(QLatin1Char(';'));
            const double code = metricNumber(secondElement(parts.at(0)));
            // Codes index the width table, so just whole numbers from 1 to 255 pass. Refusing 0
            // also lets firstCode use 0 for "none yet".
            if (code < 1 || code > 255 || code != std::floor(code))
                throw subscriptOutOfRange();
            const auto c = static_cast<std::int32_t>(code);
            if (firstCode == 0)
                firstCode = c;
            if (parts.size() < 2)
                throw subscriptOutOfRange();
            const double width = std::floor(metricNumber(secondElement(parts.at(1))));
            if (width < std::numeric_limits<std::int16_t>::min() || width > std::numeric_limits<std::int16_t>::max())
                throw Error::overflow();
            widths[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(width);
            previousCode = c;
        }
    } catch (...) {
        // Closes the file before passing the error on, since the normal close below is skipped.
        stream->Close();
        throw;
    }
    stream->Close();

    // Keeps widths only between the first and the last code read, which for a file in ascending
    // order changes nothing.
    for (std::int32_t c = 1; c <= 255; ++c)
        if (c < firstCode || c > lastCode)
            widths[static_cast<std::size_t>(c)] = 0;

    std::int64_t sum = 0;
    for (const char byte : toCodePage1252(text)) {
        // Made unsigned before use as an index: where char is signed, "é" (0xE9) would be -23
        // instead of 233.
        const auto c = static_cast<unsigned char>(byte);
        if (c == 0)
            throw subscriptOutOfRange();
        sum += widths[c];
        // Checked after each character, so the 64-bit sum stays far from its own limit before it
        // is multiplied by the size.
        if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
            throw Error::overflow();
    }
    const std::int64_t product = static_cast<std::int64_t>(size) * sum;
    if (product > std::numeric_limits<std::int32_t>::max() || product < std::numeric_limits<std::int32_t>::min())
        throw Error::overflow();
    // Metric widths are thousandths of the font size. Two characters of width 667 at size 12 give
    // 1334 * 12 / 1000 = 16.008.
    return static_cast<double>(product) / 1000.0;
}

double clsPDF::PDFTextHeight() const
{
    return CurrentFontSize * ScaleFactor;
}

} // namespace qb
