/*
 * Drives the accommodation payments window through its own handlers against a test database: an
 * account is loaded, amounts are allocated on the bookings grid, and accepting writes the receipt.
 * The fixture pins the clock, replaces the report preview and sets the business type, which the
 * window reads while it opens. Helpers set the widgets and then call the handlers directly,
 * because the window is not shown and no focus or mouse events reach it. Results are checked in
 * three places: the grid's cells, the window's model and the database rows. Message boxes and
 * modal dialogs are answered by prompts and hooks that have to be in place before the call that
 * raises them.
 */
#include "pos/windows/frmPOSAccomPayments.h"

#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ListView.h"
#include "controls/frmInput.h"
#include "controls/frmSelectAgent.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/AccommodationPayment.h"
#include "pos/ReceiptRecordsFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace qb::test {
namespace {

// Ann on the open shift SFT00003; receipts go to the screen and are kept as text.
class AccomPaymentsWindowTest : public ReceiptRecordsFixture {
protected:
    // The business type, the pinned clock and the previewer are process-wide, so whatever is set
    // here has to be undone in TearDown or it would leak into the next test.
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        BusinessType() = business::EquipmentHire;
        clock::pin(DateTime::fromDate(QDate(2026, 3, 31), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('T1', 'Flat 1'), ('U1', 'a'), ('U2', 'b'), "
                          "('U3', 'c')"_s);
        // Joins the texts of a slip's pages into one string, so a test can search a whole slip at
        // once.
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts().join(u'|'); });
    }
    void TearDown() override
    {
        // The previewer captures this fixture, so it has to go before the fixture does. The modal
        // hooks are cleared here too, because some tests set them with lambdas that refer to their
        // own locals.
        report::setPreviewer({});
        modalHook<frmInput>() = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        BusinessType() = m_business;
        clock::unpin();
        ReceiptRecordsFixture::TearDown();
    }
    // Builds a new window on each call. The parameter and the business type have to be set before
    // this point, as they decide what Form_Load shows. Form_Activate is not called, so the check
    // for an open shift does not run here.
    void open(bool detailedOpenItem = false)
    {
        Parameters()->setDetailedOpenItem(detailedOpenItem);
        w = std::make_unique<frmPOSAccomPayments>();
        w->Form_Load();
    }
    // The account as the pick list leaves it, in reservation mode.
    void load(const char* number, const char* customer = "ACME")
    {
        // setChecked does not emit clicked(), so the handler is called by hand. It also has to
        // come before the texts are set, because a change of mode empties the window.
        w->radReservation->setChecked(true);
        w->radReservation_Click();
        w->txtSearchNumber->setText(QString::fromUtf8(number));
        w->txtCustCode->setText(QString::fromUtf8(customer));
        w->LoadAccount();
    }
    // Joins a row's cells from column 1 on, leaving out column 0. Empty cells at the end are cut
    // off, so views with fewer columns give short texts such as "REC00007|100.00".
    QString cells(int row) const
    {
        QStringList out;
        for (int c = 1; c < w->fgBookings->Cols(); ++c)
            out << w->fgBookings->TextMatrix(row, c);
        while (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out.join(u'|');
    }
    void doubleClick(int row)
    {
        w->fgBookings->setSelectedRow(row);
        w->fgBookings_DblClick();
    }
    // Received first, then the amount typed over the selected row's allocation and committed.
    void allocate(int row, const char* received, const char* amount)
    {
        // The order matters: the received amount is the limit for what can be allocated, and the
        // double click opens the edit box on the row before its text is set. Validate checks the
        // amount and LostFocus ends the edit, as leaving the box would.
        w->txtPaymentReceived->setText(QString::fromUtf8(received));
        doubleClick(row);
        w->txtAllocatedAmount->setText(QString::fromUtf8(amount));
        w->txtAllocatedAmount_Validate();
        w->txtAllocatedAmount_LostFocus();
    }

    std::unique_ptr<frmPOSAccomPayments> w;
    QStringList m_slips;
    // Read when the fixture is constructed, before SetUp changes the business type, so TearDown
    // can put the earlier value back.
    std::int32_t m_business = BusinessType();
};

