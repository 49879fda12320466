/*
 * Builds an HTML page of the documents taken in one shift, grouped by cash-book entry type and
 * then by tender, and opens it. GenerateReport keeps the shift number, from which WriteReportFile
 * has ReportLines make the page and writes it to a temporary file. ReportLines loads the shift's
 * documents once into a map by entry type, then walks the entry types in number order and prints
 * those found in the map. Totals are added upwards from tender to entry type to shift. Texts from
 * the database are escaped once, either when loaded or when written into the page.
 */
#include "pos/clsShiftCashTrnsReport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"
#include "transactions/modPOS.h"

#include <array>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString str(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }
// A Null amount counts as 0, so the search for a document's tender passes over it.
Currency money(const Variant& value) { return value.isNull() ? Currency() : value.toCurrency(); }

// The order is shared by three places that must change together: these values, the rows of
// tenderLooks and the amount columns in the documents' SELECT. TenderCount is also the mark of a
// document with no tender.
enum Tender { Cash, CreditCard, Cheque, BankTransfer, Voucher, TenderCount };

// One printed row. Its texts are ready for the page: already escaped, with details holding its own
// line break tag, so they must not be escaped again. A void keeps TenderCount and an amount of 0.
struct Document {
    QString id;
    QString documentNum;
    QString typeName;
    QString details;
    Tender tender = TenderCount;
    Currency amount;
};

struct TenderLook {
    const char16_t* heading;
    const char16_t* column;
    bool withDetails;
};

// Indexed by Tender. The tenders with true here are those for which detailsOf returns text; the
// others get an empty heading over empty cells.
constexpr std::array<TenderLook, TenderCount> tenderLooks{{
    {u"CASH", u"CashAmount", false},
    {u"CREDIT CARD", u"CreditCardAmount", true},
    {u"CHEQUE", u"ChequeAmount", true},
    {u"BANK TRANSFER", u"BankTransferAmount", true},
    {u"VOUCHER", u"VoucherAmount", false},
}};

// The documents' columns in the order LoadEntryTypeTransactions selects them: read by place, not
// looked up by name for every row.
constexpr int IdColumn = 0, DocumentNumColumn = 1, TransactionTypeColumn = 2, CBEntryTypeColumn = 3,
              FirstTenderColumn = 4, CreditCardNumberColumn = FirstTenderColumn + int{TenderCount},
              CreditCardTypeColumn = CreditCardNumberColumn + 1, ChequeNumberColumn = CreditCardNumberColumn + 2,
              BankAccountNumberColumn = CreditCardNumberColumn + 3, BankTypeColumn = CreditCardNumberColumn + 4;

Variant at(db::Recordset& rs, int column) { return rs.field(column).value(); }

// Reads the current row of the recordset. Each part is escaped before the line break tag is put
// between them; escaping the joined text would print the tag itself.
QString detailsOf(Tender tender, db::Recordset& rs)
{
    switch (tender) {
    case CreditCard: return esc(str(at(rs, CreditCardNumberColumn))) + u"<br>"_s + esc(str(at(rs, CreditCardTypeColumn)));
    case Cheque: return esc(str(at(rs, ChequeNumberColumn)));
    case BankTransfer: return esc(str(at(rs, BankAccountNumberColumn))) + u"<br>"_s + esc(str(at(rs, BankTypeColumn)));
    default: return {};
    }
}

// The shift's till documents that count, by entry type, in the order of their transaction type.
std::map<std::int32_t, std::vector<Document>> LoadEntryTypeTransactions(const QString& shiftNumber)
{
    // Read in full before the documents, so that each one can be tested by its ID. Being a set, it
    // holds a document once even if several of its payments were removed.
    std::set<std::int32_t> voided;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            // No index serves TransId: one pass over the removed payments, the shift's documents
            // found through their shift index (a join looked each payment's document up instead).
            u"SELECT TransId FROM TransactionDeletedPayments WHERE TransId IN "_s
            u"(SELECT Id FROM TransactionHeader WHERE ShiftNumber = ?)"_s,
            {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            voided.insert(rs->value(u"TransId"_s).toInt32());
        rs->close();
    }
    std::map<std::int32_t, std::vector<Document>> out;
    // The columns are read by place, so a change to their order here needs the same change in the
    // constants above. The sort by type and ID carries through to the printed rows, since later
    // steps keep the order. Only PaymentType 0 is taken, which leaves out the transfers
    // FillTillTender marks with 6.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, DocumentNum, TransactionType, CBEntryType, CashAmount, CreditCardAmount, ChequeAmount, "_s
        u"BankTransferAmount, VoucherAmount, CreditCardNumber, CreditCardType, ChequeNumber, BankAccountNumber, "_s
        u"BankType FROM TransactionHeader WHERE PaymentType = 0 AND ShiftNumber = ? ORDER BY TransactionType, Id"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // Without an entry type a document has no block on the page to stand in.
        const Variant entryType = at(*rs, CBEntryTypeColumn);
        if (entryType.isNull())
            continue;
        std::vector<Document>& list = out[entryType.toInt32()];
        Document doc;
        const std::int32_t id = at(*rs, IdColumn).toInt32();
        doc.id = QString::number(id);
        // A void skips the search and so keeps TenderCount, which keeps it out of the lists and
        // totals of every tender.
        if (!voided.contains(id)) {
            for (int t = 0; t < TenderCount; ++t) {
                const Currency amount = money(at(*rs, FirstTenderColumn + t));
                // The first amount that is not 0 decides the tender: with CashAmount 0 and
                // CreditCardAmount 30 the document becomes a credit card row of 30.00. Negative
                // amounts count too, and lower the totals.
                if (amount != Currency()) {
                    doc.tender = static_cast<Tender>(t);
                    doc.amount = amount;
                    break;
                }
            }
        }
        doc.documentNum = esc(str(at(*rs, DocumentNumColumn)));
        doc.typeName = esc(TransactionTypeName(at(*rs, TransactionTypeColumn).toInt32()));
        if (doc.tender != TenderCount)
            doc.details = detailsOf(doc.tender, *rs);
        // A void or a document without a tender still makes its entry type's block.
        list.push_back(std::move(doc));
    }
    rs->close();
    return out;
}

