// The hire contract window's weekend and public-holiday options, and the buttons that open the
// contract's event or hygiene details and its recovery schedule.
#include "contracts/windows/frmGroups.h"

#include "contracts/ChargingOptionRules.h"
#include "contracts/ContractLookups.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmSetupRecoveryContract.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Keeps the four charging boxes in step with the contract, reprices its lines when one changes,
// and opens the event details and the recovery schedule. The box clicks share one handler, which
// compares the tick with a reference value, runs its checks, and then either reprices or puts the
// box back. ChargingOptionChanged and RepriceForChargingOption are window state, set before
// RepriceContractLines is called. The recovery button saves on both sides of its window: first to
// have a contract number, then to store the dates chosen there.
const QString kTitle = u"Quellbay"_s;


enum Option { PublicHoliday, Sunday, Saturday, SaturdayHalf };

} // namespace

// One handling for the four boxes; kind tells them apart.
void frmGroups::handleChargingOption(QCheckBox* box, bool stored, bool remembered, int kind)
{
    // A half Saturday has no meaning unless Saturday is charged, so the box is cleared before its
    // state is read.
    if (kind == SaturdayHalf && !chkSaturday->isChecked())
        box->setChecked(false);
    const bool ticked = box->isChecked();
    if (anyLineOnRent() && ticked != stored) {
        ui::prompts().msgBox(u"Item on Rent. To Make Changes the Item Can Not be On Rent."_s, ui::vbInformation, kTitle);
        box->setChecked(stored);
        return;
    }
    if (kind == Saturday && !ticked)
        chkSaturdayHalfDay->setChecked(false);
    // Without lines there is nothing to reprice, so the tick simply stays in the box.
    if (lvBookings->ListItemCount() == 0)
        return;
    const bool existing = GroupNumber != 0;
    // A saved contract is measured against its own flag, a new one against the remembered default.
    // With a default of true on a new contract, a ticked box returns below and an unticked one
    // goes on to the checks.
    const bool reference = existing ? stored : remembered;
    if (ticked == reference)
        return;
    ChargingOptionChanged = true;
    // The check reads the days charged before the change, by the stored flags.
    const bool checkOffHire = existing && (kind == SaturdayHalf || !ticked);
    if (checkOffHire) {
        // The half day is checked as Saturday, whether it is being ticked or unticked; the other
        // kinds come here only when unticked.
        const DayKind day = kind == PublicHoliday ? DayKind::PublicHoliday : kind == Sunday ? DayKind::Sunday : DayKind::Saturday;
        if (!CanChangeContractDayCharging(day, *m_group)) {
            ui::prompts().msgBox(DayChargingRefusalMessage(day), ui::vbExclamation, kTitle);
            ChargingOptionChanged = false;
        }
    }
    if ((kind == PublicHoliday || ChargingOptionChanged) && txtCustomerCode->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Customer code can not be blank !"_s, ui::vbExclamation, QString());
        ChargingOptionChanged = false;
    }
    // This check and the next run only while the change still stands, so a change already refused
    // does not raise their messages too.
    if (ChargingOptionChanged && !ShiftOpenOrSaid())
        ChargingOptionChanged = false;
    if (ChargingOptionChanged && m_group->Number() == 0 &&
        OrderNumberMissing(0, txtCustomerCode->text().trimmed(), txtOrderNum->text())) {
        ui::prompts().msgBox(QString::fromUtf16(OrderNumberRequiredMessage), ui::vbInformation, kTitle);
        ChargingOptionChanged = false;
    }
    if (ChargingOptionChanged) {
        // The save and the repricing's closing store are one store, in one transaction.
        RepriceForChargingOption = true;
        try {
            RepriceContractLines(true);
        } catch (const Error& e) {
            // The change did not go through, so both flags come down and the box shows the
            // reference value again.
            ShowErrorMessage(e);
            RepriceForChargingOption = false;
            ChargingOptionChanged = false;
            box->setChecked(reference);
            return;
        }
        ChargingOptionChanged = false;
        return;
    }
    ChargingOptionChanged = false;
    box->setChecked(reference);
    // Unticking Saturday cleared the half-day box further up, so a refusal must bring that box
    // back too.
    if (existing && kind == Saturday)
        chkSaturdayHalfDay->setChecked(m_group->SaturdayHalfDay());
}