TEST_F(AccomPaymentsWindowTest, ItemsAreShownOneAtATimeWithTheLastBookingChosen)
{
    BusinessType() = business::SelfStorage;
    // Four bookings on three items, inserted with U3 first. The window must show U1, U2 and U3 in
    // that order, so the items follow their code and not the booking number.
    insertContractBooking(1, "U3", "ACME", "100", 0, "A");
    insertContractBooking(2, "U1", "ACME", "100", 0, "A");
    insertContractBooking(3, "U2", "ACME", "100", 0, "A");
    insertContractBooking(4, "U1", "ACME", "50", 0, "A");
    received(4, "80");
    open();
    load("0");
    EXPECT_EQ(w->lblItemDescription->text(), u"U1 - a"_s);
    // The heading row and the two bookings of U1, numbers 2 and 4. The last one is chosen, so row
    // 2 is selected.
    EXPECT_EQ(w->fgBookings->Rows(), 3);
    EXPECT_EQ(cells(2), u"4|0.00|80.00|50.00|03/2026"_s);
    EXPECT_EQ(w->cboBookings->currentText(), u"4"_s);
    EXPECT_EQ(w->fgBookings->SelectedRow(), 2);
    // The total covers the three items, not just the one on show: 100 + 100 + 100 + 50 is 350,
    // less the 80 received. The 30 paid too much on booking 4 lowers the total; without it the due
    // would be 300.
    EXPECT_EQ(w->txtPaymentDue->text(), u"270.00"_s);
    EXPECT_TRUE(w->txtPaymentReceived->isEnabled());
    EXPECT_FALSE(w->btnAccept->isEnabled());

    // Gives the two arrows as digits, back first: "01" is the first item, "10" the last, and "00"
    // means there is nothing to move between.
    const auto arrows = [this] { return QString::number(w->btnItemBack->isEnabled()) + QString::number(w->btnItemForward->isEnabled()); };
    EXPECT_EQ(arrows(), u"01"_s);
    w->btnItemForward_Click();
    EXPECT_EQ(arrows(), u"11"_s);
    EXPECT_EQ(w->lblItemDescription->text(), u"U2 - b"_s);
    w->btnItemForward_Click();
    EXPECT_EQ(arrows(), u"10"_s);
    EXPECT_EQ(w->cboBookings->count(), 1);

    // A new mode empties the window; the model waits for the next load.
    w->radContract->setChecked(true);
    w->radContract_Click();
    EXPECT_TRUE(w->txtCustCode->text().isEmpty());
    EXPECT_EQ(w->fgBookings->Rows(), 1);
    EXPECT_EQ(w->cboBookings->count(), 0);
    // An emptied window shows a bare dash. A load that finds nothing shows " - ", the item code
    // and description both being empty around the separator.
    EXPECT_EQ(w->lblItemDescription->text(), u"-"_s);
    EXPECT_FALSE(w->txtPaymentReceived->isEnabled());

    load("0", "NOBODY");
    EXPECT_EQ(w->lblItemDescription->text(), u" - "_s);
    EXPECT_EQ(w->fgBookings->Rows(), 1);
    EXPECT_EQ(arrows(), u"00"_s);
    EXPECT_EQ(w->txtPaymentDue->text(), u"0.00"_s);
    // A load that works but finds no booking still enables the received box, unlike a load that
    // fails.
    EXPECT_TRUE(w->txtPaymentReceived->isEnabled());
}

