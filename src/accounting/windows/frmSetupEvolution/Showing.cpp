#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"

#include "accounting/EvolutionSetupAccept.h"

#include "controls/TextBox.h"
#include "core/windows/CodeDialogWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void fillList(QComboBox* list, const QStringList& entries, int selected)
{
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(selected);
}

// Chooses one of the options, or none (which exclusive options do not allow by themselves).
template <std::size_t N>
void choose(const std::array<QRadioButton*, N>& options, int chosen)
{
    for (std::size_t i = 0; i < N; ++i) {
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(static_cast<int>(i) == chosen);
        options[i]->setAutoExclusive(true);
    }
}

int chosenOf(std::initializer_list<const QRadioButton*> options)
{
    int i = 0;
    for (const QRadioButton* o : options) {
        if (o->isChecked())
            return i;
        ++i;
    }
    return -1;
}

} // namespace

frmSetupEvolution::~frmSetupEvolution() { m_state.Close(); }

void frmSetupEvolution::Form_Load()
{
    try {
        m_state.Open();
    } catch (const std::exception& e) {
        // The tabs read so far are shown; Accept checks what the user completes.
        codedialog::reportError(e);
    }
    showValues();
    tabMain->setCurrentIndex(0);
}

void frmSetupEvolution::showValues()
{
    m_showing = true;
    const EvolutionSetupValues& v = m_state.values;

    chkInterfaceEnabled->setChecked(v.interfaceEnabled);
    txtSQLServer->setText(v.server);
    txtSQLUser->setText(v.user);
    txtSQLPass->setText(v.password);
    txtEvoCompany->setText(v.company);
    showCommonBlock();

    if (m_state.openedOnEvolution) {
        chkUpdateCustomerInvoiceOnDeparture->setChecked(v.updateInvoiceOnDeparture);
        fillList(cboSOOrderNum, v.orderNumChoices, v.soOrderNumIndex);
        fillList(cboSODate, v.salesOrderDates, v.soDateIndex);

        txtLandLordFeesCode->setText(v.landlordFeesCode);
        (v.suppStandard ? radSuppStandard : radSuppCB)->setChecked(true);
        lblSuppPayBA->setText(v.suppStandard ? u"Contra Account: "_s : u"Bank Account: "_s);
        txtSuppPayBank->setText(v.suppPayBank);
        chkAllowAdvPayments->setChecked(v.allowAdvPayments);
        fillList(cboPODate, v.purchaseOrderDates, v.poDateIndex);

        fillList(cboCommInvDate, v.commissionDates, v.commInvDateIndex);
        txtInventoryAdjustAcc->setText(v.inventoryAdjustAcc);
        txtExportPath->setText(v.exportPath);
        choose(radTaxOnCommission, v.taxOnCommission);
        txtCommControlAcc->setText(v.commControlAcc);
        txtCommIEAcc->setText(v.commIEAcc);

        chkUseCBDep->setChecked(v.useCBDep);
        txtDepControlAcc->setText(v.depControlAcc);
        txtDepRefundDue->setText(v.depRefundDue);
        txtDepForfeitPerc->setValue(ForfeitPercentage(v.depForfeitPerc).value_or(0));
        txtDepIntAcc->setText(v.depIntAcc);
        txtForfeitItem->setText(v.forfeitItem);

        txtPOSCashCust->setText(v.posCashCust);
        txtPOSCashOnHandAcc->setText(v.posCashOnHandAcc);
        txtPOSDiscAcc->setText(v.posDiscAcc);
        chkPOSUseCB->setChecked(v.posUseCB);
        choose(std::array<QRadioButton*, 3>{radPOSCCDisable, radPOSCCDoc, radPOSCCLine}, v.costCodeOption);
        chkPOSEnableRep->setChecked(v.enableRep);
        txtPosRecControl->setText(v.posRecControl);
        txtPOSPayControl->setText(v.posPayControl);
        txtPOSNegRecBank->setText(v.posNegRecBank);
        chkBOM->setChecked(v.bom);

        for (std::size_t i = 0; i < kEvolutionReceiptRows; ++i) {
            (v.recControl[i] ? radRecControl[i] : radRecBank[i])->setChecked(true);
            txtRecAcc[i]->setText(v.recAcc[i]);
        }
        txtRecCharge->setText(v.recCharge);

        fillList(cboChargesUpdateMethod, v.chargesDates, v.chargesUpdateIndex);
        txtChargeRefundAcc->setText(v.chargeRefundAcc);

        txtCashupTemplateCode->setText(v.cashupTemplate);
        for (std::size_t i = 0; i < kEvolutionCashupCodes; ++i)
            txtCashupCodes[i]->setText(v.cashupCodes[i]);
    }
    showWarehouseRows();
    for (QWidget* w : std::initializer_list<QWidget*>{lblPOSNegRecBank, txtPOSNegRecBank, btnSearchPosNegRecBank})
        w->setEnabled(chkPOSUseCB->isChecked());
    showEnabling(InterfaceEnabling(m_state.openedOnEvolution, v.interfaceEnabled));
    m_showing = false;
}

void frmSetupEvolution::showCommonBlock()
{
    const EvolutionSetupValues& v = m_state.values;
    const bool wasShowing = m_showing;
    m_showing = true;
    chkUseDefaultEvoCommon->setChecked(v.useDefaultCommon);
    txtSQLServerCommon->setText(v.commonServer);
    txtSQLUserCommon->setText(v.commonUser);
    txtSQLPassCommon->setText(v.commonPassword);
    txtCommonDBName->setText(v.commonDBName);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSQLServerCommon, txtSQLUserCommon, txtSQLPassCommon,
                                                      txtCommonDBName, chkShowPassCommon})
        w->setEnabled(v.commonBoxesEnabled);
    if (v.useDefaultCommon && chkShowPassCommon->isChecked()) {
        chkShowPassCommon->setChecked(false);
        txtSQLPassCommon->setEchoMode(QLineEdit::Password);
    }
    m_showing = wasShowing;
}

