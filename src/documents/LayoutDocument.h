#pragma once
// A company's own document layout: the elements of one page, a band of elements repeated once per
// cost line, and the printer and printable size the layout was drawn for. Lengths are twips from
// the top-left corner of the paper's printable area. Read from the layout files of our JSON
// format (README.md beside this file).

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

struct LayoutFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
};

// ToolBoxItem values.
enum LayoutItemKind : std::int16_t {
    LayoutDataField = 1,
    LayoutLabel = 2,
    LayoutBox = 3,
    LayoutBox2 = 4,
    LayoutPicture = 5,
};

struct LayoutElement {
    std::int16_t ToolBoxItem = 0;
    std::int16_t DataField = -1;
    QString Caption;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int32_t Align = 0;
    LayoutFont Font;
    QString Path;
};

struct LayoutBand {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
};

class LayoutDocument {
public:
    // True when the file does not exist (nothing is read). A file that is not a layout of ours
    // raises an error naming it.
    bool OpenLayoutFile(const QString& fileName);

    // Copies: a band element placed for one cost line does not move the next one.
    LayoutElement Element(std::int16_t index) const;
    LayoutElement BandElement(std::int16_t index) const;
    std::int16_t ElementCount() const { return static_cast<std::int16_t>(m_elements.size()); }
    std::int16_t BandElementCount() const { return static_cast<std::int16_t>(m_bandElements.size()); }
    const QString& PrinterName() const { return m_printerName; }
    std::int16_t DesignWidth() const { return m_designWidth; }
    std::int16_t DesignHeight() const { return m_designHeight; }
    const LayoutBand& Band() const { return m_band; }

    // What a layout file holds, for the tests and tools that write one.
    void setPrinterName(const QString& name) { m_printerName = name; }
    void setDesignSize(std::int16_t width, std::int16_t height)
    {
        m_designWidth = width;
        m_designHeight = height;
    }
    void setBand(const LayoutBand& band) { m_band = band; }
    void addElement(const LayoutElement& e) { m_elements.append(e); }
    void addBandElement(const LayoutElement& e) { m_bandElements.append(e); }
    void save(const QString& fileName) const;

private:
    QString m_printerName;
    std::int16_t m_designWidth = 0;
    std::int16_t m_designHeight = 0;
    LayoutBand m_band;
    QList<LayoutElement> m_elements;
    QList<LayoutElement> m_bandElements;
};

} // namespace qb