TEST_F(AccomPaymentsWindowTest, ChargesAndReceiptsViewsAndTheWayBack)
{
    // A rent of 500 with charges of 200 and 100 makes 800 for the booking. Of the 100 received, 30
    // is matched to charge A, which leaves 70 for the rent.
    booking(1, "500", "29 February 2024", {{"A", "200"}, {"B", "100"}});
    ExecuteCompanySql(u"UPDATE ReservationAdditionalCosts SET Type = 1 WHERE RateCode = 'B'"_s);
    received(1, "100", "REC00007");
    chargePaid(1, "A", "30");
    open(true);
    EXPECT_TRUE(w->mnuDetails->isVisible());
    load("1");
    doubleClick(1);
    ASSERT_EQ(w->GridView(), gridview::Charges);
    // The columns after the name are allocated, received, still owed and full amount: 100 - 30
    // gives 70 received on the rent, and 500 - 70 leaves 430.
    EXPECT_EQ(cells(2), u"T1|0.00|70.00|430.00|500.00"_s);   // the rent received less the charges' part
    EXPECT_EQ(cells(3), u"A|0.00|30.00|170.00|200.00"_s);
    EXPECT_EQ(cells(4), u"Remark|0.00|0.00|100.00|100.00"_s);
    allocate(3, "200", "170");
    // The allocation changes its own column only. The 170 still owed stays as it is, since nothing
    // has been saved yet.
    EXPECT_EQ(cells(3), u"A|170.00|30.00|170.00|200.00"_s);
    EXPECT_EQ(w->Model().Items[0].Bookings[0].AllocatedTotal, money("170"));
    // Row 1 of the charges view leads back to the bookings, where the 170 allocated to the charge
    // appears as the booking's allocation.
    doubleClick(1);
    EXPECT_EQ(w->GridView(), gridview::Bookings);
    EXPECT_EQ(cells(1), u"1|170.00|100.00|800.00|03/2026"_s);

    // A right click on a booking opens the menu; in the charges view it opens none.
    int menus = 0;
    // The hook is called in place of the popup menu, which would otherwise wait for a choice. The
    // press hands over the button and the item click the row, so a right click needs both calls.
    w->popupHook = [&menus](QMenu&) { ++menus; };
    w->fgBookings_MouseDown(2);
    w->fgBookings_ItemClick(1);
    EXPECT_EQ(menus, 1);
    w->mnuReceipts_Click();
    EXPECT_EQ(w->GridView(), gridview::Receipts);
    EXPECT_EQ(cells(2), u"REC00007|100.00"_s);
    w->mnuDetails_Click();
    w->fgBookings_MouseDown(2);
    w->fgBookings_ItemClick(2);
    EXPECT_EQ(menus, 1);

    // Without detailed open items an arrears booking shows its receipts, a paid one takes nothing.
    ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, Amount) VALUES (1, 50)"_s);
    // A new window is needed because the setting is read on opening. The booking and its receipts
    // are still in the database.
    open(false);
    EXPECT_FALSE(w->mnuDetails->isVisible());
    load("1");
    doubleClick(1);
    EXPECT_EQ(w->GridView(), gridview::Receipts);
    ExecuteCompanySql(u"DELETE FROM Arrears"_s);
    // Puts the receipt at 800, the booking's full amount, so nothing is owed. With the arrears row
    // gone too, the double click neither changes the view nor opens the edit box.
    ExecuteCompanySql(u"UPDATE BookingReceiptMatch SET Amount = 800"_s);
    load("1");
    doubleClick(1);
    EXPECT_EQ(w->GridView(), gridview::Bookings);
    // The window is not shown, so isVisible() would be false for any child. isVisibleTo asks
    // whether the box would appear if the window did.
    EXPECT_FALSE(w->txtAllocatedAmount->isVisibleTo(w.get()));
}

