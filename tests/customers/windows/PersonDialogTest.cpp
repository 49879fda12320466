/*
 * Drives the person dialog without a user: a test sets the boxes, calls the button handlers
 * directly, then compares the boxes, the clsPerson record and the Persons table. The usual path
 * takes a record from newPerson or storedPerson, loads it with open, types the required values
 * with fill, clicks, and reads stored columns back through one. The clock, the regional settings,
 * the photo folder setting and the modal hook live outside the dialog, so tests set them before
 * the step that reads them. Message boxes are likewise scripted before the click that raises them.
 */
#include "customers/windows/frmAddPerson.h"

#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "core/clsSpecialFolders.h"
#include "core/modDataAccess.h"
#include "core/windows/frmAddTagNew.h"
#include "controls/ModalHook.h"
#include "customers/clsPerson.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Googletest builds a new fixture object for each TEST_F, so SetUp and TearDown run around every
// test. The helpers are static and keep nothing themselves; they reach the rows through the shared
// company connection that SetUp opens.
class PersonDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The tests below count rows and expect exact person codes, so both tables must start
        // empty whatever the fresh database brings with it.
        ExecuteCompanySql(u"DELETE FROM Persons"_s);
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        // The dialog shows this description for customer code ACME01, the code that open hands to
        // each dialog.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME01', 'Acme Hire')"_s);
        // A new person's date pickers open on the current date; pinning it to 5 March 2024 gives
        // them a value the tests can name.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5)));
    }
    // The pin is global and would otherwise still hold for tests that run after this one.
    void TearDown() override { clock::unpin(); }

    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    // CreatePersons puts the record in the new state, which IsNew reports until an accept has
    // stored it.
    static std::shared_ptr<clsPerson> newPerson()
    {
        auto person = std::make_shared<clsPerson>();
        person->CreatePersons();
        return person;
    }
    // Loads the ACME01 persons afresh from the database, so the result shows what was stored and
    // not an object a test still holds. The shared pointer keeps the person alive after the local
    // collection is gone; an unknown ID gives nullptr.
    static std::shared_ptr<clsPerson> storedPerson(const QString& id)
    {
        collPersons persons;
        persons.GetPersons(u"ACME01"_s);
        for (const auto& p : persons)
            if (p->Id() == id)
                return p;
        return nullptr;
    }
    // Person and CustCode must be set before Form_Load, which fills the boxes from them.
    static void open(frmAddPerson& d, const std::shared_ptr<clsPerson>& person)
    {
        d.Person = person;
        d.CustCode = u"ACME01"_s;
        d.Form_Load();
    }
    // Fills the four fields that Accept waits for. Title, gender and marital status keep the
    // values the dialog opened with.
    static void fill(frmAddPerson& d, const QString& idNumber)
    {
        d.txtLastName->setText(u"Brink"_s);
        d.txtFirstName->setText(u"Marie"_s);
        d.txtInitials->setText(u"M"_s);
        d.txtIdNumber->setText(idNumber);
    }
    // Writes the setting to the default INI file, not to the company database, so a fresh database
    // does not reset it. Tests about photos call this before they open a dialog.
    static void setPhotoFolder(const QString& folder)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"General"_s, u"PhotoPath"_s, folder);
    }
    // A picture file of exactly `bytes` bytes (a bitmap with padding after its pixels).
    static QString pictureOfSize(const QString& path, qint64 bytes)
    {
        // A row of 150 pixels at 3 bytes takes 450 bytes, padded to 452 in a bitmap, so the pixels
        // need 67,800 bytes plus the header. The requested size must be larger than that, because
        // the padding can only add bytes.
        QImage image(150, 150, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        // Zero bytes after the pixels bring the file to the exact size and leave the picture
        // readable, which lets a test sit one byte either side of a size limit.
        data.append(QByteArray(static_cast<qsizetype>(bytes) - data.size(), '\0'));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return path;
    }
};

