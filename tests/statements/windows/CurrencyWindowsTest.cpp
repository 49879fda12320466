/*
 * Works through the currency list window, the currency dialog and the exchange rate dialog, using
 * their buttons and boxes as a user would. Modal dialogs are driven by hooks: a test stores a
 * function for a dialog class, and it runs when a dialog of that class is opened, which may in
 * turn open another. Messages are scripted ahead of the step that raises them. Most results are
 * read back from the currency and rate tables, so the tests check what was saved and not only what
 * was shown.
 */
#include "statements/windows/frmAddCurrencyExchange.h"
#include "statements/windows/frmAddExchangeRate.h"
#include "statements/windows/frmSetupCurrencyExchange.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "statements/clsCurrencyExchange.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The clock is pinned to this day, and rates are dated relative to it, so the date a new rate
// proposes is known.
const QDate Today(2026, 3, 10);

class CurrencyWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        // Both tables start empty, since several tests compare their complete content.
        ExecuteCompanySql(u"DELETE FROM CurrencyExchange"_s);
        ExecuteCompanySql(u"DELETE FROM ExchangeRate"_s);
    }
    void TearDown() override
    {
        // A hook is kept per dialog class outside the fixture, so one left behind would drive that
        // dialog in the next test.
        modalHook<frmAddCurrencyExchange>() = nullptr;
        modalHook<frmAddExchangeRate>() = nullptr;
        clock::unpin();
    }
    static void currency(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES (?, ?, '$')"_s,
                          {Variant(code), Variant(description)});
    }
    // The sell rate is always 1 here; tests tell rates apart by date and buy rate.
    static void rate(const QString& code, const QDate& date, double buy)
    {
        ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate, SellRate) VALUES (?, ?, ?, 1)"_s,
                          {Variant(code), Variant(DateTime::fromDate(date)), Variant(buy)});
    }
    // Gives one string per record with its fields joined by a bar, in the order of the SELECT, so
    // a query for code, description and symbol yields "USD|US Dollar|$$".
    static QStringList stored(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << rs->field(i).value().toString();
            out << fields.join(u'|');
        }
        rs->close();
        return out;
    }
    // List rows are counted from 1. Text is the first column and SubItems(1) the second, here code
    // and description.
    static QStringList listed(const ListView& list)
    {
        QStringList out;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->Text() + u'|' + list.ListItems(i)->SubItems(1);
        return out;
    }
    // Sends each character as a key press, so that the checks made while typing take part, such as
    // the one that answers digits in a currency code with a message.
    static void type(TextBox& box, const QString& text)
    {
        for (const QChar c : text)
            box.typeKey(static_cast<std::int16_t>(c.unicode()));
    }
    // The row is selected before the signal goes out, so a handler that asks for the selected item
    // finds the clicked one.
    static void click(ListView& list, int row)
    {
        list.setSelectedItem(list.ListItems(row));
        Q_EMIT list.itemClicked(list.ListItems(row), 0);
    }
    // Loads the currency from the database, so its row has to be inserted before this is called.
    static std::shared_ptr<clsCurrencyExchange> stock(const QString& code)
    {
        auto c = std::make_shared<clsCurrencyExchange>();
        c->LoadFromId(code);
        return c;
    }
};

TEST_F(CurrencyWindowsTest, ANewCurrencyIsTypedUpperCaseAndSavedUnderItsCode)
{
    currency(u"GBP"_s, u"Pound"_s);
    frmSetupCurrencyExchange w;
    // The hook has to be in place before btnAddNew_Click, because that call opens the dialog the
    // hook acts in.
    modalHook<frmAddCurrencyExchange>() = [](frmAddCurrencyExchange& d) {
        EXPECT_EQ(d.windowTitle(), u"Add Foreign Currency"_s);
        EXPECT_FALSE(d.txtCode->Locked());
        // Four keys are typed and the fourth is dropped, leaving USD.
        type(*d.txtCode, u"usdx"_s);
        EXPECT_EQ(d.txtCode->text(), u"USD"_s) << "upper case, no more than three";
        // Exchange rates belong to a stored currency, so the dialog refuses to add one before its
        // first save.
        test::prompts().expectMsgBox("Please Save Before Adding Exchange Rate").withTitle("Roomstack");
        d.btnAddER_Click();
        d.txtDescription->setText(u"US Dollar"_s);
        d.txtSymbol->setText(u"$$$"_s);
        EXPECT_EQ(d.txtSymbol->text(), u"$$"_s) << "a symbol holds two characters";
        d.btnAccept_Click();
    };
    w.btnAddNew_Click();
    EXPECT_EQ(stored(u"SELECT * FROM CurrencyExchange WHERE CurrencyCode = 'USD'"_s), QStringList{u"USD|US Dollar|$$"_s});
    // Stops the test if no currency is current, as the next line follows the pointer.
    ASSERT_TRUE(w.Current());
    EXPECT_EQ(w.Current()->CurrencyCode(), u"USD"_s);
    EXPECT_EQ(w.txtCode->text(), u"USD"_s) << "the new currency is the one shown";
    EXPECT_EQ(w.lvCurrencyExchange->SelectedItem()->Text(), u"USD"_s);
}

