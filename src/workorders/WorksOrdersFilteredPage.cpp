/*
 * Turns a set of list filters into a finished HTML table of work-order headers. PageLines drives
 * the work: it takes the tail of its SELECT from Condition and SortText, walks the result once,
 * forward, and passes each cell through HtmlEscape before adding it. WritePage hands those lines
 * to WriteTempReport. The class keeps no state between calls; what ties the parts together is
 * order, of headings to cells and of sort numbers to column names.
 */
#include "workorders/WorksOrdersFilteredPage.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "workorders/WorkOrderVocabulary.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Column {
    const char* title;
    const char* width;
};
// The cells array in PageLines follows this order; a column added or moved here must be added or
// moved there too.
constexpr Column kColumns[] = {{"WO #", "6%"},     {"ITEM", "15%"},   {"CUSTOMER", "9%"},
                               {"SUPPLIER", "14%"}, {"INV NUM", "7%"}, {"WO TYPE", "5%"},
                               {"DATE", "5%"},     {"TECHNICIAN", "7%"}, {"STATUS", "5%"}};

// Indexed by orderBy. The leading blank matters, because SortText puts the name straight after
// ORDER BY.
constexpr const char* kSorts[] = {" Number", " Date", " AgentCode", " WOType", " Status"};

QString text(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

QString text(const db::RecordsetPtr& rs, const QString& name) { return text(rs->value(name)); }

// Starts the list with an empty entry so that each checked word can bring its own comma, and the
// SQL stays valid when nothing is checked. With words A, B, C and the first and last checked, the
// list reads IN('','A','C'). The checked array must be at least as long as words.
QString inList(const QString& column, const auto& words, const auto& checked)
{
    QString part = u" "_s + column + u" IN(''"_s;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (checked[i])
            part += u",'"_s + QString(words[i]) + u"'"_s;
    return part + u")"_s;
}

} // namespace

QString WorksOrdersFilteredPage::HtmlEscape(const QString& value)
{
    // Most cells have nothing to escape: they are shown as they are.
    if (std::none_of(value.cbegin(), value.cend(), [](QChar c) {
            return c == u'&' || c == u'<' || c == u'>' || c == u'"';
        }))
        return value;
    QString out;
    out.reserve(value.size());
    // One pass over the input, so the ampersand of a replacement just written is not itself
    // escaped again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += u"&amp;"_s; break;
        case '<': out += u"&lt;"_s; break;
        case '>': out += u"&gt;"_s; break;
        case '"': out += u"&quot;"_s; break;
        default: out += c;
        }
    }
    return out;
}

// Each part begins with a blank, which is why WHERE and AND are added without one behind them.
QString WorksOrdersFilteredPage::Condition(const WorksOrdersFilter& f)
{
    QStringList parts;
    // For 1 to 31 March the test is from 1 March up to, but not including, 1 April.
    if (f.applyDate)
        // Whole days, the end day included whatever time of day a header carries.
        parts << u" Date >= #"_s + DateToText(DateTime::fromDate(f.dateStart.date()), false) + u"# AND Date < #"_s +
                     DateToText(DateTime::fromDate(f.dateEnd.date().addDays(1)), false) + u"#"_s;
    // A filter switched on with an empty code still adds its condition and compares AgentCode with
    // empty text.
    if (f.applyTech)
        parts << u" AgentCode = '"_s + SqlQuote(f.techCode) + u"'"_s;
    if (f.applyType)
        parts << inList(u"WOType"_s, WorkOrderType::Values, f.types);
    if (f.applyStatus)
        parts << inList(u"Status"_s, WorkOrderStatus::Values, f.statuses);
    return parts.isEmpty() ? QString() : u" WHERE"_s + parts.join(u" AND"_s);
}

QString WorksOrdersFilteredPage::SortText(std::int32_t orderBy)
{
    // A number outside 0 to 4 sorts by Number. The 5 must stay equal to the length of kSorts.
    const std::int32_t i = orderBy >= 0 && orderBy < 5 ? orderBy : 0;
    return u" ORDER BY"_s + QString::fromLatin1(kSorts[i]);
}

