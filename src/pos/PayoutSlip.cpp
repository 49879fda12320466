/*
 * Decides which paper a till pay-out produces and fills the shared till layout when it is a slip.
 * PrintPayoutSlip takes the shared DataReport1 layout, has FillPayoutSlip write the captions and
 * bind the lines through an in-memory recordset, and then sends it to the printer. The caption
 * choices hang on the position in the payment-type list, and the figures come partly from the
 * window's texts and partly from the line collection. Because the layout is shared, a failed fill
 * has to unload it before the error travels on.
 */
#include "pos/PayoutSlip.h"

#include "bookings/AddCostCollections.h"
#include "contracts/creditnote/ContractCreditNote.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }

} // namespace

// The slip-printer option wins over the choice. With it off, Account gives true, and so does Cash
// with CashSalesAccount, while Cash with SupplierCash gives false.
bool PrintsPayoutCreditNote(bool posToSlipPrinter, PayoutChoice choice, PayoutKind cashOption)
{
    if (posToSlipPrinter)
        return false;
    return choice == PayoutChoice::Account ||
           (choice == PayoutChoice::Cash && cashOption == PayoutKind::CashSalesAccount);
}

// The supplier and in-house cases are picked out first and the rest fall through to the tax credit
// note, so Account and Cash with CashSalesAccount both end there.
QString PayoutSlipTitle(PayoutChoice choice, PayoutKind cashOption)
{
    if (choice == PayoutChoice::Cash && cashOption == PayoutKind::SupplierCash)
        return u"SUPPLIER PAYMENT"_s;
    if (choice == PayoutChoice::SupplierAccount)
        return u"SUPPLIER INVOICE"_s;
    if (choice == PayoutChoice::InHouseGroup)
        return u"INTERNAL GOODS RETURN"_s;
    return u"TAX CREDIT NOTE"_s;
}

POSConsolidatedCreditNoteParameters PayoutCreditNoteParameters(const QString& number, std::int32_t id,
                                                               const QString& shiftNumber, const QString& custCode)
{
    POSConsolidatedCreditNoteParameters p;
    p.InvoiceNumber = number;
    p.TrnId = id;
    p.ShiftNumber = shiftNumber;
    p.CustCode = custCode;
    return p;
}

