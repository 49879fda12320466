// The document and its pages: the output file, object numbering with the offset table, the fixed
// objects, the page streams and the helpers every concern of the class writes through.

#include "documents/clsPDFCreator.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Regional.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cfenv>
#include <cmath>
#include <limits>

namespace qb {

namespace {

// Writes a PDF file object by object, noting each object's byte offset as its header goes out.
// InitPDFFile opens the file, writes objects 1 and 2 and sets aside 3 and 4 for the page tree and
// the shared resources. Pages follow, each between BeginPage and EndPage, while the page and
// resource lists grow in memory. ClosePDFFile writes objects 4 and 3 from those lists, then the
// offset table and the trailer. Text reaches the file through PutLine and PutBytes, so the file
// position stays the one source for offsets and stream lengths.
const QByteArray kCrLf = QByteArrayLiteral("\r\n");
// Separates lines inside one PutLine call; PutBytes adds the CR LF at the end.
const QString kCr = QStringLiteral("\r");

constexpr std::int32_t kBadFileNumber = 52;
constexpr std::int32_t kDeviceError = 57;

} // namespace

// A character beyond the 16-bit range takes two QChars. Going through UCS-4 first turns it into
// one question mark instead of two unmappable halves.
QByteArray clsPDFCreator::AnsiBytes(const QString& text)
{
    for (const QChar c : text)
        if (c.isSurrogate()) {
            QString single;
            for (const char32_t code : text.toUcs4())
                single += code > 0xFFFF ? QChar(u'?') : QChar(static_cast<char16_t>(code));
            return toCodePage1252(single);
        }
    return toCodePage1252(text);
}

namespace {

// An empty part still gets its separator and leaves a blank line, harmless between dictionary
// entries. ClosePDFFile relies on this when there is no /Rotate entry.
QString joinParts(std::initializer_list<QString> parts)
{
    QString line;
    bool first = true;
    for (const QString& part : parts) {
        if (!first)
            line += kCr;
        line += part;
        first = false;
    }
    return line;
}

} // namespace

clsPDFCreator::clsPDFCreator() = default;
clsPDFCreator::~clsPDFCreator() = default;

// The size is converted with the ScaleMode in force now and kept in points, so a later change of
// ScaleMode doesn't alter it. Code 255 matches none of the preset sizes.
void clsPDFCreator::setPaperWidth(float value)
{
    PaperWidth = ToPoints(value);
    PaperSize = 255;
}

void clsPDFCreator::setPaperHeight(float value)
{
    PaperHeight = ToPoints(value);
    PaperSize = 255;
}

// The presets are already in points and skip ToPoints. An unlisted code is stored but leaves width
// and height as they were.
void clsPDFCreator::setPaperSize(std::int32_t code)
{
    PaperSize = code;
    switch (code) {
    case 0: PaperWidth = 595.2f; PaperHeight = 842; break;
    case 1: PaperWidth = 842; PaperHeight = 1190.5f; break;
    case 2: PaperWidth = 612; PaperHeight = 792; break;
    case 3: PaperWidth = 612; PaperHeight = 864; break;
    default: break;
    }
}

void clsPDFCreator::ClearDocument()
{
    // A second document on one instance starts clean: nothing of the first reaches it.
    ObjectCounter = 0;
    Offsets.clear();
    PageCount = 0;
    PageList.clear();
    FontResources.clear();
    ImageResources.clear();
    FormResources.clear();
    StoredObjects.clear();
    FontLookupList.clear();
    FontCount = 0;
    FontMetrics.clear();
    StreamStart = 0;
}

// An empty strFileName is replaced by a generated one, which the caller gets back through the
// reference. A document still open is closed as it stands, without offset table or trailer.
void clsPDFCreator::InitPDFFile(QString& strFileName)
{
    if (Output) {
        Output->close();
        Output.reset();
    }
    if (strFileName.isEmpty()) {
        const DateTime at = clock::now();
        const QDate day = at.date();
        const QTime time = at.time();
        // Day, time and one random digit are joined as decimal digits and written in hexadecimal:
        // day 5, 14:30:09 and digit 7 give 51430097, hence ~310C2D1.pdf.
        const QString digits = QString::number(day.day()) + time.toString(QStringLiteral("HHmmss"))
            + QString::number(QRandomGenerator::global()->bounded(10));
        strFileName = AppFolder() + QStringLiteral("~") + QString::number(digits.toLongLong(), 16).toUpper()
            + QStringLiteral(".pdf");
    }
    auto file = std::make_unique<QFile>(strFileName);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // The open failure is sorted only by whether the folder exists; any other cause is
        // reported as permission denied.
        if (!QFileInfo(strFileName).absoluteDir().exists())
            throw Error(err::PathNotFound, QStringLiteral("Path not found"));
        throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
    }
    Output = std::move(file);
    OutputName = strFileName;
    // Clearing waits until the new file is open, and must precede the first NewObj so that
    // numbering restarts at 1.
    ClearDocument();

