/*
 * Tests the checks that weigh quantities sold in shifts against the stock an accounting package
 * holds, together with the report pages built from them. Charges, shifts and lines are seeded in
 * the database, while stock levels and item types are set in a fake package. The same data is
 * usually put to a yes-or-no check and to its page, so the two have to agree. Pastel checks weigh
 * an item over all stores; Evolution checks weigh it per warehouse. The last test exercises the
 * page class alone, without a database.
 */
#include "ShiftsFixture.h"

#include "FakeCashUpPackage.h"
#include "shifts/CheckReportPage.h"
#include "shifts/StockChecks.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class StockChecksTest : public ShiftsFixture {
protected:
    FakeCashUpPackage package;
    // Built on the package above, so the package must stay declared first. Tests change its stock
    // later and the checks see the new values.
    StockChecks checks{package};

    static void charge(const QString& code, const QString& item, const char* physical = "True",
                       const char* hire = "False", const char* physicalQty = "1")
    {
        // The parameter item fills PastelCode, while the column called Item takes the hire flag.
        // Flags and quantity go in unquoted, which lets a test pass Null to store no value.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, Item, PhysicalItem, PhysicalQty) "
                          u"VALUES ("_s + SqlString(code) + u", "_s + SqlString(code + u" charge"_s) + u", "_s +
                          SqlString(item) + u", "_s + QString::fromUtf8(hire) + u", "_s +
                          QString::fromUtf8(physical) + u", "_s + QString::fromUtf8(physicalQty) + u")"_s);
    }
    static void line(std::int32_t document, const QString& rate, const char* qty, const QString& store = u"W1"_s)
    {
        // The quantity is inserted as raw text, so negative numbers, fractions and Null can be
        // given.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, MultiStoreCode) VALUES ("_s +
                          QString::number(document) + u", "_s + SqlString(rate) + u", "_s + QString::fromUtf8(qty) +
                          u", "_s + SqlString(store) + u")"_s);
    }
    // A closed shift not yet cashed up with one document; returns the document.
    static std::int32_t closedShift(const QString& number)
    {
        // The cash-up flag is left at its default of false. The document's price is 0 because
        // these tests look at line quantities, not money.
        shift(number, 7, false);
        return document(number, 1, 1, "0");
    }
    // One line per cell or tag, so a multi-line expectation also checks that the cells are
    // adjacent and in order.
    static QString joined(const CheckReportPage& page) { return page.lines().join(u"\n"_s); }
};

TEST_F(StockChecksTest, PastelStockCoversWhatTheOpenShiftsSold)
{
    charge(u"COLA"_s, u"P-COLA"_s, "True", "False", "2");
    const std::int32_t a = closedShift(u"S1"_s);
    const std::int32_t b = closedShift(u"S2"_s);
    line(a, u"COLA"_s, "2");
    line(b, u"COLA"_s, "0.5");          // 2 x 2 + 0.5 x 2 = 5 sold over both shifts
    shift(u"S3"_s, 7, false, "0", true); // a cashed-up shift counts for nothing
    line(document(u"S3"_s, 1, 1, "0"), u"COLA"_s, "10");

    package.allStores[u"P-COLA"_s] = money("5");
    // Stock 5 less 5 sold leaves 0, and exactly nothing left still passes.
    EXPECT_FALSE(checks.HasNegativeStockPastel(u"S1"_s));
    EXPECT_EQ(checks.NegativeStockPastelPage(u"S1"_s).rowCount(), 0);

    package.allStores[u"P-COLA"_s] = money("4");
    // S2 alone sold only 0.5 x 2 = 1, which 4 would cover. It fails because the 5 units of both
    // shifts are weighed, whichever shift is asked about.
    EXPECT_TRUE(checks.HasNegativeStockPastel(u"S2"_s));
    const QString page = joined(checks.NegativeStockPastelPage(u"S1"_s));
    EXPECT_TRUE(page.contains(u"<td>COLA</td>\n<td>P-COLA</td>\n<td>COLA charge</td>\n<td>4.00</td>\n"
                              u"<td>5.00</td>\n<td>-1.00</td>"_s))
        << page.toStdString();
    EXPECT_TRUE(page.contains(u"<table border='1' width='850' cellpadding='2' cellspacing='0'>"_s));
}