void frmGroups::chkPublicHoliday_Click()
{
    handleChargingOption(chkPublicHoliday, m_group->ChargePublicHoliday(), DefaultChargePublicHoliday, PublicHoliday);
}

void frmGroups::chkSunday_Click() { handleChargingOption(chkSunday, m_group->ChargeSunday(), DefaultChargeSunday, Sunday); }

void frmGroups::chkSaturday_Click()
{
    handleChargingOption(chkSaturday, m_group->ChargeSaturday(), DefaultChargeSaturday, Saturday);
}

void frmGroups::chkSaturdayHalfDay_Click()
{
    handleChargingOption(chkSaturdayHalfDay, m_group->SaturdayHalfDay(), DefaultSaturdayHalfDay, SaturdayHalf);
}

// Hands out a reference so that an opener can be assigned from elsewhere. The static is shared by
// all contract windows, and while it is empty the event button opens nothing.
std::function<void(QWidget*, const frmGroups::SetupEventsRequest&)>& frmGroups::SetupEventsOpener()
{
    static std::function<void(QWidget*, const SetupEventsRequest&)> opener;
    return opener;
}

void frmGroups::btnSetupEvent_Click(int index)
{
    if (index == 0) {
        bool numberOk = false;
        bool idOk = false;
        // A new contract shows "New Volume" here, which toInt rejects, so the details open only
        // once real numbers are on the window.
        const std::int32_t number = txtGroupNumber->text().trimmed().toInt(&numberOk);
        const std::int32_t id = lblContractID->text().trimmed().toInt(&idOk);
        if (!numberOk || !idOk)
            return;
        SetupEventsRequest r;
        r.GroupNumber = number;
        r.ContractID = id;
        // The button's caption decides the type, so rewording "Hygiene Details" in one place alone
        // would turn 1 into 0.
        r.frmType = btnSetupEvent[0]->text() == u"Hygiene Details"_s ? 1 : 0;
        r.ClientCode = txtCustomerCode->text().trimmed();
        r.ClientDesc = txtCustomerDescription->text().trimmed();
        r.DateStart = txtStartDate->text();
        r.DateEnd = txtEndDate->text();
        if (SetupEventsOpener())
            SetupEventsOpener()(this, r);
        return;
    }
    btnSave_Click();
    // A contract whose first save was refused has no number to hang a schedule on.
    if (GroupNumber == 0)
        return;
    const bool readOnly = m_group->Status() != StatusTable()[1].Code;
    frmSetupRecoveryContract window(this);
    window.setGroupNumber(GroupNumber);
    window.setCustomerCode(txtCustomerCode->text().trimmed());
    window.setCustomerDesc(txtCustomerDescription->text().trimmed());
    window.setReadOnly(readOnly);
    window.move(pos());
    showModal(window);
    const QDate start = window.dateStart().date();
    // A window closed without a start date leaves the contract's dates alone. Otherwise the period
    // runs to the end of the start's month: 15 March gives 31 March.
    if (start.isValid() && !window.dateStart().isZero()) {
        dpStartDate->setDate(start);
        const QDate end = MonthEndDate(static_cast<std::int16_t>(start.month()), start.year()).date();
        dpEndDate->setDate(end);
        // Both are needed: the save compares the contract's date with the end date, but takes the
        // new value from the text, parsed in this same format.
        m_group->setIncrementDate(DateTime::fromDate(end));
        txtIncrementDate->setText(end.toString(regional().shortDateFormat));
    }
    btnSave_Click();
}

} // namespace qb
