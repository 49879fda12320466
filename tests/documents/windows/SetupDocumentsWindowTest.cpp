/*
 * Opens the document setup window over a fresh company database and checks both what the user sees
 * and what Accept or Cancel leaves behind. The fixture puts the connection, business type,
 * captions, parameter objects and the two invoice globals in place; a test changes these before
 * Form_Load, because loading fills the widgets from them. The tests then act through the public
 * widgets and handlers, and read back the Parameter table, the globals or the document list files.
 * Message boxes and file pickers get scripted answers, which have to be queued before the action
 * that raises them.
 */
#include "documents/windows/frmSetupDocuments.h"

#include "bookings/ChartSettings.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/SignedInObjects.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "documents/windows/DocumentListGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SetupDocumentsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The table is filled before the parameter objects are created, so that they are built
        // over these values. A test that changes a table later has to build the object again, as
        // two of the tests below do.
        ExecuteCompanySql(u"UPDATE Parameter SET ConfirmedMess = 'We confirm', CustomInvoiceNote = 'Thanks', ThisDatabaseManages = 0"_s);
        useBusinessType(business::EquipmentHire);
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // These two are process-wide values, not part of the database, so a fresh database alone
        // would not clear what an earlier test chose.
        InvoiceLayout() = 0;
        InvoicePreprint() = 0;
    }
    // Only the objects are dropped here. The connection stays until the next SetUp puts a new one
    // in its place.
    void TearDown() override
    {
        Parameters() = nullptr;
        POSParameter() = nullptr;
        Captions() = nullptr;
    }
    static void useBusinessType(std::int32_t type)
    {
        // The type is set before the captions are replaced, so no captions object made under an
        // earlier type outlives the change.
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    static QString stored(const char* column)
    {
        // Asks the database and not the loaded parameters, so a test sees what was really saved. A
        // null column becomes a null QString, which compares equal to an empty one, so an
        // expectation of QString() accepts either. The column name goes into the SQL as it stands
        // and must be a plain literal.
        const Variant v = OpenCompanyRecordset(u"SELECT "_s + QString::fromLatin1(column) + u" FROM Parameter"_s,
                                               db::CursorType::Static, db::LockType::ReadOnly)
                              ->field(0)
                              .value();
        return v.isNull() ? QString() : v.toString();
    }
    // Loaded, shown and on the tab of the lists.
    static void openOn(frmSetupDocuments& w, int tab)
    {
        w.resize(1200, 700);
        w.Form_Load();
        // Qt reports a widget as visible only when its parents are shown too, so the window must
        // be shown and its tab selected before a test can check the visibility of the row editors.
        w.show();
        w.ssTab1->setTab(tab);
    }
    static void press(DocumentListGrid& list, int row)
    {
        // The handler takes just a vertical position. RowPos gives the top edge of the row, and
        // the extra 30 moves the press off the border and into the row.
        list.Grid_MouseDown(static_cast<float>(list.Grid->RowPos(row) + 30));
    }
    static QStringList descriptions(const DocumentListGrid& list)
    {
        QStringList out;
        // Entries begin in row 1, so a list of three has Rows() equal to 4 and row 0 is left out.
        for (int r = 1; r < list.Grid->Rows(); ++r)
            out << list.Grid->TextMatrix(r, 0);
        return out;
    }
};