    PutLine(QStringLiteral("%PDF-1.3"));
    // Zero asks NewObj for the next free number. Info has to become 1 and the catalog 2, since the
    // trailer names them by those numbers.
    std::int16_t info = 0;
    NewObj(info);
    const QString date = clock::now().toQDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    PutLine(joinParts({QStringLiteral("<<"),
                       QStringLiteral("/Title (") + EscapeText(Title) + QStringLiteral(")"),
                       QStringLiteral("/Author (") + EscapeText(QStringLiteral("Quellbay")) + QStringLiteral(")"),
                       QStringLiteral("/Creator  (") + EscapeText(QStringLiteral("Quellbay")) + QStringLiteral(")"),
                       QStringLiteral("/Producer (") + EscapeText(QStringLiteral("clsPDFCreator 1.0")) + QStringLiteral(")"),
                       QStringLiteral("/CreationDate (D:") + date + QStringLiteral("+01'00')"),
                       QStringLiteral(">>")}));
    CloseObj();
    std::int16_t catalog = 0;
    NewObj(catalog);
    PutLine(joinParts({QStringLiteral("<<"), QStringLiteral("/Type /Catalog"), QStringLiteral("/Pages 3 0 R"),
                       QStringLiteral("/PageLayout /OneColumn"), QStringLiteral("/PageMode /UseNone"),
                       QStringLiteral("/Lang (it) "),
                       QStringLiteral("/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>"),
                       QStringLiteral(">>")}));
    CloseObj();
    // Reserves 3 and 4, which the catalog and the pages already refer to. The next new object gets
    // number 5.
    ObjectCounter = 4;
}

void clsPDFCreator::ClosePDFFile()
{
    // A non-zero number makes NewObj use exactly that one. The resources can only be written now,
    // when every font, image and form has been added to its list.
    std::int16_t resources = 4;
    NewObj(resources);
    QString line = QStringLiteral("<<") + kCr;
    if (!FontResources.isEmpty())
        line += QStringLiteral("/Font <<") + kCr + FontResources + QStringLiteral(">>") + kCr;
    line += QStringLiteral("/ProcSet [/PDF /Text");
    if (!ImageResources.isEmpty())
        line += QStringLiteral(" /ImageB /ImageC /ImageI");
    line += QStringLiteral(" ]") + kCr;
    if (!ImageResources.isEmpty() || !FormResources.isEmpty())
        line += QStringLiteral("/XObject <<") + kCr + ImageResources + kCr + FormResources + QStringLiteral(">>") + kCr;
    line += QStringLiteral(">>");
    PutLine(line);
    CloseObj();

    std::int16_t pages = 3;
    NewObj(pages);
    // Margin is used in points, without conversion. On 595.2 by 842 paper a margin of 28 gives the
    // crop box 28 28 567.2 814. The pages carry no boxes or resources of their own and inherit
    // them from this object.
    const QString m = FormatNum(Margin, 3);
    PutLine(joinParts({QStringLiteral("<<"), QStringLiteral("/Type /Pages"), QStringLiteral("/Count ") + QString::number(PageCount),
                       QStringLiteral("/MediaBox [0 0 ") + FormatNum(PaperWidth, 3) + QLatin1Char(' ') + FormatNum(PaperHeight, 3) + QLatin1Char(']'),
                       QStringLiteral("/CropBox [") + m + QLatin1Char(' ') + m + QLatin1Char(' ')
                           + FormatNum(PaperWidth - Margin, 3) + QLatin1Char(' ') + FormatNum(PaperHeight - Margin, 3) + QLatin1Char(']'),
                       Orientation == 1 ? QStringLiteral("/Rotate 90") : QString(),
                       QStringLiteral("/Kids [") + PageList + QStringLiteral(" ]"), QStringLiteral("/Resources 4 0 R"),
                       QStringLiteral(">>")}));
    CloseObj();

    // Taken before the keyword is written, because startxref has to give the position of xref
    // itself.
    const std::int64_t xref = WritePosition();
    PutLine(QStringLiteral("xref"));
    // The count includes entry 0, the head of the free list. A document with one page and no fonts
    // has objects 1 to 7 and writes 0 8.
    PutLine(QStringLiteral("0 ") + QString::number(ObjectCounter + 1));
    PutLine(QStringLiteral("0000000000 65535 f"));
    // Entry i belongs to object i + 1. Each entry has 18 characters, and the CR LF brings it to
    // the 20 bytes the format demands.
    for (const QString& entry : Offsets)
        PutLine(entry);
    PutLine(joinParts({QStringLiteral("trailer"), QStringLiteral("<<"), QStringLiteral("/Size ") + QString::number(ObjectCounter + 1),
                       QStringLiteral("/Info 1 0 R"), QStringLiteral("/Root 2 0 R"), QStringLiteral(">>")}));
    PutLine(QStringLiteral("startxref") + kCr + QString::number(xref));
    PutLine(QStringLiteral("%%EOF") + kCr);
    Output->close();
    // With Output empty, further writing fails with error 52 until InitPDFFile opens a new file.
    Output.reset();
}

