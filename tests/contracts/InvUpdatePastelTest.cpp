/*
 * Posts supplier documents, credit notes and commission through clsInvUpdatePastel and checks both
 * what the accounting package receives and what the database keeps. The package is replaced by
 * small recorders, installed through ledgerlink::setFactory, that write into one Package record
 * and answer from it. A posting leaves a row in PackagePostings until it is finished, and many
 * cases start from such a row to see whether the document is imported, found again or refused.
 * Later fixtures build on the first and add a contract or a commission setup.
 */
#include "contracts/clsInvUpdatePastel.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/NoticeCreditNote.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <QStringList>
#include <QSysInfo>

#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// What the package was handed: documents, journal lines, and how it answers them.
struct Package {
    struct Import {
        ledgerlink::Document document;
        std::int16_t type = 0;
    };
    struct JournalLine {
        QString account;
        QString reference;
        QString description;
        Currency amount;
        DateTime date;
        std::int16_t entryType = 0;
    };
    std::vector<Import> imports;
    std::vector<JournalLine> journal;
    // The number returned for an imported document, as long as refusal is empty. It may be blank,
    // which stands for a document filed without a number.
    QString answer = u"GRN0042"_s;
    // When set, imports return an empty number and this text becomes the error description.
    QString refusal;
    // The reply "0" is the one taken as success for a journal line.
    QString journalAnswer = u"0"_s;
    // Numbers only; the recorder adds a fixed date and a zero amount to each.
    std::vector<QString> held;    // what the package's history answers
    std::vector<ledgerlink::AccountDocuments::HeldDocument> unnumbered;   // and its documents without a number
    std::vector<QString> asked;   // "account/order/type" of each question
    QString askedPath;
};

// Stands in for the invoice import. It keeps a reference to the record, so the Package must live
// longer than the objects made by the factory.
class RecordingInvoice : public ledgerlink::Invoice {
public:
    explicit RecordingInvoice(Package& p) : m_p(p) {}
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t, const QString&) override
    {
        // Recorded before the answer is chosen, so a refused document counts in imports too.
        m_p.imports.push_back({d, type});
        return m_p.refusal.isEmpty() ? m_p.answer : QString();
    }
    QString ErrorDescription() const override { return m_p.refusal; }
    std::int32_t RaisedErrorNumber() const override { return 0; }
    QString RaisedErrorDescription() const override { return QString(); }
    std::int32_t XeroInvoiceHeaderID() const override { return 0; }

private:
    Package& m_p;
};

// Takes a journal line from the inherited p... fields, which the caller fills before each import.
class RecordingJournal : public ledgerlink::Journal {
public:
    explicit RecordingJournal(Package& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    QString ImportDocument(std::int16_t entryType, std::int16_t) override
    {
        // The line is kept even when it is refused just below, so journal lists what was offered
        // and not what was accepted.
        m_p.journal.push_back({pAccountNumber, pReference, pDescription, pAmount, pDate, entryType});
        // An empty account is the one way to have a single line of a pair refused, which the
        // commission cases use to get half a journal.
        return pAccountNumber.isEmpty() ? u"Account Number cannot be empty"_s : m_p.journalAnswer;
    }

private:
    Package& m_p;
};

// The documents the package's history holds, by account.
class KnownDocuments : public ledgerlink::AccountDocuments {
public:
    explicit KnownDocuments(Package& p) : m_p(p) {}
    std::int16_t SetDataPath(const QString& path) override
    {
        // Keeps the path so that a case can check which company's data was asked.
        m_p.askedPath = path;
        return 0;
    }
    std::vector<HeldDocument> Documents(const QString& account, const QString& order, std::int16_t type) override
    {
        // Each question is logged, so a case can show that the package was asked once, or not at
        // all.
        m_p.asked.push_back(account + u'/' + order + u'/' + QString::number(type));
        std::vector<HeldDocument> held;
        for (const QString& number : m_p.held)
            held.push_back({number, QDate(2024, 3, 1), Currency()});
        // Documents without a number come complete from the test, because they are told apart by
        // amount and date; those with a number are told by the number.
        held.insert(held.end(), m_p.unnumbered.begin(), m_p.unnumbered.end());
        return held;
    }

private:
    Package& m_p;
};

// Supplier S1 with its delivery address and contact.
class KnownSupplier : public ledgerlink::Supplier {
public:
    void SetDataPath(const QString&) override {}
    // Any code but S1 leaves the supplier empty, and with it the number, description and address.
    void LoadFromID(const QString& code) override { m_code = code == u"S1"_s ? code : QString(); }
    QString Number() const override { return m_code; }
    QString Description() const override { return m_code.isEmpty() ? QString() : u"Owner"_s; }
    QString DeliveryAddress(std::int16_t index) const override
    {
        return m_code.isEmpty() ? QString() : u"Line "_s + QString::number(index);
    }
    QString Telephone() const override { return u"021 555"_s; }
    QString Fax() const override { return u"021 556"_s; }
    QString UserField(std::int16_t index) const override { return index == 1 ? u"Mr Owner"_s : QString(); }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}

private:
    QString m_code;
};

class InvUpdatePastelTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // A fixed moment, 15 March 2024 at 10:00, so that dates taken from the clock can be
        // compared exactly.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        XeroInterface() = false;
        PastelPath() = u"/pastel/trust"_s;
        ServiceCharge() = Currency();
        CurrentUser()->setMultiStoreCode(u"002"_s);
        CurrentUser()->setPasSuppUserId(3);
        // The next numbers are set to known values, as the cases check both the number used and
        // the counter after it.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'IN000007', NextCNNum = 'CN000003', "_s
                          u"CustInvDate = 0, SuppInvDate = 1, SuppDocType = False, SuppInterfaceMode = False, "_s
                          u"RemoveRemarks = False, UseSeparateBusinessCompany = False"_s);
        // Reads the row just written into the shared parameter object; without this the object
        // could still hold earlier settings.
        Parameters()->Refresh();
        Parameters()->setSuppDocType(false);
        Parameters()->setSuppInterfaceMode(false);
        Parameters()->setCustInterfaceMode(false);
        Parameters()->setRemoveRemarks(false);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCode, PastelCostCode, TaxCode, PasCCBuss, "_s
                          u"PasCommIncomeBuss) VALUES ('I001', 'Flat 1', 'FLAT', 'CC1', 1, 'CCB', 'COMM')"_s);
        // One description carries quotes and a trailing blank to show how texts are cleaned for
        // the package, and the second rate does not allow tax.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, PastelCode) VALUES "_s
                          u"('CLN', 'Cleaning \"deep\" ', True, 1, 1, 'CLEAN'), ('NTX', 'Levy', False, 1, 1, 'LEVY')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 0)"_s);
        insertBooking(1, u"I001"_s, u"R"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        // 1150 includes 15 per cent tax: 1000 net and 150 tax, the figures the credit note must
        // mirror.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 1150, TaxCode = 1, TaxPerc = 15, DurationCharged = 1, Invoiced = True, "_s
                          u"InvoiceNum = 'IN000006' WHERE BookingNumber = 1"_s);
        ledgerlink::Factory f;
        // Each call makes a new recorder, but all of them write into the same m_package. The
        // functions hold a pointer to the fixture, so they must be removed before it is gone.
        f.invoice = [this] { return std::make_unique<RecordingInvoice>(m_package); };
        f.journal = [this] { return std::make_unique<RecordingJournal>(m_package); };
        f.supplier = [] { return std::make_unique<KnownSupplier>(); };
        f.accountDocuments = [this] { return std::make_unique<KnownDocuments>(m_package); };
        ledgerlink::setFactory(std::move(f));
    }
    void TearDown() override
    {
        // Drops the functions that point at this fixture. The settings below are global as well
        // and would otherwise reach the next test.
        ledgerlink::setFactory({});
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
        XeroInterface() = false;
        PastelPath().clear();
        clock::unpin();
    }
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"<none>"_s : rs->field(0).value().toString().trimmed();
        rs->close();
        return t;
    }
    // A missing row also comes out as 0 here, so an expected 0 does not prove that the row exists.
    static double number(const QString& sql) { return text(sql).toDouble(); }

    // Sub-hire 4 of supplier S1 serving booking 1: 3 periods at 100.00.
    static void subhire(const QString& invNum = u"SUP-9"_s)
    {
        // 3 periods at 100.00 make the 300 that the totals further down start from.
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged, "_s
                          u"InvNum, OrderNum) VALUES (4, 'S1', #1 March 2024#, #5 March 2024#, 100, 3, "_s +
                          SqlString(invNum) + u", 'PO7')"_s);
        // The link runs from the booking to the sub-hire; the sub-hire row does not name its
        // booking.
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 4 WHERE BookingNumber = 1"_s);
    }
    static void cost(std::int32_t type, const QString& rate, double qty, double incl, const QString& remarks = QString())
    {
        // The one amount goes into both the exclusive and the inclusive column.
        ExecuteCompanySql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, ExclCharge, InclCharge, "_s
                          u"Remarks) VALUES (4, "_s +
                          SqlNumber(type) + u", "_s + SqlString(rate) + u", "_s + SqlNumber(qty) + u", "_s +
                          SqlNumber(incl) + u", "_s + SqlNumber(incl) + u", "_s + SqlString(remarks) + u")"_s);
    }

    // A claim of the source by a running process other than this one (the one that started the
    // test); with `running` false its number is recorded with another start, as after a restart.
    static void claimByAnotherProcess(const QString& kind, std::int32_t id, bool running)
    {
        // The parent is certain to be running while the test runs and has a number other than this
        // process's own, which is what a foreign claim needs.
        const std::int64_t other = ::getppid();
        const QString mark = process::processStartMark(other);
        // Leaves only this helper when it fails; the calling test goes on with the failure
        // recorded.
        ASSERT_FALSE(mark.isEmpty());
        // A claim keeps the machine name and process number in DataPath and the start mark in
        // AccountCode. The stale form keeps the part of the mark before the slash and changes the
        // rest, so the number belongs to a live process but the start does not agree.
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, AccountCode) VALUES ("_s +
                          SqlString(kind) + u", "_s + SqlNumber(id) + u", 1, "_s +
                          SqlString(QSysInfo::machineHostName() + u" "_s + QString::number(other)) + u", "_s +
                          SqlString(running ? mark : mark.section(u'/', 0, 0) + u"/1"_s) + u")"_s);
    }

    // Shared by all recorders of a test; it is not emptied between steps, so cases clear the parts
    // they count.
    Package m_package;
};

