/*
 * Fills the picture quotation in one pass of GenerateReport, which clears the totals, writes the
 * header, builds two in-memory record sets and then walks the quotation's lines. A hire item
 * becomes a row of the main set and any other line a row of the charges' set, and both kinds add
 * their share to m_totals, from which the totals section is written afterwards. Pictures follow a
 * second path: the format handlers registered in the constructor put in the fitted logo and each
 * row's image while the pages are laid out. The quotation number and the mode have to be set
 * before the generation, which reads both.
 */
#include "contracts/documents/crHireQuotationImages.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "items/ItemWindowRules.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The discount of an amount: the product to four decimals, then the hundredth to four decimals.
Currency discountOf(Currency amount, Currency discountPerc)
{
    // 200.00 at 7.5 gives 1500, then 15.00. A percentage of 0 gives 0, so callers subtract the
    // result without first testing for a discount.
    return Currency::fromDouble((amount * discountPerc).toDouble() / 100.0);
}

Currency withoutTax(Currency amount, std::int16_t taxCode)
{
    // The flag says that the amount handed over includes tax, so the conversion goes from with tax
    // to without.
    bool inclusive = true;
    return Variant(ConvertTaxInclusion(Variant(amount), taxCode, inclusive)).toCurrency();
}

// Only the rows' cells are rounded to the cent; m_totals adds the unrounded products. Three rows
// of 10.004 each print 10.00, while their subtotal is 30.012 and prints 30.01.
Currency regionalCents(Currency amount) { return amount.roundedAwayFromZero(2); }
QString money(Currency amount) { return vbFormat(Variant(amount), u"Currency"_s); }

// The period ending carries the closing bracket that RentalPeriodText opens, so neither can change
// alone.
struct ModeCaptions {
    const char* unitPrice;
    const char* total;
    const char* rentTotal;
    const char* periodEnding;
};
// Indexed by the quote mode, so the order day, week, month is fixed: 0, 1, 2.
const ModeCaptions Captions[] = {
    {"Unit Price / Day     (Excl)", "Total Price / Day (Excl)", "TOTAL RENTAL / DAY (Excl)", " Days)"},
    {"Unit Price / Week  (Excl)", "Total Price / Week (Excl)", "TOTAL RENTAL / WEEK (Excl)", " Weeks)"},
    {"Unit Price / Month (Excl)", "Total Price / Month (Excl)", "TOTAL RENTAL / MONTH (Excl)", " months)"},
};
// A mode outside 0 to 2 gives null, which callers must test before they read a caption.
const ModeCaptions* captionsOf(std::int32_t mode) { return mode >= 0 && mode <= 2 ? &Captions[mode] : nullptr; }

QString rateDescription(const QString& code)
{
    // The code goes through SqlQuote because it stands inside a quoted SQL text. A rate that is
    // not found, or has no description, gives an empty text, so the row is still printed.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Description FROM Rates WHERE Code = '"_s + SqlQuote(code) + u"'"_s, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return text;
}

} // namespace

const char* const crHireQuotationImages::LogoObject = "picLogo";

crHireQuotationImages::crHireQuotationImages()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/documents/crHireQuotationImages.json"_s))
{
    ReportTitle = u"Hire Quotation"_s;
    // Runs when the header is formatted, after GenerateReport has fitted the logo. Without a
    // fitted logo the layout's own picture object is left untouched. Both handlers hold this, so
    // the report must stay alive and in place while it is laid out.
    onFormat(u"ReportHeaderSection1"_s, [this](report::FormatEvent&) {
        if (m_fittedLogo)
            section(u"ReportHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_fittedLogo;
    });
    onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) { DetailSection_Format(e); });
}

QStringList crHireQuotationImages::SectionNames() const
{
    return {u"ReportHeaderSection1"_s, u"DetailSection1"_s, u"crQuoteAddCostsSR:DetailSection1"_s};
}

QStringList crHireQuotationImages::ObjectNames() const
{
    // Objects of the header and detail sections are given with their section's name in front; the
    // sub-layout and the objects of the totals and remarks sections follow by their bare names.
    QStringList names{u"ReportHeaderSection1."_s + QString::fromLatin1(LogoObject), u"DetailSection1.picItem"_s};
    for (const char* n : {"txtDocNumber", "txtDocDate", "txtCustName", "txtAccNo", "txtRegNo", "txtVATNo", "txtAccTerms",
                          "txtContactName", "txtCustEmail", "txtCustCell", "txtCompanyTel", "txtCompanyEmail",
                          "txtOrderNum", "txtLineUnitPriceH", "txtLineTotalH"})
        names << u"ReportHeaderSection1."_s + QString::fromLatin1(n);
    for (int i = 1; i <= 5; ++i)
        names << u"ReportHeaderSection1.txtCustPostal%1"_s.arg(i) << u"ReportHeaderSection1.txtCustDelivery%1"_s.arg(i);
    names << u"crQuoteAddCostsSR"_s;
    for (const char* n : {"txtSubTotalExcl", "txtDiscountV", "txtDiscount", "txtNRDiscountV", "txtNonRentalsExcl",
                          "txtNRDiscount", "txtTotalNonRental", "txtTotalRentMonthH", "txtTotalExcl", "txtRentalPeriod",
                          "txtGrandTotalExcl", "txtGrandTotalTax", "txtGrandTotalIncl", "txtBankDetails", "txtRemarks"})
        names << QString::fromLatin1(n);
    return names;
}

