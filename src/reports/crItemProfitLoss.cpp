/*
 * Works out what one hire item earned and cost over a period and lays it out as a statement with
 * debit and credit columns. GenerateReport first takes the balance from before the period, then
 * calls the three Add methods, which collect lines in m_lines and their net amount in m_periodNet.
 * Contract invoices count as earnings; credit notes, internal maintenance and work orders count as
 * costs. AddContractInvoiceLines has to be the first of the three, because it resets both members.
 * The lines are then sorted by date and written to the recordset that is bound to the report.
 */
#include "reports/crItemProfitLoss.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// Dates and amounts are text columns, so they must be formatted before they are stored, and
// sorting has to happen earlier, on the StatementLine values.
constexpr Field kFields[] = {
    {"ParentId", db::DataType::Integer, 0},         {"CustName", db::DataType::VarChar, 60},
    {"CustAmountDue", db::DataType::VarChar, 30},   {"Date", db::DataType::VarChar, 100},
    {"Period", db::DataType::Char, 100},            {"LineReference", db::DataType::VarChar, 25},
    {"LineDescription", db::DataType::VarChar, 100}, {"LineDate", db::DataType::VarChar, 20},
    {"LineDebit", db::DataType::VarChar, 20},       {"LineCredit", db::DataType::VarChar, 20},
};

// In selects the report period, Before everything earlier than its first day.
enum class Range { In, Before };

Currency absolute(Currency c) { return c < Currency() ? -c : c; }

// Null counts as zero and the sign is dropped, so -250 and 250 both count as 250. Whether an
// amount earns or costs is decided by the kind of document, not by its sign.
Currency amountOf(const Variant& v) { return v.isNull() ? Currency() : absolute(v.toCurrency()); }

QString textOf(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

QString money(Currency c) { return vbFormat(Variant(c), u"##,##0.00"_s); }

QString shortDate(const DateTime& d) { return vbFormat(Variant(d), u"Short Date"_s); }

QString dateLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

// The last day is taken whole, whatever time of day a document carries.
QString dateCondition(const QString& column, const DateTime& from, const DateTime& to, Range range)
{
    // The opening balance stops strictly before the first day and the period starts on it, so a
    // dated document falls in one of the two and never in both. The end date plays no part here.
    if (range == Range::Before)
        return column + u" < "_s + dateLiteral(from);
    // A period from 1 to 31 March becomes from 1 March up to but not including 1 April.
    return column + u" >= "_s + dateLiteral(from) + u" AND "_s + column + u" < "_s +
           dateLiteral(DateTime::fromDate(to.date().addDays(1)));
}

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Returns one row per transaction line whose Rate is the item's code. A document with several
// lines therefore adds only the amounts of this item, not the document's total. The conditions on
// the header drop lines that have no header, despite the left join.
QString contractDocuments(const QString& code, const QString& dates)
{
    return u"SELECT TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate, "_s
           u"TransactionHeader.GroupNum, TransactionHeader.Price1, TransactionLines.InclAmount FROM TransactionLines "_s
           u"LEFT JOIN TransactionHeader ON TransactionLines.TransId = TransactionHeader.Id WHERE "_s +
           dates + u" AND TransactionHeader.TransactionType IN (14, 15) AND TransactionLines.Rate = "_s + SqlString(code);
}

// Finds the item through the work order that the document's TableNum points to, not through the
// line's Rate. The document type is not restricted here, so callers must pick out type 21
// themselves.
QString maintenanceTransactions(const QString& code, const QString& dates)
{
    return u"SELECT TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionHeader.PaymentDate, "_s
           u"TransactionHeader.GroupNum, TransactionHeader.Price1, TransactionHeader.TableNum, TransactionLines.Rate, "_s
           u"TransactionLines.Qty, TransactionLines.InclAmount FROM (TransactionLines LEFT JOIN TransactionHeader ON "_s
           u"TransactionLines.TransId = TransactionHeader.Id) LEFT JOIN WorkOrderHeader ON TransactionHeader.TableNum = "_s
           u"WorkOrderHeader.Number WHERE WorkOrderHeader.ItemID = "_s +
           SqlString(code) + u" AND WorkOrderHeader.WOType = 'Internal' AND "_s + dates;
}

// Reads the lines of the work orders themselves instead of the transactions, and only of those
// already invoiced. Callers still have to filter on the invoice number with isWorkOrderNumber.
QString workOrderLines(const QString& code, const QString& dates)
{
    return u"SELECT WorkOrderHeader.InvNum, WorkOrderHeader.InvDate, WorkOrderLines.RateCode, WorkOrderLines.QTY, "_s
           u"WorkOrderLines.PriceIncl FROM WorkOrderLines LEFT JOIN WorkOrderHeader ON WorkOrderLines.WorkOrderCode = "_s
           u"WorkOrderHeader.Number WHERE WorkOrderHeader.ItemID = "_s +
           SqlString(code) + u" AND WorkOrderHeader.WOType = 'Internal' AND WorkOrderHeader.Status = 'Invoiced' AND "_s +
           dates;
}

// A null type, as a left join can give, matches no type.
bool isType(db::Recordset& rs, std::int32_t type)
{
    const Variant v = rs.value(u"TransactionType"_s);
    return !v.isNull() && v.toInt32() == type;
}

// Case matters: only the work orders' own invoice numbers count here.
bool isWorkOrderNumber(db::Recordset& rs) { return textOf(rs.value(u"InvNum"_s)).startsWith(u"WO"_s, Qt::CaseSensitive); }

// Goes through amountOf, so null reads as 0 and a minus sign is lost. The general format leaves
// out trailing zeros: 3 gives "3" and 2.5 gives "2.5".
QString quantityText(const Variant& v)
{
    const Currency q = amountOf(v);
    return QString::number(q.toDouble(), 'g', 15);
}

} // namespace