TEST_F(PersonDialogTest, ANewPersonOpensWithItsDefaultsAndAcceptWaitsForTheFourFields)
{
    frmAddPerson d;
    open(d, newPerson());
    EXPECT_EQ(d.windowTitle(), u"Add Person"_s);
    EXPECT_EQ(d.cboTitle->currentText(), u"Mr"_s);
    EXPECT_EQ(d.cboGender->currentText(), u"M"_s);
    EXPECT_EQ(d.cboMaritalStatus->currentText(), u"Single"_s);
    EXPECT_FALSE(d.txtMaidenName->isEnabled());
    EXPECT_FALSE(d.dpDateMarried->isEnabled());
    // Tab 2 is the spouse tab; it stays hidden while the status is Single, which also leaves six
    // tabs per row instead of seven.
    EXPECT_FALSE(d.sstabPerson->TabVisible(2));
    EXPECT_EQ(d.sstabPerson->TabsPerRow(), 6);
    for (QDateEdit* date : {d.dpDateOfBirth, d.dpDateMarried, d.dpSpouseDateOfBirth})
        EXPECT_EQ(date->date(), QDate(2024, 3, 5)) << date->objectName().toStdString();
    EXPECT_EQ(d.txtSalary->text(), u"0.00"_s);
    EXPECT_EQ(d.lblClientDescription->text(), u"Acme Hire"_s);
    // The list entry is the slot number counted from 1, a dash and the reference's name, which is
    // still empty here.
    EXPECT_EQ(d.cboReferences->itemText(0), u"1 - "_s);
    // isVisibleTo asks whether the frame would show if the dialog did, so the check works without
    // the dialog being on screen.
    EXPECT_TRUE(d.frameTabGeneral->isVisibleTo(&d));
    EXPECT_FALSE(d.frameTabPhoto->isVisibleTo(&d));

    EXPECT_FALSE(d.btnAccept->isEnabled());
    d.txtLastName->setText(u"Brink"_s);
    d.txtFirstName->setText(u"Marie"_s);
    d.txtIdNumber->setText(u"8001015009087"_s);
    // Blanks alone do not count as a value, so the button stays disabled although all four boxes
    // hold text.
    d.txtInitials->setText(u"  "_s);
    EXPECT_FALSE(d.btnAccept->isEnabled());
    d.txtInitials->setText(u"M"_s);
    EXPECT_TRUE(d.btnAccept->isEnabled());
    d.txtFirstName->setText(u" "_s);
    EXPECT_FALSE(d.btnAccept->isEnabled());

    // The ID number's first six digits are the date of birth; anything else leaves it.
    EXPECT_EQ(d.dpDateOfBirth->date(), QDate(1980, 1, 1));
    // The letter keeps the first six characters from being a date, so the picker stays at 1
    // January 1980, taken from 800101 above.
    d.txtIdNumber->setText(u"7A0101"_s);
    EXPECT_EQ(d.dpDateOfBirth->date(), QDate(1980, 1, 1));
    // The spouse's number is read the same way into its own picker: 791224 gives 24 December 1979.
    d.txtSpouseIdNumber->setText(u"7912245000000"_s);
    EXPECT_EQ(d.dpSpouseDateOfBirth->date(), QDate(1979, 12, 24));

    // Index 1 is the gender other than the default M, and choosing it opens the maiden name box.
    d.cboGender->setCurrentIndex(1);
    EXPECT_TRUE(d.txtMaidenName->isEnabled());
}

TEST_F(PersonDialogTest, TheDatePickersShowTheRegionalShortDate)
{
    // The regional settings are shared by the whole process, so the old ones are kept and put back
    // at the end. The checks use EXPECT, which carries on after a failure, so the last line is
    // still reached.
    const RegionalSettings saved = regional();
    RegionalSettings settings = saved;
    settings.shortDateFormat = u"d.M.yyyy"_s;
    setRegional(settings);
    {
        // The dialog is created after the format is changed and destroyed before it is restored,
        // so it lives entirely under d.M.yyyy.
        frmAddPerson d;
        open(d, newPerson());
        d.txtIdNumber->setText(u"8001015009087"_s);
        d.txtSpouseIdNumber->setText(u"7912245000000"_s);
        EXPECT_EQ(d.dpDateOfBirth->text(), u"1.1.1980"_s);
        // No box sets the marriage date here, so it shows the pinned day, 5 March 2024, without
        // leading zeros.
        EXPECT_EQ(d.dpDateMarried->text(), u"5.3.2024"_s);
        EXPECT_EQ(d.dpSpouseDateOfBirth->text(), u"24.12.1979"_s);
    }
    setRegional(saved);
}