TEST_F(SetupDocumentsWindowTest, LayoutFramePerBusinessType)
{
    // Pairs a business type and a stored layout with what the window must show. Equipment hire
    // comes twice because layout 3 brings the forms designer tab and layout 1 the logo path. Self
    // storage with layout 5 expects option 0, so a stored number need not match the option that
    // ends up checked. A null name means that the whole layout frame is hidden, as for plant hire.
    const struct {
        std::int32_t type;
        std::int16_t layout;
        const char* selected;   // the option's object name
        bool formsDesigner;
        bool logoPath;
        bool propertyImages;
    } cases[] = {
        {business::VehicleHire, 9, "OptionVehicle_9", true, false, false},
        {business::EquipmentHire, 3, "OptionRoom_3", true, false, false},
        {business::EquipmentHire, 1, "OptionRoom_1", false, true, false},
        {business::SelfStorage, 5, "OptionStorage_0", false, false, false},
        {business::PropertyManagement, 0, "OptionProperty_0", false, false, true},
        {business::PlantHire, 4, nullptr, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        useBusinessType(c.type);
        InvoiceLayout() = c.layout;
        // A new window is made for each row after the globals are set, so nothing chosen for one
        // case can show up in the next.
        frmSetupDocuments w;
        w.Form_Load();
        EXPECT_EQ(w.ssTab1->Tab(), 0);
        EXPECT_EQ(w.ssTab1->TabVisible(2), c.formsDesigner);
        EXPECT_EQ(w.ssTab1->TabVisible(5), c.propertyImages);
        // isVisibleTo tells whether the widget would appear if the window were shown. The window
        // stays unshown here, so isVisible would be false in all the cases.
        EXPECT_EQ(w.txtBrowse->isVisibleTo(&w), c.logoPath);
        if (c.selected) {
            auto* option = w.findChild<QRadioButton*>(QString::fromLatin1(c.selected));
            // A missing option has to end the test here, because the next line dereferences the
            // pointer.
            ASSERT_TRUE(option);
            EXPECT_TRUE(option->isChecked());
        } else {
            EXPECT_FALSE(w.frameLayout->isVisibleTo(&w));
        }
    }
    // The hidden Plentor of equipment hire cannot be chosen again once left.
    useBusinessType(business::EquipmentHire);
    InvoiceLayout() = 3;
    frmSetupDocuments w;
    w.Form_Load();
    EXPECT_FALSE(w.layoutOptions[3]->isEnabled());
    // Leaving layout 3 also takes away the forms designer tab that this layout had brought.
    w.layoutOptions[0]->click();
    EXPECT_FALSE(w.ssTab1->TabVisible(2));
}

TEST_F(SetupDocumentsWindowTest, AcceptWritesTheSettingsAndRefusesALongDisclaimerUntouched)
{
    // Layout 2 leaves all the work order options unchecked, and Accept must not overwrite it for
    // that reason: the query near the end still finds 2. The parameter object is rebuilt because
    // the one from SetUp was made before this update.
    ExecuteCompanySql(u"UPDATE POSParameter SET WorkOrderLayout = 2"_s);
    POSParameter() = std::make_unique<clsPOSParameter>();
    frmSetupDocuments w;
    w.Form_Load();
    EXPECT_EQ(w.txtConfMess->toPlainText(), u"We confirm"_s);
    EXPECT_EQ(w.lblConfirmationHeader->text(), u"Header for Confirmation of "_s + Captions()->ReservationCaption());
    for (QRadioButton* o : w.optionWorkOrder)
        EXPECT_FALSE(o->isChecked());

    // A confirmation message of blanks leaves the stored text standing, while an emptied invoice
    // note is saved as empty. Both results are checked after the second Accept.
    w.txtConfMess->setPlainText(u"  "_s);
    w.txtCustomInvoiceNote->setPlainText(QString());
    w.txtProvMess->setPlainText(u"Changed"_s);
    // One character past the limit. The second attempt uses 255, the longest text accepted, so the
    // two together fix the boundary.
    w.txtHygieneDisclaimer->setPlainText(QString(256, u'd'));
    test::prompts().expectMsgBox("Hygiene Route Sheet has more than 255 Characters!").answer(ui::vbOK);
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    // Nothing reached the shared object or the database.
    EXPECT_NE(LoadedParameters().ProvisionalMess(), u"Changed"_s);
    EXPECT_NE(stored("ProvisionalMess"), u"Changed"_s);

    w.txtHygieneDisclaimer->setPlainText(QString(255, u'd'));
    w.layoutOptions[2]->click();
    w.optionPrePrint[1]->click();
    w.btnAccept_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(stored("ConfirmedMess"), u"We confirm"_s);
    EXPECT_EQ(stored("CustomInvoiceNote"), QString());
    EXPECT_EQ(stored("ProvisionalMess"), u"Changed"_s);
    EXPECT_EQ(stored("HygieneDisclaimer").size(), 255);
    EXPECT_EQ(InvoiceLayout(), 2);
    EXPECT_EQ(InvoicePreprint(), 1);
    EXPECT_EQ(OpenCompanyRecordset(u"SELECT WorkOrderLayout FROM POSParameter"_s, db::CursorType::Static,
                                   db::LockType::ReadOnly)->field(0).value().toInt16(), 2);
    // No list was edited in this test, yet a successful Accept must leave a file for each of them.
    for (DocumentList list : AllDocumentLists)
        EXPECT_TRUE(DoesFileExist(DocumentListFilePath(list)));
}

TEST_F(SetupDocumentsWindowTest, PlentorBringsBackTheFormsDesignerTab)
{
    useBusinessType(business::SelfStorage);
    frmSetupDocuments w;
    w.Form_Load();
    // Taken while the forms designer tab is hidden. Option 1 must show the tab, switch to it and
    // make room for exactly one more in the row.
    const int tabs = w.ssTab1->TabsPerRow();
    EXPECT_FALSE(w.ssTab1->TabVisible(2));
    w.layoutOptions[1]->click();
    EXPECT_TRUE(w.ssTab1->TabVisible(2));
    EXPECT_EQ(w.ssTab1->Tab(), 2);
    EXPECT_EQ(w.ssTab1->TabsPerRow(), tabs + 1);
    EXPECT_FALSE(w.lblPaperSize->isVisibleTo(&w));
    w.layoutOptions[0]->click();
    EXPECT_FALSE(w.ssTab1->TabVisible(2));
}

TEST_F(SetupDocumentsWindowTest, HygieneControlsHiddenWhereTheyDoNotApplyAndKept)
{
    // SetUp stores 0 in ThisDatabaseManages; the value 1 makes the hygiene controls go away. The
    // text and the signature flag get values first, so that the test can tell whether Accept keeps
    // what the user could not see.
    ExecuteCompanySql(u"UPDATE Parameter SET ThisDatabaseManages = 1, HygieneDisclaimer = 'Kept', RouteSheetSignature = True"_s);
    Parameters() = std::make_shared<clsParameters>();
    frmSetupDocuments w;
    w.Form_Load();
    w.Form_Activate();
    // isHidden asks for the widget's own state and works though the window is never shown. With
    // isVisible the custom path would look hidden as well.
    EXPECT_TRUE(w.txtHygieneDisclaimer->isHidden());
    EXPECT_TRUE(w.chkHygieneDriverSignature->isHidden());
    EXPECT_FALSE(w.txtRouteSheetCustomPath->isHidden());
    w.btnAccept_Click();
    EXPECT_EQ(stored("HygieneDisclaimer"), u"Kept"_s);
    EXPECT_TRUE(LoadedParameters().RouteSheetSignature());
}

TEST_F(SetupDocumentsWindowTest, ApostropheRefusedInTheTermsOnly)
{
    frmSetupDocuments w;
    w.Form_Load();
    w.show();
    // The text is typed key by key so that it passes through the boxes' key handling. The terms
    // drop just the apostrophe and keep the letters around it, giving Its, while the landlord note
    // takes the same keys unchanged.
    QTest::keyClicks(w.txtTermsandConditions, u"It's"_s);
    QTest::keyClicks(w.txtLandlordStatementNote, u"It's"_s);
    EXPECT_EQ(w.txtTermsandConditions->toPlainText(), u"Its"_s);
    EXPECT_EQ(w.txtLandlordStatementNote->toPlainText(), u"It's"_s);
}

TEST_F(SetupDocumentsWindowTest, TemplateListSelectionRemovalAndUniqueDescriptions)
{
    // The list file has to exist before the window loads, because loading fills the grid from it.
    WriteDocumentList(DocumentList::Templates, {{u"Letter"_s, u"/t/a.dot"_s}, {u"Invoice"_s, u"/t/b.dot"_s},
                                                {u"Quote"_s, u"/t/c.dot"_s}});
    frmSetupDocuments w;
    openOn(w, 3);
    DocumentListGrid& list = *w.fgWordDocuments;
    EXPECT_FALSE(list.txtDesc->isVisible());

    press(list, 2);
    press(list, 3);
    // CellBackColor answers for the grid's current cell, so the row and column are moved first.
    // Row 2 was pressed before row 3 and must have lost its highlight.
    list.Grid->setRow(2);
    list.Grid->setCol(0);
    EXPECT_EQ(list.Grid->CellBackColor(), vbcolour::Window);
    list.Grid->setRow(3);
    EXPECT_EQ(list.Grid->CellBackColor(), vbcolour::Highlight);
    EXPECT_TRUE(list.txtDesc->isVisible());
    EXPECT_EQ(list.txtDesc->text(), u"Quote"_s);
    EXPECT_EQ(list.txtDesc->width(), list.Grid->ColWidth(0) / 15 - 1);

    // The middle entry removed: the one that moved up is selected and shown.
    press(list, 2);
    list.btnRemove_Click();
    EXPECT_EQ(descriptions(list), (QStringList{u"Letter"_s, u"Quote"_s}));
    EXPECT_EQ(list.State().SelectedRow, 2);
    EXPECT_EQ(list.txtDesc->text(), u"Quote"_s);

    // A duplicate is held; case and a trailing space make another description.
    list.btnAdd_Click();
    EXPECT_EQ(list.State().SelectedRow, 3);
    list.txtDesc->setText(u"Letter"_s);
    test::prompts().expectMsgBox("The document's description must be unique.").answer(ui::vbOK);
    EXPECT_FALSE(list.txtDesc->runValidate());
    // The refused text is left selected, so the next key typed replaces it.
    EXPECT_EQ(list.txtDesc->selectedText(), u"Letter"_s);
    w.btnAccept_Click();   // held while the duplicate stands
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(ReadDocumentList(DocumentList::Templates).size(), 3u);
    for (const QString& other : {u"letter"_s, u"Letter "_s}) {
        list.txtDesc->setText(other);
        EXPECT_TRUE(list.txtDesc->runValidate());
    }
    // The limit of 50 holds for text set from code too: the 51st character is cut without a
    // message.
    list.txtDesc->setText(QString(51, u'x'));
    EXPECT_EQ(list.txtDesc->text().size(), 50);

    test::prompts().expect(ui::PromptKind::OpenFile).answer(u"/t/new.dot"_s);
    list.btnSearch_Click();
    EXPECT_EQ(list.Grid->TextMatrix(3, 1), u"/t/new.dot"_s);
    // The slash and 150 letters make 151 characters, one too many. The picker is answered first
    // and the message follows; the cell must keep the path chosen before.
    test::prompts().expect(ui::PromptKind::OpenFile).answer(u"/"_s + QString(150, u'p'));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"150 characters"_s)).answer(ui::vbOK);
    list.btnSearch_Click();
    EXPECT_EQ(list.Grid->TextMatrix(3, 1), u"/t/new.dot"_s);

    // The last entry removed: nothing selected, the editors hidden.
    list.btnRemove_Click();
    // Row 0 stands for no selection, since entries begin in row 1.
    EXPECT_EQ(list.State().SelectedRow, 0);
    EXPECT_FALSE(list.txtDesc->isVisible());

    // Cancel leaves the file.
    w.btnCancel_Click();
    EXPECT_EQ(ReadDocumentList(DocumentList::Templates).size(), 3u);
}

