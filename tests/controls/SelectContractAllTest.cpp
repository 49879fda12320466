/*
 * Exercises the frmSelectContractAll search window against a small company database, without user
 * input. Each test first builds a Company, which opens a new database as the shared company
 * connection and fills it, and only then creates the window, whose searches are checked against
 * those rows. Most tests call Form_Load themselves, then pick a kind of record, set the text and
 * run the search, and read the result back from the labels and from which result frame is not
 * hidden. The two tests that go through ShowSelectContractAll do their checks inside a modal hook
 * instead. Expected texts depend on the exact rows inserted, so a change to the data has to be
 * matched in the tests.
 */
#include "controls/frmSelectContractAll.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/WindowChecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// A company database with two branches and one record of each kind the window looks up.
struct Company {
    // UserId the database gave Anne. It is read back rather than assumed, so that serial SN-1 can
    // point at a user who exists.
    std::int32_t anne = 0;

    Company()
    {
        // The connection is shared and not owned by this object, so every test that builds a
        // Company replaces the database left by the one before.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // These tables are emptied before the inserts, so only the branches, customer and user
        // added below can be found in them.
        for (const QString& table : {u"Branch"_s, u"Users"_s, u"CustomerMaster"_s})
            ExecuteCompanySql(u"DELETE FROM "_s + table);
        // Records refer to a branch in two ways: Groups, Item and the work order tables hold a
        // number matched to Colour, while TransactionHeader holds the MultiStoreCode. Thus 2 and
        // 'CPT' both lead to "Cape Town, South Africa".
        run(u"INSERT INTO Branch (Colour, City, Country, MultiStoreCode) VALUES (1, 'Durban', 'South Africa', 'DBN')"_s);
        run(u"INSERT INTO Branch (Colour, City, Country, MultiStoreCode) VALUES (2, 'Cape Town', 'South Africa', 'CPT')"_s);
        run(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ABC001', 'Acme Hire')"_s);
        run(u"INSERT INTO Users (UserName) VALUES ('Anne')"_s);
        // Anne is the only row left in Users, so the highest UserId is hers.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        anne = rs->value(u"Id"_s).toInt32();
        rs->close();

        run(u"INSERT INTO Groups (Number, ContractID, ClientCode, ClientDescription, DateStart, DateEnd, BranchID) "
            u"VALUES (1001, 501, 'ABC001', 'Acme Hire', #10 March 2024#, #20 March 2024#, 2)"_s);
        // Two gaps in one row: a Null ContractID and branch 9, which does not exist. Both are
        // expected to show as empty text.
        run(u"INSERT INTO Groups (Number, ContractID, ClientCode, ClientDescription, DateStart, BranchID) "
            u"VALUES (1002, Null, 'ABC001', 'Acme Hire', #11 March 2024#, 9)"_s);
        run(u"INSERT INTO Item (Code, PlantNumber, Description, Type, Branch) VALUES ('GEN5', 'PL-77', 'Generator', 'Hire', 1)"_s);
        // Doubled quotes are SQL escapes, so the stored values are A'B% and P'1_. They contain
        // characters that are also LIKE wildcards.
        run(u"INSERT INTO Item (Code, PlantNumber, Description, Type, Branch) VALUES ('A''B%', 'P''1_', 'Odd one', 'Hire', 2)"_s);
        // A'BC and P'1X differ from the row above only where that row has a wildcard character, so
        // a search that treats % and _ as wildcards reaches both rows.
        run(u"INSERT INTO Item (Code, PlantNumber, Description, Type, Branch) VALUES ('A''BC', 'P''1X', 'Wider', 'Hire', 1)"_s);
        run(u"INSERT INTO TransactionHeader (InvoiceNum, PaymentDate, CustCode, MultiStoreCode) "
            u"VALUES ('IN000001', #14 March 2024#, 'ABC001', 'CPT')"_s);
        // Neither ZZZ999 nor NONE has a matching row, which gives the "Details not found" customer
        // and the empty branch.
        run(u"INSERT INTO TransactionHeader (InvoiceNum, PaymentDate, CustCode, MultiStoreCode) "
            u"VALUES ('IN000002', #15 March 2024#, 'ZZZ999', 'NONE')"_s);
        run(u"INSERT INTO TransactionHeader (InvoiceNum, PaymentDate, CustCode, MultiStoreCode) "
            u"VALUES ('CN000001', #13 March 2024#, 'ABC001', 'DBN')"_s);
        run(u"INSERT INTO SerialTracker (UserID, SerialNumber, TransDate, CustCode, InvNo) VALUES ("_s +
            QString::number(anne) + u", 'SN-1', #12 March 2024#, 'ABC001', 'IN000001')"_s);
        // User 9999 is not in Users, so the serial is still found but its user name stays empty.
        run(u"INSERT INTO SerialTracker (UserID, SerialNumber, TransDate, CustCode, InvNo) "
            u"VALUES (9999, 'SN-2', #12 March 2024#, 'ABC001', 'IN000002')"_s);
        // The three work orders all have BranchID 2 but differ in where they are shown. External
        // order 7 uses BranchID and gives Cape Town. Internal order 8 uses its transfers instead,
        // and internal order 9 has none, so its branch is empty.
        run(u"INSERT INTO WorkOrderHeader (Number, ItemID, Status, ItemDescription, WOType, BranchID) "
            u"VALUES (7, 'GEN5', 'Open', 'Generator', 'External', 2)"_s);
        run(u"INSERT INTO WorkOrderHeader (Number, ItemID, Status, ItemDescription, WOType, BranchID) "
            u"VALUES (8, 'GEN5', 'Closed', 'Generator', 'Internal', 2)"_s);
        run(u"INSERT INTO WorkOrderHeader (Number, ItemID, Status, ItemDescription, WOType, BranchID) "
            u"VALUES (9, 'GEN5', 'Open', 'Generator', 'Internal', 2)"_s);
        // Order 8 goes to branch 1 and then to branch 2. The expected branch is Durban, the first
        // transfer, so the order of these two inserts matters.
        run(u"INSERT INTO TransferHistory (WONumber, BranchTo) VALUES (8, 1)"_s);
        run(u"INSERT INTO TransferHistory (WONumber, BranchTo) VALUES (8, 2)"_s);
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
};

// A frame's labels on one row (captions at the top, values under them), left to right.
QStringList rowTexts(const QGroupBox* frame, bool captions)
{
    // Hidden labels are collected too, because findChildren does not look at visibility. A label
    // added to a frame therefore changes the expected lists even if it is never shown.
    std::vector<const QLabel*> labels;
    for (const QLabel* l : frame->findChildren<QLabel*>()) {
        // A label whose top is less than 20 pixels down counts as a caption and any other as a
        // value, so moving a row across that limit breaks the comparisons.
        if ((l->y() < 20) == captions)
            labels.push_back(l);
    }
    // findChildren does not return labels by position, so they are sorted by x to match the
    // expected lists.
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (const QLabel* l : labels)
        texts << l->text();
    return texts;
}

QStringList visibleViews(const frmSelectContractAll& w)
{
    QStringList names;
    // isHidden is used because isVisible would be false for every frame while the window itself
    // has not been shown. Names come out in the order of this list.
    for (const QGroupBox* f : {w.frameContractView, w.frameItemView, w.frameInvoiceView, w.framePlantNumberView, w.frameNoResult})
        if (!f->isHidden())
            names << f->objectName();
    return names;
}

// Goes through click() so that the handlers tied to choosing a kind run as they would for a user,
// before the search reads the text.
void search(frmSelectContractAll& w, QRadioButton* kind, const QString& text)
{
    kind->click();
    w.txtSearch->setText(text);
    w.btnSearch_Click();
}

// One search and its expected result. The button and the frame are held as pointers to members, so
// the table can be built before any window exists and is applied later with w.*c.kind.
struct Case {
    const char* name;
    QRadioButton* frmSelectContractAll::* kind;
    const char* text;
    QGroupBox* frmSelectContractAll::* view;
    QStringList captions;
    QStringList values;
};

} // namespace

TEST(SelectContractAll, EachKindFindsItsRecordAndShowsWhereItIs)
{
    Company company;
    using W = frmSelectContractAll;
    // Items and work orders share frameItemView, with the second caption switching between Plant
    // Number and Status. The table alternates between them so that a caption left over from the
    // previous search would show up.
    const QStringList item = {u"Item No."_s, u"Plant Number"_s, u"Description"_s, u"Type"_s, u"Branch"_s};
    const QStringList workOrder = {u"Item No."_s, u"Status"_s, u"Description"_s, u"Type"_s, u"Branch"_s};
    const QStringList invoice = {u"Date"_s, u"Cust #"_s, u"Customer"_s, u"Branch"_s};
    const QStringList serial = {u"Date"_s, u"Customer"_s, u"Serial #"_s, u"User"_s, u"Document"_s};
    // Run in order on one window: each search replaces the view the one before it left.
    const std::vector<Case> cases = {
        {"contract", &W::radContractSearch, "1001", &W::frameContractView,
         {u"Volume"_s, u"Contract"_s, u"Cust Code"_s, u"Customer"_s, u"Start Date"_s, u"Branch"_s},
         {u"1001"_s, u"501"_s, u"ABC001"_s, u"Acme Hire"_s, u"10/03/2024"_s, u"Cape Town, South Africa"_s}},
        {"contract without id, unknown branch", &W::radContractSearch, "1002", &W::frameContractView,
         {u"Volume"_s, u"Contract"_s, u"Cust Code"_s, u"Customer"_s, u"Start Date"_s, u"Branch"_s},
         {u"1002"_s, u""_s, u"ABC001"_s, u"Acme Hire"_s, u"11/03/2024"_s, u""_s}},
        {"external work order", &W::radWOSearch, "7", &W::frameItemView, workOrder,
         {u"GEN5"_s, u"Open"_s, u"Generator"_s, u"External"_s, u"Cape Town, South Africa"_s}},
        {"item after a work order", &W::radItemSearch, "gen5", &W::frameItemView, item,
         {u"GEN5"_s, u"PL-77"_s, u"Generator"_s, u"Hire"_s, u"Durban, South Africa"_s}},
        {"internal work order: first transfer", &W::radWOSearch, " 8 ", &W::frameItemView, workOrder,
         {u"GEN5"_s, u"Closed"_s, u"Generator"_s, u"Internal"_s, u"Durban, South Africa"_s}},
        {"internal work order never transferred", &W::radWOSearch, "9", &W::frameItemView, workOrder,
         {u"GEN5"_s, u"Open"_s, u"Generator"_s, u"Internal"_s, u""_s}},
        {"invoice", &W::radInvoiceSearch, "IN000001", &W::frameInvoiceView, QStringList{u"Inv No."_s} + invoice,
         {u"IN000001"_s, u"14/03/2024"_s, u"ABC001"_s, u"Acme Hire"_s, u"Cape Town, South Africa"_s}},
        {"invoice of an unknown customer and branch", &W::radInvoiceSearch, "IN000002", &W::frameInvoiceView,
         QStringList{u"Inv No."_s} + invoice, {u"IN000002"_s, u"15/03/2024"_s, u"ZZZ999"_s, u"Details not found"_s, u""_s}},
        {"credit note", &W::radCreditNoteSearch, "CN000001", &W::frameInvoiceView, QStringList{u"C/Note No."_s} + invoice,
         {u"CN000001"_s, u"13/03/2024"_s, u"ABC001"_s, u"Acme Hire"_s, u"Durban, South Africa"_s}},
        {"POS serial", &W::radPOSSerialSearch, "SN-1", &W::framePlantNumberView, serial,
         {u"12/03/2024"_s, u"ABC001"_s, u"SN-1"_s, u"Anne"_s, u"IN000001"_s}},
        {"POS serial of an unknown user", &W::radPOSSerialSearch, "SN-2", &W::framePlantNumberView, serial,
         {u"12/03/2024"_s, u"ABC001"_s, u"SN-2"_s, u""_s, u"IN000002"_s}},
        {"plant number after a serial", &W::radPlantNumberSearch, "PL-77", &W::framePlantNumberView,
         {u"Plant Number"_s, u"Item No."_s, u"Description"_s, u"Type"_s, u"Branch"_s},
         {u"PL-77"_s, u"GEN5"_s, u"Generator"_s, u"Hire"_s, u"Durban, South Africa"_s}},
    };
    frmSelectContractAll w;
    w.Form_Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        search(w, w.*c.kind, QString::fromUtf8(c.text));
        QGroupBox* view = w.*c.view;
        // Comparing the whole list also proves that the frame from the previous search was hidden.
        EXPECT_EQ(visibleViews(w), QStringList{view->objectName()});
        EXPECT_EQ(rowTexts(view, true), c.captions);
        EXPECT_EQ(rowTexts(view, false), c.values);
        // All result frames must land on the same spot, whichever one is shown.
        EXPECT_EQ(view->pos(), QPoint(8, 137));
    }
}

