/*
 * Writes the texts of the till receipts into the named objects of a report and sends it to a
 * printer. Each slip's fill function sets its own labels, has FillTillSlipTender write the payment
 * type and numbers, and leaves the common header, dates and document number to FillTillSlipFrame.
 * The frame writes its captions whatever was there, so a slip that wants another caption sets it
 * after the frame. The print functions choose the report layout, fill it and then print it. The
 * texts come from the caller, except that the deposit slip loads its booking and contract by
 * number.
 */
#include "pos/TillSlips.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "documents/DataReport3.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "pos/ReceiptReversal.h"
#include "pos/SaleTender.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }
void hide(report::DataReport& r, const QString& name) { r.object(name).visible = false; }
QString shortDate(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"Short Date"_s); }

} // namespace

void FillTillSlipFrame(report::DataReport& r, const TillSlipFrame& f)
{
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT :"_s);
    set(r, u"lblTitle"_s, f.Title);
    // The two heights belong together: the rule at 3370 lies 65 units above the bottom of a header
    // 3435 high, so a change to one needs the other.
    r.Sections(u"ReportHeader"_s).height = 3435;
    if (f.HasRules)
        r.object(u"Line1"_s).top = 3370;
    r.Sections(u"Detail"_s).visible = false;
    // LineDetails is touched only under HasRules, like Line1 above, since a layout without rules
    // has neither object.
    if (f.HasRules)
        hide(r, u"LineDetails"_s);
    set(r, u"lblCustTaxNumH"_s, QString());
    set(r, u"lblCustTaxNum"_s, QString());
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblPaymentDate"_s, shortDate(f.PaymentDate));
    set(r, u"lblDate"_s, shortDate(clock::today()));
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber"_s, f.ShiftNumber);
    set(r, u"lblDocumentNumCaption"_s, u"Receipt Number :"_s);
    set(r, u"lblDocumentNum"_s, f.DocumentNumber);
    // Everything on the slip is a caption, so the report is bound to a source without rows.
    SetEmptyDatasource(r);
}

void FillTillSlipTender(report::DataReport& r, const TillSlipTender& t)
{
    set(r, u"lblPaymentType"_s, t.CashbookDescription.isEmpty() ? t.PaymentTypeText : t.CashbookDescription);
    // Cash has no number fields, so only the payment type is written for it. The check also keeps
    // the cast below to the tenders that have captions, and callers pass 0 on purpose to print no
    // numbers.
    if (t.Tender < 1 || t.Tender > 3)
        return;
    const TenderFieldCaptions captions = SaleTender::FieldCaptions(static_cast<Tender>(t.Tender));
    set(r, u"lblPaymentNumber1H"_s, captions.first);
    set(r, u"lblPaymentNumber1"_s, t.PaymentNumber);
    // A cheque has just the one number; card and transfer go on to print their type in the second
    // field.
    if (t.Tender == 2)
        return;
    set(r, u"lblPaymentNumber2H"_s, captions.second);
    set(r, u"lblPaymentNumber2"_s, t.Tender == 1 ? t.CardType : t.BankType);
}

std::int32_t GetBookingGroupNumber(std::int32_t bookingNumber)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return booking.GroupNumber();
}

std::int32_t GetBookingContractID(std::int32_t bookingNumber)
{
    clsReservation booking;
    booking.LoadFromId(bookingNumber);
    return booking.ContractID();
}

QString GetContractDescription(std::int32_t contractNumber)
{
    clsGroupReservation contract;
    contract.LoadFromId(contractNumber);
    // A number still 0 after the load means the contract was not found.
    return contract.Number() != 0 ? contract.Description() : QString();
}

void FillDepositSlip(report::DataReport& r, const DepositSlipTexts& t)
{
    set(r, u"lblCustomer"_s, t.CustomerText);
    set(r, u"lblCustomerH"_s, u"Customer"_s);
    FillTillSlipTender(r, t.Tender);
    // The contract is the group number of the deposit's booking. With group 4217 and contract ID 3
    // the slip shows "4217 - " and the description, then "3/4217" as the item.
    const std::int32_t contract = GetBookingGroupNumber(t.DepositBooking);
    set(r, u"lblTableTrnDesc"_s, QString::number(contract) + u" - "_s + GetContractDescription(contract));
    set(r, u"lblItemH"_s, u"Contract/Vol"_s);
    set(r, u"lblItem"_s, QString::number(GetBookingContractID(t.DepositBooking)) + u'/' + QString::number(contract));
    set(r, u"lblPaymentDue"_s, t.PaymentDue);
    set(r, u"lblPaymentReceived"_s, t.PaymentReceived);
    set(r, u"lblChange"_s, t.Change);
    hide(r, u"lblSignature"_s);
    hide(r, u"lblLine"_s);
    if (BusinessType() == business::SelfStorage) {
        set(r, u"lblTaxTotalH"_s, u"Vat Total :"_s);
        hide(r, u"lblDiscountH"_s);
        hide(r, u"lblDiscount"_s);
    }
    // HasRules is left at its default of true, so the report passed in must be a layout that has
    // both rule lines.
    FillTillSlipFrame(r, {u"DEPOSIT RECEIPT"_s, t.PaymentDate, t.ShiftNumber, t.DocumentNumber});
}