TEST_F(InvUpdatePastelTest, TheLinkedWorkstationPostsThroughThePackagePosting)
{
    // Any factory set here is used by NewInvUpdate, so it is taken out again at the end to keep it
    // from later tests.
    PackageInvUpdateFactory() = [] { return std::make_unique<clsInvUpdatePastel>(); };
    EXPECT_NE(dynamic_cast<clsInvUpdatePastel*>(NewInvUpdate().get()), nullptr);
    PackageInvUpdateFactory() = nullptr;
}

TEST_F(InvUpdatePastelTest, ABookingCreditNoteMirrorsItsInvoiceInOneTransaction)
{
    // Both booking statuses must lead to the same credit note, so the tables and the counter are
    // put back before each pass.
    for (const char* status : {"R", "L"}) {
        SCOPED_TRACE(status);
        ExecuteCompanySql(u"DELETE FROM History"_s);
        ExecuteCompanySql(u"DELETE FROM CreditNoteHistory"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET Status = '%1', Invoiced = True, InvoiceNum = 'IN000006'"_s.arg(
            QLatin1String(status)));
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000003'"_s);
        clsReservation r;
        r.LoadFromId(1);
        clsInvUpdatePastel u;
        // Writes the history line, the credit note record and the transaction header, moves the
        // counter and resets the booking.
        u.UnUpdateReservation(r);
        EXPECT_EQ(u.DocumentNumber(), u"CN000003"_s);
        // Only the credit note counter moves, from CN000003 to CN000004; the invoice counter
        // stays.
        EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000004"_s);
        EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"IN000007"_s);
        // The amounts are those of the invoice with the sign turned: -1150.00 with -150.00 tax in
        // it.
        EXPECT_DOUBLE_EQ(number(u"SELECT Tax_Total FROM History WHERE Inv_Id = 'CN000003'"_s), -150.0);
        EXPECT_DOUBLE_EQ(number(u"SELECT Inv_Total FROM History WHERE Inv_Id = 'CN000003'"_s), -1150.0);
        EXPECT_DOUBLE_EQ(number(u"SELECT Amount FROM CreditNoteHistory WHERE DocumentNum = 'CN000003' AND ResNum = 1"_s),
                         -1150.0);
        EXPECT_DOUBLE_EQ(number(u"SELECT TaxTotal FROM CreditNoteHistory WHERE DocumentNum = 'CN000003'"_s), -150.0);
        EXPECT_EQ(text(u"SELECT TransactionType FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId())),
                  u"13"_s);
        EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 1"_s), u"A"_s);
        EXPECT_EQ(text(u"SELECT Invoiced FROM Bookings WHERE BookingNumber = 1"_s), u"False"_s);
        // The object handed in is brought into line with the database, not just the stored row.
        EXPECT_EQ(r.InvoiceNum(), QString());
    }
}

TEST_F(InvUpdatePastelTest, TheCreditNotesItemLineIsNegated)
{
    // The item line takes the price and the hour amount together: 800 + 200 = 1000, negated below
    // along with the quantity.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 800, HourTotalAmount = 200 WHERE BookingNumber = 1"_s);
    clsReservation r;
    r.LoadFromId(1);
    clsInvUpdatePastel u;
    u.UnUpdateReservation(r);
    const QString id = SqlNumber(u.TransactionId());
    EXPECT_DOUBLE_EQ(number(u"SELECT Qty FROM TransactionLines WHERE TransId = "_s + id), -1.0);
    EXPECT_DOUBLE_EQ(number(u"SELECT InclAmount FROM TransactionLines WHERE TransId = "_s + id), -1000.0);
}

TEST_F(InvUpdatePastelTest, AZeroBookingIsResetWithoutADocument)
{
    // Nothing to credit: no number may be used up and no record written, yet the booking must
    // still lose its invoice and become "A".
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 0 WHERE BookingNumber = 1"_s);
    clsReservation r;
    r.LoadFromId(1);
    clsInvUpdatePastel u;
    u.UnUpdateReservation(r);
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000003"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 1"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1"_s), QString());
}

TEST_F(InvUpdatePastelTest, AFailedBookingCreditLeavesEverythingAsItWas)
{
    // A missing table makes the posting fail partway, after work that then has to be undone.
    ExecuteCompanySql(u"DROP TABLE CreditNoteHistory"_s);
    clsReservation r;
    r.LoadFromId(1);
    clsInvUpdatePastel u;
    EXPECT_THROW(u.UnUpdateReservation(r), Error);
    // The counter must go back too, or a failed attempt would leave a gap in the numbers.
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000003"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    // Undoing the database alone is not enough: a caller that goes on with this object must still
    // see the booking as invoiced.
    EXPECT_TRUE(r.Invoiced());
    EXPECT_EQ(r.InvoiceNum(), u"IN000006"_s);
    EXPECT_EQ(r.Status(), u"R"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1"_s), u"IN000006"_s);
}

// Adds contract 123 with a single booking of 230.00 and an account that owes exactly that, so a
// full credit brings the balance to zero.
class ContractCreditTest : public InvUpdatePastelTest {
protected:
    void SetUp() override
    {
        InvUpdatePastelTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID, "_s
                          u"InvoiceNum, CNAmount, ApplyServiceCharge) VALUES (123, 'Site', 'R', #1 March 2024#, "_s
                          u"#5 March 2024#, 'C1', 3, 'INV000123', 0, False)"_s);
        // The last argument ties the booking to the contract; its own number has no bearing on
        // that.
        insertBooking(1231, u"I001"_s, u"R"_s, u"1 March 2024"_s, u"5 March 2024"_s, 123);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxCode = 1, TaxPerc = 15, Invoiced = True, InvoiceNum = 'INV000123' "_s
                          u"WHERE BookingNumber = 1231"_s);
        ExecuteCompanySql(u"UPDATE CustomerAccount SET Balance = 230 WHERE Code = 'C1'"_s);
    }
    static std::unique_ptr<clsGroupReservation> load()
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(123);
        g->Reservations();
        return g;
    }
};

