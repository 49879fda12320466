/*
 * Turns a shift's transaction headers into an HTML page of payment sections. ShiftSummaryLines
 * reads the documents into memory, looks up the two names unless the options give them, then runs
 * the documents past a table of sections, each with its own filter, type cell and sign. Section
 * totals build up along the way, and the first three make the deposit written after the third.
 * WriteShiftSummaryReport sends the lines to a temporary file and opens it, taking an empty list
 * as nothing to report.
 */
#include "pos/ShiftSummaryReport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"

#include <functional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }
// Null amounts become zero, so a greater-than-zero filter turns them down.
Currency money(const Variant& value) { return value.isNull() ? Currency() : value.toCurrency(); }
QString moneyText(Currency amount) { return esc(vbFormat(Variant(amount), u"Currency"_s)); }

struct Document {
    QString id;
    std::int32_t paymentType = 0;
    std::int32_t transactionType = 0;
    QString custCode;
    Currency price;
    Currency cash;
    Currency cheque;
    Currency bankTransfer;
    Currency creditCard;
};

QString accountCell(const Document& d) { return u"<td width='200'>Acc "_s + esc(d.custCode) + u"</td>"_s; }

// One table of the page. The filter picks its documents, and the heading and total appear only if
// at least one passes.
struct Section {
    const char16_t* heading;
    std::function<bool(const Document&)> filter;
    // Also drops documents with a price below zero from the lines and the total; a price of zero
    // stays.
    bool positiveOnly;
    std::function<QString(const Document&)> typeCell;
    // Flips the sign for both the line and the total, so a price of -50 is shown and summed as 50.
    bool negated;
    const char16_t* totalLabel;
};

// Makes a type cell that names the account when the document has a customer code, else shows the
// text. The text goes into the markup unescaped, so it must already be valid HTML.
std::function<QString(const Document&)> accountElse(const QString& text)
{
    return [text](const Document& d) {
        return d.custCode.isEmpty() ? u"<td width='200'>"_s + text + u"</td>"_s : accountCell(d);
    };
}

