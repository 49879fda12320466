// Every object outside the page contents, written as one chunk each in object-number order, then
// the cross-reference table and the trailer.

#include "documents/clsPDF.h"

#include "platform/system/FileSystemObject.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

namespace qb {

namespace {

// Builds the opening line of an object. The generation is fixed at 0, which is also what
// reference() and the cross-reference entries write, so the three have to agree.
QString objectLine(std::int32_t number)
{
    return QString::number(number) + QStringLiteral(" 0 obj");
}

QString reference(std::int32_t number)
{
    return QString::number(number) + QStringLiteral(" 0 R");
}

// The general form of a double: up to 15 significant digits, no trailing zeros, a point.
QString generalNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// A literal string's text: "\", "(" and ")" escaped, so that no caller's text can end the string.
QString escaped(const QString& text)
{
    // The backslash has to go first: replaced last, it would double the backslashes just put
    // before the parentheses. "a(b" becomes "a\(b"; in the wrong order it would become "a\\(b",
    // where the parenthesis is no longer escaped.
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('('), QStringLiteral("\\("));
    out.replace(QLatin1Char(')'), QStringLiteral("\\)"));
    return out;
}

// Checked access to a list slot. The index is a signed 64-bit number so that a negative one is
// caught here, before the cast to an unsigned size would turn it into a huge position.
template <class T>
T& at(std::vector<T>& list, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return list[static_cast<std::size_t>(index)];
}

// Makes upperBound a valid index, hence the + 1: an upper bound of 3 needs four slots. A list that
// is already long enough is left alone, so values stored earlier survive, and new slots start out
// as zero or empty.
template <class T>
void growTo(std::vector<T>& list, std::int64_t upperBound)
{
    if (static_cast<std::int64_t>(list.size()) < upperBound + 1)
        list.resize(static_cast<std::size_t>(upperBound + 1));
}

} // namespace

void clsPDF::WriteHeader()
{
    // Numbering restarts before anything is written, so that the first object can be number 1,
    // which the trailer's /Info entry takes for granted.
    ObjectCount = 0;
    WriteChunk(QStringLiteral("%PDF-1.3"));
}

// Has to be the first object written after the header: the trailer names the info object as "1 0
// R" outright instead of remembering the number taken here.
void clsPDF::WriteInfoObject()
{
    const std::int16_t n = NextObjectNumber();
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(n));
    AppendLine(ObjectBuffer, QStringLiteral("<<"));
    AppendLine(ObjectBuffer, QStringLiteral("/Producer (") + escaped(InfoProducer) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/Author (") + escaped(InfoAuthor) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/CreationDate (D:") +
                                 clock::now().toQDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/Creator (") + escaped(InfoCreator) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/Keywords (") + escaped(InfoKeywords) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/Subject (") + escaped(InfoSubject) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/Title (") + escaped(InfoTitle) + QStringLiteral(")"));
    AppendLine(ObjectBuffer, QStringLiteral("/ModDate ()"));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// The order of FontNames decides the resource names. The font at index 0 becomes /F1 when
// FontObjectCount starts at 0, and FontResourceNumber finds the same number from the same list as
// index + 1, so the list must not change between drawing the text and this call.
void clsPDF::WriteFontObjects()
{
    for (const QString& name : FontNames)
        WriteFontObject(QStringLiteral("Type1"), name, QStringLiteral("WinAnsiEncoding"));
}

