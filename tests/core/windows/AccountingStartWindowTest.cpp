/*
 * Checks that the installed accounting start brings the main window's accounting panel and toolbar
 * into line with the signed-in user. One test builds a company database, signs in a user who uses
 * the package, opens the window, installs the start and runs it twice. The second run comes after
 * the user's right was taken away. The company connection, parameters, current user and registry
 * value are shared state, so they are set before the window is built.
 */
#include "core/windows/AccountingStartInstall.h"

#include "core/AccountingStart.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/frmMDIMain.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(AccountingStartWindow, TheSignInStartUpdatesTheMainWindowsAccountingPanel)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setInterface(0);
    BuildPermissionTable();
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "_s
                      u"VALUES ('Anna', 'x', False, True, '0', '1', True)"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(rs->value(u"Id"_s).toInt16());
    // The process list is replaced by one holding just "bash", so the result doesn't depend on
    // what runs on the test machine.
    setProcessSnapshot([] { return QStringList{u"bash"_s}; });
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"Third Party Interface"_s, u"Pastel"_s);

    frmMDIMain w;
    w.setShowPastelPath(false);
    InstallAccountingInterfaceStart();
    // Asserted, because the next line calls the stored function and an empty one can't be called.
    ASSERT_TRUE(AccountingInterfaceStart());

    AccountingInterfaceStart()();       // the engine is not running: nothing connected
    EXPECT_EQ(TPInterfaceType(), 1);
    EXPECT_FALSE(w.Panel(3)->isHidden());
    EXPECT_EQ(w.Panel(3)->text(), u"Pastel Path : "_s);
    EXPECT_FALSE(w.ToolbarButton(15)->isVisible());

    // The same installed function runs again, so it has to look at the user afresh: panel 3 was
    // shown a moment ago and must now be hidden.
    CurrentUser()->setUsePastel(false);
    AccountingInterfaceStart()();
    EXPECT_TRUE(w.Panel(3)->isHidden());
}

} // namespace
} // namespace qb
