/*
 * Drives the window in which a workstation says whether it posts to the accounting package, and
 * checks what the choice leaves behind. A test seeds the registry under the current user, builds
 * the window, calls Form_Load and then clicks controls or calls handlers directly. The seeding has
 * to come before Form_Load, because the window takes its opening state from those values. Results
 * are read back from the registry and from the process-wide settings, while the fixture supplies a
 * signed-in user and counts reloads of the company database.
 */
#include "accounting/windows/frmPastelPath.h"
#include "accounting/windows/frmSetupPastelInterface.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "platform/system/RegistryStore.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

const QString Quellbay = u"Software\\Quellbay"_s;
const QString Windows = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
const QString RestartText = u"The program has to be restarted before the changes will take effect."_s;

// A failing query gives a marker text rather than an empty string, so a value that was deleted can
// be told from one that was written empty. The tests below need both results.
QString stored(const QString& key, const QString& name)
{
    RegistryValue v;
    if (RegistryStore(HKEY_CURRENT_USER).queryValue(key, name, v) != ERROR_SUCCESS)
        return u"<missing>"_s;
    return v.text;
}
void store(const QString& key, const QString& name, const QString& text) { SetRegistryValue(HKEY_CURRENT_USER, key, name, text); }

// Looks a control up by type and object name. It returns a reference, so a missing control cannot
// be reported as null; the exception carries the name that was not found.
template <class T> T& find(QWidget& w, const char* name)
{
    T* control = w.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

// A folder that holds the package company's two data files.
QString companyFolder(const QString& name)
{
    const QString folder = test::scratchFolder() + u'/' + name;
    QDir().mkpath(folder);
    for (const char* file : {"accmasd.dat", "acchistl.dat"}) {
        QFile f(folder + u'/' + QLatin1StringView(file));
        // Opening for writing is enough to create the file, which stays empty; the QFile closes it
        // at the end of each pass.
        f.open(QIODevice::WriteOnly);
    }
    return folder;
}

// Holds what outlives a single window: the reload counter and the user who was signed in before
// the window acted.
class InterfaceChoiceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reload is replaced by a counter, so Accept can run here without the fixture opening
        // a company database.
        setReloadCompanyDatabase([this] { ++reloads; });
        user = std::make_shared<clsUser>();
        user->setActive(true);
        CurrentUser() = user;
    }
    // The hook belongs to the window type and not to one test, so it is cleared here; otherwise it
    // would answer the picker of a later test.
    void TearDown() override { modalHook<frmPastelPath>() = nullptr; }
    static TextBox& path(QWidget& w) { return find<TextBox>(w, "txtPastelPath"); }
    static bool acceptEnabled(QWidget& w) { return find<QPushButton>(w, "btnAccept").isEnabled(); }
    // The picker, answered: the folder chosen, or a cancel.
    static void pickerAnswers(std::optional<QString> folder)
    {
        // The folder is captured by value because the hook runs later, when this function's
        // argument no longer exists.
        modalHook<frmPastelPath>() = [folder](frmPastelPath& picker) {
            if (folder) {
                // The handler takes no argument, so the path must be in the picker before Open is
                // pressed.
                picker.setDirPath(*folder);
                picker.btnOpen_Click();
            } else {
                picker.btnCancel_Click();
            }
        };
    }
    int reloads = 0;
    // A second hold on the current user. After signing out, CurrentUser() gives another object,
    // and a test can still ask this one whether it is active.
    std::shared_ptr<clsUser> user;
};

