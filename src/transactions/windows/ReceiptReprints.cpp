/*
 * Prints stored money documents again by filling the captions of one receipt report by control
 * name and sending it to a given printer. A sale reprint also builds an in-memory recordset with
 * one row per charge code, which feeds the report's detail section; a deposit payment has no
 * detail rows and shows what was due before it was paid. Both paths begin with the stored header
 * joined to the user of its shift, and print nothing when that row is not found. Captions, section
 * heights and the data source must all be set before the print call. Errors in a sale reprint end
 * in a message to the user, while those in a payment receipt reach the caller.
 */
#include "transactions/windows/ReceiptReprints.h"

#include "bookings/clsDeposits.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Turns missing parameters into an Error, which ReprintSaleDocument can catch, instead of a null
// pointer being followed.
clsParameters& parameters()
{
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *Parameters();
}

// Controls are found by name at run time, so the compiler does not notice a caption name that the
// report lacks.
void set(report::DataReport& r, const char16_t* name, const QString& text) { r.object(QString::fromUtf16(name)).setCaption(text); }
void hide(report::DataReport& r, const char16_t* name) { r.object(QString::fromUtf16(name)).visible = false; }

// The document with the user who owns its shift; null when it is not stored.
db::RecordsetPtr openDocument(std::int32_t transactionId, db::CursorType cursor)
{
    // The joins are inner ones: a document whose shift, or whose shift's user, is not stored gives
    // no row either, and the callers treat it as not found.
    return OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Username FROM TransactionHeader INNER JOIN (TransactionShift INNER JOIN Users "
        u"ON TransactionShift.UserID = Users.UserID) ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber "
        u"WHERE TransactionHeader.Id = "_s +
            SqlNumber(transactionId),
        cursor, db::LockType::ReadOnly);
}

// These three readers name the wanted type to NzTyped before converting, and the code below uses
// their results without null tests of its own.
Currency money(const db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"CURRENCY"_s).toCurrency(); }
QString text(const db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"STRING"_s).toString(); }
std::int32_t number(const db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"LONG"_s).toInt32(); }
QString format(Currency value, const QString& pattern) { return vbFormat(Variant(value), pattern); }

// The payment method, first match wins: cash, card, cheque, bank transfer. The card and bank types
// go to the second pair of labels the document names. A refund stores its amounts negative, so any
// amount other than 0 names the method; a cash document (payment type 0) whose amounts are all 0
// is still cash.
void fillPaymentMethod(report::DataReport& r, const db::Recordset& h, bool cash, const char16_t* secondCaption,
                       const char16_t* second)
{
    // The caller decides what counts as cash. A document with 50.00 in cash and 30.00 by card
    // prints as Cash without any card number, because the chain stops at the first match.
    if (cash) {
        set(r, u"lblPaymentType", u"Cash"_s);
    } else if (money(h, u"CreditCardAmount"_s) != Currency()) {
        set(r, u"lblPaymentType", u"Credit Card"_s);
        set(r, u"lblPaymentNumber1H", u"Credit Card Number :"_s);
        set(r, u"lblPaymentNumber1", text(h, u"CreditCardNumber"_s));
        set(r, secondCaption, u"Credit Card Type :"_s);
        set(r, second, text(h, u"CreditCardType"_s));
    } else if (money(h, u"ChequeAmount"_s) != Currency()) {
        set(r, u"lblPaymentType", u"Cheque"_s);
        set(r, u"lblPaymentNumber1H", u"Cheque Number :"_s);
        set(r, u"lblPaymentNumber1", text(h, u"ChequeNumber"_s));
    } else if (money(h, u"BankTransferAmount"_s) != Currency()) {
        set(r, u"lblPaymentType", u"Bank Transfer"_s);
        set(r, u"lblPaymentNumber1H", u"Bank Account Number :"_s);
        set(r, u"lblPaymentNumber1", text(h, u"BankAccountNumber"_s));
        set(r, secondCaption, u"Bank Type :"_s);
        set(r, second, text(h, u"BankType"_s));
    } else if (number(h, u"PaymentType"_s) == 0) {
        set(r, u"lblPaymentType", u"Cash"_s);
    }
}

// One printed detail row: the sum of all lines of a document that share a charge code.
struct ChargeTotal {
    // The grouping key, taken from TransactionLines.Rate.
    QString code;
    Currency qty;
    Currency amount;
    // A sum of line taxes that were each rounded before, so it can differ from the tax worked out
    // on the summed amount.
    Currency tax;
    // The text of the last line read with this code, not of the first.
    QString description;
};

