#include "customers/windows/CustomerWindowsInstall.h"

#include "controls/ModalHook.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmAddCustomer.h"
#include "customers/windows/frmCustomers.h"
#include "platform/capture/qt/QtCamera.h"

namespace qb {

void InstallCustomerWindows()
{
    capture::setCameraFactory(capture::makeQtCamera);
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        frmCustomers list(&browser);
        list.Search = browser.Search;
        list.EnableIsInactive = browser.EnableIsInactive;
        list.DisplayActive = browser.DisplayActive;
        list.NewContract = browser.NewContract;
        list.Form_Load();
        showModal(list);
        browser.Number = list.SelectedCode();
        browser.Description = list.SelectedDesc();
        browser.IsInactive = list.IsInactive;
        browser.Telephone.clear();
        if (!browser.Number.isEmpty()) {
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                QStringLiteral("SELECT Telephone FROM CustomerMaster WHERE Number = ") + SqlString(browser.Number),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            if (!rs->eof())
                browser.Telephone = NzTyped(rs->value(QStringLiteral("Telephone")), QStringLiteral("STRING")).toString();
            rs->close();
        }
    };
}

} // namespace qb
