/*
 * Generates the departure statement and its discount variant from rows written to a company
 * database, then checks the recordsets, header fields, visibility and texts that come out. A test
 * first writes the contract, its lines, money documents, shifts and parameters, and calls
 * generate() after that, since the contract is loaded at that moment. Calling generate() again
 * after a change shows its effect on a new statement. The small readers for header fields and
 * subreport visibility look at the latest statement, so they need a generate() before them.
 * Expected rows are written as field texts joined by a bar, in the order of the requested fields.
 */
#include "statements/crDepartGrStatementDisc.h"
#include "statements/crDepartGroupStatement.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/PermissionTable.h"
#include "items/ItemReadScope.h"
#include "statements/StatementBookingRows.h"
#include "statements/StatementHeaderRows.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each row of the set as the fields' texts joined by "|" ("" for Null).
QStringList rows(const db::RecordsetPtr& rs, const QStringList& fields)
{
    // A null recordset and one without rows both give an empty list, so a test that cares about
    // the difference compares the pointer itself.
    QStringList out;
    if (!rs || rs->recordCount() <= 0)
        return out;
    // Rewinds first, so the same recordset can be read again with other fields.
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

// Adds to the hire documents fixture the writers for money documents, voids, staff and in-house
// sales, and keeps the last generated statement for the readers.
class DepartureStatementTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        // staff() takes the bits of its rights from this table, so it has to be filled before a
        // test runs.
        BuildPermissionTable();
        // An eight-character code, long enough for its hundredth line to test the width of the
        // item key.
        item(u"LONGCODE"_s, u"Serial"_s, u"Light tower"_s);
    }

    // Members are destroyed in reverse order, so at the end of a test the statement goes before
    // the contract it was generated from.
    std::unique_ptr<clsGroupReservation> m_contract;
    std::unique_ptr<crDepartGroupStatement> m_statement;

    // Loads the contract anew and replaces the previous statement. References obtained from an
    // earlier call, to the statement or its sections, are dead after the next one, which is why
    // tests calling it twice go through m_statement.
    crDepartGroupStatement& generate()
    {
        m_contract = load();
        m_statement = std::make_unique<crDepartGroupStatement>();
        m_statement->GenerateReport(*m_contract);
        return *m_statement;
    }
    Variant header(const QString& field) const { return first(m_statement->HeaderRecordset(), field); }
    bool shown(const QString& subreport) const { return m_statement->object(subreport).visible; }

    // A money document of contract 500.
    static void document(const QString& number, int type, double price1, int booking = 0, int paymentType = 1,
                         const QString& extra = QString())
    {
        // The placeholders are filled in the last literal only, in the order type, payment type,
        // price and booking. Booking 0 stands for a document of the contract as a whole.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, Price1, BookingNum, "
                          u"GroupNum, PaymentDate) VALUES ("_s +
                          SqlString(number) + u", %1, %2, %3, %4, 500, #12 March 2024#)"_s.arg(type)
                              .arg(paymentType)
                              .arg(price1)
                              .arg(booking));
        // Further columns are set by a second statement that finds the row by its number, so a
        // number may be used once in a test.
        if (!extra.isEmpty())
            ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + extra + u" WHERE DocumentNum = "_s + SqlString(number));
    }
    static void voided(const QString& number, double amount)
    {
        // Takes the Id from the header row, so the document has to exist already; for an unknown
        // number the SELECT finds nothing and no void is written. A second call adds a second
        // record.
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) SELECT Id, "_s + SqlNumber(amount) +
                          u" FROM TransactionHeader WHERE DocumentNum = "_s + SqlString(number));
    }
    // A user holding the rights of those permission-table entries, and a shift of theirs.
    static void staff(int userId, const QString& shift, std::initializer_list<int> entries)
    {
        // The bits of all entries are combined into one value; an empty list leaves 0, a user
        // without any rights.
        std::int32_t bits = 0;
        for (int e : entries)
            bits |= PermissionTable()[static_cast<std::size_t>(e)].Bit;
        // Both %1 take the same id, so user 21 is named U21.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (%1, 'U%1', "_s.arg(userId) +
                          SqlString(clsUser::ToBin(bits)) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ("_s + SqlString(shift) +
                          u", %1)"_s.arg(userId));
    }
    // An in-house document by default: type 0 with payment type 3 and no booking. The shift ties
    // it to a user, whose rights then decide where it is listed. Without an invoice number the
    // column is left as it is.
    static void sale(const QString& number, const QString& shift, double price, double tax, int booking = 0,
                     int type = 0, int paymentType = 3, const QString& invoice = QString())
    {
        document(number, type, price, booking, paymentType,
                 u"ShiftNumber = "_s + SqlString(shift) + u", TaxAmount = "_s + SqlNumber(tax) +
                     (invoice.isEmpty() ? QString() : u", InvoiceNum = "_s + SqlString(invoice)));
    }
};

