// The counters' set-up windows: menu categories, the tag reader's port and the users' cash drawers.

#include "core/windows/frmSetupCDrawer.h"
#include "core/windows/frmSetupMenuCategories.h"
#include "core/windows/frmSetupTagReader.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CashDrawerPorts.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetXml.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/SymbolGlyphs.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives the first field of the first row, or an empty Variant when the query finds no row, so a
// field is not read past the end.
Variant companyValue(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? Variant() : rs->field(0).value();
}

// Common ground for the three windows: a new company database before each test, and no connection
// or signed-in user left behind after it.
class CounterSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override
    {
        // The user is a global and would outlive the test. The cash drawer window builds its list
        // from the signed-in user, so one left over would break the test that runs without any.
        CurrentUser().reset();
        CompanyConnection().reset();
    }
};

// ---- Menu categories -------------------------------------------------------------------------

class MenuCategoryWindowTest : public CounterSetupTest {
protected:
    // Inserts a category straight into the table, past the window and its checks. The texts are
    // placed between quotes as they are, so pass none that contains an apostrophe.
    static void category(const char* code, const char* description, bool extra)
    {
        ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('"_s +
                          QString::fromLatin1(code) + u"', '"_s + QString::fromLatin1(description) + u"', "_s +
                          (extra ? u"True"_s : u"False"_s) + u")"_s);
    }
    static ctlFlexGrid& grid(QWidget& w) { return *w.findChild<ctlFlexGrid*>(u"cfgMenuCategories"_s); }
    // Joins the three columns of each row with bars so that a whole list can be compared at once.
    // Row 0 holds the headings and is skipped; a category that is not an extra has an empty third
    // column and so ends in a bar, as in "MAIN|Main courses|".
    static QStringList shown(ctlFlexGrid& g)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, 0) + u'|' + g.TextMatrix(r, 1) + u'|' + g.TextMatrix(r, 2);
        return out;
    }
    // In the Marlett font the letter a is drawn as a check mark. The expected text goes through
    // symbolGlyph so that the tests do not fix the character it yields.
    static QString tick() { return symbolGlyph(u"Marlett"_s, u'a'); }
    // Sets what the user will do in the next category dialog, so call it before btnAdd_Click or
    // btnEdit_Click. The values are captured by copy because the hook runs after this helper has
    // returned. An empty code leaves the code box alone, as editing needs.
    static void categoryDialog(const QString& code, const QString& description, bool accept)
    {
        modalHook<frmAddMenuCategory>() = [=](frmAddMenuCategory& d) {
            if (!code.isEmpty())
                d.findChild<TextBox*>(u"txtCode"_s)->setText(code);
            d.findChild<TextBox*>(u"txtDescription"_s)->setText(description);
            accept ? d.btnAccept_Click() : d.btnCancel_Click();
        };
    }
};

// MAIN is inserted before ADD, so seeing ADD first shows that the list is sorted by code and not
// by the order of insertion.
TEST_F(MenuCategoryWindowTest, ListsInCodeOrderAndAddsOrLeavesTheListWhenCancelled)
{
    category("MAIN", "Main courses", false);
    category("ADD", "Add-ons", true);
    frmSetupMenuCategories w;
    EXPECT_EQ(w.windowTitle(), u"Menu Category Setup"_s);
    ctlFlexGrid& g = grid(w);
    EXPECT_EQ(g.TextMatrix(0, 0) + g.TextMatrix(0, 1) + g.TextMatrix(0, 2), u"CodeDescriptionExtra"_s);
    EXPECT_EQ(shown(g), (QStringList{u"ADD|Add-ons|"_s + tick(), u"MAIN|Main courses|"_s}));

    categoryDialog(u"DRK"_s, u"Drinks"_s, false);
    w.btnAdd_Click();
    // Three grid rows are the headings and two categories; the collection behind the grid counts
    // the categories only, hence 2 on the next line.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(w.rows().Count(), 2);

    categoryDialog(u"DRK"_s, u"Drinks"_s, true);
    w.btnAdd_Click();
    // A category just added goes to the end of the grid, after MAIN, although DRK sorts before it;
    // the grid is not sorted again on adding. The lookup by "drk" then shows that codes are found
    // whatever their case.
    EXPECT_EQ(shown(g).last(), u"DRK|Drinks|"_s);
    EXPECT_EQ(clsMenuCategory::GetMenuCategoryDescription(u"drk"_s), u"Drinks"_s);

    g.setSelectedRow(2);
    categoryDialog(QString(), u"Mains"_s, true);
    w.btnEdit_Click();
    // Grid row 2 is entry 1 here, because shown() leaves the heading row out.
    EXPECT_EQ(shown(g)[1], u"MAIN|Mains|"_s);
}

