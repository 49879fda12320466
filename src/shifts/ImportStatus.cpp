/*
 * Keeps the per-shift result list of a cash-up and builds the cash audit report as HTML lines. The
 * list is filled from the checked shifts first, and each posting result is then written into the
 * row with its shift number. The report reads the transaction headers of each shift, sums them by
 * type, and prints a financial part, a non-financial part and a list of the documents passed on.
 * The financial total is gathered in the first part and shown again at the foot, beside the total
 * of the listed documents. Writing the report puts these lines in a temporary file and opens it.
 */
#include "shifts/ImportStatus.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "shifts/ShiftQueries.h"
#include "shifts/ShiftSupport.h"
#include "shifts/modPrintTransactions/ShiftPages.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace qb {

void ImportStatusList::PrepareImportStatusList(const CashUpShiftChoice& shifts)
{
    // Rows of an earlier cash-up are dropped first, so results cannot land on shifts that are no
    // longer being cashed up.
    m_rows.clear();
    for (const CashUpShiftChoice::Row& row : shifts.Checked())
        m_rows.push_back({row.ShiftNumber, QString(), QString()});
}

// Searches from the top and writes the first row with the shift number. A result for a shift not
// in the list changes nothing and gives -1.
int ImportStatusList::ShowShiftImportResult(const CashUpShiftResult& result)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        ImportStatusRow& row = m_rows[i];
        if (row.ShiftNumber != result.ShiftNumber)
            continue;
        // A reason outranks the success flag: a shift with a reason reads as passed over whatever
        // Succeeded holds, and its Error column shows that reason.
        if (!result.Reason.isEmpty()) {
            row.Status = u"Passed over"_s;
            row.Error = result.Reason;
        } else {
            row.Status = result.Succeeded ? u"Successful"_s : u"Failed"_s;
            row.Error = result.Succeeded ? QString() : result.Error;
        }
        return static_cast<int>(i);
    }
    return -1;
}

// Codes outside 0 to 3 fall through to the supervisor, so an unknown or negative code still gets a
// name.
QString CashUpLocationName(std::int64_t location)
{
    switch (location) {
    case 0:
        return u"Restaurant"_s;
    case 1:
        return u"Bar"_s;
    case 2:
        return u"Front Desk"_s;
    case 3:
        return u"Shop"_s;
    default:
        break;
    }
    return u"Supervisor"_s;
}

namespace {

const QString kBlank = u"<td>&nbsp;</td>"_s;

// Text from the database goes through here before it enters the markup, so that a user name such
// as "A & B" or one with angle brackets cannot break the table.
QString esc(const QString& v) { return v.trimmed().toHtmlEscaped(); }

// The shift's Price1 summed by transaction type, and what payment type 1 took.
struct ShiftSums {
    QMap<std::int32_t, Currency> byType;
    Currency issueGin;
};

// Reads the shift's headers once and adds each price under its transaction type. A row with
// payment type 1 is added to issueGin as well, so its price stands in both sums. A shift without
// transactions gives an empty map and a zero sum.
ShiftSums shiftSums(const QString& shiftNumber)
{
    ShiftSums sums;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionType, PaymentType, Price1 FROM TransactionHeader WHERE ShiftNumber = ?"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency price = fields::readMoney(rs->field(u"Price1"_s).value());
        sums.byType[fields::readInt32(rs->field(u"TransactionType"_s).value())] += price;
        if (fields::readInt32(rs->field(u"PaymentType"_s).value()) == 1)
            sums.issueGin += price;
    }
    rs->close();
    return sums;
}

// Wraps ready-made cells in one table row. Callers pass as many cells as the current table has
// columns: three, two or five, depending on the section.
void row(QStringList& out, const QStringList& cells)
{
    out << u"<tr>"_s << cells << u"</tr>"_s;
}

} // namespace

