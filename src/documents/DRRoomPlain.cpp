/*
 * Fills the plain invoice of one booking in a room or a property variant. Both entry points first
 * call LoadLayout, which replaces the layout and places the logo and header controls by the
 * invoice-layout setting, then FillInvoice, which is the same for both and writes the captions,
 * the data source and the totals. The order matters: captions or visibility set before LoadLayout
 * would be lost with the old layout. Neither entry point shows the report.
 */
#include "documents/DRRoomPlain.h"

#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SyncFlags.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using report::HAlign;

// Invoice-layout setting 1: a control's left and alignment on each invoice; no value keeps the
// designed one.
struct Place {
    const char* control;
    std::optional<int> roomLeft;
    std::optional<HAlign> roomAlign;
    std::optional<int> propertyLeft;
    std::optional<HAlign> propertyAlign;
};

// In each row the first pair is for the room invoice and the second for the property invoice.
// RptlblInvNum, for example, moves to 7347 with its alignment untouched on a room invoice, but to
// 1855 and left-aligned on a property invoice; DateIn stays put on the first and moves to 167 on
// the second.
const Place SettingOnePlaces[] = {
    {"lblInvoiceType", 167, HAlign::Left, 167, HAlign::Left},
    {"imgLogo", 167, HAlign::Left, 167, HAlign::Left},
    {"lblInvNum", 5611, HAlign::Left, 167, HAlign::Left},
    {"RptlblInvNum", 7347, {}, 1855, HAlign::Left},
    {"lblBookingNum", 5611, HAlign::Left, 167, HAlign::Left},
    {"lblBookingNo", 7347, {}, 1855, HAlign::Left},
    {"DateIn", {}, {}, 167, HAlign::Left},
    {"DateOut", {}, {}, 167, HAlign::Left},
    {"lblDateIn", {}, {}, 1855, HAlign::Left},
    {"lblDateOut", {}, {}, 1855, HAlign::Left},
    {"lblCompany", 5000, HAlign::Right, 5000, HAlign::Right},
    {"lblAddress1", 5000, HAlign::Right, 5000, HAlign::Right},
    {"lblAddress2", 5000, HAlign::Right, 5000, HAlign::Right},
    {"lblAddress3", 5000, HAlign::Right, 5000, HAlign::Right},
    {"lblAddress4", 5000, HAlign::Right, 5000, HAlign::Right},
    {"lblCompanyName", 167, HAlign::Left, 5000, HAlign::Right},
    {"lblCompanyAdd1", 167, HAlign::Left, 5000, HAlign::Right},
    {"lblCompanyAdd2", 167, HAlign::Left, 5000, HAlign::Right},
    {"lblCompanyAdd3", 167, HAlign::Left, 5000, HAlign::Right},
    {"lblCompanyAdd4", 167, HAlign::Left, 5000, HAlign::Right},
    {"lblTaxReference", 167, HAlign::Left, 5000, HAlign::Right},
};

} // namespace

DRRoomPlain::DRRoomPlain() : DataReport(BookingLayout(u"DRRoomPlain"_s)) { Caption = u"Invoice"_s; }

DRRoomPlain& RoomPlainDesigner() { return SharedDesigner<DRRoomPlain>(); }

void DRRoomPlain::RoomInvoice(clsReservation& booking, const QString& title)
{
    LoadLayout(false);
    FillInvoice(booking, title);
}

void DRRoomPlain::PropertyInvoice(clsReservation& booking, const QString& title)
{
    LoadLayout(true);
    FillInvoice(booking, title);
}

