#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/SqlConnectionComponent.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/collDatabaseSets.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSelectDatabase.h"
#include "core/windows/frmSetupDatabaseSet.h"
#include "platform/db/Connection.h"
#include "platform/db/NetworkShare.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qb;

namespace {

const QString kSqlServer = QStringLiteral("Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Co;User ID=u;Password=p");
// The window shows a connection string without its password.
const QString kSqlServerShown = QStringLiteral("Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Co;User ID=u;Password=***");

// The SQL Server connection component: records the installer path it was given and returns the
// connection string it was told to.
struct FakeComponent : SqlConnectionComponent {
    // The component is created and destroyed by the code under test, so the path it saw is written
    // through this pointer to the fixture, which outlives it.
    QString* seenAppPath;
    // No value stands for a connection that was not made, as when the user cancels.
    std::optional<QString> result;
    std::optional<QString> CreateSqlConnection() override
    {
        *seenAppPath = AppPath;
        return result;
    }
};

class DatabaseSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings folder is moved to the scratch folder before the file path is derived from
        // it, so the window reads and writes the very file the tests inspect.
        SettingsFolder() = test::scratchFolder() + "/settings";
        file = SettingsFolder() + "/Database Sets.xml";
        // A global, set again for each test because one of them changes it to see other captions.
        BusinessType() = 2;
        // Selecting a set would reload the company database; here the reload is only counted, so
        // the connection a test has opened stays in place.
        setReloadCompanyDatabase([this] { ++reloads; });
    }

    void useComponent(std::optional<QString> result)
    {
        // The factory builds a new component for each request. The result is captured by copy
        // because the parameter is gone by then, while the path goes to the fixture's own member.
        setSqlConnectionComponentFactory([this, result] {
            auto c = std::make_unique<FakeComponent>();
            c->seenAppPath = &appPath;
            c->result = result;
            return c;
        });
    }

    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    static TextBox* box(QWidget& w, const char* name) { return child<TextBox>(w, name); }
    static QComboBox* combo(QWidget& w, const char* name) { return child<QComboBox>(w, name); }
    static QPushButton* button(QWidget& w, const char* name) { return child<QPushButton>(w, name); }

    // Reads back what selecting a set has written to the program's key for the current user.
    static QString registry(const char* name)
    {
        return GetRegistryValue(HKEY_CURRENT_USER, "Software\\Quellbay", QString::fromLatin1(name)).toString();
    }

    static QStringList descriptions(const std::vector<DatabaseSetRecord>& sets)
    {
        QStringList d;
        for (const DatabaseSetRecord& s : sets)
            d.append(s.SetDescription);
        return d;
    }

    QString file;
    // Starts with a text that is no path, so a component that was given an empty path can be told
    // from one that was not asked.
    QString appPath = "<unset>";
    int reloads = 0;
};

} // namespace

