/*
 * Builds an HTML page from contracts joined to their deposits and items, then opens it as a
 * document. WriteAgencyStatusReport gets its SQL from BuildAgencyStatusQuery, stops early when
 * there are no rows, and otherwise writes one table row per record. Customer and owner names come
 * from two accounting lists that stay open through the loop, and the last column comes from
 * AgencyLiability. The option and sort entry are plain integers, so the texts and the query must
 * agree on what each number means.
 */
#include "contracts/AgencyStatusReport.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Falls back to a default-constructed object when PastelFields() gives null, so callers can always
// bind a reference; being static, it outlives the call.
const clsPastelFields& fields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

// A Null and a blank field both become an empty string, and codes lose their padding before they
// are looked up.
QString asRead(const Variant& value) { return value.isNull() ? QString() : value.toString().trimmed(); }

// The code, " - " and the name found for it in the package's list; the code alone when unknown.
QString partyText(PastelRecordset& list, const QString& codeColumn, const QString& nameColumn, const QString& code)
{
    // Compared as a value: a code holding a wildcard names only its own party.
    list.Find(codeColumn + u" = "_s + SqlString(code));
    // A search that ends at Eof found no party. Code "A12" with the name "Depot" gives "A12 -
    // Depot"; without a match it stays "A12".
    return list.Eof() ? code : code + u" - "_s + asRead(list.GetFields(nameColumn));
}

// The text goes in as given, unlike in cell, so captions are passed through esc by the caller. The
// align argument is raw markup and must begin with a space, as it follows the width attribute
// directly.
QString headerCell(const QString& width, const QString& text, const QString& align = QString())
{
    return u"<td width='"_s + width + u"'"_s + align + u">"_s + u"<font color='white' size='2'><b>"_s + text +
        u"</b></font></td>"_s;
}

// Escapes here, so callers pass plain text; escaping it beforehand would show entities such as
// &amp; on the page.
QString cell(const QString& text, const QString& align = QString())
{
    return u"<td"_s + align + u"><font size='2'>"_s + esc(text) + u"</font></td>"_s;
}

} // namespace

QStringList AgencySortOrders()
{
    // A text's position in this list is the sort entry that BuildAgencyStatusQuery switches on, so
    // a change of order here must be made there too.
    return {u"Contract Number"_s, CaptionWord(&clsCaptions::ItemCaption) + u" Code"_s,
            CaptionWord(&clsCaptions::CustomerCaption) + u" Code"_s, u"Owner Code"_s};
}

QString AgencyOptionDescription(int option)
{
    switch (option) {
    case agency::All: return u"List all (historic and currently "_s + u"active) contracts."_s;
    case agency::Current: return u"List all currently active contracts."_s;
    case agency::Historic: return u"List all historic contracts."_s;
    case agency::OnDate: return u"List all the active contracts during "_s + u"the specified date."_s;
    default: return QString();
    }
}

QString BuildAgencyStatusQuery(int option, const DateTime& today, const DateTime& picked, int sortEntry)
{
    // The inner joins drop a contract that has no deposit or no item, and multiply the rest: two
    // deposits and three items give six rows. The cd.* part brings in the deposit columns that
    // AgencyLiability reads by name.
    QString sql = u"SELECT c.Id AS ContractNumber, c.CustomerCode, c.DateStart, c.DateEnd, "_s +
        u"ci.ItemCode, i.Description, i.SupplierCode, cd.* FROM (((Contracts c INNER JOIN "_s +
        u"ContractDeposits cd ON c.Id = cd.ContractId) INNER JOIN ContractItems ci "_s +
        u"ON c.Id = ci.ContractId) INNER JOIN Item i ON i.Code = ci.ItemCode)"_s;
    // Both ends count, so a contract ending on the given day is still active on it. With an end
    // date of 10 March it is current on 10 March and historic from 11 March. One that starts later
    // than today is in neither list.
    const auto active = [](const DateTime& d) {
        return u" WHERE c.DateStart <= "_s + SqlDate(d) + u" AND c.DateEnd >= "_s + SqlDate(d);
    };
    // Any other option, including All and NoOption, adds no condition and so selects every joined
    // row.
    if (option == agency::Current)
        sql += active(today);
    else if (option == agency::Historic)
        sql += u" WHERE c.DateEnd < "_s + SqlDate(today);
    else if (option == agency::OnDate)
        sql += active(picked);
    switch (sortEntry) {
    case 0:
    case 3: sql += u" ORDER BY c.Id"_s; break;
    case 1: sql += u" ORDER BY ci.ItemCode"_s; break;
    case 2: sql += u" ORDER BY c.CustomerCode"_s; break;
    default: break;
    }
    return sql;
}

