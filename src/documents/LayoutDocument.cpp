/*
 * Reads and writes a form layout as a JSON object: printer name, design size, a band rectangle and
 * two lists of elements, one for the form and one for the band. OpenLayoutFile checks the file
 * before it changes any member, so a refused file leaves the document as it was. Reading is
 * lenient below the top level, with defaults for absent keys, which lets writeElement leave out
 * empty values.
 */
#include "documents/LayoutDocument.h"

#include "platform/types/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Source = u"LayoutDocument"_s;

[[noreturn]] void notALayout(const QString& fileName)
{
    throw Error(75, fileName + u" is not a layout file."_s, Source);
}

// A key that is absent, not a number or not a whole number gives 0.
std::int16_t twips(const QJsonObject& o, const QString& key)
{
    return static_cast<std::int16_t>(o.value(key).toInt());
}

LayoutElement readElement(const QJsonObject& o)
{
    LayoutElement e;
    e.ToolBoxItem = twips(o, u"ToolBoxItem"_s);
    // writeElement stores DataField only for data field elements, so the others read back as -1,
    // which can't be confused with index 0.
    e.DataField = static_cast<std::int16_t>(o.value(u"DataField"_s).toInt(-1));
    e.Caption = o.value(u"Caption"_s).toString();
    e.Left = twips(o, u"Left"_s);
    e.Top = twips(o, u"Top"_s);
    e.Width = twips(o, u"Width"_s);
    e.Height = twips(o, u"Height"_s);
    e.Align = o.value(u"Align"_s).toInt();
    const QJsonObject font = o.value(u"Font"_s).toObject();
    // Without this test a missing name would overwrite the element's default font name with an
    // empty text. The size keeps its default through the fallback argument instead.
    if (font.contains(u"Name"_s))
        e.Font.Name = font.value(u"Name"_s).toString();
    e.Font.Size = font.value(u"Size"_s).toDouble(e.Font.Size);
    e.Font.Bold = font.value(u"Bold"_s).toBool();
    e.Font.Italic = font.value(u"Italic"_s).toBool();
    e.Path = o.value(u"Path"_s).toString();
    return e;
}

QJsonObject writeElement(const LayoutElement& e)
{
    QJsonObject font{{u"Name"_s, e.Font.Name}, {u"Size"_s, e.Font.Size}, {u"Bold"_s, e.Font.Bold},
                     {u"Italic"_s, e.Font.Italic}};
    QJsonObject o{{u"ToolBoxItem"_s, e.ToolBoxItem}, {u"Left"_s, e.Left},   {u"Top"_s, e.Top},
                  {u"Width"_s, e.Width},             {u"Height"_s, e.Height}, {u"Align"_s, e.Align},
                  {u"Font"_s, font}};
    if (e.ToolBoxItem == LayoutDataField)
        o.insert(u"DataField"_s, e.DataField);
    if (!e.Caption.isEmpty())
        o.insert(u"Caption"_s, e.Caption);
    if (!e.Path.isEmpty())
        o.insert(u"Path"_s, e.Path);
    return o;
}

// A value that isn't an array gives an empty list, so a file without BandElements still opens.
QList<LayoutElement> readElements(const QJsonValue& v)
{
    QList<LayoutElement> out;
    for (const QJsonValue& e : v.toArray())
        out.append(readElement(e.toObject()));
    return out;
}

QJsonArray writeElements(const QList<LayoutElement>& elements)
{
    QJsonArray out;
    for (const LayoutElement& e : elements)
        out.append(writeElement(e));
    return out;
}

// Returns a reference into the list, valid only while the list is unchanged; Element and
// BandElement hand their callers copies.
const LayoutElement& at(const QList<LayoutElement>& list, std::int16_t index)
{
    if (index < 0 || index >= list.size())
        throw Error(9, u"Subscript out of range"_s, Source);
    return list[index];
}

} // namespace

// True means that no file was there and nothing was loaded, with the present contents kept; false
// means that the layout was read. A file that can't be opened or parsed raises error 75.
bool LayoutDocument::OpenLayoutFile(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        notALayout(fileName);
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        notALayout(fileName);
    const QJsonObject o = doc.object();
    // Elements is the one required key, which tells a layout from other valid JSON; its list may
    // be empty.
    if (!o.contains(u"Elements"_s))
        notALayout(fileName);
    m_printerName = o.value(u"PrinterName"_s).toString();
    m_designWidth = twips(o, u"DesignWidth"_s);
    m_designHeight = twips(o, u"DesignHeight"_s);
    const QJsonObject band = o.value(u"Band"_s).toObject();
    m_band = {twips(band, u"Left"_s), twips(band, u"Top"_s), twips(band, u"Width"_s), twips(band, u"Height"_s)};
    m_elements = readElements(o.value(u"Elements"_s));
    m_bandElements = readElements(o.value(u"BandElements"_s));
    return false;
}

LayoutElement LayoutDocument::Element(std::int16_t index) const
{
    return at(m_elements, index);
}

LayoutElement LayoutDocument::BandElement(std::int16_t index) const
{
    return at(m_bandElements, index);
}

void LayoutDocument::save(const QString& fileName) const
{
    const QJsonObject band{{u"Left"_s, m_band.Left}, {u"Top"_s, m_band.Top}, {u"Width"_s, m_band.Width},
                           {u"Height"_s, m_band.Height}};
    const QJsonObject o{{u"PrinterName"_s, m_printerName}, {u"DesignWidth"_s, m_designWidth},
                        {u"DesignHeight"_s, m_designHeight}, {u"Band"_s, band},
                        {u"Elements"_s, writeElements(m_elements)},
                        {u"BandElements"_s, writeElements(m_bandElements)}};
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // the earlier layout intact. Errors during write also make commit fail, which is why the
    // result of write isn't tested.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(75, u"Path/File access error"_s, Source);
    file.write(QJsonDocument(o).toJson());
    if (!file.commit())
        throw Error(75, u"Path/File access error"_s, Source);
}

} // namespace qb
