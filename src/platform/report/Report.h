#pragma once
// The engine under both report faces: a layout, the data it is bound to, the code's format
// handlers, and the layout pass that turns them into pages.
//
// Data: a flat recordset gives one detail per row, and a group header with a groupField starts
// again whenever that field's value changes; a SHAPE recordset gives one pass of the first group
// header (and its footer) per parent row, with the first chapter's rows as the details between
// them; when that chapter nests a chapter of its own, the second group header (and its footer)
// comes once per chapter row, with the nested chapter's rows as its details. A field is looked up in the detail row first, then in its parent row. With no data at all
// the detail is laid out once, for layouts that the code fills entirely.
//
// Page: report header (first page), page header, the groups and details, report footer, and the
// page footer at the bottom of every page. A section that does not fit on the rest of the page
// starts a new one. "%p" and "%P" in a text are the page number and the page count.

#include "platform/db/Recordset.h"
#include "platform/db/ShapeRecordset.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/types/Variant.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace qb::report {

class Report;
struct DataRow;

// What a section's format handler is told. Changes it makes to the report (texts, visibility,
// heights, pictures) apply to this section's pass and every later one.
struct FormatEvent {
    Report& report;
    Section& section;
    int pageNumber;
    // A group header's or footer's value: the groupField of a flat set, or the relation field of
    // the level's row of a SHAPE set; Empty elsewhere.
    Variant groupValue;
    const DataRow* row;
    // The current row's value of the field (case-insensitive); Empty when there is no such field.
    Variant value(const QString& field) const;
};
using FormatHandler = std::function<void(FormatEvent&)>;

class Report {
public:
    explicit Report(Layout layout);
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    Layout& layout() { return m_layout; }
    const Layout& layout() const { return m_layout; }

    // By name (case-insensitive) or 1-based position; 3265 when there is none.
    Section& section(const QString& name) { return m_layout.section(name); }
    Section& section(int index) { return m_layout.section(index); }
    // The first object of the name in any section; 3265 when there is none.
    ReportObject& object(const QString& name);

    void setDataSource(db::RecordsetPtr recordset);
    void setDataSource(db::ShapeRecordsetPtr shape);
    void clearDataSource();

    // Handlers of one section, called in the order they were added each time it is laid out.
    void onFormat(const QString& sectionName, FormatHandler handler);

    // The subreport of this name from the layout, made on first use; 3265 when the layout has none.
    Report& subreport(const QString& name);

    // The text the outputs show as the document's title (a preview caption, a print job's name).
    QString title;

    // The layout pass. Reads the data source again each time.
    Document layoutPages();

    // The printer that PrintReport and PrintOut use; empty for the system's default printer.
    const QString& printerName() const { return m_printerName; }
    void setPrinterName(const QString& name) { m_printerName = name; }

    // Releases the data and the handlers; the report can still be laid out from its layout.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

protected:
    virtual std::unique_ptr<Report> makeSubreport(Layout layout);

private:
    friend class LayoutPass;
    Layout m_layout;
    db::RecordsetPtr m_recordset;
    db::ShapeRecordsetPtr m_shape;
    std::multimap<QString, FormatHandler> m_handlers;   // lower-case section names
    std::map<QString, std::unique_ptr<Report>> m_subreports;
    QString m_printerName;
    bool m_unloaded = false;
};

} // namespace qb::report
