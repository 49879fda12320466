/*
 * Prints the invoice, credit note or internal document of a transaction on the till receipt or the
 * three-levy layout. Both entry points run the same printInvoice inside RunTrappedDocument. It
 * reads the stored header, decides the kind of document from it, adds the lines up per charge, and
 * then fills the shared layout's header, detail source and footer. The kind steers the titles, the
 * signs of the amounts, the party shown and the captions.
 */
#include "workorders/WorkOrderInvoiceSlips.h"

#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::WorkOrderSlips {

namespace {

// The values index the two title arrays in printInvoice, so a new or moved entry needs the same
// change in both.
enum class Kind { SupplierCredit, CustomerCredit, InternalSupplier, TaxInvoice };

// One printed row: the sums of the lines that share a charge code. The amounts keep their stored
// sign, and printInvoice reverses them where the kind asks for it.
struct InvoiceRateGroup {
    QString rateCode;
    Currency quantity;
    Currency inclusive;
    Currency tax;
    QString description;
};

// The fields of the window's work order the documents read; empty without one.
struct WorkOrderFields {
    std::int32_t number = 0;
    QString type;
    QString custCode;
    QString customerDescription;
    QString itemDescription;
};

// Copies the fields once, so the code after it needs no null check on the window's work order.
WorkOrderFields fieldsOf(const WorkOrderDocumentContext& context)
{
    WorkOrderFields f;
    if (const clsWorkOrder* wo = context.WorkOrder) {
        f.number = wo->WONumber();
        f.type = wo->WOType();
        f.custCode = wo->CustCode();
        f.customerDescription = wo->CustomerDescription();
        f.itemDescription = wo->ItemDescription();
    }
    return f;
}

QString text(const db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"STRING"_s).toString();
}
// Gives the stored text unchanged, and an empty one for null.
QString stored(const db::Recordset& rs, const QString& column)
{
    const Variant v = rs.value(column);
    return v.isNull() ? QString() : v.toString();
}
Currency money(const db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"CURRENCY"_s).toCurrency();
}
std::int32_t number(const db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"LONG"_s).toInt32();
}
QString amountText(Currency value) { return Variant(value).toString(); }