TEST_F(AccomPaymentsWindowTest, AnAllocatedPaymentIsSavedPrintedAndTheWindowEmptied)
{
    booking(1, "100");
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('ACME', 30, 99)"_s);
    open();
    load("1");
    EXPECT_EQ(w->txtUnallocatedAmount->text(), u"30.00"_s);

    // One cent above what the booking owes is refused and never stored.
    allocate(1, "150", "100.01");
    EXPECT_EQ(w->Model().TotalAllocated, Currency());
    EXPECT_FALSE(w->btnAccept->isEnabled());
    EXPECT_EQ(cells(1).section(u'|', 1, 1), u"0.00"_s);

    w->txtPaymentReceived->setText(u"150"_s);
    doubleClick(1);
    ASSERT_TRUE(w->txtAllocatedAmount->isVisibleTo(w.get()));
    w->txtAllocatedAmount->setText(u"100"_s);
    // Change and the accept button follow the text while it is typed, before Validate runs: 150
    // received less 100 allocated is 50.
    EXPECT_EQ(w->txtChange->text(), u"50.00"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    w->txtAllocatedAmount_Validate();
    w->txtAllocatedAmount_LostFocus();
    EXPECT_EQ(cells(1).section(u'|', 1, 1), u"100.00"_s);

    // Received below the allocation is put back to it.
    w->txtPaymentReceived->setText(u"80"_s);
    prompts().expectMsgBox(u"Payment received cannot be less than amount allocated."_s).withTitle(u"Quellbay"_s);
    // The handler returns true although the amount was wrong, because it has corrected the text
    // itself and the focus may move on.
    EXPECT_TRUE(w->txtPaymentReceived_Validate());
    EXPECT_EQ(w->txtPaymentReceived->text(), u"100.00"_s);
    EXPECT_EQ(w->txtChange->text(), u"0.00"_s);

    // 20.00 of the funds taken into the payment: 120.00 received, 20.00 change given.
    modalHook<frmInput>() = [](frmInput& input) {
        EXPECT_EQ(input.Max(), money("30"));
        input.setText(u"20"_s);
    };
    w->btnUnallocatedAmountDown_Click();
    EXPECT_EQ(w->txtUnallocatedAmount->text(), u"10.00"_s);
    EXPECT_EQ(w->txtPaymentReceived->text(), u"120.00"_s);
    EXPECT_EQ(w->txtChange->text(), u"20.00"_s);
    // With the box ticked, the 20 left over is saved as change given.
    w->chkChange->setChecked(true);

    // Accepting raises both boxes while it runs, so they have to be queued first.
    prompts().expectMsgBox(u"Print failed."_s);
    prompts().expectMsgBox(Captions()->CustomerCaption() + u" change : 20.00"_s).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    const QString doc = w->DocumentNumber();
    // The save writes two headers under one document number: one for the 100 allocated with 20 of
    // change, and one for minus 20.
    EXPECT_EQ(rows(u"SELECT TransactionType, DocumentNum, Price1, ChangeAmount FROM TransactionHeader "
                   "WHERE ShiftNumber = 'SFT00003' ORDER BY ID"_s),
              (QStringList{u"1|"_s + doc + u"|100|20"_s, u"8|"_s + doc + u"|-20|0"_s}));
    // The booking is matched with the 100 allocated to it, not with the 120 received.
    EXPECT_EQ(rows(u"SELECT ResNum, Amount FROM BookingReceiptMatch"_s), QStringList{u"1|100"_s});
    EXPECT_EQ(status(1), u"B"_s);
    ASSERT_EQ(m_slips.size(), 1);
    EXPECT_TRUE(m_slips[0].contains(doc));
    // The window stays open after a save but is emptied for the next customer.
    EXPECT_TRUE(w->txtCustCode->text().isEmpty());
    EXPECT_EQ(w->fgBookings->Rows(), 1);
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(AccomPaymentsWindowTest, ABookingPaidMeanwhileIsToldAndReadAgain)
{
    booking(1, "100");
    open();
    load("1");
    allocate(1, "100", "100");
    // Booked after the load, so the window still believes that 100 is owed. Accepting has to
    // compare its figures with the database before it writes.
    received(1, "40", "REC00009");   // another workstation took 40.00 meanwhile
    prompts().expectMsgBox(AccommodationPayment::PaidMeanwhileMessage(1));
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00003'"_s), 0);
    // After the refusal the account is loaded again: 40 shows as received, 60 is due, and the
    // earlier allocation of 100 is dropped because it would now be too much.
    EXPECT_EQ(cells(1), u"1|0.00|40.00|100.00|03/2026"_s);
    EXPECT_EQ(w->Model().TotalAllocated, Currency());
    EXPECT_EQ(w->txtPaymentDue->text(), u"60.00"_s);
}

TEST_F(AccomPaymentsWindowTest, ALoadThatFailsShowsTheErrorAndOffersNothing)
{
    booking(1, "100");
    // Makes a query of the load fail partway. The error must name the table, and no half-read
    // account may be left to take money on.
    ExecuteCompanySql(u"DROP TABLE CreditNoteHistory"_s);
    open();
    prompts().expectMsgBox(ui::TextMatch::contains(u"CreditNoteHistory"_s));
    load("1");
    EXPECT_EQ(w->Model().PayableItemCount(), 0);
    EXPECT_EQ(w->fgBookings->Rows(), 1);
    EXPECT_EQ(w->cboBookings->count(), 0);
    EXPECT_FALSE(w->txtPaymentReceived->isEnabled());
}

TEST_F(AccomPaymentsWindowTest, ThePickedRowIsReadByTheLayoutOfItsList)
{
    // The booking number, customer code and name stand in different columns in each layout. In the
    // first the customer comes after a date, in the second right after the number, and in the
    // contract lists the number comes first. Contract numbers are padded, so "000042" has to
    // arrive as "42".
    const struct {
        std::int32_t type;
        bool reservation;
        QStringList row;
        const char* number;
    } cases[] = {
        {business::SelfStorage, true, {u"U1"_s, u"12"_s, u"31/03/2026"_s, u"ACME"_s, u"Acme Ltd"_s}, "12"},
        {business::PropertyManagement, true, {u"T1"_s, u"12"_s, u"ACME"_s, u"Acme Ltd"_s, u"800101"_s, u"Pat"_s}, "12"},
        {business::EquipmentHire, false, {u"000042"_s, u"ACME"_s, u"Acme Ltd"_s, u"INV1"_s}, "42"},
        {business::SelfStorage, false, {u"000042"_s, u"ACME"_s, u"Acme Ltd"_s, u"INV1"_s}, "42"},
    };
    for (const auto& c : cases) {
        BusinessType() = c.type;
        open();
        (c.reservation ? w->radReservation : w->radContract)->click();
        modalHook<frmSelectAgent>() = [&c](frmSelectAgent& list) {
            // Replaces whatever the list has loaded with the one row under test. Column 0 is the
            // item's own text, so the sub-items start at 1.
            list.lvAgents->ClearListItems();
            ListItem* item = list.lvAgents->AddListItem(c.row[0]);
            for (int k = 1; k < c.row.size(); ++k)
                item->setSubItems(k, c.row[k]);
            list.lvAgents->setSelectedItem(item);
            list.btnAccept_Click();
        };
        w->btnSearchBrowse_Click();
        EXPECT_EQ(w->txtSearchNumber->text(), QString::fromUtf8(c.number)) << c.type;
        EXPECT_EQ(w->txtCustCode->text(), u"ACME"_s) << c.type;
        EXPECT_EQ(w->txtCustDesc->text(), u"Acme Ltd"_s) << c.type;
        EXPECT_TRUE(w->txtPaymentReceived->isEnabled()) << c.type;
    }
}

TEST_F(AccomPaymentsWindowTest, BusinessTypeDecidesPrePaymentsAndTheReservationMode)
{
    const struct {
        std::int32_t type;
        bool prePayments;
        bool reservation;
    } cases[] = {{business::EquipmentHire, false, true},
                 {business::SelfStorage, true, true},
                 {business::PropertyManagement, true, true},
                 {business::ContractManagement, false, false}};
    for (const auto& c : cases) {
        BusinessType() = c.type;
        open();
        // isHidden tells whether the button itself was hidden, which can be asked although the
        // window is not shown.
        EXPECT_EQ(!w->cmdPrePayments->isHidden(), c.prePayments) << c.type;
        EXPECT_EQ(!w->radReservation->isHidden(), c.reservation) << c.type;
    }
}

TEST_F(AccomPaymentsWindowTest, WithoutAnOpenShiftTheWindowWarnsAndCloses)
{
    // Opening still works without a shift. The check is made in Form_Activate, which warns,
    // returns false and ends the dialog as rejected.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    open();
    prompts().expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further "
                           u"information."_s)
        .withTitle(u"Quellbay"_s);
    EXPECT_FALSE(w->Form_Activate());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

} // namespace
} // namespace qb::test