TEST_F(InterfaceChoiceWindowTest, OpensOnYesWithTheStoredPath)
{
    struct Case {
        const char* label;
        std::optional<QString> value;  // none: no value stored
        QString shown;
        bool accept;
    };
    // A missing value is shown as 0, which counts as a path, so Accept is enabled. An empty value
    // is shown as the placeholder NONE, which does not count, so Accept is disabled.
    const Case cases[] = {{"missing value", std::nullopt, u"0"_s, true},
                          {"empty value", u""_s, u"NONE"_s, false},
                          {"a folder", u"/data/Pastel09/Winelands"_s, u"/data/Pastel09/Winelands"_s, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Deleting first makes the missing case real, whatever an earlier row or test stored under
        // this name.
        RegistryStore(HKEY_CURRENT_USER).deleteValue(Quellbay, u"PastelPath"_s);
        if (c.value)
            store(Quellbay, u"PastelPath"_s, *c.value);
        // A workstation without a package opens on Yes as well.
        store(Quellbay, u"Third Party Interface"_s, u"Kestra"_s);
        frmSetupPastelInterface w;
        w.Form_Load();
        EXPECT_EQ(path(w).text(), c.shown);
        EXPECT_TRUE(find<QRadioButton>(w, "radInterfacePastelYes").isChecked());
        EXPECT_TRUE(path(w).isEnabled());
        EXPECT_TRUE(find<QPushButton>(w, "btnSearch").isEnabled());
        EXPECT_EQ(acceptEnabled(w), c.accept);
    }
}

// Starts from the placeholder, so Yes has no usable path: Accept opens on No and closes again on
// the way back to Yes.
TEST_F(InterfaceChoiceWindowTest, YesAsksForAPathNoDoesNot)
{
    store(Quellbay, u"PastelPath"_s, QString());
    frmSetupPastelInterface w;
    w.Form_Load();
    ASSERT_EQ(path(w).text(), u"NONE"_s);
    find<QRadioButton>(w, "radInterfacePastelNo").click();
    EXPECT_FALSE(path(w).isEnabled());
    EXPECT_FALSE(find<QLabel>(w, "lblPastelPath").isEnabled());
    EXPECT_FALSE(find<QPushButton>(w, "btnSearch").isEnabled());
    EXPECT_TRUE(acceptEnabled(w));
    find<QRadioButton>(w, "radInterfacePastelYes").click();
    EXPECT_FALSE(acceptEnabled(w));
    // Typing a folder offers Accept; emptying the box puts the placeholder back.
    path(w).setText(u"/data/co"_s);
    EXPECT_TRUE(acceptEnabled(w));
    path(w).setText(QString());
    EXPECT_EQ(path(w).text(), u"NONE"_s);
}

TEST_F(InterfaceChoiceWindowTest, SearchTakesThePickedFolderAndACancelKeepsTheBox)
{
    store(Quellbay, u"PastelPath"_s, u"/old"_s);
    const QString folder = companyFolder(u"Pastel09"_s);
    frmSetupPastelInterface w;
    w.Form_Load();
    // The cancel is tried first, while the box still holds the stored path; a cancel that changed
    // the box would show at once.
    pickerAnswers(std::nullopt);
    w.btnSearch_Click();
    EXPECT_EQ(path(w).text(), u"/old"_s);
    pickerAnswers(folder);
    w.btnSearch_Click();
    EXPECT_EQ(path(w).text(), folder);
}

// Every Accept writes the three values, signs out and reloads; only a change of Yes or No against
// the state at opening says that the program must restart.
TEST_F(InterfaceChoiceWindowTest, AcceptStoresTheChoiceSignsOutAndReloads)
{
    struct Case {
        const char* label;
        const char* before;  // "Third Party Interface" at opening; null: missing
        bool yes;
        bool restart;
        const char* interfaceAfter;
        const char* pathAfter;
    };
    // The window opens on Yes whatever is stored, so the second row reaches its change without a
    // click: Accept alone replaces the stored name, and the restart message is due.
    const Case cases[] = {{"Pastel kept", "Pastel", true, false, "Pastel", "/co"},
                          {"Pastel chosen", "Kestra", true, true, "Pastel", "/co"},
                          {"Pastel chosen, first time", nullptr, true, true, "Pastel", "/co"},
                          {"no package chosen", "Pastel", false, true, "Kestra", ""},
                          {"no package kept", "Kestra", false, false, "Kestra", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RegistryStore(HKEY_CURRENT_USER).deleteValue(Quellbay, u"Third Party Interface"_s);
        if (c.before)
            store(Quellbay, u"Third Party Interface"_s, QString::fromLatin1(c.before));
        store(Quellbay, u"PastelPath"_s, u"/co"_s);
        // Seeded with text so that the empty result below proves a write; both answers blank this
        // value.
        store(Quellbay, u"PastelPathBusinessCompany"_s, u"/business"_s);
        PastelPath() = u"/co"_s;
        // Starts at the opposite of what Accept must leave, 0 before Yes and 1 before No, so an
        // untouched setting fails the check. It also shows that the restart message goes by the
        // stored name: in the first row this is 0, and still no message is expected.
        TPInterfaceType() = c.yes ? 0 : 1;
        reloads = 0;
        // Each row needs a new active user, since the previous Accept signed the last one out.
        user = std::make_shared<clsUser>();
        user->setActive(true);
        CurrentUser() = user;

        frmSetupPastelInterface w;
        w.Form_Load();
        if (!c.yes)
            find<QRadioButton>(w, "radInterfacePastelNo").click();
        // The message comes up inside btnAccept_Click, so its answer has to be scripted before the
        // call.
        if (c.restart)
            test::prompts().expectMsgBox(RestartText).withTitle(u"Setup Finished"_s);
        w.btnAccept_Click();

        EXPECT_EQ(stored(Quellbay, u"Third Party Interface"_s), QString::fromLatin1(c.interfaceAfter));
        EXPECT_EQ(stored(Quellbay, u"PastelPath"_s), QString::fromLatin1(c.pathAfter));
        // The value must exist and be empty; had it been deleted, stored would return its marker
        // and this would fail.
        EXPECT_EQ(stored(Quellbay, u"PastelPathBusinessCompany"_s), QString());
        EXPECT_EQ(TPInterfaceType(), c.yes ? 1 : 0);
        EXPECT_EQ(PastelPath(), c.yes ? u"/co"_s : QString());
        if (!c.yes) {
            EXPECT_EQ(path(w).text(), u"NONE"_s);
        }
        EXPECT_FALSE(user->Active());
        EXPECT_NE(CurrentUser(), user);
        EXPECT_EQ(reloads, 1);
        test::prompts().verifyDone();
    }
}

TEST_F(InterfaceChoiceWindowTest, YesOnAnEvolutionOrXeroWorkstationRemovesTheirValues)
{
    store(Quellbay, u"Third Party Interface"_s, u"Xero"_s);
    store(Windows, u"EvoInt"_s, u"1"_s);
    store(Windows, u"EvoVer"_s, u"1"_s);
    store(Windows, u"XeroInt"_s, u"1"_s);
    store(Quellbay, u"PastelPath"_s, u"/co"_s);
    TPInterfaceType() = 1;
    XeroInterface() = true;
    EvolutionInterface() = true;
    frmSetupPastelInterface w;
    w.Form_Load();
    test::prompts().expectMsgBox(RestartText);
    w.btnAccept_Click();
    EXPECT_EQ(stored(Quellbay, u"Third Party Interface"_s), u"Pastel"_s);
    // These values must be gone, not merely blank, hence the comparison with the marker for a
    // missing value.
    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        EXPECT_EQ(stored(Windows, QString::fromLatin1(name)), u"<missing>"_s) << name;
    EXPECT_FALSE(XeroInterface());
    EXPECT_FALSE(EvolutionInterface());
}

TEST_F(InterfaceChoiceWindowTest, CancelAndTheCloseBoxWriteNothing)
{
    store(Quellbay, u"Third Party Interface"_s, u"Pastel"_s);
    store(Quellbay, u"PastelPath"_s, u"/co"_s);
    // Both ways out run against the same stored values, which are checked once after the loop; a
    // write by either one would still be there.
    for (bool closeBox : {false, true}) {
        frmSetupPastelInterface w;
        w.Form_Load();
        // Shown first, because a window that was never visible would pass the check for being
        // hidden.
        w.show();
        // Switching to No gives the window a change to discard.
        find<QRadioButton>(w, "radInterfacePastelNo").click();
        if (closeBox)
            w.close();
        else
            w.btnCancel_Click();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(stored(Quellbay, u"Third Party Interface"_s), u"Pastel"_s);
    EXPECT_EQ(stored(Quellbay, u"PastelPath"_s), u"/co"_s);
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(user->Active());
}

TEST_F(InterfaceChoiceWindowTest, FirstSight)
{
    // A long path with spaces, so that the size check sees a filled box and not the short
    // placeholder.
    store(Quellbay, u"PastelPath"_s, u"/data/Pastel09/Winelands Trailer Hire"_s);
    frmSetupPastelInterface w;
    w.Form_Load();
    test::checkFirstSize(w, u"frmSetupPastelInterface"_s);
}

} // namespace
