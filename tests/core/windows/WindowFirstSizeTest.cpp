// Every window as the user first meets it: its size on a 1024 by 768 screen, the program's icon,
// and its picture under build/tests/screenshots.

#include "controls/Pictures.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "hygiene/clsHygieneConsumables.h"
#include "core/clsMenuCategory.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPublicHoliday.h"
#include "hygiene/clsServiceAgent.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/windows/frmAbout.h"
#include "core/windows/frmAddHygieneConsumables.h"
#include "core/windows/frmAddKestraTax.h"
#include "core/windows/frmAddMenuCategory.h"
#include "core/windows/frmAddPublicHoliday.h"
#include "core/windows/frmAddServiceAgent.h"
#include "core/windows/frmAddUser.h"
#include "core/windows/frmAuditLog.h"
#include "core/windows/frmAuth.h"
#include "core/windows/frmBackUp.h"
#include "core/windows/frmBackupSQL.h"
#include "core/windows/frmDateCheck.h"
#include "core/windows/frmDiskFormat.h"
#include "core/windows/frmLoading.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmPassword.h"
#include "core/windows/frmSelect.h"
#include "core/windows/frmSelectAdminBranch.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/frmSelectDatabase.h"
#include "core/windows/frmSelectUserDept.h"
#include "core/windows/frmSetupAreas.h"
#include "core/windows/frmSetupCompany.h"
#include "core/windows/frmSetupCompanyHire.h"
#include "core/windows/frmSetupDatabaseSet.h"
#include "core/windows/frmSetupPublicHoliday.h"
#include "core/windows/frmSetupUDF.h"
#include "core/windows/frmSetupUsers.h"
#include "core/windows/frmUserCorrespondence.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Puts the process-wide state in place that the windows read while they are built, so a test
// creates it before any window. There is no destructor: the connection, captions and current user
// stay set after the test.
struct Company {
    Company()
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Only the path text; the open connection is to the fresh test database.
        CompanyDatabasePath() = u"/data/Quellbay.mdb"_s;
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        BuildPermissionTable();
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Durban', 'South Africa', 5)"_s);
        // Has to follow the insert, or the table would lack Durban.
        LoadBranchTable();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUserName(u"Default User"_s);
    }
};

// QIcon has no equality operator, so icons are compared by the pixels they draw at one fixed size.
QImage iconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

// One window to check. The name labels failures and is passed to the size check, and open builds
// the window and hands over its ownership. An invalid default QSize stands for a window listed
// without a design size.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    QSize designTwips;
};

// Serves windows with a default constructor. The others need an argument or preparation and spell
// out their own lambda in the table.
template <typename W>
WindowCase plain(const char* name, QSize design = {})
{
    return {name, [] { return std::make_unique<W>(); }, design};
}

} // namespace

// Builds the windows one after another from a table of factories, so each is created only when its
// turn comes and destroyed before the next.
TEST(WindowFirstSize, EveryWindowOpensWholeWithinTheScreenWithTheProgramsIcon)
{
    Company company;
    // As the program starts: its icon is every window's unless a window sets its own.
    QApplication::setWindowIcon(ProgramIcon());
    frmMDIMain main;
    // Captured by reference in the factories for frmAuth and frmPassword, so it has to outlive the
    // loop over the cases.
    clsUser user;

    // Sizes are in twips, 1440 to the inch. At 96 dots per inch that is 15 to the pixel, so 6390
    // by 6570 means 426 by 438 pixels.
    const WindowCase cases[] = {
        plain<frmAbout>("frmAbout"),
        {"frmAddHygieneConsumables",
         [] { return std::make_unique<frmAddHygieneConsumables>(std::make_shared<clsHygieneConsumables>()); }, {}},
        plain<frmAddKestraTax>("frmAddKestraTax", {7100, 3540}),
        {"frmAddMenuCategory", [] { return std::make_unique<frmAddMenuCategory>(std::make_shared<clsMenuCategory>()); },
         {}},
        {"frmAddPublicHoliday",
         [] { return std::make_unique<frmAddPublicHoliday>(std::make_shared<clsPublicHoliday>()); }, {}},
        {"frmAddServiceAgent", [] { return std::make_unique<frmAddServiceAgent>(std::make_shared<clsServiceAgent>()); },
         {}},
        plain<frmAddUser>("frmAddUser"),
        {"frmAuditLog",
         [] {
             auto w = std::make_unique<frmAuditLog>();
             // The kind of log is chosen before Form_Load, so that loading already finds it set.
             w->setUserOrBooking(true);
             w->Form_Load();
             return w;
         },
         {}},
        {"frmAuth", [&user] { return std::make_unique<frmAuth>(user); }, {}},
        plain<frmBackUp>("frmBackUp"),
        plain<frmBackupSQL>("frmBackupSQL"),
        plain<frmDateCheck>("frmDateCheck"),
        plain<frmDiskFormat>("frmDiskFormat"),
        plain<frmLoading>("frmLoading"),
        {"frmPassword", [&user] { return std::make_unique<frmPassword>(user); }, {}},
        plain<frmSelect>("frmSelect"),
        plain<frmSelectAdminBranch>("frmSelectAdminBranch"),
        plain<frmSelectAgent>("frmSelectAgent", {6390, 6570}),
        plain<frmSelectDatabase>("frmSelectDatabase"),
        plain<frmSelectUserDept>("frmSelectUserDept"),
        plain<frmSetupAreas>("frmSetupAreas"),
        plain<frmSetupCompany>("frmSetupCompany"),
        plain<frmSetupCompanyHire>("frmSetupCompanyHire"),
        plain<frmSetupDatabaseSet>("frmSetupDatabaseSet"),
        plain<frmSetupPublicHoliday>("frmSetupPublicHoliday"),
        plain<frmSetupUDF>("frmSetupUDF"),
        plain<frmSetupUsers>("frmSetupUsers"),
        plain<frmUserCorrespondence>("frmUserCorrespondence"),
    };
    for (const WindowCase& c : cases) {
        // The size check lives in a shared helper, so without the trace a failure there would not
        // tell which window it concerns.
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window = c.open();
        // The two sign-in questions name their one choice in their caption only.
        const QStringList unlabelled = {u"cboBranches"_s, u"cboUserDept"_s};
        // The list goes along for each window, but it matters only to those that have a combo box
        // of one of these names.
        test::checkFirstSize(*window, QString::fromLatin1(c.name), c.designTwips, unlabelled);
        // A widget without an icon of its own reports the application's, so this fails for a
        // window that sets a different one.
        EXPECT_EQ(iconImage(window->windowIcon()), iconImage(ProgramIcon()));
        window->hide();
    }
    // The application object is shared with the tests that run later, so the icon is taken back.
    QApplication::setWindowIcon(QIcon());
}

// Child widgets inherit palette colours from their parent, so greying a frame can spill into the
// text boxes inside it. The frame's Window colour must be the application's Button colour, while
// each box keeps the application's Base colour.
TEST(WindowFirstSize, TheUserEditorGreysItsFramesButNotItsTextBoxes)
{
    Company company;
    frmAddUser w;
    w.show();
    const QColor base = QApplication::palette().color(QPalette::Base);
    const QList<QLineEdit*> boxes = w.frameTabGeneral->findChildren<QLineEdit*>();
    // With no boxes found the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(boxes.isEmpty());
    for (const QLineEdit* box : boxes)
        EXPECT_EQ(box->palette().color(QPalette::Base), base) << box->objectName().toStdString();
    EXPECT_EQ(w.frameTabGeneral->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}