crItemProfitLoss::crItemProfitLoss() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crItemProfitLoss.json"_s)) {}

QStringList crItemProfitLoss::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

void crItemProfitLoss::CreateStatementRecordset()
{
    m_rows = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        m_rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    m_rows->open();
}

// Takes the first invoice found for the contract; no order is asked for, so with several it may be
// any of them. The result is empty when there is none or its number is null, and the caller must
// provide for that.
QString crItemProfitLoss::GetGroupInvoiceNumber(std::int32_t contractNumber)
{
    const db::RecordsetPtr rs = read(u"SELECT InvoiceNum FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(contractNumber) +
                                     u" AND TransactionType = 14"_s);
    const QString number = rs->eof() ? QString() : textOf(rs->value(u"InvoiceNum"_s));
    rs->close();
    return number;
}

// Adds up the same three sources, with the same filters, as the Add methods do for the period. A
// change to one side must be made on the other, or the closing balance of one period no longer
// matches the opening balance of the next. Invoices of 1000, credit notes of 100, maintenance of
// 200 and work orders of 50 give 650.
Currency crItemProfitLoss::GetBroughtForwardBalance(const QString& code)
{
    Currency earnings;
    Currency costs;
    const db::RecordsetPtr t =
        read(contractDocuments(code, dateCondition(u"TransactionHeader.PaymentDate"_s, dateFrom, dateTo, Range::Before)));
    for (; !t->eof(); t->moveNext()) {
        if (isType(*t, 14))
            earnings += amountOf(t->value(u"InclAmount"_s));
        else if (isType(*t, 15))
            costs += amountOf(t->value(u"InclAmount"_s));
    }
    t->close();
    const db::RecordsetPtr m =
        read(maintenanceTransactions(code, dateCondition(u"TransactionHeader.PaymentDate"_s, dateFrom, dateTo, Range::Before)));
    for (; !m->eof(); m->moveNext())
        if (isType(*m, 21))
            costs += amountOf(m->value(u"InclAmount"_s));
    m->close();
    const db::RecordsetPtr w =
        read(workOrderLines(code, dateCondition(u"WorkOrderHeader.InvDate"_s, dateFrom, dateTo, Range::Before)));
    for (; !w->eof(); w->moveNext())
        if (isWorkOrderNumber(*w))
            costs += amountOf(w->value(u"PriceIncl"_s));
    w->close();
    return earnings - costs;
}