TEST_F(ContractCreditTest, AContractCreditNoteLowersTheAccountAndSetsStatusesByTheBalanceBeforeIt)
{
    // (CNAmount as the contract holds it, expected status): a balance of 230.00 leaves "A"; a
    // credit already given of -230.00 brings the balance to 0.00 and "R".
    for (const auto& [cn, status] : {std::pair{0.0, "A"}, std::pair{-230.0, "R"}}) {
        SCOPED_TRACE(cn);
        // "X" is no status that the credit writes, so finding "A" or "R" afterwards shows that it
        // was set.
        ExecuteCompanySql(u"UPDATE Groups SET CNAmount = "_s + SqlNumber(cn) + u", Status = 'X'"_s);
        ExecuteCompanySql(u"UPDATE CustomerAccount SET Balance = 230"_s);
        // The counter and account go back as well, so each pass can expect the same number and the
        // same final balance.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000003'"_s);
        ExecuteCompanySql(u"DELETE FROM History"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        auto g = load();
        clsInvUpdatePastel u;
        u.UnUpdateGroup(*g);
        EXPECT_EQ(u.DocumentNumber(), u"CN000003"_s);
        // The header carries the credit note's number in both number fields, not the invoice's.
        EXPECT_EQ(text(u"SELECT TransactionType FROM TransactionHeader WHERE DocumentNum = 'CN000003' AND "_s
                       u"InvoiceNum = 'CN000003' AND GroupNum = 123"_s),
                  u"15"_s);
        // 230.00 less the credit of 230.00. This holds in both passes, since the credit given
        // earlier changes the status and not the amount posted.
        EXPECT_DOUBLE_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 0.0);
        EXPECT_DOUBLE_EQ(number(u"SELECT Inv_Total FROM History WHERE Inv_Id = 'CN000003' AND Region = 'Group'"_s), -230.0);
        EXPECT_DOUBLE_EQ(number(u"SELECT Amount FROM CreditNoteHistory WHERE GroupNumber = 123 AND "_s
                                u"DocumentNum = 'CN000003'"_s),
                         -230.0);
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 123"_s), QString::fromLatin1(status));
        EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 1231"_s), QString::fromLatin1(status));
        // The invoice numbers stay; the contract is credited, not un-invoiced.
        EXPECT_EQ(text(u"SELECT InvoiceNum FROM Groups WHERE [Number] = 123"_s), u"INV000123"_s);
        EXPECT_EQ(text(u"SELECT InvoiceNum FROM Bookings WHERE BookingNumber = 1231"_s), u"INV000123"_s);
        EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000004"_s);
        // Cleared so that the next pass reads only the row it wrote itself.
        ExecuteCompanySql(u"DELETE FROM CreditNoteHistory"_s);
    }
}

TEST_F(ContractCreditTest, AZeroContractIsOnlyTouchedAndAFailureUndoesAll)
{
    // With its only booking at 0 the contract totals nothing, so no document is made and the
    // counter and status stay.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 0 WHERE BookingNumber = 1231"_s);
    {
        auto g = load();
        clsInvUpdatePastel u;
        u.UnUpdateGroup(*g);
        EXPECT_EQ(u.DocumentNumber(), QString());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
        EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000003"_s);
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 123"_s), u"R"_s);
    }
    // The price is put back so that there is something to credit, and the table dropped so that
    // crediting it fails.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230 WHERE BookingNumber = 1231"_s);
    ExecuteCompanySql(u"DROP TABLE CreditNoteHistory"_s);
    auto g = load();
    clsInvUpdatePastel u;
    EXPECT_THROW(u.UnUpdateGroup(*g), Error);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000003"_s);
    // The account is lowered in the same transaction, so the failure gives it back its 230.00.
    EXPECT_DOUBLE_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 230.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    // Neither the contract object nor the booking inside it may show a status that was never
    // stored.
    EXPECT_EQ(g->Status(), u"R"_s);
    EXPECT_EQ(g->Reservations().Item(1)->Status(), u"R"_s);

    // The own ledger credits the same contract with its document too, every status "A".
    ExecuteCompanySql(u"CREATE TABLE CreditNoteHistory ([Date] DATETIME, Amount CURRENCY, DocumentNum TEXT(50), "_s
                      u"ResNum LONG, GroupNumber LONG, ClientCode TEXT(50), TaxTotal CURRENCY, CNUpdate BIT)"_s);
    // Runs on the same contract object after the failed attempt and gets the same number,
    // CN000003, which that attempt had given back.
    clsInvUpdateKestra own;
    own.UnUpdateGroup(*g);
    EXPECT_EQ(own.ErrorDescription(), QString());
    EXPECT_EQ(own.DocumentNumber(), u"CN000003"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 15"_s), 1);
    EXPECT_DOUBLE_EQ(number(u"SELECT Amount FROM CreditNoteHistory WHERE GroupNumber = 123"_s), -230.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 123"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 1231"_s), u"A"_s);
}

TEST_F(ContractCreditTest, UnupdateChecksAndTheContractsReversal)
{
    const clsUnupdater checker;
    auto g = load();
    // Filled beforehand to show that a positive answer leaves the text alone.
    QString reason = u"kept"_s;
    // A header of type 3 does not stand in the way although it carries a payment type; the one of
    // type 1 below does.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, GroupNum) VALUES (3, 1, 123)"_s);
    EXPECT_TRUE(checker.IsGroupUnupdateable(*g, reason));
    EXPECT_EQ(reason, u"kept"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, GroupNum) VALUES (1, 1, 123)"_s);
    EXPECT_FALSE(checker.IsGroupUnupdateable(*g, reason));
    EXPECT_EQ(reason, u"Payments have already been received on this group."_s);

    // Pattern signs in a number match only themselves; a second reversal logs again.
    g->setInvoiceNum(u"IN*0?1"_s);
    // Read as a pattern, IN*0?1 would also match IN10X1 and IN*001. Deleting by exact number takes
    // one of the three rows and leaves two.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('IN*0?1', 'C1'), ('IN10X1', 'C1'), "_s
                      u"('IN*001', 'C1')"_s);
    ExecuteCompanySql(u"INSERT INTO InvoiceHistory (DocumentNum, GroupNumber, InvUpdate) VALUES ('IN*0?1', 123, False)"_s);
    checker.UnUpdateGroup(*g);
    checker.UnUpdateGroup(*g);
    // The first reversal has already removed the history row, so the second finds none, and the
    // two remaining rows must survive it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 2);
    EXPECT_EQ(text(u"SELECT InvUpdate FROM InvoiceHistory WHERE GroupNumber = 123"_s), u"True"_s);
    // One log line for each call, even though the second had nothing left to remove.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnupdateGroupLog WHERE GroupNum = 123 AND InvoiceNum = 'IN*0?1' AND "_s
                    u"UserId = 7"_s),
              2);
    // An empty number removes only the lines without one.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('', 'C1')"_s);
    g->setInvoiceNum(QString());
    checker.UnUpdateGroup(*g);
    // The row with the empty number is gone and the two others are still there. An empty number
    // must not be taken to mean all rows.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnupdateGroupLog WHERE InvoiceNum = ''"_s), 1);
}

