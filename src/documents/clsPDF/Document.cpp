// The document's lifecycle: the instance state, the output file, the page streams with their byte
// offsets, the watermark and the end of the document.

#include "documents/clsPDF.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/FileSystemObject.h"
#include "platform/system/Folders.h"
#include "platform/system/Regional.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <cmath>
#include <limits>

namespace qb {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Characters past the code page's reach are written as '?', one for each character, so that a
// chunk's length in characters is its length in bytes.
QString toAnsi(const QString& text)
{
    bool plain = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    if (plain)
        return text;
    QString single;
    single.reserve(text.size());
    // Going through UCS-4 joins surrogate pairs, so a character past U+FFFF becomes one '?' and
    // not two.
    for (const char32_t code : text.toUcs4())
        single += code > 0xFFFF ? QChar(u'?') : QChar(static_cast<char16_t>(code));
    return fromCodePage1252(toCodePage1252(single));
}

} // namespace

clsPDF::clsPDF()
{
    PDFInit();
}

clsPDF::~clsPDF() = default;

// Sets the defaults of a fresh instance. The order matters: the margins are derived from
// ScaleFactor, the start position from the margins, and the size of the format lists from
// FormatIndex.
void clsPDF::PDFInit()
{
    FileSystem = FileSystemObject::CreateObject(QStringLiteral("scripting.filesystemobject"));
    if (MetricsFolder.isEmpty())
        MetricsFolder = programFolder();
    PDFLoadAfm(MetricsFolder);

    ObjectOffsets.clear();
    PageContentObjects.clear();
    PageWidths.clear();
    PageHeights.clear();
    PageHasLinks.clear();
    PageLinkCounts.clear();
    FontObjectNumbers.clear();

    // Slots are counted from 1; slot 0 of the lists is left unused.
    OffsetIndex = 1;
    NextFontSlot = 1;
    PageTreeIndex = 1;
    FormatIndex = 1;
    PageLinkCount = 0;
    UnderlineOn = false;
    ItalicOn = false;
    BoldOn = false;

    // Points per centimetre, about 28.35, so user units are centimetres.
    ScaleFactor = 72.0 / 2.54;
    // The quotient is about 0.9999, so the default margin depends on how the conversion to a whole
    // number treats the fraction.
    DefaultMargin = Variant(ScaleFactor / 28.35).toInt16();
    PDFSetMargins(DefaultMargin, DefaultMargin);
    CellMargin = Variant(DefaultMargin / 10.0 * ScaleFactor).toInt16();

    LineWidth = 0.567;
    CurrentX = LeftMargin;
    CurrentY = TopMargin;

    ObjectBuffer.clear();
    ImageObjectBuffer.clear();
    PageContent.clear();

    LineColorOperator = QStringLiteral("0 G");
    DrawColorOperator = QStringLiteral("0 g");
    TextColorOperator = QStringLiteral("0 g");

    FormatWidths.assign(FormatIndex + 1, 0.0);
    FormatHeights.assign(FormatIndex + 1, 0.0);
    // Page sizes are kept in points; this is A4 upright.
    FormatWidths[1] = 595.28;
    FormatHeights[1] = 841.89;

    InfoProducer.clear();
    InfoAuthor.clear();
    InfoCreator.clear();
    InfoKeywords.clear();
    InfoSubject.clear();
}

// Opens the output file, replacing one already there. The former stream is dropped first, so with
// an empty name or a swallowed failure no stream is left and WriteChunk raises an error.
void clsPDF::PDFFileName(const QString& name)
{
    DocumentFileName = name;
    OutputStream.reset();
    if (name.isEmpty())
        return;
    // Only "/" separates folders: "out/a.pdf" gives "a.pdf" and the folder "out/", and a bare name
    // gives an empty folder.
    const QString namePart = name.split(QLatin1Char('/')).constLast();
    const QString folderPart = name.left(name.size() - namePart.size());
    try {
        OutputPath = FileSystem->BuildPath(folderPart, namePart);
        OutputStream = FileSystem->CreateTextFile(OutputPath, true);
    } catch (const Error& e) {
        // No viewer here holds a file open, so a file that cannot be made is the caller's to
        // know; any other failure leaves the document without a file.
        if (e.number() == err::PermissionDenied)
            throw;
    }
}

std::int16_t clsPDF::PDFNbPage() const
{
    // Slot 0 is no page, hence the subtraction. The cast to a signed type comes first so that an
    // empty list gives -1 and does not wrap round.
    return static_cast<std::int16_t>(static_cast<std::int64_t>(PageContentObjects.size()) - 1);
}