// Accept checks one thing at a time: code, description, symbol, then whether the code is taken.
// The test fills in each missing field after its message, so the next Accept gets one step
// further.
TEST_F(CurrencyWindowsTest, AcceptRefusesMissingFieldsAndATakenCodeButNotANumericOne)
{
    currency(u"GBP"_s, u"Pound"_s);
    frmAddCurrencyExchange d;
    modalHook<frmAddCurrencyExchange>() = [](frmAddCurrencyExchange& dialog) {
        test::prompts().expectMsgBox("Currency Code Required").withTitle("Roomstack");
        dialog.btnAccept_Click();
        // Typed in two goes to make GBP in upper case, the code already stored.
        type(*dialog.txtCode, u"gb"_s);
        type(*dialog.txtCode, u"p"_s);
        test::prompts().expectMsgBox("Currency Description Required").withTitle("Roomstack");
        dialog.btnAccept_Click();
        dialog.txtDescription->setText(u"Pound again"_s);
        test::prompts().expectMsgBox("Currency Symbol Required").withTitle("Roomstack");
        dialog.btnAccept_Click();
        dialog.txtSymbol->setText(u"L"_s);
        test::prompts().expectMsgBox("A Currency with the specified code already exists.");
        dialog.btnAccept_Click();
        dialog.txtCode->clear();
        // A digit brings up the message at each key press but still stays in the box, so after two
        // messages it holds 12, and Accept then saves that code.
        test::prompts().expectMsgBox("Non-Numerical value required!").withTitle("Roomstack");
        type(*dialog.txtCode, u"1"_s);
        test::prompts().expectMsgBox("Non-Numerical value required!").withTitle("Roomstack");
        type(*dialog.txtCode, u"2"_s);
        EXPECT_EQ(dialog.txtCode->text(), u"12"_s);
        dialog.btnAccept_Click();
    };
    const auto saved = d.AddNew();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrencyCode(), u"12"_s);
    EXPECT_EQ(stored(u"SELECT CurrencyCode FROM CurrencyExchange ORDER BY CurrencyCode"_s),
              (QStringList{u"12"_s, u"GBP"_s}));
}

// EUR is free while it is typed; the row is inserted just before Accept, as if another user had
// been quicker. The save has to notice this itself, leave the other row as it is and keep the
// dialog open.
TEST_F(CurrencyWindowsTest, ACodeStoredWhileTheDialogWasOpenIsRefusedInsideTheSave)
{
    frmAddCurrencyExchange d;
    modalHook<frmAddCurrencyExchange>() = [](frmAddCurrencyExchange& dialog) {
        type(*dialog.txtCode, u"eur"_s);
        dialog.txtDescription->setText(u"Euro"_s);
        dialog.txtSymbol->setText(u"E"_s);
        currency(u"EUR"_s, u"Another workstation's"_s);
        test::prompts().expectMsgBox("A Currency with the specified code already exists.");
        dialog.btnAccept_Click();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "the dialog stays open";
        // The refused Accept did not end the dialog, so it is cancelled here, and AddNew then
        // returns nothing.
        dialog.btnCancel_Click();
    };
    EXPECT_FALSE(d.AddNew());
    EXPECT_EQ(stored(u"SELECT Description FROM CurrencyExchange"_s), QStringList{u"Another workstation's"_s});
}

