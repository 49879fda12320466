/*
 * Runs a whole sign-in against a fresh company database and then opens two windows from the main
 * window's toolbar. The database, the shared company objects and the permission table are set up
 * first, then one user is stored and the windows are installed. Modal hooks play the user: each
 * receives the dialog being shown, and acts on it or notes its state. The later steps need the
 * signed-in user that CompleteLogin leaves in CurrentUser.
 */
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "controls/ModalHook.h"
#include "core/windows/CoreWindowsInstall.h"
#include "controls/TextBox.h"
#include "core/windows/frmAuth.h"
#include "core/windows/frmMDIMain.h"
#include "controls/frmSelectContractAll.h"
#include "core/windows/frmUserCorrespondence.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The program's own wiring: the real main window, the sign-in dialog behind the sign-in
// completion, and the user list behind the toolbar.
TEST(ProgramWindows, ASignInThroughTheDialogOpensTheToolbarAndItsWindows)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    // Ann becomes the only user row, which matters because the sign-in hook types a password but
    // picks no user.
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    BuildPermissionTable();
    ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Durban', 'South Africa', 5)"_s);
    const std::int32_t rights = PermissionTable()[9].Bit;   // the booking chart's right
    // Password and Permission go in as Encode and ToBin produce them, and Ann's rights are that
    // single bit.
    ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Permission, BranchID, Profile, "_s
                      u"Inactive, Active) VALUES ('Ann', 'Ann', 'Smith', "_s +
                      SqlString(clsUser::Encode(u"Ann1!"_s)) + u", "_s + SqlString(clsUser::ToBin(rights)) +
                      u", 5, 2, False, False)"_s);

    InstallCoreWindows();
    frmMDIMain main;
    int dialogs = 0;
    // The hook must be in place before CompleteLogin, which brings up the dialog. The counter
    // shows that one attempt was enough.
    modalHook<frmAuth>() = [&](frmAuth& w) {
        ++dialogs;
        w.findChild<TextBox*>(u"txtPassword"_s)->setText(u"Ann1!"_s);
        w.btnAccept_Click();
    };
    CurrentUser() = std::make_shared<clsUser>();
    CompleteLogin();

    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(CurrentUser()->ActiveSession());
    EXPECT_EQ(CurrentUser()->UserName(), u"Ann"_s);
    EXPECT_EQ(CurrentUser()->BranchID(), 5);

    QString caption;
    modalHook<frmUserCorrespondence>() = [&](frmUserCorrespondence& w) { caption = w.windowTitle(); };
    main.ToolbarMain_ButtonClick(9);
    EXPECT_EQ(caption, u"Registered Users"_s);

    // Starting from true means the later EXPECT_FALSE can pass only if the hook ran and found
    // FromWo false.
    bool fromWorkOrders = true;
    modalHook<frmSelectContractAll>() = [&](frmSelectContractAll& w) {
        caption = w.windowTitle();
        fromWorkOrders = w.FromWo;
    };
    main.ToolbarMain_ButtonClick(13);
    EXPECT_EQ(caption, u"Select All Branches"_s);
    EXPECT_FALSE(fromWorkOrders);
}

} // namespace
} // namespace qb
