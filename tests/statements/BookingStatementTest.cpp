/*
 * Generates departure statements from rows written to a company database and checks the
 * recordsets, totals and visible sub-layouts that come out. A test changes booking 40 or adds
 * documents by SQL, calls generate(), and then reads the result through main(), shown() and
 * rows(). The rows have to be in place before generate(), because a later change does not reach a
 * statement already made. The reservation and the statement stay in the fixture until the next
 * generate(), so their recordsets can still be read after the call returns.
 */
#include "statements/crDepartStatement.h"

#include "bookings/clsReservation.h"
#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/PermissionTable.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Flattens a recordset to one text per row, the named fields joined by a bar, so that a whole
// result can be compared with a list literal. Null and empty values both become an empty text and
// cannot be told apart in an expectation. A null pointer and a recordset without rows both give an
// empty list; a test that cares about the difference looks at the pointer itself.
QStringList rows(const db::RecordsetPtr& rs, const QStringList& fields)
{
    QStringList out;
    if (!rs || rs->recordCount() <= 0)
        return out;
    // Starts at the first row wherever the cursor was left, and ends with the cursor past the last
    // row.
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        QStringList values;
        for (const QString& f : fields) {
            const Variant v = rs->value(f);
            values << (v.isNull() || v.isEmpty() ? QString() : v.toString());
        }
        out << values.join(u'|');
    }
    return out;
}

// Positions in PermissionTable(), not permission bits; staff() turns them into bits by looking up
// the entry.
constexpr int RestaurantEntry = 10, BarEntry = 11, ItemGridEntry = 9, ShopEntry = 13;

// Booking 40 of customer C1 for TRL1, 1 to 31 March; the clock stands at 15 March 10:00.
class BookingStatementTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        // Has to run before staff(), which takes the bits of its entries from this table.
        BuildPermissionTable();
        insertBooking(40, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s);
        // A price of 115 at 15 percent contains 15 of tax (115 * 15 / 115), which is where the 15
        // and 115 of the expected booking line and totals come from.
        ExecuteCompanySql(u"UPDATE Bookings SET TaxCode = 1, TaxPerc = 15, ItemPrice = 115, DurationCharged = 30, "
                          u"ClientDescription = 'Kaya Builders', OrderNum = 'PO9' WHERE BookingNumber = 40"_s);
    }

    // Makes a new reservation and a new statement on each call, so a test can change the database
    // and generate again without anything held over from the previous run. The returned reference
    // is valid until the next call.
    crDepartStatement& generate(std::int32_t number = 40)
    {
        m_booking = std::make_unique<clsReservation>();
        m_booking->setBookingNumber(number);
        m_statement = std::make_unique<crDepartStatement>();
        m_statement->GenerateReport(*m_booking);
        return *m_statement;
    }
    // Needs an earlier generate(), since m_statement is null before it; the same holds for
    // shown().
    Variant main(const QString& field) const { return first(m_statement->MainRecordset(), field); }
    bool shown(const QString& subreport) const { return m_statement->object(subreport).visible; }

    // Writes one document dated 12 March 2024, three days before the pinned clock. The Id is left
    // to the database, and removed() counts on the newest document having the greatest one.
    static void document(std::int32_t type, double price1, double price2 = 0, std::int32_t booking = 40,
                         std::int32_t paymentType = 1, const QString& number = u"D1"_s)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, BookingNum, "
                          u"Price1, Price2, PaymentDate) VALUES ("_s +
                          SqlString(number) + u", %1, %2, %3, "_s.arg(type).arg(paymentType).arg(booking) +
                          SqlNumber(price1) + u", "_s + SqlNumber(price2) + u", #12 March 2024#)"_s);
    }
    // Ties the deletion to the document with the greatest Id, so it has to follow the document()
    // call it belongs to. Calling it twice records two deletions of the same document.
    static void removed(double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) SELECT MAX(Id), "_s +
                          SqlNumber(amount) + u" FROM TransactionHeader"_s);
    }
    // A user with those permission-table entries, who took shift S<userId>.
    static void staff(int userId, std::initializer_list<int> entries)
    {
        std::int32_t bits = 0;
        // An empty list leaves the mask at zero, which gives a user who exists and has a shift but
        // holds no rights.
        for (int e : entries)
            bits |= PermissionTable()[static_cast<std::size_t>(e)].Bit;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (%1, 'U%1', "_s.arg(userId) +
                          SqlString(clsUser::ToBin(bits)) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ('S%1', %1)"_s.arg(userId));
    }
    // Adds a document with payment type 2 to booking 40, then finds it again by its number to set
    // shift and tax, so numbers have to be unique within a test. Of the 57.5 at 15 percent, 7.5 is
    // tax. Without an invoice argument InvoiceNum is not written, and the statement then shows the
    // word Open.
    static void inHouse(int userId, std::int32_t type, const QString& number, const QString& invoice = QString())
    {
        document(type, 57.5, 0, 40, 2, number);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET ShiftNumber = 'S%1', TaxAmount = 7.5"_s.arg(userId) +
                          (invoice.isEmpty() ? QString() : u", InvoiceNum = "_s + SqlString(invoice)) +
                          u" WHERE DocumentNum = "_s + SqlString(number));
    }

    // Both are null until the first generate().
    std::unique_ptr<clsReservation> m_booking;
    std::unique_ptr<crDepartStatement> m_statement;
};