// Works from one unit for one period. With quantity 2, 2300.00 with tax and 5 periods, the unit is
// 230.00; a list price of 250.00 is higher, so 230.00 is kept. At 15 % tax that is 200.00 without
// tax, and a 10 % discount gives 207.00 with tax, 180.00 without and 27.00 tax.
crHireQuotationImages::RentalLine crHireQuotationImages::PriceRentalLine(Currency qty, Currency amountInc,
                                                                         Currency periods, std::int16_t taxCode,
                                                                         Currency discountPerc, Currency listPrice)
{
    const Currency zero;
    // A zero quantity or period count would divide by zero, so the unit price is zero instead and
    // the line still gets its row.
    const Currency u = qty != zero && amountInc != zero && periods != zero
        ? Currency::fromDouble(amountInc.toDouble() / qty.toDouble() / periods.toDouble())
        : zero;
    RentalLine r;
    r.unitInclDiscounted = u - discountOf(u, discountPerc);
    const Currency chosen = u >= listPrice ? listPrice : u;
    r.unitExcl = withoutTax(chosen, taxCode);
    r.unitExclDiscounted = r.unitExcl - discountOf(r.unitExcl, discountPerc);
    // Taken as the difference and not worked out from a rate, so the discounted price without tax
    // plus the tax gives exactly the discounted price with tax.
    r.unitTaxDiscounted = r.unitInclDiscounted - r.unitExclDiscounted;
    return r;
}

// A duration of 2.5 prints as 2, 3.5 as 4 and 0.3 as 1. An unknown mode gives an empty text, as
// there is no period name to print.
QString crHireQuotationImages::RentalPeriodText(const DateTime& start, const DateTime& end, Currency duration,
                                                std::int32_t quoteMode)
{
    const ModeCaptions* c = captionsOf(quoteMode);
    if (!c)
        return QString();
    // Whole periods, halves to even, at least one.
    const double count = std::max(1.0, std::nearbyint(duration.toDouble()));
    return DateToText(start, false) + u" to "_s + DateToText(end, false) + u" ("_s +
           QString::number(static_cast<std::int64_t>(count)) + QString::fromLatin1(c->periodEnding);
}

QString crHireQuotationImages::RemarksText(const QString& remarks, const QString& note)
{
    if (!remarks.isEmpty() && !note.isEmpty())
        return remarks + u"\r\n\r\n"_s + note;
    return note.isEmpty() ? remarks : note;
}

// The labels are printed even where a field is blank. The company parameters are used without a
// test, so they must be loaded by then.
QString crHireQuotationImages::BankDetailsText()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return p->AccountName() + u", "_s + p->BankName() + u", Branch "_s + p->BranchName() + u", Branch Code "_s +
           p->BranchCode() + u", Acc No. "_s + p->AccountNumber() + u", SWIFT "_s + p->SwiftCode();
}

