/*
 * Lays a report out into pages. A LayoutPass first reads the whole data source into a flat list of
 * lines, then walks it, closing and opening groups where their keys change. A section passes
 * through emitSection, which fires its format handlers, builds a block of items relative to the
 * section's top, breaks the page if needed and places the block at the running height m_y. Page
 * footers skip that path and are built by endPage. A subreport is an inner, unpaged pass whose
 * items are merged into the outer block. The total page count is filled in last.
 */
#include "platform/report/Report.h"

#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QHash>

#include <array>

#include <climits>
#include <cstdint>
#include <deque>

namespace qb::report {

using namespace Qt::StringLiterals;

// A copied data row that sees the rows above it through parent. A field is looked up here first
// and then upwards, so a child's column hides the parent's of the same name, even when the child's
// value is null. The parent pointers need rows that stay where they are.
struct DataRow {
    QHash<QString, Variant> values;   // lower-case field names
    const DataRow* parent = nullptr;
    bool emptyChapter = false;        // a parent row's stand-in for the child it does not have

    Variant value(const QString& field) const
    {
        const auto it = values.constFind(field.toLower());
        if (it != values.constEnd())
            return *it;
        return parent ? parent->value(field) : Variant();
    }
    bool has(const QString& field) const
    {
        return values.contains(field.toLower()) || (parent && parent->has(field));
    }
};

Variant FormatEvent::value(const QString& field) const { return row ? row->value(field) : Variant(); }

namespace {

DataRow readRow(db::Recordset& rs, const DataRow* parent)
{
    DataRow row;
    row.parent = parent;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        db::Field& f = rs.field(i);
        row.values.insert(f.name().toLower(), f.value());
    }
    return row;
}

// Calls each for every row from the first; a forward-only set that was read to its end runs again.
template <typename F>
void forEachRow(db::Recordset& rs, F each)
{
    if (!rs.isOpen())
        return;
    if (rs.cursorType() == db::CursorType::ForwardOnly) {
        if (rs.eof())
            rs.moveFirst();
    } else {
        if (rs.recordCount() <= 0)
            return;
        rs.moveFirst();
    }
    for (; !rs.eof(); rs.moveNext())
        each(rs);
}

QString fieldText(const ReportObject& obj, const DataRow* row)
{
    if (obj.dataField.isEmpty())
        return obj.text;
    // A field bound to a column its data does not have is the layout's fault: say which.
    if (row && !row->emptyChapter && !row->has(obj.dataField))
        throw Error(err::AdoItemNotFound, u"DataField '"_s + obj.dataField + u"' not found"_s, obj.name);
    const Variant v = row ? row->value(obj.dataField) : Variant();
    if (v.isNull() || v.isEmpty())
        return QString();
    // A date never set is the zero date: it prints blank, not as 30/12/1899.
    if (v.isDate() && v.toDate().isZero())
        return QString();
    return obj.format.isEmpty() ? v.toString() : vbFormat(v, obj.format);
}

} // namespace

// One pass over a report: paged (the report itself) or continuous (a subreport inside an object).
class LayoutPass {
public:
    LayoutPass(Report& report, bool paged) : m_report(report), m_layout(report.m_layout), m_paged(paged) {}

