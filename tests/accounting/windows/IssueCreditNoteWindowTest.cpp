/*
 * Tests the window that ends a booking early and can send a credit note to the accounting package.
 * The fixture builds one invoiced booking in the company database, puts a recording invoice into
 * the ledgerlink factory, and gives the loaded booking to the window after Form_Load. Tests script
 * the message boxes, call accept, and then compare three places: the documents recorded, the
 * booking's row and the credit note history. The booking object and its row are looked at
 * separately because they can differ after a refusal.
 */
#include "accounting/windows/frmIssueCreditNote.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "controls/TextBox.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// One import as the package received it. The document is kept by value, so it can be examined
// after the window has finished with its own.
struct Imported {
    ledgerlink::Document document;
    std::int16_t type = 0;
};

// Takes the place of the package's invoice. It refers to the fixture's list and refusal text
// instead of copying them, so a refusal set in a test body still takes effect, and what was
// recorded remains when the window drops the invoice.
class RecordingInvoice : public ledgerlink::Invoice {
public:
    RecordingInvoice(std::vector<Imported>& imports, const QString& refusal) : m_imports(imports), m_refusal(refusal) {}
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t, const QString&) override
    {
        // Recorded before the outcome is decided, so a refused document is counted as well.
        m_imports.push_back({d, type});
        // An empty number reports the refusal; the reason is then available from ErrorDescription,
        // while the raised error number stays 0.
        return m_refusal.isEmpty() ? u"CRN0007"_s : QString();
    }
    QString ErrorDescription() const override { return m_refusal; }
    std::int32_t RaisedErrorNumber() const override { return 0; }
    QString RaisedErrorDescription() const override { return QString(); }
    std::int32_t XeroInvoiceHeaderID() const override { return 0; }

private:
    std::vector<Imported>& m_imports;
    const QString& m_refusal;
};

const QString Question = u"Kestra is about to import this credit note into Pastel.\r\n\r\nDo you wish to continue ?"_s;

// Booking 5 of customer C1 (a CustomerMaster row with its telephone), 1 to 20 March, invoiced
// for 230.00 with 30.00 tax; the workstation keeps its own customers.
class IssueCreditNoteWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Today is fixed inside the booking's period, so no result depends on the machine's clock.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 10), QTime(9, 0)));
        TPInterfaceType() = 0;
        UsePastelInterface() = true;
        PastelPath() = u"/pastel/co"_s;
        ExecuteCompanySql(u"UPDATE Parameter SET CustInvDate = 0, CustInterfaceMode = False, TaxAllow = True"_s);
        Parameters()->Refresh();
        // Set after Refresh, so this value holds whatever Refresh has just read.
        Parameters()->setCustInterfaceMode(false);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCode, PastelCostCode) VALUES "_s
                          u"('I001', 'Cottage', 'COT', 'CC1')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, Fax) VALUES "_s
                          u"('C1', 'Builder', '021 1', '021 2')"_s);
        insertBooking(5, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"20 March 2024"_s);
        // The price includes tax at 15 percent, so 230 holds 230 * 15 / 115 = 30 of tax, the
        // figure the history check relies on.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxPerc = 15, TaxCode = 1, DurationCharged = 1, "_s
                          u"Invoiced = True, InvoiceNum = 'IN1' WHERE BookingNumber = 5"_s);
        ledgerlink::Factory f;
        f.invoice = [this] { return std::make_unique<RecordingInvoice>(m_imports, m_refusal); };
        ledgerlink::setFactory(std::move(f));
        // The booking is read only now, when its row has been inserted and marked as invoiced. The
        // window receives it last, after Form_Load.
        m_booking.LoadFromId(5);
        m_window.Form_Load();
        m_window.setReservation(m_booking);
    }
    void TearDown() override
    {
        // The installed factory captures this fixture, so it must be replaced before the fixture
        // is destroyed.
        ledgerlink::setFactory({});
        UsePastelInterface() = false;
        PastelPath().clear();
        clock::unpin();
    }
    // Reads the departure from the table and not from m_booking, because only the row shows
    // whether the change was saved.
    QString departure() const
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT DepartureDate FROM Bookings WHERE BookingNumber = 5"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString d = rs->field(0).value().toDate().date().toString(Qt::ISODate);
        rs->close();
        return d;
    }
    // Fills the window and presses Accept in one go. Boxes that Accept raises have to be scripted
    // before this is called.
    void accept(const QDate& end, bool tick, const QString& amount = u"0.00"_s)
    {
        m_window.dpDateEnd->setDate(end);
        m_window.chkIssueCreditNote->setChecked(tick);
        m_window.txtAmount->setText(amount);
        m_window.btnAccept_Click();
    }

    // Declared before the window, and therefore destroyed after it, so an invoice still held by
    // the window would not refer to a list that is gone.
    std::vector<Imported> m_imports;
    // Empty means that the package accepts the document; other text makes it refuse with that
    // reason.
    QString m_refusal;
    clsReservation m_booking;
    frmIssueCreditNote m_window;
};