// Asks the layout which of the section and object names used by the statement it lacks; an empty
// answer means none. No data is needed, as nothing is generated.
TEST_F(BookingStatementTest, TheLayoutHoldsEverySubLayoutAndTheLogo)
{
    crDepartStatement statement;
    EXPECT_EQ(statement.layout().missingNames(statement.SectionNames(), statement.ObjectNames()), QStringList());
}

// Three cases: no group, a group without the tariff flag, and a group with it. The booking line
// drops out just for group 500 with TariffToReservation false, and the sub-layout is hidden along
// with it.
TEST_F(BookingStatementTest, TheBookingLineStandsUnlessItsTariffIsOnTheGroup)
{
    const QStringList fields{u"BookingNumber"_s, u"CustomerCode"_s, u"Duration"_s, u"ItemDescription"_s,
                             u"TaxAmount"_s, u"InclAmount"_s, u"OrderNumber"_s};
    struct Case {
        std::int32_t group;
        bool tariff;
        bool listed;
    } cases[] = {{0, false, true}, {500, false, false}, {500, true, true}};
    for (const Case& c : cases) {
        // There is no WHERE clause, so all bookings get these values. Each pass sets both columns,
        // which keeps the cases independent of their order.
        ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = %1, TariffToReservation = "_s.arg(c.group) +
                          SqlBoolean(c.tariff));
        generate();
        SCOPED_TRACE(c.group);
        EXPECT_EQ(rows(m_statement->ReservationsRecordset(), fields),
                  c.listed ? QStringList{u"40|C1|30|Box Trailer|15|115|PO9"_s} : QStringList());
        EXPECT_EQ(shown(u"crReservations"_s), c.listed);
    }
}

// Goes through three states: no recordset at all, a recordset without rows, and one with rows. The
// first two both hide the sub-layout, so code reading AdditionalCostsRecordset() has to allow for
// null as well as for empty.
TEST_F(BookingStatementTest, OnlyTheServiceChargeOfTheAccountChargesIsListed)
{
    generate();
    EXPECT_EQ(m_statement->AdditionalCostsRecordset(), nullptr);
    EXPECT_FALSE(shown(u"crAdditionalCosts"_s));

    Parameters()->setServiceChargeCode(u"SVC"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                      u"('BAR', 'Bar', True, 1, 1), ('SVC', 'Service', True, 1, 1), ('DEL', 'Delivery', True, 1, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                      u"TaxCode) VALUES (40, 2, 'BAR', 1, 23, 1)"_s);
    generate();
    ASSERT_NE(m_statement->AdditionalCostsRecordset(), nullptr);
    EXPECT_EQ(m_statement->AdditionalCostsRecordset()->recordCount(), 0);
    EXPECT_FALSE(shown(u"crAdditionalCosts"_s));

    // The type 2 row is listed because its rate is the service charge code set above, while the
    // BAR row of the same type stays out. The type 0 row is listed although its code is a
    // different one.
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "
                      u"TaxCode) VALUES (40, 2, 'SVC', 1, 11.5, 1), (40, 0, 'DEL', 2, 230, 1)"_s);
    generate();
    // The GroupNumber column comes out as 40, the number of the booking.
    EXPECT_EQ(rows(m_statement->AdditionalCostsRecordset(), {u"Code"_s, u"Qty"_s, u"InclAmount"_s, u"Type"_s, u"GroupNumber"_s}),
              (QStringList{u"SVC|1|11.5|2|40"_s, u"DEL|2|230|0|40"_s}));
    EXPECT_TRUE(shown(u"crAdditionalCosts"_s));
}

