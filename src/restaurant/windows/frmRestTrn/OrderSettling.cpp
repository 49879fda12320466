// The order window's payment method and its Sale Cash Up: the prerequisites, the payment window,
// and settling or cancelling the order.

#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/ctlTSFlexGrid.h"
#include "restaurant/windows/frmRestSetPayment.h"
#include "restaurant/windows/frmRestSetPaymentMethod.h"

#include "restaurant/InHouseCharges.h"
#include "restaurant/OrderSettlement.h"
#include "restaurant/OrderSlips.h"
#include "restaurant/collRestValidationMsgs.h"

#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t Information = 2;
constexpr std::int16_t Question = 3;
constexpr std::int16_t OkOnly = 0;
constexpr std::int16_t YesNo = 4;
constexpr std::int16_t Yes = 6;

// Gives zero when the parameters are not loaded, so that settling can go on without a service
// charge percentage.
Currency serviceChargePercent()
{
    const auto& p = Parameters();
    return p ? p->ServiceChargePerc() : Currency();
}

} // namespace

void frmRestTrn::btnPaymentMethod_Click()
{
    RunRestaurantCommand(u"Payment Method"_s, [&] {
        // The tender caption is redrawn whatever the window's outcome; ShowTenderCaption also
        // reloads the customer, so later pricing follows any customer chosen there.
        frmRestSetPaymentMethod window(this);
        window.setTransaction(mobjTransaction);
        window.Form_Load();
        showModal(window);
        ShowTenderCaption();
    });
}

// The caller owns the window and reads Accept() from it afterwards, as this method returns
// nothing. A refused payment, or an order whose Price1 is zero, leaves mobjReceiptTransaction as
// it was.
void frmRestTrn::ShowPaymentWindow(frmRestSetPayment& payment)
{
    payment.setTransaction(mobjTransaction);
    payment.Form_Load();
    showModal(payment);
    if (!payment.Accept() || mobjTransaction->Price1() == Currency())
        return;
    mobjReceiptTransaction = payment.ReceiptTransaction();
}

void frmRestTrn::btnCashUp_Click()
{
    // Set only once the order has been settled or cancelled, so the window closes after the
    // command has finished and stays open on every other way out.
    bool ended = false;
    RunRestaurantCommand(u"Sale Cash Up"_s, [&] {
        // Clears what an earlier cash up may have left, so that SettleOrder cannot be handed an
        // old receipt transaction.
        mobjReceiptTransaction.reset();
        collRestValidationMsgs messages;
        messages.ValidateTrnCashUp(*mobjTransaction);
        // Built even when the prerequisites fail, because the cancel path below shows this same
        // window.
        frmRestSetPayment payment(this);
        if (messages.Count() != 0) {
            POSMessageBox(
                messages.ConstructPresentationMessage(u"The following prerequisites has to be met in order to cashup :"_s),
                Information, OkOnly);
        } else {
            ShowPaymentWindow(payment);
            if (!payment.Accept())
                return;
            if (OrderSettlement::Settles(*mobjTransaction)) {
                SettleOrder();
                ended = true;
                return;
            }
        }
        // Reached in two ways: the prerequisites were not met, or the payment was accepted but
        // does not settle the order. A refused payment has already returned.
        if (OrderSettlement::OffersCancel(*mobjTransaction) &&
            POSMessageBox(u"Are you sure you want to cancel this Transaction ?"_s, Question, YesNo) == Yes) {
            // The payment window is shown once more; whatever its answer, the order is cancelled.
            ShowPaymentWindow(payment);
            OrderSettlement::CancelOrder(*mobjTransaction);
            ended = true;
        }
    });
    if (ended) {
        hide();
        done(QDialog::Accepted);
    }
}

void frmRestTrn::SettleOrder()
{
    // The steps are handed over as callbacks, since the added lines must go through this window's
    // Actions() to reach the groups and the grid.
    SettleSteps steps;
    steps.AddGratuityLine = [this] { Actions().AddGratuityLine(); };
    steps.AddServiceChargeLine = [this] { Actions().AddServiceChargeLine(); };
    steps.ChargeInHouse = [](clsTransaction& order) { InHouseCharges::ChargeOrder(order, InHouseSettings::Current()); };
    AfterSettle after = AfterSettle::Nothing;
    try {
        after = OrderSettlement::SettleOrder(*mobjTransaction, mobjReceiptTransaction, serviceChargePercent(), steps);
    } catch (...) {
        // The steps may already have changed the order's lines, so the groups are rebuilt from
        // them. Rethrowing keeps btnCashUp_Click from marking the order as ended.
        RegroupOrderLines();
        throw;
    }
    ShowOrderHeader();
    const clsTransaction& order = *mobjTransaction;
    const bool billReceipt = POSParameter() && POSParameter()->BillReceipt();
    // The order is settled by now. Each slip therefore runs under its own Guarded call and name,
    // apart from the settling itself.
    const auto receipt = [&] {
        if (billReceipt)
            OrderSlips::Guarded(u"Bill and Receipt"_s, [&] { PrintBillAndReceipt(order.Id()); });
        else
            OrderSlips::Guarded(u"Receipt"_s, [&] { OrderSlips::PrintFrontDeskReceipt(order, lblTotal->text()); });
    };
    switch (after) {
    case AfterSettle::DrawerAndReceipt:
        OrderSlips::Guarded(u"Drawer"_s, [] { OrderSlips::OpenCashDrawer(); });
        receipt();
        break;
    case AfterSettle::Receipt: receipt(); break;
    case AfterSettle::GoodsIssueNote:
        OrderSlips::Guarded(u"Goods Issue Note"_s,
                            [&] { OrderSlips::PrintGoodsIssueNote(order, mobjGroupTrnLines); });
        break;
    case AfterSettle::Nothing: break;
    }
}

// The grid holds a pointer to mobjGroupTrnLines, so it is detached while the groups are emptied
// and refilled, then attached again before the redraw.
void frmRestTrn::RegroupOrderLines()
{
    fgGroups->setGroups(nullptr);
    mobjGroupTrnLines = collGroupTrnLines();
    if (mobjTransaction->Lines())
        mobjGroupTrnLines.GroupTransactionLines(*mobjTransaction->Lines());
    fgGroups->setGroups(&mobjGroupTrnLines);
    RefreshOrderDisplay();
}

} // namespace qb