// The documents of one tender, in order; voids and documents without a tender are in none.
std::vector<const Document*> SplitByTender(const std::vector<Document>& documents, int tender)
{
    // The pointers lead into the caller's vector, which must neither change nor go away while the
    // result is in use.
    std::vector<const Document*> out;
    for (const Document& d : documents)
        if (d.tender == tender)
            out.push_back(&d);
    return out;
}

Currency GetTenderTotal(const std::vector<const Document*>& documents)
{
    Currency total;
    for (const Document* d : documents)
        total += d->amount;
    return total;
}

QString totalText(Currency total) { return vbFormat(Variant(total), u"0.00"_s); }

// Writes a total in a table of its own, under an empty coloured header row. The last row and the
// table are left open, so the caller must add both closing tags. The label goes in as it is and
// has to be escaped beforehand.
void footer(QStringList& out, const QString& label, Currency total)
{
    out << u"<table width='580' cellpadding='4' cellspacing='0'>"_s << u"<tr class='header'>"_s
        << u"<td class='transactionid'></td>"_s << u"<td class='documentnum'></td>"_s
        << u"<td class='transactiontype'></td>"_s << u"<td class='cashmethod'></td>"_s << u"<td class='amount'></td>"_s
        << u"</tr>"_s << u"<tr class='footer'>"_s << u"<td class='total' colspan='4'>"_s + label + u" Total :</td>"_s
        << u"<td class='total'>"_s + totalText(total) + u"</td>"_s;
}

} // namespace

void clsShiftCashTrnsReport::GetShiftDates(const QString& shiftNumber, DateTime& shiftStart, DateTime& shiftEnd,
                                           QString& cashier)
{
    // The left join keeps a shift whose user is no longer found. If the shift itself is not found,
    // the three results stay as the caller set them.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionShift.ShiftStart, TransactionShift.ShiftEnd, Users.UserName FROM TransactionShift "_s
        u"LEFT JOIN Users ON TransactionShift.UserId = Users.UserId WHERE TransactionShift.ShiftNumber = ?"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        // An open shift ends today.
        shiftStart = NzTyped(rs->value(u"ShiftStart"_s), u"DATE"_s).toDate();
        shiftEnd = NzTyped(rs->value(u"ShiftEnd"_s), u"DATE"_s).toDate();
        cashier = str(rs->value(u"UserName"_s));
    }
    rs->close();
}