// Two hooks work together: the currency dialog's hook presses the button that opens the rate
// dialog, and the rate dialog's hook fills that in and accepts.
TEST_F(CurrencyWindowsTest, AStoredCurrencyKeepsItsCodeAndItsRatesAreAddedEditedAndRemoved)
{
    currency(u"USD"_s, u"Dollar"_s);
    rate(u"USD"_s, Today.addDays(-1), 17.5);
    frmAddCurrencyExchange d;
    modalHook<frmAddExchangeRate>() = [](frmAddExchangeRate& r) {
        EXPECT_EQ(r.windowTitle(), u"Add Exchange Rate"_s);
        EXPECT_EQ(r.txtCurrencyCode->text(), u"USD"_s);
        EXPECT_EQ(r.dpRateDate->date(), Today);
        // A new rate starts out with six decimals, but what is entered is later listed as typed,
        // 18.25 and not 18.250000.
        EXPECT_EQ(r.txtBuyRate->text(), u"0.000000"_s);
        r.txtBuyRate->setText(u"18.25"_s);
        r.txtSellRate->setText(u"0.0548"_s);
        r.btnAccept_Click();
    };
    modalHook<frmAddCurrencyExchange>() = [](frmAddCurrencyExchange& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Edit Foreign Currency"_s);
        EXPECT_TRUE(dialog.txtCode->Locked());
        ASSERT_EQ(dialog.lvExchangeRate->ListItemCount(), 1);
        dialog.btnAddER_Click();
        ASSERT_EQ(dialog.lvExchangeRate->ListItemCount(), 2);
        // The list runs from the newest date down, so today's rate is row 1 and yesterday's 17.5
        // moves to row 2.
        const ListItem* newest = dialog.lvExchangeRate->ListItems(1);
        EXPECT_EQ(newest->SubItems(1), u"18.25"_s);
        EXPECT_EQ(newest->SubItems(2), u"0.0548"_s);
        EXPECT_EQ(newest->SubItems(3), u"10/03/2026"_s);

        click(*dialog.lvExchangeRate, 2);
        EXPECT_TRUE(dialog.btnRemoveER->isEnabled());
        test::prompts().expectMsgBox("Remove Exchange Rate?").withTitle("Roomstack").answer(ui::vbNo);
        // Answering No keeps the rate but also gives up the selection: both buttons go grey, and
        // the row has to be clicked again before the second try.
        dialog.btnRemoveER_Click();
        EXPECT_EQ(dialog.lvExchangeRate->ListItemCount(), 2);
        EXPECT_FALSE(dialog.btnRemoveER->isEnabled());
        EXPECT_FALSE(dialog.btnEditER->isEnabled());
        click(*dialog.lvExchangeRate, 2);
        test::prompts().expectMsgBox("Remove Exchange Rate?").answer(ui::vbYes);
        dialog.btnRemoveER_Click();
        EXPECT_EQ(dialog.lvExchangeRate->ListItemCount(), 1);
        dialog.txtDescription->setText(u"US Dollar"_s);
        dialog.btnAccept_Click();
    };
    EXPECT_TRUE(d.EditCurrencyExchange(stock(u"USD"_s)));
    // Only the rate added today is left, which shows that row 2, yesterday's rate, was the one
    // removed.
    EXPECT_EQ(stored(u"SELECT FCCode, BuyRate FROM ExchangeRate"_s), QStringList{u"USD|18.25"_s});
    EXPECT_EQ(stored(u"SELECT Description FROM CurrencyExchange"_s), QStringList{u"US Dollar"_s});
}

TEST_F(CurrencyWindowsTest, TheRateDialogRefusesARateThatIsNotANumber)
{
    currency(u"USD"_s, u"Dollar"_s);
    frmAddExchangeRate r;
    // The currency is assigned before Form_Load, which is called by hand because the dialog is
    // never opened here and needs the currency to fill its boxes.
    r.CurrencyExchange = stock(u"USD"_s);
    r.Form_Load();
    test::prompts().expectMsgBox("Numerical value required!").withTitle("Roomstack");
    // The message appears as soon as the text changes and again on Accept, so two are scripted;
    // nothing is stored until the text is a number.
    r.txtSellRate->setText(u"-"_s);
    test::prompts().expectMsgBox("Numerical value required!").withTitle("Roomstack");
    r.btnAccept_Click();
    EXPECT_TRUE(stored(u"SELECT ERID FROM ExchangeRate"_s).isEmpty());
    r.txtSellRate->setText(u"2"_s);
    r.btnAccept_Click();
    EXPECT_FALSE(r.CancelTrans);
    // The buy rate was never touched and is stored as 0, so the row reads "0|2".
    EXPECT_EQ(stored(u"SELECT BuyRate, SellRate FROM ExchangeRate"_s), QStringList{u"0|2"_s});
}

