/*
 * Prints the till slips for payments on a work order: the receipt when a payment is taken, the
 * reprint of a stored one, and the negative receipt. PrintReceipt gets its figures from the
 * caller, while the other two read stored documents through forEachReceiptRow and print one slip
 * for each row found. PrintSelectedReceipt chooses between those two by the prefix of the number.
 * Each slip begins a report, sets footer captions by name, hides the controls it has no use for
 * and ends in finish, which prints it, so captions must be set before that call.
 */
#include "workorders/WorkOrderReceiptSlips.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// RunDocument, BeginDocument and UseNoDocumentLines each take the layout; one constant keeps them
// on the same one.
constexpr DocumentLayout kLayout = DocumentLayout::TillReceipt;

const clsWorkOrder& workOrder(const WorkOrderDocumentContext& context)
{
    // Static because a reference to it is returned and must outlive the call. A context without a
    // work order then prints default fields.
    static const clsWorkOrder empty;
    return context.WorkOrder ? *context.WorkOrder : empty;
}

void set(report::DataReport& r, const char16_t* name, const QString& caption)
{
    SetFooterCaption(r, QString::fromUtf16(name), caption);
}

void hide(report::DataReport& r, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        HideFooterControl(r, QString::fromUtf16(name));
}

QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString shortDate(const Variant& date) { return vbFormat(date, u"Short Date"_s); }
QString today() { return shortDate(Variant(DateTime::fromDate(clock::today()))); }
QString timeNow() { return vbFormat(Variant(clock::now()), u"Long Time"_s); }

// The customer lines of every receipt: the work order's customer as it is now, not the one stored
// on the money document.
void fillCustomer(report::DataReport& r, const WorkOrderDocumentContext& context)
{
    const clsWorkOrder& wo = workOrder(context);
    set(r, u"lblTableTrnDescH", u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc", context.CustomerDesc.isEmpty() ? GetCustomerDescription(wo.CustCode()) : context.CustomerDesc);
    set(r, u"lblCustomerH", u"Cust Code : "_s);
    set(r, u"lblCustomer", wo.CustCode());
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
}

// What the lookup of an entry type gives when the type has no row, such as a branch that set none.
bool namesNoEntryType(const QString& description)
{
    // The wording is compared exactly after trimming, so it has to stay the same as the text the
    // lookup returns.
    return description.trimmed().isEmpty() || description.trimmed() == u"Details not found"_s;
}

// The kind of tender a stored payment was taken in: the amount field that carries it.
QString tenderKind(const db::Recordset& rs)
{
    // Anything other than zero counts, so a negative amount marks its tender as well.
    const auto carries = [&rs](const QString& field) {
        return NzTyped(rs.value(field), u"CURRENCY"_s).toCurrency() != Currency();
    };
    // The first field that is not zero names the tender, so the order matters if a row carries
    // more than one. Cash is what remains when all three are zero; its own amount is not looked
    // at.
    if (carries(u"CreditCardAmount"_s))
        return u"Credit Card"_s;
    if (carries(u"ChequeAmount"_s))
        return u"Cheque"_s;
    if (carries(u"BankTransferAmount"_s))
        return u"Bank Transfer"_s;
    return u"Cash"_s;
}

// The entry type's description, its text up to the "~" before the account; the kind of tender
// when the payment was booked to no entry type.
QString entryTypeDescription(const db::Recordset& rs)
{
    const auto type = static_cast<std::int16_t>(NzTyped(rs.value(u"CBEntryType"_s), u"INTEGER"_s).toInt32());
    const QString text = GetCashbookEntryTypeText(type);
    const qsizetype tilde = text.indexOf(u'~');
    // A text without "~" is kept whole: "Sales~100" and "Sales" both give "Sales". A text that
    // starts with "~" leaves an empty description, and the tender is printed instead.
    const QString description = tilde < 0 ? text : text.left(tilde);
    return namesNoEntryType(description) ? tenderKind(rs) : description;
}

// The stored values both reprint kinds show the same way.
void fillStoredRow(report::DataReport& r, const db::Recordset& rs)
{
    set(r, u"lblPaymentType", entryTypeDescription(rs));
    set(r, u"lblUser", rs.value(u"Username"_s).toString());
    set(r, u"lblPaymentDate", shortDate(NzTyped(rs.value(u"PaymentDate"_s), u"DATE"_s)));
    set(r, u"lblShiftNumber", NzTyped(rs.value(u"ShiftNumber"_s), u"STRING"_s).toString());
}

// Each money document with that number whose shift and user still exist, in the database's order.
template <typename Fill>
void forEachReceiptRow(const QString& receiptNumber, Fill fill)
{
    // The joins bring in Username, so a reprint names the user of the shift the payment was stored
    // under and not the one now at the till. fillStoredRow depends on that column.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Username FROM TransactionHeader INNER JOIN "
        u"(TransactionShift INNER JOIN Users ON TransactionShift.UserID = Users.USerID) ON "
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE DocumentNum LIKE '"_s +
            SqlLikeKey(receiptNumber) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // fill gets the open recordset standing on the current row, so it may read values but must not
    // move or close it. When no row is found, fill is not called and no slip is begun.
    for (; !rs->eof(); rs->moveNext())
        fill(*rs);
    rs->close();
}

void finish(report::DataReport& r, const WorkOrderDocumentContext& context)
{
    // Receipts have no line items, so the report is set up without lines and PrintDocument gets a
    // null recordset.
    UseNoDocumentLines(r, kLayout);
    PrintDocument(r, context, nullptr);
}

} // namespace

