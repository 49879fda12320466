/*
 * Lets the user tick months and turns the ticks into one packed number. The caller seeds the boxes
 * through SetContractMonths, shows the dialog and reads ContractMonths() once it is hidden. Accept
 * packs the twelve boxes into m_result, while Cancel, Esc and the close box meet in
 * cmdCancel_Click. Every way out only hides the dialog, so the result can still be read
 * afterwards.
 */
#include "contracts/windows/frmContractMonths.h"

#include "contracts/ContractPeriods.h"
#include "contracts/windows/frmEscalations.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "platform/system/Globals.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmContractMonths>() = nullptr; });
} // namespace

frmContractMonths::frmContractMonths(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmContractMonths"_s);
    setModal(true);
    setWindowTitle(BusinessType() == business::ContractManagement ? u"Set Service Frequence"_s : u"Select Contract Months"_s);
    setWindowIcon(MainWindowIcon());

    auto* layout = new QGridLayout(this);
    auto* side = new QVBoxLayout;
    cmdSelectAll = new QPushButton(u"Select All"_s, this);
    cmdSelectAll->setObjectName(u"cmdSelectAll"_s);
    cmdClear = new QPushButton(u"Clear"_s, this);
    cmdClear->setObjectName(u"cmdClear"_s);
    side->addWidget(cmdSelectAll);
    side->addWidget(cmdClear);
    side->addStretch();
    layout->addLayout(side, 0, 0, 3, 1);
    const QStringList names = EscalationMonthNames();
    // Fills three rows downwards, column by column, with column 0 left to the side buttons: index
    // 4 lands in row 1, column 2. The same index is used for chkMonth and for the flags.
    for (int i = 0; i < 12; ++i) {
        auto* box = new QCheckBox(names[i], this);
        box->setObjectName(u"chkMonth_%1"_s.arg(i));
        chkMonth[static_cast<std::size_t>(i)] = box;
        layout->addWidget(box, i % 3, 1 + i / 3);
    }
    cmdAccept = new QPushButton(u"Accept"_s, this);
    cmdAccept->setObjectName(u"cmdAccept"_s);
    cmdAccept->setDefault(true);
    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    layout->addWidget(cmdAccept, 3, 3);
    layout->addWidget(cmdCancel, 3, 4);
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetFirstSize(*this, 7200, 2000);
}

void frmContractMonths::SetContractMonths(std::int32_t contractMonths)
{
    // Keeps the given value as the result until Accept or Cancel replaces it.
    m_result = contractMonths;
    const auto flags = ContractMonthFlags(contractMonths);
    for (std::size_t i = 0; i < 12; ++i)
        chkMonth[i]->setChecked(flags[i]);
}

void frmContractMonths::cmdAccept_Click()
{
    std::array<bool, 12> flags{};
    for (std::size_t i = 0; i < 12; ++i)
        flags[i] = chkMonth[i]->isChecked();
    m_result = ContractMonthsOf(flags);
    hide();
}

void frmContractMonths::cmdCancel_Click()
{
    // Overwrites the seeded months, so a caller must test for -1 before unpacking the value.
    m_result = -1;
    hide();
}

void frmContractMonths::cmdSelectAll_Click()
{
    for (QCheckBox* box : chkMonth)
        box->setChecked(true);
}

void frmContractMonths::cmdClear_Click()
{
    for (QCheckBox* box : chkMonth)
        box->setChecked(false);
}

// The close box is refused and counts as Cancel; an unload destroys the dialog without it.
void frmContractMonths::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cmdCancel_Click();
}

// The base reject() would hide the dialog but leave the seeded months in m_result, and Esc would
// then look like Accept.
void frmContractMonths::reject() { cmdCancel_Click(); }

} // namespace qb
