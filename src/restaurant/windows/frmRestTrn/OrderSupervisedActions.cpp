// The order window's actions that take money off an order or repeat the bill, each under the
// company's rule of whether a supervisor must approve it.

#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "restaurant/RestaurantSlips.h"
#include "restaurant/TouchColours.h"
#include "transactions/windows/modPOSWindows.h"

#include "controls/ctlTSButton.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t NoPicture = 0;
constexpr std::int16_t Information = 2;
constexpr std::int16_t Question = 3;
constexpr std::int16_t OkOnly = 0;
constexpr std::int16_t YesNo = 4;
constexpr std::int16_t Yes = 6;

// Loads the parameters on first use, so the handlers here can read a rule without checking for
// null. This relies on RenewPOSParameter leaving them set.
const clsPOSParameter& options()
{
    if (!POSParameter())
        RenewPOSParameter();
    return *POSParameter();
}

void refuse() { POSMessageBox(u"Invalid supervisor password."_s, NoPicture, OkOnly); }

bool confirmed(const QString& question) { return POSMessageBox(question, Question, YesNo) == Yes; }

} // namespace

bool frmRestTrn::AuthoriseSupervisor() { return clsUser::AuthoriseSupervisor(clsUser::signInDialog()); }

void frmRestTrn::btnDelete_Click()
{
    RunRestaurantCommand(u"Delete"_s, [&] {
        // Runs before the supervisor is asked, so the order is saved even if the deletion is then
        // refused.
        SaveOrder();
        // With DeleteItem on, the test stops there and no supervisor is asked; with it off, the
        // sign-in decides.
        const bool allowed = options().DeleteItem() || AuthoriseSupervisor();
        if (!allowed)
            refuse();
        if (allowed && confirmed(u"Are your sure you want to delete this item ?"_s)) {
            auto actions = Actions();
            // What is deleted depends on the mode and the selection: in mode 1 the selected
            // preparation, otherwise the selected line of a group, or the whole group when no line
            // in it is selected.
            if (m_state.EntryMode == 1) {
                // Stays null when no preparation is selected, and the line panel is then not
                // redrawn below.
                const auto line = m_state.SelectedPreparation != 0 ? GetSelectedTransactionLine() : nullptr;
                const int selected = actions.RemovePreparation(line.get(), m_state.SelectedPreparation,
                                                               m_state.SelectedPreparation);
                // RemovePreparation answers with the row to select next; selecting it also updates
                // m_state.SelectedPreparation.
                SelectPreparationRow(static_cast<std::int16_t>(selected));
                if (line)
                    ShowTransactionLine(*line);
            } else if (fgGroups->SelectedTransactionLine() != 0) {
                actions.RemoveGroupLine(fgGroups->SelectedGroup(), fgGroups->SelectedTransactionLine());
            } else {
                actions.RemoveItemGroup(fgGroups->SelectedGroup());
            }
            RefreshOrderTotal();
            // Both buttons stay off until the next selection change sets them again through
            // RefreshLineButtons.
            btnDelete->setEnabled(false);
            btnNoCharge->setEnabled(false);
        }
        // Also reached after a refusal or a "no" to the question, as neither of them returns
        // early.
        SaveOrder();
    });
}

// Needs a supervisor each time, with no company setting to waive it, and asks for the confirmation
// only after that approval.
void frmRestTrn::btnNoCharge_Click()
{
    RunRestaurantCommand(u"No Charge"_s, [&] {
        if (!AuthoriseSupervisor()) {
            refuse();
            return;
        }
        if (!confirmed(u"Are your sure you want to change this item to No Charge ?"_s))
            return;
        // Only mode 0 changes prices here. In the other mode the order is left alone, but the
        // total and the two buttons are still refreshed.
        if (m_state.EntryMode == 0) {
            auto actions = Actions();
            if (fgGroups->SelectedTransactionLine() != 0)
                actions.NoChargeGroupLine(fgGroups->SelectedGroup(), fgGroups->SelectedTransactionLine());
            else
                actions.NoChargeItemGroup(fgGroups->SelectedGroup());
        }
        RefreshOrderTotal();
        btnNoCharge->setEnabled(false);
        btnDelete->setEnabled(false);
    });
}

void frmRestTrn::btnNoChargeAll_Click()
{
    RunRestaurantCommand(u"No Charge All"_s, [&] {
        if (!AuthoriseSupervisor()) {
            refuse();
            return;
        }
        if (!confirmed(u"Are your sure you want to change All the items to No Charge ?"_s))
            return;
        auto actions = Actions();
        // Every group is closed first, so that the grid has one row per group.
        for (int g = 1; g <= mobjGroupTrnLines.Count(); ++g)
            fgGroups->RefreshGroup(static_cast<std::int16_t>(g));
        // Groups are numbered from 1. An order without groups passes through both loops untouched.
        for (int g = 1; g <= mobjGroupTrnLines.Count(); ++g)
            actions.NoChargeItemGroup(g);
        RefreshOrderTotal();
    });
}

