/*
 * Drives the updating window over a fake accounting package and a fresh company database, and
 * checks the step captions it shows, the date-dependent open item refresh and the end of a failing
 * run. Each test first chooses a link through the global settings, then builds the window and
 * calls load, show and activate by hand in that order; activate does the whole run. The last test
 * instead goes through the function used at sign-in, where a failure becomes a message box.
 * Settings, clock and document opener are global, so the fixture sets them up and puts them back
 * around every test.
 */
#include "accounting/windows/frmUpdating.h"

#include "accounting/SyncPackageFakes.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Partner has no flag of its own: it is what remains when the interface is on and neither the
// Evolution nor the Xero flag is set.
enum class Link { None, Partner, Evolution, Xero };

class UpdatingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        // Nothing waits to be sent: the customer steps only look.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET ToPastel = True, UpdatePastel = True"_s);
        ExecuteCompanySql(u"UPDATE SupplierMaster SET ToPastel = True, UpdatePastel = True"_s);
        ExecuteCompanySql(u"DELETE FROM OpenItemSchedule"_s);
        // This is the only row, and schedule() reads it by its id without checking that it exists.
        // The weekly test updates the table without a WHERE and relies on this too.
        ExecuteCompanySql(u"INSERT INTO OpenItemSchedule (OIId, DefaultOpenItem, UpdateOpenItem) VALUES (1, False, False)"_s);
        m_package.install();
        setDocumentOpener([this](const QString& path) { m_opened << path; });
    }
    void TearDown() override
    {
        // The opener captured this fixture, so it must go before the fixture does.
        setDocumentOpener(nullptr);
        clock::unpin();
        SyncPackage::uninstall();
        link(Link::None);
        PastelFields().reset();
        PastelPath().clear();
        CompanyConnection().reset();
    }

    // Writes every link setting on each call, so a case in a loop inherits nothing from the one
    // before. Link::Evolution, for example, gives interface type 1, version 7 and the Xero flag
    // off; Link::Xero after it puts the version back to 0.
    static void link(Link l)
    {
        TPInterfaceType() = l == Link::None ? 0 : 1;
        UsePastelInterface() = l != Link::None;
        EvolutionInterface() = l == Link::Evolution;
        EvolutionVersion() = l == Link::Evolution ? 7 : 0;
        XeroInterface() = l == Link::Xero;
        PastelFields().reset();
    }

    // The two flags as text, DefaultOpenItem first, in the form the weekly cases write them: "True
    // False".
    static QString schedule()
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT DefaultOpenItem, UpdateOpenItem FROM OpenItemSchedule WHERE OIId = 1"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toString() + u' ' + rs->field(1).value().toString();
    }

    // The window has to be shown before it is activated, or the check that it hid itself would
    // pass without proving anything. The captions can still be read once the window is hidden.
    QStringList run(frmUpdating& w)
    {
        w.Form_Load();
        w.show();
        w.Form_Activate();
        EXPECT_FALSE(w.isVisible());
        return w.StepsShown();
    }

    // One fake serves all windows of a test and keeps counting across them, so a test with several
    // cases clears the counters it checks before each run.
    SyncPackage m_package;
    QStringList m_opened;
};

