/*
 * Fills the invoice of a single booking. DataReport_Initialize sets the fixed wording and the
 * picture, while GenerateReport passes the booking to FillInvoiceLayout, which writes the company,
 * customer and booked item into the report header, sets the additional costs as the data source
 * and puts the booking's totals in the footer. The layout is loaded in the constructor and not
 * again per booking, so a caption stays until a later call writes over it.
 */
#include "documents/DRInvoice.h"

#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SyncFlags.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The tax word is used both alone and inside longer captions, so changing it here changes "VAT No
// :", "Total VAT" and the others together.
const QString TaxWord = u"VAT"_s;
const QString DayMonthYear = u"DD MMMM YYYY"_s;

} // namespace

DRInvoice::DRInvoice() : DataReport(BookingLayout(u"DRInvoice"_s)) { Caption = u"Invoice"_s; }

DRInvoice& InvoiceDesigner() { return SharedDesigner<DRInvoice>(); }

void DRInvoice::DataReport_Initialize()
{
    report::Section& header = Sections(u"ReportHeader"_s);
    header.Controls(u"lblCustomerDetailsH"_s).setCaption(Captions()->CustomerCaption() + u" Details"_s);
    // When no picture can be loaded, the control is given an empty image.
    header.Controls(u"Image1"_s).picture = LoadInvoicePicture().value_or(QImage());
    header.Controls(u"lblOwnVATH"_s).setCaption(TaxWord + u" No :"_s);
    header.Controls(u"lblTaxH"_s).setCaption(TaxWord);
    report::Section& footer = Sections(u"ReportFooter"_s);
    footer.Controls(u"lblTotalTaxH"_s).setCaption(u"Total "_s + TaxWord);
    footer.Controls(u"lblTotalExclH"_s).setCaption(u"Total Excl "_s + TaxWord);
    footer.Controls(u"lblTotalInclH"_s).setCaption(u"Total Incl "_s + TaxWord);
}

void DRInvoice::GenerateReport(clsReservation& booking) { FillInvoiceLayout(booking); }

void DRInvoice::FillInvoiceLayout(clsReservation& booking)
{
    const clsParameters& p = *Parameters();
    report::Section& header = Sections(u"ReportHeader"_s);
    const auto set = [&header](const QString& control, const QString& text) { header.Controls(control).setCaption(text); };

    Currency taxPerc;
    if (p.TaxAllow()) {
        set(u"lblOwnVAT"_s, p.TaxNumber());
        // The booking's percentage is read only when the company charges tax; otherwise the
        // company's tax number and its heading are hidden.
        taxPerc = booking.TaxPerc();
    } else {
        header.Controls(u"lblOwnVATH"_s).visible = false;
        header.Controls(u"lblOwnVAT"_s).visible = false;
    }
    set(u"lblOwnTel"_s, p.BranchTel());
    set(u"lblOwnFax"_s, p.BranchFax());
    set(u"lblOwnCell"_s, p.Cell());
    set(u"lblOwnName"_s, p.CompanyName());
    // The company has five address lines, numbered from 0 in the settings and from 1 in the
    // controls, so BranchAddress(4) goes to lblOwnAddress5. The customer's block has four.
    for (std::int16_t i = 0; i < 5; ++i)
        set(u"lblOwnAddress%1"_s.arg(i + 1), p.BranchAddress(i));
    set(u"lblDates"_s, DateText(booking.ArrivalDate(), DayMonthYear) + u" to "_s +
                           DateText(booking.DepartureDate(), DayMonthYear));
    set(u"lblCurrentDate"_s, DateText(clock::today(), DayMonthYear));
    set(u"lblDocNum"_s, QString::number(booking.BookingNumber()));
    FillCustomerBlock(booking.ClientCode());

    // The booked item is printed from header controls, not from a detail row. The booking must
    // have an item, because it is dereferenced here.
    const clsItem& item = *booking.Item();
    set(u"lblItemCode1"_s, item.Code());
    set(u"lblDescription1"_s, item.Description());
    set(u"lblDuration1"_s, NumberText(booking.DurationCharged()));
    set(u"lblQty1"_s, NumberText(booking.QtyMain()));
    // ItemPrice includes the tax. At 15 percent a price of 115.00 gives 115 * 100 / 115 = 100.00
    // without tax, and the tax column is the remainder, 15.00, so the two add up to the price.
    const Currency excl = Currency::fromDouble(booking.ItemPrice().toDouble() * (100 / (100 + taxPerc.toDouble())));
    set(u"lblRate1"_s, MoneyText00(excl));
    set(u"lblTax1"_s, MoneyText00(booking.ItemPrice() - excl));
    set(u"lblNettPrice1"_s, MoneyText00(booking.ItemPrice()));

    // The cast is unchecked: it relies on the object from AddCostsRecordset being a db::Recordset.
    setDataSource(std::static_pointer_cast<db::Recordset>(AddCostsRecordset(booking).toObject()));

    report::Section& footer = Sections(u"ReportFooter"_s);
    // The tax total is the difference of the booking's two totals; it is not summed from the
    // printed lines.
    const Currency inclTotal = booking.GetInvoiceInclTotal(false, false);
    const Currency exclTotal = booking.GetInvoiceExclTotal(false);
    footer.Controls(u"lblTotalTax"_s).setCaption(MoneyText00(inclTotal - exclTotal));
    footer.Controls(u"lblTotalExcl"_s).setCaption(MoneyText00(exclTotal));
    footer.Controls(u"lblNettTotal"_s).setCaption(MoneyText00(inclTotal));
}