// The number of a rate is noted and its row then deleted, so the dialog opens for a rate that no
// longer exists. It still calls itself an edit, but shows today's date, an empty code and a rate
// of 0.
TEST_F(CurrencyWindowsTest, ARateDeletedElsewhereIsStoredAsANewRateAndCancelWritesNothing)
{
    currency(u"USD"_s, u"Dollar"_s);
    rate(u"USD"_s, Today.addDays(-3), 5);
    const int id = stored(u"SELECT ERID FROM ExchangeRate"_s).at(0).toInt();
    ExecuteCompanySql(u"DELETE FROM ExchangeRate"_s);
    frmAddExchangeRate r;
    r.CurrencyExchange = stock(u"USD"_s);
    r.Id = id;
    r.Form_Load();
    EXPECT_EQ(r.windowTitle(), u"Edit Exchange Rate"_s);
    EXPECT_EQ(r.txtCurrencyCode->text(), QString());
    EXPECT_EQ(r.dpRateDate->date(), Today);
    EXPECT_EQ(r.txtBuyRate->text(), u"0"_s);
    r.btnAccept_Click();
    // The code box was empty, yet the new row carries USD, so the code does not come from that
    // box.
    EXPECT_EQ(stored(u"SELECT FCCode FROM ExchangeRate"_s), QStringList{u"USD"_s});

    frmAddExchangeRate cancelled;
    cancelled.CurrencyExchange = stock(u"USD"_s);
    cancelled.Form_Load();
    cancelled.btnCancel_Click();
    EXPECT_TRUE(cancelled.CancelTrans);
    // The one row is the rate saved above; the cancelled dialog added none.
    EXPECT_EQ(stored(u"SELECT FCCode FROM ExchangeRate"_s).size(), 1);
}

TEST_F(CurrencyWindowsTest, ACurrencyACustomerIsBilledInIsNotDeletedAndAnUnusedOneGoesWithItsRates)
{
    currency(u"AAA"_s, u"First"_s);
    // The apostrophe would end a quoted text early if the code were put into a statement as it
    // stands, so this currency tests the queries for its rates and its deletion.
    currency(u"B'B"_s, u"Second"_s);
    currency(u"CCC"_s, u"Third"_s);
    rate(u"B'B"_s, Today, 1);
    rate(u"B'B"_s, Today.addDays(-1), 2);
    // The customer holds the code in lower case, and it still has to count as a link to AAA.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, FCCode) VALUES ('C1', 'One', 'aaa')"_s);
    frmSetupCurrencyExchange w;
    EXPECT_EQ(listed(*w.lvCurrencyExchange), (QStringList{u"AAA|First"_s, u"B'B|Second"_s, u"CCC|Third"_s}));
    EXPECT_EQ(w.txtCode->text(), u"AAA"_s) << "the first currency is shown";
    EXPECT_TRUE(w.btnDelete->isEnabled());

    // A currency in use is refused at once, without the question whether to delete it.
    test::prompts()
        .expectMsgBox("The selected Currency cannot be deleted due to it already being linked to a Customer.")
        .withTitle("Delete Cannnot Continue");
    w.btnDelete_Click();

    click(*w.lvCurrencyExchange, 2);
    test::prompts().expectMsgBox("Are you sure you want to delete this entry ?").withTitle("Confirm Deletion").answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(w.lvCurrencyExchange->ListItemCount(), 3);
    test::prompts().expectMsgBox("Are you sure you want to delete this entry ?").answer(ui::vbYes);
    w.btnDelete_Click();
    // Deleting the second currency takes both of its rates along and leaves nothing selected: the
    // code box is empty and editing is disabled until another row is clicked.
    EXPECT_EQ(listed(*w.lvCurrencyExchange), (QStringList{u"AAA|First"_s, u"CCC|Third"_s}));
    EXPECT_TRUE(stored(u"SELECT ERID FROM ExchangeRate"_s).isEmpty());
    EXPECT_FALSE(w.btnEdit->isEnabled());
    EXPECT_EQ(w.txtCode->text(), QString());

    // CCC has moved up from row 3 to row 2. Both the text shown and the dialog opened by Edit have
    // to follow the new position and not the deleted currency that stood there.
    click(*w.lvCurrencyExchange, 2);
    EXPECT_EQ(w.txtDescription->text(), u"Third"_s);
    modalHook<frmAddCurrencyExchange>() = [](frmAddCurrencyExchange& d) {
        EXPECT_EQ(d.txtCode->text(), u"CCC"_s) << "the item now second stands for the third currency";
        d.btnCancel_Click();
    };
    w.btnEdit_Click();
}

// The size of each window is checked under its own name. Only the rate dialog has Form_Load called
// by hand first, as in the other tests that use it directly.
TEST_F(CurrencyWindowsTest, TheWindowsFitTheirContent)
{
    currency(u"USD"_s, u"Dollar"_s);
    frmSetupCurrencyExchange w;
    test::checkFirstSize(w, u"frmSetupCurrencyExchange"_s);
    frmAddCurrencyExchange d;
    test::checkFirstSize(d, u"frmAddCurrencyExchange"_s);
    frmAddExchangeRate r;
    r.Form_Load();
    test::checkFirstSize(r, u"frmAddExchangeRate"_s);
}

} // namespace
} // namespace qb
