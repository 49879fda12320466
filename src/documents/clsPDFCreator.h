#pragma once
// A PDF 1.3 file written as it goes: every object reaches the file as soon as it is made, and
// only the objects' offsets, the page count and the resource lists stay in memory. The pages
// tree, the one resources dictionary all pages share, the cross-reference table and the trailer
// are written by ClosePDFFile. Nothing is checked: the caller keeps the calling order
// (InitPDFFile; fonts, images and forms while no page is open; BeginPage ... EndPage; ClosePDFFile)
// and every failure reaches it as an Error.
//
// The file is Windows-1252 bytes with CR LF line ends; a character the code page has no byte for
// is written as '?'. Numbers are written with '.' whatever the regional settings.

#include "documents/clsPDFCreator/BuiltInFontMetrics.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsPDFCreator {
public:
    clsPDFCreator();
    ~clsPDFCreator();
    clsPDFCreator(const clsPDFCreator&) = delete;
    clsPDFCreator& operator=(const clsPDFCreator&) = delete;

    // Properties: all set-only but Pages.
    void setEncodeASCII85(bool on) { EncodeASCII85 = on; }
    // In the current unit, kept in points.
    void setMargin(float value) { Margin = ToPoints(value); }
    void setPaperWidth(float value);
    void setPaperHeight(float value);
    std::int16_t Pages() const { return PageCount; }
    // 0 points, 1 inches, 2 millimetres, 3 centimetres; any other unit converts to 0.
    void setScaleMode(std::int32_t mode) { ScaleMode = mode; }
    // 0 A4, 1 A3, 2 Letter, 3 8.5 x 12 inches; 255 custom. An unknown code keeps the size.
    void setPaperSize(std::int32_t code);
    // 1 rotates the pages by 90 degrees.
    void setOrientation(std::int32_t value) { Orientation = value; }
    void setTitle(const QString& text) { Title = text; }

    // Document and pages. An empty name is replaced by one made in the program folder.
    void InitPDFFile(QString& strFileName);
    void InitPDFFile(QString&& strFileName) { InitPDFFile(strFileName); }
    void ClosePDFFile();
    std::int16_t BeginPage();
    void EndPage();

    // Text state and text.
    void SetWordSpacing(float W);
    void SetCharSpacing(float W);
    void SetTextHorizontalScaling(float W);
    void SetTextRenderingMode(float W);
    // Align 1 right, 2 centre, any other left; Rotate in degrees counter-clockwise.
    void DrawText(float X, float Y, const QString& strTemp, const QString& FontName, float Fontsize,
                  std::int32_t Align = 0, float Rotate = 0);
    // In the current unit; 0 for a font loaded without metrics.
    float Length(const QString& Phrase, const QString& FontName, float Fontsize) const;

    // Graphics. A colour is packed red + 256 green + 65536 blue (1 and up) or a grey -255 to 0.
    // Options: 1 stroke, 2 close, 4 fill.
    void SetColorStroke(std::int32_t rgb);
    void SetColorFill(std::int32_t rgb);
    void SetDash(float dash_on, float dash_off);
    void SetLineWidth(float W);
    void SetLineCap(std::int16_t W);
    void SetLineJoin(std::int16_t W);
    void SetMiterLimit(float W);
    void MoveTo(float X, float Y);
    void LineTo(float X, float Y, std::int32_t Options = 1);
    void Rectangle(float X, float Y, float xdim, float ydim, std::int32_t Options = 1, float Ray = 0);
    void Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, std::int32_t Options = 1);
    void DrawCircle(float X, float Y, float Ray, std::int32_t Options = 1);
    // A polyline with a vertex every Quality degrees; a Quality of 0 or below draws no vertex.
    void Arc(float X, float Y, float Ray, float StartAngle = 0, float EndAngle = 360, float Ratio = 1,
             bool Pie = false, float Rotate = 0, std::int16_t Quality = 1, std::int32_t Options = 1);

    // Images. Samples bottom row first; bits per pixel 1, 2, 4 or 8 with a palette, or 24.
    // ColorSpace 0 colour, any other grey.
    bool LoadImgFromBMPFile(const QString& Name, const QString& FileName, std::int32_t ColorSpace = 0);
    void LoadImgFromArray(const QString& Name, const QByteArray& ImgBuf, const QByteArray& ImgColor,
                          std::int32_t ImgWidth, std::int32_t ImgHeight, std::uint8_t ImgBPP,
                          std::int32_t ColorSpace = 0);
    // (DestX, DestY) is the upper left corner.
    void DrawImg(const QString& Name, float DestX, float DestY, float ImgWidth, float ImgHeight);

    // Fonts, under a resource name such as F1. Styles 0 regular, 1 bold, 2 italic, 3 bold italic.
    void LoadFontStandard(const QString& resourceName, const QString& fontName, std::int32_t style);
    void LoadFont(const QString& resourceName, const QString& fontName, std::int32_t style);

    // Reusable forms. Options picks the pages it is drawn on at their start: 2 even pages, 4 odd
    // pages, 8 with 4 not page 1, 1 + 2 + 4 every page.
    void StartObject(const QString& Name, std::int32_t Options = 0);
    void EndObject();
    void DrawObject(const QString& Name);

    // Shared by every concern of the class; public for tests.
    std::int16_t NewObj(std::int16_t& number);
    void CloseObj();
    void PutLine(const QString& text);
    float ToPoints(float value) const;
    float FromPoints(float value) const;
    static QString FormatNum(double value, std::int16_t decimals);
    static QString EscapeText(const QString& text);
    static QByteArray ToASCII85(const QByteArray& bytes);
    // One byte a character: a character beyond the code page (also one outside the 16-bit range)
    // becomes a single '?'.
    static QByteArray AnsiBytes(const QString& text);

    // The state as it stands, for tests.
    float paperWidth() const { return PaperWidth; }
    float paperHeight() const { return PaperHeight; }
    std::int32_t paperSize() const { return PaperSize; }
    const QString& fontLookupList() const { return FontLookupList; }
    const QString& fontResourceList() const { return FontResources; }
    const std::vector<FontMetricRecord>& fontMetrics() const { return FontMetrics; }