void frmRestTrn::btnDiscount_Click()
{
    RunRestaurantCommand(u"Discount"_s, [&] {
        const clsPOSParameter& o = options();
        // The rules are checked from the widest to the narrowest: whether discounts are allowed at
        // all, then whether a supervisor must approve, and only then is a percentage asked for.
        if (!o.AllowResDiscount()) {
            POSMessageBox(u"Discount not allowed !"_s, Information, OkOnly);
            return;
        }
        if (o.DiscountSupPermission() && !AuthoriseSupervisor()) {
            refuse();
            return;
        }
        const QString typed = POSInputPrompt(u"Enter the discount percentage :"_s, QString());
        // The button goes back to its plain look before the entry is judged, so an old percentage
        // does not stay on it after a refused entry or one whose Whole is zero.
        btnDiscount->setCaption(u"Discount"_s);
        btnDiscount->setBackColor(touch::Green);
        btnDiscount->setForeColor(touch::White);
        const DiscountEntry entry = RestaurantOrder::EnterDiscount(typed, o.MaxResDiscount());
        if (entry.Result != DiscountEntry::Accepted) {
            mobjTransaction->setDiscountPerc(Currency());
            if (!entry.Message.isEmpty())
                POSMessageBox(entry.Message, NoPicture, OkOnly);
            return;
        }
        const auto& lines = mobjTransaction->Lines();
        // Must be worked out before the new percentage is stored, or it would be compared with
        // itself. With lines on an order at 10 percent, entering 10 again reprices nothing, while
        // entering 15 reprices every group.
        const bool changed = entry.Percentage != mobjTransaction->DiscountPerc() && lines && lines->Count() > 0;
        mobjTransaction->setDiscountPerc(entry.Percentage);
        if (changed) {
            // As in No Charge All, the groups are refreshed before any is repriced. The new
            // percentage is already on the order by then.
            auto actions = Actions();
            for (int g = 1; g <= mobjGroupTrnLines.Count(); ++g)
                fgGroups->RefreshGroup(static_cast<std::int16_t>(g));
            for (int g = 1; g <= mobjGroupTrnLines.Count(); ++g)
                actions.RepriceItemGroup(g);
            RefreshOrderTotal();
        }
        if (entry.Whole != 0) {
            const DiscountCaption caption = RestaurantOrder::EnteredDiscountCaption(entry.Whole);
            btnDiscount->setCaption(caption.Caption);
            btnDiscount->setBackColor(caption.BackColor);
        }
    });
}

void frmRestTrn::btnPrintBill_Click()
{
    RunRestaurantCommand(u"Print Bill"_s, [&] {
        const auto& lines = mobjTransaction->Lines();
        if (!lines || lines->Count() == 0) {
            // The company's own words for its items are used when captions are loaded, and plain
            // "item" and "items" otherwise.
            const auto& words = Captions();
            const QString one = words ? words->RateCaption().toLower() : u"item"_s;
            const QString many = words ? words->RateCaptionPlural().toLower() : u"items"_s;
            POSMessageBox(u"No "_s + many + u" have been selected. \r\n\r\nPlease select at least one "_s + one +
                              u" in order to print the Bill."_s,
                          NoPicture, OkOnly);
            return;
        }
        // State 0 marks an order not yet saved, so it is stored before its bill is printed.
        if (mobjTransaction->State() == 0)
            SaveOrder();
        // A supervisor is needed only for a repeat: the bill must already be marked as printed and
        // the ReprintBill rule must be on. A first bill goes straight through.
        if (mobjTransaction->PrintBill() && options().ReprintBill()) {
            if (AuthoriseSupervisor())
                PrintTheBill();
            else
                refuse();
        } else {
            PrintTheBill();
        }
        // Set after printing, so a print that throws leaves a first bill unmarked. After a refusal
        // the mark was already set, and setting it again changes nothing.
        mobjTransaction->setPrintBill(true);
    });
}

void frmRestTrn::PrintTheBill()
{
    drRestBill& bill = RestBill();
    bill.setTransaction(mobjTransaction);
    // The bill gets a collection of its own, so replacing mobjGroupTrnLines later, as Form_Load
    // and Form_Unload do, does not empty the bill's groups.
    bill.setGroups(std::make_shared<collGroupTrnLines>(mobjGroupTrnLines));
    activateWindow();
    bill.ShowReport();
}

} // namespace qb