// Nothing is read from the stored document here, so the caller must pass the figures of the
// payment it has just taken. The cash-book description is the first choice for the payment type;
// when it names no entry type, the payment method's name is printed.
void PrintReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber, const QString& paymentMethodName,
                  const QString& cashbookDescription, Currency amountDue, Currency amountReceived, Currency change,
                  const DateTime& paymentDate)
{
    RunDocument(kLayout, u"Receipt "_s + receiptNumber, [&] {
        report::DataReport& r =
            BeginDocument(kLayout, u"Receipt : "_s + receiptNumber, TaxNumberForm::B, u"RECEIPT"_s);
        fillCustomer(r, context);
        set(r, u"lblItemH", u"WO Number"_s);
        set(r, u"lblItem", QString::number(workOrder(context).WONumber()));
        set(r, u"lblPaymentType", namesNoEntryType(cashbookDescription) ? paymentMethodName : cashbookDescription);
        set(r, u"lblPaymentDue", amount(amountDue));
        set(r, u"lblPaymentReceived", amount(amountReceived));
        set(r, u"lblChange", amount(change));
        set(r, u"lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
        set(r, u"lblPaymentDate", shortDate(Variant(paymentDate)));
        set(r, u"lblDate", today());
        set(r, u"lblTime", timeNow());
        // The shift the payment command took just before the payment.
        set(r, u"lblShiftNumber", CurrentShiftNumber());
        set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
        set(r, u"lblDocumentNum", receiptNumber);
        // The quotation uses the same layout and fills the discount and signature controls. A
        // receipt has nothing to put there, so they are hidden together with the tax caption.
        hide(r, {u"lblDiscountH", u"lblDiscount", u"lblSignature", u"lblLine", u"lblTaxTotalH"});
        finish(r, context);
    });
}

void ReprintReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber)
{
    RunDocument(kLayout, u"Receipt "_s + receiptNumber, [&] {
        forEachReceiptRow(receiptNumber, [&](const db::Recordset& rs) {
            report::DataReport& r =
                BeginDocument(kLayout, u"Receipt : "_s + receiptNumber, TaxNumberForm::B, u"RECEIPT REPRINT"_s);
            // Customer and work order number come from the context, whereas user, shift, payment
            // date and amounts come from the stored row. The context must therefore hold the work
            // order this receipt belongs to.
            fillCustomer(r, context);
            set(r, u"lblItemH", u"WO Number"_s);
            set(r, u"lblItem", QString::number(workOrder(context).WONumber()));
            fillStoredRow(r, rs);
            // Price1 is what was applied to the work order; the change was tendered on top of it.
            const Currency applied = rs.value(u"Price1"_s).toCurrency();
            // BuildWorkOrderPayment stores Price1 net of change, so the two add up to what was
            // handed over: 80.00 applied and 20.00 change print as 80.00 due, 100.00 received and
            // 20.00 change.
            const Currency change = rs.value(u"ChangeAmount"_s).toCurrency();
            set(r, u"lblPaymentDue", amount(applied));
            set(r, u"lblPaymentReceived", amount(applied + change));
            set(r, u"lblChange", amount(change));
            // Date and time are those stored with the document, so a reprint does not show the
            // moment it was printed. PrintNegativeReceipt prints the current date and time
            // instead.
            const Variant stamp = rs.value(u"CreationTimeStamp"_s);
            set(r, u"lblDate", shortDate(NzTyped(stamp, u"DATE"_s)));
            set(r, u"lblTime", vbFormat(NzTyped(stamp, u"TIME"_s), u"hh:mm:ss"_s));
            set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
            set(r, u"lblDocumentNum", receiptNumber);
            hide(r, {u"lblDiscountH", u"lblDiscount", u"lblSignature", u"lblLine", u"lblTaxTotalH"});
            finish(r, context);
        });
    });
}

