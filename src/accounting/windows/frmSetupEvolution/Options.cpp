#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"

#include "controls/TextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

void frmSetupEvolution::connectOptions()
{
    // The window's own settings of these controls (m_showing) run none of their handlers: their
    // outcomes are part of the values it shows.
    connect(chkInterfaceEnabled, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            chkInterfaceEnabled_Click();
    });
    connect(chkUseDefaultEvoCommon, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            chkUseDefaultEvoCommon_Click();
    });
    connect(chkShowPass, &QCheckBox::toggled, this, [this](bool shown) {
        txtSQLPass->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(chkShowPassCommon, &QCheckBox::toggled, this, [this](bool shown) {
        txtSQLPassCommon->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(chkPOSUseCB, &QCheckBox::toggled, this, [this](bool ticked) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblPOSNegRecBank, txtPOSNegRecBank, btnSearchPosNegRecBank})
            w->setEnabled(ticked);
    });
    connect(chkMultiStore, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            chkMultiStore_Click();
    });
    connect(chkUseDefaultMultiStore, &QCheckBox::toggled, this, [this] {
        if (!m_showing)
            chkUseDefaultMultiStore_Click();
    });
    const auto supplierKind = [this](bool standard) {
        if (m_showing)
            return;
        lblSuppPayBA->setText(standard ? u"Contra Account: "_s : u"Bank Account: "_s);
        txtSuppPayBank->clear();
    };
    connect(radSuppStandard, &QRadioButton::toggled, this, [supplierKind](bool on) {
        if (on)
            supplierKind(true);
    });
    connect(radSuppCB, &QRadioButton::toggled, this, [supplierKind](bool on) {
        if (on)
            supplierKind(false);
    });
    // A change of a receipt row's kind empties its account.
    for (std::size_t i = 0; i < kEvolutionReceiptRows; ++i)
        connect(radRecControl[i], &QRadioButton::toggled, this, [this, i] {
            if (!m_showing)
                txtRecAcc[i]->clear();
        });
    connect(btnClearExportPath, &QPushButton::clicked, this, [this] { txtExportPath->clear(); });
    connect(btnClearMultiStoreCode, &QPushButton::clicked, this, [this] {
        txtMultiStoreCode->clear();
        lblMultiStoreDesc->clear();
    });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSetupEvolution::chkInterfaceEnabled_Click()
{
    readBoxes();
    showEnabling(m_state.SetInterfaceEnabled(chkInterfaceEnabled->isChecked()));
    showCommonBlock();
}

void frmSetupEvolution::chkUseDefaultEvoCommon_Click()
{
    readBoxes();
    m_state.UseDefaultCommonClicked();
    showCommonBlock();
}

void frmSetupEvolution::chkMultiStore_Click()
{
    readBoxes();
    MultiStoreClicked(m_state.values);
    showWarehouseRows();
}

void frmSetupEvolution::chkUseDefaultMultiStore_Click()
{
    readBoxes();
    UseDefaultMultiStoreClicked(m_state.values);
    showWarehouseRows();
}

} // namespace qb