// Names are looked up in the layout at run time, so one renamed or missing there would otherwise
// show only when a statement is generated.
TEST_F(DepartureStatementTest, TheLayoutHoldsEveryNameItsCodeTouches)
{
    crDepartGroupStatement statement;
    EXPECT_EQ(statement.layout().missingNames(statement.SectionNames(), statement.ObjectNames()), QStringList());
    report::CrystalReport& lines = statement.OpenSubreport(u"crGroupReservations"_s);
    EXPECT_EQ(lines.Sections(2).object(u"Text8"_s).name, u"Text8"_s);
    EXPECT_GE(lines.layout().sections.size(), 3U);
}

TEST_F(DepartureStatementTest, TheDiscountVariantAddsTheMatrixColumnsToEachLineOnly)
{
    contract();
    // Matrix price 100 less 10 percent gives the 90 charged; the second line has no matrix figures
    // and must show zeros for them.
    line(1, u"TRL1"_s, u"ItemPrice = 900, PricePerItem = 90, PricePerItemMX = 100, DiscountPercMX = 10"_s);
    line(2, u"PLT"_s, u"ItemPrice = 230, PricePerItem = 230"_s);
    crDepartGrStatementDisc statement;
    EXPECT_EQ(statement.layout().missingNames(statement.SectionNames(), statement.ObjectNames()), QStringList());
    const QStringList lineFields{u"BookingNumber"_s, u"InclAmount"_s, u"PricePerItemMX"_s, u"DiscountPercMX"_s, u"PricePerItem"_s};
    // Skips the booking number and the amount, leaving the three columns of the variant, each of
    // which needs a field object in the lines' layout.
    for (const QString& f : lineFields.mid(2))
        EXPECT_NE(statement.OpenSubreport(u"crGroupReservations"_s).layout().findObject(u"fld"_s + f), nullptr) << f.toStdString();
    auto g = load();
    statement.GenerateReport(*g);
    // The sixteen columns of the plain statement plus the three matrix columns.
    EXPECT_EQ(statement.ReservationsRecordset()->fieldCount(), 19);
    EXPECT_EQ(rows(statement.ReservationsRecordset(), lineFields),
              (QStringList{u"1|900|100|10|90"_s, u"2|230|0|0|230"_s}));
    // The sister keeps its sixteen columns; the container alone carries its own matrix figures.
    EXPECT_EQ(generate().ReservationsRecordset()->fieldCount(), 16);
    // With the ordinary lines gone, the container line is the only one left. Its placeholder row
    // has booking 0 and amount 0 but keeps the container's own 6, 2 and 5.
    ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    line(4, u"ZGR1"_s, u"PricePerItem = 5, PricePerItemMX = 6, DiscountPercMX = 2"_s);
    crDepartGrStatementDisc container;
    auto c = load();
    container.GenerateReport(*c);
    EXPECT_EQ(rows(container.ReservationsRecordset(), lineFields), QStringList{u"0|0|6|2|5"_s});
}

// The balance is 1000 less the payment of 600 less the credit note of 150, which makes 250. The
// credit note is stored as -150 and shown as a positive 150.
TEST_F(DepartureStatementTest, TheHeadingFollowsTheInvoiceAndTheBalanceTakesPaymentsAndCreditNotes)
{
    contract(u"CNAmount = -150"_s);
    line(1, u"TRL1"_s, u"ItemPrice = 1000"_s);
    document(u"P1"_s, 1, 600);
    generate();
    EXPECT_EQ(header(u"HeadingCaption"_s).toString(), u"Proforma Invoice"_s);
    ASSERT_EQ(header(u"InclTotal"_s).toCurrency(), Currency::fromInt(1000));
    EXPECT_EQ(header(u"Payments"_s).toCurrency(), Currency::fromInt(600));
    EXPECT_EQ(header(u"Balance"_s).toCurrency(), Currency::fromInt(250));
    EXPECT_EQ(header(u"CreditNoteTotal"_s).toCurrency(), Currency::fromInt(150));
    EXPECT_EQ(header(u"TaxTotal"_s).toCurrency(), header(u"InclTotal"_s).toCurrency() - header(u"ExclTotal"_s).toCurrency());
    EXPECT_EQ(header(u"CorporateCustomerDescription"_s).toString(), u"Kaya Builders"_s);
    EXPECT_EQ(header(u"CustCellNumber"_s).toString(), u"082 900"_s);

    // Giving the contract an invoice number is the only change before the second statement, so the
    // new heading comes from that alone.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV00042'"_s);
    generate();
    EXPECT_EQ(header(u"HeadingCaption"_s).toString(), u"Contract Volume Summary"_s);
    EXPECT_EQ(header(u"InvoiceNumber"_s).toString(), u"INV00042"_s);
}