void PrintDepositSlip(const DepositSlipTexts& texts, const QString& printer)
{
    report::DataReport& r = DataReport1();
    FillDepositSlip(r, texts);
    PrintReportOnPrinter(r, printer);
}

void FillDepartureSlip(report::DataReport& r, const DepartureSlipTexts& t, bool hasRules)
{
    // Splits at the first " - ", whose length is the 3 skipped below: "C100 - Smith" gives C100
    // and Smith. Text without the separator is printed whole as the code, with an empty
    // description.
    const qsizetype dash = t.CustomerText.indexOf(u" - "_s);
    const QString code = dash < 0 ? t.CustomerText : t.CustomerText.left(dash);
    const QString description = dash < 0 ? QString() : t.CustomerText.mid(dash + 3);
    set(r, u"lblTableTrnDescH"_s, u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc"_s, description);
    set(r, u"lblCustomerH"_s, u"Cust Code : "_s);
    set(r, u"lblCustomer"_s, code);
    set(r, u"lblItemH"_s, u"Contract Vol"_s);
    set(r, u"lblItem"_s, t.ContractNumber);
    // Tender 0 makes the filler stop after the payment type, so a card or cheque number held by
    // the caller is not printed here.
    FillTillSlipTender(r, {0, t.Tender.CashbookDescription, t.Tender.PaymentTypeText, {}, {}, {}});
    set(r, u"lblPaymentDue"_s, t.PaymentDue);
    set(r, u"lblPaymentReceived"_s, t.PaymentReceived);
    set(r, u"lblChange"_s, t.Change);
    for (const QString& name : {u"lblDiscountH"_s, u"lblDiscount"_s, u"lblSignature"_s, u"lblLine"_s,
                                u"lblTaxTotalH"_s, u"lblNote"_s})
        hide(r, name);
    FillTillSlipFrame(r, {u"RECEIPT"_s, t.PaymentDate, t.ShiftNumber, t.DocumentNumber, hasRules});
}

void PrintDepartureSlip(const DepartureSlipTexts& texts, const QString& printer)
{
    const bool ghana = Parameters() && Parameters()->UseGhanaVAT();
    report::DataReport& r = ghana ? DataReport3() : DataReport1();
    // The rules flag must follow the layout chosen above: DataReport3 has no rule lines to move or
    // hide.
    FillDepartureSlip(r, texts, !ghana);
    PrintReportOnPrinter(r, printer);
}

void FillNegativeReceiptSlip(report::DataReport& r, const NegativeReceiptSlipTexts& t)
{
    set(r, u"lblTableTrnDescH"_s, u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc"_s, t.CustDescription);
    set(r, u"lblCustomerH"_s, u"Cust Code : "_s);
    set(r, u"lblCustomer"_s, t.CustCode);
    set(r, u"lblItemH"_s, u"Receipt: "_s);
    set(r, u"lblItem"_s, t.ReceiptNumber);
    // PaymentText goes in the place of the cash-book description, so the filler's own fallback
    // prints "Cash" when it is empty.
    FillTillSlipTender(r, {0, t.PaymentText, u"Cash"_s, {}, {}, {}});
    set(r, u"lblPaymentDueH"_s, u"Receipt Refunded : "_s);
    set(r, u"lblPaymentDue"_s, t.SplitReceiptTotal);
    // A reversal shows one amount, the receipt refunded, so received and change go with their
    // headings. The signature and its line are not in this list, unlike on the departure slip.
    for (const QString& name : {u"lblPaymentReceivedH"_s, u"lblPaymentReceived"_s, u"lblChangeH"_s, u"lblChange"_s,
                                u"lblDiscountH"_s, u"lblDiscount"_s, u"lblTaxTotalH"_s, u"lblNote"_s})
        hide(r, name);
    // The frame has to come before the last caption below, because it writes "Receipt Number :"
    // into the same label.
    FillTillSlipFrame(r, {u"NEGATIVE RECEIPT"_s, t.PaymentDate, t.ShiftNumber,
                          ReceiptReversal::NegativeReceiptNumber(t.ReceiptNumber)});
    set(r, u"lblDocumentNumCaption"_s, u"Negative Receipt :"_s);
}

void PrintNegativeReceiptSlip(const NegativeReceiptSlipTexts& texts, const QString& printer)
{
    report::DataReport& r = DataReport1();
    FillNegativeReceiptSlip(r, texts);
    PrintReportOnPrinter(r, printer);
}

} // namespace qb