void clsPDF::WriteFontObject(const QString& subtype, const QString& baseFont, const QString& encoding)
{
    // Two counters run side by side: FontObjectCount gives the /F name and NextFontSlot the place
    // where the object number is kept. WriteResourcesObject looks up /F1 in slot 1, /F2 in slot 2
    // and so on, so NextFontSlot has to start at 1 when FontObjectCount starts at 0.
    ++FontObjectCount;
    const std::int16_t n = NextObjectNumber();
    growTo(FontObjectNumbers, NextFontSlot);
    FontObjectNumbers[static_cast<std::size_t>(NextFontSlot)] = n;
    ++NextFontSlot;

    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(n));
    AppendLine(ObjectBuffer, QStringLiteral("<< /Type /Font"));
    AppendLine(ObjectBuffer, QStringLiteral("/Subtype /") + subtype);
    AppendLine(ObjectBuffer, QStringLiteral("/Name /F") + QString::number(FontObjectCount));
    AppendLine(ObjectBuffer, QStringLiteral("/BaseFont /") + baseFont);
    AppendLine(ObjectBuffer, QStringLiteral("/Encoding /") + encoding);
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// Writes the page tree's root before the pages themselves exist, so their object numbers are
// worked out ahead. It also fills the per-page lists of sizes and content objects that
// WritePageObject reads later.
void clsPDF::WritePagesObject()
{
    const std::int16_t t = NextObjectNumber();
    PagesObjectNumber = t;
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(t));
    AppendLine(ObjectBuffer, QStringLiteral("<< /Type /Pages"));
    AppendLine(ObjectBuffer, QStringLiteral("/Kids ["));
    for (std::int32_t i = 1; i <= PageCount; ++i) {
        // Counts on a fixed order after this object: the resources object, one object for each
        // image, then the pages. With t = 8 and two images, the resources are 9, the images 10 and
        // 11, and page 1 is 8 + 1 + 2 + 1 = 12. An object slipped in between would make the /Kids
        // entries point at the wrong objects.
        AppendLine(ObjectBuffer, reference(t + 1 + ImageCount + i));
        const std::int32_t k = PageTreeIndex;
        growTo(PageContentObjects, k);
        growTo(PageWidths, k);
        growTo(PageHeights, k);
        // AddLinkArea sizes these two lists just for pages that have links. Growing them to
        // PageCount gives the other pages a zero, so that the checked reads in WritePageObject
        // don't throw.
        growTo(PageHasLinks, PageCount);
        growTo(PageLinkCounts, PageCount);
        // The content stream of page i is taken to be object 2 * i: 2 for page 1, 4 for page 2.
        // That holds when the info object is 1 and each page's content has used up two object
        // numbers before the fonts are written.
        PageContentObjects[static_cast<std::size_t>(k)] = 2 * i;
        // A page needs a format slot of its own: one begun without PDFEndPage has none.
        PageHeights[static_cast<std::size_t>(k)] = at(FormatHeights, k);
        PageWidths[static_cast<std::size_t>(k)] = at(FormatWidths, k);
        PageTreeIndex = k + 1;
    }
    AppendLine(ObjectBuffer, QStringLiteral("]"));
    AppendLine(ObjectBuffer, QStringLiteral("/Count ") + QString::number(PageCount));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// Writes the single resources object that the pages share. The fonts must be written already,
// since their numbers are looked up, while the images must come directly afterwards, since their
// numbers are predicted.
void clsPDF::WriteResourcesObject()
{
    const std::int16_t r = NextObjectNumber();
    ResourcesObjectNumber = r;
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(r));
    AppendLine(ObjectBuffer, QStringLiteral("<< /ProcSet [ /PDF /Text /ImageC]"));
    AppendLine(ObjectBuffer, QStringLiteral("/XObject << "));
    // Image i is expected i numbers after this object: if r is 9, /ImgJPEG2 refers to object 11.
    // The name is the one PDFImage put into the page content, so both must count images from 1.
    for (std::int32_t i = 1; i <= ImageCount; ++i)
        AppendLine(ObjectBuffer, QStringLiteral("/ImgJPEG") + QString::number(i) + QLatin1Char(' ') + reference(r + i));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("/Font << "));
    for (std::int32_t i = 1; i <= FontObjectCount; ++i)
        AppendLine(ObjectBuffer, QStringLiteral("/F") + QString::number(i) + QLatin1Char(' ') +
                                     reference(at(FontObjectNumbers, i)) + QLatin1Char(' '));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// Has to be called once for each page in ascending order, straight after the images, to match the
