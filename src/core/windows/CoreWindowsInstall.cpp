#include "core/windows/CoreWindowsInstall.h"

#include "controls/frmCRViewer.h"
#include "controls/frmSelectListView.h"
#include "core/modGeneral/SignIn.h"
#include "core/windows/AccountingStartInstall.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAddUserSync.h"
#include "core/windows/frmAuth.h"
#include "core/windows/frmBackUp.h"
#include "core/windows/frmSelectAdminBranch.h"
#include "controls/frmSelectContractAll.h"
#include "core/windows/frmSelectUserDept.h"
#include "core/windows/frmSetupAreas.h"
#include "core/windows/frmSetupCompanyHire.h"
#include "core/windows/frmSetupDatabaseSet.h"
#include "core/windows/frmSetupPublicHoliday.h"
#include "core/windows/frmSetupUsers.h"
#include "core/windows/frmUserCorrespondence.h"

namespace qb {

void InstallCoreWindows()
{
    InstallSignInDialog();
    InstallAccountingInterfaceStart();
    InstallBackupWindows();
    InstallReportViewer();

    SignInWindows& signIn = signInWindows();
    signIn.selectUserDept = ShowSelectUserDept;
    signIn.selectAdminBranch = ShowSelectAdminBranch;

    MainWindowTargets& targets = mainWindowTargets();
    targets.databaseSet = ShowDatabaseSetWindow;
    targets.userList = ShowUserCorrespondence;
    targets.contractsAllBranches = ShowSelectContractAll;

    frmSelectListView::setAreasSetupWindow([] { ShowSetupAreas(); });
    frmSetupCompanyHire::setPublicHolidayListWindow([](QWidget* parent) { ShowSetupPublicHoliday(parent); });
    frmSetupUsers::setUserSyncDialog(ShowUserSync);
}

} // namespace qb
