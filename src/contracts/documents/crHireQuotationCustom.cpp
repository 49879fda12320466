/*
 * Builds three recordsets from one stored quotation: hire items and charges, each bound to its own
 * subreport, and a single header row bound to the main report. GenerateReport loads the quotation
 * once and the filling steps read it through Quotation(), which works only until that method
 * releases it. Derived layouts join in through virtual functions that choose the line amount, the
 * columns, the extra values of a row and the notes object. The header totals are the stored ones
 * and are not summed from the rows.
 */
#include "contracts/documents/crHireQuotationCustom.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/crHireContract.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The argument's type picks the rounding: a Currency is rounded away from zero directly, a double
// goes through formatted text. Changing an expression from one type to the other therefore changes
// which route it takes.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
Currency cents(double value) { return Variant(vbFormat(Variant(value), u"0.00"_s)).toCurrency(); }

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

} // namespace

const char* const crHireQuotationCustom::LogoObject = "Picture1";

crHireQuotationCustom::crHireQuotationCustom() : crHireQuotationCustom(u":/layouts/documents/crHireQuotationCustom.json"_s) {}

crHireQuotationCustom::crHireQuotationCustom(const QString& layoutResource)
    : report::CrystalReport(report::Layout::fromFile(layoutResource))
{
    ReportTitle = u"Hire Quotation"_s;
    // Runs when the page header is formatted, by which time GenerateReport has stored the fitted
    // logo. With no logo the picture of the layout is left alone.
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) {
        if (m_fittedLogo)
            section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_fittedLogo;
    });
}

// Defined here because clsQuotationHeader is a complete type in this file; the class header only
// declares it, and the unique_ptr member needs the full type to delete it.
crHireQuotationCustom::~crHireQuotationCustom() = default;

// Only the layout differs. The base already fills RateExcl and UnitExcl, so no function needs
// overriding for the prices without tax.
crHireQuotationCustomUnit::crHireQuotationCustomUnit()
    : crHireQuotationCustom(u":/layouts/documents/crHireQuotationCustomUnit.json"_s)
{
}

QStringList crHireQuotationCustom::SectionNames() const
{
    // A name with a colon gives the subreport first and then the section inside it.
    return {u"ReportHeaderSection"_s,
            u"PageHeaderSection1"_s,
            u"DetailSection3"_s,
            u"crGroupReservations:ReportHeaderSection2"_s,
            u"crGroupReservations:DetailSection1"_s,
            u"crGroupReservations:DetailSection3"_s,
            u"crGroupReservations:ReportFooterSection2"_s,
            u"crGroupAdditionalCosts:ReportHeaderSection1"_s,
            u"crGroupAdditionalCosts:DetailSection1"_s,
            u"crGroupAdditionalCosts:ReportFooterSection1"_s};
}

QStringList crHireQuotationCustom::ObjectNames() const
{
    // NotesObject is virtual, so a layout that keeps its notes in another object reports that name
    // here too.
    return {u"PageHeaderSection1."_s + QString::fromLatin1(LogoObject), u"crGroupReservations"_s,
            u"crGroupAdditionalCosts"_s, NotesObject()};
}

QString crHireQuotationCustom::NotesObject() const { return u"LandlordStatementNote"_s; }

// The discount itself is not rounded to the cent, only the result: 10.10 at 5 percent loses 0.505,
// leaving 9.595 and so 9.60. Rounding the discount first would give 9.59.
Currency crHireQuotationCustom::DiscountedAmount(Currency amountInc, Currency discountPerc)
{
    const Currency a = cents(amountInc);
    const Currency d = Currency::fromDouble((a * discountPerc).toDouble() / 100.0);
    return cents(a - d);
}

// Rounded once, after both divisions: 600.00 for 2 units over 3 days gives 100.00. The zero check
// has to come first, because dividing doubles by zero yields infinity or not-a-number instead of
// an error.
Currency crHireQuotationCustom::ItemRate(Currency amount, Currency qty, Currency days)
{
    if (qty == Currency() || days == Currency())
        return Currency();
    return cents(amount.toDouble() / qty.toDouble() / days.toDouble());
}

