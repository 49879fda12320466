#pragma once
// A saved workbook's first sheet read back from its XML: each cell's text and the formats its
// style gives it, so tests check what a spreadsheet program would show.

#include "support/ZipEntry.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

namespace qb::test {

struct SheetEdge {
    QString style;    // "medium", "thick" or empty
    QString colour;   // ARGB, or empty for the automatic colour
};

struct SheetCell {
    QString text;       // shared string or inline value; a number's text as written
    bool isString = false;
    QString fill;       // ARGB of a solid fill, or empty
    QString fontColour; // ARGB, or empty
    double fontSize = 11;
    bool bold = false, underline = false;
    SheetEdge left, right, top, bottom;
};

struct SheetReadBack {
    QString sheetName;
    QMap<QString, SheetCell> cells;   // by reference, "C11"
    QStringList merges;
    QMap<QString, double> widths;     // by column letters

    SheetCell at(const QString& ref) const { return cells.value(ref); }

    explicit SheetReadBack(const QString& path)
    {
        struct Font { QString colour; double size = 11; bool bold = false, underline = false; };
        struct Border { SheetEdge left, right, top, bottom; };
        struct Xf { int font = 0, fill = 0, border = 0; };
        QList<Font> fonts;
        QList<QString> fills;
        QList<Border> borders;
        QList<Xf> xfs;
        {
            QXmlStreamReader x(zipEntryText(path, "xl/styles.xml"));
            QString section;
            SheetEdge* edge = nullptr;
            while (!x.atEnd()) {
                x.readNext();
                if (!x.isStartElement())
                    continue;
                const QString n = x.name().toString();
                const auto a = x.attributes();
                if (n == u"fonts" || n == u"fills" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs")
                    section = n;
                else if (section == u"fonts" && n == u"font")
                    fonts.push_back({});
                else if (section == u"fonts" && n == u"sz")
                    fonts.back().size = a.value(QLatin1String("val")).toDouble();
                else if (section == u"fonts" && n == u"b")
                    fonts.back().bold = true;
                else if (section == u"fonts" && n == u"u")
                    fonts.back().underline = true;
                else if (section == u"fonts" && n == u"color")
                    fonts.back().colour = a.value(QLatin1String("rgb")).toString();
                else if (section == u"fills" && n == u"fill")
                    fills.push_back({});
                else if (section == u"fills" && n == u"fgColor")
                    fills.back() = a.value(QLatin1String("rgb")).toString();
                else if (section == u"borders" && n == u"border")
                    borders.push_back({});
                else if (section == u"borders" && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom")) {
                    Border& b = borders.back();
                    edge = n == u"left" ? &b.left : n == u"right" ? &b.right : n == u"top" ? &b.top : &b.bottom;
                    edge->style = a.value(QLatin1String("style")).toString();
                } else if (section == u"borders" && n == u"color" && edge)
                    edge->colour = a.value(QLatin1String("rgb")).toString();
                else if (section == u"cellXfs" && n == u"xf")
                    xfs.push_back({a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("fillId")).toInt(), a.value(QLatin1String("borderId")).toInt()});
            }
        }
        QStringList strings;
        {
            QXmlStreamReader x(zipEntryText(path, "xl/sharedStrings.xml"));
            while (!x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && x.name() == u"t")
                    strings << x.readElementText();
            }
        }
        {
            QXmlStreamReader x(zipEntryText(path, "xl/workbook.xml"));
            while (!x.atEnd() && sheetName.isEmpty()) {
                x.readNext();
                if (x.isStartElement() && x.name() == u"sheet")
                    sheetName = x.attributes().value(QLatin1String("name")).toString();
            }
        }
        QXmlStreamReader x(zipEntryText(path, "xl/worksheets/sheet1.xml"));
        QString ref;
        QString type;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            const auto a = x.attributes();
            if (x.name() == u"c") {
                ref = a.value(QLatin1String("r")).toString();
                type = a.value(QLatin1String("t")).toString();
                SheetCell& c = cells[ref];
                const int s = a.value(QLatin1String("s")).toInt();
                if (s > 0 && s < xfs.size()) {
                    const Xf& xf = xfs[s];
                    const Font& f = fonts.value(xf.font);
                    c.fontColour = f.colour;
                    c.fontSize = f.size;
                    c.bold = f.bold;
                    c.underline = f.underline;
                    c.fill = fills.value(xf.fill);
                    const Border b = borders.value(xf.border);
                    c.left = b.left;
                    c.right = b.right;
                    c.top = b.top;
                    c.bottom = b.bottom;
                }
            } else if (x.name() == u"v") {
                SheetCell& c = cells[ref];
                const QString v = x.readElementText();
                c.isString = type == u"s";
                c.text = c.isString ? strings.value(v.toInt()) : v;
            } else if (x.name() == u"mergeCell") {
                merges << a.value(QLatin1String("ref")).toString();
            } else if (x.name() == u"col") {
                widths[QString::number(a.value(QLatin1String("min")).toInt())] = a.value(QLatin1String("width")).toDouble();
            }
        }
    }
};

} // namespace qb::test