TEST_F(PersonDialogTest, TheSpouseTabFollowsTheMaritalStatus)
{
    frmAddPerson d;
    open(d, newPerson());
    // Going from single to married shows the spouse tab, enables the marriage date and widens the
    // row to seven tabs; index 0 below takes the tab away again.
    d.cboMaritalStatus->setCurrentIndex(1);
    EXPECT_TRUE(d.sstabPerson->TabVisible(2));
    EXPECT_TRUE(d.dpDateMarried->isEnabled());
    EXPECT_EQ(d.sstabPerson->TabsPerRow(), 7);
    d.cboMaritalStatus->setCurrentIndex(2);   // the other married status changes neither
    EXPECT_TRUE(d.sstabPerson->TabVisible(2));
    EXPECT_EQ(d.sstabPerson->TabsPerRow(), 7);
    d.cboMaritalStatus->setCurrentIndex(0);
    EXPECT_FALSE(d.sstabPerson->TabVisible(2));
    EXPECT_EQ(d.sstabPerson->TabsPerRow(), 6);
    // The spouse tab has to be visible before it is selected, hence the status first and the tab
    // second.
    d.cboMaritalStatus->setCurrentIndex(2);
    d.sstabPerson->setTab(2);
    EXPECT_TRUE(d.frameTabSpouse->isVisibleTo(&d));
    EXPECT_FALSE(d.frameTabGeneral->isVisibleTo(&d));
}

TEST_F(PersonDialogTest, NewPersonsAreNumberedFromTheCustomersHighestAndATakenIdNumberIsRefused)
{
    // Another customer's row already has the code ACME01/002.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, PersonCode, IdNumber) VALUES "_s
                      u"('ACME01/002', 'OTHER', '002', '111')"_s);
    const auto first = newPerson();
    {
        frmAddPerson d;
        open(d, first);
        // The blanks around the number must be gone in the stored row, as the query on IdNumber
        // below checks.
        fill(d, u" 8001015009087 "_s);
        d.cboMaritalStatus->setCurrentIndex(1);
        d.btnAccept_Click();
        // ACME01 has no persons yet, so numbering starts at 001. The other customer's row does not
        // count towards the highest number although its ID begins with ACME01.
        EXPECT_EQ(d.txtCode->text(), u"ACME01/001"_s);
        EXPECT_EQ(d.txtPersonCode->text(), u"001"_s);
    }
    EXPECT_FALSE(first->IsNew());
    EXPECT_EQ(one(u"SELECT IdNumber FROM Persons WHERE ID = 'ACME01/001'"_s), u"8001015009087"_s);
    EXPECT_EQ(one(u"SELECT MaritalStatus FROM Persons WHERE ID = 'ACME01/001'"_s), u"1"_s);
    EXPECT_EQ(one(u"SELECT CustCode FROM Persons WHERE ID = 'ACME01/001'"_s), u"ACME01"_s);

    {
        frmAddPerson d;
        const auto again = newPerson();
        open(d, again);
        fill(d, u"8001015009087"_s);
        // Starting from another tab shows that the refusal leads back to tab 0, where the ID
        // number is.
        d.sstabPerson->setTab(3);
        test::prompts().expectMsgBox(u"A Customer with the specified id number already exists."_s).answer(ui::vbOK);
        d.btnAccept_Click();
        EXPECT_EQ(d.sstabPerson->Tab(), 0);
        // A refused accept leaves the record new and gives out no code, so no number is used up.
        EXPECT_TRUE(again->IsNew());
        EXPECT_TRUE(d.txtCode->text().isEmpty());
    }
    frmAddPerson d;
    open(d, newPerson());
    fill(d, u"7001015009087"_s);
    d.btnAccept_Click();
    // The customer's highest is 001, so 002 comes next, but that ID is taken by the row of OTHER
    // and the number moves on to 003.
    EXPECT_EQ(d.txtCode->text(), u"ACME01/003"_s);
    EXPECT_EQ(one(u"SELECT LastName FROM Persons WHERE ID = 'ACME01/003'"_s), u"Brink"_s);

    // A stored person keeps its code and is not compared with the others.
    frmAddPerson edit;
    open(edit, storedPerson(u"ACME01/003"_s));
    EXPECT_EQ(edit.windowTitle(), u"Edit Person"_s);
    // 111 is already the ID number of the row inserted at the start, yet the edit is stored
    // without a message.
    edit.txtIdNumber->setText(u"111"_s);
    edit.btnAccept_Click();
    EXPECT_EQ(one(u"SELECT IdNumber FROM Persons WHERE ID = 'ACME01/003'"_s), u"111"_s);
}

