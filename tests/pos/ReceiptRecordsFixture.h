/*
 * Fills the company database with bookings, charges, receipts and matches, and reads rows back as
 * text that a test can compare in one go. SetUp adds the open shift and the two rates; a test then
 * adds bookings and what was paid on them. For the accounting side, answerJournal() puts a factory
 * in place whose journals write to the fixture's posted field and answer with a chosen text. That
 * factory is global and points back at the fixture, so TearDown has to remove it.
 */
#pragma once
// Invoiced bookings with receipts, credit notes and charge payments for the receipt records'
// tests: a signed-in user Ann with the open shift SFT00003, rates A and B without tax.

#include "PosFixture.h"

#include "bookings/clsReservation.h"
#include "core/AccountingLink.h"
#include "pos/BookingPaymentPosition.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb::test {

// The fields of the last journal line posted, joined with "|".
struct PostedLine {
    QString fields;
};

// A package journal that records what it was given, or refuses with the text.
class RecordingJournal : public ledgerlink::Journal {
public:
    // Keeps a reference to the log, so the PostedLine must outlive the journal; the answer is held
    // by value.
    RecordingJournal(PostedLine& log, QString answer) : m_log(log), m_answer(std::move(answer)) {}
    void SetDataPath(const QString&) override {}
    // Depends on the entry type alone, so a batch is easy to foresee: type 3 gives 103.
    std::int32_t GetNextBatchId(std::int16_t entryType, std::int16_t) override { return 100 + entryType; }
    QString ImportDocument(std::int16_t entryType, std::int16_t) override
    {
        // Replaces the line before it, even when the answer is a refusal. A test that compares the
        // joined text depends on the order of the fields here.
        m_log.fields = QStringList{QString::number(entryType), QString::number(pBatchId), pGDC, pAccountNumber, pReference,
                                   pDescription, pAmount.toString(), QString::number(pTaxType),
                                   pDate.date().toString(Qt::ISODate)}
                           .join(u'|');
        return m_answer;
    }

private:
    PostedLine& m_log;
    QString m_answer;
};

class ReceiptRecordsFixture : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // With no tax a charge costs the same before and after it, which fits booking() storing
        // one amount in both charge columns.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES ('A', 'Cleaning', False, 0), "
                          "('B', 'Keys', False, 0)"_s);
    }
    void TearDown() override { ledgerlink::setFactory({}); }

    // The package's journal answers every line with the text.
    void answerJournal(const QString& text)
    {
        ledgerlink::Factory f;
        f.journal = [this, text] { return std::make_unique<RecordingJournal>(posted, text); };
        ledgerlink::setFactory(f);
    }

    // A returned booking leaving on the day, with its charge lines (code and amount).
    static void booking(int number, const char* price, const char* departure = "29 February 2024",
                        std::initializer_list<std::pair<const char*, const char*>> charges = {},
                        const char* status = "A", const char* client = "ACME", int contract = 0)
    {
        // Inserted with group 0; a contract is set afterwards through ContractID.
        insertContractBooking(number, "T1", client, price, 0, status);
        // The date goes into the SQL as a literal between hash signs, so it has to be in a form
        // that can be read there, such as 29 February 2024; the numbers are bound.
        ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = #"_s + QString::fromUtf8(departure) +
                              u"#, ContractID = ? WHERE BookingNumber = ?"_s,
                          {Variant(contract), Variant(number)});
        for (const auto& [code, amount] : charges)
            ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                              "InclCharge, TaxCode) VALUES (?, 0, ?, 1, ?, ?, 0)"_s,
                              {Variant(number), Variant(QString::fromUtf8(code)), Variant(money(amount)),
                               Variant(money(amount))});
    }
    // A receipt document matched to the booking.
    static void received(int number, const char* amount, const char* document = "REC00001")
    {
        // SFT00001 is not the shift opened in SetUp, so a test can tell this receipt from those
        // booked by the code it runs.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, BookingNum, Price1, DocumentNum, "
                          "ShiftNumber) VALUES (1, 0, ?, ?, ?, 'SFT00001')"_s,
                          {Variant(number), Variant(money(amount)), Variant(QString::fromUtf8(document))});
        // MAX(ID) stands for the receipt just inserted, so no other insert may come between the
        // two statements.
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) SELECT ?, MAX(ID), ? "
                          "FROM TransactionHeader"_s,
                          {Variant(number), Variant(money(amount))});
    }
    static void chargePaid(int number, const char* rate, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO AdditionalCostsPaymentReceived (ResNum, Rate, Amount) VALUES (?, ?, ?)"_s,
                          {Variant(number), Variant(QString::fromUtf8(rate)), Variant(money(amount))});
    }
    static BookingPaymentPosition position(int number, PositionForm form)
    {
        clsReservation r;
        r.LoadFromId(number);
        return LoadPaymentPosition(r, form);
    }
    // The rows of a query, columns joined with "|".
    static QStringList rows(const QString& sql)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i)
                {
                const Variant v = rs->field(i).value();
                // NULL becomes an empty cell, which keeps the columns in place: 1, NULL, 5 reads
                // as 1||5.
                cells << (v.isNull() ? QString() : v.toString());
            }
            out << cells.join(u'|');
        }
        rs->close();
        return out;
    }
    static QString status(int number)
    {
        return text(u"SELECT Status FROM Bookings WHERE BookingNumber = "_s + QString::number(number)).trimmed();
    }

    PostedLine posted;
};

} // namespace qb::test