// Called for each detail row as it is laid out, with the row's own values in the event.
void crHireQuotationImages::DetailSection_Format(report::FormatEvent& e)
{
    report::ReportObject& picture = e.section.object(u"picItem"_s);
    const Variant data = e.value(u"QuoteImageData"_s);
    QImage image;
    if (!data.isNull() && !data.isEmpty())
        image.loadFromData(data.toByteArray());
    // The layout measures in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi. A box
    // of 3000 by 1500 twips takes 200 by 100 pixels, so a square picture is scaled to 100 by 100.
    constexpr int twipsPerPixel = 15;
    if (!image.isNull())
        image = image.scaled(picture.width / twipsPerPixel, picture.height / twipsPerPixel, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    // Assigned even when the image is null: the same object serves every row, and a row without a
    // picture, or with bytes that can't be decoded, would otherwise show the previous row's.
    picture.picture = image;
}

void crHireQuotationImages::AddRentalLine(const clsQuotationLines& line, Currency discountPerc, std::int32_t lineNo)
{
    clsItem item;
    item.LoadFromId(line.RateCode());
    db::Recordset& r = *m_lines;
    r.addNew();
    r.setValue(u"LineNo"_s, lineNo);
    // The image is loaded only for an item that reports one, and fewer than two bytes are not
    // stored as a picture.
    if (item.QuoteImageDataExists()) {
        const QByteArray bytes = LoadQuoteImage(line.RateCode());
        if (bytes.size() >= 2)
            r.setValue(u"QuoteImageData"_s, bytes);
    }
    r.setValue(u"Description"_s, line.RateCode() + u" - "_s + rateDescription(line.RateCode()).left(50));
    r.setValue(u"Dimensions"_s, item.ItemDimensions());
    r.setValue(u"Color"_s, item.ItemColor());
    // The item's price needs a valid period, so a mode out of range falls to the nearest one: -1
    // reads the day price and 5 the month price.
    const std::int16_t mode = static_cast<std::int16_t>(std::clamp(m_quoteMode, 0, 2));
    const RentalLine priced = PriceRentalLine(line.LineQty(), line.AmountInc(), line.Days(),
                                              static_cast<std::int16_t>(line.TaxCode()), discountPerc, item.Price(mode));
    const Currency q = line.LineQty();
    r.setValue(u"UnitPricePerMonth"_s, regionalCents(priced.unitExcl));
    r.setValue(u"Qty"_s, static_cast<std::int32_t>(std::nearbyint(q.toDouble())));
    r.setValue(u"TotalPricePerMonth"_s, regionalCents(priced.unitExcl * q));
    r.update();

    // The two rental totals are for one period, the grand totals for the whole hire. A unit of
    // 200.00 without tax, 10 % discount, 15 % tax, quantity 2 and 5 periods adds 400.00 and 360.00
    // to the rental totals, and 1800.00, 270.00 and 2070.00 to the grand totals.
    const Currency n = line.Days();
    m_totals.rentalSubTotalExcl += priced.unitExcl * q;
    m_totals.rentalTotalExcl += priced.unitExclDiscounted * q;
    m_totals.grandTotalExcl += (priced.unitExclDiscounted * q) * n;
    m_totals.grandTotalTax += (priced.unitTaxDiscounted * q) * n;
    m_totals.grandTotalIncl += (priced.unitInclDiscounted * q) * n;
}

void crHireQuotationImages::AddCostLine(const clsQuotationLines& line, Currency discountPerc)
{
    clsRate charge;
    charge.LoadFromId(line.RateCode());
    const Currency q = line.LineQty();
    db::Recordset& r = *m_costs;
    r.addNew();
    r.setValue(u"Code"_s, line.RateCode());
    r.setValue(u"Description"_s, line.RateCode() + u" - "_s + charge.Description().left(40));
    r.setValue(u"Qty"_s, q);
    // Quantity zero gives a unit price of zero, which avoids the division and makes the line add
    // nothing.
    const Currency w = q == Currency() ? Currency() : line.AmountInc() / q;
    const Currency wd = w - discountOf(w, discountPerc);
    const Currency x = withoutTax(w, static_cast<std::int16_t>(line.TaxCode()));
    const Currency xd = x - discountOf(x, discountPerc);
    // The column holds the amount without tax and before the discount, whatever its name suggests;
    // the discount appears only in the totals.
    r.setValue(u"AmountIncl"_s, regionalCents(x * q));
    r.update();

    m_totals.nonRentalSubTotalExcl += x * q;
    m_totals.nonRentalTotalExcl += xd * q;
    m_totals.grandTotalExcl += xd * q;
    m_totals.grandTotalTax += (wd - xd) * q;
    m_totals.grandTotalIncl += wd * q;
}

void crHireQuotationImages::GenerateReport()
{
    // The line methods only add, so a second generation would otherwise count on from the first.
    m_totals = Totals();
    clsQuotationHeader quotation;
    quotation.LoadFromId(m_quotationNumber);
    const std::shared_ptr<clsParameters>& p = Parameters();

    report::Section& header = section(u"ReportHeaderSection1"_s);
    const auto set = [&](const char* name, const QString& text) { header.object(QString::fromLatin1(name)).text = text; };
    set("txtDocNumber", u"Quotation #"_s + QString::number(m_quotationNumber));
    set("txtDocDate", u"Date:   "_s + Variant(quotation.QuotationDate()).toString());
    set("txtCustName", quotation.CustDescription().toUpper());
    {
        clsCustomer customer;
        customer.LoadFromId(quotation.CustCode());
        for (std::int16_t n = 0; n < 5; ++n) {
            header.object(u"txtCustPostal%1"_s.arg(n + 1)).text = customer.Address(n).toUpper();
            header.object(u"txtCustDelivery%1"_s.arg(n + 1)).text = customer.DelivAddress(n).toUpper();
        }
        set("txtAccNo", customer.Number());
        set("txtRegNo", customer.CompanyRegNo());
        set("txtVATNo", customer.TaxExempt());
        set("txtAccTerms", GetPaymentTermsDescription(customer.PTCode()));
        set("txtContactName", customer.ContactPerson());
        set("txtCustEmail", customer.email());
        set("txtCustCell", customer.CellPhone());
    }
    set("txtCompanyTel", u"Tel: "_s + p->BranchTel());
    set("txtCompanyEmail", u"Email: "_s + p->email());

    // Kept in a member and not assigned here, because the header's format handler puts it in.
    m_fittedLogo = FitCompanyLogo(header.object(QString::fromLatin1(LogoObject)));

    using db::DataType;
    // Both sets must exist before the loop, as the line methods add rows to them and address the
    // columns by these names.
    m_lines = docfield::NewRecordset({{"LineNo", DataType::Integer},
                                      {"QuoteImageData", DataType::LongVarBinary, 2147483647},
                                      {"Description", DataType::VarChar, 255},
                                      {"Dimensions", DataType::VarChar, 255},
                                      {"Color", DataType::VarChar, 255},
                                      {"UnitPricePerMonth", DataType::Currency},
                                      {"Qty", DataType::Integer},
                                      {"TotalPricePerMonth", DataType::Currency}});
    m_costs = docfield::NewRecordset({{"Code", DataType::VarChar, 255},
                                      {"Description", DataType::VarChar, 255},
                                      {"Qty", DataType::Currency},
                                      {"AmountIncl", DataType::Currency}});

    collQuotationLines lines;
    lines.GetQuotationLines(m_quotationNumber, true);
    // Counts hire items only, so charges between them leave no gap in the printed numbers.
    std::int32_t rentalNo = 1;
    bool anyCosts = false;
    for (const auto& line : lines) {
        if (line->IsItem()) {
            AddRentalLine(*line, quotation.DiscountPerc(), rentalNo++);
        } else {
            AddCostLine(*line, quotation.DiscountPerc());
            anyCosts = true;
        }
    }

    set("txtOrderNum", quotation.OrderNum());
    // With an unknown mode the layout's own headings stay as they are.
    const ModeCaptions* captions = captionsOf(m_quoteMode);
    if (captions) {
        set("txtLineUnitPriceH", QString::fromLatin1(captions->unitPrice));
        set("txtLineTotalH", QString::fromLatin1(captions->total));
    }

    // From here sections are addressed by number, so a section inserted in the layout would shift
    // 4, 5 and 6.
    report::Section& totals = section(5);
    const auto total = [&](const char* name, const QString& text) { totals.object(QString::fromLatin1(name)).text = text; };
    const QString percentage = Variant(quotation.DiscountPerc()).toString() + u"%"_s;
    total("txtSubTotalExcl", money(m_totals.rentalSubTotalExcl));
    total("txtDiscountV", percentage);
    // The discount is the difference of the two running totals, so it agrees with them before
    // rounding: 400.00 less 360.00 prints 40.00.
    total("txtDiscount", money(m_totals.rentalSubTotalExcl - m_totals.rentalTotalExcl));
    total("txtNRDiscountV", percentage);
    total("txtNonRentalsExcl", money(m_totals.nonRentalSubTotalExcl));
    total("txtNRDiscount", money(m_totals.nonRentalSubTotalExcl - m_totals.nonRentalTotalExcl));
    total("txtTotalNonRental", money(m_totals.nonRentalTotalExcl));
    if (captions) {
        total("txtTotalRentMonthH", QString::fromLatin1(captions->rentTotal));
        total("txtRentalPeriod", RentalPeriodText(quotation.ContractStart(), quotation.ContractEnd(),
                                                  quotation.Duration(), m_quoteMode));
    }
    total("txtTotalExcl", money(m_totals.rentalTotalExcl));
    total("txtGrandTotalExcl", money(m_totals.grandTotalExcl));
    total("txtGrandTotalTax", money(m_totals.grandTotalTax));
    total("txtGrandTotalIncl", money(m_totals.grandTotalIncl));
    total("txtBankDetails", BankDetailsText());
    section(6).object(u"txtRemarks"_s).text = RemarksText(quotation.Remarks(), p->LandlordStatementNote());

    Database().SetDataSource(m_lines);
    // The sub-layout gets data only when there are charges. Visibility is set in both branches, so
    // a report generated again doesn't keep the section's earlier state.
    if (anyCosts) {
        section(4).object(u"crQuoteAddCostsSR"_s);   // the sub-layout's object is the fourth section's
        OpenSubreport(u"crQuoteAddCostsSR"_s).Database().SetDataSource(m_costs);
        section(4).visible = true;
    } else {
        section(4).visible = false;
    }
}

} // namespace qb