TEST_F(UpdatingWindow, TheStepsByPackage)
{
    // The number of captions shown can be lower than the total written in them: Evolution shows 13
    // captions and ends at "13 of 15".
    struct Case {
        Link link;
        QString upload;
        int steps;
        QString last;
        bool partnerOnlyListsRead;
    };
    // A fixed Monday keeps the date-dependent open item step out of the result, whatever day the
    // tests run.
    clock::pin(DateTime::fromDate(QDate(2027, 1, 4)));
    for (const Case& c : {Case{Link::None, u"Updating Pastel..."_s, 0, QString(), false},
                          Case{Link::Xero, u"Updating Xero..."_s, 5, u"Updating Suppliers 5 of 5"_s, false},
                          Case{Link::Evolution, u"Updating Evolution..."_s, 13, u"Updating Warehouses 13 of 15"_s, false},
                          Case{Link::Partner, u"Updating Pastel..."_s, 14, u"Updating Default Open Item 14 of 15"_s, true}}) {
        SCOPED_TRACE(c.upload.toStdString() + std::to_string(c.steps));
        link(c.link);
        // Without this the InventoryCategory check below would also see the queries of the earlier
        // cases.
        m_package.queries.clear();
        frmUpdating w;
        const QStringList shown = run(w);
        EXPECT_EQ(w.lblUpload->text(), c.upload);
        ASSERT_EQ(shown.size(), c.steps);
        // With no link the list is empty, and first() and last() may not be called on it.
        if (c.steps == 0)
            continue;
        EXPECT_EQ(shown.last(), c.last);
        // Xero counts to its own 5 steps; both other links count to 15, even though neither
        // reaches it here.
        EXPECT_TRUE(shown.first().endsWith(u" 1 of "_s + QString::number(c.steps == 5 ? 5 : 15)));
        if (c.link == Link::Evolution) {
            EXPECT_EQ(shown[1], u"Updating Invoive Categories 2 of 15"_s);
            EXPECT_EQ(shown[3], u"Updating Account Parameters 4 of 15"_s);
        }
        // Only the Partner link may ask the package for InventoryCategory; for the others the
        // filtered list must be empty.
        EXPECT_EQ(m_package.queries.filter(u"InventoryCategory"_s).isEmpty(), !c.partnerOnlyListsRead);
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

// With a package default of 1, Thursday loads the customers and sets both flags; a second run that
// Thursday finds them set and loads nothing. Friday clears only UpdateOpenItem. With a default of
// 0 neither day touches the flags, so "False True" stays as it was.
TEST_F(UpdatingWindow, TheWeeklyOpenItemRefresh)
{
    link(Link::Partner);
    m_package.customers = {{u"C1"_s, 0, true}};
    struct Case {
        QDate day;
        std::uint8_t packageDefault;
        QString before;
        int refreshes;
        QString after;
    };
    const QDate thursday(2026, 12, 31), friday(2027, 1, 1);
    for (const Case& c : {Case{thursday, 1, u"False False"_s, 1, u"True True"_s},
                          Case{thursday, 1, u"True True"_s, 0, u"True True"_s},
                          Case{friday, 1, u"True True"_s, 0, u"True False"_s},
                          Case{thursday, 0, u"False False"_s, 0, u"False False"_s},
                          Case{friday, 0, u"False True"_s, 0, u"False True"_s}}) {
        SCOPED_TRACE((c.day.toString(Qt::ISODate) + u' ' + c.before).toStdString());
        clock::pin(DateTime::fromDate(c.day));
        const QStringList before = c.before.split(u' ');
        ExecuteCompanySql(u"UPDATE OpenItemSchedule SET DefaultOpenItem = ?, UpdateOpenItem = ?"_s,
                          {Variant(before[0] == u"True"_s), Variant(before[1] == u"True"_s)});
        m_package.defaultOpenItem = c.packageDefault;
        m_package.customerLoads = 0;
        frmUpdating w;
        const QStringList shown = run(w);
        EXPECT_EQ(m_package.customerLoads, c.refreshes);
        // The fifteenth caption has to appear exactly when the customers were loaded, so a skipped
        // refresh is not announced either.
        EXPECT_EQ(shown.contains(u"Updating Customer Open Item 15 of 15"_s), c.refreshes > 0);
        EXPECT_EQ(schedule(), c.after);
    }
}

// The error leaves Form_Activate, yet the window must already be hidden by then. The last caption
// is that of the failing step, so a caption is recorded before its work starts and no later step
// began.
TEST_F(UpdatingWindow, AFailingStepEndsTheRunWithTheWindowGone)
{
    link(Link::Partner);
    m_package.failTaxLoad = true;
    frmUpdating w;
    w.Form_Load();
    w.show();
    EXPECT_THROW(w.Form_Activate(), Error);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.StepsShown().last(), u"Updating Tax Details 5 of 15"_s);
    EXPECT_TRUE(m_opened.isEmpty());
}

} // namespace
} // namespace qb::test

namespace qb::test {
namespace {

// Here the same failure must not reach the caller: the expected box carries the error number and
// text, and the call returns normally. The answer is scripted before the call because the box
// comes up inside it.
TEST_F(UpdatingWindow, ShownAtSignInAFailingStepIsToldAndTheSignInGoesOn)
{
    link(Link::Partner);
    m_package.failTaxLoad = true;
    prompts().expectMsgBox(u"Error 3021 - The tax table cannot be read"_s).answer(ui::vbOK);
    RunUpdatingWindow();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace qb::test