void frmSetupEvolution::showWarehouseRows()
{
    const EvolutionSetupValues& v = m_state.values;
    const bool wasShowing = m_showing;
    m_showing = true;
    chkMultiStore->setChecked(v.multiStore);
    chkUseDefaultMultiStore->setChecked(v.useDefaultMultiStore);
    chkUseDefaultMultiStore->setVisible(v.useDefaultMultiStoreShown);
    txtMultiStoreCode->setText(v.multiStoreCode);
    lblMultiStoreDesc->setText(v.multiStoreDesc);
    txtMultiStoreDefault->setText(v.multiStoreDefault);
    lblMultiStoreDefaultDesc->setText(v.multiStoreDefaultDesc);
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreCode, btnMultiStore, lblMultiStoreDesc,
                                                      btnClearMultiStoreCode})
        w->setVisible(v.storeRowShown);
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreDefault, btnMultiStoreDefault,
                                                      lblMultiStoreDefaultDesc})
        w->setVisible(v.defaultRowShown);
    m_showing = wasShowing;
}

void frmSetupEvolution::showEnabling(const EvolutionEnabling& e)
{
    for (int tab = 1; tab < tabMain->count(); ++tab)
        tabMain->setTabEnabled(tab, e.otherTabs);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSQLServer, txtSQLUser, txtSQLPass, chkShowPass, txtEvoCompany,
                                                      chkUseDefaultEvoCommon})
        w->setEnabled(e.connection);
}

void frmSetupEvolution::readBoxes()
{
    EvolutionSetupValues& v = m_state.values;
    v.interfaceEnabled = chkInterfaceEnabled->isChecked();
    v.server = txtSQLServer->text();
    v.user = txtSQLUser->text();
    v.password = txtSQLPass->text();
    v.company = txtEvoCompany->text();
    v.useDefaultCommon = chkUseDefaultEvoCommon->isChecked();
    v.commonServer = txtSQLServerCommon->text();
    v.commonUser = txtSQLUserCommon->text();
    v.commonPassword = txtSQLPassCommon->text();
    v.commonDBName = txtCommonDBName->text();
    v.commonBoxesEnabled = txtSQLServerCommon->isEnabled();
    if (!m_state.openedOnEvolution)
        return;

    v.updateInvoiceOnDeparture = chkUpdateCustomerInvoiceOnDeparture->isChecked();
    v.soOrderNumIndex = cboSOOrderNum->currentIndex();
    v.soDateIndex = cboSODate->currentIndex();

    v.landlordFeesCode = txtLandLordFeesCode->text();
    v.suppStandard = radSuppStandard->isChecked();
    v.suppPayBank = txtSuppPayBank->text();
    v.allowAdvPayments = chkAllowAdvPayments->isChecked();
    v.poDateIndex = cboPODate->currentIndex();

    v.inventoryAdjustAcc = txtInventoryAdjustAcc->text();
    v.exportPath = txtExportPath->text();
    v.commControlAcc = txtCommControlAcc->text();
    v.commIEAcc = txtCommIEAcc->text();
    v.commInvDateIndex = cboCommInvDate->currentIndex();
    v.taxOnCommission = chosenOf({radTaxOnCommission[0], radTaxOnCommission[1], radTaxOnCommission[2]});

    v.useCBDep = chkUseCBDep->isChecked();
    v.depControlAcc = txtDepControlAcc->text();
    v.depRefundDue = txtDepRefundDue->text();
    v.depForfeitPerc = txtDepForfeitPerc->cleanText();
    v.depIntAcc = txtDepIntAcc->text();
    v.forfeitItem = txtForfeitItem->text();

    v.posCashCust = txtPOSCashCust->text();
    v.posCashOnHandAcc = txtPOSCashOnHandAcc->text();
    v.posDiscAcc = txtPOSDiscAcc->text();
    v.posUseCB = chkPOSUseCB->isChecked();
    v.posNegRecBank = txtPOSNegRecBank->text();
    v.posRecControl = txtPosRecControl->text();
    v.posPayControl = txtPOSPayControl->text();
    v.costCodeOption = chosenOf({radPOSCCDisable, radPOSCCDoc, radPOSCCLine});
    v.enableRep = chkPOSEnableRep->isChecked();
    v.multiStore = chkMultiStore->isChecked();
    v.useDefaultMultiStore = chkUseDefaultMultiStore->isChecked();
    v.multiStoreCode = txtMultiStoreCode->text();
    v.multiStoreDesc = lblMultiStoreDesc->text();
    v.multiStoreDefault = txtMultiStoreDefault->text();
    v.multiStoreDefaultDesc = lblMultiStoreDefaultDesc->text();
    v.bom = chkBOM->isChecked();

    for (std::size_t i = 0; i < kEvolutionReceiptRows; ++i) {
        v.recControl[i] = radRecControl[i]->isChecked();
        v.recAcc[i] = txtRecAcc[i]->text();
    }
    v.recCharge = txtRecCharge->text();

    v.chargesUpdateIndex = cboChargesUpdateMethod->currentIndex();
    v.chargeRefundAcc = txtChargeRefundAcc->text();

    v.cashupTemplate = txtCashupTemplateCode->text();
    for (std::size_t i = 0; i < kEvolutionCashupCodes; ++i)
        v.cashupCodes[i] = txtCashupCodes[i]->text();
}

} // namespace qb