TEST_F(DatabaseSets, AddsAJetFileAndASqlServerEntryToASetAndSwitches)
{
    // The company database the SQL Server entry is tested against.
    const QString company = test::freshCompanyDatabase();
    // The opener must receive the connection string with its real password, not the masked text of
    // the box. It then opens the company file in place of a server.
    setConnectionStringOpener([company](const QString& text) {
        EXPECT_EQ(text, kSqlServer);
        return db::openFileDatabase(company, test::companyDatabasePassword());
    });
    useComponent(kSqlServer);

    {
        frmSetupDatabaseSet w;
        w.SetupSelect = true;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), "Database Set");
        EXPECT_EQ(child<QGroupBox>(w, "FrameSetup")->title(), "Setup Database Set");
        EXPECT_EQ(combo(w, "cboDatabaseSet")->count(), 0);
        EXPECT_FALSE(box(w, "txtKestraDb")->isEnabled());

        w.btnNew_Click();
        EXPECT_TRUE(w.Editing());
        EXPECT_FALSE(button(w, "btnNew")->isEnabled());
        // The spaces around the name are there to be trimmed: the list shows "Main Office" after
        // Save.
        box(w, "txtAddNew")->setText("  Main Office ");
        // The function plays the user each time the database dialog is opened, until another
        // replaces it. The second one, which chooses SQL Server, therefore also serves the Remote
        // set further down.
        frmSelectDatabase::setStandIn([](frmSelectDatabase& d) {
            test::prompts().expect(ui::PromptKind::OpenFile, "Select Kestra Database").answer("/data/Main.mdb");
            d.btnAccess_Click();
        });
        w.btnZoomKestra_Click();
        EXPECT_EQ(box(w, "txtKestraDb")->text(), "/data/Main.mdb");
        frmSelectDatabase::setStandIn([](frmSelectDatabase& d) { d.btnSQLServer_Click(); });
        w.btnZoomKestraSync_Click();
        EXPECT_EQ(box(w, "txtKestraDBSync")->text(), kSqlServerShown);
        w.btnSave_Click();
        EXPECT_FALSE(w.Editing());
        EXPECT_EQ(combo(w, "cboDatabaseSet")->currentText(), "Main Office");

        w.btnNew_Click();
        box(w, "txtAddNew")->setText("Remote");
        // A path is typed first and the interface changed afterwards: choosing entry 2 disables
        // the box, and the path is not stored, as the empty PastelTrust below shows.
        box(w, "txtTrustCompany")->setText("/pastel/old");
        combo(w, "cboInterface")->setCurrentIndex(2);
        EXPECT_FALSE(box(w, "txtTrustCompany")->isEnabled());
        w.btnZoomKestra_Click();
        EXPECT_EQ(box(w, "txtKestraDb")->text(), kSqlServerShown);
        w.btnSave_Click();
        // Close is what writes the file, so the sets are read back only after it.
        w.btnClose_Click();
    }
    const std::vector<DatabaseSetRecord> saved = ReadDatabaseSetsFile(file);
    ASSERT_EQ(descriptions(saved), QStringList({"Main Office", "Remote"}));
    EXPECT_EQ(saved[0].KestraDb, "/data/Main.mdb");
    EXPECT_EQ(saved[0].KestraDBSync, kSqlServer);
    EXPECT_EQ(saved[0].Interface, "0");
    EXPECT_EQ(saved[1].KestraDb, kSqlServer);
    EXPECT_EQ(saved[1].PastelTrust, "");
    EXPECT_EQ(saved[1].Interface, "2");

    // Selection mode switches to the SQL Server set.
    CompanyConnection() = db::openFileDatabase(company, test::companyDatabasePassword());
    // With the table emptied first, the query for a user without a condition can find only anna.
    ExecuteCompanySql("DELETE FROM Users");
    ExecuteCompanySql("INSERT INTO Users (UserName, Active) VALUES ('anna', True)");
    auto user = std::make_shared<clsUser>();
    db::RecordsetPtr rs = OpenCompanyRecordset("SELECT UserId FROM Users", db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    user->LoadFromId(rs->value("UserId").toInt32());
    rs->close();
    CurrentUser() = user;

    frmSetupDatabaseSet w;
    w.SetupSelect = false;
    w.Form_Load();
    EXPECT_EQ(child<QGroupBox>(w, "FrameSetup")->title(), "Select Database Set");
    EXPECT_TRUE(button(w, "btnSelect")->isEnabled());
    EXPECT_TRUE(button(w, "btnNew")->isHidden());
    combo(w, "cboDatabaseSet")->setCurrentIndex(1);
    EXPECT_EQ(combo(w, "cboInterface")->currentText(), "Evolution");
    // Answering No must leave everything as it is, so the reload count is still 0; only the second
    // round, answered Yes, switches.
    test::prompts().expectMsgBox("Select Database Set: 'Remote'").answer(ui::vbNo);
    w.btnSelect_Click();
    EXPECT_EQ(reloads, 0);
    test::prompts().expectMsgBox("Select Database Set: 'Remote'").answer(ui::vbYes);
    w.btnSelect_Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(registry("Path"), kSqlServer);
    EXPECT_EQ(registry("PastelPath"), "");
    // Remote has no sync database, so an empty text is written and a path from an earlier set
    // cannot linger.
    EXPECT_EQ(registry("PathKestraSync"), "");
    EXPECT_EQ(registry("Interface"), "2");
    EXPECT_EQ(registry("Third Party Interface"), "PastelEVO");
    // The two numberings differ: the set stores list entry 2 for Evolution, while the interface
    // type in memory becomes 1.
    EXPECT_EQ(TPInterfaceType(), 1);
    EXPECT_TRUE(EvolutionInterface());
    EXPECT_FALSE(XeroInterface());
    // Switching signs the user out: the user in memory loses its number, and the row in the table
    // is no longer active.
    EXPECT_EQ(CurrentUser()->Id(), 0);
    rs = OpenCompanyRecordset("SELECT Active FROM Users", db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_FALSE(rs->value("Active").toBool());
    rs->close();
    EXPECT_EQ(descriptions(ReadDatabaseSetsFile(file)), QStringList({"Main Office", "Remote"}));
}

TEST_F(DatabaseSets, SaveChecksTrimAndKeepCaseDistinctDescriptions)
{
    frmSetupDatabaseSet w;
    w.SetupSelect = true;
    w.Form_Load();
    test::prompts().expectMsgBox("Select a Database Set to Edit.");
    w.btnEdit_Click();
    test::prompts().expectMsgBox("Select a Database Set to Delete.");
    w.btnDelete_Click();

    w.btnNew_Click();
    box(w, "txtAddNew")->setText("Main");
    // The database path is the field left empty here. In the next round it is filled, but
    // interface 1 also asks for a Pastel path, so the same message comes again.
    test::prompts().expectMsgBox("All fields must be populated.");
    w.btnSave_Click();
    box(w, "txtKestraDb")->setText("  /db/a.mdb ");
    combo(w, "cboInterface")->setCurrentIndex(1);
    test::prompts().expectMsgBox("All fields must be populated.");
    w.btnSave_Click();
    box(w, "txtTrustCompany")->setText(" /pastel ");
    w.btnSave_Click();
    ASSERT_EQ(w.Sets().size(), 1u);
    EXPECT_EQ(w.Sets()[0].KestraDb, "/db/a.mdb");
    EXPECT_EQ(w.Sets()[0].PastelTrust, "/pastel");
    EXPECT_EQ(w.Sets()[0].Interface, "1");

    w.btnNew_Click();
    // Trimmed, this is "Main" again and is refused. The refusal leaves the window editing, so the
    // next line only changes the name; "main" in small letters counts as another set.
    box(w, "txtAddNew")->setText(" Main ");
    box(w, "txtKestraDb")->setText("/db/b.mdb");
    test::prompts().expectMsgBox("A Database Set with this description already exists.");
    w.btnSave_Click();
    box(w, "txtAddNew")->setText("main");
    w.btnSave_Click();
    EXPECT_EQ(descriptions(w.Sets()), QStringList({"Main", "main"}));

    // Editing stores into the set chosen in the list, its name unchanged; a Xero set loses its Pastel path.
    combo(w, "cboDatabaseSet")->setCurrentIndex(0);
    w.btnEdit_Click();
    // A path is required when editing too, and the refused Save keeps the edit open for the next
    // lines.
    box(w, "txtKestraDb")->clear();
    test::prompts().expectMsgBox("All fields must be populated.");
    w.btnSave_Click();
    box(w, "txtKestraDb")->setText("/db/c.mdb");
    combo(w, "cboInterface")->setCurrentIndex(3);
    w.btnSave_Click();
    EXPECT_EQ(w.Sets()[0].SetDescription, "Main");
    EXPECT_EQ(w.Sets()[0].KestraDb, "/db/c.mdb");
    // Moving the set from interface 1 to 3 clears the Pastel path saved earlier, though nobody
    // emptied the box.
    EXPECT_EQ(w.Sets()[0].PastelTrust, "");
    EXPECT_EQ(w.Sets()[0].Interface, "3");

    // Cancel stores nothing.
    w.btnEdit_Click();
    box(w, "txtKestraDb")->setText("/db/never.mdb");
    w.btnCancel_Click();
    EXPECT_EQ(w.Sets()[0].KestraDb, "/db/c.mdb");

    test::prompts().expectMsgBox("Delete Set: 'Main'?").answer(ui::vbNo);
    w.btnDelete_Click();
    test::prompts().expectMsgBox("Delete Set: 'Main'?").answer(ui::vbYes);
    w.btnDelete_Click();
    // After a deletion the next set becomes the current one and its paths fill the boxes, so the
    // screen does not go on showing the deleted set.
    EXPECT_EQ(combo(w, "cboDatabaseSet")->currentText(), "main");
    EXPECT_EQ(box(w, "txtKestraDb")->text(), "/db/b.mdb");
    test::prompts().expectMsgBox("Delete Set: 'main'?").answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(combo(w, "cboDatabaseSet")->count(), 0);
    EXPECT_TRUE(box(w, "txtKestraDb")->text().isEmpty());
    EXPECT_EQ(combo(w, "cboInterface")->currentText(), "Kestra");
    w.btnClose_Click();
    // A list without sets is still written, as a file that reads back empty, so the deletions
    // last.
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(ReadDatabaseSetsFile(file).empty());
}

TEST_F(DatabaseSets, AnOlderFileWithoutInterfaceShowsKestraAndTheBusinessPathFollowsTheBusinessType)
{
    db::Recordset rs;
    // Builds a file with only these four fields. Interface and the sync path are absent, not
    // empty, which is the case the window has to cope with.
    for (const char* name : {"SetDescription", "KestraDb", "PastelTrust", "PastelBusiness"})
        rs.appendField(QString::fromLatin1(name), db::DataType::VarChar, 250);
    rs.open(db::CursorType::Static, db::LockType::Optimistic);
    rs.addNew();
    rs.setValue("SetDescription", "Old");
    rs.setValue("KestraDb", "/db/old.mdb");
    rs.setValue("PastelTrust", "/pastel/trust");
    rs.setValue("PastelBusiness", "/pastel/business");
    rs.update();
    QDir().mkpath(SettingsFolder());
    rs.save(file);
    rs.close();

    {
        frmSetupDatabaseSet w;
        w.Form_Load();
        EXPECT_EQ(combo(w, "cboInterface")->currentText(), "Kestra");
        EXPECT_EQ(child<QLabel>(w, "lblTrustCompany")->text(), "Pastel Company Path");
        EXPECT_TRUE(box(w, "txtBusinessCompany")->isHidden());
        // Entry 0 is chosen on loading, so the set can be selected without touching the list.
        test::prompts().expectMsgBox("Select Database Set: 'Old'").answer(ui::vbYes);
        w.btnSelect_Click();
    }
    // An absent Interface counts as entry 0, Kestra. The business path goes to the registry even
    // though its box is hidden for this business type.
    EXPECT_EQ(registry("Interface"), "0");
    EXPECT_EQ(registry("Third Party Interface"), "Kestra");
    EXPECT_EQ(registry("PastelPathBusinessCompany"), "/pastel/business");
    EXPECT_EQ(TPInterfaceType(), 0);
    // Selecting has not filled in the field in the file; it still reads as empty.
    EXPECT_EQ(ReadDatabaseSetsFile(file).at(0).Interface, "");

    BusinessType() = 32;
    frmSetupDatabaseSet w;
    w.SetupSelect = true;
    w.Form_Load();
    EXPECT_EQ(child<QLabel>(w, "lblTrustCompany")->text(), "Pastel Trust Company Path");
    EXPECT_FALSE(box(w, "txtBusinessCompany")->isHidden());
    w.btnClose_Click();
    // Closing without a change writes the same sets, now with every field.
    EXPECT_EQ(ReadDatabaseSetsFile(file).at(0).PastelBusiness, "/pastel/business");
}

TEST_F(DatabaseSets, WithoutAFileSelectionOffersNothing)
{
    frmSetupDatabaseSet w;
    w.Form_Load();
    EXPECT_FALSE(button(w, "btnSelect")->isEnabled());
    // The button is disabled rather than hidden: the window is in selection mode but has nothing
    // to select.
    EXPECT_FALSE(button(w, "btnSelect")->isHidden());
    w.btnClose_Click();
    // Closing creates the file even though no set was ever entered.
    EXPECT_TRUE(QFileInfo(file).isFile());
}

TEST_F(DatabaseSets, AConnectionStringIsShownWithoutItsPasswordAndKeepsIt)
{
    // Passwords as the connection strings write them; an edit around the hidden one keeps it.
    struct Case {
        // Each case follows one string through the window: as stored, as shown, as edited around
        // the mask, and as saved. In the second, the quoted password holds a doubled quote and a
        // semicolon, so the mask has to reach the closing quote and not stop at the semicolon. The
        // third has no password and the fourth is a plain path, so neither is masked.
        const char* stored;
        const char* shown;
        const char* edited;
        const char* saved;
    } cases[] = {
        {"Provider=SQLOLEDB;Data Source=a;Password=s3cret", "Provider=SQLOLEDB;Data Source=a;Password=***",
         "Provider=SQLOLEDB;Data Source=b;Password=***", "Provider=SQLOLEDB;Data Source=b;Password=s3cret"},
        {"Provider=SQLOLEDB;PWD='it''s;x';Data Source=a", "Provider=SQLOLEDB;PWD=***;Data Source=a",
         "Provider=SQLOLEDB;PWD=***;Data Source=c", "Provider=SQLOLEDB;PWD='it''s;x';Data Source=c"},
        {"Provider=SQLOLEDB;Data Source=a;Integrated Security=SSPI", "Provider=SQLOLEDB;Data Source=a;Integrated Security=SSPI",
         "Provider=SQLOLEDB;Data Source=d;Integrated Security=SSPI", "Provider=SQLOLEDB;Data Source=d;Integrated Security=SSPI"},
        {"/data/Main.mdb", "/data/Main.mdb", "/data/Other.mdb", "/data/Other.mdb"},
    };
    std::vector<DatabaseSetRecord> sets;
    for (const Case& c : cases) {
        DatabaseSetRecord set;
        set.SetDescription = QStringLiteral("Set %1").arg(sets.size() + 1);
        set.KestraDb = QString::fromLatin1(c.stored);
        set.KestraDBSync = QString::fromLatin1(c.stored);
        set.Interface = "0";
        sets.push_back(set);
    }
    QDir().mkpath(SettingsFolder());
    // Written straight to the file, so the strings get there without passing through the boxes
    // that mask them.
    WriteDatabaseSetsFile(file, sets);

    {
        frmSetupDatabaseSet w;
        w.SetupSelect = true;
        w.Form_Load();
        for (int i = 0; i < int(std::size(cases)); ++i) {
            // Adds the stored string to a failure message, as the checks in the loop are the same
            // for the four cases.
            SCOPED_TRACE(cases[i].stored);
            combo(w, "cboDatabaseSet")->setCurrentIndex(i);
            EXPECT_EQ(box(w, "txtKestraDb")->text().toStdString(), cases[i].shown);
            EXPECT_EQ(box(w, "txtKestraDBSync")->text().toStdString(), cases[i].shown);
            w.btnEdit_Click();
            // Only this box is edited. The sync path keeps its masked text, so Save must restore
            // the stored string there and not write the asterisks.
            box(w, "txtKestraDb")->setText(cases[i].edited);
            w.btnSave_Click();
        }
        w.btnClose_Click();
    }
    const std::vector<DatabaseSetRecord> saved = ReadDatabaseSetsFile(file);
    // Ends the test on a different count, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(saved.size(), std::size(cases));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].KestraDb.toStdString(), cases[i].saved);
        EXPECT_EQ(saved[i].KestraDBSync.toStdString(), cases[i].stored);   // untouched, so kept whole
    }

    // Selecting writes the whole connection string.
    frmSetupDatabaseSet w;
    w.SetupSelect = false;
    w.Form_Load();
    // No set is chosen here: the first one is current after loading, so the registry is compared
    // with case 0.
    test::prompts().expectMsgBox(ui::TextMatch::any()).answer(ui::vbYes);
    w.btnSelect_Click();
    EXPECT_EQ(registry("Path").toStdString(), cases[0].saved);
    EXPECT_EQ(registry("PathKestraSync").toStdString(), cases[0].stored);
}

