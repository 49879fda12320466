/*
 * Turns a stored quotation into a recordset of printable rows and into texts written straight to
 * layout objects. The quotation number is set first; GenerateReport then fits the logo, fills the
 * company and customer blocks, adds the rows with a running total and finally binds them to the
 * report. The unit variant runs the same path with another layout and a constructor flag that adds
 * one column. The fitted logo is only held during generation and reaches the page when the header
 * section is formatted.
 */
#include "contracts/documents/crHireQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

const char* const crHireQuotation::LogoObject = "Picture1";

namespace {

// The double becomes a Currency before it is rounded, and halves go away from zero: 2.345 gives
// 2.35 and -2.345 gives -2.35.
Currency cents(double value) { return Currency::fromDouble(value).roundedAwayFromZero(2); }

} // namespace

crHireQuotation::crHireQuotation() : crHireQuotation(u":/layouts/documents/crHireQuotation.json"_s, false) {}

crHireQuotation::crHireQuotation(const QString& layoutResource, bool unitExcl)
    : report::CrystalReport(report::Layout::fromFile(layoutResource)), m_unitExcl(unitExcl)
{
    ReportTitle = u"Hire Quotation"_s;
    // The handler reads m_fittedLogo when the section is formatted, so it can be registered here
    // before a logo exists. If none was fitted, the layout's own picture stays as it is.
    onFormat(u"ReportHeaderSection1"_s, [this](report::FormatEvent&) {
        if (m_fittedLogo)
            section(u"ReportHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_fittedLogo;
    });
}

QStringList crHireQuotation::SectionNames() const { return {u"ReportHeaderSection1"_s}; }

QStringList crHireQuotation::ObjectNames() const
{
    QStringList names{u"ReportHeaderSection1.txtHeading"_s, u"ReportHeaderSection1."_s + QString::fromLatin1(LogoObject)};
    for (const char* n : {"Text6", "Text7", "Text8", "Text9", "Text10", "txtDate", "txtQuotationNumber", "txtCompName",
                          "txtCompTel", "txtCompFax", "txtCompCell", "txtQuotationDate", "txtCustName", "txtCustTel",
                          "txtCustCell", "txtCustFax"})
        names << QString::fromLatin1(n);
    for (int i = 1; i <= 5; ++i)
        names << u"txtCompAddress%1"_s.arg(i) << u"txtCustAddress%1"_s.arg(i);
    names << u"txtWorksOrderRemark"_s << u"txtQuotationTotal"_s;
    return names;
}

// An item's amount is divided by days and then by quantity, a charge's by quantity alone, with one
// rounding at the end: 600.00 for 3 days and 2 pieces gives 200.00 a day and 100.00 per piece.
// With no quantity an item still gets its daily 200.00, while a charge returns its amount
// unrounded.
Currency crHireQuotation::UnitPrice(bool isItem, Currency amountInc, Currency days, Currency quantity)
{
    const double amount = amountInc.toDouble();
    if (isItem) {
        if (days == Currency())
            return amountInc;
        const double perDay = amount / days.toDouble();
        return cents(quantity == Currency() ? perDay : perDay / quantity.toDouble());
    }
    return quantity == Currency() ? amountInc : cents(amount / quantity.toDouble());
}

// Negative for a positive percentage, so GenerateReport can simply add it to the total: 250.00 at
// 10 percent gives -25.00.
Currency crHireQuotation::DiscountAmount(Currency linesTotal, Currency discountPerc)
{
    return cents(linesTotal.toDouble() * (discountPerc.toDouble() / 100.0) * -1.0);
}

QString crHireQuotation::LookupRateDescription(const QString& rateCode)
{
    // A code without a rate gives an empty text through the eof check, so the line still prints.
    // SqlQuote has to stay around the code, which is joined into a quoted literal.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Description FROM Rates WHERE Code = '"_s + SqlQuote(rateCode) + u"'"_s, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return text;
}

void crHireQuotation::FitInvoicePicture()
{
    m_fittedLogo = FitCompanyLogo(section(u"ReportHeaderSection1"_s).object(QString::fromLatin1(LogoObject)));
}

void crHireQuotation::SetCustomerCaptions()
{
    // Without a captions object the word falls back to Customer. The suffixes below begin with a
    // space because they are joined straight onto the word.
    const QString word = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    const std::pair<const char*, const char*> captions[] = {
        {"Text6", " Name"}, {"Text7", " Telephone"}, {"Text8", " Fax"}, {"Text9", " Cell"}, {"Text10", " Address"}};
    for (const auto& [name, suffix] : captions)
        section(1).object(QString::fromLatin1(name)).text = word + QString::fromLatin1(suffix);
}

void crHireQuotation::GenerateReport()
{
    FitInvoicePicture();
    using db::DataType;
    std::vector<docfield::Field> fields{{"RateCode", DataType::VarChar, 15},
                                       {"RateDescription", DataType::VarChar, 50},
                                       {"QTY", DataType::Currency},
                                       {"PriceIncl", DataType::Currency},
                                       {"Days", DataType::Currency},
                                       {"Description", DataType::VarChar, 255},
                                       {"Unit", DataType::Currency}};
    // The column has to be in the list before the recordset is created, since the line loop writes
    // UnitExcl under the same flag.
    if (m_unitExcl)
        fields.push_back({"UnitExcl", DataType::Currency});
    db::RecordsetPtr rows = docfield::NewRecordset(fields);
    SetCustomerCaptions();
    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& s1 = section(1);
    s1.object(u"txtDate"_s).text = u"Date and Time Report printed : "_s + Variant(clock::now()).toString();
    s1.object(u"txtQuotationNumber"_s).text = QString::number(m_quotationNumber);
    s1.object(u"txtCompName"_s).text = p->CompanyName();
    s1.object(u"txtCompTel"_s).text = p->BranchTel();
    s1.object(u"txtCompFax"_s).text = p->BranchFax();
    s1.object(u"txtCompCell"_s).text = p->Cell();
    // BranchAddress counts from 0 and the layout objects from 1, hence n + 1.
    for (std::int16_t n = 0; n < 5; ++n)
        s1.object(u"txtCompAddress%1"_s.arg(n + 1)).text = p->BranchAddress(n);

    clsQuotationHeader header;
    header.LoadFromId(m_quotationNumber);
    section(4).object(u"txtWorksOrderRemark"_s).text = header.Remarks() + u"\r\n"_s + p->LandlordStatementNote();
    s1.object(u"txtQuotationDate"_s).text = Variant(header.QuotationDate()).toString();
    s1.object(u"txtCustName"_s).text = header.CustDescription();
    s1.object(u"txtCustTel"_s).text = header.Telephone();
    {
        // The customer record supplies only the cell, fax and delivery address; name and telephone
        // come from the quotation header and so show what the quotation itself holds.
        clsCustomer customer;
        customer.LoadFromId(header.CustCode());
        s1.object(u"txtCustCell"_s).text = customer.CellPhone();
        s1.object(u"txtCustFax"_s).text = customer.Fax();
        for (std::int16_t n = 0; n < 5; ++n)
            s1.object(u"txtCustAddress%1"_s.arg(n + 1)).text = customer.DelivAddress(n);
    }

    collQuotationLines lines;
    lines.GetQuotationLines(m_quotationNumber, true);
    Currency total;
    bool anyItem = false;
    for (const auto& line : lines) {
        rows->addNew();
        rows->setValue(u"QTY"_s, line->LineQty());
        rows->setValue(u"RateCode"_s, line->RateCode());
        // Cut to the 50 characters declared for the column.
        rows->setValue(u"RateDescription"_s, LookupRateDescription(line->RateCode()).left(50));
        rows->setValue(u"PriceIncl"_s, line->AmountInc());
        // A charge stores zero days whatever its line carries, in keeping with UnitPrice, which
        // ignores the days of a charge.
        rows->setValue(u"Days"_s, line->IsItem() ? line->Days() : Currency());
        const Currency unit = UnitPrice(line->IsItem(), line->AmountInc(), line->Days(), line->LineQty());
        rows->setValue(u"Unit"_s, unit);
        // Tax is taken from the unit price already rounded for the Unit column, so the two printed
        // prices belong together.
        if (m_unitExcl)
            rows->setValue(u"UnitExcl"_s, crHireQuotationUnit::UnitExcl(unit, static_cast<std::int16_t>(line->TaxCode())));
        anyItem = anyItem || line->IsItem();
        rows->update();
        total += line->AmountInc();
    }
    // One item line is enough to head the document as a hire quotation; with charges only, or no
    // lines at all, it is a retail quotation.
    section(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text =
        anyItem ? u"HIRE QUOTATION"_s : u"RETAIL QUOTATION"_s;
    m_total = total;
    // The percentage applies to the sum of the lines, before the discount joins m_total: lines of
    // 500.00 at 5 percent add a row of -25.00 and leave 475.00. The row leaves the unit price
    // unset, and a percentage of zero adds no row.
    if (header.DiscountPerc() != Currency()) {
        const Currency discount = DiscountAmount(total, header.DiscountPerc());
        m_total += discount;
        rows->addNew();
        rows->setValue(u"RateCode"_s, u"Discount"_s);
        rows->setValue(u"RateDescription"_s, header.DiscountPerc().toFixed(2) + u"% Discount on total"_s);
        rows->setValue(u"QTY"_s, Currency::fromInt(1));
        rows->setValue(u"PriceIncl"_s, discount);
        rows->setValue(u"Days"_s, Currency());
        rows->update();
    }
    // The engine sums no column: the total of what the rows show is written here.
    section(4).object(u"txtQuotationTotal"_s).text = m_total.toFixed(2);
    m_rows = rows;
    Database().SetDataSource(rows);
}

crHireQuotationUnit::crHireQuotationUnit() : crHireQuotation(u":/layouts/documents/crHireQuotationUnit.json"_s, true) {}

Currency crHireQuotationUnit::UnitExcl(Currency unit, std::int16_t taxCode)
{
    // The price goes through a two-decimal text and back, so its rounding is that of vbFormat and
    // not that of the cents helper above.
    return Variant(vbFormat(Variant(RemoveTax(unit, taxCode)), u"0.00"_s)).toCurrency();
}

} // namespace qb