TEST(SelectContractAll, NothingFoundShowsNoResultsForEveryKind)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    // Starts with a hit, so that the first miss has a visible frame to replace.
    search(w, w.radItemSearch, u"GEN5"_s);
    ASSERT_EQ(visibleViews(w), QStringList{u"frameItemView"_s});
    for (QRadioButton* kind : {w.radContractSearch, w.radItemSearch, w.radInvoiceSearch, w.radPlantNumberSearch,
                               w.radCreditNoteSearch, w.radPOSSerialSearch, w.radWOSearch}) {
        SCOPED_TRACE(kind->objectName().toStdString());
        // 4242 is a valid number as well as valid text, and no inserted record of any kind has it.
        search(w, kind, u"4242"_s);
        EXPECT_EQ(visibleViews(w), QStringList{u"frameNoResult"_s});
        EXPECT_EQ(w.lblNoResult->text(), u"No Results Found"_s);
    }
}

TEST(SelectContractAll, QuotesMatchThemselvesAndTypedWildcardsWidenTheSearch)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    // Both A'B% and A'BC match, and A'BC is expected because C sorts after %.
    search(w, w.radItemSearch, u"A'B%"_s);   // the highest code beginning A'B
    EXPECT_EQ(rowTexts(w.frameItemView, false).mid(0, 3), (QStringList{u"A'BC"_s, u"P'1X"_s, u"Wider"_s}));
    search(w, w.radPlantNumberSearch, u"P'1_"_s);
    EXPECT_EQ(rowTexts(w.framePlantNumberView, false).mid(0, 2), (QStringList{u"P'1X"_s, u"A'BC"_s}));
    search(w, w.radInvoiceSearch, u"IN%"_s);   // the highest invoice number beginning IN
    EXPECT_EQ(rowTexts(w.frameInvoiceView, false).mid(0, 1), QStringList{u"IN000002"_s});
    // A quote cannot end the text early, and a malformed pattern finds nothing.
    for (QRadioButton* kind : {w.radInvoiceSearch, w.radItemSearch, w.radContractSearch}) {
        // Placed unescaped between two quotes, the first text would read '' OR ''='', which is
        // true for every row. The second opens a character range that is never closed.
        for (const QString& text : {u"' OR ''='"_s, u"[A-Z"_s}) {
            search(w, kind, text);
            EXPECT_EQ(visibleViews(w), QStringList{u"frameNoResult"_s}) << kind->objectName().toStdString() << ' '
                                                                         << text.toStdString();
        }
    }
}

