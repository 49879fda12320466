// The printing of the hire quotation window: the printer choices and the A4 quotation, printed
// from the stored quotation after a save.

#include "contracts/QuotationAvailability.h"
#include "contracts/QuotationSlipGhana.h"
#include "contracts/StoredQuotations.h"
#include "contracts/drHireQuotation.h"
#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "bookings/ChartSettings.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "platform/ui/Prompts.h"
#include "contracts/documents/QuotationDocuments.h"

#include <QComboBox>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The same text is compared with the workstation's setting and shown as the entry in the box, so
// its wording must match what WorkstationPrinters holds.
const QString ScreenPrint = u"Screen Print"_s;

// Only the screen when the workstation prints on screen, else the screen, the printer and PDF.
void fillPrinterChoice(QComboBox& box, const QString& printer)
{
    const std::array<QString, 4>& printers = WorkstationPrinters();
    // Emptied first, so that a second load replaces the entries instead of doubling them.
    box.clear();
    if (printers[3] == ScreenPrint) {
        box.addItem(ScreenPrint);
        box.setCurrentIndex(0);
        return;
    }
    box.addItems({ScreenPrint, printer, printers[2]});
    // Indexes count from 0, so 1 preselects the named printer rather than the screen.
    box.setCurrentIndex(1);
}

} // namespace

void frmHireQuotation::LoadSlipPrinterChoices() { fillPrinterChoice(*cboPOSPrinter, WorkstationPrinters()[1]); }

void frmHireQuotation::LoadReportPrinterChoices() { fillPrinterChoice(*cboReportPrinter, WorkstationPrinters()[0]); }

void frmHireQuotation::btnQuotationA4_Click()
{
    // Both checks come before the save, so a quotation without a customer or without lines ends in
    // a message and is not stored.
    if (txtPaymentNumber1->text().isEmpty()) {
        ui::prompts().msgBox(u"Please Select a Customer"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    if (m_lines.Count() == 0) {
        ui::prompts().msgBox(u"Quotation not saved. No Items Selected"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // A failed save raises here, so that nothing but a committed quotation is printed.
    SaveQuotation();
    // Missing parameters count as settings switched off: the pointer is tested before each call on
    // it, and ChooseA4Layout then gets false.
    const std::shared_ptr<clsParameters>& p = Parameters();
    const stored_quotations::QuotationLayout layout = stored_quotations::ChooseA4Layout(
        p && p->UseGhanaVAT(), p && p->UseQuoteImageLayout(), InvoicePreprint(),
        POSParameter() && POSParameter()->DisplayExclUnitOnQuote());
    // The document is built from m_currentQuotationId and not from the boxes, so the save has to
    // come first for the paper to show what is on screen.
    const std::unique_ptr<report::CrystalReport> report =
        GenerateQuotationDocument(layout, m_currentQuotationId, QuoteMode);
    std::int16_t copies = 1;
    PrintOutOnPrinter(*report, cboReportPrinter->currentText(), copies);
}

void frmHireQuotation::btnDisplayQuotation_Click()
{
    if (txtPaymentNumber1->text().isEmpty()) {
        ui::prompts().msgBox(u"Please Select a Customer"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    if (m_lines.Count() == 0) {
        ui::prompts().msgBox(u"Quotation not saved. No Items Selected."_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    // Saved first because both slips read the quotation by m_currentQuotationId. An error raised
    // by the save skips the printing and reaches runGuarded, which wraps this handler.
    SaveQuotation();
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (p && p->UseGhanaVAT())
        PrintQuotationSlipGhana();
    else
        PrintQuotationSlip();
}

void frmHireQuotation::PrintQuotationSlip()
{
    drHireQuotation slip;
    // FillSlip gets the remarks from the box on screen and otherwise just the id of the stored
    // quotation.
    slip.FillSlip(m_currentQuotationId, txtRemarks->toPlainText());
    PrintReportOnPrinter(slip, cboPOSPrinter->currentText());
}

void frmHireQuotation::PrintQuotationSlipGhana()
{
    QuotationSlipGhana slip;
    slip.FillSlip(m_currentQuotationId);
    PrintReportOnPrinter(slip, cboPOSPrinter->currentText());
}

// Works from the lines on screen and needs no save. The codes are passed in line order, and an
// item that stands on two lines is passed twice.
void frmHireQuotation::btnCheckAvailability_Click()
{
    if (m_lines.Count() == 0) {
        ui::prompts().msgBox(u"No Items Selected!"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    QStringList codes;
    for (const QuotationLineRow& row : m_lines.Rows())
        codes << row.Code;
    OpenDocument(WriteTempReport(quotation_availability::PageLines(codes)));
}

} // namespace qb