QStringList WorksOrdersFilteredPage::PageLines(const WorksOrdersFilter& filter, std::int32_t& rowCount)
{
    // Set before the query runs, so a failure there leaves 0 and not the caller's old count.
    rowCount = 0;
    QStringList lines{u"<html>"_s,
                      u"<head><title>Workorder Report</title></head>"_s,
                      u"<body>"_s,
                      u"<center>"_s,
                      u"<font size='10' color='darkblue'><b>Workorder Report</b></font><br>"_s,
                      u"<br>"_s,
                      u"<br>"_s,
                      u"<table border='0' align = 'center' width = '100%' cellspacing = 2>"_s,
                      u"<tr Height = '30'>"_s};
    for (const Column& c : kColumns)
        lines << u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QString::fromLatin1(c.width) +
                     u"><font size = 2 color = 'white'>"_s + QString::fromLatin1(c.title) + u"</font></th>"_s;
    lines << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;

    // The columns the cells are made of, not the whole header.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT [Number], ItemID, ItemDescription, CustCode, CustomerDescription, SupplierID, "_s
                             u"InvNum, WOType, [Date], AgentCode, Status FROM WorkOrderHeader"_s +
                                 Condition(filter) + SortText(filter.orderBy),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        // The active agents once for the whole page.
        std::map<QString, QString> agents;
        const db::RecordsetPtr ag = OpenCompanyRecordset(u"SELECT AgentCode, AgentName FROM ServiceAgent WHERE IsActive = True"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // When a code occurs twice, try_emplace keeps the name read first.
        for (; !ag->eof(); ag->moveNext())
            agents.try_emplace(text(ag, u"AgentCode"_s), text(ag, u"AgentName"_s));
        ag->close();

        // A row's cells all open alike: the two colours' openings made once for the page.
        const QString openings[] = {u"<td bgcolor = 'LightGrey' align = 'left'><font size = 1 face = 'Arial'>"_s,
                                    u"<td bgcolor = 'White' align = 'left'><font size = 1 face = 'Arial'>"_s};
        const QString closing = u"</font></td>"_s;
        bool grey = true;
        // The columns in the order selected; each header's date written once for the page.
        enum { Number, ItemID, ItemDescription, CustCode, CustomerDescription, SupplierID, InvNum, WOType, Date,
               AgentCode, Status };
        // Reads by position from the row the loop stands on. The enum must list the columns
        // exactly as the SELECT does, or cells show the wrong field.
        const auto at = [&rs](int column) { return text(rs->field(column).value()); };
        // The key includes the time of day, so two times on one day make two entries.
        std::map<double, QString> dates;
        for (; !rs->eof(); rs->moveNext()) {
            const QString agentCode = at(AgentCode);
            // A code without an active agent is not found here, and its cell shows the code alone.
            const auto agent = agents.find(agentCode);
            const Variant date = rs->field(Date).value();
            QString day;
            // A header without a date keeps day empty and gets a blank cell.
            if (!date.isNull() && !date.isEmpty()) {
                const DateTime when = date.toDate();
                auto written = dates.find(when.toOle());
                if (written == dates.end())
                    written = dates.emplace(when.toOle(), DateToText(when, false)).first;
                day = written->second;
            }
            const QString cells[] = {
                at(Number),
                at(ItemID) + u" - "_s + at(ItemDescription),
                at(CustCode) + u" - "_s + at(CustomerDescription),
                at(SupplierID),
                at(InvNum),
                at(WOType),
                day,
                agent == agents.end() ? agentCode : agentCode + u" - "_s + agent->second,
                at(Status),
            };
            const QString& opening = openings[grey ? 0 : 1];
            grey = !grey;
            lines << u"<tr Height = '20'>"_s;
            for (const QString& cell : cells) {
                // Escaping is done on the cell's text alone, before the opening and closing tags
                // go round it; done later it would destroy them.
                const QString shown = HtmlEscape(cell);
                QString line;
                line.reserve(opening.size() + shown.size() + closing.size());
                line += opening;
                line += shown;
                line += closing;
                lines << line;
            }
            lines << u"</tr>"_s;
            ++rowCount;
        }
    }
    // Reached with or without rows: an empty result still gives a complete page with its headings.
    rs->close();
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

QString WorksOrdersFilteredPage::WritePage(const WorksOrdersFilter& filter, std::int32_t& rowCount)
{
    return WriteTempReport(PageLines(filter, rowCount));
}

} // namespace qb
