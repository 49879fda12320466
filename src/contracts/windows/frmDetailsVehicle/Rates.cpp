// The tariff's rates, the rental price with its tax and the invoice total, the days charged with
// the insurance line, and the kilometres with their per-kilometre line.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/VehicleBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Validation.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Text that is not a number counts as zero.
Currency amount(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

} // namespace

double frmDetailsVehicle::taxRate() const { return TaxPercentage().toDouble(); }

// Copies the category's rates into the fee boxes. An empty box or a category without a row leaves
// the present fees as they are.
void frmDetailsVehicle::LoadCategoryRates()
{
    // Only the part in front of the first space is looked up as the category's code; the box can
    // show more text after it.
    const QString code = TextBefore(txtCategory->text().trimmed(), u" "_s);
    if (code.isEmpty())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CategoryName, RentalPrice, InsurancePrice, ContractPrice, FreeKM, InsStandardPremium, "
        u"InsStandardAmount, InsSuperPremium, HygieneFee FROM Categories WHERE CategoryName = ? ORDER BY CategoryName"_s,
        {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return;
    const auto price = [&](const char* column) {
        return money(NzTyped(rs->value(QString::fromLatin1(column)), u"CURRENCY"_s).toCurrency());
    };
    // Writing the fee runs txtRentalFee_Change, so outside loading the price follows the new rate
    // at once.
    txtRentalFee->setText(price("RentalPrice"));
    txtInsuranceFee->setText(price("InsurancePrice"));
    txtContractFee->setText(price("ContractPrice"));
    txtStandardPremium->setText(price("InsStandardPremium"));
    txtStandardAmount->setText(price("InsStandardAmount"));
    txtSuperPremium->setText(price("InsSuperPremium"));
    // The super amount is stored in the column HygieneFee, which its name does not show.
    txtSuperAmount->setText(price("HygieneFee"));
}

// A QLabel sends no signal when its text changes, so the follow-up is called here. Code that
// writes the label directly has to update the tax, exclusive price and total itself.
void frmDetailsVehicle::setPriceIncl(Currency value)
{
    lblPriceIncl->setText(money(value));
    lblPriceIncl_Change();
}

void frmDetailsVehicle::txtRentalFee_Change()
{
    // Skipped while the fee is only being displayed: LoadBooking shows a fee worked back from the
    // stored total, and repricing from that could change the total.
    if (m_settingPrice || m_loading)
        return;
    // If no price can be worked out from the two texts, the previous price stays.
    if (const std::optional<Currency> price = VehicleRentalPrice(txtRentalFee->text(), txtDurationCharged->text()))
        setPriceIncl(*price);
}

void frmDetailsVehicle::lblPriceIncl_Change()
{
    if (numeric(lblPriceIncl->text())) {
        const PriceSplit split = SplitInclusivePrice(amount(lblPriceIncl->text()), taxRate());
        lblPriceExcl->setText(money(split.excl));
        lblTax->setText(money(split.tax));
    }
    ShowInvoiceTotal();
}

void frmDetailsVehicle::ShowInvoiceTotal()
{
    // The total is built afresh from the price label, the cost lines and the group number, so it
    // can be called after any of them changes. A price that is not a number leaves the old total
    // standing.
    if (!numeric(lblPriceIncl->text()))
        return;
    lblInvoiceTotal->setText(money(VehicleInvoiceTotal(amount(lblPriceIncl->text()), m_reservation->AddCosts().TotalInc(),
                                                       m_reservation->GroupNumber())));
}

void frmDetailsVehicle::setDuration(const QString& text)
{
    // Setting a text box to the text it already has sends no change signal. If the box holds "3"
    // and 3 is set again, the handler is called directly so that the price is still worked out.
    if (txtDurationCharged->text() == text)
        txtDurationCharged_Change();
    else
        txtDurationCharged->setText(text);
}

void frmDetailsVehicle::txtDurationCharged_Change()
{
    // Written only when the texts differ, so two boxes that follow each other come to rest instead
    // of setting each other again.
    if (txtDurationChargedCopy->text() != txtDurationCharged->text())
        txtDurationChargedCopy->setText(txtDurationCharged->text());
    const QString text = txtDurationCharged->text().trimmed();
    // Half-typed or empty text is ignored, and price and kilometres stay as they were.
    if (!numeric(text))
        return;
    const Currency days = Variant(text).toCurrency();
    if (m_freeKMPerDay != 0)
        txtKMFree->setText(FreeKilometresText(days, m_freeKMPerDay));
    // With no days to charge, the amounts are cleared without asking for a price. The free
    // kilometres are set to 0 here too, replacing what was written just above.
    if (days <= Currency()) {
        lblPriceIncl->setText(u"0.00"_s);
        lblPriceExcl->setText(u"0.00"_s);
        lblTax->setText(u"0.00"_s);
        txtKMFree->setText(u"0"_s);
        ShowInvoiceTotal();
    } else if (!m_loading) {
        // A stored booking keeps its total until its days or fee are changed here.
        if (const std::optional<Currency> price = VehicleRentalPrice(txtRentalFee->text(), text))
            setPriceIncl(*price);
        // The insurance line takes whole days. With the usual rounding mode a half goes to the
        // even number, so 2.5 days become 2 and 3.5 become 4.
        SetInsuranceQuantity(Currency::fromInt(static_cast<std::int64_t>(std::nearbyint(days.toDouble()))));
    }
    if (!m_recalculating) {
        const std::int32_t hireDays = VehicleHireDays(dpResDateStart->date(), dpResTimeStart->time(),
                                                      dpResDateEnd->date(), dpResTimeEnd->time(),
                                                      Parameters() ? Parameters()->GracePeriod() : 0);
        // Keeps the difference between the days from the pickers and the days charged: 5 hire days
        // with 4 charged gives 1, with 6 charged gives -1. It is left alone while m_recalculating
        // is set.
        m_durationAdjustment = Currency::fromInt(hireDays) - days;
    }
}

void frmDetailsVehicle::SetInsuranceQuantity(Currency quantity)
{
    const QString code = m_item->RateInsurance().trimmed();
    if (code.isEmpty())
        return;
    // Changes only the first line with the vehicle's insurance code. If the booking has no such
    // line, none is added.
    for (const AddCostPtr& line : m_reservation->AddCosts()) {
        if (line->RateCode() == code) {
            line->setQty(quantity);
            fgAddCosts->Refresh();
            ShowInvoiceTotal();
            return;
        }
    }
}

void frmDetailsVehicle::CalculateKilometres()
{
    for (TextBox* box : {txtKMOut, txtKMIn, txtKMFree})
        if (!numeric(box->text())) {
            // Blocked so that replacing unusable text with 0 does not call the change handlers in
            // the middle of this calculation.
            const QSignalBlocker quiet(box);
            box->setText(u"0"_s);
        }
    const Kilometres km = VehicleKilometres(whole(txtKMOut), whole(txtKMIn), whole(txtKMFree));
    txtKMUsed->setText(QString::number(km.used));
    txtKMCharged->setText(QString::number(km.charged));
}

// Puts the charged kilometres on the cost line for the vehicle's kilometre rate. Without charged
// kilometres or a rate code nothing is added or changed.
void frmDetailsVehicle::ChargeKilometres()
{
    const std::int32_t charged = whole(txtKMCharged);
    // A booking that had kilometres when it was opened keeps its kilometre line as it stands.
    if (charged <= 0 || m_kmUsedAtOpening != u"0"_s)
        return;
    // The vehicle is read afresh by the code in the box, so the rate belongs to what is selected
    // now.
    clsItem vehicle;
    vehicle.LoadFromId(cboItems->currentText().trimmed());
    const QString code = vehicle.RateKM().trimmed();
    if (code.isEmpty())
        return;
    collReservationAddCosts& costs = m_reservation->AddCosts();
    // An existing line is used again, so repeated calls replace its quantity: 100 and then 150
    // leave one line with 150, not two lines.
    AddCostPtr line = costs.FindAddCostWithCode(code);
    if (!line) {
        line = std::make_shared<clsAddCost>();
        line->setRateCode(code);
        costs.Add(line);
    }
    line->setQty(Currency::fromInt(charged));
    fgAddCosts->Refresh();
    ShowInvoiceTotal();
}

} // namespace qb