TEST_F(SetupDocumentsWindowTest, UnreadableListFileIsToldAndKept)
{
    QDir().mkpath(GetSettingsFolder());
    QFile damaged(DocumentListFilePath(DocumentList::Layouts));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a list");
    damaged.close();
    // Queued before Form_Load because the list is read, and the message shown, while the window
    // loads.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"could not be read"_s)).answer(ui::vbOK);
    frmSetupDocuments w;
    w.Form_Load();
    // With Add disabled, the user cannot enter documents into a list whose file Accept will leave
    // alone.
    EXPECT_FALSE(w.fgFDDocuments->btnAdd->isEnabled());
    w.btnAccept_Click();
    // One unreadable list does not hold up the other settings: Accept succeeds and skips this
    // file, whose bytes are compared below.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("not a list"));
}

TEST_F(SetupDocumentsWindowTest, FailedListSaveIsToldAndTheWindowStaysOpen)
{
    frmSetupDocuments w;
    w.Form_Load();
    // Makes a directory at the very path where the list file belongs, with a folder inside it, so
    // the file cannot be written there. This comes after Form_Load, so loading is not affected and
    // the failure arises in Accept.
    QDir(DocumentListFilePath(DocumentList::PicturesInside)).mkpath(u"blocked"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"could not be written"_s)).answer(ui::vbOK);
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(SetupDocumentsWindowTest, EditorsFollowTheSelectedRowWhileTheGridScrolls)
{
    DocumentListEntries many;
    // Thirty entries allow row 20 to become the top row, which pushes the selected row 2 out of
    // view.
    for (int i = 1; i <= 30; ++i)
        many.push_back({u"Doc "_s + QString::number(i), {}});
    WriteDocumentList(DocumentList::Templates, many);
    frmSetupDocuments w;
    openOn(w, 3);
    DocumentListGrid& list = *w.fgWordDocuments;
    press(list, 2);
    ASSERT_TRUE(list.txtDesc->isVisible());
    const int shownAt = list.txtDesc->y();
    list.Grid->setTopRow(20);
    // Called directly after the top row is set, so the check does not depend on the grid raising
    // its own scroll event.
    list.Grid_Scroll();
    EXPECT_FALSE(list.txtDesc->isVisible());
    EXPECT_FALSE(list.btnSearch->isVisible());
    list.Grid->setTopRow(1);
    list.Grid_Scroll();
    EXPECT_TRUE(list.txtDesc->isVisible());
    EXPECT_EQ(list.txtDesc->y(), shownAt);
    // Hiding and showing the editors must not write their text into another row or lose the
    // entry's own.
    EXPECT_EQ(list.Grid->TextMatrix(2, 0), u"Doc 2"_s);
}

