#pragma once
// A report layout: page, sections and named objects, every measure in twips (1440 to the inch).
// Layouts are data files of our own (JSON, see fromJson); the code that fills a report changes
// the loaded copy (texts, visibility, positions, heights, pictures) before or while it is laid out.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace qb::report {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
// Label: a fixed caption; Text: a text object whose text the code sets; Field: a text box bound
// to a data field; Subreport: another layout laid out inside this object's rectangle.
enum class ObjectKind { Label, Text, Field, Picture, Line, Box, Subreport };
enum class HAlign { Left, Center, Right };

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 9.0;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ReportObject {
    ObjectKind kind = ObjectKind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;        // a label's caption, a text object's text
    QString dataField;   // a field object's field (case-insensitive)
    QString format;      // VB's Format() text for a field's value
    // A field's summary of its data field over the rows its section closes: "sum" or "count" in
    // a group footer (the group's rows) or the report footer (every row); empty for the value.
    QString summary;
    FontSpec font;
    HAlign align = HAlign::Left;
    bool visible = true;
    bool canGrow = false;    // a text that needs more lines makes its section taller
    int lineWidth = 15;
    QImage picture;
    // Crop of the picture, in twips of its natural size (15 twips to the pixel): the part left is
    // drawn at that size from the object's top-left corner.
    int cropLeft = 0;
    int cropTop = 0;
    int cropRight = 0;
    int cropBottom = 0;
    QString subreport;   // the subreport layout's name

    // The two faces' names for the same change.
    void SetText(const QString& value) { text = value; }
    void setCaption(const QString& value) { text = value; }
};

struct Section {
    SectionKind kind = SectionKind::Detail;
    QString name;
    int height = 0;
    bool visible = true;
    bool canGrow = false;
    QString groupField;      // a group header's field of a flat recordset
    bool newPageBefore = false;   // starts a new page unless it comes first on one
    std::vector<ReportObject> objects;

    // By name without regard to case, or by 1-based position; 3265 (item not found) otherwise.
    ReportObject& object(const QString& name);
    ReportObject& object(int index);
    ReportObject* findObject(const QString& name);
    const ReportObject* findObject(const QString& name) const;
    // The faces' names: a data report's controls, a designer section's report objects.
    ReportObject& Controls(const QString& name) { return object(name); }
    ReportObject& ReportObjects(const QString& name) { return object(name); }
    ReportObject& ReportObjects(int index) { return object(index); }
    bool Suppress() const { return !visible; }
    void setSuppress(bool suppress) { visible = !suppress; }
};

struct Layout {
    QString name;
    int pageWidth = 11906;     // A4
    int pageHeight = 16838;    // 0: one page as long as its contents (a receipt roll)
    int marginLeft = 567;
    int marginTop = 567;
    int marginRight = 567;
    int marginBottom = 567;
    bool landscape = false;    // swaps the page's width and height when laid out
    // In the designer's order, which is also their 1-based position: report header, page header,
    // group headers (outer first), details, group footers (inner first), report footer, page footer.
    std::vector<Section> sections;
    std::map<QString, Layout> subreports;   // keyed by lower-case name

    Section& section(const QString& name);
    Section& section(int index);
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    // The first object of that name in any section.
    ReportObject* findObject(const QString& name);
    const Layout* findSubreport(const QString& name) const;

    // The names of the list that the layout lacks, for the test of each layout that every section
    // and object its code touches exists. An object is "Section.Object" or a bare object name
    // (found in any section); subreports' names are "Subreport:Section.Object".
    QStringList missingNames(const QStringList& sectionNames, const QStringList& objectNames) const;

    int contentWidth() const;
    int pageWidthOriented() const { return landscape ? pageHeight : pageWidth; }
    int pageHeightOriented() const { return landscape ? pageWidth : pageHeight; }

    // Reads a layout file (a Qt resource path too); a missing file or bad JSON raises 0x80004005
    // naming the file.
    static Layout fromFile(const QString& path);
    // {"name", "page": {"width", "height", "margins": [l, t, r, b], "orientation"},
    //  "sections": [{"kind", "name", "height", "visible", "canGrow", "groupField", "newPageBefore",
    //   "objects": [{"kind", "name", "left", "top", "width", "height", "text", "dataField",
    //    "format", "summary", "align", "visible", "canGrow", "lineWidth", "subreport",
    //    "font": {"family", "size", "bold", "italic", "underline"}}]}],
    //  "subreports": {"name": {a layout}}}
    static Layout fromJson(const QByteArray& json, const QString& source = QString());
};

} // namespace qb::report