// Works by subtraction: if the conversion turns 115.00 into 100.00, the tax is 15.00. The amount
// passed in must already contain the tax of that code.
Currency crHireQuotationCustom::TaxInside(Currency amount, std::int16_t taxCode)
{
    bool inclusive = true;
    const Currency excl = Variant(ConvertTaxInclusion(Variant(amount), taxCode, inclusive)).toCurrency();
    return cents(amount - excl);
}

// Two texts of 5000 characters each come back whole, 10002 characters with the break. One
// character more and the result is cut to 10000, break included. The end is what gets lost, so the
// note suffers before the remarks.
QString crHireQuotationCustom::NotesText(const QString& remarks, const QString& note)
{
    // The line break does not count towards the limit.
    if (remarks.size() + note.size() > 10000)
        return (remarks + u"\r\n"_s + note).left(10000);
    return remarks + u"\r\n"_s + note;
}

// Item rows and charge rows both take their amount from here, so an override changes the two
// subreports together. This version keeps the tax in the amount.
Currency crHireQuotationCustom::LineAmount(const clsQuotationLines& line, Currency discountPerc) const
{
    return DiscountedAmount(line.AmountInc(), discountPerc);
}

// FillHeader and FillCompanyBlock write to these columns by name. The numbered address columns are
// addressed through a name built in a loop, so a text search for CompanyAddress1 misses the code
// that fills it.
std::vector<docfield::Field> crHireQuotationCustom::HeaderFields()
{
    using db::DataType;
    return {{"Number", DataType::Integer},
            {"StartDate", DataType::VarChar, 20},
            {"EndDate", DataType::VarChar, 20},
            {"TodayDate", DataType::VarChar, 20},
            {"CompanyName", DataType::VarChar, 100},
            {"CompanyAddress1", DataType::VarChar, 50},
            {"CompanyAddress2", DataType::VarChar, 50},
            {"CompanyAddress3", DataType::VarChar, 50},
            {"CompanyAddress4", DataType::VarChar, 50},
            {"CompanyAddress5", DataType::VarChar, 50},
            {"CompanyTel", DataType::VarChar, 30},
            {"CompanyFax", DataType::VarChar, 30},
            {"CompanyEmail", DataType::VarChar, 100},
            {"CompanyTaxNumber", DataType::VarChar, 30},
            {"CorporateCustomerDescription", DataType::VarChar, 40},
            {"CorporateCustomerAddress1", DataType::VarChar, 50},
            {"CorporateCustomerAddress2", DataType::VarChar, 50},
            {"CorporateCustomerAddress3", DataType::VarChar, 50},
            {"CorporateCustomerAddress4", DataType::VarChar, 50},
            {"CorporateCustomerAddress5", DataType::VarChar, 50},
            {"CorporateCustomerTaxNumber", DataType::VarChar, 30},
            {"InvoiceNumber", DataType::VarChar, 15},
            {"TaxTotal", DataType::Currency},
            {"ExclTotal", DataType::Currency},
            {"InclTotal", DataType::Currency},
            {"Discount", DataType::Currency},
            {"SiteDescription", DataType::VarChar, 50},
            {"ClientCode", DataType::VarChar, 10},
            {"TimeOut", DataType::VarChar, 15},
            {"OrderNumber", DataType::VarChar, 25},
            {"ContractID", DataType::Integer},
            {"GroupNumber", DataType::Integer},
            {"BankDetails", DataType::VarChar, 200},
            {"LandlordStatementNote", DataType::VarChar, 10000},
            {"CustTelNumber", DataType::VarChar, 30},
            {"CustCellNumber", DataType::VarChar, 30},
            {"CustIDNumber", DataType::VarChar, 30},
            {"Billing", DataType::VarChar, 100},
            {"DeliveryNumber", DataType::VarChar, 15},
            {"PaymentTerms", DataType::VarChar, 100}};
}