    // The order matters: the sections are sorted into their roles before startPage needs the
    // headers, the report footers follow the last group footer, and endPage comes after them so
    // that a roll's length takes them in. The pass keeps pointers into the layout's sections, so
    // the list of sections must not grow or shrink while it runs. The document is moved out at the
    // end, hence one run per pass.
    Document run()
    {
        readData();
        m_doc.title = m_report.title;
        m_doc.landscape = m_layout.landscape;
        for (Section& s : m_layout.sections) {
            switch (s.kind) {
            case SectionKind::ReportHeader: m_reportHeaders.push_back(&s); break;
            case SectionKind::PageHeader: if (!m_pageHeader) m_pageHeader = &s; break;
            case SectionKind::GroupHeader: m_groupHeaders.push_back(&s); break;
            case SectionKind::Detail: m_details.push_back(&s); break;
            case SectionKind::GroupFooter: m_groupFooters.push_back(&s); break;
            case SectionKind::PageFooter: if (!m_pageFooter) m_pageFooter = &s; break;
            case SectionKind::ReportFooter: m_reportFooters.push_back(&s); break;
            }
        }
        const DataRow* first = m_lines.empty() ? nullptr : m_lines.front().row;
        startPage(first, true);
        walkLines();
        const DataRow* last = m_lines.empty() ? nullptr : m_lines.back().row;
        for (Section* s : m_reportFooters)
            emitClosing(*s, last, Variant(), 0, m_lines.size());
        endPage(last);
        fillPageCounts();
        return std::move(m_doc);
    }

    // Where the next section would start. After an unpaged run, which begins at 0, this is the
    // full height of the subreport's contents.
    int height() const { return m_y; }

private:
    // A line with detail false stands for a row without children: its group headers and footers
    // print, its detail sections do not.
    struct Line {
        const DataRow* row = nullptr;
        bool detail = true;
    };
    struct Block {
        std::vector<PageItem> items;
        int height = 0;
        bool splittable = false;   // holds a subreport, which may run on over pages
    };

    void readData()
    {
        if (m_report.m_shape) {
            db::ShapeRecordset& shape = *m_report.m_shape;
            m_shapeLevels = shape.nested() ? 2 : 1;
            const QString relationField =
                shape.command().relations.empty() ? QString() : shape.command().relations.front().parentField;
            int parentIndex = 0;
            int childIndex = 0;
            forEachRow(shape.parent(), [&](db::Recordset& parentRs) {
                const DataRow* parent = &m_rows.emplace_back(readRow(parentRs, nullptr));
                const Variant parentKey = relationField.isEmpty() ? Variant() : parent->value(relationField);
                bool any = false;
                if (m_shapeLevels == 2) {
                    // Each row of the chapter heads its own group of the nested chapter's rows.
                    db::ShapeRecordsetPtr groups = shape.firstChapterShape();
                    const QString groupField = groups->command().relations.front().parentField;
                    forEachRow(groups->parent(), [&](db::Recordset& groupRs) {
                        const DataRow* group = &m_rows.emplace_back(readRow(groupRs, parent));
                        const LevelKey outer{parentIndex, parentKey};
                        // childIndex runs on across parents, so equal group values under two
                        // parents still have different indexes.
                        const LevelKey inner{childIndex++, group->value(groupField)};
                        bool lines = false;
                        forEachRow(*groups->firstChapter(), [&](db::Recordset& lineRs) {
                            addLine(&m_rows.emplace_back(readRow(lineRs, group)), true, outer, inner);
                            lines = true;
                        });
                        if (!lines)
                            addLine(&emptyChapter(group), false, outer, inner);
                        any = true;
                    });
                } else if (db::RecordsetPtr children = shape.firstChapter()) {
                    forEachRow(*children, [&](db::Recordset& childRs) {
                        addLine(&m_rows.emplace_back(readRow(childRs, parent)), true, {parentIndex, parentKey}, {});
                        any = true;
                    });
                }
                if (!any)
                    addLine(&emptyChapter(parent), false, {parentIndex, parentKey}, {});
                ++parentIndex;
            });
            m_hasData = true;
        } else if (m_report.m_recordset) {
            forEachRow(*m_report.m_recordset, [&](db::Recordset& rs) {
                addLine(&m_rows.emplace_back(readRow(rs, nullptr)), true, {}, {});
            });
            m_hasData = true;
        }
        if (!m_hasData)
            addLine(nullptr, true, {}, {});
    }

    DataRow& emptyChapter(const DataRow* parent)
    {
        DataRow& none = m_rows.emplace_back();
        none.parent = parent;
        none.emptyChapter = true;
        return none;
    }

