/*
 * Runs the import of customers from the linked package, and the clearing of customers, as two
 * confirmed steps of one small dialog. Each button hands its question, its messages and an action
 * to runStep of the base class, and the work itself is done by CustomerImport. Progress comes back
 * through a callback into the dialog.
 */
#include "accounting/windows/frmCustomerFromPastel.h"

#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/windows/CodeDialogWidgets.h"
#include "customers/CopyCustomersFromPastel.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmCustomerFromPastel::frmCustomerFromPastel(QWidget* parent) : PackageImportDialog(parent)
{
    setObjectName(u"frmCustomerFromPastel"_s);
    lblUpdate->setText(EvolutionInterface() ? u"Import Customers from Evolution"_s
                                            : u"Import Customers From Pastel"_s);
    btnStart = codedialog::button(this, "btnStart", u"Start"_s);
    btnClear = codedialog::button(this, "btnClear", u"Clear"_s);
    layOutStartAndClear(btnStart, btnClear);

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    SetFirstSize(*this, 6600, 2400);
}

void frmCustomerFromPastel::CopyCustomersFromPastel()
{
    // The import object lives for this call alone, so its callback, which holds the dialog's
    // pointer, cannot outlast the dialog.
    CustomerImport import;
    import.StepProgress = [this](std::int32_t n) { StepProgress(n); };
    import.CopyCustomersFromPastel();
}

void frmCustomerFromPastel::btnStart_Click()
{
    runStep(u"Would you like to proceed with the process of Importing \nCustomers from Pastel ?"_s,
            u"Process Progress"_s, u"Importing Completed"_s, {btnStart, btnClose}, [this] {
                // The order matters: the removals follow the copy, and an exception from any step
                // skips the rest, so a failed import does not flag a sync change.
                CopyCustomersFromPastel();
                CustomerImport::RemoveUnmatchedBillingDetails();
                CustomerImport::RemoveUnmatchedTaxRefs();
                CustomerImport::RemoveUnmatchedCorporateCustomers();
                if (Parameters() && Parameters()->SyncMaster())
                    FlagSyncChange(5);
            });
}

void frmCustomerFromPastel::btnClear_Click()
{
    runStep(u"Clear Customers before Importing ?"_s, u"Process Progress"_s, u"Clearing Completed"_s,
            {btnStart, btnClose}, [] { CustomerImport::Clear(); });
}

} // namespace qb