void DRInvoice::FillCustomerBlock(const QString& customerCode)
{
    clsCustomer customer;
    customer.LoadFromId(customerCode);
    report::Section& header = Sections(u"ReportHeader"_s);
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblCompanyAdd%1"_s.arg(i + 1)).setCaption(customer.Address(i));
    header.Controls(u"lblClientFax"_s).setCaption(customer.Fax());
    header.Controls(u"lblClientTel"_s).setCaption(customer.Telephone());
    header.Controls(u"lblCompanyName"_s).setCaption(customer.Description());
}

QStringList DRInvoice::SectionNames() { return {u"ReportHeader"_s, u"Detail"_s, u"ReportFooter"_s}; }

QStringList DRInvoice::ControlNames()
{
    // The list goes beyond the controls filled above: fixed labels and lines such as Label28 and
    // Line3 are in it too, so it is no guide to what the code writes.
    QStringList names = QualifiedNames(
        "ReportHeader",
        {"lblOwnName", "lblOwnAddress1", "lblOwnAddress2", "lblOwnAddress3", "lblOwnAddress4", "lblOwnAddress5",
         "lblOwnVATH", "lblOwnVAT", "Label28", "lblOwnTel", "Label29", "lblOwnFax", "Label30", "lblOwnCell", "Image1",
         "lblCustomerDetailsH", "lblCompanyName", "lblCompanyAdd1", "lblCompanyAdd2", "lblCompanyAdd3",
         "lblCompanyAdd4", "Label15", "Label16", "lblClientFax", "Label17", "lblClientTel", "Label18", "lblDates",
         "Label21", "lblCurrentDate", "lblDocumentType", "lblDocNum", "Line3", "Line4", "lblCodeHeader", "Label2",
         "Label3", "lblQtyHeader", "lblExclPriceHeader", "lblTaxH", "lblInclPriceHeader", "lblItemCode1",
         "lblDescription1", "lblDuration1", "lblQty1", "lblRate1", "lblTax1", "lblNettPrice1"});
    names << QualifiedNames("Detail", {"txtCode", "txtDescription", "txtQty", "txtExclAmount", "txtTax", "txtInclAmount"})
          << QualifiedNames("ReportFooter", {"Line1", "lblTotalTaxH", "lblTotalTax", "lblTotalExclH", "lblTotalExcl",
                                              "lblTotalInclH", "lblNettTotal", "Label7", "Label8", "lblTerms1",
                                              "lblTerms2", "lblTerms3", "lblTerms4", "lblTerms5", "Label4"});
    return names;
}

} // namespace qb
