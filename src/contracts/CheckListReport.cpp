/*
 * Turns a contract's check list into an HTML page and opens it. WriteTenantFilesReport gets the
 * page's lines from TenantFilesReportLines, which fills the status, user and date cells through
 * the small text functions above it. Those for user and date also serve a plain-text grid, so
 * their html flag chooses between an empty text and a non-breaking space.
 */
#include "contracts/CheckListReport.h"

#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"


using namespace Qt::StringLiterals;

namespace qb {

namespace {
QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString generalDate(const Variant& v) { return vbFormat(v, u"General Date"_s); }
} // namespace

QString UserNameText(std::int16_t userId, bool html)
{
    // Ids below 1 stand for no user and are answered without loading one. The non-breaking space
    // keeps the table cell from being empty.
    if (userId < 1)
        return html ? u"&nbsp;"_s : QString();
    clsUser user;
    user.LoadFromId(userId);
    return html ? esc(user.UserName()) : user.UserName();
}

QString EditStampText(const DateTime& stamp, bool html)
{
    if (stamp.isZero())
        return html ? u"&nbsp;"_s : QString();
    return generalDate(Variant(stamp));
}

QString CheckStatusHtml(const CheckListLine& line)
{
    switch (line.DataType) {
    case 0:
        // In HTML the mere presence of the disabled attribute makes the box read-only, whatever
        // its value, so the ticks on the page cannot be changed.
        return line.YesNo ? u"<INPUT TYPE='checkbox' disabled='false'  Checked>"_s
                          : u"<INPUT TYPE='checkbox' disabled='false'>"_s;
    case 1:
        return (line.YesNo ? u"<INPUT TYPE='checkbox' disabled='false'  Checked >"_s
                           : u"<INPUT TYPE='checkbox' disabled='false' >"_s) +
            esc(line.Memo);
    case 2:
        // A date that was never filled in may be Null or an empty text; both give a blank cell.
        return line.DateValue.isNull() || line.DateValue.toString().isEmpty() ? u"&nbsp;"_s
                                                                               : esc(generalDate(line.DateValue));
    // An unknown data type leaves the status cell empty instead of failing.
    default: return QString();
    }
}

QStringList TenantFilesReportLines(const TenantFilesReport& h, const std::vector<CheckListLine>& lines)
{
    // The text goes into the markup as it is, so callers must escape values before passing them.
    const auto title = [](const QString& text) {
        return u"<tr><td align='center'><font color='darkblue'><b>"_s + text + u"</b></font></td></tr>"_s;
    };
    QStringList out = {
        u"<html>"_s,
        u"<head><title>TENANT FILES ANALYSIS</title></head>"_s,
        u"<body>"_s,
        u"<center>"_s,
        u"<table border='0' width='660' cellpadding='2' cellspacing='0'>"_s,
        u"<tr><td align='center'><font size='5' color='darkblue'><b>TENANT FILES ANALYSIS</b></font></td></tr>"_s,
        title(u"Contract Number: "_s + QString::number(h.ContractID)),
        title(u"Report Print By: "_s + esc(h.UserName)),
        title(u"Time and date report was generated: "_s + esc(generalDate(Variant(h.Generated)))),
        title(esc(h.ItemWord) + u": "_s + esc(h.Property)),
        title(esc(h.CustomerWord) + u": "_s + esc(h.Customer)),
        u"</table>"_s,
        u"<table border='1' width='660' cellpadding='2' cellspacing='0'>"_s,
        u"<br>"_s,
        u"<tr>"_s,
    };
    // The headings must stay in the same order as the five cells written for each line below.
    for (const QString& header : {u"#"_s, u"Description"_s, u"Status"_s, u"User"_s, u"Date Modified"_s})
        out << u"<td align = 'center'><font size='3'><font color='darkblue'><b><u>"_s + header +
                   u"</u></b></font></td>"_s;
    out << u"</tr>"_s;
    for (const CheckListLine& line : lines) {
        out << u"<tr>"_s;
        out << u"<td align = 'left'><font size='3'>"_s + QString::number(line.ID) + u"</font></td>"_s;
        out << u"<td align = 'right '><font size='3'>"_s + esc(line.Description) + u"</font></td>"_s;
        out << u"<td align = 'left'><font size='3'>"_s + CheckStatusHtml(line) + u"</font></td>"_s;
        // The user is loaded anew for each line that has one, so a long list costs one load per
        // row.
        out << u"<td align = 'left'><font size='3'>"_s + UserNameText(line.UserID, true) + u"</font></td>"_s;
        out << u"<td align = 'left '><font size='3'>"_s + EditStampText(line.EditTimeStamp, true) + u"</font></td>"_s;
        out << u"</tr>"_s;
    }
    out << u"</body>"_s << u"</html>"_s;
    return out;
}

void WriteTenantFilesReport(const TenantFilesReport& header, const std::vector<CheckListLine>& lines)
{
    // The page has to be written first, because the document opened is the one WriteTempReport
    // returns.
    OpenDocument(WriteTempReport(TenantFilesReportLines(header, lines)));
}

} // namespace qb