TEST_F(DatabaseSets, DatabaseTypeDialogReportsOnlyUsableChoices)
{
    {
        frmSelectDatabase d;
        EXPECT_EQ(d.windowTitle(), "Select Database");
        test::prompts().expect(ui::PromptKind::OpenFile).cancel();
        d.btnAccess_Click();
        // A cancelled file prompt must leave neither a path nor a change, so the caller keeps what
        // it had.
        EXPECT_FALSE(d.Changed());
        EXPECT_TRUE(d.Path().isEmpty());
    }
    {
        frmSelectDatabase d;
        d.btnCancel_Click();
        EXPECT_FALSE(d.Changed());
    }
    // The installer path is given only when the installer is delivered.
    const QString empty = test::scratchFolder() + "/empty.mdb";
    // Created without any tables. The connection opens, but the table Parameter is not there, so
    // the dialog keeps the path and still reports no change; a caller has to go by Changed() and
    // not by Path().
    db::createFileDatabase(empty, test::companyDatabasePassword())->close();
    setConnectionStringOpener([empty](const QString&) { return db::openFileDatabase(empty, test::companyDatabasePassword()); });
    useComponent(kSqlServer);
    {
        frmSelectDatabase d;
        d.btnSQLServer_Click();
        // Empty and not "<unset>": the component was asked, but no installer was there to name.
        // This block has to come before the installer file is created.
        EXPECT_EQ(appPath, "");
        EXPECT_EQ(d.Path(), kSqlServer);
        EXPECT_FALSE(d.Changed());   // no table Parameter
    }
    QDir().mkpath(AppFolder() + "SQL Client");
    QFile installer(AppFolder() + "SQL Client/sqlncli.msi");
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    installer.close();
    // The component now returns no connection, so the path stays empty, while the installer path
    // has still been handed over.
    useComponent(std::nullopt);
    {
        frmSelectDatabase d;
        d.btnSQLServer_Click();
        EXPECT_EQ(appPath, AppFolder() + "SQL Client/sqlncli.msi");
        EXPECT_TRUE(d.Path().isEmpty());
        EXPECT_FALSE(d.Changed());
    }
}