void FillPayoutSlip(report::DataReport& r, const PayoutSlipTexts& t, collReservationAddCosts& lines)
{
    FillReceiptCompanyLines(r, u"Fax :"_s, u"VAT :"_s);
    set(r, u"lblTitle"_s, t.Title);
    // The rule is placed 65 units above the bottom of the header (3435 - 3370), so the two values
    // have to be changed together.
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;

    // The rows live in memory and every field is text, so numbers are formatted before they go in.
    // The field names here must match the dataField values bound to the detail controls below.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Qty"_s, db::DataType::Char, 15);
    rs->appendField(u"ItemDesc"_s, db::DataType::Char, 50);
    rs->appendField(u"Price"_s, db::DataType::Char, 30);
    rs->appendField(u"TAX"_s, db::DataType::Char, 30);
    rs->open();
    for (const AddCostPtr& line : lines) {
        rs->addNew();
        rs->setValue(u"Qty"_s, Variant(PlainNumber(line->Qty())));
        // A line without a rate still prints, with an empty code before the dash.
        const QString code = line->Rate() ? line->Rate()->Code() : QString();
        // Cut to the 50 characters the field was declared with: a six-character code and the
        // three-character separator leave 41 for the description.
        rs->setValue(u"ItemDesc"_s, Variant((code + u" - "_s + line->Description()).left(50)));
        rs->setValue(u"Price"_s, Variant(PlainNumber(line->Amount())));
        // The tax is the difference between the inclusive and exclusive amounts, so 115.00 with
        // 100.00 exclusive shows 15 of tax.
        rs->setValue(u"TAX"_s, Variant(PlainNumber(line->Amount() - line->Excl())));
        rs->update();
    }
    report::Section& detail = r.Sections(u"Detail"_s);
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"ItemDesc"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;

    set(r, u"lblPaymentType"_s, t.CashbookDescription.isEmpty() ? t.PaymentTypeText : t.CashbookDescription);
    const PayoutEntries& e = t.Entries;
    const QString cashCustomer = e.CashSearchCode + u" - "_s + e.CashSearchDesc;
    // Writes the captions that vary with the payment type in one go, so a new case has to decide
    // on all five.
    const auto block = [&r](const QString& trnDesc, const QString& itemH, const QString& item, const QString& customer,
                            const QString& documentCaption) {
        set(r, u"lblTableTrnDesc"_s, trnDesc);
        set(r, u"lblItemH"_s, itemH);
        set(r, u"lblItem"_s, item);
        set(r, u"lblCustomer"_s, customer);
        set(r, u"lblDocumentNumCaption"_s, documentCaption);
    };
    // Blanks both the tax number and its heading. The account customer case leaves this out
    // because it prints a real number.
    const auto noTaxNumber = [&r] {
        set(r, u"lblCustTaxNum"_s, QString());
        set(r, u"lblCustTaxNumH"_s, QString());
    };
    // Positions: 0 cash, 1 card, 2 cheque, 3 bank account, 4 account customer, 5 supplier cash, 6
    // supplier account. Any other value, including the default -1, leaves these captions as the
    // layout has them.
    switch (t.Position) {
    case 0:
        block(u"Cash Transaction"_s, QString(), QString(), cashCustomer, u"Credit Note :"_s);
        noTaxNumber();
        break;
    case 1:
        block(t.CardType + u" - Transaction"_s, u"Card #"_s, t.PaymentNumber, cashCustomer, u"Credit Note :"_s);
        noTaxNumber();
        break;
    case 2:
    case 3:
        block(t.BankType + u" - Transaction"_s, t.Position == 2 ? u"Cheque #"_s : u"Account #"_s, t.PaymentNumber,
              cashCustomer, u"Credit Note :"_s);
        noTaxNumber();
        break;
    case 4:
        // This case also replaces the payment type written before the switch, so that general
        // caption must stay ahead of it.
        block(u"Account Customer"_s, u"Account #"_s, e.CCSearchCode, e.CCDescription, u"Credit Note :"_s);
        set(r, u"lblCustTaxNum"_s, GetCustomerExemptRef(e.CCSearchCode));
        set(r, u"lblPaymentReceived"_s, u"0.00"_s);
        set(r, u"lblPaymentType"_s, u"Account"_s);
        break;
    case 5:
        set(r, u"lblCustomerH"_s, u"Supplier"_s);
        block(u"Supplier Cash"_s, u"Account #"_s, e.CashSearchCode, e.CashSearchDesc, u"Supplier :"_s);
        noTaxNumber();
        break;
    case 6:
        set(r, u"lblCustomerH"_s, u"Supplier"_s);
        block(u"Supplier Account"_s, u"Account #"_s, e.AccSuppCode, e.AccSuppDesc, u"Supplier :"_s);
        noTaxNumber();
        break;
    default:
        break;
    }

    set(r, u"lblPaymentDueH"_s, u"Payout Amount :"_s);
    set(r, u"lblPaymentDue"_s, t.PayoutAmount);
    set(r, u"lblTaxTotal"_s, (lines.TotalInc() - lines.TotalExcl()).toFixed(2));
    // These controls belong to a sale, where money is received and change given, and are hidden on
    // a pay-out.
    for (const char16_t* name : {u"lblPaymentReceivedH", u"lineTotal", u"lblChangeH", u"lblDiscount", u"lblNote"})
        r.object(QString::fromUtf16(name)).visible = false;
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblDate"_s, vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber"_s, t.ShiftNumber);
    set(r, u"lblDocumentNum"_s, t.DocumentNumber);
    // Handed over once all rows are added; the report shares ownership of the recordset, which
    // outlives this function's own pointer.
    r.setDataSource(rs);
}

// Printing starts after the fill has succeeded. An error during the fill unloads the layout and
// reaches the caller.
void PrintPayoutSlip(const PayoutSlipTexts& texts, collReservationAddCosts& lines, const QString& printer)
{
    report::DataReport& r = DataReport1();
    try {
        FillPayoutSlip(r, texts, lines);
    } catch (...) {
        // A half-filled layout is never printed: the next slip starts from its design.
        r.Unload();
        throw;
    }
    PrintReportOnPrinter(r, printer);
}

} // namespace qb