TEST_F(SetupDocumentsWindowTest, LoadedPicturesCannotBeRemoved)
{
    useBusinessType(business::PropertyManagement);
    WriteDocumentList(DocumentList::PicturesOutside, {{u"Front"_s, u"/p/1.jpg"_s}, {u"Side"_s, u"/p/2.jpg"_s},
                                                      {u"Back"_s, u"/p/3.jpg"_s}});
    frmSetupDocuments w;
    openOn(w, 5);
    DocumentListGrid& list = *w.fgItemPicsOutside;
    EXPECT_FALSE(list.btnRemove->isVisible());
    // The list now has three loaded entries and one added. Remove appears only once there is an
    // added entry that it may take away.
    list.btnAdd_Click();
    EXPECT_TRUE(list.btnRemove->isVisible());
    press(list, 2);
    test::prompts().expectMsgBox("Deletion not allowed.").answer(ui::vbOK);
    list.btnRemove_Click();
    EXPECT_EQ(test::prompts().recorded().back().title, u"No Delete"_s);
    // Four entries and row 0 make 5, so the refused removal changed nothing. Removing the added
    // entry in row 4 then brings the count to 4.
    EXPECT_EQ(list.Grid->Rows(), 5);
    list.Grid_MouseDown(static_cast<float>(list.Grid->RowPos(4) + 30));
    list.btnRemove_Click();
    EXPECT_EQ(list.Grid->Rows(), 4);
    // Here the row above is selected after the last one goes, whereas the templates list above
    // ends with no selection. The button hides again because only loaded entries are left.
    EXPECT_EQ(list.State().SelectedRow, 3);
    EXPECT_FALSE(list.btnRemove->isVisible());
}

} // namespace
} // namespace qb