// The sub-hire's supplier document as the package receives it.
TEST_F(InvUpdatePastelTest, ASubhiresSupplierDocumentAndItsRecords)
{
    subhire();
    // Type 0 rows become charge lines, type 1 becomes a remark line, and type 2 has no line in the
    // document but does count in the total.
    cost(0, u"CLN"_s, 2, 50);
    cost(0, u"NTX"_s, 0, 10);
    cost(1, QString(), 0, 0, u"Keys \"front\""_s);
    cost(2, u"CLN"_s, 1, 7);
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    // Checked before anything else, because a refusal by the package comes back as a text here and
    // not as an exception.
    ASSERT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"GRN0042"_s);
    ASSERT_EQ(m_package.imports.size(), 1u);
    const Package::Import& in = m_package.imports[0];
    EXPECT_EQ(in.type, 8);
    const ledgerlink::Document& d = in.document;
    EXPECT_EQ(d.CustCode, u"S1"_s);
    // The order number is the supplier's own invoice number on the sub-hire. The sub-hire's order
    // PO7 appears only in the last remark.
    EXPECT_EQ(d.OrderNumber, u"SUP-9"_s);
    EXPECT_EQ(d.InvoiceDate.date(), QDate(2024, 3, 1));
    // The cost code and the line code both come from the item of the booking the sub-hire serves,
    // CC1 and FLAT.
    EXPECT_EQ(d.JobCode, u"CC1"_s);
    EXPECT_EQ(d.Contact, u"Mr Owner"_s);
    EXPECT_EQ(d.Telephone, u"021 555"_s);
    // Main line, two charge lines, the remark line, then six remarks.
    ASSERT_EQ(d.Lines.size(), 10u);
    EXPECT_EQ(d.Lines[0].Code, u"FLAT"_s);
    EXPECT_EQ(d.Lines[0].InclPrice, Currency::fromInt(100));
    // The quantity is the number of periods charged, with the price of one period beside it.
    EXPECT_EQ(d.Lines[0].Qty, Currency::fromInt(3));
    EXPECT_EQ(d.Lines[0].MultiStore, u"002"_s);
    // The price is per unit: 50.00 over a quantity of 2 is 25.00.
    EXPECT_EQ(d.Lines[1].InclPrice, Currency::fromInt(25));
    // Each quote becomes a blank and the ends are trimmed, which leaves two blanks before "deep".
    EXPECT_EQ(d.Lines[1].Description, u"Cleaning  deep"_s);
    EXPECT_EQ(d.Lines[1].PasTaxCode, 1);
    // The quantity is 0, so there is no unit price to work out and the line goes in at zero
    // instead of dividing by it. The rate does not allow tax, hence tax code 0.
    EXPECT_EQ(d.Lines[2].InclPrice, Currency());
    EXPECT_EQ(d.Lines[2].PasTaxCode, 0);
    EXPECT_EQ(d.Lines[3].LineType, 7);
    // A remark keeps its quotes, unlike the description of a rate.
    EXPECT_EQ(d.Lines[3].Description, u"Keys \"front\""_s);
    EXPECT_EQ(d.Lines[3].Code, QString());
    EXPECT_EQ(d.Lines[8].Description, CaptionWord(&clsCaptions::SubhireCaption) + u" NR : 4"_s);
    EXPECT_EQ(d.Lines[9].Description, u"Order NR : PO7"_s);

    EXPECT_TRUE(s.Invoiced());
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Subhires WHERE [Number] = 4"_s), u"GRN0042"_s);
    // 300 for the periods and 50 + 10 + 7 for the three costs. The 10 without a quantity and the 7
    // without a line are both in it.
    EXPECT_DOUBLE_EQ(number(u"SELECT Inv_Total FROM SupplierHistory WHERE Inv_Id = 'GRN0042'"_s), 367.0);
    EXPECT_EQ(text(u"SELECT DocType FROM SupplierHistory WHERE Inv_Id = 'GRN0042'"_s), u"8"_s);
    EXPECT_EQ(text(u"SELECT Client_Code FROM SupplierHistory WHERE Inv_Id = 'GRN0042'"_s), u"S1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8 AND BookingNumber = 4"_s), 1);
}

TEST_F(InvUpdatePastelTest, SubhireDocumentTypesAndRemarks)
{
    struct Case {
        const char* name;
        double price;
        double maintenance;
        bool orderDoc;
        bool interfaceMode;
        bool removeRemarks;
        int type;
        std::size_t lines;
    };
    // A negative total turns the document into type 109: a price of -10, or 3 x 10 less 100 for
    // maintenance. Otherwise the type follows the settings, 6 in the "zero" row and 108 in
    // interface mode. Without remarks only the main line remains; with them there are five more,
    // one fewer than in the case before, as the order number is blank here.
    for (const Case& c : {Case{"negative", -10, 0, false, false, false, 109, 6},
                          Case{"zero", 0, 0, true, false, false, 6, 6},
                          Case{"interface mode", 10, 0, false, true, true, 108, 1},
                          Case{"maintenance", 10, 100, false, false, true, 109, 1}}) {
        SCOPED_TRACE(c.name);
        ExecuteCompanySql(u"DELETE FROM Subhires"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ExecuteCompanySql(u"DELETE FROM MaintenanceCosts"_s);
        // Without a supplier invoice number the sub-hire's own number, 4, serves as the order
        // number.
        subhire(QString());
        ExecuteCompanySql(u"UPDATE Subhires SET Price = "_s + SqlNumber(c.price) + u", OrderNum = ''"_s);
        if (c.maintenance != 0)
            ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (1, 4, "_s +
                              SqlNumber(c.maintenance) + u")"_s);
        // The damage is added only once, as it is not among the tables emptied at the start of
        // each pass.
        if (c.maintenance != 0 && count(u"SELECT COUNT(*) FROM Damages WHERE [Number] = 1"_s) == 0)
            ExecuteCompanySql(u"INSERT INTO Damages ([Number]) VALUES (1)"_s);
        Parameters()->setSuppDocType(c.orderDoc);
        Parameters()->setSuppInterfaceMode(c.interfaceMode);
        Parameters()->setRemoveRemarks(c.removeRemarks);
        // Leaves just the document of this pass in the record, so that index 0 is the right one.
        m_package.imports.clear();
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        ASSERT_EQ(m_package.imports.size(), 1u);
        const ledgerlink::Document& d = m_package.imports[0].document;
        EXPECT_EQ(m_package.imports[0].type, c.type);
        EXPECT_EQ(d.OrderNumber, u"4"_s);
        ASSERT_EQ(d.Lines.size(), c.lines);
        if (c.type == 109) {
            // Type 109 already says that money comes back, so the line price is turned to
            // positive: -10 goes in as 10 in the first row. The maintenance row has the same type,
            // and its price of 10 goes in as -10.
            EXPECT_EQ(d.Lines[0].InclPrice, Currency::fromDouble(-c.price));
        }
        EXPECT_EQ(text(u"SELECT DocType FROM SupplierHistory"_s), QString::number(c.type));
    }
}

TEST_F(InvUpdatePastelTest, SubhireRefusalsXeroAndAHeldNumber)
{
    subhire();
    {
        // The package refuses: its text is passed on, and neither history, audit line nor invoiced
        // flag may be left behind.
        m_package.refusal = u"Supplier on hold"_s;
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        EXPECT_EQ(u.ErrorDescription(), u"Supplier on hold"_s);
        EXPECT_EQ(u.DocumentNumber(), QString());
        EXPECT_FALSE(s.Invoiced());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);
        // Emptied so that the next import is accepted again.
        m_package.refusal.clear();
    }
    {
        // The number is on file already: the warning, no second line, still invoiced.
        ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Client_Code) VALUES ('GRN0042', 'S9')"_s);
        // Names the number as already updated. The message must be expected beforehand, and the
        // posting goes on after it.
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"has already been updated\r\nby Quellbay"_s));
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        EXPECT_TRUE(s.Invoiced());
        // Still the row of S9 alone; no second one is added under the same number.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 1);
    }
    {
        XeroInterface() = true;
        // An empty number together with an empty refusal: on Xero that is an accepted document,
        // not a failure.
        m_package.answer.clear();
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        // The block before left the sub-hire invoiced, which would have this update refused.
        ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = False, InvoiceNum = NULL"_s);
        clsSubhire s;
        s.LoadFromId(4);
        s.setInvoiced(false);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        EXPECT_EQ(u.ErrorDescription(), QString());
        EXPECT_TRUE(s.Invoiced());
        EXPECT_EQ(s.InvoiceNum(), QString());
        // On Xero without a number there is nothing to file in the supplier history.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 0);
    }
}

