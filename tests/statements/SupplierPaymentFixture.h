/*
 * Sets up a company database in which exactly 1,000.00 is payable to a supplier, and catches what
 * the posting sends to the accounting package. SetUp writes the rows, installs a factory that
 * hands out recording journals, and then loads the sub-hire and the booking as objects. Tests pay
 * through those objects, call load() again to see what was stored, and read the journal lines from
 * the fixture's log.
 */
#pragma once
// Sub-hire 12 and the booking it supplies, with the customer's receipts, and a package journal
// that records every field it is handed: shared by the payment logic and window tests.

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingLink.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "statements/SupplierPaymentPosting.h"

#include <QStringList>

#include <memory>

namespace qb::test {

using namespace Qt::StringLiterals;

inline Currency cur(double v) { return Currency::fromDouble(v); }

// Every field the package's journal is handed, one line per import.
struct JournalLog {
    QStringList lines;
    // "0" is the answer taken as success; another text comes back as the payment's JournalError.
    QString answer = QStringLiteral("0");
};

// Writes into a log it does not own, so the lines can still be read after the posting has dropped
// the journal. The log must outlive it.
class RecordingJournal : public ledgerlink::Journal {
public:
    explicit RecordingJournal(JournalLog& log) : m_log(log) {}
    void SetDataPath(const QString& path) override { m_path = path; }
    QString ImportDocument(std::int16_t entryType, std::int16_t packageUser) override
    {
        m_log.lines.append(QStringList{m_path, pDate.date().toString(Qt::ISODate), pGDC, pAccountNumber, pReference,
                                       pDescription, pContraAccount, pAmount.toString(), pBankCurrAmount.toString(),
                                       QString::number(pTaxType), QString::number(pBatchId),
                                       QString::number(entryType), QString::number(packageUser)}
                               .join(u'|'));
        return m_log.answer;
    }

private:
    JournalLog& m_log;
    QString m_path;
};

// Sub-hire 12 from supplier " S1 " at 100.00 for 10 days, supplying booking 40 (status "B") of
// 1,150.00 that the customer has paid in two receipts.
class SupplierPaymentFixture : public BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 0)));
        GlobalTaxPercentage() = Currency::fromInt(15);
        ExecuteCompanySql(u"INSERT INTO PastelParameter (TaxOnCommission, ETSupplierPayments) VALUES (1, 6)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('FLAT1', 'Flat One', 1)"_s);
        clsSubhire s;
        s.setSupplierCode(u" S1 "_s);
        s.setPrice(Currency::fromInt(100));
        s.setDurationCharged(Currency::fromInt(10));
        s.Save(12);
        insertBooking(40, u"FLAT1"_s, u"B"_s, u"1 March 2024"_s, u"10 March 2024"_s);
        // 1,150.00 from the customer against 100.00 x 10 days for the supplier leaves a margin of
        // 150.00.
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 12, ItemPrice = 1150, DurationCharged = 10 WHERE "
                          u"BookingNumber = 40"_s);
        // The first two make up the 1,150.00, one with group 0 and one with a null group. R1 is
        // written after R2 so that sorting by document shows. Counting the other two as well would
        // add 90.00.
        receipt(1, u"R2"_s, 1, 0, 150);
        receipt(2, u"R1"_s, 1, -1, 1000);
        receipt(3, u"R3"_s, 3, 0, 70);   // not a contract payment
        receipt(4, u"R4"_s, 1, 8, 20);   // paid into a group
        CurrentUser()->setPasSuppUserId(3);
        ledgerlink::Factory f;
        f.journal = [this] { return std::make_unique<RecordingJournal>(m_journal); };
        ledgerlink::setFactory(f);
        load();
    }
    // The factory holds a pointer to this fixture, and the tax rate and the clock are global, so
    // they are reset before the next test.
    void TearDown() override
    {
        ledgerlink::setFactory({});
        GlobalTaxPercentage() = Currency();
        clock::unpin();
    }

    // A negative group is stored as null. The match row is what ties the receipt to booking 40.
    static void receipt(int id, const QString& document, int type, int group, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, TransactionType, GroupNum, PaymentDate) "
                          u"VALUES (?, ?, ?, ?, #5 March 2024#)"_s,
                          {Variant(id), Variant(document), Variant(type), group < 0 ? Variant::null() : Variant(group)});
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES (40, ?, ?)"_s,
                          {Variant(id), Variant(cur(amount))});
    }
    // Builds new objects, so nothing held in memory by the earlier ones can hide what the database
    // really contains.
    void load()
    {
        m_subhire = std::make_unique<clsSubhire>();
        m_subhire->LoadFromId(12);
        m_booking = std::make_unique<clsReservation>();
        m_booking->LoadFromId(40);
    }
    // Dated two days before the pinned clock, which shows in the journal whether the payment's own
    // date is used.
    SupplierPaymentOutcome pay(double amount, const QString& reference)
    {
        return MakeSupplierPayment(*m_subhire, *m_booking,
                                   {cur(amount), reference, DateTime::fromDate(QDate(2024, 3, 18))});
    }
    // The query must return at least one row, as the first field is read without testing for the
    // end.
    static Variant stored(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->field(0).value();
        rs->close();
        return v;
    }

    JournalLog m_journal;
    std::unique_ptr<clsSubhire> m_subhire;
    std::unique_ptr<clsReservation> m_booking;
};

} // namespace qb::test
