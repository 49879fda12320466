/*
 * Ties the search buttons to pickers for accounts, charges, customers, warehouses, rates and a
 * folder, and writes what was picked into the matching box. connectLookups runs once, after the
 * pages are built, and sends each action through one wrapper that reports exceptions. The boxes
 * themselves hold the choice until Accept reads them.
 */
#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"

#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/TextBox.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The Evolution account types the list can be narrowed to.
constexpr std::int32_t kAllAccounts = 0;
constexpr std::int32_t kPayables = 1;
constexpr std::int32_t kReceivables = 2;
constexpr std::int32_t kBank = 4;

} // namespace

// An account list closed without a choice empties the box.
void frmSetupEvolution::pickAccount(TextBox* box, std::int32_t typeFilter)
{
    // Writes the result unconditionally, unlike the folder, charge, customer and warehouse
    // searches below, which leave the box alone when nothing was chosen.
    box->setText(PickEvolutionAccount(this, typeFilter));
}

void frmSetupEvolution::connectLookups()
{
    // A look-up that fails (the package not reachable) is shown; the box keeps its text.
    const auto on = [this](QPushButton* b, std::function<void()> action) {
        // With the window as context object the connection ends when the window does, so the
        // captured pointers are not used after that. Exceptions are caught inside the slot because
        // they must not escape into Qt's event loop.
        connect(b, &QPushButton::clicked, this, [action = std::move(action)] {
            try {
                action();
            } catch (const std::exception& e) {
                codedialog::reportError(e);
            }
        });
    };
    const auto account = [&](QPushButton* b, TextBox* box, std::int32_t filter) {
        // Box and filter are captured by value, because the action runs on a later click, when
        // these local helpers are gone.
        on(b, [this, box, filter] { pickAccount(box, filter); });
    };
    account(btnSearchCommControlAcc, txtCommControlAcc, kAllAccounts);
    account(btnSearchCommIEAcc, txtCommIEAcc, kAllAccounts);
    account(btnSearchInventoryAdjustAcc, txtInventoryAdjustAcc, kAllAccounts);
    account(btnSearchDepControl, txtDepControlAcc, kAllAccounts);
    account(btnDepSearchRefAcc, txtDepRefundDue, kAllAccounts);
    account(btnDepSearchIntAcc, txtDepIntAcc, kAllAccounts);
    account(btnSearchPOSCOHAcc, txtPOSCashOnHandAcc, kAllAccounts);
    account(btnSearchPOSDiscAcc, txtPOSDiscAcc, kAllAccounts);
    account(btnSearchPosRecCtrl, txtPosRecControl, kReceivables);
    account(btnSearchPosPayCtrl, txtPOSPayControl, kPayables);
    account(btnSearchPosNegRecBank, txtPOSNegRecBank, kBank);
    account(btnChargeSearchAcc, txtChargeRefundAcc, kAllAccounts);
    // The option is read at click time, so switching between Standard and Cash Book changes the
    // next search without reconnecting.
    on(btnSearchSuppPayBank, [this] { pickAccount(txtSuppPayBank, radSuppCB->isChecked() ? kBank : kAllAccounts); });
    for (std::size_t i = 0; i < kEvolutionReceiptRows; ++i)
        on(btnRecSearchAcc[i],
           [this, i] { pickAccount(txtRecAcc[i], radRecControl[i]->isChecked() ? kAllAccounts : kBank); });

    on(btnSearchExportPath, [this] {
        ui::FolderRequest request;
        request.title = u"Please choose a folder."_s;
        const QString chosen = ui::prompts().browseFolder(request);
        if (!chosen.isEmpty())
            txtExportPath->setText(chosen);
    });
    const auto charge = [&](QPushButton* b, TextBox* box) {
        on(b, [box] {
            const QString chosen = PickChargeFromList();
            if (!chosen.isEmpty())
                box->setText(chosen);
        });
    };
    charge(btnSearchForfeitItem, txtForfeitItem);
    charge(btnRecSelectCharge, txtRecCharge);
    on(btnSearchPOSCustAcc, [this] {
        const QString chosen = PickCustomer(this, txtPOSCashCust->text());
        if (!chosen.isEmpty())
            txtPOSCashCust->setText(chosen);
    });
    const auto warehouse = [&](QPushButton* b, TextBox* box, QLabel* description) {
        on(b, [this, box, description] {
            const PickedWarehouse chosen = PickWarehouse(this);
            if (chosen.code.isEmpty())
                return;
            // Reached only with a code, so the code and its description change together.
            box->setText(chosen.code);
            description->setText(chosen.description);
        });
    };
    warehouse(btnMultiStore, txtMultiStoreCode, lblMultiStoreDesc);
    warehouse(btnMultiStoreDefault, txtMultiStoreDefault, lblMultiStoreDefaultDesc);
    // There is no check for an empty result here, so one would clear the box.
    on(btnSearchLandlordFees, [this] { txtLandLordFeesCode->setText(PickRate(this)); });
}

} // namespace qb
