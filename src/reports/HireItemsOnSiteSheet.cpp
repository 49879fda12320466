/*
 * Writes the HTML lines of a confirmation sheet: a heading block, a table of the items on rent and
 * rows for signatures. The contracts are selected by branch, customer, site id and status, and
 * each is then loaded whole so that its lines can be filtered one by one. The same status code
 * serves both steps, so the contract selection and the line filter agree on what is on rent. When
 * no line qualifies, the table keeps its heading row and the signature rows still follow.
 */
#include "reports/HireItemsOnSiteSheet.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A table of its own with two halves: the label on the left and an empty box on the right to write
// in. The non-breaking space keeps the empty cell drawn with its border.
QString signRow(const QString& label)
{
    const QString cell = u"<td align = 'left' width = 50%><font size = 4>"_s;
    return u"<table width = 100% border = 1 align = 'center'><tr>"_s + cell + ReportPage::esc(label) + u"</font></td>"_s + cell +
           u"&nbsp;</font></td></tr></table>"_s;
}

// Falls back to L when the status table's fourth entry has no code, as an empty code would select
// contracts and lines with an empty status instead.
QString onRentCode() { return StatusTable()[3].Code.isEmpty() ? u"L"_s : StatusTable()[3].Code; }

} // namespace

QString SiteIdOf(const QString& siteText)
{
    // Cuts at the first separator, so a name may hold further ones: "12 - North - Yard" gives
    // "12". A text without the separator is taken whole as the id.
    const qsizetype at = siteText.indexOf(u" - "_s);
    return at < 0 ? siteText : siteText.left(at);
}

QStringList WriteSiteConfirmation(const HireItemsOnSiteChoice& choice, const DateTime& printed)
{
    ReportPage page;
    page << u"<html>"_s << u"<body>"_s << u"<h1 align = 'center'>Confirmation of Hire Items on Site</h1>"_s
         << u"<h2 align = 'center'>Site : "_s + ReportPage::esc(choice.SiteText) + u"</h2>"_s
         << u"<h2 align = 'center'>Branch : "_s + ReportPage::esc(choice.BranchText) + u"</h2>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>"_s, printed)
         << u"<br>"_s
         << u"<h5 align = 'left'>A Serial verification is required to ensure all tools reported on site are accounted for.</h5>"_s
         << u"<h5 align = 'left'></h5>"_s
         << u"<h5 align = 'left'>Any Variance to the tools reported on Site must be reported Immediately.</h5>"_s
         << u"<h5 align = 'left'>The Tools on the below list are to be verified by customer.</h5>"_s << u"<br>"_s
         << u"<h3 align = 'left'>Customer : "_s + ReportPage::esc(choice.CustomerCode + u" - "_s + choice.CustomerName) + u"</h3>"_s
         << u"<br>"_s << u"<h4 align = 'left'>Date Confirmed : "_s + QString(34, u'_') + u"</h4>"_s << u"<br>"_s << u"<br>"_s
         << u"<table width = 100% border = 1 align = 'center'>"_s << u"<tr>"_s;
    // The order of these columns is the order of the cells written for each line below. The widths
    // add up to 100%, so widening one means narrowing another.
    for (const auto& [label, align, width] :
         {std::tuple{"C/Volume", "right", "6%"}, {"ITEM", "left", "7%"}, {"DESCRIPTION", "left", "24%"}, {"SERIAL", "left", "15%"},
          {"QTY", "right", "4%"}, {"WORKING Y/N", "center", "10%"}, {"COMMENTS", "left", "34%"}})
        page << u"<td align = '"_s + QString::fromLatin1(align) + u"' width = "_s + QString::fromLatin1(width) +
                    u" bgcolor = 'darkblue'><font size = 3 color = 'White'><b>"_s + QString::fromLatin1(label) + u"</b></font></td>"_s;
    page << u"</tr>"_s;

    // The codes are bound values: an apostrophe selects exactly that code.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Number FROM Groups WHERE BranchID = ? AND ClientCode = ? AND SiteNumber = ? AND Status = ? ORDER BY Number"_s,
        {Variant(choice.BranchId), Variant(choice.CustomerCode), Variant(SiteIdOf(choice.SiteText)), Variant(onRentCode())},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const auto cell = [](const QString& align, const QString& value) {
        return u"<td align = '"_s + align + u"'><font size = 3>"_s + value + u"</font></td>"_s;
    };
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        // The recordset gives just the contract's number; its lines come from loading the
        // contract.
        contract.LoadFromId(rs->field(0).value().toInt32());
        for (const auto& line : contract.Reservations()) {
            // A contract on rent can hold lines that are not, so the status is tested again for
            // each line. Lines with a ZGR code, in either letter case, and lines without a
            // quantity are left off too. Code and status are trimmed first, as padding would
            // defeat the comparisons.
            const QString code = line->ItemCode().trimmed();
            if (code.startsWith(u"ZGR"_s, Qt::CaseInsensitive) || line->QtyMain() == Currency() ||
                line->Status().trimmed() != onRentCode())
                continue;
            // The line's item may be absent; the row is then still printed, with the description
            // and serial left empty.
            const std::shared_ptr<clsItem>& item = line->Item();
            // Seven cells to match the headings. The last two stay empty, for the working state
            // and comments to be filled in on the printed sheet.
            page << u"<tr>"_s + cell(u"right"_s, QString::number(line->GroupNumber())) + cell(u"left"_s, ReportPage::esc(code)) +
                        cell(u"left"_s, ReportPage::esc(item ? item->Description() : QString())) +
                        cell(u"left"_s, ReportPage::esc(item ? item->Registration() : QString())) +
                        cell(u"right"_s, line->QtyMain().toString()) + cell(u"left"_s, QString()) + cell(u"left"_s, QString()) +
                        u"</tr>"_s;
        }
    }
    rs->close();
    page << u"</table>"_s << u"<br>"_s << signRow(u"Company Representative Name and Title"_s)
         << signRow(u"Company Representative Signature"_s) << signRow(u"Date"_s) << u"<br>"_s
         << u"<table width = 100% border = 1 align = 'center'><tr><td align = 'center' width = 100%><font size = 4>Internal Use</font></td></tr></table>"_s
         << signRow(u"Rental Coordinator"_s) << signRow(u"Date"_s) << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