// The totals are in package units: line quantity times the charge's PhysicalQty, added up over
// every charge that shares the item.
TEST_F(StockChecksTest, SoldQuantitiesCountClosedShiftsNotYetCashedUpInPackageUnits)
{
    charge(u"DOZEN"_s, u"EGG"_s, "True", "False", "12");
    charge(u"SINGLE"_s, u"EGG"_s);                        // a second charge of the same item
    charge(u"BLANK"_s, u"EGG"_s, "True", "False", "Null"); // no package units given
    // Gives 3 x 12 = 36 in W1, the only line that adds to that store's total.
    line(closedShift(u"CLOSED"_s), u"DOZEN"_s, "3");
    shift(u"OPEN"_s, 7, true);
    const std::int32_t open = document(u"OPEN"_s, 1, 1, "0");
    // These lines are left out of the totals for closed shifts, yet count when the open shift is
    // asked for by number: 2 x 12 = 24 in W1 and 5 x 12 = 60 in W2.
    line(open, u"DOZEN"_s, "2");
    line(open, u"DOZEN"_s, "5", u"W2"_s);
    const std::int32_t other = closedShift(u"OTHER"_s);
    line(other, u"SINGLE"_s, "4", u"W2"_s);
    // A line without a quantity adds nothing, and neither does the next one, whose charge has no
    // package units. W1 therefore stays at 36, and 36 + 4 from W2 makes 40.
    line(other, u"SINGLE"_s, "Null");
    line(other, u"BLANK"_s, "7");
    shift(u"CASHED"_s, 7, false, "0", true);
    line(document(u"CASHED"_s, 1, 1, "0"), u"DOZEN"_s, "10");
    // Taken by the supervisor already, though its shift is not cashed up.
    line(document(u"CLOSED"_s, 1, 1, "0", "0", u", SupervisorCashupStatus"_s, u", True"_s), u"SINGLE"_s, "100");

    struct Case {
        const char* what;
        Currency sold;
        const char* expected;
    };
    // The quantities are calculated while this array is built, so all seeding has to come before
    // it. The cashed-up shift still yields 10 x 12 = 120, because asking for one shift ignores its
    // state. The apostrophe case needs the item code to be quoted properly in the SQL.
    const Case cases[] = {
        {"closed shifts", StockChecks::QtySoldNotCashedUp(u"EGG"_s), "40"},
        {"closed shifts in W1", StockChecks::QtySoldNotCashedUpInStore(u"EGG"_s, u"W1"_s), "36"},
        {"closed shifts in W2", StockChecks::QtySoldNotCashedUpInStore(u"EGG"_s, u"W2"_s), "4"},
        {"the open shift in W1", StockChecks::QtySoldInShiftStore(u"EGG"_s, u"W1"_s, u"OPEN"_s), "24"},
        {"the open shift in W2", StockChecks::QtySoldInShiftStore(u"EGG"_s, u"W2"_s, u"OPEN"_s), "60"},
        {"the cashed-up shift", StockChecks::QtySoldInShiftStore(u"EGG"_s, u"W1"_s, u"CASHED"_s), "120"},
        {"an item nothing sold", StockChecks::QtySoldNotCashedUp(u"HAM"_s), "0"},
        {"an apostrophe", StockChecks::QtySoldNotCashedUp(u"E'G"_s), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.sold, money(c.expected));
    }
}

// With -1 on hand and -3 sold, the difference is -1 + 3 = 2. The check still fails, so a negative
// stock counts by itself, whatever the returns make of it.
TEST_F(StockChecksTest, PastelNegativeOnHandFailsWhateverWasReturned)
{
    charge(u"COLA"_s, u"P-COLA"_s);
    line(closedShift(u"S1"_s), u"COLA"_s, "-3");
    package.allStores[u"P-COLA"_s] = money("-1");
    EXPECT_TRUE(checks.HasNegativeStockPastel(u"S1"_s));
}