QString AgencyLiability(const db::Recordset& row)
{
    const Variant amount = row.value(u"Amount"_s), paid = row.value(u"AmountPaid"_s);
    const Variant raised = row.value(u"Raised"_s), applied = row.value(u"Applied"_s),
                  refunded = row.value(u"Refunded"_s);
    // Tested before the conversions below, so a deposit with any of these fields unfilled shows a
    // blank instead of being read as false or zero.
    if (amount.isNull() || paid.isNull() || raised.isNull() || applied.isNull() || refunded.isNull())
        return QString();
    // Amount 500 and AmountPaid 500 with only Raised set gives "500.00"; AmountPaid 400 gives an
    // empty text, as the two must be exactly equal.
    if (raised.toBool() && paid.toCurrency() == amount.toCurrency() && !applied.toBool() && !refunded.toBool())
        return vbFormat(amount, u"0.00"_s);
    return QString();
}

bool WriteAgencyStatusReport(int option, const DateTime& picked, int sortEntry)
{
    // Read once and used for both the query and the printed date, so the two agree even if
    // midnight passes during the run.
    const DateTime today = DateTime::fromDate(clock::today());
    const db::RecordsetPtr rs = OpenCompanyRecordset(BuildAgencyStatusQuery(option, today, picked, sortEntry),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Checked before the accounting lists are opened, so an empty result has only this recordset
    // to close.
    if (rs->eof()) {
        rs->close();
        return false;
    }
    const Variant now(clock::now());
    QStringList out = {
        u"<html>"_s,
        u"<head><title>Agency Status</title></head>"_s,
        u"<body>"_s,
        u"<center>"_s,
        u"<h2><b>Agency Status</b></h2>"_s,
        u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>PRINTED DATE: "_s +
            esc(vbFormat(Variant(today), u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
            esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s,
        u"<br>"_s,
        u"<table border='0' cellpadding='1' cellspacing='2' width='100%'>"_s,
        u"<tr bgcolor = 'darkblue' height = 30>"_s,
        headerCell(u"10%"_s, u"NUM"_s),
        headerCell(u"20%"_s, esc(CaptionWord(&clsCaptions::ItemCaption).toUpper())),
        headerCell(u"20%"_s, esc(CaptionWord(&clsCaptions::CustomerCaption).toUpper())),
        headerCell(u"20%"_s, u"OWNER"_s),
        headerCell(u"10%"_s, u"START DATE"_s),
        headerCell(u"10%"_s, u"END DATE"_s),
        headerCell(u"10%"_s, u"LIABILITY"_s, u" align='Right'"_s),
        u"</tr>"_s,
    };
    const clsPastelFields& f = fields();
    PastelRecordset customers, suppliers;
    customers.setPastelInterface(UsePastelInterface());
    suppliers.setPastelInterface(UsePastelInterface());
    // Each list is opened once and searched for every report row, which saves a query per
    // contract.
    customers.OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster"_s);
    suppliers.OpenRS(u"SELECT "_s + f.SuppCode() + u", "_s + f.SuppDesc() + u" FROM SupplierMaster"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString customer =
            partyText(customers, f.CustCode(), f.CustDesc(), asRead(rs->value(u"CustomerCode"_s)));
        const QString owner = partyText(suppliers, f.SuppCode(), f.SuppDesc(), asRead(rs->value(u"SupplierCode"_s)));
        // The cells must follow the order of the header cells above, since only their position
        // ties a value to its heading.
        out << u"<tr>"_s << cell(rs->value(u"ContractNumber"_s).toString())
            << cell(asRead(rs->value(u"ItemCode"_s)) + u"- "_s + asRead(rs->value(u"Description"_s))) << cell(customer)
            << cell(owner) << cell(vbFormat(rs->value(u"DateStart"_s), u"General Date"_s))
            << cell(vbFormat(rs->value(u"DateEnd"_s), u"General Date"_s)) << cell(AgencyLiability(*rs), u" align='Right'"_s)
            << u"</tr>"_s;
    }
    customers.CloseRS();
    suppliers.CloseRS();
    rs->close();
    out << u"</table>"_s << u"</center>"_s << u"</body>"_s << u"</html>"_s;
    // Runs after the recordsets are closed, so no cursor stays open while the document is shown.
    OpenDocument(WriteTempReport(out));
    return true;
}

} // namespace qb