// The lines' tax adds up to the statement's tax total: over lines of two tax codes for a company
// that charges tax, and to nothing, as the total, for one that charges none.
TEST_F(DepartureStatementTest, TheLinesTaxAddsUpToTheTaxTotal)
{
    // A second rate beside the fixture's own. Tax is taken out of the inclusive price: 228 * 14 /
    // 114 is 28, and 750 * 15 / 115 is 97.8261, together 125.8261.
    TaxTypes()[2].TaxPercentage = u"14"_s;
    contract();
    line(1, u"TRL1"_s, u"ItemPrice = 750"_s);
    line(2, u"PLT"_s, u"ItemPrice = 228, TaxCode = 2"_s);
    for (const bool taxed : {true, false}) {
        SCOPED_TRACE(taxed);
        Parameters()->setTaxAllow(taxed);
        for (const char* code : {"TRL1", "PLT"})
            ForgetHeldItem(QString::fromLatin1(code));
        crDepartGroupStatement& s = generate();
        QStringList taxes;
        Currency sum;
        for (const QString& t : rows(s.ReservationsRecordset(), {u"TaxAmount"_s})) {
            // Adds the amounts as the rows hold them, at four decimals, so a total rounded
            // differently from its lines would fail the comparison below.
            taxes << t;
            sum += Variant(t).toCurrency();
        }
        EXPECT_EQ(taxes, taxed ? (QStringList{u"97.8261"_s, u"28"_s}) : (QStringList{u"0"_s, u"0"_s}));
        EXPECT_EQ(header(u"TaxTotal"_s).toCurrency(), taxed ? Currency::fromDouble(125.8261) : Currency());
        EXPECT_EQ(sum, header(u"TaxTotal"_s).toCurrency());
    }
}