// numbers WritePagesObject put into /Kids. WritePagesObject and WriteResourcesObject must have
// run, as both of their object numbers are used here.
void clsPDF::WritePageObject(std::int16_t page)
{
    // The sizes and the content object are found by this running index, not by the page argument.
    // It meets the slots filled in WritePagesObject when PageTreeIndex started one above
    // PageObjectIndex.
    const std::int32_t j = PageObjectIndex + 1;
    const std::int16_t n = NextObjectNumber();
    growTo(PageObjectNumbers, page);
    // Kept for the catalog's opening action and for the bookmark destinations, which look up a
    // page's object by its page number.
    PageObjectNumbers[static_cast<std::size_t>(page)] = n;

    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(n));
    AppendLine(ObjectBuffer, QStringLiteral("<< /Type /Page"));
    AppendLine(ObjectBuffer, QStringLiteral("/Parent ") + reference(PagesObjectNumber));
    AppendLine(ObjectBuffer, QStringLiteral("/MediaBox [ 0 0 ") + generalNumber(at(PageWidths, j)) + QLatin1Char(' ') +
                                 generalNumber(at(PageHeights, j)) + QStringLiteral("]"));
    AppendLine(ObjectBuffer, QStringLiteral("/Resources ") + reference(ResourcesObjectNumber));
    if (at(PageHasLinks, page)) {
        QString annots = QStringLiteral("/Annots [");
        // Links are numbered from 1 within their page, the way AddLinkArea stored them.
        for (std::int32_t i = 1; i <= at(PageLinkCounts, page); ++i) {
            const PDFLinkRecord& link = Links.at(page, i);
            // AddLinkArea has already converted the area to page units measured from the bottom,
            // with Y as its upper edge, so the height is subtracted. X 100, Y 700, W 50 and H 12
            // give the rectangle [100 700 150 688].
            annots += QStringLiteral("<</Type /Annot /Subtype /Link /Rect [") + generalNumber(link.X) + QLatin1Char(' ') +
                      generalNumber(link.Y) + QLatin1Char(' ') + generalNumber(link.X + link.W) + QLatin1Char(' ') +
                      generalNumber(link.Y - link.H) + QStringLiteral("] /Border [0 0 0] ");
            // The action needs a target that is a non-empty string. Its ">>>>" closes the action
            // and then the annotation; without an action one ">>" closes the annotation, which
            // then has an area but leads nowhere.
            if (link.Target.isString() && !link.Target.toString().isEmpty())
                annots += QStringLiteral("/A <</S /URI /URI (") + escaped(link.Target.toString()) + QStringLiteral(")>>>>\r\n");
            else
                annots += QStringLiteral(">>\r\n");
        }
        annots += QStringLiteral("]");
        AppendLine(ObjectBuffer, annots);
    }
    AppendLine(ObjectBuffer, QStringLiteral("/Contents ") + reference(at(PageContentObjects, j)));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
    // Moved on after the chunk is written, so the next call reads the slot that belongs to the
    // next page.
    PageObjectIndex = j;
}