    // A shape level's group of a line: the index of its row (-1 for none) and its relation value.
    struct LevelKey {
        int index = -1;
        Variant value;
    };

    void addLine(const DataRow* row, bool detail, const LevelKey& outer, const LevelKey& inner)
    {
        Line line;
        line.row = row;
        line.detail = detail;
        m_lines.push_back(std::move(line));
        m_levelKeys.push_back({outer, inner});
    }

    // A line of a parent row without chapter rows has no group of the nested level.
    bool levelPresent(std::size_t lineIndex, std::size_t level) const
    {
        return !(m_shapeLevels == 2 && level == 1 && m_levelKeys[lineIndex][1].index < 0);
    }

    // The key and value of each group level for a line: a SHAPE set's rows for its levels (the
    // parent's, then a nested chapter's), the groupField elsewhere.
    void groupKeys(std::size_t lineIndex, std::vector<QString>& keys, std::vector<Variant>& values) const
    {
        keys.clear();
        values.clear();
        for (std::size_t level = 0; level < m_groupHeaders.size(); ++level) {
            if (level < m_shapeLevels) {
                const LevelKey& key = m_levelKeys[lineIndex][level];
                // The row's index is the key, so two parent rows with the same relation value stay
                // separate groups; the value is what the handlers get.
                keys.push_back(QString::number(key.index));
                values.push_back(key.value);
                continue;
            }
            const Section& header = *m_groupHeaders[level];
            const DataRow* row = m_lines[lineIndex].row;
            const Variant v = header.groupField.isEmpty() || !row ? Variant() : row->value(header.groupField);
            // Flat groups compare by lower-case text: "North" and "NORTH" stay together. The
            // marker for null keeps it apart from an empty text. A level without a groupField has
            // the same key on each line, so after the first line it opens anew just when an outer
            // level changes.
            keys.push_back(v.isNull() ? u"\x01null"_s : v.toString().toLower());
            values.push_back(v);
        }
    }

    Section* footerOf(std::size_t level) const
    {
        // Footers are listed inner first, so they pair with the headers from the end. With three
        // headers and three footers, level 2 takes footer 0 and level 0 takes footer 2; a lone
        // footer belongs to level 2, and the outer levels have none.
        const long j = static_cast<long>(m_groupHeaders.size()) - 1 - static_cast<long>(level);
        if (j >= 0 && j < static_cast<long>(m_groupFooters.size()))
            return m_groupFooters[static_cast<std::size_t>(j)];
        return nullptr;
    }

