/*
 * Fills a report layout loaded from a resource with the company's details and the heading of one
 * transfer. The constructor sets what does not depend on a transfer: the caption, the logo and the
 * VAT label. GenerateReport then binds the item lines and writes the heading controls, which it
 * reaches by name in Section4.
 */
#include "items/DRBranchTransfer.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Header = u"Section4"_s;

} // namespace

DRBranchTransfer::DRBranchTransfer() : report::DataReport(report::Layout::fromFile(u":/layouts/DRBranchTransfer.json"_s))
{
    Caption = u"Branch Transfer"_s;
    if (const auto picture = LoadInvoicePicture())
        Sections(Header).Controls(u"Image1"_s).picture = *picture;
    Sections(Header).Controls(u"lblOwnVATH"_s).setCaption(u"VAT"_s + u" No :"_s);
}

QStringList DRBranchTransfer::SectionNames() { return {u"Section4"_s, u"Section1"_s, u"Section5"_s}; }

QStringList DRBranchTransfer::ObjectNames()
{
    QStringList names{u"Section4.Image1"_s,   u"Section4.lblOwnVATH"_s,   u"Section4.lblOwnVAT"_s,
                      u"Section4.lblOwnTel"_s, u"Section4.lblOwnFax"_s,    u"Section4.lblOwnCell"_s,
                      u"Section4.lblOwnName"_s, u"Section4.lblCurrentDate"_s, u"Section4.lblDocNum"_s,
                      u"Section4.lblCompanyName"_s};
    // Adds lblOwnAddress1 to lblOwnAddress5, the same five controls that GenerateReport fills.
    for (int i = 1; i <= 5; ++i)
        names << u"Section4.lblOwnAddress"_s + QString::number(i);
    return names;
}

void DRBranchTransfer::GenerateReport(const db::RecordsetPtr& prsTransfers)
{
    // Both values are read before the recordset is handed to the report, so they come from the row
    // the caller left current, whatever binding does to the position.
    const QString documentNumber = prsTransfers->value(u"DocumentNumber"_s).toString();
    const QString branchTo = prsTransfers->value(u"BranchTo"_s).toString();
    setDataSource(prsTransfers);
    report::Section& header = Sections(Header);
    const clsParameters& p = *Parameters();
    if (p.TaxAllow()) {
        header.Controls(u"lblOwnVAT"_s).setCaption(p.TaxNumber());
    } else {
        header.Controls(u"lblOwnVATH"_s).visible = false;
        header.Controls(u"lblOwnVAT"_s).visible = false;
    }
    header.Controls(u"lblOwnTel"_s).setCaption(p.BranchTel());
    header.Controls(u"lblOwnFax"_s).setCaption(p.BranchFax());
    header.Controls(u"lblOwnCell"_s).setCaption(p.Cell());
    header.Controls(u"lblOwnName"_s).setCaption(p.CompanyName());
    // BranchAddress counts from 0 and the controls from 1: index 0 goes to lblOwnAddress1 and
    // index 4 to lblOwnAddress5.
    for (std::int16_t i = 0; i < 5; ++i)
        header.Controls(u"lblOwnAddress"_s + QString::number(i + 1)).setCaption(p.BranchAddress(i));
    header.Controls(u"lblCurrentDate"_s).setCaption(vbFormat(Variant(clock::now()), u"dd mmmm yyyy"_s));
    header.Controls(u"lblDocNum"_s).setCaption(documentNumber);
    header.Controls(u"lblCompanyName"_s).setCaption(branchTo);
}

} // namespace qb
