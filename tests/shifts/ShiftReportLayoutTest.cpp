/*
 * Checks the rows behind the shift report: which customer a document is shown under, how a voided
 * payment appears and how the rows are grouped. Documents of several types are stored with
 * different references, and each row of the loaded report is then flattened into one line of text.
 * Comparing the whole list checks order and content together.
 */
#include "shifts/crShiftReport.h"

#include "ShiftsFixture.h"

#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftReportLayoutTest : public test::ShiftsFixture {};

TEST_F(ShiftReportLayoutTest, EveryDocumentWithItsVoidAndItsCustomer)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('BK1', 'Booking Co'), "
                      u"('CT1', 'Contract Co'), ('GR1', 'Group Co'), ('OWN', 'Own Co')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (41, 'BK1')"_s);
    ExecuteCompanySql(u"INSERT INTO Contracts (ID, CustomerCode) VALUES (51, 'CT1')"_s);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode) VALUES (61, 'GR1')"_s);
    // The document number is "D" followed by the price, so D100 is the document of 100 and each
    // expected row can be traced to its call.
    const auto doc = [](int type, const char* price, const char* cust, int booking, int contract, int group) {
        return document(u"SFT00001"_s, type, 0, price, "0", u", DocumentNum, CustCode, BookingNum, ContractNum, GroupNum"_s,
                        u", 'D"_s + QString::fromLatin1(price) + u"', '"_s + QString::fromLatin1(cust) + u"', "_s +
                            QString::number(booking) + u", "_s + QString::number(contract) + u", "_s +
                            QString::number(group));
    };
    // A customer code on the document itself comes first. Without one, the booking, the contract
    // and the group are tried in that order, so D20 with contract 51 and group 61 is shown under
    // CT1.
    doc(0, "100", "OWN", 0, 0, 0);
    const std::int32_t receipt = doc(2, "50", " ", 41, 51, 61);   // blank: the booking wins
    // The deleted payment adds a second row for the receipt, with -50 against its 50 and no
    // account code, so the two cancel out.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (?, 'SFT00001', 50)"_s,
                      {Variant(receipt)});
    doc(1, "20", "", 0, 51, 61);      // the contract's customer
    doc(8, "30", "", 0, 0, 61);       // the group's
    doc(4, "40", "NOSUCH", 0, 0, 0);  // deposits raised: an internal journal; a code nobody has
    doc(3, "10", "", 0, 0, 0);        // no reference at all

    crShiftReport report;
    report.Load(u"SFT00001"_s);
    QStringList rows;
    db::Recordset& data = *report.data();
    for (data.moveFirst(); !data.eof(); data.moveNext())
        rows << data.value(u"Type"_s).toString() + u' ' + data.value(u"DocumentNumber"_s).toString() + u' ' +
                    data.value(u"AccountCode"_s).toString() + u' ' + data.value(u"AccountDescription"_s).toString() +
                    u' ' + QString::number(data.value(u"Amount"_s).toCurrency().toDouble()) + u' ' +
                    (data.value(u"IsFinancial"_s).toBool() ? u"F"_s : u"I"_s);
    // Financial rows come first, sorted by type, which puts type 4 after type 8. Empty codes and
    // descriptions leave the doubled spaces.
    EXPECT_EQ(rows, (QStringList{u"0 D100 OWN Own Co 100 F"_s, u"1 D20 CT1 Contract Co 20 F"_s,
                                 u"2 D50 BK1 Booking Co 50 F"_s, u"2 D50   TRANSACTION VOID -50 F"_s,
                                 u"3 D10   10 F"_s, u"8 D30 GR1 Group Co 30 F"_s,
                                 u"4 D40 NOSUCH Details not found 40 I"_s}))
        << rows.join(u'\n').toStdString();
    EXPECT_EQ(crShiftReport::GroupHeading(Variant(true)), u"FINANCIAL TRANSACTIONS"_s);
    // A null value is headed like false, as an internal journal.
    EXPECT_EQ(crShiftReport::GroupHeading(Variant()), u"INTERNAL JOURNAL TRANSACTIONS"_s);

    crShiftReport empty;
    // A shift without documents still gives a record set, with no rows in it.
    empty.Load(u"SFT00009"_s);
    EXPECT_EQ(empty.data()->recordCount(), 0);
}

} // namespace
} // namespace qb