void DRRoomPlain::LoadLayout(bool property)
{
    // Nothing of an earlier document may remain.
    clearDataSource();
    // FillInvoice hides the guest and memo controls and reveals the invoice number without
    // reversing it later, so this reload is what brings them back to their designed state for the
    // next booking. The header is looked up afterwards so that it belongs to the new layout.
    layout() = BookingLayout(u"DRRoomPlain"_s);
    report::Section& header = Sections(u"ReportHeader"_s);
    const std::int16_t setting = InvoiceLayout();
    report::ReportObject& logo = header.Controls(u"imgLogo"_s);
    // Setting 0 needs no picture, as the logo is hidden below; for other values a failed load
    // gives an empty image.
    if (setting != 0)
        logo.picture = LoadInvoicePicture().value_or(QImage());
    if (setting == 0) {
        logo.visible = false;
    } else if (setting == 1) {
        // Settings other than 0 and 1 skip this loop and keep the designed places.
        for (const Place& p : SettingOnePlaces) {
            report::ReportObject& o = header.Controls(QString::fromLatin1(p.control));
            // Left and alignment are tested separately, since a row may give one without the
            // other, as RptlblInvNum does on the room invoice.
            const std::optional<int>& left = property ? p.propertyLeft : p.roomLeft;
            const std::optional<HAlign>& align = property ? p.propertyAlign : p.roomAlign;
            if (left)
                o.left = *left;
            if (align)
                o.align = *align;
        }
    }
}

void DRRoomPlain::FillInvoice(clsReservation& booking, const QString& title)
{
    // This invoice reads a clsParameters object of its own, and the company block takes Address,
    // Tel and Fax from it, not the branch values that DRInvoice prints.
    const clsParameters parameters;
    report::Section& header = Sections(u"ReportHeader"_s);
    const auto set = [&header](const QString& control, const QString& text) { header.Controls(control).setCaption(text); };

    set(u"lblDate"_s, DateText(clock::today(), u"Long Date"_s));
    set(u"lblDateIn"_s, DateText(booking.ArrivalDate(), u"Short Date"_s));
    set(u"lblDateOut"_s, DateText(booking.DepartureDate(), u"Short Date"_s));
    FillInvoiceCompanyBlock(header, parameters.CompanyName(),
                            {parameters.Address(0), parameters.Address(1), parameters.Address(2), parameters.Address(3)},
                            parameters.Tel(), parameters.Fax(), u"TAX REG NO. "_s + parameters.TaxNumber());
    // Has to run before the guest comparison further down, which reads back the lblCompanyName
    // caption that this call sets.
    FillCustomerDetails(booking.ClientCode());
    set(u"lblInvoiceType"_s, title);
    if (booking.Invoiced()) {
        header.Controls(u"lblInvNum"_s).visible = true;
        header.Controls(u"RptlblInvNum"_s).visible = true;
        set(u"RptlblInvNum"_s, booking.InvoiceNum());
    }
    set(u"lblBookingNo"_s, QString::number(booking.BookingNumber()));
    // The guest is named only when the booking's client description differs from the customer's
    // name. The comparison is exact, so "Lodge" and "lodge" count as different and the guest block
    // stays.
    if (booking.ClientDescription() != header.Controls(u"lblCompanyName"_s).text) {
        set(u"lblGuestDesc"_s, booking.ClientDescription());
    } else {
        set(u"lblGuestDesc"_s, QString());
        header.Controls(u"lblAccountholder"_s).visible = false;
        header.Controls(u"lblGuest"_s).visible = false;
    }
    const char* headings[] = {"Room/Itm", "Description", "Days", "Person/Qty", "Tax", "Incl Price"};
    for (int i = 0; i < 6; ++i)
        set(u"lblHeader%1"_s.arg(i + 1), QString::fromLatin1(headings[i]));
    // A contract line whose tariff goes to the contract's account has no room line of its own.
    if (booking.GroupNumber() == 0 || booking.TariffToReservation()) {
        const clsItem& item = *booking.Item();
        set(u"lblCode1"_s, item.Code());
        set(u"lblDescription1"_s, item.Description());
        set(u"lblDuration1"_s, NumberText(booking.DurationCharged()));
        set(u"lblPerson1"_s, NumberText(booking.QtyMain()));
        // An item that is not taxed prints 0.00, whatever percentage the booking holds.
        QString tax = u"0.00"_s;
        if (item.AllowTax()) {
            const double rate = booking.TaxPerc().toDouble();
            // The price includes the tax, so the tax is price * percent / (100 + percent): 115.00
            // at 15 gives 1725 / 115 = 15.00.
            tax = vbFormat(Variant((booking.ItemPrice() * booking.TaxPerc()).toDouble() / (100 + rate)), u"0.00"_s);
        }
        set(u"lblVat1"_s, tax);
        set(u"lblNettPrice1"_s, MoneyText00(booking.ItemPrice()));
    }
    // The additional costs are the data rows; the item's own line sits in the header. The cast is
    // unchecked and relies on the object being a db::Recordset.
    setDataSource(std::static_pointer_cast<db::Recordset>(AddCostsRecordset(booking).toObject()));

    report::Section& footer = Sections(u"ReportFooter"_s);
    const auto total = [&footer](const QString& control, const QString& text) { footer.Controls(control).setCaption(text); };
    total(u"lblTotal1"_s, u"Total Tax"_s);
    total(u"lblTotal2"_s, u"Total Excl Tax"_s);
    total(u"lblTotal3"_s, u"Total Incl Tax"_s);
    // Both totals are asked of the booking and the tax is their difference, so 230.00 with tax and
    // 200.00 without print 30.00.
    const Currency incl = booking.GetInvoiceInclTotal(false, false);
    const Currency excl = booking.GetInvoiceExclTotal(false);
    total(u"lblTotalVat"_s, MoneyText00(incl - excl));
    total(u"lblTotalExc"_s, MoneyText00(excl));
    total(u"lblGrandTotal"_s, MoneyText00(incl));
    // An empty remark hides the memo together with its heading, so no heading stands alone.
    if (!booking.Remarks().isEmpty()) {
        total(u"lblMemo"_s, booking.Remarks());
    } else {
        footer.Controls(u"lblMemoH"_s).visible = false;
        footer.Controls(u"lblMemo"_s).visible = false;
    }
    total(u"lblCustomerInvoiceNote"_s, parameters.CustomerInvoiceNote());
}