    // A change at one level ends each level inside it as well. For the keys (A, 1), (A, 2), (B,
    // 2), the second line closes and reopens level 1 alone; the third closes level 1, then level
    // 0, and opens 0, then 1, although the inner key is the same. On the first line changed stays
    // 0, so the levels open from the outermost.
    void walkLines()
    {
        std::vector<QString> prevKeys, keys;
        std::vector<Variant> prevValues, values;
        const DataRow* prevRow = nullptr;
        const std::size_t levels = m_groupHeaders.size();
        // The first line of each level's current group: its footer sums from there.
        std::vector<std::size_t> groupStart(levels, 0);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            groupKeys(i, keys, values);
            std::size_t changed = 0;
            if (i > 0) {
                while (changed < levels && keys[changed] == prevKeys[changed])
                    ++changed;
                // Footers get the previous line's row and values, because line i already belongs
                // to the next group; i is also the exclusive end of their sums.
                for (std::size_t level = levels; level-- > changed;)
                    if (Section* footer = footerOf(level); footer && levelPresent(i - 1, level))
                        emitClosing(*footer, prevRow, prevValues[level], groupStart[level], i);
            }
            for (std::size_t level = changed; level < levels; ++level) {
                groupStart[level] = i;
                if (levelPresent(i, level))
                    emitSection(*m_groupHeaders[level], groupRow(level, m_lines[i].row), values[level]);
            }
            if (m_lines[i].detail)
                for (Section* d : m_details)
                    emitSection(*d, m_lines[i].row, Variant());
            prevKeys = keys;
            prevValues = values;
            prevRow = m_lines[i].row;
        }
        if (!m_lines.empty())
            for (std::size_t level = levels; level-- > 0;)
                if (Section* footer = footerOf(level); footer && levelPresent(m_lines.size() - 1, level))
                    emitClosing(*footer, prevRow, prevValues[level], groupStart[level], m_lines.size());
    }

    // A footer with the lines [first, end) it closes, which its summary fields add up.
    void emitClosing(Section& section, const DataRow* row, const Variant& groupValue, std::size_t first,
                     std::size_t end)
    {
        m_summaryFirst = first;
        m_summaryEnd = end;
        emitSection(section, row, groupValue);
        m_summaryFirst = 0;
        m_summaryEnd = m_lines.size();
    }

    // The sum or the count of the field's values over the detail lines of the closing section (all
    // lines outside a footer); nulls and texts that are no number are left out.
    QString summaryText(const ReportObject& obj) const
    {
        Currency sum;
        std::int64_t count = 0;
        for (std::size_t i = m_summaryFirst; i < m_summaryEnd && i < m_lines.size(); ++i) {
            const Line& line = m_lines[i];
            if (!line.detail || !line.row)
                continue;
            if (!line.row->has(obj.dataField))
                throw Error(err::AdoItemNotFound, u"DataField '"_s + obj.dataField + u"' not found"_s, obj.name);
            const Variant v = line.row->value(obj.dataField);
            if (v.isNull() || v.isEmpty())
                continue;
            // The count is taken before the numeric test. Over the values 10, null, "x" and 5,
            // count gives 3 and sum gives 15.
            ++count;
            if (obj.summary == u"sum"_s && v.isNumeric())
                sum += v.toCurrency();
        }
        const Variant total = obj.summary == u"count"_s ? Variant(static_cast<std::int32_t>(count)) : Variant(sum);
        return obj.format.isEmpty() ? total.toString() : vbFormat(total, obj.format);
    }

    // A SHAPE level's group header shows that level's row: a field of the same name lower down
    // must not stand in for it. Its footer still sees the last row below it.
    const DataRow* groupRow(std::size_t level, const DataRow* row) const
    {
        if (level >= m_shapeLevels || !row)
            return row;
        // The chain runs from the line's row up to the top, so a level counts from its end. With
        // line, group and parent, level 0 is chain[2], the parent, and level 1 is chain[1], the
        // group.
        std::vector<const DataRow*> chain;
        for (const DataRow* r = row; r; r = r->parent)
            chain.push_back(r);
        return level < chain.size() ? chain[chain.size() - 1 - level] : row;
    }

    void fire(Section& section, const DataRow* row, const Variant& groupValue)
    {
        const auto range = m_report.m_handlers.equal_range(section.name.toLower());
        if (range.first == range.second)
            return;
        FormatEvent event{m_report, section, m_pageNumber, groupValue, row};
        // Handlers may add handlers; walk a copy.
        std::vector<FormatHandler> handlers;
        for (auto it = range.first; it != range.second; ++it)
            handlers.push_back(it->second);
        for (FormatHandler& h : handlers)
            h(event);
    }

    // Turns the visible objects into items. Texts that can grow get the measured height, but the
    // block follows them down only if the section can grow too. The block is at least as high as
    // the section, and objects beneath a grown text keep their place.
    Block build(Section& section, const DataRow* row)
    {
        Block block;
        int bottom = section.height;
        for (ReportObject& obj : section.objects) {
            if (!obj.visible)
                continue;
            PageItem item;
            item.section = section.name;
            item.object = obj.name;
            item.rect = QRect(obj.left, obj.top, obj.width, obj.height);
            item.font = obj.font;
            item.align = obj.align;
            item.lineWidth = obj.lineWidth;
            bool grows = false;
            switch (obj.kind) {
            case ObjectKind::Label:
            case ObjectKind::Text:
            case ObjectKind::Field: {
                item.kind = ItemKind::Text;
                item.text = obj.kind != ObjectKind::Field ? obj.text
                            : obj.summary.isEmpty()        ? fieldText(obj, row)
                                                           : summaryText(obj);
                // %p takes the page number as the section is built; %P, the total, stays in the
                // text for fillPageCounts. Values of data fields are left alone, as they may
                // contain these characters themselves.
                if (obj.kind != ObjectKind::Field)
                    item.text.replace(u"%p"_s, QString::number(m_pageNumber));
                if (obj.canGrow) {
                    item.rect.setHeight(std::max(obj.height, measureTextHeight(obj.font, item.text, obj.width)));
                    grows = true;
                }
                break;
            }
            case ObjectKind::Picture: {
                item.kind = ItemKind::Picture;
                item.picture = obj.picture;
                if (!obj.picture.isNull() && (obj.cropLeft || obj.cropTop || obj.cropRight || obj.cropBottom)) {
                    constexpr int twipsPerPixel = 15;
                    // Twips become whole pixels here. A picture 100 pixels wide with 150 twips
                    // cropped on both sides is drawn from pixel 10, 80 pixels wide, and its
                    // rectangle becomes 1200 twips wide whatever the object's width.
                    item.source = QRect(obj.cropLeft / twipsPerPixel, obj.cropTop / twipsPerPixel,
                                        std::max(0, obj.picture.width() - (obj.cropLeft + obj.cropRight) / twipsPerPixel),
                                        std::max(0, obj.picture.height() - (obj.cropTop + obj.cropBottom) / twipsPerPixel));
                    item.rect.setSize(item.source.size() * twipsPerPixel);
                }
                break;
            }
            case ObjectKind::Line: item.kind = ItemKind::Line; break;
            case ObjectKind::Box: item.kind = ItemKind::Box; break;
            case ObjectKind::Subreport: {
                // This is the same Report that handlers reach through Report::subreport, so data
                // and texts they set on it before this section is built are used here.
                Report& sub = m_report.subreport(obj.subreport.isEmpty() ? obj.name : obj.subreport);
                LayoutPass inner(sub, false);
                inner.m_pageNumber = m_pageNumber;
                Document d = inner.run();
                for (PageItem& subItem : d.pages.front().items) {
                    subItem.rect.translate(obj.left, obj.top);
                    block.items.push_back(std::move(subItem));
                }
                bottom = std::max(bottom, obj.top + std::max(obj.height, inner.height()));
                block.splittable = true;
                continue;
            }
            }
            // QRect's bottom() is top + height - 1, hence the 1: a text at 100 with height 200
            // ends at 300.
            if (grows && section.canGrow)
                bottom = std::max(bottom, item.rect.bottom() + 1);
            block.items.push_back(std::move(item));
        }
        block.height = bottom;
        return block;
    }

    void place(Block& block, int x, int y)
    {
        Page& page = m_doc.pages.back();
        for (PageItem& item : block.items) {
            item.rect.translate(x, y);
            page.items.push_back(std::move(item));
        }
    }

    // Handlers run before visible is read and before the items are built, so a change to this
    // section takes effect for this row. A hidden section takes no room and causes no page break.
    void emitSection(Section& section, const DataRow* row, const Variant& groupValue)
    {
        fire(section, row, groupValue);
        if (!section.visible)
            return;
        Block block = build(section, row);
        // A section that does not fit starts a new page; one with a subreport starts here and
        // runs on.
        const bool breakBefore = section.newPageBefore && m_y > m_bodyTop;
        // Without the test against m_bodyTop, a section taller than a page would leave a page with
        // nothing but its headers behind it.
        if (m_paged && (breakBefore || (!block.splittable && m_y + block.height > m_bottom && m_y > m_bodyTop))) {
            endPage(row);
            startPage(row, false);
        }
        // Each turn places what fits and goes on with the rest on a new page. With m_y at 15000,
        // m_bottom at 16000 and a height of 2500, the room is 1000; if no item crosses that cut, a
        // rest of 1500 goes on. When nothing fits, the block moves to a fresh page and is tried
        // again; if nothing fits there either, it is placed uncut, which ends the loop.
        while (m_paged && block.splittable && m_y + block.height > m_bottom) {
            Block rest = splitAt(block, m_bottom - m_y);
            if (block.items.empty()) {
                block = std::move(rest);
                if (m_y <= m_bodyTop)
                    break;   // not even a fresh page holds its first line: it goes down as it is
                endPage(row);
                startPage(row, false);
                continue;
            }
            place(block, m_left, m_y);
            endPage(row);
            startPage(row, false);
            block = std::move(rest);
        }
        place(block, m_left, m_y);
        m_y += block.height;
    }

    // Keeps in block the items that end above the cut (moved up to the first item that crosses
    // it) and gives the others, moved up by the cut, as the rest.
    static Block splitAt(Block& block, int room)
    {
        // Moving the cut up for one item may make it cross another, so the search repeats until
        // none is crossed. With room 1000, items at 900 to 1100 and 850 to 920 move the cut to 900
        // and then to 850. The cut only gets smaller, so the loop ends.
        int cut = room;
        for (bool moved = true; moved;) {
            moved = false;
            for (const PageItem& item : block.items)
                if (item.rect.top() < cut && item.rect.top() + item.rect.height() > cut) {
                    cut = item.rect.top();
                    moved = true;
                }
        }
        Block rest;
        rest.splittable = true;
        rest.height = block.height - cut;
        std::vector<PageItem> kept;
        if (cut > 0)
            for (PageItem& item : block.items) {
                if (item.rect.top() < cut) {
                    kept.push_back(std::move(item));
                } else {
                    item.rect.translate(0, -cut);
                    rest.items.push_back(std::move(item));
                }
            }
        else
            rest = block;
        block.items = std::move(kept);
        block.height = cut;
        return rest;
    }

    void startPage(const DataRow* row, bool first)
    {
        m_doc.pages.emplace_back();
        Page& page = m_doc.pages.back();
        ++m_pageNumber;
        if (!m_paged) {
            m_left = 0;
            m_y = 0;
            m_bottom = INT_MAX;
            if (first)
                for (Section* s : m_reportHeaders)
                    emitSection(*s, row, Variant());
            m_bodyTop = m_y;
            return;
        }
        page.width = m_layout.pageWidthOriented();
        page.height = m_layout.pageHeightOriented();
        m_left = m_layout.marginLeft;
        m_y = m_layout.marginTop;
        // On A4 with a bottom margin of 567 and a visible footer 600 high, the body ends at 16838
        // - 567 - 600 = 15671. The footer's room is read as the page starts.
        m_bottom = continuousPage() ? INT_MAX
                                    : page.height - m_layout.marginBottom
                - (m_pageFooter && m_pageFooter->visible ? m_pageFooter->height : 0);
        m_bodyTop = INT_MAX;   // nothing breaks a page before its headers are down
        if (first)
            for (Section* s : m_reportHeaders)
                emitSection(*s, row, Variant());
        if (m_pageHeader)
            emitSection(*m_pageHeader, row, Variant());
        m_bodyTop = m_y;
    }

    // A page height of 0 is a roll of paper: one page as long as what is on it.
    bool continuousPage() const { return m_layout.pageHeight <= 0; }

    void endPage(const DataRow* row)
    {
        if (!m_paged)
            return;
        Page& page = m_doc.pages.back();
        // On a roll the footer follows the contents: with m_y at 5000, a margin of 567 and a
        // footer of 400, the page is 5967 high and the footer lies at 5000.
        if (continuousPage())
            page.height = m_y + m_layout.marginBottom;
        if (!m_pageFooter)
            return;
        Section& footer = *m_pageFooter;
        // The footer is not sent through emitSection, whose page break would call endPage again.
        fire(footer, row, Variant());
        if (!footer.visible)
            return;
        Block block = build(footer, row);
        if (continuousPage())
            page.height += block.height;
        place(block, m_left, page.height - m_layout.marginBottom - block.height);
    }

    void fillPageCounts()
    {
        const QString count = QString::number(m_doc.pages.size());
        for (Page& page : m_doc.pages)
            for (PageItem& item : page.items)
                if (item.kind == ItemKind::Text && !item.object.isEmpty()) {
                    // The object is looked up by name to pass over data fields, whose values must
                    // keep a %P of their own.
                    const ReportObject* obj = m_layout.findObject(item.object);
                    if (obj && obj->kind != ObjectKind::Field)
                        item.text.replace(u"%P"_s, count);
                }
    }

    Report& m_report;
    Layout& m_layout;
    bool m_paged;
    Document m_doc;
    // Lines and child rows keep pointers to these rows; a deque leaves its elements in place as it
    // grows at the end, which a vector would not.
    std::deque<DataRow> m_rows;
    std::vector<Line> m_lines;
    // Runs parallel to m_lines; addLine fills both.
    std::vector<std::array<LevelKey, 2>> m_levelKeys;
    std::size_t m_shapeLevels = 0;
    bool m_hasData = false;
    // The lines that a summary field adds up: the closing footer's, else all of them.
    std::size_t m_summaryFirst = 0;
    std::size_t m_summaryEnd = SIZE_MAX;
    std::vector<Section*> m_reportHeaders, m_groupHeaders, m_details, m_groupFooters, m_reportFooters;
    Section* m_pageHeader = nullptr;
    Section* m_pageFooter = nullptr;
    int m_pageNumber = 0;
    int m_left = 0;
    int m_y = 0;
    int m_bottom = INT_MAX;
    // Where the body of the page begins; a larger m_y means that sections have taken up room below
    // the headers.
    int m_bodyTop = 0;
};