// Collects the lines into totals, fills the captions from the header and the booking, then prints.
// It catches nothing itself: ReprintSaleDocument handles whatever it throws.
void reprintSale(std::int32_t transactionId, const QString& printerName)
{
    Currency discountTotal, taxTotal;
    // This recordset has no table behind it. Its columns must be appended before it is opened, and
    // they are text because the amounts go in as finished strings.
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"Qty"_s, db::DataType::Char, 10);
    rows->appendField(u"Item"_s, db::DataType::Char, 100);
    rows->appendField(u"TAX"_s, db::DataType::Char, 15);
    rows->appendField(u"Price"_s, db::DataType::Char, 30);
    rows->open();
    const db::RecordsetPtr header = openDocument(transactionId, db::CursorType::ForwardOnly);
    // A document that is not found ends the reprint quietly, before the report is touched.
    if (header->eof()) {
        header->close();
        return;
    }
    report::DataReport& r = DataReport1();
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT : "_s);
    const db::Recordset& h = *header;
    const std::int32_t pt = number(h, u"PaymentType"_s), tt = number(h, u"TransactionType"_s);
    QString documentNumber = text(h, u"DocumentNum"_s);
    QString title;
    // Payment types 2 and 3 are internal issues and returns, whatever the transaction type. A
    // combination that matches no branch, such as a pay-out (type 7) with payment type 0, leaves
    // the title empty.
    if (pt == 2 || pt == 3)
        title = tt == 0 ? u"GOODS ISSUE NOTE"_s : u"INTERNAL GOODS RETURN"_s;
    else if (pt == 0 && tt == 0)
        title = u"TAX INVOICE"_s;
    else if (pt == 0 && (tt == 1 || tt == 2 || tt == 3))
        title = u"RECEIPT"_s;
    else if (pt == 1) {
        // On-account sales are known by their invoice number, so it takes the place of the
        // document number.
        title = u"TAX INVOICE"_s;
        documentNumber = text(h, u"InvoiceNum"_s);
    }
    set(r, u"lblDocumentNum", documentNumber);
    // Without a title of its own the document keeps the caption the report already has.
    if (!title.isEmpty())
        set(r, u"lblTitle", title);
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
    // These names must match the columns appended to the recordset above, since the report finds
    // its values by them.
    r.object(u"txtQty"_s).dataField = u"Qty"_s;
    r.object(u"txtItemDesc"_s).dataField = u"Item"_s;
    r.object(u"txtPrice"_s).dataField = u"Price"_s;
    r.object(u"txtTAX"_s).dataField = u"TAX"_s;

    // Only sales and pay-outs have their lines read. For other types the recordset stays empty and
    // the discount and tax totals print as 0.00.
    if (tt == 0 || tt == 7) {
        // The inner join leaves out a line whose charge code is not in Rates.
        const db::RecordsetPtr lines = OpenCompanyRecordset(
            u"SELECT Qty, InclAmount, Description, TaxPerc, Discount, TransactionLines.Rate FROM TransactionLines "
            u"INNER JOIN Rates ON TransactionLines.Rate = Rates.Code WHERE TransID = "_s +
                SqlNumber(number(h, u"Id"_s)),
            db::CursorType::Static, db::LockType::ReadOnly);
        // A sale without lines was cancelled: it is not printed.
        if (lines->eof())
            throw Error(err::AdoNoCurrentRecord, u"Either BOF or EOF is True, or the current record has been deleted."_s);
        // Kept in the order in which each code first appears, which is also the order of the
        // printed rows.
        std::vector<ChargeTotal> totals;
        for (; !lines->eof(); lines->moveNext()) {
            discountTotal += money(*lines, u"Discount"_s);
            const Currency incl = money(*lines, u"InclAmount"_s);
            const double perc = NzTyped(lines->value(u"TaxPerc"_s), u"DOUBLE"_s).toDouble();
            // Tax per line, rounded, then added: two lines of 10.00 at 15 % give 2.60.
            const Currency excl = Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + perc)).roundedAwayFromZero(2);
            // Tax is the remainder, not a second rounding, so net and tax add up to the line
            // exactly: 10.00 at 15 % gives 8.70 net and 1.30 tax. At 0 % the net equals the amount
            // and the tax is 0.
            const Currency tax = incl - excl;
            const QString code = text(*lines, u"Rate"_s);
            const Currency qty = money(*lines, u"Qty"_s);
            const QString description = text(*lines, u"Description"_s);
            // Lines are merged on the code alone. Two lines of one code with 1 at 10.00 and 2 at
            // 20.00 become one row with quantity 3 and amount 30.00, even if their descriptions
            // differ.
            auto found = std::find_if(totals.begin(), totals.end(), [&](const ChargeTotal& t) { return t.code == code; });
            if (found != totals.end()) {
                found->amount += incl;
                found->qty += qty;
                found->tax += tax;
                found->description = description;
            } else {
                totals.push_back({code, qty, incl, tax, description});
            }
        }
        lines->close();
        for (const ChargeTotal& t : totals) {
            rows->addNew();
            // Each text is cut to the width its column was declared with: 10, 100, 30 and 15
            // characters.
            rows->setValue(u"Qty"_s, Variant(t.qty).toString().left(10));
            rows->setValue(u"Item"_s, t.description.left(100));
            rows->setValue(u"Price"_s, Variant(t.amount).toString().left(30));
            rows->setValue(u"TAX"_s, Variant(t.tax).toString().left(15));
            rows->update();
            // Adds the rounded taxes, so the printed total agrees with the rows above it.
            taxTotal += t.tax;
        }
    } else if (tt == 1 || tt == 2) {
        hide(r, u"lblTableTrnDescH");
        // The detail section and its line are shown or hidden together, and a self-storage
        // business does not get them even when the parameter is on.
        const bool detailed = parameters().DetailedOpenItem() && BusinessType() != business::SelfStorage;
        r.Sections(u"Detail"_s).visible = detailed;
        r.object(u"LineDetails"_s).visible = detailed;
    }

    const std::int32_t booking = number(h, u"BookingNum"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ItemCode, ClientCode FROM Bookings WHERE BookingNumber = "_s + SqlNumber(booking),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a booking the customer comes from the document itself; with one, it comes from the
    // booking's client further down.
    if (booking == 0) {
        const QString customer = text(h, u"CustCode"_s);
        set(r, u"lblCustomer", customer + u" - "_s + GetCustomerDescription(customer));
        set(r, u"lblCustTaxNum", GetCustomerExemptRef(customer));
    }
    // No booking row means no hired item to name, so the item label goes together with its
    // heading.
    if (rs->eof()) {
        hide(r, u"lblItemH");
        hide(r, u"lblItem");
    } else {
        clsItem item;
        item.LoadFromId(text(*rs, u"ItemCode"_s).trimmed());
        const QString client = text(*rs, u"ClientCode"_s);
        set(r, u"lblItem", item.Code() + u" - "_s + item.Description());
        set(r, u"lblCustomer", client + u" - "_s + GetCustomerDescription(client));
        set(r, u"lblCustTaxNum", GetCustomerExemptRef(client));
    }
    rs->close();

    // Price1 is the amount due, and the change is added back to give what was handed over: 80.00
    // due with 20.00 change prints 100.00 received.
    const Currency price = money(h, u"Price1"_s), change = money(h, u"ChangeAmount"_s);
    if (pt == 0) {
        // The second pair of labels is the table description here, because lblPaymentNumber2 takes
        // the order number further down.
        fillPaymentMethod(r, h, money(h, u"CashAmount"_s) != Currency(), u"lblTableTrnDescH", u"lblTableTrnDesc");
        hide(r, u"lblSignature");
        hide(r, u"lblLine");
        set(r, u"lblPaymentReceived", format(price + change, u"##,##0.00"_s));
    } else if (pt >= 1 && pt <= 3) {
        // Nothing is paid at the till for these types, so the slip shows 0.00 received and gets a
        // line to sign on, where a payment type 0 document hides both signature labels.
        if (pt == 1)
            set(r, u"lblPaymentType", u"On Account"_s);
        else if (pt == 2)
            set(r, u"lblPaymentType", u"In-House: Res # "_s + QString::number(booking));
        else
            set(r, u"lblPaymentType", u"Contract # "_s + QString::number(number(h, u"GroupNum"_s)) + u" Res # "_s +
                                          QString::number(booking));
        set(r, u"lblSignature", u"Signature"_s);
        set(r, u"lblLine", QString(59, u'-'));
        set(r, u"lblPaymentReceived", u"0.00"_s);
    }

    set(r, u"lblPaymentDue", format(price, u"##,##0.00"_s));
    set(r, u"lblDiscount", format(discountTotal, u"0.00"_s));
    set(r, u"lblChange", format(change, u"##,##0.00"_s));
    set(r, u"lblTaxTotal", format(taxTotal, u"0.00"_s));
    // A document without a payment date prints today's date, which is the day of the reprint;
    // ReprintPaymentReceipt leaves a null date blank instead.
    const Variant paymentDate = h.value(u"PaymentDate"_s);
    set(r, u"lblPaymentDate",
        vbFormat(paymentDate.isNull() || paymentDate.isEmpty() ? Variant(DateTime::fromDate(clock::today())) : paymentDate,
                 u"Short Date"_s));
    set(r, u"lblUser", text(h, u"Username"_s));
    const Variant stamp = h.value(u"CreationTimeStamp"_s);
    set(r, u"lblDate", vbFormat(stamp, GetLocaleText(LOCALE_SSHORTDATE)));
    set(r, u"lblTime", vbFormat(stamp, u"hh:mm:ss"_s));
    set(r, u"lblShiftNumber", text(h, u"ShiftNumber"_s));
    set(r, u"lblDiscountH", u"Discount Included ("_s + Variant(money(h, u"DiscountPerc"_s)).toString() + u"%)"_s);
    set(r, u"lblPaymentNumber2H", u"Order Number :"_s);
    set(r, u"lblPaymentNumber2", text(h, u"OrderNumber"_s));
    hide(r, u"lblNote");
    // A pay-out reuses the sale layout: the amount due is renamed, and the discount, received and
    // change labels filled above are hidden. This has to come after they are filled and shown for
    // the other types.
    if (tt == 7) {
        set(r, u"lblPaymentDueH", u"Payout Amount :"_s);
        for (const char16_t* name : {u"lblDiscountH", u"lblDiscount", u"lblPaymentReceivedH", u"lblPaymentReceived",
                                     u"lblChangeH", u"lblChange", u"lineTotal"})
            hide(r, name);
        set(r, u"lblDocumentNumCaption", u"Payout Number :"_s);
    } else {
        set(r, u"lblDocumentNumCaption", u"Document Number :"_s);
    }
    // The reference h reads from this recordset, so it may be closed only when the last caption is
    // set.
    header->close();
    // Adding rows leaves the position on the last one, and the report needs to start at the first.
    // An empty recordset has no first row to move to.
    if (rows->recordCount() > 0)
        rows->moveFirst();
    // The rows must stay open until the print call has returned, since the report draws its detail
    // from them.
    r.setDataSource(rows);
    PrintReportOnPrinter(r, printerName);
    rows->close();
}

} // namespace

