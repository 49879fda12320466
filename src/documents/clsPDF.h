#pragma once
// A PDF 1.3 file written by the class itself: the caller names the file, begins the document,
// draws page after page and ends it; every object, the cross-reference table and the trailer are
// written here, with no PDF library underneath. Text uses the standard Type 1 fonts, measured
// from the metric (.afm) files of a folder. A wrong setting is never refused: a message says so
// and a fall-back is stored. Every other failure reaches the caller as an Error.
//
// The file is Windows-1252 text with CR LF line ends; a character the code page has no byte for
// is written as '?'. Numbers are written with '.' whatever the regional settings.

#include "documents/clsPDF/CellLineBreaker.h"
#include "documents/clsPDF/JpegMarkerWalk.h"
#include "documents/clsPDF/PdfLinkGrid.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace qb {

class FileSystemObject;
class TextStream;

// A colour as a caller gives it: a list of red, green and blue, a text "#" + six hexadecimal
// digits, or a packed number red + 256 x green + 65536 x blue.
class PDFColorValue {
public:
    PDFColorValue(std::initializer_list<double> components) : m_value(std::vector<double>(components)) {}
    PDFColorValue(std::vector<double> components) : m_value(std::move(components)) {}
    PDFColorValue(const QString& text) : m_value(text) {}
    PDFColorValue(const char* text) : m_value(QString::fromUtf8(text)) {}
    PDFColorValue(double number) : m_value(number) {}
    PDFColorValue(std::int32_t number) : m_value(static_cast<double>(number)) {}
    PDFColorValue(std::int64_t number) : m_value(static_cast<double>(number)) {}

    const std::variant<std::vector<double>, QString, double>& value() const { return m_value; }

private:
    std::variant<std::vector<double>, QString, double> m_value;
};

class clsPDF {
public:
    clsPDF();
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    // Document lifecycle.
    void PDFInit();
    void PDFFileName(const QString& name);
    QString PDFGetFileName() const { return DocumentFileName; }
    void PDFBeginDoc();
    void PDFNewPage();
    void PDFEndPage();
    void PDFEndDoc();
    std::int16_t PDFPageNumber() const { return PageCount; }
    std::int16_t PDFNbPage() const;
    std::int16_t PDFGetX() const;
    std::int16_t PDFGetY() const;