TEST(DepartureStatementDiscount, WorksBackFromTheDiscountedTotal)
{
    // The amount is already discounted, so the discount is amount * percent / (100 - percent): 900
    // at 10 percent was 1000 and gives 100, 85 at 15 percent was 100 and gives 15. Zero, negative
    // percentages and those of 100 or more give 0; at 100 the divisor would be zero.
    const struct {
        int percent;
        int incl;
        const char* expected;
    } cases[] = {
        {10, 900, "100"}, {0, 900, "0"}, {-5, 900, "0"}, {100, 900, "0"}, {120, 900, "0"}, {10, 0, "0"}, {15, 85, "15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatementHeaderRows::DiscountAmount(Currency::fromInt(c.percent), Currency::fromInt(c.incl)).toString(),
                  QString::fromLatin1(c.expected))
            << c.percent << "% of " << c.incl;
}

TEST_F(DepartureStatementTest, CostLinesListAllButOtherAccountChargesAndHideWhenNoneIsListed)
{
    contract();
    line(1, u"TRL1"_s);
    generate();
    // A contract without cost lines has no recordset at all here, not an empty one.
    EXPECT_EQ(m_statement->AdditionalCostsRecordset(), nullptr);
    EXPECT_FALSE(shown(u"crGroupAdditionalCosts"_s));
    EXPECT_TRUE(shown(u"crGroupReservations"_s));

    Parameters()->setServiceChargeCode(u"SVC"_s);
    groupCost(u"BAR"_s, 1, 50);
    // BAR becomes a charge of type 2 and is not the service charge code, so it is left out; as the
    // only cost line it takes the whole subreport with it.
    ExecuteCompanySql(u"UPDATE GroupAdditionalCosts SET Type = 2"_s);
    generate();
    EXPECT_EQ(rows(m_statement->AdditionalCostsRecordset(), {u"Code"_s}), QStringList());
    EXPECT_FALSE(shown(u"crGroupAdditionalCosts"_s));

    const QString longText = QString(45, u'x');
    groupCost(u"SVC"_s, 1, 11.5, longText);
    groupCost(u"DEL"_s, 2, 230, longText);
    // SVC now has the same type as BAR, yet it is listed because its code is the service charge
    // code set above. The 45-character descriptions come out cut to 40.
    ExecuteCompanySql(u"UPDATE GroupAdditionalCosts SET Type = 2 WHERE Rate = 'SVC'"_s);
    generate();
    EXPECT_EQ(rows(m_statement->AdditionalCostsRecordset(), {u"Code"_s, u"Description"_s, u"InclAmount"_s, u"Type"_s}),
              (QStringList{u"SVC|"_s + QString(40, u'x') + u"|11.5|2"_s, u"DEL|"_s + QString(40, u'x') + u"|230|0"_s}));
    EXPECT_TRUE(shown(u"crGroupAdditionalCosts"_s));
}

TEST_F(DepartureStatementTest, TheLogoIsHiddenWithoutAPictureAndTrimmedToTheFittedOne)
{
    contract();
    generate();
    EXPECT_FALSE(m_statement->object(u"Picture1"_s).visible);

    QTemporaryDir dir;
    // Pixels of 15 twips in the box of 3000 by 1000 twips.
    const struct {
        int w, h, cropRight, cropBottom;
    } cases[] = {{200, 200, 2000, 0}, {40, 20, 2400, 700}};
    // 200 by 200 pixels are 3000 by 3000 twips, shrunk to 1000 by 1000 to fit the height, which
    // leaves 2000 to trim on the right. 40 by 20 pixels are 600 by 300 twips and are not enlarged,
    // leaving 2400 on the right and 700 below.
    for (const auto& c : cases) {
        QImage logo(c.w, c.h, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const QString path = dir.filePath(u"logo%1.png"_s.arg(c.w));
        ASSERT_TRUE(logo.save(path));
        setLogo(path);
        generate();
        const report::ReportObject& picture = m_statement->object(u"Picture1"_s);
        EXPECT_TRUE(picture.visible);
        EXPECT_EQ(picture.cropRight, c.cropRight) << c.w;
        EXPECT_EQ(picture.cropBottom, c.cropBottom) << c.w;
        ASSERT_TRUE(m_statement->LogoPicture().has_value());
    }
}

TEST_F(DepartureStatementTest, WithoutBookingsTheNotesKeepTheLayoutsState)
{
    contract();
    Parameters()->setOwnCurrency(u"ZAR"_s);
    Parameters()->setForeignCurrency(u"USD"_s);
    crDepartGroupStatement& s = generate();
    // Both recordsets exist without rows, unlike the cost lines, which are null when there are
    // none.
    EXPECT_EQ(s.ReservationsRecordset()->recordCount(), 0);
    EXPECT_EQ(s.SerialNumberRecordset()->recordCount(), 0);
    EXPECT_TRUE(s.object(u"Text25"_s).visible);
    EXPECT_TRUE(s.object(u"Box8"_s).visible);
    // The note stays visible as in the layout, but with both currencies named and no booking its
    // text is still empty.
    EXPECT_TRUE(s.Sections(crDepartGroupStatement::CurrencyNoteSection).object(u"Text27"_s).visible);
    EXPECT_EQ(s.Sections(crDepartGroupStatement::CurrencyNoteSection).object(u"Text27"_s).text, QString());
    report::CrystalReport& lines = s.OpenSubreport(u"crGroupReservations"_s);
    EXPECT_FALSE(lines.Sections(2).object(u"Text8"_s).visible);
    // The off-hire section is hidden and also brought to height 0.
    EXPECT_FALSE(lines.Sections(3).visible);
    EXPECT_EQ(lines.Sections(3).height, 0);
}

TEST_F(DepartureStatementTest, TheContainerLineAloneGivesAPlaceholderRow)
{
    contract();
    line(4, u"ZGR1"_s, u"ContractID = 77"_s);
    crDepartGroupStatement& s = generate();
    // The row has no booking, customer or item, zero amount and quantity, and takes its contract
    // id 77 from the container line. The serial list still names the container, as ZGR1-1: the
    // suffix is the line's position, not its booking number 4.
    EXPECT_EQ(rows(s.ReservationsRecordset(), {u"BookingNumber"_s, u"CustomerCode"_s, u"ItemCode"_s, u"InclAmount"_s,
                                               u"QTY"_s, u"ContractID"_s, u"GroupNumber"_s}),
              QStringList{u"0|||0|0|77|500"_s});
    EXPECT_EQ(rows(s.SerialNumberRecordset(), {u"ItemCode"_s}), QStringList{u"ZGR1-1"_s});
}

TEST_F(DepartureStatementTest, LinesKeepTheirPositionsAndTheirOffHireDaysFollowThem)
{
    Parameters()->setShowRainDays(true);
    contract();
    // The listed amount is the item price plus the hour total: 1000 + 150 = 1150.
    line(1, u"TRL1"_s, u"ItemPrice = 1000, HourTotalAmount = 150, QtyTotal = 2, OrderNum = 'PO9', ContractID = 7"_s);
    // The container and the tariff-linked line after it get no row among the reservations but keep
    // their positions 2 and 3, so the excavator is PLT-4. The serial list names all four.
    line(2, u"ZGR1"_s, u"ContractID = 7"_s);
    line(3, u"TRL1"_s, u"TariffToReservation = True, ContractID = 7"_s);
    line(4, u"PLT"_s, u"Status = 'C', ItemPrice = 230, ContractID = 8"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (7, 3, 12)"_s);
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (8, 5, 6)"_s);
    const auto rainDay = [](int booking, const char* date, double qty, int status = 1) {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, GroupNumber, QTY, Notes, OHDStatus) "_s
                          u"VALUES (#%1#, %2, 500, %3, 'Wet', %4)"_s.arg(QString::fromLatin1(date)).arg(booking).arg(qty).arg(status));
    };
    // Entered out of date order; the statement lists 1 March before 2 March. The total of 2 is 0.5
    // + 0.5 + 1 and leaves out the entry with the other status.
    rainDay(1, "2 March 2024", 0.5);
    rainDay(1, "1 March 2024", 0.5);
    rainDay(1, "1 March 2024", 1);
    rainDay(1, "3 March 2024", 1, 2);   // another off-hire status
    rainDay(3, "4 March 2024", 1);      // a tariff-linked line lists none

    crDepartGroupStatement& s = generate();
    EXPECT_EQ(rows(s.ReservationsRecordset(), {u"BookingNumber"_s, u"ItemCode"_s, u"ItemDescription"_s, u"TaxAmount"_s,
                                               u"InclAmount"_s, u"QTY"_s, u"OrderNumber"_s, u"RDDate"_s, u"RDDays"_s}),
              (QStringList{u"1|TRL1-1|Box Trailer|0|1150|2|PO9||"_s, u"|TRL1-1||||||1 March 2024|1"_s,
                           u"|TRL1-1||||||1 March 2024|0.5"_s, u"|TRL1-1||||||2 March 2024|0.5"_s,
                           u"|TRL1-1||||||Off-Hire Total|2"_s, u"4|PLT-4|Excavator|0|230|1|||"_s}));
    EXPECT_EQ(rows(s.SerialNumberRecordset(), {u"ItemCode"_s, u"SerialNumber"_s}),
              (QStringList{u"TRL1-1|CA 123"_s, u"ZGR1-2|"_s, u"TRL1-3|CA 123"_s, u"PLT-4|"_s}));
    EXPECT_TRUE(s.OpenSubreport(u"crGroupReservations"_s).Sections(2).object(u"Text8"_s).visible);
    EXPECT_TRUE(s.OpenSubreport(u"crGroupReservations"_s).Sections(3).visible);
    // Every booking has a recovery row: the last one's text shows.
    EXPECT_TRUE(s.object(u"Text25"_s).visible);
    EXPECT_EQ(s.object(u"Text25"_s).text, u"5 of 6 Months Recovered"_s);

    // One booking without a recovery row hides the text and its box.
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 0 WHERE BookingNumber = 2"_s);
    // The earlier statement is gone after this call, and s with it, so the checks below go through
    // m_statement.
    generate();
    EXPECT_FALSE(m_statement->object(u"Text25"_s).visible);
    EXPECT_FALSE(m_statement->object(u"Box8"_s).visible);
}

TEST_F(DepartureStatementTest, ALineTheWindowHasNotSavedPrintsAsTheContractHoldsIt)
{
    contract();
    line(1, u"TRL1"_s, u"ItemPrice = 100"_s);
    auto contractObject = load();
    // Exists in the loaded contract's collection alone, with no row in Bookings; the statement
    // must still number it as the second line, PLT-2.
    auto added = std::make_shared<clsReservation>();
    added->setItemCode(u"PLT"_s);
    added->setItemPrice(Currency::fromInt(460));
    added->setTaxCode(1);
    contractObject->Reservations().Add(added);
    // generate() would load the contract from the database again and lose the added line, so the
    // statement is built here from the object itself.
    crDepartGroupStatement statement;
    statement.GenerateReport(*contractObject);
    EXPECT_EQ(rows(statement.ReservationsRecordset(), {u"ItemCode"_s, u"ItemDescription"_s, u"InclAmount"_s}),
              (QStringList{u"TRL1-1|Box Trailer|100"_s, u"PLT-2|Excavator|460"_s}));
}

TEST_F(DepartureStatementTest, TheHundredthLineOfALongCodeKeepsItsWholeKey)
{
    contract();
    // Lines up to 99 need a key of eleven characters; the hundredth, LONGCODE-100, needs twelve
    // and would lose its last digit in a narrower field.
    for (int n = 1; n <= 100; ++n)
        line(n, u"LONGCODE"_s);
    crDepartGroupStatement& s = generate();
    ASSERT_EQ(s.ReservationsRecordset()->recordCount(), 100);
    s.ReservationsRecordset()->moveLast();
    EXPECT_EQ(s.ReservationsRecordset()->value(u"ItemCode"_s).toString(), u"LONGCODE-100"_s);
}

TEST_F(DepartureStatementTest, TheForeignCurrencyNoteConvertsTheTotal)
{
    contract();
    // At the rate of 0.05 set below, 2000 becomes the 100.00 in the note.
    line(1, u"TRL1"_s, u"ItemPrice = 2000"_s);
    Parameters()->setOwnCurrency(u"ZAR"_s);
    Parameters()->setExchangeRate(Currency::fromDouble(0.05));
    Parameters()->setExchangeRateDate(DateTime::fromDate(QDate(2024, 3, 10)));
    generate();
    report::Section& note = m_statement->Sections(crDepartGroupStatement::CurrencyNoteSection);
    // Only one currency named.
    EXPECT_FALSE(note.object(u"Text27"_s).visible);
    EXPECT_FALSE(note.object(u"Box9"_s).visible);

    Parameters()->setForeignCurrency(u"USD"_s);
    generate();
    // Fetched again, because the section held in note belonged to the statement just replaced.
    const QString text = m_statement->Sections(crDepartGroupStatement::CurrencyNoteSection).object(u"Text27"_s).text;
    EXPECT_TRUE(text.startsWith(u"Summary totals based on rate of exchange at time of Summary Issued"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"Rate of Exchange as at 10 March 2024 is 0.05 - ZAR to USD = 100.00(USD) Total Summary Amount."_s))
        << text.toStdString();
}

TEST_F(DepartureStatementTest, PaymentsDepositsAndVoidsMakeTheTotal)
{
    contract();
    line(1, u"TRL1"_s);
    line(2, u"TRL1"_s, u"ClientCode = 'C2'"_s);
    // The documents cover contract and line payments, deposits, refunds, voids and the kinds that
    // must be left out. The numbers serve as labels to find them again in the expected rows.
    document(u"P1"_s, 1, 250);                 // for the contract as a whole
    document(u"N1"_s, 10, -40);
    document(u"IN1"_s, 14, 999, 0, 1);         // an invoice: no row of its own
    document(u"D1"_s, 3, 500, 1);              // a deposit for a line
    document(u"D2"_s, 3, 300);                 // one for the contract
    // A refund with a second price gives two rows, the refund of 180 and a forfeit of 120. For R2
    // the second price of 0.004 rounds to nothing, so there is no forfeit row.
    document(u"R1"_s, 6, -180, 0, 1, u"Price2 = 120"_s);
    document(u"R2"_s, 6, -50, 0, 1, u"Price2 = 0.004"_s);
    document(u"V1"_s, 1, 100, 1);
    voided(u"V1"_s, 100);
    voided(u"V1"_s, 100);                      // a second record voids nothing more
    // The invoice has no row of its own, but its void has one. Coming after payments, it is
    // described as a group payment; with nothing before it, as in the next test, it is called a
    // deposit.
    document(u"IN2"_s, 14, 70);                // an invoice voided after a payment
    voided(u"IN2"_s, 70);
    document(u"X1"_s, 1, 900, 2);              // another customer's line
    voided(u"X1"_s, 900);
    document(u"G1"_s, 1, 800, 99);             // a line that no longer exists
    // The number is cut to its first fifteen characters and the amount is rounded to -10. Type 18
    // is listed under type 10, like N1.
    document(u"REC000000123456789"_s, 18, -10.004);  // a number longer than the field
    document(u"IH1"_s, 0, 60, 0, 3);           // an in-house charge
    generate();
    EXPECT_EQ(rows(m_statement->PaymentsRecordset(), {u"DocumentNumber"_s, u"Type"_s, u"TypeDescription"_s, u"Amount"_s}),
              (QStringList{u"P1|1|Group Payment|250"_s, u"N1|10|Negative Receipt Contract|-40"_s,
                           u"D1|3|Contract Deposit|500"_s, u"D2|3|Contract Deposits|300"_s,
                           u"R1|3|Contract Deposit Refund|-180"_s, u"R1|3|Contract Deposit Forfeit|-120"_s,
                           u"R2|3|Contract Deposit Refund|-50"_s, u"V1|1|Group Payment|100"_s,
                           u"V1|1|VOID Group Payment|100"_s, u"IN2|1|VOID Group Payment|70"_s,
                           u"REC000000123456|10|Negative Receipt Contract|-10"_s}));
    // 250 - 40 + 500 + 300 - 180 - 120 - 50 + 100 - 100 - 70 - 10
    EXPECT_EQ(m_statement->PaymentsTotal(), Currency::fromInt(580));
    EXPECT_EQ(header(u"Payments"_s).toCurrency(), Currency::fromInt(580));
    EXPECT_EQ(first(m_statement->PaymentsRecordset(), u"TransactionDate"_s).toString(), Variant(DateTime::fromDate(QDate(2024, 3, 12))).toString());
    EXPECT_TRUE(shown(crDepartGroupStatement::PaymentsSubreport));
}

TEST_F(DepartureStatementTest, AVoidAloneKeepsThePaymentsHiddenAndSaysDeposit)
{
    contract();
    document(u"IN1"_s, 14, 70);
    voided(u"IN1"_s, 70);
    generate();
    EXPECT_EQ(rows(m_statement->PaymentsRecordset(), {u"Type"_s, u"TypeDescription"_s, u"Amount"_s}),
              QStringList{u"3|VOID Contract Deposit|70"_s});
    // The void is subtracted with no payment to set against it, so the total goes below zero. The
    // subreport stays hidden even though the recordset has a row.
    EXPECT_EQ(m_statement->PaymentsTotal(), Currency::fromInt(-70));
    EXPECT_FALSE(shown(crDepartGroupStatement::PaymentsSubreport));
}

TEST_F(DepartureStatementTest, InHouseChargesGoByTheRightsOfTheShiftsOwner)
{
    contract();
    line(1, u"TRL1"_s, u"ClientDescription = 'Site Canteen'"_s);
    // These rights decide the section and the department letter: the waiter's sales go to the
    // restaurant as R, the bar staff's there as B, the shop cashier's to the store as S. A user
    // without a department and a shift that cannot be found both fall to the store with no letter.
    staff(21, u"SFT00021"_s, {10});       // a waiter
    staff(22, u"SFT00022"_s, {13});       // a shop cashier
    staff(23, u"SFT00023"_s, {11, 9});    // bar staff who also work the item grid
    staff(24, u"SFT00024"_s, {});         // no department
    // The additional item grid right does not move the sale to the store; it stays with the bar.
    sale(u"REC000001"_s, u"SFT00021"_s, 115.004, 15.004);
    // Tied to booking 1, so it takes the client description of that line and leaves the type text
    // empty; the sales without a booking say Group. Its invoice number replaces the word Open.
    sale(u"S2"_s, u"SFT00022"_s, 40, 5, 1, 0, 3, u"INV7"_s);
    sale(u"S3"_s, u"SFT00023"_s, 20, 2);
    sale(u"S4"_s, u"SFT00024"_s, 10, 1);
    sale(u"S5"_s, u"SFT00099"_s, 9, 1);   // a shift that no longer exists
    // Type 2 appears in none of the three recordsets, although its shift belongs to the shop
    // cashier.
    sale(u"RC1"_s, u"SFT00022"_s, 30, 0, 0, 2);          // a receipt on the account
    sale(u"CN1"_s, u"SFT00022"_s, -25, -3, 0, 15, 5);    // credit notes of the contract
    // Differs from CN1 in the shift's owner, a waiter, and is not listed; CN3 below has the
    // cashier's shift but payment type 3 and is not listed either.
    sale(u"CN2"_s, u"SFT00021"_s, -12, -1, 0, 15, 5);
    sale(u"CN3"_s, u"SFT00022"_s, -8, -1, 0, 15, 3);
    // Kept to compare afterwards, since the statement has to work out the rights of other users
    // while it is generated.
    const std::shared_ptr<clsUser> signedIn = CurrentUser();
    const std::int32_t rights = signedIn->Permission();

    generate();
    const QStringList fields{u"DocumentNumber"_s, u"InvoiceNum"_s, u"TypeDescription"_s, u"Description"_s,
                             u"BookingNumber"_s, u"TaxAmount"_s, u"Amount"_s, u"Department"_s};
    EXPECT_EQ(rows(m_statement->RestaurantRecordset(), fields),
              (QStringList{u"REC000001|Open|Group| - ||15|115|R"_s, u"S3|Open|Group| - ||2|20|B"_s}));
    EXPECT_EQ(rows(m_statement->StoreRecordset(), fields),
              (QStringList{u"S2|INV7||Site Canteen|1|5|40|S"_s, u"S4|Open|Group| - ||1|10|"_s, u"S5|Open|Group| - ||1|9|"_s}));
    EXPECT_EQ(rows(m_statement->CreditNoteRecordset(), fields), QStringList{u"CN1|Open|Group| - ||-3|-25|S"_s});
    EXPECT_TRUE(shown(u"crInHouseStore"_s));
    EXPECT_TRUE(shown(u"crInHouseCreditNote"_s));
    // The in-house charges are no payments.
    EXPECT_EQ(m_statement->PaymentsRecordset()->recordCount(), 0);
    EXPECT_FALSE(shown(crDepartGroupStatement::PaymentsSubreport));
    // The signed-in user is as it was.
    EXPECT_EQ(CurrentUser(), signedIn);
    // The same pointer could still hold another user's data, so the id and the rights are compared
    // as well.
    EXPECT_EQ(CurrentUser()->Id(), 7);
    EXPECT_EQ(CurrentUser()->Permission(), rights);
}

TEST_F(DepartureStatementTest, WithoutInHouseDocumentsTheirSectionsAreHidden)
{
    contract();
    crDepartGroupStatement& s = generate();
    for (const char* name : {"crInHouseRestaurant", "crInHouseStore", "crInHouseCreditNote"})
        EXPECT_FALSE(shown(QString::fromLatin1(name))) << name;
    // The recordset exists even when its section is hidden, so it can be asked for its count.
    EXPECT_EQ(s.StoreRecordset()->recordCount(), 0);
}

TEST_F(DepartureStatementTest, AFailedStatementLeavesTheSignedInUserAlone)
{
    contract();
    staff(21, u"SFT00021"_s, {10});
    sale(u"S1"_s, u"SFT00021"_s, 10, 1);
    // The sale needs its shift looked up, so the missing table makes generation throw while it is
    // dealing with users.
    ExecuteCompanySql(u"DROP TABLE TransactionShift"_s);
    const std::shared_ptr<clsUser> signedIn = CurrentUser();
    EXPECT_ANY_THROW(generate());
    // Leaving by an exception must give the same result as a normal end: the same user object,
    // with its own id and name.
    EXPECT_EQ(CurrentUser(), signedIn);
    EXPECT_EQ(CurrentUser()->Id(), 7);
    EXPECT_EQ(CurrentUser()->UserName(), u"Ann"_s);
}

// The pages' texts against the reference kept beside the test; QB_WRITE_REFERENCE=1 writes it.
TEST_F(DepartureStatementTest, ThePrintedStatementMatchesItsReference)
{
    // The contract is filled so that many parts print at once: an ordinary line with an off-hire
    // day, a second line, a container, a cost line, a payment, a deposit and a shop sale.
    Parameters()->setShowRainDays(true);
    contract();
    line(1, u"TRL1"_s, u"ItemPrice = 1150, QtyTotal = 1, OrderNum = 'PO77'"_s);
    line(2, u"BLK"_s, u"ItemPrice = 460, QtyTotal = 20"_s);
    line(3, u"ZGR1"_s);
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, GroupNumber, QTY, Notes, OHDStatus) "_s
                      u"VALUES (#4 March 2024#, 1, 500, 1, 'Storm', 1)"_s);
    groupCost(u"DEL"_s, 1, 230, u"Delivery to site"_s);
    document(u"P1"_s, 1, 1000);
    document(u"D1"_s, 3, 500);
    staff(22, u"SFT00022"_s, {13});
    sale(u"S1"_s, u"SFT00022"_s, 57.5, 7.5);
    crDepartGroupStatement& s = generate();
    keepPages(s, u"DepartureStatement"_s);

    QStringList lines;
    const report::Document pages = s.layoutPages();
    // One line for each text that is not empty, as top, left and text, in page order. A moved
    // field therefore fails the comparison as much as a changed word, while lines, boxes and
    // pictures are left out.
    for (const report::Page& page : pages.pages)
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ItemKind::Text && !item.text.isEmpty())
                lines << u"%1 %2 %3"_s.arg(item.rect.top()).arg(item.rect.left()).arg(item.text);
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/statements/reports/DepartureStatement.txt"_s;
    QFile file(path);
    // Writing the reference ends the test before any comparison, so a run with the variable set
    // passes whatever the pages hold. A second run without it does the checking.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // The file is written with a newline after the last line, so one is added here to match.
    EXPECT_EQ(lines.join(u'\n').toStdString() + "\n", QString::fromUtf8(file.readAll()).toStdString());
}

} // namespace
} // namespace qb
