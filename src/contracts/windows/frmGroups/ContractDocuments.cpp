// The hire contract window's delivery note, return note and summary buttons, beside the contract
// and invoice buttons of the document bar.
#include "contracts/windows/frmGroups.h"

#include "contracts/ContractDocumentChoice.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/drDeliveryNote.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmReturnNote.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/Printing.h"
#include "platform/ui/Prompts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The row of the window's layout that holds the widget.
QBoxLayout* rowOf(QLayout* layout, QWidget* widget)
{
    // Items that are widgets or spacers have no inner layout, so the recursion below passes null
    // for them and ends here.
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // The cast gives null when the widget sits directly in a layout that is not a box, such as
        // a grid. The caller then places no buttons.
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout*>(layout);
        if (QBoxLayout* inner = rowOf(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

} // namespace

// Makes the three buttons, places them around the contract button and connects them.
// btnPrintContract must already be in the window's layout, because its row is where they go.
void frmGroups::buildDocumentButtons()
{
    const auto make = [this](const QString& text, const char* name) {
        auto* b = Named(new QPushButton(text, this), name);
        b->setAutoDefault(false);
        return b;
    };
    btnDeliveryNote = make(u"Delivery Note"_s, "btnDeliveryNote");
    btnReturnNote = make(u"Return Note"_s, "btnReturnNote");
    btnReportContract = make(u"Summary"_s, "btnReportContract");
    if (QBoxLayout* bar = rowOf(layout(), btnPrintContract)) {
        // Both inserts use the same index, so the second pushes the first to the right. With the
        // contract button at 2, the row becomes delivery note 2, return note 3, contract 4. Its
        // index is therefore asked for again before the summary goes in at 5.
        const int at = bar->indexOf(btnPrintContract);
        bar->insertWidget(at, btnReturnNote);
        bar->insertWidget(at, btnDeliveryNote);
        bar->insertWidget(bar->indexOf(btnPrintContract) + 1, btnReportContract);
    }
    // A summary layout that is not built yet is not offered.
    btnReportContract->setVisible(
        ContractDocumentFactory::IsInstalled(ChooseSummaryLayout(CurrentContractLayoutSettings()).Designer));
    connect(btnDeliveryNote, &QPushButton::clicked, this, [this] { guarded([this] { btnDeliveryNote_Click(); }); });
    connect(btnReturnNote, &QPushButton::clicked, this, [this] { guarded([this] { btnReturnNote_Click(); }); });
    connect(btnReportContract, &QPushButton::clicked, this, [this] { guarded([this] { btnReportContract_Click(); }); });
}

void frmGroups::btnDeliveryNote_Click()
{
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    drDeliveryNote note;
    // Zero from FillNote means there is nothing to deliver, so the user gets a message instead of
    // an empty page.
    if (note.FillNote(*m_group) == 0) {
        ui::prompts().msgBox(u"No Items present for Delivery"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    PrintReportOnPrinter(note, cboPOSPrinter->currentText());
}

// Runs the return note window on the shown contract and acts on its answers once it closes. A
// cancelled window leaves the contract unsaved.
void frmGroups::btnReturnNote_Click()
{
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    frmReturnNote window(this);
    window.PrinterName = cboPOSPrinter->currentText();
    // The window borrows the shown contract for its modal life.
    window.GroupToReturnNote = std::shared_ptr<clsGroupReservation>(m_group.get(), [](clsGroupReservation*) {});
    showModal(window);
    if (window.CancelTrans)
        return;
    // A new note on a contract that cannot be credited yet is kept with the contract.
    if (!window.Reprint && !(m_states.visible(u"btnUnupdate"_s) && m_states.enabled(u"btnUnupdate"_s))) {
        // The save is followed by edit mode again, so the user can carry on with the contract.
        btnSave_Click();
        btnEdit_Click(false);
    }
}

// Chooses the summary layout at the click, so settings changed since the window was built count
// here. Make may then have no document for that layout, in which case nothing is printed.
void frmGroups::btnReportContract_Click()
{
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    const ContractLayoutChoice choice = ChooseSummaryLayout(CurrentContractLayoutSettings());
    const std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(choice.Designer);
    if (!document)
        return;
    // -1 means the choice names no type and the document keeps its own. It has to be set before
    // the document is generated.
    if (choice.DocType != -1)
        document->setDocType(choice.DocType);
    document->GenerateContractDocument(*m_group, choice.ProForma);
    std::int16_t copies = 1;
    PrintOutOnPrinter(document->Report(), cboReportPrinter->currentText(), copies);
}

} // namespace qb