TEST_F(PersonDialogTest, ThreeReferencesAreKeptThroughTheListAndCancelPutsThemBack)
{
    const auto person = newPerson();
    {
        frmAddPerson d;
        open(d, person);
        fill(d, u"8001015009087"_s);
        // Choosing another slot writes the three boxes into the record and loads those of the new
        // slot, so one set of boxes serves three references.
        for (int slot = 0; slot < 3; ++slot) {
            d.cboReferences->setCurrentIndex(slot);
            d.txtRefName->setText(u" Ref "_s + QString::number(slot + 1));
            d.txtRefTel->setText(u"021 "_s + QString::number(slot));
            d.txtRefAddress->setPlainText(u"Street "_s + QString::number(slot));
        }
        // Slot 2 is still selected here, so its entry has followed the typing without a change of
        // selection, and without the leading blank of the typed name.
        EXPECT_EQ(d.cboReferences->itemText(2), u"3 - Ref 3"_s);
        d.vscrollReferences->setValue(0);   // the scroll bar moves the list
        EXPECT_EQ(d.cboReferences->currentIndex(), 0);
        EXPECT_EQ(d.txtRefName->text(), u"Ref 1"_s);
        d.cboReferences->setCurrentIndex(2);
        d.btnAccept_Click();
    }
    // Columns are numbered from 1 and slots from 0: slot 0 held "021 0" and "Street 0", which
    // belong in RefTel1 and RefAddress1.
    for (int n = 1; n <= 3; ++n) {
        const QString where = u" FROM Persons WHERE ID = 'ACME01/001'"_s;
        EXPECT_EQ(one(u"SELECT RefName"_s + QString::number(n) + where), u"Ref "_s + QString::number(n));
        EXPECT_EQ(one(u"SELECT RefTel"_s + QString::number(n) + where), u"021 "_s + QString::number(n - 1));
        EXPECT_EQ(one(u"SELECT RefAddress"_s + QString::number(n) + where), u"Street "_s + QString::number(n - 1));
    }

    const auto stored = storedPerson(u"ACME01/001"_s);
    frmAddPerson d;
    open(d, stored);
    EXPECT_EQ(d.cboReferences->itemText(1), u"2 - Ref 2"_s);
    d.txtRefName->setText(u"Changed"_s);
    d.cboReferences->setCurrentIndex(1);   // slot 0 written into the record
    d.txtLastName->setText(u"Other"_s);
    EXPECT_EQ(stored->RefName(0), u"Changed"_s);
    // The slot change above has already altered the record in memory, so Cancel has to restore the
    // record itself and not merely close the dialog. The table still has the old name because
    // nothing was accepted.
    d.btnCancel_Click();
    EXPECT_EQ(stored->RefName(0), u"Ref 1"_s);
    EXPECT_EQ(stored->LastName(), u"Brink"_s);
    EXPECT_EQ(one(u"SELECT RefName1 FROM Persons WHERE ID = 'ACME01/001'"_s), u"Ref 1"_s);
}

