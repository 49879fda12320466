#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/frmPastelPath.h"
#include "accounting/windows/frmSetupImportExport.h"
#include "accounting/windows/frmSetupMYOB.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Drives.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;
using ui::PromptKind;

namespace {

template <class T> T& find(QWidget& w, const char* name)
{
    T* control = w.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

void touch(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
}

// Two folders that stand in for disks; the first is the drive the picker opens on.
class PastelPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = test::scratchFolder() + u"/disk1"_s;
        second = test::scratchFolder() + u"/disk2"_s;
        auto source = std::make_shared<drives::FolderDrives>();
        source->addDrive(first, drives::DRIVE_FIXED, 1'000'000'000);
        source->addDrive(second, drives::DRIVE_FIXED, 1'000'000'000);
        drives::setDriveSource(source);
    }
    // A company folder under the drive; with `both` false only the master file is there.
    static QString company(const QString& drive, const QString& folder, bool both = true)
    {
        const QString path = drive + u'/' + folder;
        QDir().mkpath(path);
        touch(path + u"/accmasd.dat"_s);
        if (both)
            touch(path + u"/acchistl.dat"_s);
        return path;
    }
    static bool openEnabled(frmPastelPath& w) { return find<QPushButton>(w, "btnOpen").isEnabled(); }
    QString first;
    QString second;
};

TEST_F(PastelPathTest, OpensOnTheFirstInstallationFolderOfTheDrive)
{
    struct Case {
        const char* label;
        QStringList present;
        QString opened;  // empty: the drive itself
    };
    const Case cases[] = {{"newest first", {u"Pastel07"_s, u"Pastel09"_s, u"Pas52"_s}, u"Pastel09"_s},
                          {"the oldest alone", {u"Pas52"_s}, u"Pas52"_s},
                          {"none", {u"Accounts"_s}, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(first).removeRecursively();
        QDir().mkpath(first);
        for (const QString& folder : c.present)
            QDir().mkpath(first + u'/' + folder);
        frmPastelPath w;
        w.Form_Load();
        EXPECT_EQ(w.DrivePath(), first + u'/');
        EXPECT_EQ(w.DirPath(), c.opened.isEmpty() ? first : first + u'/' + c.opened);
        // None of these folders holds a company.
        EXPECT_FALSE(openEnabled(w));
    }
}

TEST_F(PastelPathTest, OpenOnlyOnAFolderWithBothDataFiles)
{
    const QString installed = company(first, u"Pastel09"_s);
    const QString half = company(first, u"Half"_s, false);
    frmPastelPath w;
    w.Form_Load();
    // The folder the window opens on is judged as well.
    EXPECT_EQ(w.DirPath(), installed);
    EXPECT_TRUE(openEnabled(w));
    w.setDirPath(half);
    EXPECT_FALSE(openEnabled(w));
    w.setDirPath(first + u"/missing"_s);
    EXPECT_FALSE(openEnabled(w));
    // Another drive opens on its root.
    const QString other = company(second, u"Company"_s);
    w.setDrivePath(second + u'/');
    EXPECT_EQ(w.DirPath(), second);
    EXPECT_FALSE(openEnabled(w));
    // The folder list walks into a sub-folder as a double-click does.
    auto& list = find<QListWidget>(w, "Dir1");
    const QList<QListWidgetItem*> shown = list.findItems(u"Company"_s, Qt::MatchEndsWith);
    ASSERT_EQ(shown.size(), 1);
    Q_EMIT list.itemActivated(shown.front());
    EXPECT_EQ(w.DirPath(), other);
    EXPECT_TRUE(openEnabled(w));
    w.btnOpen_Click();
    EXPECT_EQ(w.SelectedPath, other);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PastelPathTest, CancelEmptiesTheChoiceTheCloseBoxKeepsIt)
{
    const QString installed = company(first, u"Pastel09"_s);
    frmPastelPath w;
    w.Form_Load();
    w.show();
    w.close();
    EXPECT_EQ(w.SelectedPath, QString());
    w.show();
    w.btnOpen_Click();
    ASSERT_EQ(w.SelectedPath, installed);
    w.show();
    w.close();
    EXPECT_EQ(w.SelectedPath, installed);
    w.show();
    w.btnCancel_Click();
    EXPECT_EQ(w.SelectedPath, QString());
    EXPECT_FALSE(w.isVisible());
    // Escape is Cancel.
    w.show();
    w.btnOpen_Click();
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.SelectedPath, QString());
}

TEST_F(PastelPathTest, BrowseGoesToTheFolderTheDialogGives)
{
    const QString other = company(second, u"Deep/Er/Company"_s);
    frmPastelPath w;
    w.Form_Load();
    test::prompts().expect(PromptKind::Folder).cancel();
    w.btnBrowse_Click();
    EXPECT_EQ(w.DirPath(), first);
    test::prompts().expect(PromptKind::Folder, u"Select Pastel Path"_s).answer(other);
    w.btnBrowse_Click();
    EXPECT_EQ(w.DrivePath(), second + u'/');
    EXPECT_EQ(w.DirPath(), other);
    EXPECT_TRUE(openEnabled(w));
}

// The start-up's check of the package folder asks this picker when the stored folder has no company.
TEST_F(PastelPathTest, TheStartUpCheckOfTheFolderAsksThePicker)
{
    const QString installed = company(first, u"Pastel09"_s);
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PastelPath"_s, first + u"/gone"_s);
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    InstallAccountingWindows();
    int shown = 0;
    modalHook<frmPastelPath>() = [&shown](frmPastelPath& picker) {
        ++shown;
        picker.btnOpen_Click();  // on the installation folder it opened on
    };
    EstablishPastelPath();
    modalHook<frmPastelPath>() = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(PastelPath(), installed);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PastelPath"_s).toString(), installed);
    EXPECT_TRUE(UsePastelInterface());
}

TEST_F(PastelPathTest, FirstSight)
{
    company(first, u"Pastel09"_s);
    frmPastelPath w;
    w.Form_Load();
    test::checkFirstSize(w, u"frmPastelPath"_s);
}

// A mount point longer than the window is wide shows its start and its end with the whole path as
// its tip, and shows whole once the window has the room.
TEST_F(PastelPathTest, ALongDrivePathShowsItsEndsAndTheWholePathAsItsTip)
{
    const QString deep = test::scratchFolder() + u"/media/anna/"_s + QString(90, u'x') + u"/Backup Disk"_s;
    auto source = std::make_shared<drives::FolderDrives>();
    source->addDrive(deep, drives::DRIVE_REMOVABLE, 1'000'000'000, u"BACKUP"_s);
    source->addDrive(first, drives::DRIVE_FIXED, 1'000'000'000);
    drives::setDriveSource(source);
    frmPastelPath w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    auto& drive = find<QComboBox>(w, "Drive1");
    const QString whole = deep + u"/ [BACKUP]"_s;
    EXPECT_EQ(w.DrivePath(), deep + u'/');
    EXPECT_EQ(drive.toolTip(), whole);
    EXPECT_EQ(drive.itemData(0, Qt::ToolTipRole).toString(), whole);
    EXPECT_TRUE(drive.currentText().startsWith(deep.left(4))) << drive.currentText().toStdString();
    EXPECT_TRUE(drive.currentText().endsWith(u"Backup Disk/ [BACKUP]"_s)) << drive.currentText().toStdString();
    EXPECT_TRUE(drive.currentText().contains(QChar(0x2026))) << drive.currentText().toStdString();
    // The folder list's first row is the drive too.
    EXPECT_EQ(find<QListWidget>(w, "Dir1").item(0)->toolTip(), deep);
    EXPECT_EQ(test::geometryFindings(w), QStringList());
    test::saveScreenshot(w, u"frmPastelPath-long-drive"_s);

    // The other drive: its tip follows the choice.
    w.setDrivePath(first + u'/');
    EXPECT_EQ(drive.toolTip(), first + u'/');
    EXPECT_TRUE(drive.currentText().endsWith(u"/disk1/"_s)) << drive.currentText().toStdString();

    w.setDrivePath(deep + u'/');
    w.resize(w.width() + drive.fontMetrics().horizontalAdvance(whole), w.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(drive.currentText(), whole);
    EXPECT_EQ(w.DrivePath(), deep + u'/');
}

TEST(SetupMYOBTest, SearchShowsTheChosenFileAndACancelKeepsIt)
{
    frmSetupMYOB w;
    auto& box = find<TextBox>(w, "txtCompanyPath");
    test::prompts().expect(PromptKind::OpenFile).answer(u"/data/Clearwater.MYO"_s);
    w.btnSearchCompany_Click();
    EXPECT_EQ(box.text(), u"/data/Clearwater.MYO"_s);
    const ui::RecordedPrompt& asked = test::prompts().recorded().back();
    EXPECT_EQ(asked.filter, u"MYOB Data File (*.MYO) |*.MYO"_s);
    EXPECT_EQ(asked.flags, 6148);
    // Cancelled, then searched again.
    test::prompts().expect(PromptKind::OpenFile).cancel();
    w.btnSearchCompany_Click();
    EXPECT_EQ(box.text(), u"/data/Clearwater.MYO"_s);
    test::prompts().expect(PromptKind::OpenFile).answer(u"/data/Second.MYO"_s);
    w.btnSearchCompany_Click();
    EXPECT_EQ(box.text(), u"/data/Second.MYO"_s);
}

TEST(SetupMYOBTest, TheCloseBoxHidesAsCancelDoes)
{
    frmSetupMYOB w;
    find<TextBox>(w, "txtCompanyPath").setText(u"/data/Clearwater.MYO"_s);
    w.show();
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    // The window lives on with its path until its caller unloads it.
    EXPECT_EQ(find<TextBox>(w, "txtCompanyPath").text(), u"/data/Clearwater.MYO"_s);
    w.show();
    w.btnAccept_Click();
    EXPECT_FALSE(w.isVisible());
}

TEST(SetupMYOBTest, FirstSight)
{
    frmSetupMYOB w;
    find<TextBox>(w, "txtCompanyPath").setText(u"/home/office/MYOB/Clearwater Trailer Hire.MYO"_s);
    test::checkFirstSize(w, u"frmSetupMYOB"_s);
    frmSetupImportExport options;
    test::checkFirstSize(options, u"frmSetupImportExport"_s, {}, {u"lblPath"_s});
}

} // namespace
