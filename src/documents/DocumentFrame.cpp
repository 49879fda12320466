/*
 * Gives derived documents their common steps. The constructor loads the layout and hooks the page
 * header; PrepareLogo then fits the logo once, and the hook hands the stored image to each header
 * as it is formatted. The fill helpers write company and customer values into a row by column
 * name, so that row must have been made with the fields listed here.
 */
#include "documents/DocumentFrame.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

QString logoObject() { return QString::fromLatin1(ContractDocumentFrame::LogoObject); }

} // namespace

DocumentFrame::DocumentFrame(const QString& layoutResource)
    : report::CrystalReport(report::Layout::fromFile(layoutResource))
{
    // The handler captures this object's address, so the frame must stay where it was constructed
    // for as long as the report can format pages.
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) { PageHeaderSection1_Format(); });
}

QStringList DocumentFrame::SectionNames() const { return {u"PageHeaderSection1"_s}; }

QStringList DocumentFrame::ObjectNames() const { return {u"PageHeaderSection1."_s + logoObject()}; }

// FillCompanyBlock writes these columns by name, so a field renamed or dropped here has to change
// there as well.
std::vector<docfield::Field> DocumentFrame::CompanyBlockFields()
{
    using db::DataType;
    return {{"CompanyName", DataType::VarChar, 100},     {"CompanyAddress1", DataType::VarChar, 50},
            {"CompanyAddress2", DataType::VarChar, 50},  {"CompanyAddress3", DataType::VarChar, 50},
            {"CompanyAddress4", DataType::VarChar, 50},  {"CompanyAddress5", DataType::VarChar, 50},
            {"CompanyTel", DataType::VarChar, 30},       {"CompanyFax", DataType::VarChar, 30},
            {"CompanyEmail", DataType::VarChar, 100},    {"CompanyTaxNumber", DataType::VarChar, 30}};
}

// Paired in the same way with FillCorporateCustomerBlock.
std::vector<docfield::Field> DocumentFrame::CorporateCustomerFields()
{
    using db::DataType;
    return {{"CorporateCustomerDescription", DataType::VarChar, 40},
            {"CorporateCustomerAddress1", DataType::VarChar, 50},
            {"CorporateCustomerAddress2", DataType::VarChar, 50},
            {"CorporateCustomerAddress3", DataType::VarChar, 50},
            {"CorporateCustomerAddress4", DataType::VarChar, 50},
            {"CorporateCustomerAddress5", DataType::VarChar, 50},
            {"CorporateCustomerTaxNumber", DataType::VarChar, 30}};
}

void DocumentFrame::PrepareLogo()
{
    // Has to run before the pages are formatted; until then the stored image is empty and the
    // header handler changes nothing.
    m_fittedLogo = FitCompanyLogo(section(u"PageHeaderSection1"_s).object(logoObject()));
}

void DocumentFrame::PageHeaderSection1_Format()
{
    // With no fitted image the logo object's picture is left untouched.
    if (m_fittedLogo)
        section(u"PageHeaderSection1"_s).object(logoObject()).picture = *m_fittedLogo;
}

void DocumentFrame::SetText(const QString& section, const QString& object, const QString& text)
{
    Sections(section).ReportObjects(object).SetText(text);
}

void DocumentFrame::SetText(int section, const QString& object, const QString& text)
{
    Sections(section).ReportObjects(object).SetText(text);
}

// Hiding lasts: nothing in this class makes an object visible again, so a reused frame keeps it
// hidden.
void DocumentFrame::Suppress(const QString& section, const QString& object)
{
    Sections(section).ReportObjects(object).visible = false;
}

void DocumentFrame::Suppress(int section, const QString& object) { Sections(section).ReportObjects(object).visible = false; }

void DocumentFrame::SuppressSubreport(const QString& name) { object(name).visible = false; }

void DocumentFrame::FillCompanyBlock(db::Recordset& row, std::int32_t branchColour)
{
    // Parameters() is dereferenced unchecked, so the parameters must exist before a document is
    // filled.
    const clsParameters& p = *Parameters();
    row.setValue(u"CompanyName"_s, p.CompanyName());
    row.setValue(u"CompanyTaxNumber"_s, p.TaxNumber());
    // Colour 0 means that no branch was given. A branch colour counts only while branch addresses
    // are in use: with them off, colour 3 still gets the parameters' address.
    if (branchColour == 0 || !p.UseBranchAddress()) {
        for (std::int16_t i = 0; i < 5; ++i)
            row.setValue(u"CompanyAddress%1"_s.arg(i + 1), p.BranchAddress(i));
        row.setValue(u"CompanyTel"_s, p.BranchTel());
        row.setValue(u"CompanyFax"_s, p.BranchFax());
        row.setValue(u"CompanyEmail"_s, p.BranchEmail());
        return;
    }
    // The name and tax number set above stay the company's; only the address and contact columns
    // come from this row.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Branch WHERE Colour = "_s + SqlNumber(branchColour) + u" "_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Tests for a row at every read, so a missing branch overwrites the columns with empty text
    // instead of leaving earlier values. The set is never advanced, so just the first matching row
    // counts.
    const auto value = [&](const QString& column) { return rs->eof() ? QString() : text(rs->value(column)); };
    for (int i = 1; i <= 5; ++i)
        row.setValue(u"CompanyAddress%1"_s.arg(i), value(u"Address%1"_s.arg(i)));
    row.setValue(u"CompanyTel"_s, value(u"Tel"_s));
    row.setValue(u"CompanyFax"_s, value(u"Fax"_s));
    row.setValue(u"CompanyEmail"_s, value(u"Email"_s));
    rs->close();
}

void DocumentFrame::FillCorporateCustomerBlock(db::Recordset& row, const clsCustomer& customer)
{
    row.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    // The customer's address lines count from 0, the columns from 1: Address(4) goes to
    // CorporateCustomerAddress5.
    for (std::int16_t i = 0; i < 5; ++i)
        row.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    row.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxRefNum());
}

} // namespace qb
