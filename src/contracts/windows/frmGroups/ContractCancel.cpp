// The hire contract window's "Cancel Contract" and the site and agent searches beside the header.
#include "contracts/windows/frmGroups.h"

#include "contracts/ContractLookups.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/StatusTable.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Moves a hire contract to its cancelled status and fills in its site and agent from search
// windows. The searches write to the text boxes: the agent code reaches the contract through the
// box's change signal, while the site is copied over by the save. Cancelling, and picking a site
// while items wait in ContractItems, both go through btnSave_Click, so its order-number check and
// its transaction apply to them too.
const QString kTitle = u"Quellbay"_s;

} // namespace

void frmGroups::makeSiteAgentControls()
{
    btnBrowseSiteNumber = Named(new QPushButton(u"..."_s, this), "btnBrowseSiteNumber");
    // An auto-default button in a Qt dialog can be pressed by Enter typed in another field, which
    // would open the search unasked.
    btnBrowseSiteNumber->setAutoDefault(false);
    btnBrowseSiteNumber->setToolTip(u"Search"_s);
    txtAgentCode = Named(new TextBox(this), "txtAgentCode");
    txtAgentDescription = Named(new TextBox(this), "txtAgentDescription");
    txtAgentDescription->setLocked(true);
    btnSearchAgents = Named(new QPushButton(u"..."_s, this), "btnSearchAgents");
    btnSearchAgents->setAutoDefault(false);
    btnSearchAgents->setToolTip(u"Search"_s);
    connect(btnBrowseSiteNumber, &QPushButton::clicked, this, [this] { guarded([this] { btnBrowseSiteNumber_Click(); }); });
    connect(btnSearchAgents, &QPushButton::clicked, this, [this] { guarded([this] { btnSearchAgents_Click(); }); });
    // The contract keeps the agent shown, so that its save and its new lines take it.
    connect(txtAgentCode, &QLineEdit::textChanged, this, [this](const QString& code) { m_group->setAgentCode(code); });
}

void frmGroups::connectCancelContract()
{
    connect(btnCancelContract, &QPushButton::clicked, this, [this] { guarded([this] { btnCancelContract_Click(); }); });
}

void frmGroups::btnCancelContract_Click()
{
    // The first save gives a contract a container line of its own, so a count of 1 means that no
    // items are left. A count of 0 is refused as well.
    if (m_group->Reservations().Count() != 1) {
        ui::prompts().msgBox(u"Please remove all Items in order to cancel the contract"_s, ui::vbInformation, kTitle);
        return;
    }
    const StatusEntries& table = StatusTable();
    const QString cancelled = table[0].Text;
    // Only the combo box takes the new status here; SaveContractHeader turns its text into the
    // code that the contract holds.
    const auto cancel = [&] {
        cboStatus->setCurrentIndex(cboStatus->findText(cancelled));
        m_states.enable(u"btnEdit"_s, false);
        btnEdit->setEnabled(false);
    };
    if (cboStatus->currentText() == table[1].Text) {
        cancel();
    } else if (cboStatus->currentText() == table[2].Text && m_group->IsDepositPaymentReceived()) {
        if (!m_group->IsDepositRefunded()) {
            ui::prompts().msgBox(u"Payments have been received for one or more deposits."_s + u"\r"_s +
                                     u"In order to change the group status to '"_s + cancelled + u"', "_s +
                                     u"the deposits must first be refunded."_s,
                                 ui::vbInformation, kTitle);
            // Leaving here skips the save at the end as well, so the status and any typed changes
            // stay unsaved.
            return;
        }
        cancel();
    }
    btnSave_Click();
}

void frmGroups::btnBrowseSiteNumber_Click()
{
    if (!txtCustomerCode->text().isEmpty()) {
        frmSetupCustDelivAddress sites(this);
        sites.AllowEdit = true;
        sites.ClientCode = txtCustomerCode->text().trimmed();
        sites.Form_Load();
        showModal(sites);
        if (!sites.SiteID.isEmpty()) {
            txtSiteNumber->setText(sites.SiteID);
            txtSiteDescription->setText(sites.Site);
        }
    }
    // Runs whether or not a site was picked. The save comes first so that the lines are added to a
    // contract already stored, and passing false skips the maintenance-branch refusal meant for a
    // user's own click.
    if (!ContractItems.empty()) {
        btnSave_Click();
        btnEdit_Click(false);
        AddSelectedItems();
        // The handed-over items are used up, as a recordset read to its end is.
        ContractItems.clear();
    }
}

void frmGroups::btnSearchAgents_Click()
{
    if (XeroInterface())
        return;
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Agent"_s;
    pick.ShowModal();
    // An empty code keeps the present agent. Otherwise setText fires textChanged, which hands the
    // code to the contract; the description goes to its box alone.
    if (!pick.Code.isEmpty()) {
        txtAgentCode->setText(pick.Code);
        txtAgentDescription->setText(pick.Description);
    }
}

} // namespace qb