TEST_F(PersonDialogTest, ALargePhotoIsScaledIntoTheTemporaryFolderAndTheChosenOneStoredUnderTheIdNumber)
{
    QTemporaryDir files;
    const QString photos = files.filePath(u"photos"_s);
    QDir().mkpath(photos);
    setPhotoFolder(photos);
    // 102400 bytes is 100 times 1024 and is the largest size taken as it is; one byte more, in the
    // next line, is scaled down.
    const QString small = pictureOfSize(files.filePath(u"small.bmp"_s), 102400);
    const QString large = pictureOfSize(files.filePath(u"large.bmp"_s), 102401);
    // Empty files under the same ID number stand for earlier photos. Storing the new one removes
    // the jpg, jpe and jpeg files, while the png stays, as the folder listing further down shows.
    for (const char* old : {"8001015009087.jpg", "8001015009087.jpe", "8001015009087.jpeg", "8001015009087.png"})
        QFile(photos + u'/' + QString::fromLatin1(old)).open(QIODevice::WriteOnly);

    const auto person = newPerson();
    frmAddPerson d;
    open(d, person);
    fill(d, u"8001015009087"_s);
    d.TakePhotoFile(large);
    const QString copy = d.TempPhotoCopy();
    EXPECT_TRUE(copy.startsWith(clsSpecialFolders().GetTempFolder() + u"KesTmpImg"_s)) << copy.toStdString();
    EXPECT_TRUE(copy.endsWith(u".jpg"_s));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(d.txtPhotoPath->text(), copy);
    // The copy has the size of the picture box, so the scaling is to the display and not to a
    // fixed file size.
    EXPECT_EQ(QImage(copy).size(), d.picPhoto->size());

    d.TakePhotoFile(small);   // shown as it is
    EXPECT_EQ(d.txtPhotoPath->text(), small);
    // A file that does not exist changes nothing: the path of the small picture stays in the box.
    d.TakePhotoFile(files.filePath(u"missing.jpg"_s));
    EXPECT_EQ(d.txtPhotoPath->text(), small);
    d.btnAccept_Click();
    // The copy was given up for the small picture, but its path was noted above, so the test can
    // check that no temporary file is left after Accept.
    EXPECT_FALSE(QFile::exists(copy));
    // The record holds the bare file name, made of the ID number and the extension of the chosen
    // file; the folder is added again on opening.
    EXPECT_EQ(person->PhotoPath(), u"8001015009087.bmp"_s);
    EXPECT_EQ(one(u"SELECT PhotoPath FROM Persons WHERE ID = 'ACME01/001'"_s), u"8001015009087.bmp"_s);
    QStringList left = QDir(photos).entryList(QDir::Files);
    // Sorted so that the comparison does not hang on the order in which the folder is listed.
    left.sort();
    EXPECT_EQ(left, (QStringList{u"8001015009087.bmp"_s, u"8001015009087.png"_s}));

    // Opened again the photo shows from the folder; a scaled copy made and cancelled goes.
    frmAddPerson again;
    open(again, storedPerson(u"ACME01/001"_s));
    EXPECT_EQ(QDir::cleanPath(again.txtPhotoPath->text()), QDir::cleanPath(photos + u"/8001015009087.bmp"_s));
    again.TakePhotoFile(large);
    const QString cancelled = again.TempPhotoCopy();
    EXPECT_TRUE(QFile::exists(cancelled));
    again.btnCancel_Click();
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST_F(PersonDialogTest, APhotoChosenFromThePhotoFolderUnderItsOwnNameStaysThere)
{
    QTemporaryDir files;
    setPhotoFolder(files.path());
    // The file already has the name and place that Accept would give it, so source and target are
    // the same file.
    const QString inPlace = pictureOfSize(files.filePath(u"8001015009087.jpg"_s), 102400);
    frmAddPerson d;
    const auto person = newPerson();
    open(d, person);
    fill(d, u"8001015009087"_s);
    d.TakePhotoFile(inPlace);
    d.btnAccept_Click();
    EXPECT_EQ(person->PhotoPath(), u"8001015009087.jpg"_s);
    // The unchanged size shows that the file was neither removed as an earlier photo nor emptied
    // by being copied onto itself.
    EXPECT_EQ(QFileInfo(inPlace).size(), 102400);
}

TEST_F(PersonDialogTest, WithoutAPhotoFolderTheButtonSaysSoAndAcceptStoresNoPhoto)
{
    setPhotoFolder(QString());
    // The row names a photo although no folder is set, so the dialog has nowhere to look for it
    // and opens with an empty path box.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, PersonCode, IdNumber, LastName, FirstName, Initials, "_s
                      u"PhotoPath) VALUES ('ACME01/001', 'ACME01', '001', '1', 'A', 'B', 'C', 'gone.jpg')"_s);
    frmAddPerson d;
    open(d, storedPerson(u"ACME01/001"_s));
    EXPECT_TRUE(d.txtPhotoPath->text().isEmpty());
    test::prompts()
        .expectMsgBox(u"No Photo Path has been selected. Please go to Setup - Company"_s)
        .withTitle(u"Setup Photo Path"_s)
        .answer(ui::vbOK);
    d.btnSelectPhoto_Click();
    d.btnAccept_Click();
    EXPECT_EQ(one(u"SELECT PhotoPath FROM Persons WHERE ID = 'ACME01/001'"_s), u""_s);
}

