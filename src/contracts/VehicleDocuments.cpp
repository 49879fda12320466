/*
 * Produces a printed vehicle document in two steps: the layout setting picks a report file, then
 * the booking's data is written into the captions of that report's controls. Both steps need the
 * same setting, because the layouts carry different fields and the filling code selects them by
 * setting number. Header, customer, vehicle and driver details are filled for any title. A
 * delivery note stops there, while other titles continue with charge rows and totals.
 */
#include "contracts/VehicleDocuments.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString quantity(Currency value) { return Variant(value).toString(); }
QString date(const DateTime& value) { return value.toQDateTime().date().toString(regional().shortDateFormat); }
QString time(const DateTime& value) { return value.toQDateTime().time().toString(regional().timeFormat); }

// The charge rows every vehicle layout carries.
constexpr int LastChargeRow = 11;

bool among(std::int16_t setting, std::initializer_list<int> settings)
{
    for (const int s : settings)
        if (s == setting)
            return true;
    return false;
}

// The header arrangement of settings 1 to 3: alignment, left, top.
struct Place {
    const char* field;
    // Indexed by setting less one; each entry holds alignment, left and top. An alignment of -1
    // keeps the one designed in the layout.
    std::array<std::array<int, 3>, 3> bySetting;   // settings 1, 2, 3
};

// These positions are what tells settings 1, 2 and 3 apart, since they load the same layout file.
// Under setting 1, for example, the invoice number caption moves to left 7450 and top 1960 and
// keeps its alignment.
const Place HeaderPlaces[] = {
    {"imgLogo", {{{8, 2957, 374}, {7, 116, 374}, {3, 5839, 374}}}},
    {"lblInvNum", {{{-1, 7450, 1960}, {-1, 3700, 1700}, {-1, 3700, 1700}}}},
    {"RptlblInvNum", {{{-1, 9150, 1960}, {-1, 5400, 1700}, {-1, 5400, 1700}}}},
    {"lblTel", {{{0, 116, 585}, {1, 7598, 1485}, {0, 116, 1485}}}},
    {"lblFax", {{{0, 116, 810}, {1, 7598, 1710}, {0, 116, 1710}}}},
    {"lblInvHeader", {{{2, 3490, 0}, {0, 116, 0}, {0, 116, 0}}}},
    {"lblInvoiceType", {{{1, 6790, 0}, {1, 6790, 0}, {1, 6790, 0}}}},
    {"lblCompany", {{{2, 3397, 2073}, {2, 3397, 2073}, {2, 3397, 2073}}}},
    {"lblVat", {{{2, 3397, 2298}, {2, 3397, 2298}, {2, 3397, 2298}}}},
    {"lblAddress1", {{{1, 7449, 585}, {1, 7449, 585}, {0, 116, 585}}}},
    {"lblAddress2", {{{1, 7449, 810}, {1, 7449, 810}, {0, 116, 810}}}},
    {"lblAddress3", {{{1, 7449, 1035}, {1, 7449, 1035}, {0, 116, 1035}}}},
    {"lblAddress4", {{{1, 7449, 1260}, {1, 7449, 1260}, {0, 116, 1260}}}},
};

// Text and picture codes are separate sets, so the two functions are not interchangeable: 1 is
// right for text, but falls back to left for a picture.
report::HAlign textAlignment(int code)
{
    return code == 1 ? report::HAlign::Right : code == 2 ? report::HAlign::Center : report::HAlign::Left;
}

// The picture alignments used: 3 right, 7 left, 8 centre.
report::HAlign pictureAlignment(int code)
{
    return code == 3 ? report::HAlign::Right : code == 8 ? report::HAlign::Center : report::HAlign::Left;
}

} // namespace

// An unknown setting gives an empty name, which VehicleDocumentLayout turns into a null pointer;
// its caller has to test for that before filling.
QString VehicleDocumentLayoutName(std::int16_t invoiceLayout)
{
    switch (invoiceLayout) {
    case 0: return u"DRVehiclePlain"_s;
    case 1:
    case 2:
    case 3: return u"DRVehicleLogoLayout1To3"_s;
    case 4:
    case 5:
    case 6:
    case 7: return u"DRVehicleLogoLayout%1"_s.arg(invoiceLayout);
    default: return {};
    }
}