    // Document, page and viewer settings.
    void PDFSetUnit(std::int32_t unit);
    QString PDFGetUnit() const;
    // A format code (0 A4, 1 A3, 2 A5, 3 Letter, 4 Legal) as a 32-bit integer; any other value
    // gets the message and A4.
    void PDFFormatPage(const Variant& value);
    void PDFFormatPage(std::int32_t code) { PDFFormatPage(Variant(code)); }
    // Width and height in points.
    void PDFFormatPage(const std::vector<double>& sizes);
    void PDFOrientation(std::int32_t orientation);
    void PDFPageWidth(double points);
    void PDFPageHeight(double points);
    double PDFGetPageWidth() const;
    double PDFGetPageHeight() const;
    void PDFSetLeftMargin(double value);
    void PDFSetTopMargin(double value);
    void PDFSetRightMargin(double value);
    void PDFSetBottomMargin(double value);
    void PDFSetCellMargin(double value);
    double PDFGetLeftMargin() const { return LeftMargin; }
    double PDFGetTopMargin() const { return TopMargin; }
    double PDFGetRightMargin() const { return RightMargin; }
    double PDFGetBottomMargin() const { return BottomMargin; }
    double PDFGetCellMargin() const { return CellMargin; }
    // A right of -1 takes the left, a bottom of -1 the top; the caller's variables are set to
    // the values stored.
    void PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t& right, std::int16_t& bottom);
    void PDFSetMargins(std::int16_t left, std::int16_t top, std::int16_t&& right = -1, std::int16_t&& bottom = -1);
    void PDFSetZoomMode(std::int32_t mode) { ZoomMode = mode; }
    Variant PDFGetZoomMode() const { return ZoomMode; }
    void PDFSetLayoutMode(std::int32_t mode);
    Variant PDFGetLayoutMode() const { return LayoutMode; }
    void PDFUseThumbs(bool on) { UseThumbs = on; }
    void PDFUseOutlines(bool on) { UseOutlines = on; }
    void PDFSetViewerPreferences(std::int32_t preferences);
    void PDFWatermark(const QString& text);
    void PDFTitle(const QString& text) { InfoTitle = text; }
    void PDFAuthor(const QString& text) { InfoAuthor = text; }
    void PDFSubject(const QString& text) { InfoSubject = text; }
    void PDFKeywords(const QString& text) { InfoKeywords = text; }
    void PDFCreator(const QString& text) { InfoCreator = text; }
    void PDFProducer(const QString& text) { InfoProducer = text; }
    void PDFPathConfiguration(const QString& folder) { MetricsFolder = folder; }
    void PDFConfirm(bool on) { ConfirmOnEnd = on; }
    void PDFView(bool on) { ViewOnEnd = on; }

    // Fonts.
    // Font 0 Arial (written Helvetica), 1 Courier, 2 Times, 3 Symbol, 4 ZapfDingbats; the style's
    // digits: 1 italic, 2 bold, 3 underline.
    void PDFSetFont(std::int32_t font, std::int16_t size, std::int32_t style);
    void PDFLoadAfm(const QString& folder);
    // The width in points at that size; an empty font name measures in the current font.
    double PDFGetStringWidth(const QString& text, const QString& fontName, std::int16_t size) const;
    double PDFTextHeight() const;

    // Drawing state.
    void PDFSetLineStyle(std::int32_t style);
    void PDFSetLineWidth(double width) { LineWidth = width; }
    void PDFSetDrawMode(std::int32_t mode);
    void PDFSetTextColor(const PDFColorValue& colour);
    void PDFSetLineColor(const PDFColorValue& colour);
    void PDFSetDrawColor(const PDFColorValue& colour);
    QString PDFGetTextColor() const { return TextColorReport; }
    QString PDFGetLineColor() const { return LineColorReport; }
    QString PDFGetDrawColor() const { return DrawColorReport; }

    // Text output.
    void PDFSetRotation(double angle) { Rotation = -angle; }
    void PDFTextOut(const QString& text, double x, double y);

    // Links and bookmarks. An x or y of 0 stands for the current position and is written back;
    // an empty link takes the text as its target, also in the caller's variable.
    void PDFLink(double& x, double& y, QString& text, QString& link);
    void PDFLink(double&& x, double&& y, QString text, QString link) { PDFLink(x, y, text, link); }
    // A y of -1 stands for the current position and is written back.
    void PDFSetBookmark(const QString& text, std::int16_t level, double& y);
    void PDFSetBookmark(const QString& text, std::int16_t level, double&& y) { PDFSetBookmark(text, level, y); }

    // Lines and shapes.
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawLineHor(double x, double y, double w);
    void PDFDrawLineVer(double x, double y, double h);
    void PDFDrawRectangle(double x, double y, double w, double h, const QString& link = QString());
    // x0, y0, x1, y1, ...: an empty or odd list is refused with error 5 before anything is drawn.
    void PDFDrawPolygon(const std::vector<double>& points);
    void PDFDrawEllipse(double x, double y, double w, double h, const QString& link = QString());

    // Cells.
    // 0 centred, 1 left, 2 right, 3 fully justified; any other value gets the message and left.
    void PDFSetAlignement(std::int32_t alignment);
    QString PDFGetAlignement() const;
    void PDFSetBorder(std::int32_t border);
    void PDFSetFill(bool on) { FillOn = on; }
    void PDFCell(const QString& text, double x, double y, double w, double h);

    // JPEG pictures, embedded unchanged. A w or h of 0 is derived from the pixel size and written
    // back.
    void PDFImage(const QString& fileName, double& x, double& y, double& w, double& h,
                  const QString& urlLink = QString());
    void PDFImage(const QString& fileName, double&& x, double&& y, double&& w, double&& h,
                  const QString& urlLink = QString())
    {
        PDFImage(fileName, x, y, w, h, urlLink);
    }
    double PDFImageWidth(const QString& fileName);
    double PDFImageHeight(const QString& fileName);

    // The state as it stands, for tests.
    const QStringList& fontNames() const { return FontNames; }
    const QString& metricsFolder() const { return MetricsFolder; }
    const QString& currentFontName() const { return CurrentFontName; }
    std::int16_t currentFontSize() const { return CurrentFontSize; }
    bool italicOn() const { return ItalicOn; }
    bool boldOn() const { return BoldOn; }
    bool underlineOn() const { return UnderlineOn; }
    const QString& dashOperator() const { return DashOperator; }
    const QString& drawMode() const { return DrawMode; }
    double lineWidth() const { return LineWidth; }
    const QString& textColorOperator() const { return TextColorOperator; }
    const QString& lineColorOperator() const { return LineColorOperator; }
    const QString& drawColorOperator() const { return DrawColorOperator; }
    double scaleFactor() const { return ScaleFactor; }
    const QString& pageContent() const { return PageContent; }
    double currentX() const { return CurrentX; }
    double currentY() const { return CurrentY; }
    const QString& border() const { return Border; }
    const QString& alignment() const { return Alignment; }
    double wordSpacing() const { return WordSpacing; }
    std::int16_t pageLinkCount() const { return PageLinkCount; }
    const PdfLinkGrid& links() const { return Links; }
    const std::vector<std::uint8_t>& pageHasLinks() const { return PageHasLinks; }
    const std::vector<std::int16_t>& pageLinkCounts() const { return PageLinkCounts; }
    std::int16_t outlineRootObject() const { return OutlineRootObject; }
    std::int32_t imageCount() const { return ImageCount; }
    void setWordSpacing(double spacing) { WordSpacing = spacing; }
    // The resource number n of "/Fn" for the current font: 0 when the font list does not hold it.
    std::int16_t FontResourceNumber() const;

    // The number text that page contents and objects are written with: exactly d decimals,
    // halves away from zero, "." as the separator.
    static QString FormatDecimal(double value, int decimals);
    // How often part occurs in text, overlapping occurrences counted.
    static std::int16_t CountOccurrences(const QString& text, const QString& part);
    // A text as a PDF literal string holds it: a backslash, "(" and ")" each escaped.
    static QString EscapeText(const QString& text);
    // The operator line of the bar under an underlined text: in text mode at a text's point, in
    // cell mode at a cell line's text.
    QString UnderlineBar(bool cellMode, const QString& text, double x, double y) const;

