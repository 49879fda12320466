// Point-of-sale invoices and credit notes, receipts and cashier shifts.

#include "controls/picklist/SelectAgentLoaders.h"

#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

QString number(const db::RecordsetPtr& rs, const QString& field, const QString& type)
{
    return QString::number(NzTyped(rs->value(field), type).toInt64());
}

// A date or date-and-time in the workstation's format; a null one is today.
QString dateText(const Variant& value) { return NzTyped(value, u"DATE"_s).toString(); }

struct DocumentKind {
    const char16_t* kind;
    const char16_t* caption;
    const char16_t* condition;
    bool balanceLessCredit;  // the balance column: Outstanding less CreditNoteAmount, or Outstanding
};

constexpr DocumentKind kDocuments[] = {
    {u"POSInvoice", u"Select POS Invoices", u"TransactionType = 0 AND (PaymentType = 1 OR PaymentType = 0)", true},
    {u"POSInvoiceNotWO", u"Select POS Invoices Excluding Work Order",
     u"TransactionType = 0 AND (PaymentType = 1 OR PaymentType = 0) AND TableNum = 0", true},
    {u"POSWOInvoice", u"Select POS Invoices", u"TransactionType = 0 AND PaymentType = 1", true},
    {u"POSNotLinkedInvoices", u"Select POS Invoices",
     u"(TransactionType = 0 OR TransactionType = 14) AND Outstanding - CreditNoteAmount > 0", false},
    {u"POSCreditNotes", u"Select POS Credit Notes",
     u"(TransactionType = 15 OR TransactionType = 7) AND (Outstanding > 0 OR LinkTrans = 0)", false},
};

} // namespace

void LoadPOSDocuments(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    const DocumentKind* document = nullptr;
    for (const DocumentKind& d : kDocuments) {
        if (kind == QStringView(d.kind))
            document = &d;
    }
    if (!document)
        return;
    const bool creditNotes = kind == u"POSCreditNotes"_s;
    list.caption = QString::fromUtf16(document->caption);
    list.setFormWidth(10000);
    list.sorted = true;
    list.fixedColumn(u"Trn #"_s, 1000);
    if (creditNotes) {
        list.fixedColumn(u"Credit Note"_s, 1300);
        list.fixedColumn(u"Payment Date"_s, 1300);
        list.fixedColumn(u"CN Total"_s, 1300, SelectAgentColumn::Right);
        list.fixedColumn(u"Paid"_s, 1300, SelectAgentColumn::Right);
        list.fixedColumn(u"Balance"_s, 1300, SelectAgentColumn::Right);
        list.fixedColumn(u"Link Trans"_s, 1000);
    } else {
        list.fixedColumn(u"Invoice"_s, 1000);
        list.fixedColumn(u"Invoice Date"_s, 1100);
        list.fixedColumn(u"Inv Total"_s, 1200, SelectAgentColumn::Right);
        list.fixedColumn(u"CN Total"_s, 1300, SelectAgentColumn::Right);
        list.fixedColumn(u"Paid"_s, 1300, SelectAgentColumn::Right);
        list.fixedColumn(u"Balance"_s, 1300, SelectAgentColumn::Right);
    }
    // The customer's own documents only: a code holding a wildcard matches itself alone.
    const db::RecordsetPtr rs =
        snapshot(u"SELECT * FROM TransactionHeader WHERE CustCode LIKE '"_s + SqlLikeKey(filters.CustomerCode) +
                 u"' AND "_s + QString::fromUtf16(document->condition) +
                 u" AND GroupNum = 0 ORDER BY PaymentDate DESC"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency outstanding = amount(rs, u"Outstanding"_s);
        const Currency credited = amount(rs, u"CreditNoteAmount"_s);
        SelectAgentRow& row = list.addRow(number(rs, u"ID"_s, u"LONG"_s),
                                          {trimmed(rs, u"InvoiceNum"_s), dateText(rs->value(u"PaymentDate"_s))});
        if (creditNotes) {
            row.subItems << money(amount(rs, u"Price1"_s)) << money(amount(rs, u"ReceivedTotal"_s))
                         << money(outstanding) << number(rs, u"LinkTrans"_s, u"INTEGER"_s);
        } else {
            row.subItems << money(amount(rs, u"Price1"_s)) << money(credited) << money(amount(rs, u"ReceivedTotal"_s))
                         << money(document->balanceLessCredit ? outstanding - credited : outstanding);
        }
    }
    rs->close();
}

void LoadReceipts(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    list.caption = u"Select Receipt"_s;
    list.setFormWidth(10000);
    list.sorted = false;
    list.fixedColumn(u"Trn #"_s, 1000);
    list.fixedColumn(u"Cust Code"_s, 1300);
    list.fixedColumn(u"Receipt"_s, 1000);
    list.fixedColumn(u"Receipt Date"_s, 1100);
    list.fixedColumn(u"Receipt Total"_s, 1200, SelectAgentColumn::Right);
    list.fixedColumn(u"Invoice Num"_s, 1000);
    list.fixedColumn(u"Container"_s, 0);
    list.fixedColumn(u"TransType"_s, 0);
    list.fixedColumn(u"Link Trans"_s, 0);
    QString where;
    if (kind == u"ListGroupReceipts"_s)
        where = u"GroupNum = "_s + SqlNumber(filters.GroupNumber) + u" AND "_s;
    const db::RecordsetPtr rs =
        snapshot(u"SELECT ID, CustCode, DocumentNum, PaymentDate, Price1, InvoiceNum, BookingNum, TransactionType, "
                 u"LinkTrans FROM TransactionHeader WHERE "_s +
                 where + u"(TransactionType = 1 OR TransactionType = 2) AND LinkTrans <> -1 ORDER BY DocumentNum DESC"_s);
    for (; !rs->eof(); rs->moveNext()) {
        list.addRow(number(rs, u"ID"_s, u"LONG"_s),
                    {trimmed(rs, u"CustCode"_s), trimmed(rs, u"DocumentNum"_s), dateText(rs->value(u"PaymentDate"_s)),
                     money(amount(rs, u"Price1"_s)), trimmed(rs, u"InvoiceNum"_s),
                     number(rs, u"BookingNum"_s, u"INTEGER"_s), number(rs, u"TransactionType"_s, u"INTEGER"_s),
                     number(rs, u"LinkTrans"_s, u"INTEGER"_s)});
    }
    rs->close();
}

void LoadShifts(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Shift"_s;
    list.setFormWidth(9000);
    list.percentColumn(u"Shift Number"_s, 15);
    list.percentColumn(u"User Name"_s, 20);
    list.percentColumn(u"Shift Start"_s, 30);
    list.percentColumn(u"Shift End"_s, 30);
    const db::RecordsetPtr rs =
        readOnly(u"SELECT ShiftNumber, ShiftStart, ShiftEnd, UserName FROM TransactionShift, Users "
                 u"WHERE TransactionShift.UserID = Users.UserID"_s);
    for (; !rs->eof(); rs->moveNext()) {
        // A shift still open ends now, not at the start of today.
        const Variant end = rs->value(u"ShiftEnd"_s);
        list.addRow(trimmed(rs, u"ShiftNumber"_s),
                    {trimmed(rs, u"UserName"_s), dateText(rs->value(u"ShiftStart"_s)),
                     end.isNull() ? Variant(clock::now()).toString() : dateText(end)});
    }
    rs->close();
}

} // namespace qb::picklist
