#pragma once
// What the designer layouts of the point-of-sale and booking documents share: the company logo
// fitted into the page header's logo picture and handed to every page, texts written into and
// objects hidden in sections reached by name or position, hidden sub-layouts, and the company and
// corporate-customer blocks of the one-row main set. The in-memory sets are the docfield ones.

#include "contracts/documents/ContractDocumentFrame.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qb {

class clsCustomer;

class DocumentFrame : public report::CrystalReport {
public:
    // The layout resource, e.g. ":/layouts/documents/crPOSConsolidatedInvoice.json".
    explicit DocumentFrame(const QString& layoutResource);

    // The fitted logo: the logo box with the picture in its top-left corner; empty without a logo.
    const std::optional<QImage>& FittedLogo() const { return m_fittedLogo; }

    // The sections and report objects the code touches, for the check that the layout has them.
    virtual QStringList SectionNames() const;
    virtual QStringList ObjectNames() const;

    // The fields of the main set's company block (CompanyName to CompanyTaxNumber) and of its
    // corporate-customer block, in the order the sets append them.
    static std::vector<docfield::Field> CompanyBlockFields();
    static std::vector<docfield::Field> CorporateCustomerFields();

protected:
    // Loads and fits the logo, or hides the logo picture when there is none.
    void PrepareLogo();
    // Each page's header: the fitted logo is the picture the logo object prints.
    void PageHeaderSection1_Format();

    void SetText(const QString& section, const QString& object, const QString& text);
    void SetText(int section, const QString& object, const QString& text);
    void Suppress(const QString& section, const QString& object);
    void Suppress(int section, const QString& object);
    // A sub-layout the document does not use prints nothing, not even its headings.
    void SuppressSubreport(const QString& name);

    // The company block: the company's name and tax number, with the address lines, telephone,
    // fax and e-mail of the branch given (Branch.Colour) when the company works with branch
    // addresses (all empty text when that branch has no row), else of the signed-in user's branch
    // or the company as the parameters give them.
    static void FillCompanyBlock(db::Recordset& row, std::int32_t branchColour = 0);
    // The corporate-customer block from the customer record.
    static void FillCorporateCustomerBlock(db::Recordset& row, const clsCustomer& customer);

    std::optional<QImage> m_fittedLogo;
};

} // namespace qb