// Ties the document together for the viewer: page tree, opening view, layout and outline. The
// objects it refers to must have been written before, because it uses the numbers they stored.
void clsPDF::WriteCatalogObject()
{
    const std::int16_t c = NextObjectNumber();
    CatalogObjectNumber = c;
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, objectLine(c));
    AppendLine(ObjectBuffer, QStringLiteral("<<"));
    AppendLine(ObjectBuffer, QStringLiteral("/Type /Catalog"));
    AppendLine(ObjectBuffer, QStringLiteral("/Pages ") + reference(PagesObjectNumber));

    // Slot 1 is filled when the object of page 1 is written. Where the list has no such slot, at()
    // throws and no catalog is written.
    const QString first = reference(at(PageObjectNumbers, 1));
    const std::int32_t zoom = ZoomMode.isEmpty() ? 0 : ZoomMode.toInt32();
    switch (zoom) {
    case 0:
        AppendLine(ObjectBuffer, QStringLiteral("/OpenAction [") + first + QStringLiteral(" /Fit]"));
        break;
    case 1:
        AppendLine(ObjectBuffer, QStringLiteral("/OpenAction [") + first + QStringLiteral(" /FitH null]"));
        break;
    case 2:
        AppendLine(ObjectBuffer, QStringLiteral("/OpenAction [") + first + QStringLiteral(" /XYZ null null 1]"));
        break;
    // Other values are percentages, turned into the factor the destination expects: 150 becomes
    // 1.5, written with two decimals. As 0, 1 and 2 are modes, those three percentages can't be
    // asked for.
    default:
        AppendLine(ObjectBuffer, QStringLiteral("/OpenAction [") + first + QStringLiteral(" /XYZ null null ") +
                                     FormatDecimal(zoom / 100.0, 2) + QStringLiteral("]"));
        break;
    }

    switch (LayoutMode.isEmpty() ? 0 : LayoutMode.toInt32()) {
    case 0:
        AppendLine(ObjectBuffer, QStringLiteral("/PageLayout /SinglePage"));
        break;
    case 1:
        AppendLine(ObjectBuffer, QStringLiteral("/PageLayout /OneColumn"));
        break;
    case 2:
        AppendLine(ObjectBuffer, QStringLiteral("/PageLayout /TwoColumnLeft"));
        break;
    // An unknown layout writes no /PageLayout entry, which leaves the choice to the viewer's
    // default.
    default:
        break;
    }

    if (UseThumbs)
        AppendLine(ObjectBuffer, QStringLiteral("/PageMode /UseThumbs"));
    // OutlineRootObject is set by WriteOutlineObjects, so the bookmarks have to be written before
    // the catalog.
    if (UseOutlines) {
        AppendLine(ObjectBuffer, QStringLiteral("/Outlines ") + reference(OutlineRootObject));
        AppendLine(ObjectBuffer, QStringLiteral("/PageMode /UseOutlines"));
    }

    if (HasViewerPreferences) {
        static const struct {
            QChar digit;
            const char* line;
        } preferences[] = {{u'2', "/HideMenubar true"},    {u'1', "/HideToolbar true"},
                           {u'3', "/HideWindowUI true"},   {u'6', "/DisplayDocTitle true"},
                           {u'5', "/CenterWindow true"},   {u'4', "/FitWindow true"}};
        // The decimal digits of the number act as a set of switches. 15 turns on HideToolbar and
        // CenterWindow, and 51 gives the same lines, because the order comes from the table. A
        // repeated digit has no further effect, and digits without a table row are ignored.
        const QString digits = QString::number(ViewerPreferences);
        AppendLine(ObjectBuffer, QStringLiteral("/ViewerPreferences<<"));
        for (const auto& p : preferences)
            if (digits.contains(p.digit))
                AppendLine(ObjectBuffer, QString::fromLatin1(p.line));
        AppendLine(ObjectBuffer, QStringLiteral(">>"));
    }

    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

// Pads an offset with zeros on the left to ten digits: "1234" becomes "0000001234". A longer text
// is returned as it is. The table's entries have a fixed length of 20 bytes, line end included,
// and viewers find an entry by multiplying, so the width matters.
QString clsPDF::PadOffset(const QString& text)
{
    return text.size() >= 10 ? text : QString(10 - text.size(), QLatin1Char('0')) + text;
}

// Must come last, when the offsets of all objects are known.
void clsPDF::WriteXrefAndTrailer()
{
    // The count is saved before the next call takes one more number. That extra number stands for
    // no object; its slot in ObjectOffsets supplies the position of the table itself, which is
    // written after "startxref".
    const std::int16_t last = ObjectCount;
    NextObjectNumber();
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, QStringLiteral("xref"));
    // The count includes entry 0, the head of the list of free objects, which the format requires.
    // Twelve objects give "0 13" here and /Size 13 in the trailer.
    AppendLine(ObjectBuffer, QStringLiteral("0 ") + QString::number(last + 1));
    AppendLine(ObjectBuffer, QStringLiteral("0000000000 65535 f"));
    for (std::int32_t i = 1; i <= last; ++i)
        AppendLine(ObjectBuffer, PadOffset(QString::number(at(ObjectOffsets, i))) + QStringLiteral(" 00000 n"));
    AppendLine(ObjectBuffer, QStringLiteral("trailer"));
    AppendLine(ObjectBuffer, QStringLiteral("<< /Size ") + QString::number(last + 1));
    AppendLine(ObjectBuffer, QStringLiteral("/Root ") + reference(CatalogObjectNumber));
    AppendLine(ObjectBuffer, QStringLiteral("/Info 1 0 R"));
    AppendLine(ObjectBuffer, QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("startxref"));
    AppendLine(ObjectBuffer, QString::number(at(ObjectOffsets, last + 1)));
    OutputStream->WriteLine(ObjectBuffer);
}

} // namespace qb