TEST_F(PersonDialogTest, TheTagDialogIsGivenThePersonsNameAndItsTagShownWhenOneIsTaken)
{
    frmAddPerson d;
    open(d, newPerson());
    fill(d, u"8001015009087"_s);
    // The hook gets the tag dialog in place of a user. It checks what the person dialog passed in,
    // then sets the values a user would have taken; btnAddTag_Click reads them back when the hook
    // returns.
    modalHook<frmAddTagNew>() = [](frmAddTagNew& t) {
        EXPECT_EQ(t.TagType, 1);
        EXPECT_EQ(t.TagId, 0);
        EXPECT_EQ(t.TagHolderDesc, u"Brink, Marie"_s);
        t.TagId = 4;
        t.TagNumber = u"T9"_s;
    };
    d.btnAddTag_Click();
    EXPECT_EQ(d.txtTagNumber->text(), u"T9"_s);
    EXPECT_EQ(d.txtTagId->text(), u"4"_s);
    EXPECT_EQ(d.txtTagHolderDesc->text(), u"Brink, Marie"_s);
    // Cancelled (no number): the boxes stay.
    modalHook<frmAddTagNew>() = [](frmAddTagNew& t) { t.TagNumber.clear(); };
    d.btnAddTag_Click();
    // The hook is global and this fixture's TearDown does not clear it, so the test does.
    modalHook<frmAddTagNew>() = nullptr;
    EXPECT_EQ(d.txtTagNumber->text(), u"T9"_s);
}

TEST_F(PersonDialogTest, NothingOfTheDependantsOrAccessTagsIsStored)
{
    frmAddPerson d;
    open(d, newPerson());
    fill(d, u"8001015009087"_s);
    d.txtDepLastName->setText(u"Kid"_s);
    d.txtTagNumber->setText(u"T1"_s);
    d.txtTagId->setText(u"5"_s);
    // Removing a tag sets the id box to 0 instead of emptying it, and clears the number.
    d.btnRemoveTag_Click();
    EXPECT_EQ(d.txtTagId->text(), u"0"_s);
    EXPECT_TRUE(d.txtTagNumber->text().isEmpty());
    d.btnAccept_Click();
    // One row in all: the person was stored, and the dependant's name typed on its tab made no row
    // of its own.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM Persons"_s), u"1"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM Persons WHERE LastName = 'Kid'"_s), u"0"_s);
}

TEST_F(PersonDialogTest, EveryTabFirstShowsWhole)
{
    frmAddPerson d;
    open(d, newPerson());
    // A married status shows the spouse tab, so that all seven tabs can be visited.
    d.cboMaritalStatus->setCurrentIndex(1);
    test::checkFirstSize(d, u"frmAddPerson"_s, {}, {u"txtPersonCode"_s});
    const char* names[] = {"General", "Photo", "Spouse", "Employment", "Dependants", "References", "AccessTags"};
    // The first-size check has already run with the general tab in front, so the loop starts at 1;
    // the names are indexed by tab number and serve for the screenshots.
    for (int tab = 1; tab < 7; ++tab) {
        d.sstabPerson->setTab(tab);
        test::checkGeometry(d, u"frmAddPerson"_s, {u"txtPersonCode"_s, u"txtPhotoPath"_s, u"cboDependants"_s, u"cboReferences"_s});
        test::saveScreenshot(d, u"frmAddPerson-"_s + QString::fromLatin1(names[tab]));
    }
}

} // namespace
} // namespace qb