QStringList CashAuditReportLines(const std::vector<CashUpAuditRecord>& audit)
{
    // No lines at all, not even an empty page, is what tells WriteCashAuditReport that there is
    // nothing to show.
    if (audit.empty())
        return {};
    QStringList out;
    out << u"<html>"_s << u"<head><title>Supervisor Cash Audit Report</title></head>"_s << u"<body>"_s
        << u"<center>"_s << u"<font size='5' color='blue'><b>Supervisor Cash Audit Report</b></font><br>"_s
        << u"<font color='blue'><b>Time and date report was printed: "_s + Variant(clock::now()).toString() +
               u"</b></font></br>"_s
        << CheckReportPage::TableImport;
    row(out, {kBlank, kBlank, kBlank});
    row(out, {kBlank,
              u"<td align = 'center'><font color = 'Blue'><u><b><font size = 4>Cash Recieved Financial</font></td>"_s,
              kBlank});

    // Holds one entry per audit record in the same order, so sums[i] belongs to audit[i] in the
    // loops below. Changing the order of one without the other would print the amounts under the
    // wrong shift.
    std::vector<ShiftSums> sums;
    for (const CashUpAuditRecord& r : audit)
        sums.push_back(shiftSums(r.ShiftNumber));

    Currency financial;
    const auto heading = [&](const QString& text) {
        row(out, {kBlank, u"<td align = 'center'><font color = 'darkblue'><u><b>"_s + text + u"</font></b></u></td>"_s,
                  kBlank});
    };
    for (std::size_t i = 0; i < audit.size(); ++i) {
        const CashUpAuditRecord& r = audit[i];
        // Location 2 is left to the loop further down, which breaks its shifts up by transaction
        // type. Taking it here too would count those shifts twice in the financial total.
        if (r.Location == 2)
            continue;
        // A heading is printed where the location differs from the record just before, so the list
        // should arrive grouped by location. Locations 0, 0, 1 give two headings, while 0, 1, 0
        // would give three.
        if (i == 0 || audit[i - 1].Location != r.Location) {
            row(out, {kBlank, kBlank, kBlank});
            heading(CashUpLocationName(r.Location));
            row(out, {u"<td align = 'center'><b>Shift Number</font></b></td>"_s,
                      u"<td align = 'center'><b>User Name</font></b></td>"_s,
                      u"<td align = 'center'><b>Shift Total</font></b></td>"_s});
        }
        row(out, {u"<td align = 'center'>"_s + esc(r.ShiftNumber) + u"</font></td>"_s,
                  u"<td align = 'center'>"_s + esc(r.UserName) + u"</font></td>"_s,
                  u"<td align = 'right'>"_s + ShiftPageAmount(r.ShiftTotal) + u"</font></td>"_s});
        // These locations add the shift total of the audit record, whereas front desk shifts add
        // their sums by type, taken from the transaction headers.
        financial += r.ShiftTotal;
    }

    // The order here is the order of the printed lines, not that of the type numbers. Types 4, 5
    // and 6 are absent because they are printed in the non-financial part.
    static const std::pair<std::int32_t, const char16_t*> frontDeskSums[] = {
        {0, u"POS"}, {7, u"Payout"}, {11, u"Refundable Deposit Payout"}, {3, u"Deposit Paid"},
        {1, u"Departure"}, {2, u"Accounts"}};
    // Raised at the first front desk shift, so the section heading appears once, and not at all
    // when no shift has location 2.
    bool frontDeskHeading = false;
    for (std::size_t i = 0; i < audit.size(); ++i) {
        const CashUpAuditRecord& r = audit[i];
        if (r.Location != 2)
            continue;
        if (!frontDeskHeading) {
            heading(u"Front Desk"_s);
            frontDeskHeading = true;
        }
        heading(esc(r.ShiftNumber) + u" - "_s + esc(r.UserName));
        for (const auto& [type, label] : frontDeskSums) {
            // A type the shift never used reads as zero from the map and is skipped, so no empty
            // lines are printed. Negative sums are kept and lower the total.
            const Currency amount = sums[i].byType.value(type);
            if (amount == Currency())
                continue;
            row(out, {u"<td align = 'right'>"_s + QString::fromUtf16(label) + u"</font></td>"_s, kBlank,
                      u"<td align = 'left'>"_s + ShiftPageAmount(amount) + u"</font></td>"_s});
            financial += amount;
        }
    }
    row(out, {kBlank, kBlank, kBlank});
    row(out, {kBlank, u"<td align = 'right'><b>Financial</b></font></td>"_s,
              u"<td align = 'right'><b>"_s + ShiftPageAmount(financial) + u"</b></font></td>"_s});

    row(out, {kBlank, kBlank, kBlank});
    row(out, {kBlank, kBlank, kBlank});
    row(out, {kBlank,
              u"<td align = 'center'><font color = 'blue' font size = 4><u><b>IN House Transactions / NON Financial"
              u"</b></u></font></td>"_s,
              kBlank});
    // Each section's table is closed before the next opens: a viewer that nests an unclosed table
    // squeezes the later sections into the last cell of the first.
    out << u"</table>"_s << u"<table align = 'center' border = 0 width = '580'>"_s;
    row(out, {kBlank, kBlank});
    row(out, {u"<td align = 'center'><u><b>Shift Number</font></td>"_s,
              u"<td align = 'center'><u><b>User Name</font></td>"_s});
    static const std::pair<std::int32_t, const char16_t*> nonFinancialSums[] = {
        {6, u"Deposit Refunded"}, {4, u"Deposit Raised"}, {5, u"Deposit Applied"}};
    Currency nonFinancial;
    // Shifts of all locations are listed here, the front desk included, and each gets its number
    // and user even when no amounts follow.
    for (std::size_t i = 0; i < audit.size(); ++i) {
        const CashUpAuditRecord& r = audit[i];
        row(out, {u"<td align = 'center'>"_s + esc(r.ShiftNumber) + u"</font></td>"_s,
                  u"<td align = 'center'>"_s + esc(r.UserName) + u"</font></td>"_s});
        // Printing and adding happen together, so the non-financial total is exactly the sum of
        // the lines shown above it.
        const auto line = [&](const QString& label, Currency amount) {
            row(out, {u"<td align = 'center'>"_s + label + u"</td>"_s,
                      u"<td align = 'center'>"_s + ShiftPageAmount(amount) + u"</td>"_s});
            nonFinancial += amount;
        };
        for (const auto& [type, label] : nonFinancialSums)
            if (const Currency amount = sums[i].byType.value(type); amount != Currency())
                line(QString::fromUtf16(label), amount);
        // Unlike the sums by type, which print whenever they are not zero, this one prints above
        // zero only. A negative sum is neither shown nor added.
        if (sums[i].issueGin > Currency())
            line(u"Issue GIN"_s, sums[i].issueGin);
    }
    row(out, {u"<td align = 'right'><b>Non Financial Total</td>"_s,
              u"<td align = 'right'><b>"_s + ShiftPageAmount(nonFinancial) + u"</td>"_s});
    row(out, {kBlank, kBlank});

    out << u"</table>"_s << u"<table align = 'center' width = '580' border = 0>"_s << u"<tr>"_s
        << u"<td align = 'center'><u><b><font color='Blue'><font size = 4>TRANSACTIONS PASSED TO 3rd Party Software"
           u"</font></td></tr>"_s
        << u"</tr>"_s << u"</table>"_s << u"<table align = 'center' width = '580' border = 0>"_s;
    const auto head = [](const QString& align, const QString& text) {
        return u"<td align = '"_s + align + u"'><u><b><font size=2 face='Arial'>"_s + text + u"</font></td>"_s;
    };
    row(out, {head(u"center"_s, u"Shift #"_s), head(u"center"_s, u"Document Number #"_s), head(u"center"_s, u"From"_s),
              head(u"center"_s, u"Invoice #"_s), head(u"right"_s, u"Amount"_s)});
    const auto cell = [](const QString& align, const QString& text) {
        return u"<td align = '"_s + align + u"'><font size=2 face='Arial'>"_s + text + u"</font></td>"_s;
    };
    // Gathers the prices of the documents listed below. It is computed apart from the financial
    // total, so the two figures at the foot can differ.
    Currency packageTotal;
    for (const CashUpAuditRecord& r : audit) {
        // Documents carry no user of their own: the shift's user took them.
        const QString from = CashUpLocationName(
            ShiftSupport::UserLocationCode(ShiftQueries::GetShiftUserId(r.ShiftNumber), QString()));
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT DocumentNum, TransactionType, PaymentType, Price1 FROM TransactionHeader "
            u"WHERE ShiftNumber = ?"_s,
            {Variant(r.ShiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            // Payment type 1 is left out of both the list and its total. Its sum appears in the
            // non-financial part instead.
            if (fields::readInt32(rs->field(u"PaymentType"_s).value()) == 1)
                continue;
            const std::int32_t type = fields::readInt32(rs->field(u"TransactionType"_s).value());
            const Currency price = fields::readMoney(rs->field(u"Price1"_s).value());
            // The invoice column takes the number from the audit record, so it repeats for all
            // documents of a shift that show one. Types 4, 5 and 6, the non-financial deposit
            // types, get a blank cell there, which keeps the amount in the fifth column.
            row(out, {cell(u"center"_s, esc(r.ShiftNumber)),
                      cell(u"center"_s, esc(fields::readText(rs->field(u"DocumentNum"_s).value()))),
                      cell(u"center"_s, from),
                      type == 4 || type == 5 || type == 6 ? kBlank : cell(u"center"_s, esc(r.InvNum)),
                      cell(u"right"_s, ShiftPageAmount(price))});
            packageTotal += price;
        }
        rs->close();
    }
    row(out, {kBlank, kBlank, kBlank, kBlank, kBlank});
    row(out, {kBlank, u"<td align = 'right'><b><br><font size=2 face='Arial'>Third Party Software Total</font></td>"_s,
              kBlank, kBlank,
              u"<td align = 'right'><b><br><font size=2 face='Arial'>"_s + ShiftPageAmount(packageTotal) +
                  u"</font></td>"_s});
    // Repeats the financial total of the first section, so that it can be compared with the third
    // party total in the row above.
    row(out, {kBlank, u"<td align = 'right'><b><font size=2 face='Arial'>Cashup Total</font></td>"_s, kBlank, kBlank,
              u"<td align = 'right'><u><b><font size=2 face='Arial'>"_s + ShiftPageAmount(financial) +
                  u"</font></td>"_s});
    out << u"</table></body></html>"_s;
    return out;
}

void WriteCashAuditReport(const std::vector<CashUpAuditRecord>& audit)
{
    // The lines are built before the check, and returning on an empty list avoids writing and
    // opening an empty document.
    const QStringList lines = CashAuditReportLines(audit);
    if (lines.isEmpty()) {
        ui::prompts().msgBox(u"Nothing to display in Report"_s, ui::vbExclamation);
        return;
    }
    OpenDocument(WriteTempReport(lines));
}

} // namespace qb