// The moment of departure itself already counts as departed: one second earlier the heading is
// still provisional.
TEST_F(BookingStatementTest, TheHeadingTurnsAtTheDepartureMoment)
{
    const DateTime departure = DateTime::fromDate(QDate(2024, 3, 15));
    // A day has 86400 seconds, so this fraction of a day steps back exactly one second.
    EXPECT_EQ(crDepartStatement::HeadingCaption(departure, departure.addDays(-1.0 / 86400)), u"Provisional Statement"_s);
    EXPECT_EQ(crDepartStatement::HeadingCaption(departure, departure), u"Departure Statement"_s);
    generate();
    EXPECT_EQ(main(u"HeadingCaption"_s).toString(), u"Provisional Statement"_s);
    // Midnight of 15 March lies ten hours before the pinned clock, so the same booking now counts
    // as departed.
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = #15 March 2024#, DepartureTime = #00:00:00#"_s);
    generate();
    EXPECT_EQ(main(u"HeadingCaption"_s).toString(), u"Departure Statement"_s);
}

// The department follows from the rights of the user who took the document's shift. Bar rights
// alone give B, restaurant rights give R even with bar rights beside them, and item grid with shop
// gives F. A user without rights and an unknown shift both give an empty department, and those
// documents land in the store list. Type 7 documents go to the credit notes, where CB1 does not
// appear.
TEST_F(BookingStatementTest, InHouseDocumentsGoByTheRightsOfTheShiftsUser)
{
    staff(21, {BarEntry});
    staff(22, {RestaurantEntry, BarEntry});
    staff(23, {ItemGridEntry, ShopEntry});
    staff(24, {});
    inHouse(21, 0, u"B1"_s, u"INV5"_s);
    inHouse(22, 0, u"R1"_s);
    inHouse(23, 0, u"F1"_s);
    inHouse(24, 0, u"N1"_s);
    inHouse(21, 7, u"CB1"_s);   // a restaurant cashier's credit note is nobody's
    inHouse(23, 7, u"CF1"_s);
    inHouse(99, 0, u"X1"_s);    // a shift that is gone gives no rights
    const QStringList fields{u"DocumentNumber"_s, u"InvoiceNum"_s, u"Department"_s, u"BookingNumber"_s,
                             u"Description"_s, u"Amount"_s, u"TaxAmount"_s};
    generate();
    EXPECT_EQ(rows(m_statement->RestaurantRecordset(), fields),
              (QStringList{u"B1|INV5|B|40|Kaya Builders|57.5|7.5"_s, u"R1|Open|R|40|Kaya Builders|57.5|7.5"_s}));
    EXPECT_EQ(rows(m_statement->StoreRecordset(), {u"DocumentNumber"_s, u"Department"_s}),
              (QStringList{u"F1|F"_s, u"N1|"_s, u"X1|"_s}));
    EXPECT_EQ(rows(m_statement->CreditNotesRecordset(), {u"DocumentNumber"_s, u"Department"_s}), QStringList{u"CF1|F"_s});
    // Looking up the rights of other users must not replace the signed-in user, who has Id 7 in
    // this fixture.
    EXPECT_EQ(CurrentUser()->Id(), 7);
}

// The payment is stored as -200 and shown as 200, so the balance is 115 - 200 = -85. Number and
// Credits stay null for this booking rather than turning into an empty text or a zero.
TEST_F(BookingStatementTest, TheBalanceTakesThePaymentsAndTheSignedInUserStays)
{
    document(1, -200);
    generate();
    EXPECT_EQ(main(u"InclTotal"_s).toCurrency(), Currency::fromInt(115));
    EXPECT_EQ(main(u"Payments"_s).toCurrency(), Currency::fromInt(200));
    EXPECT_EQ(main(u"Balance"_s).toCurrency(), Currency::fromInt(-85));
    EXPECT_EQ(main(u"TaxTotal"_s).toCurrency(), Currency::fromInt(15));
    EXPECT_EQ(main(u"CorporateCustomerDescription"_s).toString(), u"Kaya Builders"_s);
    EXPECT_TRUE(main(u"Number"_s).isNull());
    EXPECT_TRUE(main(u"Credits"_s).isNull());

    // A failing step leaves the signed-in user as they were.
    staff(21, {BarEntry});
    inHouse(21, 0, u"B1"_s);
    const std::int32_t rights = CurrentUser()->Permission();
    // This tax code makes generate() throw while a document from another user's shift is in place.
    // Both the Id and the rights are compared afterwards, since a user restored by halves could
    // keep one and lose the other.
    ExecuteCompanySql(u"UPDATE Bookings SET TaxCode = 150"_s);
    EXPECT_ANY_THROW(generate());
    EXPECT_EQ(CurrentUser()->Id(), 7);
    EXPECT_EQ(CurrentUser()->Permission(), rights);
}

