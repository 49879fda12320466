/*
 * Maps workstation printers to list entries and company settings to a document layout, with no
 * state kept between calls. The layout tests run from the most overriding setting to the least,
 * and the first that applies decides.
 */
#include "contracts/ContractPrintChoices.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString ScreenPrint = u"Screen Print"_s;

PrinterChoices choices(const std::array<QString, 4>& printers, const QString& printer)
{
    // The comparison is exact: a workstation that prints only on screen offers nothing else.
    if (printers[3] == ScreenPrint)
        return {{ScreenPrint}, 0};
    // The screen entry stands first, so index 1 among these entries is the printer passed in.
    return {{ScreenPrint, printer, printers[2]}, 1};
}

} // namespace

PrinterChoices POSPrinterChoices(const std::array<QString, 4>& p) { return choices(p, p[1]); }
PrinterChoices ReportPrinterChoices(const std::array<QString, 4>& p) { return choices(p, p[0]); }

ContractLayoutChoice ChooseContractLayout(ContractDocumentButton button, const ContractLayoutSettings& s)
{
    using B = ContractDocumentButton;
    const bool proForma = button == B::ProFormaInvoice;
    // Every choice goes through here, so a pro-forma sharing its designer with the invoice still
    // carries its own flag.
    const auto pick = [&](const QString& designer, std::int32_t docType = -1) {
        return ContractLayoutChoice{designer, docType, proForma};
    };
    // The contract and both invoices share one designer here, so the document type tells the
    // contract (1) from the invoices (0).
    if (s.UseGhanaVAT)
        return pick(u"crConsInvoiceCustomGhana"_s, button == B::Contract ? 1 : 0);
    // One currency filled in is enough. The discount setting then affects the pro-forma but not
    // the invoice.
    if (!s.OwnCurrency.isEmpty() || !s.ForeignCurrency.isEmpty()) {
        switch (button) {
        case B::Contract: return pick(u"crHireContractCustom"_s);
        case B::ProFormaInvoice:
            return pick(s.DisplayMXDiscount ? u"crConsolidatedInvDisc"_s : u"crConsolidatedInvoiceCustom"_s);
        case B::Invoice: return pick(u"crConsolidatedInvoiceCustom"_s);
        }
    }
    // This setting covers the contract alone; the invoices go on to the preprint choice.
    if (button == B::Contract && s.UseCustomHireContract)
        return pick(u"crHireContractCustom"_s);
    // A workstation value other than 1 or 2 takes the standard layouts, as the booking documents do.
    switch (s.InvoicePreprint) {
    default:
        if (button == B::Contract)
            return pick(s.DisplayMXDiscount ? u"crHireContractDiscount"_s : u"crHireContract"_s);
        return pick(s.DisplayMXDiscount ? u"crConsolidatedInvDisc"_s : u"crConsolidatedInvoice"_s);
    case 1:
        return pick(button == B::Contract ? u"crHireContractWendover"_s : u"crConsInvoicePreprint"_s);
    case 2:
        if (button == B::Contract)
            return pick(s.DisplayMXDiscount ? u"crHireContractDiscount"_s : u"crHireContract"_s);
        return pick(u"crConsolidatedInvoiceCustom"_s);
    }
}

} // namespace qb