// A sub-hire updated already is refused, read from the database whatever the caller's object
// says; so is one that another running update holds, while a claim whose process number now
// belongs to another process is taken over.
TEST_F(InvUpdatePastelTest, ASecondUpdateOfASubhireIsRefusedNamingItsDocument)
{
    subhire();
    const QString words = CaptionWord(&clsCaptions::SubhireCaption, u"Sub-hire"_s).toLower() + u" 4"_s;
    const QString updated = CaptionWord(&clsCaptions::UpdatePastTenseCaption, u"Updated"_s).toLower();
    // Loaded before the update, so this copy goes on saying that the sub-hire is not invoiced.
    clsSubhire stale;
    stale.LoadFromId(4);
    {
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        ASSERT_EQ(u.DocumentNumber(), u"GRN0042"_s);
    }
    clsInvUpdatePastel again;
    // The refusal must come from the database row, since the object alone would let the document
    // go in again.
    again.UpdateSubhire(stale);
    EXPECT_EQ(again.ErrorDescription(),
              u"The supplier invoice of "_s + words + u" has already been "_s + updated + u" as document GRN0042."_s);
    EXPECT_EQ(again.DocumentNumber(), QString());
    EXPECT_FALSE(stale.Invoiced());
    // Still the first import only; the second update never reached the package.
    EXPECT_EQ(m_package.imports.size(), 1u);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 8"_s), 1);
    // Neither the finished posting nor the refused one may leave its record or claim, or the next
    // update would find it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);

    // Not updated, but claimed by a running process (the one that started this test).
    ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = False, InvoiceNum = NULL"_s);
    ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
    for (const bool running : {true, false}) {
        // Takes away the claim of the pass before, so that exactly one is in place.
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        claimByAnotherProcess(u"SubhireClaim"_s, 4, running);
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        if (running) {
            EXPECT_EQ(u.ErrorDescription(),
                      u"The supplier invoice of "_s + words + u" is being "_s + updated + u" at another workstation."_s);
            // The count carries on from the first update above: still 1 here, and 2 once the stale
            // claim has been taken over.
            EXPECT_EQ(m_package.imports.size(), 1u);
            EXPECT_FALSE(s.Invoiced());
        } else {
            EXPECT_EQ(u.ErrorDescription(), QString());
            EXPECT_EQ(m_package.imports.size(), 2u);
            EXPECT_TRUE(s.Invoiced());
            // The claim that was taken over is cleared away with the rest.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
        }
    }
}

// A posting cut short leaves its record; the next update asks the package before importing again.
TEST_F(InvUpdatePastelTest, ASubhirePostingCutShortIsFoundInThePackage)
{
    struct Case {
        const char* name;
        int state;                   // of the record left behind; 0 for none
        const char* leftNumber;
        std::vector<QString> held;   // the package's documents of the order
        const char* onFile;          // a number SupplierHistory holds already
        bool imported;
        const char* number;
        bool asked;   // before the import too: how many it holds without a number
    };
    // In state 1 the import had begun and its outcome is unknown; in state 2 the package had taken
    // the document. In state 1 a number the package holds is adopted only if it is not on file
    // yet: GRN0007 is taken over, while GRN0005 belongs to an earlier posting, so a new import
    // follows. With no record at all, GRN0007 is no sign of a posting cut short.
    const Case cases[] = {
        {"no record", 0, "", {u"GRN0007"_s}, "", true, "GRN0042", true},
        {"taken, number kept", 2, "GRN0007", {}, "", false, "GRN0007", false},
        {"importing, the package has it", 1, "", {u"GRN0007"_s}, "", false, "GRN0007", true},
        {"importing, the package has none", 1, "", {}, "", true, "GRN0042", true},
        {"importing, only an earlier one on file", 1, "", {u"GRN0005"_s}, "GRN0005", true, "GRN0042", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteCompanySql(u"DELETE FROM Subhires"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        subhire();
        // State 0 writes no row, which is the ordinary case of a first posting.
        if (c.state != 0)
            ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DocumentNumber) VALUES "_s
                              u"('Subhire', 4, "_s +
                              SqlNumber(c.state) + u", "_s + SqlString(QString::fromLatin1(c.leftNumber)) + u")"_s);
        if (*c.onFile)
            ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Client_Code) VALUES ("_s +
                              SqlString(QString::fromLatin1(c.onFile)) + u", 'S1')"_s);
        m_package.imports.clear();
        m_package.asked.clear();
        // The package's history for this pass; the recorder gives it back for any account and
        // order.
        m_package.held = c.held;
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        EXPECT_EQ(u.ErrorDescription(), QString());
        EXPECT_EQ(m_package.imports.size(), c.imported ? 1u : 0u);
        EXPECT_EQ(u.DocumentNumber(), QString::fromLatin1(c.number));
        EXPECT_EQ(text(u"SELECT InvoiceNum FROM Subhires WHERE [Number] = 4"_s), QString::fromLatin1(c.number));
        // Exactly one history row for the number, whether it was imported now or found.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = "_s +
                        SqlString(QString::fromLatin1(c.number))),
                  1);
        // The record goes once the sub-hire is invoiced; left in place, it would steer a later
        // posting of the same sub-hire.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
        if (c.asked) {
            ASSERT_EQ(m_package.asked.size(), 1u);
            // Asked with the supplier, the reference and the document type, the same three that go
            // into the import.
            EXPECT_EQ(m_package.asked[0], u"S1/SUP-9/8"_s);
            EXPECT_EQ(m_package.askedPath, u"/pastel/trust"_s);
        } else {
            // A record in state 2 already settles the matter, so the package need not be asked.
            EXPECT_TRUE(m_package.asked.empty());
        }
    }

    // On Xero a document taken without a number: the sub-hire is invoiced without one, and the
    // package is not handed the document again.
    XeroInterface() = true;
    ExecuteCompanySql(u"DELETE FROM Subhires"_s);
    ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
    subhire();
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DocumentNumber) VALUES "_s
                      u"('Subhire', 4, 2, '')"_s);
    m_package.imports.clear();
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_TRUE(s.Invoiced());
    EXPECT_EQ(s.InvoiceNum(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// A package user without a supplier series: the package files the document with a blank number.
// The sub-hire is invoiced without a number and its history line kept, also beside another
// document without one; no blank is kept as a number.
TEST_F(InvUpdatePastelTest, ASubhireDocumentFiledWithoutANumber)
{
    subhire();
    // An earlier document without a number, told from the new one by its total of 50. Taken for a
    // duplicate number, it would keep the new row out.
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Client_Code, Inv_Total) VALUES ('', 'S1', 50)"_s);
    // Blanks only: the number comes back trimmed to nothing, while the missing refusal still makes
    // it a success.
    m_package.answer = u"        "_s;
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_EQ(m_package.imports.size(), 1u);
    EXPECT_TRUE(s.Invoiced());
    EXPECT_EQ(s.InvoiceNum(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = True AND InvoiceNum = ''"_s), 1);
    // The new row carries 3 x 100 = 300 and stands beside the earlier one of 50.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = '' AND Inv_Total = 300"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id <> ''"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// Documents filed without a number share their blank number in the history: the un-update of one
// takes its own line alone, told by its supplier, totals and date; lines of another supplier, of a
// work order, or alike in all they carry (one of the two goes) stay.
TEST_F(InvUpdatePastelTest, TheUnupdateOfADocumentFiledWithoutANumberTakesItsOwnLine)
{
    // (number, start, periods at 100.00): 4 and 7 alike, 5 of another total, 6 of another date.
    const struct { int number; const char* start; int periods; } subhires[] = {
        {4, "1 March 2024", 3}, {5, "1 March 2024", 2}, {6, "2 March 2024", 3}, {7, "1 March 2024", 3}};
    for (const auto& h : subhires)
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, DurationCharged, "_s
                          u"InvNum) VALUES ("_s +
                          SqlNumber(h.number) + u", 'S1', #"_s + QString::fromLatin1(h.start) + u"#, #5 March 2024#, 100, "_s +
                          SqlNumber(h.periods) + u", 'SUP-"_s + QString::number(h.number) + u"')"_s);
    // Two rows that match on number, date and total but differ in supplier or region. Neither may
    // go at any step.
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total, DocType) "_s
                      u"VALUES ('', #1 March 2024#, 'ItemGrid', 'S2', 0, 300, 8), "_s
                      u"('', #1 March 2024#, 'Work Order', 'S1', 0, 300, 8)"_s);
    m_package.answer = u"        "_s;
    for (const auto& h : subhires) {
        clsSubhire s;
        s.LoadFromId(h.number);
        clsInvUpdatePastel u;
        u.UpdateSubhire(s);
        ASSERT_EQ(u.ErrorDescription(), QString());
        ASSERT_TRUE(s.Invoiced());
    }
    // All four went in although they share the blank number, so that number is not treated as one
    // already used.
    ASSERT_EQ(m_package.imports.size(), 4u);
    const auto lines = [] {
        QStringList held;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Inv_Total, Inv_Date FROM SupplierHistory WHERE Inv_Id = '' AND Region = 'ItemGrid' "_s
            u"AND Client_Code = 'S1'"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            held << rs->field(0).value().toCurrency().toFixed(2) + u" "_s +
                        rs->field(1).value().toDate().date().toString(Qt::ISODate);
        rs->close();
        // The query asks for no order, so the texts are sorted to make the comparison steady.
        held.sort();
        return held;
    };
    ASSERT_EQ(lines(), (QStringList{u"200.00 2024-03-01"_s, u"300.00 2024-03-01"_s, u"300.00 2024-03-01"_s, u"300.00 2024-03-02"_s}));

    const clsUnupdater checker;
    // Taken back out of order: 6 is told by its date and 5 by its total. 4 and 7 have identical
    // rows, so undoing 4 removes one of the two and 7 later finds the other.
    const struct { int number; QStringList left; } steps[] = {
        {6, {u"200.00 2024-03-01"_s, u"300.00 2024-03-01"_s, u"300.00 2024-03-01"_s}},
        {4, {u"200.00 2024-03-01"_s, u"300.00 2024-03-01"_s}},
        {5, {u"300.00 2024-03-01"_s}},
        {7, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.number);
        clsSubhire s;
        s.LoadFromId(step.number);
        checker.UnupdateSubhire(s);
        EXPECT_EQ(lines(), step.left);
        // Checked after each step, as a delete that is too wide could reach these rows at any of
        // them.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Client_Code = 'S2' OR Region = 'Work Order'"_s), 2);
        // The log tells the undone sub-hires apart by their own number, since the invoice number
        // is empty for all of them.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnupdateSubhireLog WHERE InvoiceNum = '' AND SubhireNum = "_s +
                        SqlNumber(step.number)),
                  1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = False AND [Number] = "_s + SqlNumber(step.number)),
                  1);
    }

    // Taken back already, here or at another workstation: a line alike of another document stays.
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total, DocType) "_s
                      u"VALUES ('', #1 March 2024#, 'ItemGrid', 'S1', 0, 300, 8)"_s);
    clsSubhire stale;
    stale.LoadFromId(7);
    // The object claims to be invoiced while its row says otherwise. The row decides, so the
    // history line that looks just like its own is left alone.
    stale.setInvoiced(true);
    checker.UnupdateSubhire(stale);
    EXPECT_EQ(lines(), QStringList{u"300.00 2024-03-01"_s});
}