TEST(SelectContractAll, WorkOrderNumberThatIsNoNumberIsSearchedAsZero)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    // No work order is numbered 0, so each text ends in no result. The second one begins with 7,
    // yet must not find order 7: the text counts as a number only as a whole.
    for (const QString& text : {u"abc"_s, u"7' OR 1=1"_s, u""_s}) {
        search(w, w.radWOSearch, text);
        // The replacement is visible to the user, since the search box itself is rewritten to 0.
        EXPECT_EQ(w.txtSearch->text(), u"0"_s);
        EXPECT_EQ(visibleViews(w), QStringList{u"frameNoResult"_s});
    }
}

TEST(SelectContractAll, EnterSearchesAndTheTextIsSelectedAfterwards)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    w.radInvoiceSearch->click();
    w.txtSearch->setText(u"IN000001"_s);
    // 13 is the Enter key. The search has to start from the key alone here, as btnSearch_Click is
    // not called.
    w.txtSearch->typeKey(13);
    EXPECT_EQ(w.txtSearch->text(), u"IN000001"_s);
    EXPECT_EQ(visibleViews(w), QStringList{u"frameInvoiceView"_s});
    EXPECT_EQ(w.txtSearch->selectedText(), u"IN000001"_s);
    EXPECT_EQ(w.lblInvNumH->text(), u"IN000001"_s);
}

