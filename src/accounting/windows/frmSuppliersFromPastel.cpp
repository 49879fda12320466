#include "accounting/windows/frmSuppliersFromPastel.h"

#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/windows/CodeDialogWidgets.h"
#include "statements/CopySuppliersFromPastel.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmSuppliersFromPastel::frmSuppliersFromPastel(QWidget* parent) : PackageImportDialog(parent)
{
    setObjectName(u"frmSuppliersFromPastel"_s);
    lblUpdate->setText(EvolutionInterface() ? u"Import Suppliers From Evolution"_s
                       : XeroInterface()    ? u"Import Suppliers From Xero"_s
                                            : u"Import Suppliers From Pastel"_s);
    btnStart = codedialog::button(this, "btnStart", u"Start"_s);
    btnClear = codedialog::button(this, "btnClear", u"Clear"_s);
    layOutStartAndClear(btnStart, btnClear);

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    SetFirstSize(*this, 6600, 2400);
}

void frmSuppliersFromPastel::CopySuppliersFromPastel()
{
    SupplierImport import;
    import.StepProgress = [this](std::int32_t n) { StepProgress(n); };
    import.CopySuppliersFromPastel();
}

void frmSuppliersFromPastel::btnStart_Click()
{
    runStep(u"Would you like to proceed with the process of Importing \nSuppliers ?"_s, u"Process Progress"_s,
            u"Importing Completed"_s, {btnStart, btnClose}, [this] {
                CopySuppliersFromPastel();
                SupplierImport::RemoveUnmatchedSupplierLinks();
                if (Parameters() && Parameters()->SyncMaster())
                    FlagSyncChange(6);
            });
}

void frmSuppliersFromPastel::btnClear_Click()
{
    runStep(u"Clear Suppliers before Importing ?"_s, u"Process Progress"_s, u"Clearing Completed"_s,
            {btnStart, btnClose}, [] { SupplierImport::Clear(); });
}

} // namespace qb
