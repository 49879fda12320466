#include "pos/AccommodationSlips.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "items/clsItem.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "pos/CounterReceiptSlips.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t FrontDeskRole = 4;

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }
void show(report::DataReport& r, const QString& name, bool visible) { r.object(name).visible = visible; }
QString shortDate(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"Short Date"_s); }
bool selfStorage() { return BusinessType() == business::SelfStorage; }

// The header's measures and title, which self storage gives room for.
void placeHeader(report::DataReport& r, int storageHeight, int otherHeight, int storageLine, int otherLine)
{
    r.Sections(u"ReportHeader"_s).height = selfStorage() ? storageHeight : otherHeight;
    r.object(u"Line1"_s).top = selfStorage() ? storageLine : otherLine;
    if (selfStorage())
        set(r, u"lblTitle"_s, u"RECEIPT"_s);
}

// The footer lines both receipts fill alike.
void fillFooter(report::DataReport& r, const TillSlipTender& tender, const QDate& paymentDate, const QString& shift,
                const QString& documentNumber)
{
    FillTillSlipTender(r, tender);
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblPaymentDate"_s, shortDate(paymentDate));
    set(r, u"lblDate"_s, shortDate(clock::today()));
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber"_s, shift);
    set(r, u"lblDocumentNumCaption"_s, u"Receipt Number :"_s);
    set(r, u"lblDocumentNum"_s, documentNumber);
}

void addLine(db::Recordset& rs, const QString& qty, const QString& description, Currency price)
{
    rs.addNew();
    rs.setValue(u"Qty"_s, Variant(qty.left(8)));
    rs.setValue(u"ItemDesc"_s, Variant(description.left(100)));
    rs.setValue(u"Price"_s, Variant(*Currency::parse(price.toFixed(2))));
    rs.update();
}

} // namespace

db::RecordsetPtr BuildSlipLines(report::DataReport& r, const PayableItems& model)
{
    const std::shared_ptr<db::Recordset> rs = NewReceiptLineSet();
    for (const PayableItem& payable : model.Items)
        for (const PayableBooking& b : payable.Bookings) {
            if (b.AllocatedTotal <= Currency())
                continue;
            clsReservation booking;
            booking.LoadFromId(b.BookingNumber);
            clsItem item;
            item.LoadFromId(booking.ItemCode());
            Currency rent = b.AllocatedTotal;
            for (const BookingChargeLine& line : b.Charges)
                if (line.AllocatedAmount > Currency())
                    rent -= line.AllocatedAmount;
            addLine(*rs, u"1x"_s,
                    item.Code() + u" - "_s + item.Description() + u" (Reservation : "_s +
                        QString::number(booking.BookingNumber()) + u")"_s,
                    rent);
            for (const BookingChargeLine& line : b.Charges) {
                if (line.AllocatedAmount <= Currency())
                    continue;
                for (const auto& cost : booking.AddCosts()) {
                    const clsRate* rate = cost->Rate();
                    if (!rate || rate->Code() != line.RateCode)
                        continue;
                    addLine(*rs, cost->Qty().toString() + u"x"_s, rate->Code() + u" - "_s + rate->Description(),
                            line.AllocatedAmount);
                    break;
                }
            }
        }
    BindReceiptLines(r);
    show(r, u"lblNote"_s, false);
    r.setDataSource(rs);
    return rs;
}

