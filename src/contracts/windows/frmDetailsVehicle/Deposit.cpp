// The deposit: by amount or by percentage of the rental price, and its paid and applied marks,
// which move the booking's status forward.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "contracts/VehicleBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Text that is not a number counts as zero.
Currency amount(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

} // namespace

// Switches between typing the amount and deriving it from a percentage. With derivePercentage set,
// the percentage is first worked out from the amount now shown, so the switch starts from the
// present deposit.
void frmDetailsVehicle::ShowDepositMode(bool derivePercentage)
{
    const bool byPercentage = radDepCalcPerc->isChecked();
    if (byPercentage && derivePercentage)
        txtDepPercentage->setText(QString::number(
            DepositPercentage(amount(txtDepositAmount->text()), lblPriceIncl->text(), txtDurationCharged->text())));
    lblDepPercentage->setVisible(byPercentage);
    upDownDepPerc->setVisible(byPercentage);
    txtDepPercentage->setVisible(byPercentage);
    // In percentage mode the amount is a result and cannot be typed; an applied deposit is locked
    // in either mode.
    txtDepositAmount->setLocked(byPercentage || chkDepApplied->isChecked());
}

void frmDetailsVehicle::txtDepPercentage_Change()
{
    const QString text = txtDepPercentage->text();
    // Refused input is replaced by the last accepted percentage, with signals blocked so that
    // putting it back does not run this handler again.
    if (!DepositPercentageAccepted(text)) {
        const QSignalBlocker quiet(txtDepPercentage);
        txtDepPercentage->setText(m_lastPercentage);
        return;
    }
    // Rounded to a whole percentage, with halves going to the even neighbour by default: 12.5
    // becomes 12 and 13.5 becomes 14.
    const auto percentage = static_cast<std::int32_t>(std::nearbyint(Variant(text).toDouble()));
    m_lastPercentage = QString::number(percentage);
    {
        // Blocked so that the spin box does not send the value back into the text. Only the spin
        // box is held to 1 to 500; the amount uses the rounded percentage.
        const QSignalBlocker quiet(upDownDepPerc);
        upDownDepPerc->setValue(std::clamp(percentage, 1, 500));
    }
    // A stored booking's amount is written after its percentage.
    if (m_loading)
        return;
    // Without a numeric price there is nothing to take a percentage of, and the deposit becomes
    // 0.00.
    txtDepositAmount->setText(numeric(lblPriceIncl->text())
                                  ? money(DepositFromPercentage(amount(lblPriceIncl->text()), percentage))
                                  : u"0.00"_s);
}

void frmDetailsVehicle::txtDepositAmount_Change()
{
    if (m_loading || !TypedDepositMarksPaid(txtDepositAmount->text(), cboPaymentType->currentText(), chkDepPaid->isChecked()))
        return;
    // Setting the mark in code emits no clicked signal, so its handler is called directly.
    chkDepPaid->setChecked(true);
    chkDepPaid_Click();
}

void frmDetailsVehicle::chkDepPaid_Click()
{
    if (chkDepPaid->isChecked()) {
        // Today's date is written during loading too, so a stored date has to be put in after this
        // call.
        dpDepDatePaid->setDate(clock::today());
        dpDepDatePaid->show();
        chkDepApplied->setEnabled(true);
        chkDepPaid->setText(u"Date Paid"_s);
        const QString next = StatusAfterDepositPaid(StatusCode(cboStatus->currentText()));
        // While a booking loads, its stored status must stand, so the status moves only on a
        // change made in the window.
        if (!m_loading && StatusText(next) != cboStatus->currentText())
            cboStatus->setCurrentIndex(cboStatus->findText(StatusText(next)));
    } else {
        dpDepDatePaid->hide();
        // A deposit that is not paid cannot stay applied. The applied mark is removed and its
        // handler run before the box is disabled; the status is not moved back.
        chkDepApplied->setChecked(false);
        chkDepApplied_Click();
        chkDepApplied->setEnabled(false);
        chkDepPaid->setText(u"Deposit Paid"_s);
    }
}

void frmDetailsVehicle::chkDepApplied_Click()
{
    if (chkDepApplied->isChecked()) {
        // The deposit counts as applied on the arrival date, not on the day the box is ticked.
        dpDepDateApplied->setDate(dpResDateStart->date());
        dpDepDateApplied->show();
        chkDepApplied->setText(u"Date Applied"_s);
        const QString next = StatusAfterDepositApplied(StatusCode(cboStatus->currentText()));
        if (!m_loading && StatusText(next) != cboStatus->currentText())
            cboStatus->setCurrentIndex(cboStatus->findText(StatusText(next)));
        txtDepositAmount->setLocked(true);
    } else {
        dpDepDateApplied->hide();
        chkDepApplied->setText(u"Deposit Applied"_s);
        txtDepositAmount->setLocked(false);
    }
}

} // namespace qb