// RateExcl has to stay the last column: crHireQuotationGhana drops the final entry by position.
std::vector<docfield::Field> crHireQuotationCustom::ItemFields() const
{
    using db::DataType;
    return {{"BookingNumber", DataType::Integer},      {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40}, {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, 8},        {"ItemDescription", DataType::VarChar, 70},
            {"InclAmount", DataType::Currency},        {"QTY", DataType::Integer},
            {"PlantHour", DataType::Currency},         {"DateOut", DataType::VarChar, 20},
            {"TimeOut", DataType::VarChar, 20},        {"DateIn", DataType::VarChar, 20},
            {"TimeIn", DataType::VarChar, 20},         {"Rate", DataType::Currency},
            // The unit layout's price per unit and day without tax.
            {"RateExcl", DataType::Currency}};
}

// UnitExcl has to stay the last column: crHireQuotationGhana replaces the final entry by position.
std::vector<docfield::Field> crHireQuotationCustom::CostFields() const
{
    using db::DataType;
    return {{"Code", DataType::VarChar, 15},    {"Description", DataType::VarChar, 40, true},
            {"Qty", DataType::Double},          {"TaxAmount", DataType::Currency},
            {"InclAmount", DataType::Currency}, {"Type", DataType::Integer},
            {"GroupNumber", DataType::Integer},
            // The unit layout's price per unit without tax.
            {"UnitExcl", DataType::Currency}};
}

// The rate arrives with the discount taken off and rounded to the cent. Its tax is removed from
// that rounded figure, so RateExcl follows from the printed rate and not from the line's amount.
void crHireQuotationCustom::FillItemExtras(db::Recordset& row, const clsQuotationLines& line, Currency rate) const
{
    row.setValue(u"RateExcl"_s, rate - TaxInside(rate, static_cast<std::int16_t>(line.TaxCode())));
}

void crHireQuotationCustom::FillCostExtras(db::Recordset& row, const clsQuotationLines& line, Currency amount) const
{
    // With no quantity the whole amount stands as the unit price, unlike ItemRate, which gives 0.
    // Otherwise 90.00 for 3 gives 30.00, from which the tax is then taken.
    const Currency unit = line.LineQty() == Currency() ? amount : cents(amount.toDouble() / line.LineQty().toDouble());
    row.setValue(u"UnitExcl"_s, unit - TaxInside(unit, static_cast<std::int16_t>(line.TaxCode())));
}

// The quotation is loaded before any filling step because each of them goes through Quotation().
// AfterCostLines runs while it is still loaded, so an override can read it as well. It is released
// at the end, after which only the recordsets and the logo remain for the accessors; a new run
// replaces them.
void crHireQuotationCustom::GenerateReport()
{
    m_quotation = std::make_unique<clsQuotationHeader>();
    m_quotation->LoadFromId(m_quotationNumber);
    FillReservations();
    FillAdditionalCosts();
    AfterCostLines();
    m_fittedLogo = FitCompanyLogo(section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject)));
    m_header = docfield::NewRecordset(HeaderFields());
    FillHeader();
    Database().SetDataSource(m_header);
    m_quotation.reset();
}