void FillPaymentSlip(report::DataReport& r, const PaymentSlipTexts& t, const PayableItems& model)
{
    const clsParameters& p = *Parameters();
    r.title = u"Receipt : "_s + t.DocumentNumber;
    FillReceiptCompanyLines(r, u"Fax : "_s, selfStorage() ? u"Vat : "_s : u"VAT : "_s);
    placeHeader(r, 3435, 3060, 3370, 2966);

    const bool detailed = p.DetailedOpenItem();
    r.Sections(u"Detail"_s).visible = detailed;
    if (detailed)
        BuildSlipLines(r, model);
    else
        SetEmptyDatasource(r);
    show(r, u"LineDetails"_s, detailed);

    show(r, u"lblTableTrnDescH"_s, false);
    set(r, u"lblCustomer"_s, t.CustCode + u" - "_s + t.CustDescription);
    set(r, u"lblCustTaxNumH"_s, QString());
    set(r, u"lblCustTaxNum"_s, QString());
    set(r, u"lblItem"_s, t.ItemCaption.trimmed());
    set(r, u"lblPaymentDue"_s, t.PaymentDue);
    Currency tax;
    if (selfStorage()) {
        set(r, u"lblTaxTotalH"_s, u"Vat Total :"_s);
        show(r, u"lblDiscountH"_s, false);
        show(r, u"lblDiscount"_s, false);
        const std::optional<Currency> due = Currency::parse(t.PaymentDue.trimmed());
        if (p.TaxAllow() && due)
            tax = *due - *due / (Currency::fromInt(100) + p.TaxPercentage()) * 100;
    }
    set(r, u"lblTaxTotal"_s, tax.toFixed(2));
    set(r, u"lblPaymentReceived"_s, t.PaymentReceived);
    // Change not handed back stays with the customer as unallocated funds, and the receipt says so.
    const bool keptAsFunds = !t.ChangeGiven && Currency::parse(t.Change.trimmed()).value_or(Currency()) != Currency();
    if (t.ChangeGiven || keptAsFunds)
        set(r, u"lblChange"_s, t.Change);
    if (keptAsFunds)
        set(r, u"lblChangeH"_s, UnallocatedCaption);
    for (const QString& name : {u"lblChange"_s, u"lblChangeH"_s, u"lineTotal"_s})
        show(r, name, t.ChangeGiven || keptAsFunds);
    ShowAmountPaid(r, model.TotalAllocated.toFixed(2));
    fillFooter(r, t.Tender, t.PaymentDate, t.ShiftNumber, t.DocumentNumber);
}

void PrintPaymentSlip(const PaymentSlipTexts& texts, const PayableItems& model)
{
    report::DataReport& r = DataReport1();
    FillPaymentSlip(r, texts, model);
    PrintReportOnRolePrinter(r, FrontDeskRole);
}

void FillPrePaymentSlip(report::DataReport& r, const PrePaymentSlipTexts& t)
{
    r.title = u"Receipt : "_s + t.DocumentNumber;
    const db::RecordsetPtr company =
        OpenCompanyRecordset(u"SELECT Address1, Address2, Address3, Address4,CompanyName, Tel, Fax, TaxNumber FROM Parameter"_s,
                             db::CursorType::Static, db::LockType::ReadOnly);
    if (!company->eof()) {
        const auto text = [&company](const QString& field) {
            return NzTyped(company->value(field), u"STRING"_s).toString();
        };
        set(r, u"lblCompanyName"_s, text(u"CompanyName"_s));
        for (int i = 1; i <= 4; ++i)
            set(r, u"lblAddress"_s + QString::number(i), text(u"Address"_s + QString::number(i)));
        set(r, u"lblTelNum"_s, u"Tel : "_s + text(u"Tel"_s));
        set(r, u"lblFaxNum"_s, u"Fax : "_s + text(u"Fax"_s));
        set(r, u"lblTaxNum"_s, (selfStorage() ? u"Vat : "_s : u"Tax : "_s) + text(u"TaxNumber"_s));
        placeHeader(r, 2805, 2445, 2765, 2390);
    }
    report::Section& detail = r.Sections(u"Detail"_s);
    for (const QString& box : {u"txtQty"_s, u"txtItemDesc"_s, u"txtPrice"_s, u"txtTAX"_s})
        detail.Controls(box).dataField = u"Address1"_s;
    detail.visible = false;

    show(r, u"LineDetails"_s, false);
    set(r, u"lblCustomer"_s, t.CustCode);
    set(r, u"lblPaymentDue"_s, u"0.00"_s);
    set(r, u"lblPaymentReceived"_s, t.PaymentReceived);
    set(r, u"lblChange"_s, u"0.00"_s);
    set(r, u"lblTaxTotal"_s, u"0.00"_s);
    show(r, u"lblNote"_s, false);
    fillFooter(r, t.Tender, t.PaymentDate, t.ShiftNumber, t.DocumentNumber);
    r.setDataSource(company);
}

void PrintPrePaymentSlip(const PrePaymentSlipTexts& texts)
{
    report::DataReport& r = DataReport1();
    FillPrePaymentSlip(r, texts);
    if (selfStorage()) {
        PrintReportOnRolePrinter(r, FrontDeskRole);
        return;
    }
    r.Show(report::vbModal);
    r.unload();
}

} // namespace qb