// Each charge but COLA lacks one condition: an item code, not being for hire, or being physical.
// COLA qualifies, but its line names no warehouse.
TEST_F(StockChecksTest, CandidatesWithoutItemOrStoreAndHireChargesAreNeverWeighed)
{
    charge(u"NOLINK"_s, QString());
    charge(u"HIRE"_s, u"E-HIRE"_s, "True", "True");
    charge(u"SERV"_s, u"E-SERV"_s, "False");
    charge(u"COLA"_s, u"E-COLA"_s);
    const std::int32_t d = closedShift(u"S1"_s);
    line(d, u"NOLINK"_s, "1");
    line(d, u"HIRE"_s, "1");
    line(d, u"SERV"_s, "1");
    line(d, u"COLA"_s, "1", QString());   // no warehouse
    // Pastel weighs COLA over every store; the rest have no stock anywhere, yet none fails.
    package.allStores[u"E-COLA"_s] = money("1");
    // COLA has 1 on hand and 1 sold, leaving 0, so it passes.
    EXPECT_FALSE(checks.HasNegativeStockPastel(u"S1"_s));
    // The fake holds no warehouse records here, and a missing record fails a line that is weighed.
    // A false result therefore shows that none of these lines was looked up.
    EXPECT_FALSE(checks.HasNegativeStockEvoShift(u"S1"_s));
    EXPECT_FALSE(checks.HasNegativeStockEvoClosedShifts());
}

TEST_F(StockChecksTest, EvolutionWeighsEachWarehouseAndMarksItemsWithoutARecord)
{
    charge(u"COLA"_s, u"E-COLA"_s);
    const std::int32_t d1 = closedShift(u"S1"_s);
    const std::int32_t d2 = closedShift(u"S2"_s);
    line(d1, u"COLA"_s, "3", u"W1"_s);
    line(d2, u"COLA"_s, "3", u"W1"_s);
    line(d1, u"COLA"_s, "1", u"W2"_s);
    package.warehouse[u"E-COLA/W1"_s] = 4;   // covers one shift's 3, not both shifts' 6

    // W2 has no record: it fails in every scope and shows as not linked.
    EXPECT_TRUE(checks.HasNegativeStockEvoShift(u"S1"_s));
    package.warehouse[u"E-COLA/W2"_s] = 1;
    // For S1 alone W1 keeps 4 - 3 = 1 and W2 keeps 1 - 1 = 0, so it passes. Both shifts together
    // take 6 from W1 and leave -2.
    EXPECT_FALSE(checks.HasNegativeStockEvoShift(u"S1"_s));
    EXPECT_TRUE(checks.HasNegativeStockEvoClosedShifts());

    const CheckReportPage closed = checks.NegativeStockEvoClosedShiftsPage();
    // Only W1 is listed; W2 ends at 0 and is left out.
    EXPECT_EQ(closed.rowCount(), 1);
    EXPECT_TRUE(joined(closed).contains(u"<td>W1</td>\n<td>4</td>\n<td>6</td>\n<td>-2</td>\n<td></td>"_s))
        << joined(closed).toStdString();

    package.warehouse.remove(u"E-COLA/W2"_s);
    // With its record gone, W2 shows -9999 on hand, less 1 sold gives -10000, and the last cell
    // says No. Where a record exists, as for W1 above, that cell is empty.
    const QString single = joined(checks.NegativeStockEvoShiftPage(u"S1"_s, u"Ann"_s));
    EXPECT_TRUE(single.contains(u"<td>W2</td>\n<td>-9999</td>\n<td>1</td>\n<td>-10000</td>\n<td>No</td>"_s))
        << single.toStdString();
    EXPECT_TRUE(single.contains(u"Shift Number: S1 User: Ann"_s));
}

// Unlike the negative stock pages, this one also lists charges with enough stock and those for
// hire.
TEST_F(StockChecksTest, SoldVersusOnHandListsEveryLinkedChargeOfTheShift)
{
    charge(u"COLA"_s, u"E-COLA"_s);
    charge(u"HIRE"_s, u"E-HIRE"_s, "False", "True");
    const std::int32_t d = closedShift(u"S1"_s);
    line(d, u"COLA"_s, "1");
    line(d, u"HIRE"_s, "1");
    package.warehouse[u"E-COLA/W1"_s] = 10;
    package.physical[u"E-COLA"_s] = true;
    // COLA shows 10 on hand, 1 sold and 9 left, with the type given as Physical on both sides.
    const CheckReportPage page = checks.ShiftSoldVersusEvoOnHandPage(u"S1"_s, u"Ann"_s);
    EXPECT_EQ(page.rowCount(), 2);
    const QString text = joined(page);
    EXPECT_TRUE(text.contains(u"<td align = 'right'>10</td>\n<td align = 'right'>1</td>\n<td align = 'right'>9</td>\n"
                              u"<td>Physical</td>\n<td>Physical</td>\n<td></td>"_s))
        << text.toStdString();
    // The hire charge has neither a warehouse record nor a physical flag in the package, so it
    // reads Service twice and is marked No.
    EXPECT_TRUE(text.contains(u"<td>Service</td>\n<td>Service</td>\n<td>No</td>"_s));
}