// The document with the user of its shift. A missing shift or user leaves the name empty.
db::RecordsetPtr openHeader(std::int32_t transactionId, std::int32_t woNumber)
{
    // A nonzero transactionId picks the document itself; with 0 the search is by TableNum, which
    // holds the work order's number. The caller reads just the first row returned.
    return OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Username FROM TransactionHeader LEFT JOIN (TransactionShift LEFT JOIN Users "
        u"ON TransactionShift.UserID = Users.UserID) ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber "
        u"WHERE "_s +
            (transactionId != 0 ? u"TransactionHeader.ID = "_s + SqlNumber(transactionId)
                                : u"TransactionHeader.TableNum = "_s + SqlNumber(woNumber)),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The lines added up per charge, in the order the charges first appear, with the discount total.
// A line whose charge is gone is kept under its own remark (or code).
std::vector<InvoiceRateGroup> readGroups(std::int32_t id, bool internal, Currency& discountTotal)
{
    // The left join keeps lines whose code no longer exists in Rates, and ordering by line ID is
    // what fixes the order of the groups.
    const db::RecordsetPtr lines = OpenCompanyRecordset(
        u"SELECT Rates.Rate AS RRate, Qty, InclAmount, Rates.Description AS RateDescription, Remark, TaxPerc, "
        u"Discount, TransactionLines.Rate AS TRate FROM TransactionLines LEFT JOIN Rates ON TransactionLines.Rate = "
        u"Rates.Code WHERE TransID = "_s +
            SqlNumber(id) + u" ORDER BY TransactionLines.ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<InvoiceRateGroup> groups;
    for (; !lines->eof(); lines->moveNext()) {
        const Currency incl = money(*lines, u"InclAmount"_s);
        const Currency perc = money(*lines, u"TaxPerc"_s);
        // Each line's discount is raised by its tax percentage and rounded to cents before it is
        // added, so the total is a sum of rounded amounts. A result that cannot be parsed counts
        // as zero.
        discountTotal += Currency::parse(AddPercentage(money(*lines, u"Discount"_s), perc))
                             .value_or(Currency())
                             .roundedAwayFromZero(2);
        // Takes the tax back out of the inclusive amount. For 10.00 at 15% this is 1000 / 115 =
        // 8.6957, rounded to 8.70, and the tax below becomes 1.30. On an internal work order the
        // whole amount is exclusive and the tax is zero.
        const Currency exclusive =
            internal ? incl
                     : Currency::fromDouble(100.0 * incl.toDouble() / (100.0 + perc.toDouble())).roundedAwayFromZero(2);
        // Subtracting, instead of calculating the tax on its own, makes exclusive and tax add up
        // to the inclusive amount exactly.
        const Currency tax = incl - exclusive;
        const QString code = stored(*lines, u"TRate"_s);
        QString description = text(*lines, u"RateDescription"_s);
        // The test is for null, not for empty text: a charge that exists with an empty description
        // keeps it. Otherwise the line's remark is used, and the trimmed code when there is no
        // remark.
        if (lines->value(u"RateDescription"_s).isNull()) {
            const QString remark = text(*lines, u"Remark"_s);
            description = remark.isEmpty() ? code.trimmed() : remark;
        }
        const Currency qty = money(*lines, u"Qty"_s);
        // Codes are compared as stored, without trimming, and null codes share the group of the
        // empty code. New groups go to the end, which keeps the order of first appearance.
        auto found =
            std::find_if(groups.begin(), groups.end(), [&](const InvoiceRateGroup& g) { return g.rateCode == code; });
        if (found != groups.end()) {
            found->quantity += qty;
            found->inclusive += incl;
            found->tax += tax;
            // When lines of one charge have different texts, the last line's text is printed.
            found->description = description;
        } else {
            groups.push_back({code, qty, incl, tax, description});
        }
    }
    lines->close();
    return groups;
}

// Fills and prints one document; errors are left to the caller's RunTrappedDocument. The header is
// read before the layout is touched because the kind of document decides the title.
void printInvoice(const WorkOrderDocumentContext& context, std::int32_t transactionId, DocumentLayout layout)
{
    const bool till = layout == DocumentLayout::TillReceipt;
    const WorkOrderFields wo = fieldsOf(context);
    const bool internal = wo.type == WorkOrderType::Internal;
    const db::RecordsetPtr lines = NewDocumentLines(DocumentLines::MoneyDocument);
    const db::RecordsetPtr header = openHeader(transactionId, wo.number);
    // Nothing has been put on the layout yet, so both sources are closed and the Error leads to
    // the cancelled message.
    if (header->eof()) {
        header->close();
        lines->close();
        throw Error(err::AdoNoCurrentRecord, u"Either BOF or EOF is True, or the current record has been deleted."_s);
    }
    const db::Recordset& h = *header;
    const std::int32_t tt = number(h, u"TransactionType"_s);
    const bool supplier = !text(h, u"SuppCode"_s).isEmpty();
    // Type 7 is a credit note, to a supplier when SuppCode is filled and otherwise to a customer.
    // Type 21 counts as internal just with a supplier; without one it prints as a tax invoice,
    // like the remaining types.
    const Kind kind = tt == 7                ? (supplier ? Kind::SupplierCredit : Kind::CustomerCredit)
                      : tt == 21 && supplier ? Kind::InternalSupplier
                                             : Kind::TaxInvoice;
    // Both arrays follow the order of Kind and differ just in the title for InternalSupplier.
    static const QString tillTitles[] = {u"SUPPLIER"_s, u"CREDIT NOTE"_s, u"INTERNAL SUPPLIER"_s, u"TAX INVOICE"_s};
    static const QString levyTitles[] = {u"SUPPLIER"_s, u"CREDIT NOTE"_s, u"INTERNAL MAINTENANCE"_s, u"TAX INVOICE"_s};
    const int k = static_cast<int>(kind);
    report::DataReport& r = BeginDocument(layout, u"Document Print : "_s + stored(h, u"DocumentNum"_s),
                                          TaxNumberForm::A, till ? tillTitles[k] : levyTitles[k]);
    BindDocumentLines(r, DocumentLines::MoneyDocument);

    Currency discountTotal, taxTotal;
    // Uses the ID from the header row, since transactionId may be 0 when the document was found by
    // work order.
    const std::vector<InvoiceRateGroup> groups = readGroups(number(h, u"ID"_s), internal, discountTotal);
    const bool negated = kind != Kind::TaxInvoice;
    for (const InvoiceRateGroup& g : groups) {
        // A group of 115.00 with 15.00 tax prints as -115.00 and -15.00 on a credit note, and as
        // -115.00 with zero tax on an internal supplier document. The quantity keeps its stored
        // sign.
        const Currency tax = kind == Kind::InternalSupplier ? Currency() : negated ? -g.tax : g.tax;
        AddMoneyDocumentLine(*lines, amountText(g.quantity), g.description, amountText(tax),
                             amountText(negated ? -g.inclusive : g.inclusive));
        // Adds the tax before any sign change; the footer applies its own sign by kind.
        taxTotal += g.tax;
    }

    const auto set = [&r](const char16_t* name, const QString& caption) {
        SetFooterCaption(r, QString::fromUtf16(name), caption);
    };
    const auto hide = [&r](const char16_t* name) { HideFooterControl(r, QString::fromUtf16(name)); };
    const QString custCode = stored(h, u"CustCode"_s);
    const QString suppCode = stored(h, u"SuppCode"_s);
    const bool supplierParty = kind == Kind::SupplierCredit || kind == Kind::InternalSupplier;
    // A supplier document has no customer tax number, so that label and its heading are blanked.
    // The customer branch sets no payment heading and leaves the layout's own caption there.
    if (supplierParty) {
        set(u"lblCustomerH", kind == Kind::SupplierCredit ? u"Supplier"_s : u"Internal"_s);
        set(u"lblCustomer", suppCode + u" - "_s + GetSupplierDescription(suppCode));
        set(u"lblPaymentDueH", u"Payment"_s);
        set(u"lblCustTaxNumH", QString());
        set(u"lblCustTaxNum", QString());
    } else {
        set(u"lblCustomerH", u"Customer"_s);
        set(u"lblCustomer",
            custCode + u" - "_s +
                (!wo.customerDescription.isEmpty() ? wo.customerDescription : GetCustomerDescription(custCode)));
        set(u"lblCustTaxNum", GetCustomerExemptRef(custCode));
    }
    const std::int32_t tableNum = number(h, u"TableNum"_s);
    // A document with table number 0 belongs to no work order, and the caption stays as it is on
    // the layout.
    if (tableNum != 0)
        set(u"lblTableTrnDesc", u"WO - "_s + QString::number(tableNum) + u" "_s + wo.itemDescription);
    hide(u"lblItemH");
    hide(u"lblItem");
    if (till) {
        set(u"lblPaymentNumber2H", u"Order Number :"_s);
        set(u"lblPaymentNumber2", context.OrderNum);
    }

    const Variant pt = h.value(u"PaymentType"_s);
    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    // Shared by the two cases that print as cash, where the customer has nothing to sign for.
    const auto cash = [&] {
        set(u"lblPaymentType", u"Cash"_s);
        hide(u"lblSignature");
        hide(u"lblLine");
    };
    // Type 0 is cash. Type 1 is on account, with a signature row, unless the work order's customer
    // is the cash sales account, which prints as cash. With null or another type the payment and
    // signature controls are left alone.
    if (!pt.isNull() && pt.toInt32() == 0) {
        cash();
    } else if (!pt.isNull() && pt.toInt32() == 1) {
        if (wo.custCode != cashSales) {
            set(u"lblPaymentType", u"On Account"_s);
            set(u"lblSignature", u"Signature"_s);
            set(u"lblLine", SignatureDashes());
        } else {
            cash();
        }
    }

    set(u"lblDiscount", discountTotal.toFixed(2));
    // The sign change here follows the party, not the line amounts: supplier documents reverse
    // Price1, while a customer credit note shows it as stored. A value of 1234.5 prints as
    // 1,234.50.
    const Currency due = money(h, u"Price1"_s);
    set(u"lblPaymentDue", vbFormat(Variant(supplierParty ? -due : due), u"##,##0.00"_s));
    // This code sets a tax total on the till receipt alone. A supplier credit shows it negated and
    // an internal supplier document shows zero, to match its lines.
    if (till) {
        const Currency shown = kind == Kind::SupplierCredit     ? -taxTotal
                               : kind == Kind::InternalSupplier ? Currency()
                                                                : taxTotal;
        set(u"lblTaxTotal", shown.toFixed(2));
    }
    set(u"lblPaymentDate", NzTyped(h.value(u"PaymentDate"_s), u"DATE"_s).toString());
    set(u"lblUser", stored(h, u"Username"_s));
    set(u"lblDate", vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(u"lblTime", vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(u"lblShiftNumber", stored(h, u"ShiftNumber"_s));
    // The till receipt words its number and date captions by kind; the three-levy layout uses the
    // invoice wording for every kind.
    if (till) {
        const bool credit = kind == Kind::SupplierCredit || kind == Kind::CustomerCredit;
        set(u"lblDocumentNumCaption", credit                           ? u"Credit Note # :"_s
                                      : kind == Kind::InternalSupplier ? u"Internal Maint # :"_s
                                                                       : u"Invoice # :"_s);
        set(u"lblPaymentDateH", credit                           ? u"Credit Note Date :"_s
                                : kind == Kind::InternalSupplier ? u"Date :"_s
                                                                 : u"Invoice Date :"_s);
    } else {
        set(u"lblDocumentNumCaption", u"Invoice Number :"_s);
        set(u"lblPaymentDateH", u"Invoice Date"_s);
    }
    set(u"lblDocumentNum", stored(h, u"InvoiceNum"_s));
    set(u"lblDiscountH", wo.type == WorkOrderType::Supplier || internal
                             ? u"Discount(0.00%)"_s
                             : u"Discount("_s + stored(h, u"DiscountPerc"_s) + u"%)"_s);
    // An invoice document shows no payment received and no change, so these controls are hidden
    // for every kind.
    for (const char16_t* name : {u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChangeH", u"lblChange"})
        hide(name);
    if (till)
        hide(u"lineTotal");
    set(u"lblNote", DocumentNote());
    // The last read through h is above; h refers to this recordset, so a new field must be read
    // before this line.
    header->close();

    // Without lines the header and footer still print.
    if (groups.empty()) {
        // Replaces the detail binding made earlier, so it has to come after BindDocumentLines. The
        // null source makes PrintDocument keep the empty one set here, and since that call closes
        // just the lines it is given, the unused source is closed separately.
        UseNoDocumentLines(r, layout);
        PrintDocument(r, context, nullptr);
        lines->close();
    } else {
        PrintDocument(r, context, lines);
    }
}

}   // namespace

void PrintInvoiceDocument(const WorkOrderDocumentContext& context, std::int32_t transactionId)
{
    // The trap and printInvoice must name the same layout, because on an Error the trap unloads
    // the one it was given.
    RunTrappedDocument(DocumentLayout::TillReceipt,
                       [&] { printInvoice(context, transactionId, DocumentLayout::TillReceipt); });
}

void PrintInvoiceDocumentGhanaVAT(const WorkOrderDocumentContext& context, std::int32_t transactionId)
{
    // Same document on the three-levy layout, which is also the one unloaded after an Error.
    RunTrappedDocument(DocumentLayout::ThreeLevy,
                       [&] { printInvoice(context, transactionId, DocumentLayout::ThreeLevy); });
}

}   // namespace qb::WorkOrderSlips