void crHireQuotationCustom::FillReservations()
{
    m_items = docfield::NewRecordset(ItemFields());
    const clsQuotationHeader& q = Quotation();
    const std::shared_ptr<clsParameters>& p = Parameters();
    collQuotationLines lines;
    lines.GetQuotationLines(m_quotationNumber, true);
    for (const auto& line : lines) {
        // Charges are left to FillAdditionalCosts, which reads the same lines again with the
        // opposite test, so a line lands in exactly one of the two recordsets.
        if (!line->IsItem())
            continue;
        // The discount comes off before the rate is worked out below, so InclAmount and Rate both
        // show discounted figures.
        const Currency amount = LineAmount(*line, q.DiscountPerc());
        clsRate charge;
        charge.LoadFromId(line->RateCode());
        db::Recordset& r = *m_items;
        r.addNew();
        r.setValue(u"BookingNumber"_s, line->QuotationID());
        r.setValue(u"CustomerCode"_s, q.CustCode());
        r.setValue(u"CustomerDescription"_s, q.CustDescription());
        // The line's days go to one of two columns: PlantHour for a Plant item, with Duration at
        // 0, and Duration for the others, with PlantHour at 0. ItemRate divides by the same days
        // in both cases.
        const bool plant = GetItemType(line->RateCode()) == u"Plant"_s;
        r.setValue(u"PlantHour"_s, plant ? line->Days() : Currency());
        r.setValue(u"Duration"_s, plant ? 0.0 : line->Days().toDouble());
        r.setValue(u"ItemCode"_s, line->RateCode());
        r.setValue(u"ItemDescription"_s, charge.Description());
        r.setValue(u"InclAmount"_s, amount);
        // A whole number, halves to even as a long takes it.
        r.setValue(u"QTY"_s, static_cast<std::int32_t>(std::nearbyint(line->LineQty().toDouble())));
        r.setValue(u"DateOut"_s, DateToText(line->dateStart(), false));
        // Both times are the company's defaults and so the same on every row; only the dates
        // belong to the line.
        r.setValue(u"TimeOut"_s, TimeText(p->DefaultTimeStart()));
        r.setValue(u"DateIn"_s, DateToText(line->dateEnd(), false));
        r.setValue(u"TimeIn"_s, TimeText(p->DefaultTimeEnd()));
        const Currency rate = ItemRate(amount, line->LineQty(), line->Days());
        r.setValue(u"Rate"_s, rate);
        // Has to run before update so that the layout's own columns are stored with this row.
        FillItemExtras(r, *line, rate);
        r.update();
    }
    // Bound even when no line was an item; the subreport then receives a recordset without rows.
    OpenSubreport(u"crGroupReservations"_s).Database().SetDataSource(m_items);
}

void crHireQuotationCustom::FillAdditionalCosts()
{
    m_costs = docfield::NewRecordset(CostFields());
    collQuotationLines lines;
    lines.GetQuotationLines(m_quotationNumber, true);
    for (const auto& line : lines) {
        if (line->IsItem())
            continue;
        // Taken through the same LineAmount as the items, so one discount rule covers both
        // subreports.
        const Currency amount = LineAmount(*line, Quotation().DiscountPerc());
        clsRate charge;
        charge.LoadFromId(line->RateCode());
        db::Recordset& r = *m_costs;
        r.addNew();
        r.setValue(u"Code"_s, line->RateCode());
        // Cut to the 40 characters declared for the column.
        r.setValue(u"Description"_s, charge.Description().left(40));
        r.setValue(u"Qty"_s, line->LineQty().toDouble());
        r.setValue(u"InclAmount"_s, amount);
        r.setValue(u"TaxAmount"_s, TaxInside(amount, static_cast<std::int16_t>(line->TaxCode())));
        r.setValue(u"Type"_s, 0);
        r.setValue(u"GroupNumber"_s, 0);
        // Has to follow the TaxAmount line above: a layout whose amounts carry no tax writes its
        // own TaxAmount here, which would be overwritten if the order were reversed.
        FillCostExtras(r, *line, amount);
        r.update();
    }
    OpenSubreport(u"crGroupAdditionalCosts"_s).Database().SetDataSource(m_costs);
}