// Fills just one of the two amount columns; the other stays empty. The time of day is cut off, so
// lines of one day compare as equal when sorted. A null date becomes the default DateTime, which
// GenerateReport prints as blank.
void crItemProfitLoss::addLine(const Variant& date, const QString& reference, const QString& description, Currency amount,
                               bool debit)
{
    StatementLine line;
    line.LineDate = date.isNull() ? DateTime() : DateTime::fromDate(date.toDate().date());
    line.LineReference = reference;
    line.LineDescription = description;
    (debit ? line.LineDebit : line.LineCredit) = money(amount);
    m_lines.push_back(std::move(line));
}

void crItemProfitLoss::AddContractInvoiceLines(const QString& code)
{
    // Both members are reset here, which is why this method must run before the other two: they
    // append to m_lines and subtract from m_periodNet.
    m_periodNet = Currency();
    m_lines.clear();
    Currency invoices;
    Currency credits;
    const db::RecordsetPtr t =
        read(contractDocuments(code, dateCondition(u"TransactionHeader.PaymentDate"_s, dateFrom, dateTo, Range::In)));
    for (; !t->eof(); t->moveNext()) {
        const QString number = textOf(t->value(u"InvoiceNum"_s));
        const Currency amount = amountOf(t->value(u"InclAmount"_s));
        if (isType(*t, 14)) {
            addLine(t->value(u"PaymentDate"_s), number, u"Invoice - "_s + number, amount, true);
            invoices += amount;
        } else if (isType(*t, 15)) {
            const Variant group = t->value(u"GroupNum"_s);
            // A credit note is described by the invoice of its contract, looked up with a separate
            // query for each note. Without a contract or an invoice it falls back on its own
            // number.
            QString invoice = group.isNull() ? QString() : GetGroupInvoiceNumber(group.toInt32());
            if (invoice.isEmpty())
                invoice = number;
            addLine(t->value(u"PaymentDate"_s), number, u"Credit Note - "_s + invoice, amount, false);
            credits += amount;
        }
    }
    t->close();
    // The other two methods take their costs off this figure: invoices of 1000 less credit notes
    // of 100 leave 900 for them to start from.
    m_periodNet = invoices - credits;
}

void crItemProfitLoss::AddInternalMaintenanceLines(const QString& code)
{
    Currency total;
    const db::RecordsetPtr m =
        read(maintenanceTransactions(code, dateCondition(u"TransactionHeader.PaymentDate"_s, dateFrom, dateTo, Range::In)));
    for (; !m->eof(); m->moveNext()) {
        // The query brings in every document type linked to the work order, and only type 21 is a
        // cost here.
        if (!isType(*m, 21))
            continue;
        const Currency amount = amountOf(m->value(u"InclAmount"_s));
        const QString order = textOf(m->value(u"TableNum"_s));
        // Detail changes only the texts. For order 15 with quantity 2 it gives the reference
        // "WO15" and "2 X " with the rate's description; otherwise the reference is the invoice
        // number and the text "Internal Maint - 15".
        if (DisplayDetail)
            addLine(m->value(u"PaymentDate"_s), u"WO"_s + order,
                    quantityText(m->value(u"Qty"_s)) + u" X "_s + GetRateDescription(textOf(m->value(u"Rate"_s))), amount,
                    false);
        else
            addLine(m->value(u"PaymentDate"_s), textOf(m->value(u"InvoiceNum"_s)), u"Internal Maint - "_s + order, amount,
                    false);
        // Added in both display modes, so DisplayDetail has no effect on the result.
        total += amount;
    }
    m->close();
    m_periodNet -= total;
}