TEST_F(MenuCategoryWindowTest, ACategoryAChargeNamesIsRefusedInTheChargeWordAndAnotherAskedFirst)
{
    category("ADD", "Add-ons", true);
    category("DRK", "Drinks", false);
    // The charge names the category in small letters while the category's code is DRK, so the link
    // check must ignore case to find it.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, POSCategory) VALUES ('COLA', 'Cola', 'drk')"_s);
    // The message uses the configured word for a charge, so the captions have to exist before the
    // window needs them, and the expected text takes the same word in small letters.
    Captions() = std::make_unique<clsCaptions>();
    const QString rateWord = Captions()->RateCaption();
    frmSetupMenuCategories w;
    ctlFlexGrid& g = grid(w);

    // Sorted by code, ADD is in row 1 and DRK in row 2, so this picks the linked category.
    g.setSelectedRow(2);
    test::prompts()
        .expectMsgBox(u"The selected Menu Category cannot be deleted because it is already linked \r\nto a "_s +
                      rateWord.toLower() + u'.')
        .withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_TRUE(clsMenuCategory::MenuCategoryExits(u"DRK"_s));

    g.setSelectedRow(1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'ADD' ?"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(g.Rows(), 3);
    // The row is selected again after the refusal, so this deletion does not depend on the
    // selection surviving the first question.
    g.setSelectedRow(1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'ADD' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(shown(g), QStringList{u"DRK|Drinks|"_s});
    EXPECT_FALSE(clsMenuCategory::MenuCategoryExits(u"ADD"_s));
}

TEST_F(MenuCategoryWindowTest, AFailingLinkCheckIsToldAndDeletesNothing)
{
    category("DRK", "Drinks", false);
    frmSetupMenuCategories w;
    // The table goes after the window has opened, so it is the link check that fails. Its error
    // names the table and must reach the user, and a check without an answer must not count as
    // "not linked".
    ExecuteCompanySql(u"DROP TABLE Rates"_s);
    grid(w).setSelectedRow(1);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Rates"_s));
    w.btnDelete_Click();
    EXPECT_EQ(grid(w).Rows(), 2);
    EXPECT_TRUE(clsMenuCategory::MenuCategoryExits(u"DRK"_s));
}

// ---- Tag reader ------------------------------------------------------------------------------

class TagReaderWindowTest : public CounterSetupTest {
protected:
    static QString file() { return clsTagReader().FilePath(); }
    // The order is port, bits per second, data bits, parity, stop bits; the expected lists in the
    // tests follow it.
    static QStringList onScreen(frmSetupTagReader& w)
    {
        return {w.cboPortNumber->currentText(), w.cboBitsPerSec->currentText(), w.cboDataBits->currentText(),
                w.cboParity->currentText(), w.cboStopBits->currentText()};
    }
};

TEST_F(TagReaderWindowTest, WithoutAFileTheDefaultsShowAndOnlyAcceptWritesTheFile)
{
    // The settings lie in a folder outside the company database, so SetUp does not renew them, and
    // a file from another test would replace the defaults expected here.
    QDir(GetSettingsFolder()).removeRecursively();
    {
        frmSetupTagReader w;
        EXPECT_EQ(w.windowTitle(), u"Tag Reader Setup"_s);
        EXPECT_EQ(onScreen(w), (QStringList{u"COM1"_s, u"9600"_s, u"8"_s, u"None"_s, u"1"_s}));
        w.cboPortNumber->setCurrentText(u"COM3"_s);
        w.btnCancel_Click();
    }
    EXPECT_FALSE(QFile::exists(file()));

    {
        frmSetupTagReader w;
        w.cboPortNumber->setCurrentText(u"COM3"_s);
        w.cboParity->setCurrentText(u"Space"_s);
        w.cboStopBits->setCurrentText(u"1.5"_s);
        w.btnAccept_Click();
    }
    // The file is a rowset in XML, and saving must leave exactly one row in it. The assertion
    // stops the test before the reader is tried on anything else.
    const db::xmlrowset::Rowset stored = db::xmlrowset::read(file());
    ASSERT_EQ(stored.rows.size(), 1u);
    clsTagReader reader;
    reader.LoadTagReaderSetup();
    EXPECT_EQ(reader.PortNumber(), 3);
    EXPECT_EQ(reader.Parity(), u"Space"_s);
    // The settings are joined as speed, first letter of the parity, data bits and stop bits: 9600,
    // Space, 8 and 1.5 give "9600,S,8,1.5".
    EXPECT_EQ(reader.SettingsText(), u"9600,S,8,1.5"_s);

    // Restore Defaults shows the defaults but writes nothing until Accept.
    const QByteArray before = [] {
        QFile f(file());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        frmSetupTagReader w;
        EXPECT_EQ(onScreen(w), (QStringList{u"COM3"_s, u"9600"_s, u"8"_s, u"Space"_s, u"1.5"_s}));
        w.btnRestoreDefaults_Click();
        EXPECT_EQ(onScreen(w), (QStringList{u"COM1"_s, u"9600"_s, u"8"_s, u"None"_s, u"1"_s}));
        w.btnCancel_Click();
    }
    QFile after(file());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The whole file is compared byte by byte with the copy taken before, so even a rewrite with
    // other values in a single field would be noticed.
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(TagReaderWindowTest, ADamagedFileIsToldAndTheWindowStaysOpenOnAFailedSave)
{
    QDir().mkpath(GetSettingsFolder());
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xml>not a rowset");
    }
    // The damaged file is reported while the window is being built, so the message is scripted
    // before the constructor runs. Its wording is left open; what counts is that the user is told
    // and the defaults are shown.
    test::prompts().expectMsgBox(ui::TextMatch::any());
    frmSetupTagReader w;
    EXPECT_EQ(w.cboPortNumber->currentText(), u"COM1"_s);

    // The settings folder taken by a file: nothing can be written there.
    QDir(GetSettingsFolder()).removeRecursively();
    // With a plain file under the folder's name, neither the folder nor a file inside it can be
    // created, which makes the save fail.
    QFile blocker(GetSettingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The window has to be visible first, or isVisible after the failed Accept would say nothing
    // about whether it stayed open.
    w.show();
    test::prompts().expectMsgBox(ui::TextMatch::any());
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    // The blocking file must go, or later code could not create its settings folder under this
    // name.
    QFile::remove(GetSettingsFolder());
}

// ---- Cash drawers ----------------------------------------------------------------------------

class CashDrawerWindowTest : public CounterSetupTest {
protected:
    // Adds a user and returns the number the table gave it. The row is found again by name, so use
    // each name only once in a test.
    static std::int16_t user(const char* name)
    {
        ExecuteCompanySql(u"INSERT INTO Users (Username, Inactive) VALUES ('"_s + QString::fromLatin1(name) +
                          u"', False)"_s);
        return static_cast<std::int16_t>(
            companyValue(u"SELECT UserID FROM Users WHERE Username = '"_s + QString::fromLatin1(name) + u"'"_s)
                .toInt32());
    }
    // Only the number is set; nothing is read from the Users row here.
    static void signIn(std::int16_t id)
    {
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setId(id);
    }
    // Reads the saved row itself, not the window or the signed-in user, so the tests can tell what
    // was stored from what is only on screen.
    static Variant column(std::int16_t id, const char* name)
    {
        return companyValue(u"SELECT "_s + QString::fromLatin1(name) + u" FROM Users WHERE UserID = "_s +
                            QString::number(id));
    }
    static QStringList onScreen(frmSetupCDrawer& w)
    {
        const QString option = w.radSerial->isChecked() ? u"Serial"_s : w.radParallel->isChecked() ? u"Parallel"_s : u"None"_s;
        return {option,
                w.ComboPortNumber->currentText(),
                w.txtOutput->text(),
                w.ComboBaudRate->currentText(),
                w.ComboDataBits->currentText(),
                w.ComboParity->currentText(),
                w.ComboStopBits->currentText()};
    }
    // Imitates leaving the output box: the text is set, then the validate handler runs, which may
    // rewrite the text but must not hold the user in the box. Refused values are tested without
    // this helper, as it expects cancel to stay false.
    static void leaveOutput(frmSetupCDrawer& w, const QString& text)
    {
        w.txtOutput->setText(text);
        bool cancel = false;
        w.txtOutput->onValidate(cancel);
        EXPECT_FALSE(cancel) << text.toStdString();
    }
};

TEST_F(CashDrawerWindowTest, AUserWithoutADrawerShowsTheDefaultsAndTheOutputBoxKeepsAByte)
{
    signIn(user("anna"));
    frmSetupCDrawer w;
    EXPECT_EQ(w.windowTitle(), u"Cash Drawer Setup"_s);
    EXPECT_EQ(w.ComboUsers->currentText(), u"anna"_s);
    EXPECT_EQ(onScreen(w), (QStringList{u"None"_s, u"1"_s, u"007"_s, u"9600"_s, u"8"_s, u"N"_s, u"1"_s}));
    EXPECT_FALSE(w.ComboPortNumber->isEnabled());
    EXPECT_FALSE(w.chkKickCash->isEnabled());
    // Whole stop bits only: the column keeps no half.
    EXPECT_EQ(w.ComboStopBits->findText(u"1.5"_s), -1);

    // Parallel needs a port number but no line settings; only serial opens the baud rate.
    w.radParallel->setChecked(true);
    EXPECT_TRUE(w.ComboPortNumber->isEnabled());
    EXPECT_FALSE(w.ComboBaudRate->isEnabled());
    w.radSerial->setChecked(true);
    EXPECT_TRUE(w.ComboBaudRate->isEnabled());

    // An empty box falls back to 007, and a shorter number is padded to three digits, so 13
    // becomes 013.
    leaveOutput(w, QString());
    EXPECT_EQ(w.txtOutput->text(), u"007"_s);
    leaveOutput(w, u"13"_s);
    EXPECT_EQ(w.txtOutput->text(), u"013"_s);

    // The value has to fit in a byte, 0 to 255, so 300 is refused and the handler sets cancel to
    // keep the user in the box.
    w.txtOutput->setText(u"300"_s);
    test::prompts().expectMsgBox(DrawerSettings::OutputRefusedMessage());
    bool cancel = false;
    w.txtOutput->onValidate(cancel);
    EXPECT_TRUE(cancel);
    // Ok pressed without leaving the box is refused the same way and saves nothing.
    test::prompts().expectMsgBox(DrawerSettings::OutputRefusedMessage());
    w.btnOk_Click();
    EXPECT_FALSE(column(CurrentUser()->Id(), "CDrawer").toBool());
}

TEST_F(CashDrawerWindowTest, EachUserKeepsHisChangesUntilOkWhichWritesOnlyTheDrawerColumns)
{
    const std::int16_t anna = user("anna");
    const std::int16_t ben = user("ben");
    signIn(anna);
    {
        frmSetupCDrawer w;
        w.radParallel->setChecked(true);
        w.ComboPortNumber->setCurrentText(u"2"_s);
        w.chkKickCash->setChecked(true);
        // Changing the user must put the edits made for anna aside: ben starts at None, and on the
        // way back anna's choices are shown again, though nothing has been written yet.
        w.ComboUsers->setCurrentText(u"ben"_s);
        EXPECT_EQ(onScreen(w)[0], u"None"_s);
        w.radSerial->setChecked(true);
        w.ComboStopBits->setCurrentText(u"2"_s);
        w.ComboUsers->setCurrentText(u"anna"_s);
        EXPECT_EQ(onScreen(w)[0], u"Parallel"_s);
        EXPECT_EQ(onScreen(w)[1], u"2"_s);
        EXPECT_TRUE(w.chkKickCash->isChecked());
        // Cancel drops the edits of both users, which the two columns read below confirm.
        w.btnCancel_Click();
    }
    EXPECT_FALSE(column(anna, "CDrawer").toBool());
    EXPECT_FALSE(column(ben, "CDrawer").toBool());

    frmSetupCDrawer w;
    w.radParallel->setChecked(true);
    leaveOutput(w, u"13"_s);
    w.ComboUsers->setCurrentText(u"ben"_s);
    w.radSerial->setChecked(true);
    w.ComboStopBits->setCurrentText(u"2"_s);
    // Changed elsewhere while the window is open: Ok leaves it.
    ExecuteCompanySql(u"UPDATE Users SET FirstName = 'Anna-Marie' WHERE UserID = "_s + QString::number(anna));
    w.btnOk_Click();
    EXPECT_TRUE(column(anna, "CDrawer").toBool());
    // A drawer that is not serial is a parallel one, so CDrawer set with Serial clear is how
    // anna's choice is stored. The padded 013 on screen is stored as the number 13.
    EXPECT_FALSE(column(anna, "Serial").toBool());
    EXPECT_EQ(column(anna, "SendChars").toInt32(), 13);
    // The first name was changed after the window had loaded the users, so writing back whole rows
    // would have undone it.
    EXPECT_EQ(column(anna, "FirstName").toString(), u"Anna-Marie"_s);
    EXPECT_TRUE(column(ben, "Serial").toBool());
    EXPECT_EQ(column(ben, "StopBits").toInt32(), 2);
    // The signed-in user works with the new drawer at once.
    EXPECT_TRUE(CurrentUser()->CDrawer());
    EXPECT_EQ(CurrentUser()->SendChars(), 13);
}

TEST_F(CashDrawerWindowTest, TestDrawerKicksTheParallelPortWithTheSettingsOnScreen)
{
    const QString device = test::scratchFolder() + u"/lp1"_s;
    RegistryStore store(HKEY_LOCAL_MACHINE);
    store.createKey(u"SOFTWARE\\Quellbay\\Ports"_s);
    // Points LPT2 at an ordinary file, so that what is sent to the port can be read back. Port 2
    // chosen below is what leads to this entry.
    store.setValue(u"SOFTWARE\\Quellbay\\Ports"_s, RegistryValue::fromText(u"LPT2"_s, device));
    // Created empty beforehand, so what is read afterwards can only come from the test kick.
    QFile prepared(device);
    ASSERT_TRUE(prepared.open(QIODevice::WriteOnly));
    prepared.close();

    signIn(user("anna"));
    frmSetupCDrawer w;
    w.radParallel->setChecked(true);
    w.ComboPortNumber->setCurrentText(u"2"_s);
    w.btnTest_Click();
    ASSERT_TRUE(prepared.open(QIODevice::ReadOnly));
    // The default output 007 is sent as the single byte 7, followed by carriage return and line
    // feed.
    EXPECT_EQ(prepared.readAll(), QByteArray("\x07\r\n"));
    EXPECT_FALSE(column(CurrentUser()->Id(), "CDrawer").toBool());   // tested, not saved
}

TEST_F(CashDrawerWindowTest, WithoutASignedInUserNothingCanBeSaved)
{
    // There is a user in the table, so the empty list is due to nobody being signed in and not to
    // an empty table.
    user("anna");
    frmSetupCDrawer w;
    EXPECT_EQ(w.ComboUsers->count(), 0);
    EXPECT_EQ(onScreen(w)[0], u"None"_s);
    EXPECT_FALSE(w.radParallel->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(u"btnOk"_s)->isEnabled());
}

} // namespace
} // namespace qb