Report::Report(Layout layout) : m_layout(std::move(layout)) {}

Report::~Report() = default;

ReportObject& Report::object(const QString& name)
{
    if (ReportObject* o = m_layout.findObject(name))
        return *o;
    throw Error(err::AdoItemNotFound,
                u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s, name);
}

void Report::setDataSource(db::RecordsetPtr recordset)
{
    // Just one kind of source is held, since readData looks at the shape first and would pass over
    // a recordset.
    m_shape.reset();
    m_recordset = std::move(recordset);
}

void Report::setDataSource(db::ShapeRecordsetPtr shape)
{
    m_recordset.reset();
    m_shape = std::move(shape);
}

void Report::clearDataSource()
{
    m_recordset.reset();
    m_shape.reset();
}

void Report::onFormat(const QString& sectionName, FormatHandler handler)
{
    m_handlers.emplace(sectionName.toLower(), std::move(handler));
}

Report& Report::subreport(const QString& name)
{
    const QString key = name.toLower();
    // Made on first use and kept, so handlers and data set on it last for later rows. It gets its
    // own copy of the layout, and changes to that leave the parent's copy alone.
    auto it = m_subreports.find(key);
    if (it != m_subreports.end())
        return *it->second;
    const Layout* layout = m_layout.findSubreport(name);
    if (!layout)
        throw Error(err::AdoItemNotFound, u"Invalid subreport name."_s, name);
    auto sub = makeSubreport(*layout);
    Report& ref = *sub;
    m_subreports.emplace(key, std::move(sub));
    return ref;
}

std::unique_ptr<Report> Report::makeSubreport(Layout layout) { return std::make_unique<Report>(std::move(layout)); }

Document Report::layoutPages()
{
    LayoutPass pass(*this, true);
    return pass.run();
}

void Report::unload()
{
    // Subreports are unloaded but stay in the map along with their layouts, so references to them
    // remain valid.
    clearDataSource();
    m_handlers.clear();
    for (auto& [name, sub] : m_subreports)
        sub->unload();
    m_unloaded = true;
}

} // namespace qb::report