// Adds the costs taken directly from invoiced work orders and lowers m_periodNet by their total.
// It relies on AddContractInvoiceLines having set that figure.
void crItemProfitLoss::AddWorkOrderLines(const QString& code)
{
    Currency total;
    const db::RecordsetPtr w =
        read(workOrderLines(code, dateCondition(u"WorkOrderHeader.InvDate"_s, dateFrom, dateTo, Range::In)));
    for (; !w->eof(); w->moveNext()) {
        // The same test guards the opening balance, so both count the same work orders.
        if (!isWorkOrderNumber(*w))
            continue;
        const Currency amount = amountOf(w->value(u"PriceIncl"_s));
        const QString number = textOf(w->value(u"InvNum"_s));
        addLine(w->value(u"InvDate"_s), number,
                DisplayDetail ? quantityText(w->value(u"QTY"_s)) + u" X "_s + GetRateDescription(textOf(w->value(u"RateCode"_s)))
                              : u"Internal Maint - "_s + number,
                amount, false);
        total += amount;
    }
    w->close();
    m_periodNet -= total;
}

void crItemProfitLoss::SortStatementLines()
{
    // The sort is stable, so on one day the contract lines come first, then maintenance, then work
    // orders, in the order the Add methods ran.
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [](const StatementLine& a, const StatementLine& b) { return a.LineDate < b.LineDate; });
}

void crItemProfitLoss::GenerateReport(const clsItem& item)
{
    report::Section& header = Sections(u"GroupHeaderSection1"_s);
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s).SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s +
                                          DateToText(dateTo, false));
    header.object(u"txtItem"_s).SetText(u"Hire Item: "_s + item.Code() + u" - "_s + item.Description());
    CreateStatementRecordset();
    const QString code = item.Code();

    const Currency broughtForward = GetBroughtForwardBalance(code);
    // Written straight to the recordset, ahead of the sorted lines, so it stays on top. A loss
    // from earlier periods shows without its sign in the credit column: -80 gives a credit of 80.
    m_rows->addNew();
    m_rows->setValue(u"LineDate"_s, shortDate(dateFrom));
    m_rows->setValue(u"LineReference"_s, QString());
    m_rows->setValue(u"LineDescription"_s, u"BROUGHT FORWARD"_s);
    m_rows->setValue(u"LineDebit"_s, broughtForward < Currency() ? QString() : money(broughtForward));
    m_rows->setValue(u"LineCredit"_s, broughtForward < Currency() ? money(-broughtForward) : QString());
    m_rows->update();

    AddContractInvoiceLines(code);
    AddInternalMaintenanceLines(code);
    AddWorkOrderLines(code);
    // The closing figure needs m_periodNet complete, so it can be taken only after all three Add
    // calls.
    const Currency closing = broughtForward + m_periodNet;
    // The text carries no sign; the footer caption tells the direction. A closing balance of -300
    // prints as 300.00 beside the loss caption, and zero counts as a profit.
    const QString due = money(absolute(closing));
    m_rows->addNew();
    m_rows->setValue(u"CustAmountDue"_s, due);
    m_rows->update();

    SortStatementLines();
    for (const StatementLine& line : m_lines) {
        m_rows->addNew();
        // A line without a date gets an empty text instead of the default date.
        m_rows->setValue(u"LineDate"_s, line.LineDate == DateTime() ? QString() : shortDate(line.LineDate));
        m_rows->setValue(u"LineReference"_s, line.LineReference);
        m_rows->setValue(u"LineDescription"_s, line.LineDescription);
        m_rows->setValue(u"LineDebit"_s, line.LineDebit);
        m_rows->setValue(u"LineCredit"_s, line.LineCredit);
        m_rows->setValue(u"CustAmountDue"_s, due);
        m_rows->update();
    }
    Sections(u"GroupFooterSection1"_s).object(u"Text6"_s).SetText(closing < Currency() ? u"Loss (Excl) :"_s
                                                                                        : u"Profit (Excl) :"_s);
    // The opening row and the amount due are written in every run, so there is a first row even
    // for an item without documents, and the report is displayed for it too.
    m_rows->moveFirst();
    Database().SetDataSource(m_rows);
    m_display = true;
    m_rows.reset();
}

} // namespace qb