// After a posting cut short, a document the package filed without a number is told by the count
// of such documents of the supplier and order recorded before the import, and by its amount and
// date; what cannot be told is refused, naming it, and nothing is filed.
TEST_F(InvUpdatePastelTest, ACutShortSubhireDocumentWithoutANumber)
{
    using Held = ledgerlink::AccountDocuments::HeldDocument;
    // The document the sub-hire would produce: 3 periods at 100.00, dated on its start.
    const Held ours{QString(), QDate(2024, 3, 1), Currency::fromInt(300)};
    const Held otherAmount{QString(), QDate(2024, 3, 1), Currency::fromInt(280)};
    const Held otherDate{QString(), QDate(2024, 3, 2), Currency::fromInt(300)};
    struct Case {
        const char* name;
        int state;
        // Goes into the statement as it stands, so "NULL" stores a real Null, which means that no
        // count was taken before the import.
        const char* before;   // UnnumberedBefore as stored
        std::vector<Held> unnumbered;
        bool refused;
        bool imported;
    };
    // The package's count less the count before tells whether something arrived. 2 - 1 = 1 with a
    // match on amount and date is taken as ours; 1 - 1 = 0 means nothing arrived, so the import is
    // done even though the earlier document looks the same. 300.0049 still matches 300.00. Two
    // more, a single one that does not match, or no earlier count beside a document that is there
    // cannot be settled and are refused.
    const Case cases[] = {
        {"one more, ours", 1, "0", {ours}, false, false},
        {"one more beside an earlier one", 1, "1", {otherDate, ours}, false, false},
        {"within a cent", 1, "0", {{QString(), QDate(2024, 3, 1), Currency::fromScaled(3000049)}}, false, false},
        {"none more", 1, "1", {ours}, false, true},
        {"none at all", 1, "NULL", {}, false, true},
        {"one more of another amount", 1, "0", {otherAmount}, true, false},
        {"one more of another date", 1, "0", {otherDate}, true, false},
        {"two more", 1, "0", {ours, ours}, true, false},
        {"not counted before", 1, "NULL", {ours}, true, false},
        {"taken without a number", 2, "NULL", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteCompanySql(u"DELETE FROM Subhires"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierHistory"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        subhire();
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, UnnumberedBefore) VALUES "_s
                          u"('Subhire', 4, "_s +
                          SqlNumber(c.state) + u", "_s + QString::fromLatin1(c.before) + u")"_s);
        m_package.imports.clear();
        m_package.held.clear();
        m_package.unnumbered = c.unnumbered;
        m_package.answer = u"        "_s;
        clsSubhire s;
        s.LoadFromId(4);
        clsInvUpdatePastel u;
        if (c.refused) {
            // This refusal is raised as an error and not returned through ErrorDescription, and
            // its text names the account, reference, amount and date.
            try {
                u.UpdateSubhire(s);
                ADD_FAILURE() << "not refused";
            } catch (const Error& e) {
                EXPECT_TRUE(e.description().contains(u"without a number for account S1 with reference SUP-9: "_s) &&
                            e.description().contains(u" its document of amount 300.00 dated "_s))
                    << e.description().toStdString();
            }
            EXPECT_FALSE(s.Invoiced());
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory"_s), 0);
            // The record stays in state 1 so that the question is asked again next time, while the
            // claim is released, or a later update would be taken for a second one at the same
            // time.
            EXPECT_EQ(text(u"SELECT State FROM PackagePostings WHERE SourceKind = 'Subhire'"_s), u"1"_s);
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind = 'SubhireClaim'"_s), 0);
        } else {
            u.UpdateSubhire(s);
            EXPECT_EQ(u.ErrorDescription(), QString());
            EXPECT_TRUE(s.Invoiced());
            // The same result whether the document was found or imported: one row without a number
            // and with the sub-hire's total.
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = '' AND Inv_Total = 300"_s), 1);
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
        }
        EXPECT_EQ(m_package.imports.size(), c.imported ? 1u : 0u);
    }
}

// A refusal takes the record away; a failure raised by the import leaves it for the next update.
TEST_F(InvUpdatePastelTest, TheRecordOfARefusedOrFailedPosting)
{
    subhire();
    m_package.refusal = u"Supplier on hold"_s;
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.UpdateSubhire(s);
    // The package has answered, so there is nothing open to look up later.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);

    m_package.refusal.clear();
    ledgerlink::Factory f;
    // Fails as soon as the invoice object is asked for, so nothing reaches the recorder.
    f.invoice = []() -> std::unique_ptr<ledgerlink::Invoice> { throw Error(err::ObjectRequired, u"link lost"_s); };
    f.supplier = [] { return std::make_unique<KnownSupplier>(); };
    ledgerlink::setFactory(std::move(f));
    // The same objects are used again after the refusal, which must have left them fit for another
    // attempt.
    EXPECT_THROW(u.UpdateSubhire(s), Error);
    EXPECT_FALSE(s.Invoiced());
    // State 1 stays behind: after an error it is not known whether the package took the document.
    EXPECT_EQ(text(u"SELECT State FROM PackagePostings WHERE SourceKind = 'Subhire' AND SourceId = 4"_s), u"1"_s);
    // The reference is stored before the import, so it is there to search with after a failure.
    EXPECT_EQ(text(u"SELECT OrderNumber FROM PackagePostings"_s), u"SUP-9"_s);
}