std::unique_ptr<report::DataReport> VehicleDocumentLayout(std::int16_t invoiceLayout)
{
    const QString name = VehicleDocumentLayoutName(invoiceLayout);
    if (name.isEmpty())
        return nullptr;
    auto layout = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/quellbay/layouts/"_s + name + u".json"_s));
    layout->Caption = u"Invoice"_s;
    layout->setDataSource(EmptyFieldRecordset());
    return layout;
}

// The booking's arrival is the moment the vehicle goes out and its departure the moment it comes
// back, so arrival fills the "Out" fields and departure the "In" fields. Later blocks overwrite
// some captions set earlier, so their order matters.
void FillBookingDocument(report::DataReport& layout, const QString& title, clsReservation& booking,
                         std::int16_t setting, const VehicleFillOptions& options)
{
    report::Section& s = layout.Sections(1);
    const auto set = [&s](const QString& field, const QString& text) { s.Controls(field).setCaption(text); };
    clsCustomer customer;
    customer.LoadFromId(booking.ClientCode());
    clsItem item;
    item.LoadFromId(booking.ItemCode());

    // Setting 0 is the plain layout and is not asked for a logo. If no picture can be loaded, an
    // empty image replaces whatever the layout holds.
    if (setting != 0) {
        report::ReportObject& logo = s.Controls(u"imgLogo"_s);
        logo.picture = LoadInvoicePicture().value_or(QImage());
    }
    if (setting >= 1 && setting <= 3) {
        for (const Place& p : HeaderPlaces) {
            const auto& [align, left, top] = p.bySetting[static_cast<std::size_t>(setting - 1)];
            report::ReportObject& o = s.Controls(QString::fromLatin1(p.field));
            if (align >= 0)
                o.align = o.kind == report::ObjectKind::Picture ? pictureAlignment(align) : textAlignment(align);
            o.left = left;
            o.top = top;
        }
    }

    const std::shared_ptr<clsParameters>& p = Parameters();
    set(u"lblCompany"_s, p->CompanyName().toUpper());
    for (std::int16_t i = 0; i < 4; ++i)
        set(u"lblAddress%1"_s.arg(i + 1), p->BranchAddress(i).toUpper());
    set(u"lblTel"_s, u"TEL : "_s + p->BranchTel());
    set(u"lblFax"_s, u"FAX : "_s + p->BranchFax());
    set(u"lblVat"_s, u"TAX REG NO. "_s + p->TaxNumber());
    set(u"lblInvoiceType"_s, title);
    // The number and its caption are switched on only for an invoiced booking; otherwise their
    // visibility stays as designed.
    if (booking.Invoiced()) {
        s.Controls(u"lblInvNum"_s).visible = true;
        s.Controls(u"RptlblInvNum"_s).visible = true;
        set(u"RptlblInvNum"_s, booking.InvoiceNum());
    }
    set(u"lblBookingNo"_s, QString::number(booking.BookingNumber()));
    set(u"lblAccountCode"_s, customer.Number());
    set(u"lblCompanyName"_s, customer.Description());
    set(u"lblTaxReference"_s, customer.TaxExempt());
    for (std::int16_t i = 0; i < 4; ++i)
        set(u"lblCompanyAdd%1"_s.arg(i + 1), customer.Address(i));
    set(u"lblUserDef1"_s, customer.UserDefined(0));
    set(u"lblClientTel"_s, customer.Telephone());
    set(u"lblOrderNum"_s, booking.OrderNum());
    // The five delivery address entries serve two blocks: 0 to 2 are the delivery address, 3 and 4
    // the pickup address. Setting 5 replaces all of them further down.
    for (std::int16_t i = 0; i < 3; ++i)
        set(u"lblDelAddress%1"_s.arg(i + 1), booking.DeliveryAddress(i));
    set(u"lblPickupAddress1"_s, booking.DeliveryAddress(3));
    set(u"lblPickupAddress2"_s, booking.DeliveryAddress(4));
    // The booking holds no payment details: the payment label shows nothing, the card fields keep
    // their designed content and no card number or security code is printed.
    set(u"lblPayType"_s, QString());
    set(u"lblDistIn"_s, QString::number(booking.KMIn()));
    set(u"lblDistOut"_s, QString::number(booking.KMOut()));
    set(u"lblDateIn"_s, date(booking.DepartureDate()));
    set(u"lblDateOut"_s, date(booking.ArrivalDate()));
    // The customer's fourth user-defined text goes to lblUserDef5, not lblUserDef4, which setting
    // 6 uses for the first driver.
    if (among(setting, {0, 5, 6})) {
        set(u"lblUserDef2"_s, customer.UserDefined(1));
        set(u"lblUserDef3"_s, customer.UserDefined(2));
        set(u"lblUserDef5"_s, customer.UserDefined(3));
        set(u"lblRemarks"_s, booking.Remarks());
        // The difference is taken in 64 bits so that extreme readings cannot overflow. Out at
        // 1000, in at 1350 with 400 free prints 350 driven and 0 charged; a reading in below the
        // reading out prints negative kilometres driven.
        const std::int64_t driven = std::int64_t{booking.KMIn()} - booking.KMOut();
        const std::int64_t charged = driven - booking.KMFree();
        set(u"lblDistDriven"_s, QString::number(driven));
        set(u"lblDistFree"_s, QString::number(booking.KMFree()));
        set(u"lblDistCharged"_s, QString::number(charged < 0 ? 0 : charged));
    }
    // The premium and amount fields draw on booking values with unrelated names, such as
    // HourTotalAmount for the standard premium, so follow the pairing here rather than the names.
    if (among(setting, {0, 5, 6, 7})) {
        set(u"lblTimeIn"_s, time(booking.DepartureTime()));
        set(u"lblTimeOut"_s, time(booking.ArrivalTime()));
        set(u"lblStandardPremium"_s, money(booking.HourTotalAmount()));
        set(u"lblStandardAmount"_s, money(booking.PricePerHour()));
        set(u"lblSuperPremium"_s, money(booking.PricePerService()));
        set(u"lblSuperAmount"_s, money(booking.PricePerItem()));
    }
    if (among(setting, {5, 7})) {
        set(u"lblClientCell"_s, customer.CellPhone());
        set(u"lblEmail"_s, customer.email());
    }
    // This must come after the booking's addresses have been set: setting 5 prints the customer's
    // own delivery addresses in the same five fields.
    if (setting == 5) {
        for (std::int16_t i = 0; i < 3; ++i)
            set(u"lblDelAddress%1"_s.arg(i + 1), customer.DelivAddress(i));
        set(u"lblPickupAddress1"_s, customer.DelivAddress(3));
        set(u"lblPickupAddress2"_s, customer.DelivAddress(4));
    }
    // Field names are built from the driver's position, as in lblDriver1, lblDriver1Licence and
    // lblDriver1ID. Settings 4, 5 and 7 show the names, 5 and 7 also the licences, and 7 alone the
    // identity and passport numbers.
    for (std::int16_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        if (among(setting, {4, 5, 7}))
            set(u"lblDriver"_s + n, booking.DriverDesc(i));
        if (among(setting, {5, 7}))
            set(u"lblDriver"_s + n + u"Licence"_s, booking.DriverLicence(i));
        if (setting == 7) {
            set(u"lblDriver"_s + n + u"ID"_s, booking.DriverIDNum(i));
            set(u"lblDriver"_s + n + u"Passport"_s, booking.DriverPassport(i));
        }
    }
    // Here lblAppIns repeats the insurance amount that also goes to lblAppPrice2 below.
    if (setting == 6) {
        set(u"lblUserDef4"_s, booking.DriverDesc(0));
        set(u"lblAppIns"_s, money(booking.MonthlyFixedAmount()));
    }
    if (among(setting, {4, 7})) {
        set(u"lblCategory"_s, item.Category());
        set(u"lblItemCode"_s, booking.ItemCode());
    }
    if (setting == 7)
        set(u"lblClientFax"_s, customer.Fax());
    set(u"lblAppDesc1"_s, u"Rental (per day)"_s);
    set(u"lblAppDesc2"_s, u"Insurance (per day)"_s);
    set(u"lblAppDesc3"_s, u"Contract"_s);
    set(u"lblAppPrice2"_s, money(booking.MonthlyFixedAmount()));
    set(u"lblAppPrice3"_s, money(booking.ARContract()));
    // A sub-hired vehicle shows the serial number recorded on its sub-hire. With the option set,
    // the item itself must also be a sub-hire item; otherwise its own registration is printed.
    if (booking.SubhireNum() != 0 && (!options.subhireSerialOnlySubhireItem || item.SubhireItem())) {
        clsSubhire subhire;
        subhire.LoadFromId(booking.SubhireNum());
        set(u"lblRegNo"_s, subhire.SerialNum());
    } else {
        set(u"lblRegNo"_s, item.Registration());
    }
    set(u"lblItemMake"_s, item.Manufacturer());

    // The title is compared exactly, capitals included; any other wording is treated as a priced
    // document.
    if (title == u"DELIVERY NOTE"_s) {
        // A delivery note carries no amounts: the layout's total captions go with them.
        for (int i = 1; i <= 3; ++i)
            s.Controls(u"lbltotal%1"_s.arg(i)).visible = false;
        return;
    }

    s.Controls(u"line1"_s).visible = true;
    s.Controls(u"line2"_s).visible = true;
    const char* headers[] = {"Description", "Qty", "Tax", "Incl Price"};
    for (int i = 0; i < 4; ++i)
        set(u"lblheader%1"_s.arg(i + 1), QString::fromLatin1(headers[i]));
    const char* totals[] = {"Total Tax", "Total Excl Tax", "Total Incl Tax"};
    for (int i = 0; i < 3; ++i)
        set(u"lbltotal%1"_s.arg(i + 1), QString::fromLatin1(totals[i]));

    // The first row's quantity field has its own name, which shifts the rest by one: row 2 uses
    // lblQty1 and row 11 uses lblQty10.
    const auto quantityField = [](int line) {
        return line == 1 ? u"lblDuration1"_s : u"lblQty%1"_s.arg(line - 1);
    };
    int line = 1;
    // A booking in a group prints no rental row, so its costs start on row 1 instead of row 2. For
    // a single booking the tax is taken out of the inclusive price: 1150 at 15% gives 1150 x 15 /
    // 115 = 150.
    if (booking.GroupNumber() == 0) {
        // The booking's own tax code: the one its totals are worked with.
        const double rate = TaxRate(booking.TaxCode());
        const double price = booking.ItemPrice().toDouble();
        set(u"lblDescription1"_s, item.Description());
        set(u"lblDuration1"_s, quantity(booking.DurationCharged()));
        set(u"lblVat1"_s, vbFormat(Variant(price * rate / (rate + 100)), u"0.00"_s));
        set(u"lblNettPrice1"_s, money(booking.ItemPrice()));
        line = 2;
    }
    // By default the tax stored on the cost is shown. With the option it is worked from the
    // booking's percentage, 115 at 15% giving 15, and is 0 for a cost that has no rate or whose
    // rate allows no tax.
    const auto lineTax = [&](const clsAddCost& cost) {
        if (!options.lineTaxFromBooking)
            return cost.Tax();
        const double perc = booking.TaxPerc().toDouble();
        if (perc > 0 && cost.Rate() != nullptr && cost.Rate()->AllowTax())
            return Currency::fromDouble(cost.Amount().toDouble() * perc / (100 + perc));
        return Currency();
    };
    const auto& costs = booking.AddCosts();
    for (auto it = costs.begin(); it != costs.end(); ++it) {
        const clsAddCost& cost = **it;
        // Looking one ahead lets a cost that exactly fills the last row print as itself. A single
        // booking with 11 costs reaches row 11 at the tenth, so that row sums the tenth and
        // eleventh.
        if (line == LastChargeRow && std::next(it) != costs.end()) {
            // The layout has no row for the rest: the last row carries their sum.
            Currency tax;
            Currency amount;
            for (auto rest = it; rest != costs.end(); ++rest) {
                // Remarks have no amount to add, and their text is dropped once the rest is folded
                // into one row.
                if ((*rest)->AddCostType() == 1)
                    continue;
                tax += lineTax(**rest);
                amount += (*rest)->Amount();
            }
            set(u"lblDescription%1"_s.arg(line), u"Other charges"_s);
            set(u"lblVat%1"_s.arg(line), money(tax));
            set(u"lblNettPrice%1"_s.arg(line), money(amount));
            break;
        }
        set(u"lblDescription%1"_s.arg(line), cost.Description());
        // A remark line has its text only.
        if (cost.AddCostType() != 1) {
            set(quantityField(line), quantity(cost.Qty()));
            set(u"lblVat%1"_s.arg(line), money(lineTax(cost)));
            set(u"lblNettPrice%1"_s.arg(line), money(cost.Amount()));
        }
        ++line;
    }
    // The totals come from the booking, not from the printed rows, so folding costs into the last
    // row cannot change them. Tax is the difference of the two, which keeps the three printed
    // totals consistent.
    const Currency incl = booking.GetInvoiceInclTotal(false, false);
    const Currency excl = booking.GetInvoiceExclTotal(false);
    set(u"lblTotalVat"_s, money(incl - excl));
    set(u"lblTotalExc"_s, money(excl));
    set(u"lblGrandTotal"_s, money(incl));
}

} // namespace qb