// Takes the agreed deposit and subtracts the deposit payments stored before the given document.
// With a deposit of 500.00 and earlier payments of 200.00 and 100.00 the result is 200.00. The
// result has no lower limit, so it falls below zero once the earlier payments exceed the deposit.
Currency DepositDueBeforePayment(bool isContract, std::int32_t number, std::int32_t transactionId)
{
    Currency due;
    if (isContract) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM ContractDeposits WHERE ContractId = "_s + SqlNumber(number),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A contract without a deposit row counts as a deposit of 0.
        if (!rs->eof())
            due = money(*rs, u"Amount"_s);
        rs->close();
    } else {
        clsDeposits deposit;
        deposit.setResNum(number);
        due = deposit.Amount();
    }
    // Id order stands for the order of payment. The strict comparison leaves out the payment being
    // reprinted, so its receipt shows the amount due before it; transaction type 3 is a deposit
    // paid.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Price1 FROM TransactionHeader WHERE Id < "_s + SqlNumber(transactionId) + u" AND TransactionType = 3 "_s +
            (isContract ? u"AND ContractNum = "_s : u"AND BookingNum = "_s) + SqlNumber(number),
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        due -= money(*rs, u"Price1"_s);
    rs->close();
    return due;
}

// Uses the same report as a sale, with a shorter header and no detail rows. Nothing is caught
// here, so an error from a query or the printer reaches the caller.
void ReprintPaymentReceipt(std::int32_t transactionId, const QString& printerName)
{
    const db::RecordsetPtr h = openDocument(transactionId, db::CursorType::Static);
    if (h->eof()) {
        h->close();
        return;
    }
    report::DataReport& r = DataReport1();
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT :"_s);
    r.Sections(u"ReportHeader"_s).height = 3060;
    r.object(u"Line1"_s).top = 2966;
    // A deposit payment has no lines to list, so the section and its line are both turned off.
    r.Sections(u"Detail"_s).visible = false;
    hide(r, u"LineDetails");
    // No order number is printed here, so the second payment number pair is free for the card or
    // bank type.
    fillPaymentMethod(r, *h, money(*h, u"CashAmount"_s) != Currency(), u"lblPaymentNumber2H", u"lblPaymentNumber2");

    const std::int32_t booking = number(*h, u"BookingNum"_s), contract = number(*h, u"ContractNum"_s);
    if (booking != 0) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ItemCode, Item.Description, ClientCode FROM Bookings INNER JOIN Item ON Bookings.ItemCode = "
            u"Item.Code WHERE BookingNumber = "_s +
                SqlNumber(booking),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // When the booking is not found, both captions are emptied so that no other text prints in
        // their place.
        if (!rs->eof()) {
            const QString client = text(*rs, u"ClientCode"_s);
            set(r, u"lblCustomer", client + u" - "_s + GetCustomerDescription(client));
            set(r, u"lblItem", text(*rs, u"ItemCode"_s) + u" - "_s + text(*rs, u"Description"_s));
        } else {
            set(r, u"lblCustomer", QString());
            set(r, u"lblItem", QString());
        }
        rs->close();
    } else {
        // The join gives one row per contract item, but only the first is read: a contract with
        // three items names one of them on the receipt.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM Contracts INNER JOIN (ContractItems INNER JOIN Item ON ContractItems.ItemCode = Item.Code) "
            u"ON Contracts.Id = ContractItems.ContractID WHERE Contracts.Id = "_s +
                SqlNumber(contract),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            set(r, u"lblCustomer", text(*rs, u"CustomerCode"_s));
            set(r, u"lblItem", text(*rs, u"ItemCode"_s) + u" - "_s + text(*rs, u"Description"_s));
        } else {
            set(r, u"lblCustomer", QString());
            set(r, u"lblItem", QString());
        }
        rs->close();
    }
    // The contract decides here when both numbers are set, while the customer and item above come
    // from the booking in that case.
    const Currency due = contract != 0 ? DepositDueBeforePayment(true, contract, transactionId)
                                       : DepositDueBeforePayment(false, booking, transactionId);
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
    set(r, u"lblPaymentDue", format(due, u"##0.00"_s));
    set(r, u"lblTaxTotal", u"0.00"_s);
    set(r, u"lblPaymentReceived", format(money(*h, u"Price1"_s), u"##0.00"_s));
    set(r, u"lblChange", u"0.00"_s);
    set(r, u"lblUser", text(*h, u"Username"_s));
    set(r, u"lblPaymentDate", h->value(u"PaymentDate"_s).isNull() ? QString() : h->value(u"PaymentDate"_s).toString());
    // The date and time patterns are fixed, whereas a sale prints its date in the regional short
    // format.
    const Variant stamp = h->value(u"CreationTimeStamp"_s);
    set(r, u"lblDate", vbFormat(stamp, u"yyyy/MM/dd"_s));
    set(r, u"lblTime", vbFormat(stamp, u"hh:mm:ss AMPM"_s));
    set(r, u"lblShiftNumber", text(*h, u"ShiftNumber"_s));
    set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
    set(r, u"lblDocumentNum", text(*h, u"DocumentNum"_s));
    h->close();
    // The report still needs a data source to print, although its detail section is hidden.
    SetEmptyDatasource(r);
    PrintReportOnPrinter(r, printerName);
}

// Guards reprintSale so that a failure becomes a message. An Id of 0 or one that is not stored
// returns without printing and without a message.
void ReprintSaleDocument(std::int32_t transactionId, const QString& printerName)
{
    if (transactionId == 0)
        return;
    // The expected error is the one reprintSale throws for a sale without lines, but every other
    // Error raised on the way ends in the same message.
    try {
        reprintSale(transactionId, printerName);
    } catch (const Error&) {
        // The error may come after some captions were already set, so the report is unloaded
        // before the message instead of being left half filled.
        DataReport1().Unload();
        ui::prompts().msgBox(u"Cancelled Transaction"_s, ui::vbExclamation, u"Select Transaction"_s);
    }
}

} // namespace qb
