// Navigation: link areas laid over a text or a drawn object, recorded per page for the page
// objects' annotations, and bookmarks written as the document outline.

#include "documents/clsPDF.h"

#include "platform/types/Error.h"

#include <cmath>
#include <limits>

namespace qb {

namespace {

// Rounds down, so 12.9 gives 12 and -0.5 gives -1, and throws where the result doesn't fit 16 bits
// instead of letting it wrap.
std::int16_t wholeUnits(double value)
{
    const double whole = std::floor(value);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    return static_cast<std::int16_t>(whole);
}

// True for "0" and " 0.00 ", false for an empty text or one that isn't a number.
bool readsAsZero(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value == 0;
}

} // namespace

// Draws the link's text, if it has one of its own, and records the clickable area over it. What
// the area covers depends on ImageLinkFlag and LinkKind, which must be set beforehand. Position
// and link are handed back changed when defaults were filled in.
void clsPDF::PDFLink(double& x, double& y, QString& text, QString& link)
{
    AppendLine(PageContent, QStringLiteral("%DEBUT_LINK/%"));
    UnderlineOn = true;
    // The text operation takes the current position for a 0, and so does the area.
    if (x == 0)
        x = CurrentX;
    if (y == 0)
        y = CurrentY;

    std::int16_t w = 0;
    std::int16_t h = CurrentFontSize;
    if (ImageLinkFlag) {
        w = wholeUnits(LastImageWidth);
        h = wholeUnits(LastImageHeight);
        PDFSetTextColor(std::int32_t{16711680});
        PDFTextOut(QString(), x, y);
    } else if (LinkKind == QLatin1String("ELLIPSE") || LinkKind == QLatin1String("CELL")) {
        // The object is already drawn, so its label is only measured for the width of the area,
        // and an empty text is put out at the position.
        w = wholeUnits(PDFGetStringWidth(LinkLabel, CurrentFontName, CurrentFontSize));
        PDFTextOut(QString(), x, y);
    } else if (LinkKind == QLatin1String("RECTANGLE")) {
        if (LinkWidth < std::numeric_limits<std::int16_t>::min() || LinkWidth > std::numeric_limits<std::int16_t>::max())
            throw Error::overflow();
        w = static_cast<std::int16_t>(LinkWidth);
        PDFTextOut(QString(), x, y);
    } else {
        w = wholeUnits(PDFGetStringWidth(text, CurrentFontName, CurrentFontSize));
        PDFTextOut(text, x, y);
    }

    // These settings hold for one link; left standing, they would give the next plain text link
    // the area of an image or a shape.
    ImageLinkFlag = false;
    UnderlineOn = false;
    LinkKind.clear();
    // An empty link means that the text is itself the address, which is how AttachObjectLink
    // passes its URL.
    if (link.isEmpty())
        link = text;
    AddLinkArea(x, y, w, h, text, link);
    AppendLine(PageContent, QStringLiteral("%FIN_LINK/%"));
}

void clsPDF::AddLinkArea(double& x, double& y, std::int16_t& w, std::int16_t& h, const QString& text,
                         const QString& target)
{
    // Tested before the increment, since a 16-bit count at 32767 has no next value.
    if (PageLinkCount == std::numeric_limits<std::int16_t>::max())
        throw Error::overflow();
    const std::int16_t n = ++PageLinkCount;
    const std::int16_t p = PageCount;
    const double k = ScaleFactor;
    PDFLinkRecord record;
    // Stored in page units with y turned round to count from the bottom. With k = 2 and a page
    // height of 800, y = 50 gives 700 and a height of 10 gives 20, so the page object writes an
    // area from 700 down to 680.
    record.X = x * k;
    record.Y = PDFGetPageHeight() - y * k;
    record.W = w * k;
    record.H = h * k;
    // A target that reads as the number 0 counts as not given, and the link's text takes its
    // place.
    record.Target = readsAsZero(target) ? text : target;
    Links.set(p, n, record);

    // Indexed by the page number itself, so page p needs p + 1 slots. Pages passed over without
    // links get 0.
    if (PageHasLinks.size() < static_cast<std::size_t>(p) + 1)
        PageHasLinks.resize(static_cast<std::size_t>(p) + 1, 0);
    if (PageLinkCounts.size() < static_cast<std::size_t>(p) + 1)
        PageLinkCounts.resize(static_cast<std::size_t>(p) + 1, 0);
    PageHasLinks[static_cast<std::size_t>(p)] = 1;
    PageLinkCounts[static_cast<std::size_t>(p)] = n;
}

void clsPDF::AttachObjectLink(const QString& url, const QString& kind, double& x, double& y)
{
    ImageLinkFlag = kind == QLatin1String("IMAGE");
    if (!url.isEmpty()) {
        // PDFLink writes to its text and link arguments, so it gets copies and the caller's URL
        // stays as it is.
        QString text = url;
        QString link;
        PDFLink(x, y, text, link);
    }
    LinkLabel.clear();
    ImageLinkFlag = false;
}

void clsPDF::PDFSetBookmark(const QString& text, std::int16_t level, double& y)
{
    // -1 stands for the current position, and the caller's variable receives the value used.
    if (y == -1)
        y = CurrentY;
    Links.addBookmark(text, level, y, PDFPageNumber());
}

// Writes one object for each bookmark and then the outline's root. It must run after the page
// objects, whose numbers the destinations need, and before the catalog, which refers to the root.
// Without bookmarks it takes no object number and leaves OutlineRootObject alone.
void clsPDF::WriteOutlineObjects()
{
    const std::int16_t n = Links.bookmarkCount();
    if (n == 0)
        return;
    const std::int16_t lastTopLevel = Links.linkOutline();
    // Taken before any entry is numbered, so that an entry can refer to later ones. With 20
    // objects written, b is 21, three bookmarks become 21 to 23 and the root 24. Nothing else may
    // take a number until the root is written.
    const std::int32_t b = ObjectCount + 1;
    auto reference = [b](std::int32_t index) { return QString::number(b + index) + QStringLiteral(" 0 R"); };
    auto slotOf = [](const auto& list, std::int64_t index) {
        if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return list[static_cast<std::size_t>(index)];
    };

    for (std::int16_t i = 0; i < n; ++i) {
        const PDFBookmarkRecord& entry = Links.bookmarks()[static_cast<std::size_t>(i)];
        const std::int16_t number = NextObjectNumber();
        ObjectBuffer.clear();
        AppendLine(ObjectBuffer, QString::number(number) + QStringLiteral(" 0 obj"));
        AppendLine(ObjectBuffer, QStringLiteral("<</Title (") + EscapeText(entry.Text) + QStringLiteral(")"));
        // The root follows the n entries directly, so index n refers to it.
        AppendLine(ObjectBuffer, QStringLiteral("/Parent ") + reference(entry.Parent));
        if (entry.HasPrev)
            AppendLine(ObjectBuffer, QStringLiteral("/Prev ") + reference(entry.Prev));
        if (entry.HasNext)
            AppendLine(ObjectBuffer, QStringLiteral("/Next ") + reference(entry.Next));
        if (entry.HasFirst)
            AppendLine(ObjectBuffer, QStringLiteral("/First ") + reference(entry.First));
        if (entry.HasLast)
            AppendLine(ObjectBuffer, QStringLiteral("/Last ") + reference(entry.Last));
        // Opens the page with the bookmark's height at the top of the window; the final null keeps
        // the viewer's zoom. The position is turned round like a link's: height 800, YPos 50 and
        // scale 2 give 700.
        AppendLine(ObjectBuffer, QStringLiteral("/Dest [") + QString::number(slotOf(PageObjectNumbers, entry.Page)) +
                                     QStringLiteral(" 0 R /XYZ 0 ") +
                                     FormatDecimal(slotOf(FormatHeights, entry.Page) - entry.YPos * ScaleFactor, 2) +
                                     QStringLiteral(" null]"));
        AppendLine(ObjectBuffer, QStringLiteral("/Count 0>>"));
        AppendLine(ObjectBuffer, QStringLiteral("endobj"));
        WriteChunk(ObjectBuffer);
    }

    const std::int16_t root = NextObjectNumber();
    OutlineRootObject = root;
    ObjectBuffer.clear();
    AppendLine(ObjectBuffer, QString::number(root) + QStringLiteral(" 0 obj"));
    AppendLine(ObjectBuffer, QStringLiteral("<</Type /Outlines /First ") + reference(0));
    AppendLine(ObjectBuffer, QStringLiteral("/Last ") + reference(lastTopLevel) + QStringLiteral(">>"));
    AppendLine(ObjectBuffer, QStringLiteral("endobj"));
    WriteChunk(ObjectBuffer);
}

} // namespace qb
