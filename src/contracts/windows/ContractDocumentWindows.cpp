/*
 * Shows a contract document chosen by designer name: the factory makes it, it generates itself
 * from a contract given just its number, and its report goes to the preview. The chart reaches
 * this through its contract invoice entry.
 */
#include "contracts/windows/ContractDocumentWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "platform/report/Output.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

void ShowContractDocument(const QString& designer, std::int32_t contractNumber, bool proForma, const QString& caption)
{
    const std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(designer);
    if (!document) {
        ui::prompts().msgBox(u"The document layout \""_s + designer + u"\" is not installed."_s,
                             ui::vbOKOnly | ui::vbInformation);
        return;
    }
    clsGroupReservation contract;
    contract.setNumber(contractNumber);
    document->GenerateContractDocument(contract, proForma);
    // The request holds only the report's address, so the document must live until the modal
    // preview returns.
    report::showPreview(report::PreviewRequest{&document->Report(), caption, false});
}

void InstallContractDocumentOpener()
{
    RegisterHireDocuments();
    chartWindows().contractInvoice = ShowContractDocument;
}

} // namespace qb
