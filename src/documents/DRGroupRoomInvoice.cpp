/*
 * Builds the consolidated invoice of a hire contract and shows it. ShowInvoiceForGroup picks the
 * equipment or vehicle variant from the business type, and both run through ShowGroupInvoice. That
 * method starts from a fresh layout, fills the header captions, gathers booking lines and contract
 * charges into an in-memory recordset, binds the detail controls to it and prints the contract's
 * own totals in the footer. The recordset stays open until Show returns and is then closed.
 */
#include "documents/DRGroupRoomInvoice.h"

#include "bookings/ChartSettings.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "documents/BookingDesigners.h"
#include "core/clsRate.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Code and description keep whatever the records hold: a longer value than the printed column
// is still the line's own.
db::RecordsetPtr NewContractLines()
{
    // An in-memory table with one row per printed line. The field names are the link to the rest
    // of the code: the setValue calls and the bindings table in ShowGroupInvoice use the same
    // spellings, so a rename has to be made in all three places.
    auto lines = std::make_shared<db::Recordset>();
    lines->appendField(u"Code"_s, db::DataType::Char);
    lines->appendField(u"Description"_s, db::DataType::Char);
    lines->appendField(u"DurationQty"_s, db::DataType::Integer, 32);
    lines->appendField(u"PersonQty"_s, db::DataType::Integer, 32);
    lines->appendField(u"Tax"_s, db::DataType::Currency, 32);
    lines->appendField(u"Incl"_s, db::DataType::Currency, 32);
    lines->open();
    return lines;
}

// Quantities are taken as Currency, while the two quantity fields of the table are 32-bit
// integers, so they are converted through Variant on the way into a row.
std::int32_t whole(Currency value) { return Variant(value).toInt32(); }

} // namespace

DRGroupRoomInvoice::DRGroupRoomInvoice() : DataReport(BookingLayout(u"DRGroupRoomInvoice"_s))
{
    Caption = u"Consolidated Invoice"_s;
}

DRGroupRoomInvoice& GroupRoomInvoiceDesigner() { return SharedDesigner<DRGroupRoomInvoice>(); }

void DRGroupRoomInvoice::ShowInvoiceForGroup(clsGroupReservation& contract)
{
    if (BusinessType() == business::EquipmentHire)
        ShowRoomGroupInvoice(contract);
    else if (BusinessType() == business::VehicleHire)
        ShowVehicleGroupInvoice(contract);
}

void DRGroupRoomInvoice::ShowRoomGroupInvoice(clsGroupReservation& contract) { ShowGroupInvoice(contract, false); }

void DRGroupRoomInvoice::ShowVehicleGroupInvoice(clsGroupReservation& contract) { ShowGroupInvoice(contract, true); }