private:
    struct RGBColor {
        std::int16_t Red = 0;
        std::int16_t Green = 0;
        std::int16_t Blue = 0;
    };

    static void AppendLine(QString& buffer, const QString& text);
    void RecordObjectOffset(std::int32_t n);
    void WriteChunk(const QString& chunk);
    void BeginPageStream();
    void EndPageStream();
    void DrawWatermark();
    void DrawRotatedText(double x, double y, const QString& text, double angle);

    void AttachObjectLink(const QString& url, const QString& kind, double& x, double& y);
    void AttachObjectLink(const QString& url, const QString& kind, double&& x, double&& y)
    {
        AttachObjectLink(url, kind, x, y);
    }
    void AddLinkArea(double& x, double& y, std::int16_t& w, std::int16_t& h, const QString& text,
                     const QString& target);
    void WriteOutlineObjects();

    QString PageX(double x) const;
    QString PageY(double y) const;
    void AppendMoveTo(double x, double y);
    void AppendLineTo(double x, double y);
    static QString CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void AppendDrawModeColours();

    void WriteCellLine(const QString& text, double x, double y, double w, double h);

    struct ImageRecord {
        std::int32_t PixelWidth = 0;
        std::int32_t PixelHeight = 0;
        QString ColorSpaceName;
        std::int32_t BitsPerComponent = 8;
        QString FilterName;
        QByteArray FileBytes;
    };
    // The file's record, or nothing once the refusal's message has been shown.
    std::optional<ImageRecord> ReadJpegInfo(const QString& fileName);
    static bool CheckImageFileName(const QString& fileName);
    void WriteImageObject(std::int32_t i);

    void WriteHeader();
    void WriteInfoObject();
    void WriteFontObjects();
    void WriteFontObject(const QString& subtype, const QString& baseFont, const QString& encoding);
    void WritePagesObject();
    void WriteResourcesObject();
    void WritePageObject(std::int16_t page);
    void WriteCatalogObject();
    void WriteXrefAndTrailer();
    static QString PadOffset(const QString& text);
    std::int16_t NextObjectNumber();

    void ResizeFormatSlots();
    QString DashPattern(std::int32_t style) const;
    static RGBColor HexToRGB(const QString& text);
    static RGBColor LongToRGB(std::int32_t n);
    static QString ColorOperator(const RGBColor& colour, const QString& kind);
    // The colour argument as a colour; a text without "#" shows the setter's message and gives
    // black.
    static RGBColor ToRGB(const PDFColorValue& colour, const QString& title, const QString& before,
                          const QString& after);

    // Geometry and position.
    double ScaleFactor = 72.0 / 2.54;
    double CurrentX = 0;
    double CurrentY = 0;
    std::int16_t FormatIndex = 1;
    // Lists from 1: element 0 is unused and the size is the upper bound + 1.
    std::vector<double> FormatWidths;
    std::vector<double> FormatHeights;
    std::int16_t LeftMargin = 0;
    std::int16_t TopMargin = 0;
    std::int16_t RightMargin = 0;
    std::int16_t BottomMargin = 0;
    std::int16_t CellMargin = 0;
    std::int16_t DefaultMargin = 0;
    std::int16_t PageCount = 0;
    std::int16_t PageLinkCount = 0;

    // File and objects.
    std::unique_ptr<FileSystemObject> FileSystem;
    std::unique_ptr<TextStream> OutputStream;
    QString DocumentFileName;
    QString OutputPath;
    std::int16_t ObjectCount = 0;
    std::vector<std::int32_t> ObjectOffsets;
    std::int16_t OffsetIndex = 1;
    std::int32_t BytesWritten = 0;
    QString ObjectBuffer;
    QString PageContent;
    QString ImageObjectBuffer;
    std::int32_t StreamHeaderLength = 0;

    // Objects written at the end.
    QStringList FontNames;
    std::vector<std::int16_t> FontObjectNumbers;
    std::int32_t FontObjectCount = 0;
    std::int16_t NextFontSlot = 1;
    std::int32_t ImageCount = 0;
    // Per page from 1: the link areas, whether the page has any and how many.
    PdfLinkGrid Links;
    std::vector<std::uint8_t> PageHasLinks;
    std::vector<std::int16_t> PageLinkCounts;
    std::vector<std::int16_t> PageObjectNumbers;
    std::int16_t OutlineRootObject = 0;
    std::int32_t PagesObjectNumber = 0;
    std::int32_t ResourcesObjectNumber = 0;
    std::int32_t CatalogObjectNumber = 0;
    std::vector<std::int32_t> PageContentObjects;
    std::vector<double> PageWidths;
    std::vector<double> PageHeights;
    std::int32_t PageTreeIndex = 1;
    std::int32_t PageObjectIndex = 0;

    // Settings.
    Variant ZoomMode;
    Variant LayoutMode;
    std::int32_t ViewerPreferences = 0;
    bool HasViewerPreferences = false;
    bool UseThumbs = false;
    bool UseOutlines = false;
    bool WatermarkOn = false;
    QString WatermarkText;
    bool ConfirmOnEnd = false;
    bool ViewOnEnd = false;
    QString InfoTitle;
    QString InfoAuthor;
    QString InfoCreator;
    QString InfoKeywords;
    QString InfoSubject;
    QString InfoProducer;
    QString MetricsFolder;

    // Fonts.
    QString CurrentFontName;
    std::int16_t CurrentFontSize = 0;
    bool ItalicOn = false;
    bool BoldOn = false;
    bool UnderlineOn = false;

    // Drawing state.
    double LineWidth = 0.567;
    QString DashOperator;
    QString DrawMode;
    QString TextColorOperator = QStringLiteral("0 g");
    QString LineColorOperator = QStringLiteral("0 G");
    QString DrawColorOperator = QStringLiteral("0 g");
    QString TextColorReport;
    QString LineColorReport;
    QString DrawColorReport;

    // Text output.
    double Rotation = 0;

    // Hand-over from a drawn object to the link laid over it.
    QString LinkKind;
    QString LinkLabel;
    std::int32_t LinkWidth = 0;
    bool ImageLinkFlag = false;
    double LastImageWidth = 0;
    double LastImageHeight = 0;

    // Cells.
    QString Alignment;
    QString Border;
    bool FillOn = false;
    double WordSpacing = 0;

    // Images from 1.
    std::vector<ImageRecord> Images;
};

} // namespace qb