// Notice given again after a kill that followed the package's taking of the credit note: the
// credit note found in the package is recorded, not imported a second time; an earlier credit
// note of the booking on file is passed over.
TEST_F(InvUpdatePastelTest, ANoticeCreditNoteCutShortIsNotImportedAgain)
{
    // CN000001 is in the booking's own credit note history and so belongs to an earlier notice.
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (DocumentNum, ResNum, Amount) VALUES ('CN000001', 1, 5)"_s);
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('Notice', 1, 1)"_s);
    // Both numbers are in the package; only CN000002 has no row on file, which marks it as the one
    // cut short.
    m_package.held = {u"CN000001"_s, u"CN000002"_s};
    clsReservation r;
    r.LoadFromId(1);
    NoticeCreditNote notice(r);
    QString error;
    QString number;
    EXPECT_EQ(notice.Accept(QDate(2024, 3, 4), true, Currency::fromInt(50), error, number),
              NoticeCreditNote::Outcome::Credited);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(number, u"CN000002"_s);
    EXPECT_TRUE(m_package.imports.empty());
    // Asked once with the customer, the booking number as order, and document type 4.
    EXPECT_EQ(m_package.asked, std::vector<QString>{u"C1/1/4"_s});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE DocumentNum = 'CN000002' AND Amount = 50"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    // The rest of the notice is still carried out: the departure date moves although nothing was
    // imported.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 1 AND DepartureDate = #4 March 2024#"_s), 1);

    // A second notice of the same booking is a credit note of its own (the customer's telephone
    // read from the own customers here).
    m_package.held.clear();
    TPInterfaceType() = 0;
    EXPECT_EQ(notice.Accept(QDate(2024, 3, 3), true, Currency::fromInt(20), error, number),
              NoticeCreditNote::Outcome::Credited);
    EXPECT_EQ(m_package.imports.size(), 1u);
    // The earlier CN000001, the recovered CN000002 and the one just imported.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE ResNum = 1"_s), 3);

    // One on its way at another workstation: this one is refused, nothing imported or saved.
    claimByAnotherProcess(u"NoticeClaim"_s, 1, true);
    EXPECT_EQ(notice.Accept(QDate(2024, 3, 2), true, Currency::fromInt(10), error, number),
              NoticeCreditNote::Outcome::Refused);
    EXPECT_TRUE(error.endsWith(u" 1 is being imported at another workstation."_s)) << error.toStdString();
    EXPECT_EQ(m_package.imports.size(), 1u);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory WHERE ResNum = 1"_s), 3);
    // The refused notice asked for 2 March, but the date of the notice before it, 3 March, stands.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 1 AND DepartureDate = #3 March 2024#"_s), 1);
}

// Sets up a let that earns 460.00 against a sub-hire costing 300.00, which makes a commission of
// 160.00, and the two accounts its journal goes to.
class CommissionTest : public InvUpdatePastelTest {
protected:
    void SetUp() override
    {
        InvUpdatePastelTest::SetUp();
        subhire();
        clsPastelParameter p;
        // Both settings come before Load because they choose which interface's parameters are read
        // and saved; the fixture itself runs with interface type 1.
        p.setForceTPInterface(true);
        p.setTPInterfaceToForce(0);
        p.Load();
        p.setCommissionControlAcc(u"1000/000"_s);
        p.setCommissionIncomeAcc(u"2000/010"_s);
        p.setETCommissionTransfer(5);
        p.SaveOrRaise();
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 460 WHERE BookingNumber = 1"_s);
        // The supplier is tied to BUS01, the customer that the business company's invoice is made
        // out to.
        ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('S1', 'BUS01')"_s);
    }
    // Loads both objects again on each call, so a transfer sees what the database holds at that
    // moment.
    void transfer(clsInvUpdatePastel& u)
    {
        clsReservation r;
        r.LoadFromId(1);
        clsSubhire s;
        s.LoadFromId(4);
        u.TransferCommission(r, s);
    }
};

TEST_F(CommissionTest, TheJournalAloneWithoutABusinessCompany)
{
    ExecuteCompanySql(u"UPDATE Parameter SET CommissionInvDate = 2"_s);
    Parameters()->Refresh();
    clsInvUpdatePastel u;
    transfer(u);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionHistory"_s), 0);
    ASSERT_EQ(m_package.journal.size(), 2u);
    const Package::JournalLine& control = m_package.journal[0];
    const Package::JournalLine& income = m_package.journal[1];
    // The slash of the stored account is dropped before the line goes to the package.
    EXPECT_EQ(control.account, u"1000000"_s);
    EXPECT_EQ(income.account, u"2000010"_s);
    // The reference is NCT and the booking number, filled with zeros to five digits.
    EXPECT_EQ(control.reference, u"NCT00001"_s);
    EXPECT_EQ(control.entryType, 5);
    // With CommissionInvDate at 2 the journal is dated 5 March, the last day of the sub-hire, and
    // not the pinned 15 March.
    EXPECT_EQ(control.date.date(), QDate(2024, 3, 5));
    EXPECT_EQ(control.description, u"Item: I001, Supplier: S1"_s);
    // 460.00 earned less 300.00 paid: 160.00 each way.
    EXPECT_EQ(control.amount, Currency::fromInt(-160));
    EXPECT_EQ(income.amount, Currency::fromInt(160));

    // Xero: nothing at all.
    XeroInterface() = true;
    // The package record still holds the first pair, which would hide whether anything new
    // arrived.
    m_package.journal.clear();
    transfer(u);
    EXPECT_TRUE(m_package.journal.empty());
    EXPECT_EQ(u.ErrorDescription(), QString());
}