void DRGroupRoomInvoice::ShowGroupInvoice(clsGroupReservation& contract, bool vehicle)
{
    // The code below moves controls and switches their visibility without undoing it. Replacing
    // the layout first keeps the invoice number or hidden logo of one contract out of the next
    // one's document.
    clearDataSource();
    layout() = BookingLayout(u"DRGroupRoomInvoice"_s);
    report::Section& header = Sections(u"Section4"_s);
    const auto set = [&header](const QString& control, const QString& text) { header.Controls(control).setCaption(text); };

    const std::int16_t setting = InvoiceLayout();
    if (setting != 0)
        header.Controls(u"imgLogo"_s).picture = LoadInvoicePicture().value_or(QImage());
    // Vehicle invoices keep the designed places at every setting. On equipment hire, setting 0
    // hides the logo, setting 1 moves the controls listed below, and other values leave the places
    // as designed.
    if (!vehicle && setting == 0) {
        header.Controls(u"imgLogo"_s).visible = false;
    } else if (!vehicle && setting == 1) {
        // Setting 1 puts the document's headings at 167, their values at 1855, and the company and
        // customer address blocks right-aligned at 5000.
        const struct {
            const char* control;
            int left;
            report::HAlign align;
        } places[] = {
            {"lblInvoiceType", 167, report::HAlign::Left}, {"imgLogo", 167, report::HAlign::Left},
            {"InvNum", 167, report::HAlign::Left},          {"GroupNum", 167, report::HAlign::Left},
            {"DateIn", 167, report::HAlign::Left},          {"DateOut", 167, report::HAlign::Left},
            {"lblInvNum", 1855, report::HAlign::Left},      {"lblGroupNum", 1855, report::HAlign::Left},
            {"lblDateIn", 1855, report::HAlign::Left},      {"lblDateOut", 1855, report::HAlign::Left},
            {"lblCompany", 5000, report::HAlign::Right},    {"lblAddress1", 5000, report::HAlign::Right},
            {"lblAddress2", 5000, report::HAlign::Right},   {"lblAddress3", 5000, report::HAlign::Right},
            {"lblAddress4", 5000, report::HAlign::Right},   {"lblCompanyName", 5000, report::HAlign::Right},
            {"lblCompanyAdd1", 5000, report::HAlign::Right}, {"lblCompanyAdd2", 5000, report::HAlign::Right},
            {"lblCompanyAdd3", 5000, report::HAlign::Right}, {"lblCompanyAdd4", 5000, report::HAlign::Right},
            {"lblTaxReference", 5000, report::HAlign::Right},
        };
        for (const auto& p : places) {
            report::ReportObject& o = header.Controls(QString::fromLatin1(p.control));
            o.left = p.left;
            o.align = p.align;
        }
    }

    set(u"lblDate"_s, DateText(clock::today(), u"Long Date"_s));
    set(u"lblDateIn"_s, DateText(contract.dateStart(), u"Short Date"_s));
    set(u"lblDateOut"_s, DateText(contract.dateEnd(), u"Short Date"_s));
    const clsParameters& p = *Parameters();
    FillInvoiceCompanyBlock(header, p.CompanyName(),
                            {p.BranchAddress(0), p.BranchAddress(1), p.BranchAddress(2), p.BranchAddress(3)},
                            p.BranchTel(), p.BranchFax(), u"TAX REG NO : "_s + p.TaxNumber());

    clsCustomer customer;
    customer.LoadFromId(contract.ClientCode());
    set(u"lblCompanyName"_s, customer.Description());
    // Address counts from 0 and the controls from 1, so Address(0) lands in lblCompanyAdd1 and
    // Address(3) in lblCompanyAdd4.
    for (std::int16_t i = 0; i < 4; ++i)
        set(u"lblCompanyAdd%1"_s.arg(i + 1), customer.Address(i));
    if (!customer.TaxRefNum().isEmpty())
        set(u"lblTaxReference"_s, u"CLIENT TAX NUMBER : "_s + customer.TaxRefNum());

    set(u"lblInvoiceType"_s, u"Tax Invoice"_s);
    if (!contract.InvoiceNum().isEmpty()) {
        header.Controls(u"InvNum"_s).visible = true;
        header.Controls(u"lblInvNum"_s).visible = true;
        set(u"lblInvNum"_s, contract.InvoiceNum());
    }
    set(u"lblGroupNum"_s, QString::number(contract.Number()));
    const char* headings[] = {vehicle ? "Vehicle" : "Room", "Description", "Qty/Days", "Person", "Tax", "Incl Price"};
    for (int i = 0; i < 6; ++i)
        set(u"lblHeader%1"_s.arg(i + 1), QString::fromLatin1(headings[i]));
    report::Section& footer = Sections(u"Section5"_s);
    footer.Controls(u"lblTotal1"_s).setCaption(u"Total Tax"_s);
    footer.Controls(u"lblTotal2"_s).setCaption(u"Total Excl Tax"_s);
    footer.Controls(u"lblTotal3"_s).setCaption(u"Total Incl Tax"_s);

    m_lines = NewContractLines();
    for (const auto& line : contract.Reservations()) {
        // On equipment hire a line that carries its own tariff is invoiced with the booking.
        if (!vehicle && line->TariffToReservation())
            continue;
        // Each line that gets this far must have an item, because it is dereferenced here.
        const clsItem& item = *line->Item();
        const double rate = TaxRate(line->TaxCode());
        m_lines->addNew();
        m_lines->setValue(u"Code"_s, item.Code());
        m_lines->setValue(u"Description"_s, item.Description());
        m_lines->setValue(u"DurationQty"_s, whole(line->DurationCharged()));
        m_lines->setValue(u"PersonQty"_s, whole(line->QtyMain()));
        // ItemPrice includes the tax, so the tax share is rate / (rate + 100) of it: 115.00 at 15
        // percent gives 115 * 15 / 115 = 15.00, and a rate of 0 gives 0.
        m_lines->setValue(u"Tax"_s, Currency::fromDouble(line->ItemPrice().toDouble() * (rate / (rate + 100))));
        m_lines->setValue(u"Incl"_s, line->ItemPrice());
        m_lines->update();
    }
    // Contract charges follow the booking lines in the same table. They bring their own tax amount
    // instead of having it worked out from a rate, PersonQty is not set for them, and a charge
    // without a rate gets an empty code.
    for (const auto& cost : contract.AddCosts()) {
        m_lines->addNew();
        m_lines->setValue(u"Code"_s, cost->Rate() ? cost->Rate()->Code() : QString());
        m_lines->setValue(u"Description"_s, cost->Description());
        m_lines->setValue(u"DurationQty"_s, whole(cost->Qty()));
        m_lines->setValue(u"Tax"_s, cost->Tax());
        m_lines->setValue(u"Incl"_s, cost->Amount());
        m_lines->update();
    }
    setDataSource(m_lines);
    report::Section& detail = Sections(u"Section1"_s);
    const char* bindings[][2] = {{"lblCode", "Code"}, {"lblDescription", "Description"},
                                 {"lblDuration", "DurationQty"}, {"lblPerson", "PersonQty"},
                                 {"lblTax", "Tax"}, {"lblIncl", "Incl"}};
    for (const auto& b : bindings)
        detail.Controls(QString::fromLatin1(b[0])).dataField = QString::fromLatin1(b[1]);

    // The totals come from the contract and are not added up from the rows above. Tax is the
    // difference of the two, so 1150.00 with tax and 1000.00 without print a tax of 150.00.
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    footer.Controls(u"lblTotalTax"_s).setCaption(MoneyText00(incl - excl));
    footer.Controls(u"lblTotalExcl"_s).setCaption(MoneyText00(excl));
    footer.Controls(u"lblTotalIncl"_s).setCaption(MoneyText00(incl));

    Show();
    // The detail controls are bound to these rows, so they may be closed only after Show has
    // returned. m_lines keeps pointing to the closed recordset until the next run replaces it.
    m_lines->close();
}