TEST_F(DatabaseSets, TheTypedConnectionStringMustNameSqlServerAsTheProgramRecognisesIt)
{
    // Without an installed component the connection string is typed; the test opens the company database.
    const QString company = test::freshCompanyDatabase();
    setConnectionStringOpener([company](const QString&) { return db::openFileDatabase(company, test::companyDatabasePassword()); });
    {
        frmSelectDatabase d;
        // The provider in small letters is refused, since the program looks for SQLOLEDB in
        // capitals. Only one input box is scripted, so the password must not be asked for after
        // the refusal.
        test::prompts().expect(ui::PromptKind::InputBox).answer("Provider=sqloledb;Data Source=srv");
        test::prompts().expectMsgBox(ui::TextMatch::contains("SQLOLEDB")).withTitle("SQL Server Connection");
        d.btnSQLServer_Click();
        EXPECT_FALSE(d.Changed());
        EXPECT_TRUE(d.Path().isEmpty());
    }
    {
        frmSelectDatabase d;
        // The spaces at both ends are trimmed. The second box asks for the password, and an empty
        // answer adds no Password part to the string.
        test::prompts().expect(ui::PromptKind::InputBox).answer(" Provider=SQLOLEDB;Data Source=srv ");
        test::prompts().expect(ui::PromptKind::InputBox).answer("");
        d.btnSQLServer_Click();
        EXPECT_TRUE(d.Changed());
        EXPECT_EQ(d.Path(), "Provider=SQLOLEDB;Data Source=srv");
    }
    // The password is asked for in a box that does not show it, and joins the connection string.
    frmSelectDatabase d;
    test::prompts().expect(ui::PromptKind::InputBox).answer("Provider=SQLOLEDB;Data Source=srv;User ID=sa");
    test::prompts().expect(ui::PromptKind::InputBox).answer("s3cret");
    d.btnSQLServer_Click();
    // The last two prompts are the connection string and then the password; only the second may
    // hide what is typed.
    EXPECT_FALSE(test::prompts().recorded().at(test::prompts().recorded().size() - 2).hidden);
    EXPECT_TRUE(test::prompts().recorded().back().hidden);
    EXPECT_EQ(d.Path(), "Provider=SQLOLEDB;Data Source=srv;User ID=sa;Password=s3cret");
}