TEST_F(IssueCreditNoteWindowTest, ShowsTheBookingAndLimitsTheEndDate)
{
    EXPECT_EQ(m_window.windowTitle(), u"Give Notice"_s);
    EXPECT_EQ(m_window.lblResNum->text(), u"5"_s);
    EXPECT_EQ(m_window.lblCustomer->text(), u"C1  -  Builder"_s);
    EXPECT_EQ(m_window.lblDateStart->text(), u"01 March 2024"_s);
    EXPECT_EQ(m_window.lblAmountH->text(), u"Amount (Incl)"_s);
    // The notice must leave at least one day: a start on 1 March gives 2 March as the earliest
    // end. The latest is the present departure, so a booking can be shortened here but not
    // extended.
    EXPECT_EQ(m_window.dpDateEnd->minimumDate(), QDate(2024, 3, 2));
    EXPECT_EQ(m_window.dpDateEnd->maximumDate(), QDate(2024, 3, 20));
    EXPECT_EQ(m_window.dpDateEnd->date(), QDate(2024, 3, 20));
    // A date below the minimum is moved up to it, so 1 March becomes 2 March.
    m_window.dpDateEnd->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(m_window.dpDateEnd->date(), QDate(2024, 3, 2));
    test::checkFirstSize(m_window, u"frmIssueCreditNote"_s);

    // Ticking shows the amount and moves the buttons below it, on one line.
    const int top = m_window.btnAccept->y();
    m_window.chkIssueCreditNote->setChecked(true);
    EXPECT_TRUE(m_window.frameCreditNoteAmount->isVisible());
    EXPECT_GT(m_window.btnAccept->y(), m_window.frameCreditNoteAmount->geometry().bottom());
    EXPECT_EQ(m_window.btnCancel->y(), m_window.btnAccept->y());
    test::checkGeometry(m_window, u"frmIssueCreditNote-amount"_s);
    test::saveScreenshot(m_window, u"frmIssueCreditNote-amount"_s);
    m_window.chkIssueCreditNote->setChecked(false);
    EXPECT_EQ(m_window.btnAccept->y(), top);
}

TEST_F(IssueCreditNoteWindowTest, WithoutACreditNoteOnlyTheEndDateIsSaved)
{
    // Box clear, then ticked and answered No: the same.
    accept(QDate(2024, 3, 15), false);
    EXPECT_EQ(departure(), u"2024-03-15"_s);
    test::prompts().expectMsgBox(Question).withTitle("Import Credit Note").answer(ui::vbNo);
    // A different date from the first round, so that the row proves this second Accept also saved.
    // Answering No drops only the credit note, not the new end date.
    accept(QDate(2024, 3, 12), true, u"50.00"_s);
    EXPECT_EQ(departure(), u"2024-03-12"_s);
    EXPECT_TRUE(m_imports.empty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory"_s), 0);
    EXPECT_TRUE(m_window.isHidden());
}

TEST_F(IssueCreditNoteWindowTest, ACreditNoteGoesToThePackageAndIntoTheHistory)
{
    ExecuteCompanySql(u"UPDATE Parameter SET CustInvDate = 2"_s);
    // The row has just changed, so the parameters must be read again before the window builds its
    // document.
    Parameters()->Refresh();
    Parameters()->setCustInterfaceMode(false);
    // The boxes are scripted in the order they appear: the question first, then the success
    // message once the package has returned a number.
    test::prompts().expectMsgBox(Question).answer(ui::vbYes);
    test::prompts().expectMsgBox("Credit note import was successful.").withTitle("Credit Note Import Successful");
    accept(QDate(2024, 3, 15), true, u"0.00"_s);
    ASSERT_EQ(m_imports.size(), 1u);
    const ledgerlink::Document& d = m_imports[0].document;
    EXPECT_EQ(m_imports[0].type, 4);
    EXPECT_EQ(d.CustCode, u"C1"_s);
    EXPECT_EQ(d.OrderNumber, u"5"_s);
    // Dated on the departure before the change.
    EXPECT_EQ(d.InvoiceDate.date(), QDate(2024, 3, 20));
    EXPECT_EQ(d.Telephone, u"021 1"_s);
    EXPECT_EQ(d.Fax, u"021 2"_s);
    ASSERT_EQ(d.Lines.size(), 6u);
    EXPECT_EQ(d.Lines[0].Code, u"COT"_s);
    // The typed 0.00 goes out as the price of the item line; the booking's 230 does not take its
    // place.
    EXPECT_EQ(d.Lines[0].InclPrice, Currency());
    EXPECT_EQ(d.Lines[5].Description, u"Booking NR 5"_s);
    EXPECT_EQ(departure(), u"2024-03-15"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE DocumentNum = 'CRN0007' AND ResNum = 5 AND "_s
                    u"Amount = 0 AND TaxTotal = 30 AND ClientCode = 'C1'"_s),
              1);
}

TEST_F(IssueCreditNoteWindowTest, ARefusalSavesNothingAndACustomerWithoutARowHasNoTelephone)
{
    // The booking still names C1, so the import goes ahead, but there is no row left to supply a
    // telephone.
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    m_refusal = u"Customer on hold"_s;
    test::prompts().expectMsgBox(Question).answer(ui::vbYes);
    // Only the end of the message is matched, where the package's own reason must appear.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"the credit note :\r\nCustomer on hold"_s));
    accept(QDate(2024, 3, 15), true, u"50.00"_s);
    ASSERT_EQ(m_imports.size(), 1u);
    EXPECT_EQ(m_imports[0].document.Telephone, QString());
    EXPECT_EQ(m_imports[0].document.Lines[0].InclPrice, Currency::fromInt(50));
    EXPECT_EQ(departure(), u"2024-03-20"_s);
    // The booking object already carries the new date when the package refuses, and it keeps it.
    // Its row still says 20 March, so the object alone cannot tell whether a notice was saved.
    EXPECT_EQ(m_booking.DepartureDate().date(), QDate(2024, 3, 15));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory"_s), 0);
}

} // namespace
} // namespace qb