QStringList DRGroupRoomInvoice::SectionNames()
{
    return {u"Section4"_s, u"Section2"_s, u"Section1"_s, u"Section3"_s, u"Section5"_s};
}

QStringList DRGroupRoomInvoice::ControlNames()
{
    // Names built at run time, such as lblHeader1 to lblHeader6 from lblHeader%1, have to be
    // listed here one by one, under the section that holds them.
    QStringList names = QualifiedNames(
        "Section4",
        {"lblDate", "lblCompany", "lblTel", "lblInvoiceType", "lblAddress1", "lblAddress2", "lblAddress3",
         "lblAddress4", "lblFax", "lblVat", "imgLogo", "InvNum", "lblInvNum", "lblCompanyName", "GroupNum",
         "lblGroupNum", "lblCompanyAdd1", "lblCompanyAdd2", "lblCompanyAdd3", "lblCompanyAdd4", "DateIn", "lblDateIn",
         "DateOut", "lblDateOut", "lblTaxReference", "lblHeader1", "lblHeader2", "lblHeader3", "lblHeader4",
         "lblHeader5", "lblHeader6"});
    names << QualifiedNames("Section1", {"lblCode", "lblDescription", "lblDuration", "lblPerson", "lblTax", "lblIncl"})
          << QualifiedNames("Section5", {"lblTotal1", "lblTotalTax", "lblTotal2", "lblTotalExcl", "lblTotal3",
                                         "lblTotalIncl"});
    return names;
}

} // namespace qb