std::vector<Document> documentsOf(const QString& shiftNumber)
{
    // The columns are read by position below, so a change to the SELECT list must keep the numbers
    // passed to at() in step. ORDER BY Id sets the line order within each section.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, PaymentType, TransactionType, CustCode, Price1, CashAmount, ChequeAmount, BankTransferAmount, "_s
        u"CreditCardAmount "_s
        u"FROM TransactionHeader WHERE ShiftNumber = ? ORDER BY Id, PaymentType, TransactionType"_s,
        {Variant(shiftNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<Document> out;
    // The columns by their place in the selection, not looked up by name for every row.
    const auto at = [&rs](int column) { return rs->field(column).value(); };
    for (; !rs->eof(); rs->moveNext()) {
        Document d;
        d.id = at(0).toString();
        d.paymentType = NzTyped(at(1), u"INTEGER"_s).toInt32();
        d.transactionType = NzTyped(at(2), u"INTEGER"_s).toInt32();
        d.custCode = NzTyped(at(3), u"STRING"_s).toString();
        d.price = money(at(4));
        d.cash = money(at(5));
        d.cheque = money(at(6));
        d.bankTransfer = money(at(7));
        d.creditCard = money(at(8));
        out.push_back(std::move(d));
    }
    rs->close();
    return out;
}

QString firstText(const QString& sql, const QString& value)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {Variant(value)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // No row gives an empty text; of several rows only the first is used.
    const QString text = rs->eof() ? QString() : NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return text;
}

} // namespace

QString ShiftSummaryReport::NoTransactionsText() { return u"No transactions were made during this shift."_s; }

QStringList ShiftSummaryReport::ShiftSummaryLines(const QString& shiftNumber, const ShiftSummaryOptions& options)
{
    const std::vector<Document> documents = documentsOf(shiftNumber);
    const QString shiftUser = u"FROM TransactionShift INNER JOIN Users ON TransactionShift.UserId = Users.UserId "_s
                              u"WHERE TransactionShift.ShiftNumber = ?"_s;
    // A name given in the options is used even when empty; only an absent one is looked up.
    const QString operatorName = options.OperatorName ? *options.OperatorName
                                                      : firstText(u"SELECT Users.UserName "_s + shiftUser, shiftNumber);
    // Two steps: the inner query finds the shift's supervisor shift number, the outer one the user
    // of that supervisor shift.
    const QString supervisorName =
        options.SupervisorName
            ? *options.SupervisorName
            : firstText(u"SELECT Users.UserName FROM TransactionSupervisorShift INNER JOIN Users ON "_s
                        u"TransactionSupervisorShift.UserId = Users.UserId WHERE TransactionSupervisorShift.Number = ?"_s,
                        firstText(u"SELECT TransactionShift.SupervisorShiftNumber "_s + shiftUser, shiftNumber));
    // WriteShiftSummaryReport reads the empty list as no documents, so no line may be added before
    // this.
    if (documents.empty())
        return {};

    // The order matters: the deposit below takes cash, cheques and unallocated funds from places
    // 0, 1 and 2, and the credit card section is removed by its place, 4. A new section belongs
    // after these.
    std::vector<Section> sections = {
        {u"Cash", [](const Document& d) { return d.paymentType == 0 && d.cash > Currency(); }, true,
         accountElse(u"Sales"_s), false, u"Cash Total"},
        {u"Cheque", [](const Document& d) { return d.paymentType == 0 && d.cheque > Currency(); }, true,
         [](const Document& d) {
             // A cheque taken as unallocated funds is marked as such next to its account; without
             // a customer code it falls through to the plain Sales cell.
             if (d.transactionType == 8 && !d.custCode.isEmpty())
                 return u"<td width='200'>Acc "_s + esc(d.custCode) + u" (Unallocated Funds)</td>"_s;
             return accountElse(u"Sales"_s)(d);
         },
         false, u"Cheques Total"},
        {u"Unallocated Funds", [](const Document& d) { return d.transactionType == 8 && d.price < Currency(); }, false,
         accountElse(u"Unallocated Funds"_s), true, u"Unallocated Funds Total"},
        {u"Bank Transfer", [](const Document& d) { return d.paymentType == 0 && d.bankTransfer > Currency(); }, false,
         accountElse(u"Bank Transfer"_s), false, u"Bank Transfer Total"},
        {u"Credit Card", [](const Document& d) { return d.paymentType == 0 && d.creditCard > Currency(); }, false,
         accountElse(u"Credit Card"_s), false, u"Credit Card Total"},
        {u"Account Sales", [](const Document& d) { return d.paymentType == 1; }, false, accountCell, false,
         u"Accounts Total"},
        {u"Payouts", [](const Document& d) { return d.transactionType == 7; }, false, accountElse(u"Cash"_s), true,
         u"Payouts Total"},
    };

    if (!options.CreditCardSection)
        sections.erase(sections.begin() + 4);

    QStringList out;
    out << u"<html><head><title>Shift Summary - Shift Number :"_s + esc(shiftNumber) +
               u"</title></head><body width='500'>"_s
        << u"<font color='blue' size='4'><b>SHIFT SUMMARY - SUPERVISOR : "_s + esc(supervisorName) +
               u"</b></font><br><br>"_s
        << u"<font color='blue' size='3'><b>Shift Operator: "_s + esc(operatorName) + u"</b></font><br>"_s
        << u"<font color='blue' size='3'><b>Time and date report was printed: "_s +
               esc(vbFormat(Variant(clock::now()), u"General Date"_s)) + u"</b></font><br><br>"_s
        << u"<font color='blue' size='4'><b>FINANCIAL TRANSACTIONS</b></font><br><br>"_s
        << u"<table border='0' width='600'><tr><td>"_s << u"<table border='0'><tr>"_s
        << u"<td width='200'><font size='3'><b>PAYMENT TYPE</b></font></td>"_s
        << u"<td width='200'><font size='3'><b>&nbsp;&nbsp;&nbsp;TRANSACTION TYPE</b></font></td>"_s
        << u"<td width='200'><font size='3'><b>&nbsp;&nbsp;&nbsp;&nbsp;AMOUNT</b></font></td>"_s << u"</tr></table>"_s
        << u"</td></tr>"_s << (options.CellBeforeRow ? u"<td><tr>"_s : u"<tr><td>"_s);

    // A shift's amounts repeat (the same prices, tendered alike): each written once for the page.
    std::unordered_map<std::int64_t, QString> written;
    // Keyed by the amount's scaled integer, so equal amounts share one text. The returned
    // reference stays good as the map grows, because unordered_map doesn't move its elements on a
    // rehash.
    const auto amountText = [&written](Currency amount) -> const QString& {
        auto it = written.find(amount.scaled());
        if (it == written.end())
            it = written.emplace(amount.scaled(), moneyText(amount)).first;
        return it->second;
    };
    // Sized after the credit card section may have gone, so totals[s] belongs to sections[s].
    std::vector<Currency> totals(sections.size());
    bool deposited = false;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        bool any = false;
        for (const Document& d : documents)
            any = any || section.filter(d);
        if (any) {
            out << u"<table border='1'><tr><td><b>"_s + QString::fromUtf16(section.heading) +
                       u"</b></td><td>&nbsp;</td><td>&nbsp;</td></tr>"_s;
            // Only a cash or cheque section brings up the deposit table.
            if (s < 2)
                deposited = true;
            for (const Document& d : documents) {
                if (!section.filter(d) || (section.positiveOnly && d.price < Currency()))
                    continue;
                const Currency amount = section.negated ? -d.price : d.price;
                out << u"<tr><td width='200'>"_s + esc(d.id) + u"</td>"_s << section.typeCell(d)
                    << u"<td align='right' width='200'>"_s + amountText(amount) + u"</td></tr>"_s;
                totals[s] += amount;
            }
            out << u"<tr><td>&nbsp;</td><td><b>"_s + QString::fromUtf16(section.totalLabel) +
                       u"</b></td><td align='right'><b>"_s + amountText(totals[s]) + u"</b></td></tr>"_s
                << u"</table><br>"_s;
        }
        // Stands outside the test of any, so the deposit also appears when there are no
        // unallocated funds, whose total is then zero. That total was already flipped to positive,
        // hence the subtraction: cash 300, cheques 200 and unallocated funds of -50 give 300 + 200
        // - 50 = 450.
        if (s == 2 && deposited)
            out << u"<table border='1'><tr><td width='200'><b>TOTAL DEPOSIT</b></td><td width='200'>&nbsp;</td>"_s
                   u"<td align='right' width='200'><b>"_s +
                       amountText(totals[0] + totals[1] - totals[2]) + u"</b></td></tr></table><br><br><br>"_s;
    }
    out << u"</td></tr></table>"_s << u"</body></html>"_s;
    return out;
}

bool ShiftSummaryReport::WriteShiftSummaryReport(const QString& shiftNumber, const ShiftSummaryOptions& options)
{
    const QStringList lines = ShiftSummaryLines(shiftNumber, options);
    // Returns before a file is written or opened; the caller can then show NoTransactionsText.
    if (lines.isEmpty())
        return false;
    OpenDocument(WriteTempReport(lines));
    return true;
}

} // namespace qb