QStringList clsShiftCashTrnsReport::ReportLines(const QString& shiftNumber) const
{
    // The page is collected as pieces of HTML in order: styles and heading, a block for each entry
    // type with documents, and the shift's total last.
    QStringList out;
    QString cashier;
    DateTime startDate;
    DateTime endDate;
    GetShiftDates(shiftNumber, startDate, endDate, cashier);
    const QString start = vbFormat(Variant(startDate), u"General Date"_s);
    const QString end = vbFormat(Variant(endDate), u"General Date"_s);

    // The class names are the ones the rows and footers below use. The five column widths, 5, 25,
    // 25, 30 and 15 percent, add up to 100, so widening one means narrowing another.
    out << u"<html>"_s << u"<head><title>Daily Takings Payment Summary</title>"_s << u"<style type='text/css'>"_s
        << u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s
        << u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s
        << u"table {border: 1px solid darkblue; width: 600px;}"_s
        << u"table tr.header {background: darkblue; color: white; font-weight: bold;}"_s
        << u"table tr.footer {color: darkblue; font-weight: bold;}"_s
        << u"table tr.footer td {border-top: 1px solid darkblue;}"_s << u"table td {font-size: 11px;}"_s
        << u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue; text-align: right;}"_s
        << u"table {}"_s << u"table td.transactionid {width: 5%;}"_s << u"table td.documentnum {width: 25%;}"_s
        << u"table td.transactiontype {width: 25%;}"_s << u"table td.cashmethod {width: 30%;}"_s
        << u"table td.amount {width: 15%;text-align: right;}"_s << u"</style>"_s << u"</head>"_s << u"<body>"_s
        << u"<center>"_s << u"<div class='header1'>Daily Takings Payment Summary</div>"_s
        << u"<div class='header2'>Cashier: "_s + esc(cashier) + u" - Shift #:"_s + esc(shiftNumber) + u"</div>"_s
        << u"<div class='header2'>Shift Start "_s + esc(start) + u" - Shift End "_s + esc(end) + u"</div>"_s
        << u"<br>"_s;

    // Kept in a constant for the whole page, as the lists made by SplitByTender point into it.
    const auto documents = LoadEntryTypeTransactions(shiftNumber);
    Currency shiftTotal;
    // A shift's amounts repeat: each document amount's text written once for the page.
    std::unordered_map<std::int64_t, QString> written;
    // The Null test is needed because NOT LIKE gives no true result for a Null DC, and such entry
    // types would drop out. Documents under an entry type this query does not return are neither
    // printed nor added to the shift's total.
    const db::RecordsetPtr types = OpenCompanyRecordset(
        u"SELECT EntryType, Description FROM CashbookEntryType WHERE DC NOT LIKE 'D' OR DC IS NULL ORDER BY EntryType"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !types->eof(); types->moveNext()) {
        const auto found = documents.find(types->value(u"EntryType"_s).toInt32());
        // Entry types without documents get no block. One with only voids is in the map, so it is
        // printed with its heading and a total of 0.00.
        if (found == documents.end())
            continue;
        const QString description = esc(str(types->value(u"Description"_s)));
        out << u"<br>"_s << u"<div class='header1'>"_s + description + u"</div>"_s;
        Currency entryTotal;
        // Tenders are printed in the order of the enum. The loop ends before TenderCount, so voids
        // and documents without a tender never get a row.
        for (int t = 0; t < TenderCount; ++t) {
            const std::vector<const Document*> tenderDocs = SplitByTender(found->second, t);
            if (tenderDocs.empty())
                continue;
            const TenderLook& look = tenderLooks[t];
            const QString detailsHeading = look.withDetails ? u"PAYMENT DETAILS"_s : QString();
            out << u"<br>"_s << u"<div class='header2'>"_s + QString::fromUtf16(look.heading) + u"</div>"_s << u"<br>"_s
                << u"<table width='580' cellpadding='4' cellspacing='0'>"_s << u"<tr class='header'>"_s
                << u"<td class='transactionid'>#</td>"_s << u"<td class='documentnum'>DOCUMENT #</td>"_s
                << u"<td class='transactiontype'>TYPE</td>"_s
                << u"<td class='cashmethod'>"_s + detailsHeading + u"</td>"_s << u"<td class='amount'>AMOUNT</td>"_s
                << u"</tr>"_s;
            const Currency tenderTotal = GetTenderTotal(tenderDocs);
            for (const Document* d : tenderDocs) {
                // The amount's scaled integer is the key, so equal amounts share one formatted
                // text and vbFormat runs once for each different amount.
                auto amount = written.find(d->amount.scaled());
                if (amount == written.end())
                    amount = written.emplace(d->amount.scaled(), vbFormat(Variant(d->amount), u"#0.00"_s)).first;
                out << u"<tr>"_s << u"<td class='transactionid'>"_s + d->id + u"</td>"_s
                    << u"<td class='documentnum'>"_s + d->documentNum + u"</td>"_s
                    << u"<td class='transactiontype'>"_s + d->typeName + u"</td>"_s
                    << u"<td class='cashmethod'>"_s + d->details + u"</td>"_s
                    << u"<td class='amount'>"_s + amount->second + u"</td>"_s << u"</tr>"_s;
            }
            // Cash rows of 10 and 5 and a card row of 20 give tender totals of 15 and 20, and 35
            // for the entry type, which then goes into the shift's total.
            entryTotal += tenderTotal;
            out << u"<tr class='footer'>"_s << u"<td class='total' colspan='4'>Total :</td>"_s
                << u"<td class='total'>"_s + vbFormat(Variant(tenderTotal), u"#0.00"_s) + u"</td>"_s << u"</tr>"_s
                << u"</table>"_s;
        }
        shiftTotal += entryTotal;
        // The description was escaped when it was read, as footer requires; the line below closes
        // the row and table footer leaves open.
        footer(out, description, entryTotal);
        out << u"</tr>"_s << u"</table>"_s;
    }
    types->close();
    // Printed even for a shift without documents, with 0.00. The shift number is the raw
    // parameter, so it is escaped here.
    footer(out, u"Shift "_s + esc(shiftNumber), shiftTotal);
    out << u"</tr>"_s << u"</table>"_s << u"<br>"_s << u"</center>"_s << u"</body>"_s;
    return out;
}

QString clsShiftCashTrnsReport::WriteReportFile() const { return WriteTempReport(ReportLines(ReportShiftNumber)); }

void clsShiftCashTrnsReport::GenerateReport(const QString& shiftNumber)
{
    // Has to be set first: WriteReportFile takes no parameter and reads the shift from this
    // member.
    ReportShiftNumber = shiftNumber;
    OpenDocument(WriteReportFile());
}

} // namespace qb