// The journal goes in once for the sub-hire's document, however often a road transfers it: a line
// the package refused goes in at the next transfer, balancing the one it took. The reversal gives
// back what went in, dated with it, and the next transfer posts the commission anew.
TEST_F(CommissionTest, TheJournalGoesInOnceAndItsReversalGivesBackWhatWentIn)
{
    // Empties the journal once it has been read, so each call shows only what was offered since
    // the last one.
    const auto lines = [this] {
        QStringList held;
        for (const Package::JournalLine& l : m_package.journal)
            held << l.reference + u' ' + l.account + u' ' + l.amount.toFixed(2) + u' ' +
                        l.date.date().toString(Qt::ISODate) + u' ' + QString::number(l.entryType);
        m_package.journal.clear();
        return held;
    };
    const auto incomeAccount = [](const QString& account) {
        clsPastelParameter p;
        p.setForceTPInterface(true);
        p.setTPInterfaceToForce(0);
        p.Load();
        p.setCommissionIncomeAcc(account);
        p.SaveOrRaise();
    };
    // Counts the journal lines recorded as accepted, which may be fewer than the lines offered.
    const auto kept = [] { return count(u"SELECT COUNT(*) FROM CommissionJournalLines WHERE SubhireNum = 4"_s); };
    // Without an income account the first line is accepted and the second refused.
    incomeAccount(QString());
    clsInvUpdatePastel u;
    transfer(u);
    EXPECT_TRUE(u.ErrorDescription().contains(u"Account Number cannot be empty"_s)) << u.ErrorDescription().toStdString();
    EXPECT_EQ(lines(), (QStringList{u"NCT00001 1000000 -160.00 2024-03-15 5"_s, u"NCT00001  160.00 2024-03-15 5"_s}));
    // Only the accepted control line is kept, and that is how the next transfer knows which one is
    // missing.
    EXPECT_EQ(kept(), 1);

    // The let earns 40.00 more meanwhile: the missing line balances the one the package holds.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 500 WHERE BookingNumber = 1"_s);
    incomeAccount(u"2000/010"_s);
    transfer(u);
    EXPECT_EQ(u.ErrorDescription(), QString());
    // By now 500 - 300 = 200 would be due, but the missing line goes in at 160.00 so that the pair
    // adds up to zero.
    EXPECT_EQ(lines(), QStringList{u"NCT00001 2000010 160.00 2024-03-15 5"_s});
    // Both lines are kept, so a further transfer has nothing to post and reports no error.
    transfer(u);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(kept(), 2);

    // Taken back a fortnight later: what went in, on its own date; then anew at today's commission.
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
    clsSubhire s;
    s.LoadFromId(4);
    u.ReverseCommission(s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    // The same lines with the sign turned, dated 15 March as they were posted and not 2 April, the
    // day the clock now gives.
    EXPECT_EQ(lines(), (QStringList{u"NCT00001 1000000 160.00 2024-03-15 5"_s, u"NCT00001 2000010 -160.00 2024-03-15 5"_s}));
    EXPECT_EQ(kept(), 0);
    // Nothing is kept any longer, so a second reversal must not post the amounts the other way
    // again.
    u.ReverseCommission(s);
    EXPECT_TRUE(lines().isEmpty());
    transfer(u);
    // Worked out anew: 500 - 300 = 200.00, dated on the day of this transfer.
    EXPECT_EQ(lines(), (QStringList{u"NCT00001 1000000 -200.00 2024-04-02 5"_s, u"NCT00001 2000010 200.00 2024-04-02 5"_s}));

    // A commission invoiced to the business company stays whole: its invoice refuses a second one.
    ExecuteCompanySql(u"UPDATE Subhires SET CommissionInvNum = 'GRN0042' WHERE [Number] = 4"_s);
    // Read again so that the object carries the commission invoice number just stored.
    s.LoadFromId(4);
    u.ReverseCommission(s);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(kept(), 2);
}

TEST_F(CommissionTest, TheBusinessCompanysInvoiceThenTheJournal)
{
    ExecuteCompanySql(u"UPDATE Parameter SET UseSeparateBusinessCompany = True"_s);
    // The booking gets a six-digit number, to show that the journal reference is filled up to five
    // digits but not cut to them.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 200, BookingNumber = 123456 WHERE BookingNumber = 1"_s);
    Parameters()->Refresh();
    Parameters()->setCustInterfaceMode(false);
    clsReservation r;
    r.LoadFromId(123456);
    clsSubhire s;
    s.LoadFromId(4);
    clsInvUpdatePastel u;
    u.TransferCommission(r, s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"GRN0042"_s);
    ASSERT_EQ(m_package.imports.size(), 1u);
    const ledgerlink::Document& d = m_package.imports[0].document;
    // A customer invoice and not a supplier document, so it goes in under a type other than the
    // sub-hire's.
    EXPECT_EQ(m_package.imports[0].type, 3);
    EXPECT_EQ(d.CustCode, u"BUS01"_s);
    // The job code and the line code come from the item's business columns, CCB and COMM, not from
    // those used for the supplier document.
    EXPECT_EQ(d.JobCode, u"CCB"_s);
    ASSERT_FALSE(d.Lines.empty());
    // A negative commission: 200.00 earned, 300.00 paid.
    EXPECT_EQ(d.Lines[0].InclPrice, Currency::fromInt(-100));
    EXPECT_EQ(d.Lines[0].Code, u"COMM"_s);
    EXPECT_EQ(d.Lines[0].PasTaxCode, 0);
    EXPECT_EQ(s.CommissionInvNum(), u"GRN0042"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionHistory WHERE InvNum = 'GRN0042' AND BussCustCode = 'BUS01'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 10 AND BookingNumber = 4"_s), 1);
    ASSERT_EQ(m_package.journal.size(), 2u);
    EXPECT_EQ(m_package.journal[0].reference, u"NCT123456"_s);
    // The control line is the commission with its sign turned, so a loss of 100 goes in as +100.
    EXPECT_EQ(m_package.journal[0].amount, Currency::fromInt(100));

    // Transferred again: refused, naming the invoice, and neither invoice nor journal goes in.
    m_package.imports.clear();
    m_package.journal.clear();
    clsSubhire stale;
    stale.LoadFromId(4);
    // The copy denies that there is an invoice, so the refusal can only come from the database
    // row.
    stale.setCommissionInvNum(QString());
    u.TransferCommission(r, stale);
    EXPECT_EQ(u.ErrorDescription(), u"The commission of "_s +
                                        CaptionWord(&clsCaptions::SubhireCaption, u"Sub-hire"_s).toLower() +
                                        u" 4 has already been transferred with invoice GRN0042."_s);
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_TRUE(m_package.journal.empty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionHistory"_s), 1);
    // A sub-hire whose commission never went in.
    ExecuteCompanySql(u"UPDATE Subhires SET CommissionInvNum = NULL"_s);
    ExecuteCompanySql(u"DELETE FROM CommissionJournalLines"_s);

    // Tax on commission gives tax code 1; a refused journal line is told.
    clsPastelParameter p;
    p.setForceTPInterface(true);
    p.setTPInterfaceToForce(0);
    p.Load();
    p.setTaxOnCommission(2);
    p.setCommissionIncomeAcc(QString());
    p.SaveOrRaise();
    m_package.imports.clear();
    // The object still carries the old invoice number while the row no longer does; again the row
    // decides, and the invoice goes in.
    u.TransferCommission(r, s);
    ASSERT_EQ(m_package.imports.size(), 1u);
    EXPECT_EQ(m_package.imports[0].document.Lines[0].PasTaxCode, 1);
    // The invoice is filed although the journal is not complete; the text reports the journal line
    // alone.
    EXPECT_TRUE(u.ErrorDescription().contains(u"Account Number cannot be empty"_s)) << u.ErrorDescription().toStdString();
    // With the account set up, the next transfer files the refused line alone, balancing the one
    // the journal took; the invoice stays the one filed.
    p.setCommissionIncomeAcc(u"2000/010"_s);
    p.SaveOrRaise();
    m_package.imports.clear();
    m_package.journal.clear();
    // The invoice is on file already, but with a journal line missing the transfer is completed
    // and not refused.
    u.TransferCommission(r, s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_TRUE(m_package.imports.empty());
    ASSERT_EQ(m_package.journal.size(), 1u);
    EXPECT_EQ(m_package.journal[0].account, u"2000010"_s);
    // The control line took +100, so the missing income line is -100.
    EXPECT_EQ(m_package.journal[0].amount, Currency::fromInt(-100));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionJournalLines"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);

    // Both journal lines refused after the invoice: the journal stays owed, and goes in whole
    // once the accounts are set up.
    ExecuteCompanySql(u"UPDATE Subhires SET CommissionInvNum = NULL"_s);
    ExecuteCompanySql(u"DELETE FROM CommissionJournalLines"_s);
    p.setCommissionControlAcc(QString());
    p.setCommissionIncomeAcc(QString());
    p.SaveOrRaise();
    m_package.imports.clear();
    m_package.journal.clear();
    // Fetches the cleared invoice number, so object and row agree before the next transfer.
    s.LoadFromId(4);
    u.TransferCommission(r, s);
    EXPECT_EQ(m_package.imports.size(), 1u);
    EXPECT_TRUE(u.ErrorDescription().contains(u"Account Number cannot be empty"_s)) << u.ErrorDescription().toStdString();
    // The invoice went in and no journal line did. Judged by the kept lines alone, this would look
    // like a commission transferred without a journal record.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionJournalLines"_s), 0);
    p.setCommissionControlAcc(u"1000/000"_s);
    p.setCommissionIncomeAcc(u"2000/010"_s);
    p.SaveOrRaise();
    m_package.imports.clear();
    m_package.journal.clear();
    // The journal still owed makes this call post both lines where it would otherwise be refused
    // as already transferred.
    u.TransferCommission(r, s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_TRUE(m_package.imports.empty());
    ASSERT_EQ(m_package.journal.size(), 2u);
    EXPECT_EQ(m_package.journal[0].account, u"1000000"_s);
    EXPECT_EQ(m_package.journal[0].amount, Currency::fromInt(100));
    EXPECT_EQ(m_package.journal[1].account, u"2000010"_s);
    EXPECT_EQ(m_package.journal[1].amount, Currency::fromInt(-100));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionJournalLines"_s), 2);
    // With the journal complete nothing is owed any more, and the next call is refused again.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    // Transferred once more: neither goes in again.
    m_package.journal.clear();
    u.TransferCommission(r, s);
    EXPECT_TRUE(u.ErrorDescription().endsWith(u"has already been transferred with invoice GRN0042."_s))
        << u.ErrorDescription().toStdString();
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_TRUE(m_package.journal.empty());
    // Nor one transferred by an older build, which kept nothing of its journal.
    ExecuteCompanySql(u"DELETE FROM CommissionJournalLines"_s);
    // An invoice number without kept lines and without a record of a journal owed must count as
    // finished, or an old commission would be posted twice.
    u.TransferCommission(r, s);
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_TRUE(m_package.journal.empty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);

    // Cut short after the business company took the invoice: found there by its customer and
    // order, not imported again; the journal still goes in.
    ExecuteCompanySql(u"UPDATE Subhires SET CommissionInvNum = NULL"_s);
    ExecuteCompanySql(u"DELETE FROM CommissionJournalLines"_s);
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('Commission', 4, 1)"_s);
    m_package.imports.clear();
    m_package.journal.clear();
    // GRN0042 is in CommissionHistory from the transfers above, so it is passed over and INV0099
    // is taken as the invoice cut short.
    m_package.held = {u"GRN0042"_s, u"INV0099"_s};
    u.TransferCommission(r, s);
    EXPECT_TRUE(m_package.imports.empty());
    // The only question in the whole test: the transfers before it left no open record and went
    // ahead without asking. It names the linked customer, the sub-hire number as order, and type
    // 3.
    EXPECT_EQ(m_package.asked, std::vector<QString>{u"BUS01/4/3"_s});
    EXPECT_EQ(u.DocumentNumber(), u"INV0099"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CommissionHistory WHERE InvNum = 'INV0099'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
    EXPECT_EQ(m_package.journal.size(), 2u);
}

} // namespace
} // namespace qb