void crHireQuotationCustom::FillCompanyBlock(db::Recordset& h) const
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::int32_t branch = Quotation().BranchID();
    // The branch's own details are used only when the quotation names a branch and the parameter
    // asks for them; otherwise the details held in the parameters are printed. The tax number
    // below comes from the parameters either way.
    if (branch != 0 && p->UseBranchAddress()) {
        // The branch number is matched against the Colour column of the Branch table.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Address1, Address2, Address3, Address4, Address5, Tel, Fax, Email FROM Branch WHERE Colour = "_s +
                SqlNumber(branch),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A branch that is gone leaves its lines empty rather than failing the print.
        const auto value = [&](const QString& column) { return rs->eof() ? QString() : text(rs->value(column)); };
        for (int i = 1; i <= 5; ++i)
            h.setValue(u"CompanyAddress%1"_s.arg(i), value(u"Address%1"_s.arg(i)));
        h.setValue(u"CompanyTel"_s, value(u"Tel"_s));
        h.setValue(u"CompanyFax"_s, value(u"Fax"_s));
        h.setValue(u"CompanyEmail"_s, value(u"Email"_s));
        rs->close();
    } else {
        // BranchAddress counts from 0 and the columns from 1.
        for (std::int16_t i = 0; i < 5; ++i)
            h.setValue(u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
        h.setValue(u"CompanyTel"_s, p->BranchTel());
        h.setValue(u"CompanyFax"_s, p->BranchFax());
        h.setValue(u"CompanyEmail"_s, p->BranchEmail());
    }
    h.setValue(u"CompanyTaxNumber"_s, p->TaxNumber());
}

// Writes the single row of m_header, which GenerateReport creates just before the call.
// Quotation() must still be loaded.
void crHireQuotationCustom::FillHeader()
{
    const clsQuotationHeader& q = Quotation();
    const std::shared_ptr<clsParameters>& p = Parameters();
    clsCustomer customer;
    customer.LoadFromId(q.CustCode());
    db::Recordset& h = *m_header;
    h.addNew();
    h.setValue(u"StartDate"_s, DateToText(q.ContractStart(), false));
    h.setValue(u"EndDate"_s, DateToText(q.ContractEnd(), false));
    h.setValue(u"TodayDate"_s, DateToText(q.QuotationDate(), false));
    h.setValue(u"CompanyName"_s, p->CompanyName());
    FillCompanyBlock(h);

    h.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    h.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());

    h.setValue(u"InvoiceNumber"_s, QString::number(m_quotationNumber));
    // The total without tax is derived first and the tax is then the difference, so the three
    // printed figures add up exactly: 115.00 with 15.00 tax gives 100.00 and 15.00.
    const Currency excl = q.TotalAmount() - q.TaxAmount();
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"TaxTotal"_s, q.TotalAmount() - excl);
    h.setValue(u"InclTotal"_s, q.TotalAmount());
    h.setValue(u"Discount"_s, q.DiscountAmount());

    // These three columns get an explicit empty text instead of staying unset.
    h.setValue(u"SiteDescription"_s, QString());
    h.setValue(u"OrderNumber"_s, QString());
    h.setValue(u"DeliveryNumber"_s, QString());
    h.setValue(u"ClientCode"_s, q.CustCode());
    h.setValue(u"ContractID"_s, 0);
    h.setValue(u"GroupNumber"_s, 0);
    h.setValue(u"BankDetails"_s, text(Variant(p->CustomInvoiceNote())));
    h.setValue(u"PaymentTerms"_s, u"Payment Terms: "_s + GetPaymentTermsDescription(customer.PTCode()));
    h.setValue(u"CustTelNumber"_s, text(Variant(customer.Telephone())));
    h.setValue(u"CustCellNumber"_s, text(Variant(customer.CellPhone())));
    const QString billing = crHireContract::BillingText(customer.BillingInterval());
    // An interval without a billing text leaves the column unset.
    if (!billing.isEmpty())
        h.setValue(u"Billing"_s, billing);

    // The notes go straight into a text object and not into the row, so the layout's fifth section
    // must hold an object with the name NotesObject returns.
    section(5).object(NotesObject()).text = NotesText(q.Remarks(), p->LandlordStatementNote());
    h.setValue(u"CustIDNumber"_s, crHireContract::DefaultPersonIdNumber(q.CustCode()));
    h.update();
}

} // namespace qb