TEST(SelectContractAll, FormatHintFollowsTheKind)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    EXPECT_TRUE(w.radContractSearch->isChecked());
    EXPECT_EQ(w.lblFormatH->text(), QString());
    w.radInvoiceSearch->click();
    EXPECT_EQ(w.lblFormatH->text(), u"Format As: IN000001"_s);
    w.radPOSSerialSearch->click();
    EXPECT_EQ(w.lblFormatH->text(), u"Format As: IN000001"_s);
    w.radCreditNoteSearch->click();
    EXPECT_EQ(w.lblFormatH->text(), u"Format as: CN000001"_s);
    // A search must leave the hint of the chosen kind in place.
    w.txtSearch->setText(u"CN000001"_s);
    w.btnSearch_Click();
    EXPECT_EQ(w.lblFormatH->text(), u"Format as: CN000001"_s);
    w.radWOSearch->click();
    w.txtSearch->setText(u"7"_s);
    w.btnSearch_Click();
    EXPECT_EQ(w.lblFormatH->text(), QString());
    // Invoice is chosen first so that there is a hint for the item kind to clear.
    w.radInvoiceSearch->click();
    w.radItemSearch->click();
    EXPECT_EQ(w.lblFormatH->text(), QString());
}

TEST(SelectContractAll, FromTheWorkOrderListOnlyWorkOrdersCanBeSearched)
{
    Company company;
    // Set inside the hook and checked at the end. Without it, a hook that never ran would skip all
    // its checks and the test would still pass.
    bool shown = false;
    // The hook has to be in place before ShowSelectContractAll is called, and it captures locals
    // by reference, so it must not run after this test returns.
    modalHook<frmSelectContractAll>() = [&](frmSelectContractAll& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), u"Select All Branches"_s);
        EXPECT_TRUE(w.FromWo);
        EXPECT_TRUE(w.radWOSearch->isChecked());
        EXPECT_FALSE(w.radContractSearch->isChecked());
        EXPECT_FALSE(w.radWOSearch->isHidden());
        for (const QRadioButton* other : {w.radContractSearch, w.radItemSearch, w.radInvoiceSearch,
                                          w.radPlantNumberSearch, w.radCreditNoteSearch, w.radPOSSerialSearch})
            EXPECT_TRUE(other->isHidden()) << other->objectName().toStdString();
        // Disabling the frame also disables the buttons in it, so the work order kind cannot be
        // changed. A click() on them would do nothing, which is why the search below sets only the
        // text.
        EXPECT_FALSE(w.frameMainSearch->isEnabled());
        EXPECT_EQ(w.frameMainSearch->geometry(), QRect(8, 40, 320, 44));
        EXPECT_EQ(w.radWOSearch->y(), 18);
        w.txtSearch->setText(u"7"_s);
        w.btnSearch_Click();
        EXPECT_EQ(w.lblItemTypeH->text(), u"External"_s);
        w.btnCancel->click();
        EXPECT_TRUE(w.isHidden());
    };
    ShowSelectContractAll(true);
    EXPECT_TRUE(shown);
}

TEST(SelectContractAll, FromTheToolbarEveryKindIsOffered)
{
    Company company;
    bool shown = false;
    modalHook<frmSelectContractAll>() = [&](frmSelectContractAll& w) {
        shown = true;
        EXPECT_FALSE(w.FromWo);
        EXPECT_TRUE(w.frameMainSearch->isEnabled());
        EXPECT_TRUE(w.radContractSearch->isChecked());
        // Walks whatever radio buttons the frame holds, so a kind added later is covered without a
        // change here.
        for (const QRadioButton* r : w.frameMainSearch->findChildren<QRadioButton*>())
            EXPECT_FALSE(r->isHidden()) << r->objectName().toStdString();
        // No search has run yet, so even the no-result frame must be hidden.
        EXPECT_TRUE(visibleViews(w).isEmpty());
    };
    ShowSelectContractAll(false);
    EXPECT_TRUE(shown);
}

TEST(SelectContractAll, OpensWholeWithinTheScreen)
{
    Company company;
    frmSelectContractAll w;
    w.Form_Load();
    test::checkFirstSize(w, u"frmSelectContractAll"_s);
}