TEST_F(DatabaseSets, AFileThatCannotBeReadIsReportedAndNotWrittenOver)
{
    QDir().mkpath(SettingsFolder());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xml>not a rowset");
    }
    frmSetupDatabaseSet w;
    w.SetupSelect = true;
    // The message comes from Form_Load, so it has to be scripted before the call; its wording is
    // left open.
    test::prompts().expectMsgBox(ui::TextMatch::any());
    w.Form_Load();
    EXPECT_EQ(combo(w, "cboDatabaseSet")->count(), 0);
    // Close writes the file even for an empty list, which here would destroy sets that might still
    // be rescued. After a failed read it has to leave the file alone, down to the last byte.
    w.btnClose_Click();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<xml>not a rowset");
}

TEST_F(DatabaseSets, PathBoxesShowAnOrdinaryPathWholeAndALongerOneWithItsEnds)
{
    frmSetupDatabaseSet w;
    // The window is shown so that the layout gives the boxes their real widths, which the
    // comparison with the text's width needs.
    w.show();
    const QString ordinary = QStringLiteral("/srv/quellbay/company/DB/Quellbay.mdb");
    for (const char* name : {"txtKestraDb", "txtKestraDBSync", "txtTrustCompany"}) {
        TextBox* path = box(w, name);
        path->setText(ordinary);
        EXPECT_GE(path->width(), path->fontMetrics().horizontalAdvance(ordinary)) << name;
        // The tooltip is used only for a path that does not fit, so an empty one means the box
        // shows the path whole.
        EXPECT_TRUE(path->toolTip().isEmpty()) << name;
    }
    const QString deep = QStringLiteral("/srv/a/very/deep/folder/that/is/longer/than/any/box/the/window/can/give/"
                                        "to/its/path/Quellbay.mdb");
    box(w, "txtKestraDb")->setText(deep);
    EXPECT_EQ(box(w, "txtKestraDb")->toolTip(), deep);
}