std::int16_t clsPDF::PDFGetX() const
{
    return Variant(CurrentX).toInt16();
}

std::int16_t clsPDF::PDFGetY() const
{
    return Variant(CurrentY).toInt16();
}

void clsPDF::AppendLine(QString& buffer, const QString& text)
{
    buffer += text;
    buffer += kCrLf;
}

// Adds a chunk of n bytes and its 2-byte line end to the running total, and stores where the next
// chunk will start. From 0, a chunk of 8 bytes puts 10 in slot 1, the start of the second chunk.
// Slots follow the order of writing, so one call must stand for one whole chunk.
void clsPDF::RecordObjectOffset(std::int32_t n)
{
    // Summed in 64 bits so that the limit can be checked before narrowing.
    const std::int64_t reached = static_cast<std::int64_t>(BytesWritten) + n + 2;
    if (reached > std::numeric_limits<std::int32_t>::max())
        throw Error::overflow();
    BytesWritten = static_cast<std::int32_t>(reached);
    if (ObjectOffsets.size() < static_cast<std::size_t>(OffsetIndex) + 1)
        ObjectOffsets.resize(static_cast<std::size_t>(OffsetIndex) + 1, 0);
    ObjectOffsets[static_cast<std::size_t>(OffsetIndex)] = BytesWritten;
    if (OffsetIndex == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    ++OffsetIndex;
}

void clsPDF::WriteChunk(const QString& chunk)
{
    if (!OutputStream)
        throw Error(err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    // Converted before it is measured, because the offsets count bytes in the file and not
    // characters of the original string.
    const QString text = toAnsi(chunk);
    RecordObjectOffset(static_cast<std::int32_t>(text.size()));
    OutputStream->WriteLine(text);
}

// Numbers run upward from 1 after PDFBeginDoc. Since offsets are stored by order of writing,
// taking a number and writing its object must keep the same order.
std::int16_t clsPDF::NextObjectNumber()
{
    if (ObjectCount == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    return ++ObjectCount;
}

QString clsPDF::FormatDecimal(double value, int decimals)
{
    QString text = vbFormat(Variant(value), QStringLiteral("###0.") + QString(decimals, QLatin1Char('0')));
    // vbFormat writes the regional decimal separator, while PDF accepts only a period: where the
    // comma is used, 1.5 with two decimals comes as "1,50" and leaves as "1.50".
    const QChar separator = regional().decimalSeparator;
    if (separator != QLatin1Char('.'))
        text.replace(separator, QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

std::int16_t clsPDF::CountOccurrences(const QString& text, const QString& part)
{
    // An empty part would match at each position, so it counts as absent.
    if (part.isEmpty())
        return 0;
    std::int32_t count = 0;
    // The search resumes one character on, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (qsizetype at = text.indexOf(part, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(part, at + 1, Qt::CaseSensitive)) {
        if (++count > std::numeric_limits<std::int16_t>::max())
            throw Error::overflow();
    }
    return static_cast<std::int16_t>(count);
}

// Opens a page's content stream in ObjectBuffer; drawing then collects in PageContent until
// EndPageStream joins the two.
void clsPDF::BeginPageStream()
{
    const std::int16_t stream = NextObjectNumber();
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, QString::number(stream) + QStringLiteral(" 0 obj"));
    // The length is unknown until the page is finished, so it is given as a reference to the next
    // object: stream 3 points to "4 0 R". No other object number may be taken before
    // EndPageStream, or the reference would hit the wrong object.
    AppendLine(ObjectBuffer, QStringLiteral("<< /Length ") + QString::number(stream + 1) + QStringLiteral(" 0 R"));
    AppendLine(ObjectBuffer, QStringLiteral(" >>"));
    StreamHeaderLength = static_cast<std::int32_t>(ObjectBuffer.size());
    AppendLine(ObjectBuffer, QStringLiteral("stream"));
    PageContent.clear();
}

void clsPDF::EndPageStream()
{
    // Converted here so that content.size() below is the stream's length in bytes.
    const QString content = toAnsi(PageContent);
    ObjectBuffer += content;
    PageContent.clear();
    AppendLine(ObjectBuffer, QStringLiteral("endstream"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);

    // This is the number BeginPageStream promised, one above the stream's own.
    const std::int16_t length = NextObjectNumber();
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, QString::number(length) + QStringLiteral(" 0 obj"));
    AppendLine(ObjectBuffer, QString::number(content.size()));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// Resets what belongs to one document: counters, offsets and page lists. Settings such as margins,
// colours, fonts and scale are not touched here. ObjectCount and BytesWritten must be zero before
// the header is written, as numbering and offsets start from them.
void clsPDF::PDFBeginDoc()
{
    PageCount = 1;
    OffsetIndex = 1;
    ImageCount = 0;
    ObjectCount = 0;
    BytesWritten = 0;
    PageObjectIndex = 0;
    FontObjectCount = 0;

    ObjectOffsets.assign(2, 0);
    PageContentObjects.assign(2, 0);
    PageHeights.assign(2, 0.0);
    PageWidths.assign(2, 0.0);
    PageHasLinks.assign(2, 0);
    PageLinkCounts.assign(2, 0);
    FontObjectNumbers.assign(2, 0);

    ObjectBuffer.clear();
    ImageObjectBuffer.clear();
    // A second document of one instance must not carry the first one's outline.
    Links.clearBookmarks();
    OutlineRootObject = 0;

    WriteHeader();
    WriteInfoObject();
    BeginPageStream();
}

void clsPDF::PDFNewPage()
{
    CurrentX = LeftMargin;
    CurrentY = TopMargin;
    PageLinkCount = 0;
    if (PageCount == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    ++PageCount;
    EndPageStream();
    BeginPageStream();
    // Has to follow BeginPageStream, which empties PageContent. Drawn at this point, the watermark
    // lies under what the page receives later.
    DrawWatermark();
}

void clsPDF::PDFEndPage()
{
    if (FormatIndex == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    ++FormatIndex;
    ResizeFormatSlots();
    const auto slot = static_cast<std::size_t>(FormatIndex);
    // A width of zero means no size was set for the next page, which then takes over the one
    // before: slot 2 becomes 595.28 by 841.89 if slot 1 still holds the default.
    if (FormatWidths[slot] == 0.0) {
        FormatWidths[slot] = FormatWidths[slot - 1];
        FormatHeights[slot] = FormatHeights[slot - 1];
    }
    DrawWatermark();
}

// Finishes the last page, then writes the shared objects, pages, outline and catalog. The
// cross-reference table comes last because it needs the offsets of the objects before it.
void clsPDF::PDFEndDoc()
{
    if (FontNames.isEmpty()) {
        // Pages would name fonts the file cannot define; the file is closed as far as written.
        if (OutputStream)
            OutputStream->Close();
        throw Error(err::FileNotFound, QStringLiteral("File not found: no font metric file (.afm) in ") + MetricsFolder);
    }
    // Must precede EndPageStream, which takes the page's content away.
    DrawWatermark();
    EndPageStream();

    WriteFontObjects();
    WritePagesObject();
    WriteResourcesObject();
    for (std::int32_t i = 1; i <= ImageCount; ++i)
        WriteImageObject(i);
    for (std::int16_t page = 1; page <= PageCount; ++page)
        WritePageObject(page);
    WriteOutlineObjects();
    WriteCatalogObject();
    WriteXrefAndTrailer();

    // Written straight to the stream, since no object follows whose offset would matter.
    OutputStream->WriteLine(QStringLiteral("%%EOF"));
    OutputStream->Close();

    if (ConfirmOnEnd)
        ui::prompts().msgBox(QStringLiteral("PDF file generated."), ui::vbOKOnly,
                             QStringLiteral("Generated PDF file - ") + QStringLiteral("clsPDF 1.0"));
    if (ViewOnEnd)
        OpenDocument(OutputPath);
}

void clsPDF::DrawWatermark()
{
    if (!WatermarkOn)
        return;
    PDFSetFont(0, 50, 2);
    PDFSetTextColor({255, 192, 203});
    const double w = PDFGetStringWidth(WatermarkText, CurrentFontName, 50);
    const double pageWidth = PDFGetPageWidth();
    const double pageHeight = PDFGetPageHeight();
    double y = (std::sin(45.0) * w + pageHeight) / 2.15;
    double x = (pageWidth - std::cos(45.0) * w) / 2.75;
    // The page size and text width are in points, while PDFTextOut takes user units.
    x /= ScaleFactor;
    y /= ScaleFactor;
    DrawRotatedText(x, y, WatermarkText, 45);
}

void clsPDF::DrawRotatedText(double x, double y, const QString& text, double angle)
{
    PDFSetRotation(angle);
    PDFTextOut(text, x, y);
    // Turned back to 0 so that text written afterwards is upright.
    PDFSetRotation(0);
}

} // namespace qb