// The sign in a receipt row is not the sign in the total. A payment is listed as -250 and counts
// 250, while a negative receipt is listed as 40 and counts -40. Refunds of types 18 and 19 are
// both listed as type 10.
TEST_F(BookingStatementTest, ReceiptsCarryTheirSignsAndChangeTheTotal)
{
    struct Case {
        const char* name;
        // Held as a function because the tables are emptied at the start of each pass; rows
        // written while this list is built would be lost.
        std::function<void()> documents;
        // A forfeit of 0.004 rounds to nothing and gets no row. Two deletions of one deposit
        // refund, 60 and 99, give a single void row of 60.
        QStringList rows;
        // The expected PaymentsTotal(), kept apart from the rows because the two can differ in
        // sign.
        double total;
        // Does not simply follow the row count: in the last case a void row is listed and the
        // sub-layout stays hidden.
        bool shown;
    } cases[] = {
        {"payment", [] { document(1, -250); }, {u"1|Reservation Payment|-250"_s}, 250, true},
        {"deposit", [] { document(3, 250); }, {u"3|Deposit|250"_s}, 250, true},
        {"negative receipt", [] { document(10, 40); }, {u"10|Negative Receipt|40"_s}, -40, true},
        {"refunds", [] { document(18, 40); document(19, 10); },
         {u"10|Negative Receipt|40"_s, u"10|Negative Receipt|10"_s}, 50, true},
        {"refund with forfeit", [] { document(6, 100, 30); },
         {u"3|Deposit Refund|-100"_s, u"3|Deposit Forfeit|-30"_s}, -130, true},
        {"forfeit that rounds away", [] { document(6, 100, 0.004); }, {u"3|Deposit Refund|-100"_s}, -100, true},
        {"in-house group left out", [] { document(1, -250, 0, 40, 3); }, {}, 0, false},
        {"voided deposit refund", [] { document(6, 100); removed(60); removed(99); },
         {u"3|Deposit Refund|-100"_s, u"3|VOID Deposit|-60"_s}, -200, true},
        {"voided refund", [] { document(18, 40); removed(40); },
         {u"10|Negative Receipt|40"_s, u"1|VOID Reservation Payment|-40"_s}, 0, true},
        {"only a void of another kind", [] { document(25, 40); removed(40); }, {u"3|VOID Deposit|-40"_s}, -40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Documents and deletions are emptied together, so that nothing of an earlier case reaches
        // the rows of this one.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionDeletedPayments"_s);
        c.documents();
        generate();
        EXPECT_EQ(rows(m_statement->ReceiptsRecordset(), {u"Type"_s, u"TypeDescription"_s, u"Amount"_s}), c.rows);
        EXPECT_EQ(m_statement->PaymentsTotal(), Currency::fromDouble(c.total));
        EXPECT_EQ(shown(u"crReceipts"_s), c.shown);
    }
}

// For booking 0 a payment stored as 250 is listed as -250 and still counts 250; with the deposit
// of 50 the total is 300. A missing payment date is shown as the pinned day, 15 March, and a
// missing document number as an empty text.
TEST_F(BookingStatementTest, ABookingNumberedZeroTurnsThePaymentSigns)
{
    insertBooking(0, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s);
    document(1, 250, 0, 0);
    document(3, 50, 0, 0, 1, u""_s);
    // document() writes a date and a number in any case, so the nulls have to be set afterwards.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET PaymentDate = NULL, DocumentNum = NULL WHERE TransactionType = 3"_s);
    generate(0);
    EXPECT_EQ(rows(m_statement->ReceiptsRecordset(), {u"DocumentNumber"_s, u"TypeDescription"_s, u"Amount"_s, u"TransactionDate"_s}),
              (QStringList{u"D1|Reservation Payment|-250|"_s + Variant(DateTime::fromDate(QDate(2024, 3, 12))).toString(),
                           u"|Deposits|50|"_s + Variant(DateTime::fromDate(QDate(2024, 3, 15))).toString()}));
    EXPECT_EQ(m_statement->PaymentsTotal(), Currency::fromInt(300));
}

} // namespace
} // namespace qb
