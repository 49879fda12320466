/*
 * Turns one ServiceSlip into a printed service instruction. The constructor loads the layout from
 * a resource file; Fill then writes the header captions from the program's parameters, copies the
 * slip's lines into an in-memory recordset for the report to run through, and writes the footer
 * captions. PrintServiceSlip joins the steps for one slip: build, fill, print. Sections and labels
 * are looked up by name, so the names used here have to match those in the layout.
 */
#include "hygiene/drServiceReport.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

drServiceReport::drServiceReport() : report::DataReport(report::Layout::fromFile(u":/layouts/drServiceReport.json"_s))
{
    Caption = u"Service Instruction"_s;
}

QStringList drServiceReport::SectionNames()
{
    return {u"ReportHeader"_s, u"Section1"_s, u"Detail"_s, u"Section2"_s, u"ReportFooter"_s};
}

QStringList drServiceReport::ObjectNames()
{
    QStringList names{u"ReportHeader.lblCompanyName"_s, u"ReportHeader.lblTelNum"_s,   u"ReportHeader.lblFaxNum"_s,
                      u"ReportHeader.lblTaxNum"_s,      u"ReportHeader.lblTitle"_s,    u"ReportHeader.Line1"_s,
                      u"Detail.txtCode"_s,              u"Detail.txtItemDesc"_s,       u"Detail.txtType"_s,
                      u"Detail.txtInstructions"_s,      u"Detail.txtHygieneConsumables"_s,
                      u"ReportFooter.lblTableTrnDescH"_s, u"ReportFooter.lblTableTrnDesc"_s,
                      u"ReportFooter.lblCustomer"_s,    u"ReportFooter.lblUser"_s,     u"ReportFooter.lblDate"_s,
                      u"ReportFooter.lblTime"_s,        u"ReportFooter.lblShiftNumber"_s,
                      u"ReportFooter.lblDocumentNumCaption"_s, u"ReportFooter.lblDocumentNum"_s};
    // The address labels are numbered 1 to 4 in both sections: i = 1 adds ReportHeader.lblAddress1
    // and ReportFooter.lblDAddress1.
    for (int i = 1; i <= 4; ++i)
        names << u"ReportHeader.lblAddress"_s + QString::number(i) << u"ReportFooter.lblDAddress"_s + QString::number(i);
    return names;
}

void drServiceReport::Fill(const ServiceSlip& slip)
{
    Caption = slip.Reprint ? u"Reprint Service Instruction"_s : u"Service Instruction"_s;
    report::Section& header = Sections(u"ReportHeader"_s);
    // The company details are read straight from this object, so the parameters have to exist
    // before a slip is filled.
    const clsParameters& p = *Parameters();
    header.Controls(u"lblCompanyName"_s).setCaption(p.CompanyName());
    // Address parts count from 0 and labels from 1: part 0 goes to lblAddress1 and part 3 to
    // lblAddress4.
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblAddress"_s + QString::number(i + 1)).setCaption(p.BranchAddress(i));
    header.Controls(u"lblTelNum"_s).setCaption(u"Tel : "_s + p.BranchTel());
    header.Controls(u"lblFaxNum"_s).setCaption(u"Fax : "_s + p.BranchFax());
    header.Controls(u"lblTaxNum"_s).setCaption(u"VAT : "_s + p.TaxNumber());
    header.Controls(u"lblTitle"_s)
        .setCaption(slip.Reprint ? u"Hygiene Service Instruction (Reprint)"_s : u"Hygiene Service Instruction"_s);

    // Whole texts: a long instruction wraps on the slip rather than being cut.
    auto lines = std::make_shared<db::Recordset>();
    for (const auto& [name, size] : {std::pair{u"Code"_s, 10}, {u"Description"_s, 0}, {u"Type"_s, 15},
                                     {u"Instructions"_s, 0}, {u"HygieneConsumables"_s, 0}})
        lines->appendField(name, db::DataType::VarChar, size);
    // The fields are all defined before the recordset opens, and rows are added only once it is
    // open.
    lines->open();
    for (const ServiceSlipLine& l : slip.Lines) {
        lines->addNew();
        lines->setValue(u"Code"_s, Variant(l.Code));
        lines->setValue(u"Description"_s, Variant(l.Description));
        lines->setValue(u"Type"_s, Variant(l.Type));
        lines->setValue(u"Instructions"_s, Variant(l.Instructions));
        lines->setValue(u"HygieneConsumables"_s, Variant(l.HygieneConsumables));
        lines->update();
    }
    // Adding rows leaves the cursor on the last one, so it goes back to the first before the
    // report reads them. A slip without lines has no first row and skips the move.
    if (lines->recordCount() > 0)
        lines->moveFirst();

    report::Section& footer = Sections(u"ReportFooter"_s);
    for (int i = 0; i < 4; ++i)
        footer.Controls(u"lblDAddress"_s + QString::number(i + 1)).setCaption(slip.SiteAddress.value(i));
    footer.Controls(u"lblTableTrnDescH"_s).setCaption(u"Contract/Volume"_s);
    footer.Controls(u"lblTableTrnDesc"_s).setCaption(slip.ContractVolume);
    footer.Controls(u"lblCustomer"_s).setCaption(slip.Customer);
    footer.Controls(u"lblUser"_s).setCaption(slip.StaffMember);
    footer.Controls(u"lblDate"_s).setCaption(slip.DateText);
    footer.Controls(u"lblTime"_s).setCaption(slip.TimeText);
    // The label names do not tell what is shown: lblShiftNumber carries the service agent, and
    // lblUser above carries the staff member.
    footer.Controls(u"lblShiftNumber"_s).setCaption(slip.ServiceAgent);
    footer.Controls(u"lblDocumentNumCaption"_s).setCaption(u"Service Instruction :"_s);
    footer.Controls(u"lblDocumentNum"_s).setCaption(slip.DocumentNumber);
    // Bound last, when the rows are complete and the cursor is back at the start.
    setDataSource(lines);
}

void PrintServiceSlip(const ServiceSlip& slip, const QString& printerName)
{
    // Each call builds its own report, so no caption or row of an earlier slip can carry over.
    drServiceReport slipReport;
    slipReport.Fill(slip);
    PrintReportOnPrinter(slipReport, printerName);
}

} // namespace qb