void DRRoomPlain::FillCustomerDetails(const QString& customerCode)
{
    clsCustomer customer;
    customer.LoadFromId(customerCode);
    report::Section& header = Sections(u"ReportHeader"_s);
    header.Controls(u"lblCompanyName"_s).setCaption(customer.Description());
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblCompanyAdd%1"_s.arg(i + 1)).setCaption(customer.Address(i));
    // A customer without a tax number leaves this control with the caption of the freshly loaded
    // layout.
    if (!customer.TaxRefNum().isEmpty())
        header.Controls(u"lblTaxReference"_s).setCaption(u"CUSTOMER TAX NO : "_s + customer.TaxRefNum());
}

QStringList DRRoomPlain::SectionNames() { return {u"ReportHeader"_s, u"Detail"_s, u"ReportFooter"_s}; }

QStringList DRRoomPlain::ControlNames()
{
    // Controls written through numbered names, lblHeader%1 and lblCompanyAdd%1, are spelled out
    // here one by one, so a longer loop in the code needs new entries as well.
    QStringList names = QualifiedNames(
        "ReportHeader",
        {"lblDate", "lblCompany", "lblTel", "lblInvoiceType", "lblAddress1", "lblAddress2", "lblAddress3",
         "lblAddress4", "lblFax", "lblVat", "imgLogo", "lblInvNum", "RptlblInvNum", "lblCompanyName",
         "lblAccountholder", "lblBookingNum", "lblBookingNo", "lblCompanyAdd1", "lblCompanyAdd2", "lblCompanyAdd3",
         "lblCompanyAdd4", "DateIn", "lblDateIn", "DateOut", "lblDateOut", "lblGuest", "lblGuestDesc",
         "lblTaxReference", "lblHeader1", "lblHeader2", "lblHeader3", "lblHeader4", "lblHeader5", "lblHeader6",
         "lblCode1", "lblDescription1", "lblDuration1", "lblPerson1", "lblVat1", "lblNettPrice1"});
    names << QualifiedNames("Detail", {"txtCode", "txtDescription", "txtQty", "txtTax", "txtInclAmount"})
          << QualifiedNames("ReportFooter", {"lblTotal1", "lblTotalVat", "lblTotal2", "lblTotalExc", "lblTotal3",
                                              "lblGrandTotal", "lblMemoH", "lblMemo", "lblCustomerInvoiceNote"});
    return names;
}

} // namespace qb