TEST_F(StockChecksTest, ItemTypesMustAgreeWithTheEvolutionItem)
{
    struct Case {
        const char* physical;   // the charge's flag; "Null" holds no value
        bool packagePhysical;
        bool mismatch;
    };
    // Only two flags that are both known and differ make a mismatch; a charge without a value is
    // passed over.
    const Case cases[] = {
        {"True", false, true}, {"False", true, true}, {"True", true, false}, {"False", false, false},
        {"Null", true, false},
    };
    for (const Case& c : cases) {
        // Clears the charges of the previous case, which would otherwise be counted again.
        ExecuteCompanySql(u"DELETE FROM Rates"_s);
        // Its flag of False would clash with the physical entry set below for a blank code, so a
        // count of 1 instead of 2 proves that charges without a code are skipped.
        charge(u"NOLINK"_s, QString(), "False");   // no item code: never a mismatch
        charge(u"COLA"_s, u"E-COLA"_s, c.physical);
        package.physical[u"E-COLA"_s] = c.packagePhysical;
        package.physical[QString()] = true;
        SCOPED_TRACE(c.physical);
        EXPECT_EQ(checks.HasItemTypeMismatch(), c.mismatch);
        EXPECT_EQ(checks.ItemTypeMismatchPage().rowCount(), c.mismatch ? 1 : 0);
    }
}

// Pins the page line by line, because the positions checked below depend on every line before
// them.
TEST(CheckReportPageTest, FrameSpacerHeaderAndEscapedValues)
{
    CheckReportPage page(u"Items With An Invalid Pastel Code"_s, {u"Code"_s, u"Status"_s}, CheckReportPage::TableFull);
    // A header cell added this way is given as finished HTML and appears unchanged after the
    // constructor's columns, whereas the values of addRow are escaped.
    page.addHeaderCell(u"<td><font color='darkblue'><u><b>Pastel</b></u></font></td>"_s);
    page.addRow({u"A<B"_s, u"New"_s});
    const QStringList lines = page.lines();
    // Makes sure the fixed positions read below exist.
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[1], u"<head><title>Items With An Invalid Pastel Code</title></head>"_s);
    EXPECT_EQ(lines[4], u"<font size='5' color='darkblue'><b>Items With An Invalid Pastel Code</b></font><br>"_s);
    EXPECT_TRUE(lines[5].startsWith(u"<font color='darkblue'><b>Time and date report was printed: "_s));
    EXPECT_EQ(lines[6], CheckReportPage::TableFull);
    // The spacer row has two blank cells, one for each column given to the constructor; the Pastel
    // header added later gets none.
    EXPECT_EQ(lines.mid(7, 4), (QStringList{u"<tr>"_s, u"<td>&nbsp;</td>"_s, u"<td>&nbsp;</td>"_s, u"</tr>"_s}));
    EXPECT_EQ(lines.mid(11, 5), (QStringList{u"<tr>"_s, u"<td><font color='darkblue'><u><b>Code</b></u></font></td>"_s,
                                             u"<td><font color='darkblue'><u><b>Status</b></u></font></td>"_s,
                                             u"<td><font color='darkblue'><u><b>Pastel</b></u></font></td>"_s,
                                             u"</tr>"_s}));
    EXPECT_EQ(lines.mid(16), (QStringList{u"<tr>"_s, u"<td>A&lt;B</td>"_s, u"<td>New</td>"_s, u"</tr>"_s,
                                          u"</body>"_s, u"</html>"_s}));
}

} // namespace
} // namespace qb::test