void PrintNegativeReceipt(const WorkOrderDocumentContext& context, const QString& receiptNumber)
{
    RunDocument(kLayout, u"Negative receipt "_s + receiptNumber, [&] {
        forEachReceiptRow(receiptNumber, [&](const db::Recordset& rs) {
            report::DataReport& r = BeginDocument(kLayout, u"Negative Receipt : "_s + receiptNumber,
                                                  TaxNumberForm::B, u"NEGATIVE RECEIPT"_s);
            fillCustomer(r, context);
            set(r, u"lblItemH", u"Receipt: "_s);
            set(r, u"lblItem", receiptNumber);
            fillStoredRow(r, rs);
            set(r, u"lblPaymentDueH", u"Receipt Refunded : "_s);
            set(r, u"lblPaymentDue", amount(rs.value(u"Price1"_s).toCurrency()));
            // A refund has no tendered amount and no change, so only the amount due control
            // remains, under the caption for the refunded receipt.
            hide(r, {u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChangeH", u"lblChange"});
            set(r, u"lblDate", today());
            set(r, u"lblTime", timeNow());
            set(r, u"lblDocumentNumCaption", u"Negative Receipt :"_s);
            set(r, u"lblDocumentNum", receiptNumber);
            // Unlike on the other receipts, the signature and its line stay visible here, and the
            // note is hidden.
            hide(r, {u"lblDiscountH", u"lblDiscount", u"lblTaxTotalH", u"lblNote"});
            finish(r, context);
        });
    });
}

void PrintSelectedReceipt(const WorkOrderDocumentContext& context, bool listHasRows, const QString& selectedRow)
{
    if (!listHasRows) {
        ui::prompts().msgBox(u"No Transactions to display"_s, ui::vbExclamation, u"Select Transaction"_s);
        return;
    }
    const QString number = selectedRow.trimmed();
    // The prefix alone decides, without a look at the stored row, and its case matters. Trimming
    // comes first because a leading space would hide the prefix and send a refund to the ordinary
    // reprint. "NEC12" prints a negative receipt, "12" a reprint.
    if (number.startsWith(u"NEC"_s))
        PrintNegativeReceipt(context, number);
    else
        ReprintReceipt(context, number);
}

} // namespace qb