TEST_F(DatabaseSets, ADatabaseFileOnANetworkShareIsNeitherStoredNorSelected)
{
    const QString share = test::scratchFolder() + "/share";
    QDir().mkpath(share);
    for (const char* name : {"/Main.mdb", "/Sync.mdb"}) {
        QFile f(share + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString local = test::scratchFolder() + "/Local.mdb";
    QFile(local).open(QIODevice::WriteOnly);
    // Builds the expected message with the program's own function, from the full file path and the
    // file system name that the check below reports.
    const auto refusal = [&](const char* name) {
        return db::networkShareMessage(share + name, "NFS");
    };
    // A set stored before the folder was known to be a share.
    {
        frmSetupDatabaseSet w;
        w.SetupSelect = true;
        w.Form_Load();
        w.btnNew_Click();
        box(w, "txtAddNew")->setText("Office");
        box(w, "txtKestraDb")->setText(share + "/Main.mdb");
        w.btnSave_Click();
        w.btnClose_Click();
    }
    // Replaces the check of the file system: a name means the folder is a network share, an empty
    // text that it is local. Only the share folder itself gets a name, so the scratch folder
    // holding Local.mdb counts as local.
    db::setNetworkFileSystemCheck([&](const QString& folder) { return folder == share ? "NFS" : QString(); });

    frmSetupDatabaseSet w;
    w.SetupSelect = true;
    w.Form_Load();
    w.btnNew_Click();
    box(w, "txtAddNew")->setText("Branch");
    box(w, "txtKestraDb")->setText(share + "/Main.mdb");
    test::prompts().expectMsgBox(refusal("/Main.mdb"));
    w.btnSave_Click();
    // The main path is corrected to a local one while the sync path goes to the share, so the
    // second refusal can only come from the sync path.
    box(w, "txtKestraDb")->setText(local);
    box(w, "txtKestraDBSync")->setText(share + "/Sync.mdb");
    test::prompts().expectMsgBox(refusal("/Sync.mdb"));
    w.btnSave_Click();
    // Both refusals leave the window editing and the list as it was; once the sync box is cleared,
    // the same edit can be saved.
    EXPECT_TRUE(w.Editing());
    EXPECT_EQ(descriptions(w.Sets()), QStringList({"Office"}));
    box(w, "txtKestraDBSync")->clear();
    w.btnSave_Click();
    EXPECT_EQ(descriptions(w.Sets()), QStringList({"Office", "Branch"}));

    // Selecting the stored set on the share changes nothing and reloads nothing.
    const QString pathBefore = registry("Path");
    combo(w, "cboDatabaseSet")->setCurrentIndex(0);
    // The refusal takes the place of the question whether to select the set, so no answer is
    // scripted, and neither the registry nor the reload count may change.
    test::prompts().expectMsgBox(refusal("/Main.mdb"));
    w.btnSelect_Click();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(registry("Path"), pathBefore);
    // The set on this computer's own disk is selected.
    combo(w, "cboDatabaseSet")->setCurrentIndex(1);
    test::prompts().expectMsgBox("Select Database Set: 'Branch'").answer(ui::vbYes);
    w.btnSelect_Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(registry("Path"), local);
}