private:
    struct StoredObject {
        QString name;
        std::int32_t flags = 0;
    };

    void PutBytes(const QByteArray& bytes);
    std::int64_t WritePosition() const;
    void EndStream();
    void DrawStoredObjects();
    void SetColor(std::int32_t rgb, const char* colourOperator, const char* greyOperator);
    void PaintPath(std::int32_t Options);
    bool ReadBMPFile(const QString& fileName, std::int32_t ColorSpace, QByteArray& samples, QByteArray& palette,
                     std::int32_t& width, std::int32_t& height, std::uint8_t& bpp);
    void ClearDocument();

    // Properties.
    bool EncodeASCII85 = false;
    float Margin = 0;
    float PaperWidth = 595.2f;
    float PaperHeight = 842;
    std::int16_t PageCount = 0;
    std::int32_t ScaleMode = 0;
    std::int32_t PaperSize = 0;
    std::int32_t Orientation = 0;
    QString Title = QStringLiteral("(senza titolo)");

    std::unique_ptr<QFile> Output;
    QString OutputName;
    std::int32_t ObjectCounter = 0;
    std::vector<QString> Offsets;  // entry n - 1 for object n
    QString PageList;
    QString FontResources;
    QString ImageResources;
    QString FormResources;
    std::vector<StoredObject> StoredObjects;
    std::int64_t StreamStart = 0;

    float CharSpacing = 0;
    float WordSpacing = 0;
    float HorizontalScaling = 100;

    QString FontLookupList;
    std::int16_t FontCount = 0;
    std::vector<FontMetricRecord> FontMetrics;  // record k at k - 1
};

} // namespace qb