// A page takes three consecutive objects: the page p, its content stream p + 1 and the stream's
// length p + 2. The references are written ahead, so no other object may be started before
// EndPage; LoadFont, for one, has to come earlier.
std::int16_t clsPDFCreator::BeginPage()
{
    if (PageCount == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    // Room for all three numbers is checked before anything is written, so the limit can't strike
    // halfway through a page.
    if (ObjectCounter + 3 > std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    ++PageCount;
    std::int16_t p = 0;
    NewObj(p);
    PutLine(joinParts({QStringLiteral("<<"), QStringLiteral("/Type /Page"), QStringLiteral("/Parent 3 0 R"),
                       QStringLiteral("/Contents ") + QString::number(p + 1) + QStringLiteral(" 0 R"), QStringLiteral(">>")}));
    CloseObj();
    PageList += QString::number(p) + QStringLiteral(" 0 R ");
    std::int16_t stream = static_cast<std::int16_t>(p + 1);
    NewObj(stream);
    PutLine(QStringLiteral("<< /Length ") + QString::number(p + 2) + QStringLiteral(" 0 R >>") + kCr + QStringLiteral("stream"));
    // Measured after the line end that follows the stream keyword, where the content begins.
    StreamStart = WritePosition();
    // Drawn first, so the page's own content lies over the forms. It relies on PageCount already
    // counting this page.
    DrawStoredObjects();
    // PDF text settings return to their defaults with each page's content, so the remembered
    // values must follow.
    CharSpacing = 0;
    WordSpacing = 0;
    HorizontalScaling = 100;
    return PageCount;
}

void clsPDFCreator::EndPage()
{
    EndStream();
}

// Ends both pages and forms. The length is known only now, so it goes into the next object, the
// number their headers have already announced. It is taken before endstream and includes the last
// content line's CR LF.
void clsPDFCreator::EndStream()
{
    const std::int64_t length = WritePosition() - StreamStart;
    PutLine(QStringLiteral("endstream"));
    CloseObj();
    std::int16_t next = 0;
    NewObj(next);
    PutLine(QString::number(length));
    CloseObj();
}

// Zero in number requests the next free number and receives it; any other value is used as given.
// The checks come before any change, so a refused call leaves counter and offsets untouched.
std::int16_t clsPDFCreator::NewObj(std::int16_t& number)
{
    std::int32_t n = number;
    if (n == 0)
        n = ObjectCounter + 1;
    if (n > std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    if (!Output)
        throw Error(kBadFileNumber, QStringLiteral("Bad file name or number"));
    if (n > ObjectCounter)
        ObjectCounter = n;
    // Growing to the highest number leaves blank entries for reserved objects, which stay blank
    // until those objects are written.
    if (Offsets.size() < static_cast<std::size_t>(ObjectCounter))
        Offsets.resize(static_cast<std::size_t>(ObjectCounter));
    // The offset must be read before the header line is written. Position 1234 becomes 0000001234
    // 00000 n.
    const QString digits = QString::number(WritePosition());
    Offsets[static_cast<std::size_t>(n - 1)] = (QStringLiteral("0000000000") + digits).right(10)
        + QStringLiteral(" 00000 n");
    number = static_cast<std::int16_t>(n);
    PutLine(QString::number(n) + QStringLiteral(" 0 obj"));
    return number;
}

void clsPDFCreator::CloseObj()
{
    PutLine(QStringLiteral("endobj"));
}

void clsPDFCreator::PutLine(const QString& text)
{
    PutBytes(AnsiBytes(text));
}

void clsPDFCreator::PutBytes(const QByteArray& bytes)
{
    if (!Output)
        throw Error(kBadFileNumber, QStringLiteral("Bad file name or number"));
    // The 2 stands for the CR LF. A partial write fails just like a refused one.
    if (Output->write(bytes + kCrLf) != bytes.size() + 2)
        throw Error(kDeviceError, QStringLiteral("Device I/O error"));
}

std::int64_t clsPDFCreator::WritePosition() const
{
    if (!Output)
        throw Error(kBadFileNumber, QStringLiteral("Bad file name or number"));
    return Output->pos();
}

// Modes 0 to 3 take points, inches, millimetres and centimetres: 25.4 in mode 2 gives 72. Any
// other mode yields 0.
float clsPDFCreator::ToPoints(float value) const
{
    switch (ScaleMode) {
    case 0: return value;
    case 1: return value * 72.0f;
    case 2: return static_cast<float>(static_cast<double>(value * 72.0f) / 25.4);
    case 3: return static_cast<float>(static_cast<double>(value * 72.0f) / 2.54);
    default: return 0;
    }
}

float clsPDFCreator::FromPoints(float value) const
{
    switch (ScaleMode) {
    case 0: return value;
    case 1: return value / 72.0f;
    case 2: return static_cast<float>(static_cast<double>(value / 72.0f) * 25.4);
    case 3: return static_cast<float>(static_cast<double>(value / 72.0f) * 2.54);
    default: return 0;
    }
}

// PDF numbers allow no exponent, and neither infinity nor NaN can be written, so those fail.
QString clsPDFCreator::FormatNum(double value, std::int16_t decimals)
{
    if (!std::isfinite(value))
        throw Error::overflow();
    const double scale = std::pow(10.0, decimals);
    const int mode = std::fegetround();
    // Ties go to the even neighbour whatever mode the caller had set; that mode is restored right
    // after the rounding.
    std::fesetround(FE_TONEAREST);
    double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    // Zero has to leave here, as its logarithm below is not finite. With three decimals 0.0004
    // also ends as 0.
    if (rounded == 0)
        return QStringLiteral("0");
    // At most seven significant digits, written without an exponent.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    // Digits before the point use up the seven: 12345.678 has exponent 4, keeps two decimals and
    // becomes 12345.68.
    int places = std::min<int>(decimals, std::max(0, 6 - exponent));
    // Larger values are rounded within the integer part: 12345678 has unit 10 and becomes
    // 12345680.
    if (exponent > 6) {
        const double unit = std::pow(10.0, exponent - 6);
        rounded = std::round(rounded / unit) * unit;
    }
    QString text = QString::number(rounded, 'f', places);
    // Zeros are trimmed only after a decimal point; otherwise 600 would shrink to 6.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString clsPDFCreator::EscapeText(const QString& text)
{
    QString escaped = text;
    // Backslashes go first, or the ones added for the parentheses would be doubled. The text a(b)
    // becomes a\(b\).
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('('), QStringLiteral("\\("));
    escaped.replace(QLatin1Char(')'), QStringLiteral("\\)"));
    return escaped;
}

} // namespace qb
