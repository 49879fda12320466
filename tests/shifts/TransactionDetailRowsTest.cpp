/*
 * Fills the detail rows of one document from its lines and its log of removed items and compares
 * them, row by row, as text. Lines of one key are merged, and removed items follow as painted rows
 * with a negative quantity. The shop and restaurant layouts differ in columns, in amounts and in
 * whether the preparation is part of the key. Each comparison goes through shape(), which builds
 * new details and reads the tables again, so a test may change the rows between two calls.
 */
#include "shifts/TransactionDetailRows.h"

#include "ShiftWindowFixture.h"

#include "shifts/ShiftSupport.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TransactionDetailRowsTest : public test::ShiftWindowFixture {
protected:
    // The base set-up runs first, as the inserts need its database. Each rate is
    // "code|description", split at the bar.
    void SetUp() override
    {
        ShiftWindowFixture::SetUp();
        for (const char* rate : {"COKE|Coke", "WATER|Water", "BURGER|Burger", "7UP|7 Up", "TEA|Tea"}) {
            const QStringList p = QString::fromUtf8(rate).split(u'|');
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + SqlString(p[0]) + u", "_s +
                              SqlString(p[1]) + u")"_s);
        }
        // The last two arguments are further columns and their values, each starting with a comma
        // because they are appended to the lists of an insert.
        doc = document(u"SFT00001"_s, 0, 0, "0", "0", u", DocumentNum"_s, u", 'INV0042'"_s);
        other = sale("SFT00001", "0");
    }
    // A line without preparation stores an empty text here, whereas removed() stores Null by
    // default. The restaurant layout has to treat the two as the same.
    static void line(std::int32_t document, const char* rate, const char* qty, const char* amount,
                     const char* prepared = "")
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, Prepared) VALUES ("_s +
                          QString::number(document) + u", "_s + SqlString(QString::fromUtf8(rate)) + u", "_s +
                          QString::fromUtf8(qty) + u", "_s + QString::fromUtf8(amount) + u", "_s +
                          SqlString(QString::fromUtf8(prepared)) + u")"_s);
    }
    static void removed(std::int32_t document, const char* rate, const char* amount, const char* prepared = nullptr)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (TransID, ItemDeleted, InclAmount, Prepared) VALUES ("_s +
                          QString::number(document) + u", "_s + SqlString(QString::fromUtf8(rate)) + u", "_s +
                          QString::fromUtf8(amount) + u", "_s +
                          (prepared ? SqlString(QString::fromUtf8(prepared)) : u"NULL"_s) + u")"_s);
    }
    // The data rows as their cells joined with '|', a painted row marked with '*'; the spare
    // row at the end must be empty and is left out.
    static QStringList shape(std::int16_t location, std::int32_t document)
    {
        // The steps run in this order: the details are cleared, the grid is formatted for the
        // location, and only then are the rows filled.
        TransactionDetailRows details(location);
        details.ClearTransactionDetails();
        details.FormatTransactionDetailsGrid();
        details.FillTransactionDetails(document);
        const auto& rows = details.Rows();
        EXPECT_GE(rows.size(), 2u);
        EXPECT_TRUE(rows.back().text(0).isEmpty());
        QStringList out;
        // Starts after the captions in row 0 and stops before the spare last row.
        for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
            const auto& cells = rows[r].cells;
            // Only the columns of the layout are joined: five for the shop, six for the
            // restaurant, which has the preparation after the description.
            const QString row =
                QStringList(cells.begin(), cells.begin() + details.ColumnCount()).join(u'|');
            // The painted mark of a row and IsRemovedRow must tell the same story for every data
            // row.
            EXPECT_EQ(rows[r].Painted, details.IsRemovedRow(r)) << row.toStdString();
            out << (rows[r].Painted ? u"*"_s : QString()) + row;
        }
        return out;
    }
    std::int32_t doc = 0;
    std::int32_t other = 0;
};

constexpr std::int16_t Shop = shiftlocation::Shop;
constexpr std::int16_t Restaurant = shiftlocation::Restaurant;

TEST_F(TransactionDetailRowsTest, LinesOfOneKeyMergeByLayout)
{
    line(doc, "COKE", "2", "20");
    line(doc, "COKE", "3", "30");
    line(doc, "7UP", "1", "4.5");
    // The shop counts each further line as one, keeping the first amount; the digit-led
    // description is set off by a space there only.
    EXPECT_EQ(shape(Shop, doc), (QStringList{u"7UP| 7 Up|1|4.50|INV0042"_s, u"COKE|Coke|3|20.00|INV0042"_s}));
    // A location of -1 gets the shop's layout.
    EXPECT_EQ(shape(-1, doc), shape(Shop, doc));
    line(doc, "COKE", "1", "10", "iced");
    // The two older lines become iced as well, so that all three share one key. The restaurant
    // adds them up: 2 + 3 + 1 = 6 pieces and 20 + 30 + 10 = 60.00.
    ExecuteCompanySql(u"UPDATE TransactionLines SET Prepared = 'iced' WHERE Rate = 'COKE' AND Qty > 1"_s);
    EXPECT_EQ(shape(Restaurant, doc), (QStringList{u"7UP|7 Up||1|4.50|INV0042"_s, u"COKE|Coke|iced|6|60.00|INV0042"_s}));
}

TEST_F(TransactionDetailRowsTest, RemovalRowsStandBelowTheirLines)
{
    line(doc, "COKE", "2", "20");
    removed(doc, "COKE", "10");
    // Written in small letters on purpose: both removals must fall under the one COKE line.
    removed(doc, "coke", "10");
    // The line shows the quantity before the removals, 2 + 2 = 4, but the shop keeps its amount of
    // 20.00. The painted row adds up the removals: -2 pieces and 10 + 10 = 20.00.
    EXPECT_EQ(shape(Shop, doc), (QStringList{u"COKE|Coke|4|20.00|INV0042"_s, u"*COKE|Coke|-2|20.00|"_s}));
    // The restaurant shows the amount before the removals on the line.
    EXPECT_EQ(shape(Restaurant, doc), (QStringList{u"COKE|Coke||4|40.00|INV0042"_s, u"*COKE|Coke||-2|20.00|"_s}));
}

TEST_F(TransactionDetailRowsTest, ItemsRemovedWithoutALineShowAsPairs)
{
    line(other, "WATER", "1", "5");   // another document's line does not count
    line(doc, "TEA", "1", "3");
    removed(doc, "WATER", "5");
    removed(doc, "WATER", "6");
    removed(doc, "WATER", "7");
    removed(doc, "COKE", "2");
    // A removed item without a line gets a plain row and a painted one, both with no document
    // number. For WATER the plain row shows 3 pieces and the first amount, 5.00, the painted one
    // -3 and the sum 5 + 6 + 7 = 21.00.
    const QStringList expected{u"COKE|Coke|1|2.00|"_s, u"*COKE|Coke|-1|2.00|"_s, u"TEA|Tea|1|3.00|INV0042"_s,
                               u"WATER|Water|3|5.00|"_s, u"*WATER|Water|-3|21.00|"_s};
    EXPECT_EQ(shape(Shop, doc), expected);

    // Every line gone: only the pairs, and no captions.
    ExecuteCompanySql(u"DELETE FROM TransactionLines WHERE TransId = "_s + QString::number(doc));
    TransactionDetailRows details(Shop);
    details.FillTransactionDetails(doc);
    EXPECT_TRUE(details.TransTime.isEmpty() && details.DocuNum.isEmpty() && details.Type.isEmpty());
    // The same rows without expected[2], the TEA line that was just deleted.
    EXPECT_EQ(shape(Shop, doc), (QStringList{expected[0], expected[1], expected[3], expected[4]}));

    // A document with nothing at all keeps its one spare row.
    EXPECT_TRUE(shape(Shop, other + 1).isEmpty());
}

TEST_F(TransactionDetailRowsTest, RestaurantMatchesRemovalsByPreparation)
{
    line(doc, "BURGER", "1", "12", "well");
    line(doc, "BURGER", "1", "12");
    removed(doc, "BURGER", "12");           // no preparation: a line without one remains
    removed(doc, "BURGER", "12", "well");   // below its line
    removed(doc, "BURGER", "11", "rare");   // no rare one left: a pair
    // Each removal with a matching line is added back to it, so both the plain and the well done
    // burger show 1 + 1 = 2 pieces and 12 + 12 = 24.00. The rare one matches neither and stands as
    // a pair with its own 11.00.
    EXPECT_EQ(shape(Restaurant, doc),
              (QStringList{u"BURGER|Burger||2|24.00|INV0042"_s, u"*BURGER|Burger||-1|12.00|"_s,
                           u"BURGER|Burger|rare|1|11.00|"_s, u"*BURGER|Burger|rare|-1|11.00|"_s,
                           u"BURGER|Burger|well|2|24.00|INV0042"_s, u"*BURGER|Burger|well|-1|12.00|"_s}));
    // Without the plain line, the entry without preparation becomes a pair of its own.
    ExecuteCompanySql(u"DELETE FROM TransactionLines WHERE Prepared = ''"_s);
    // Only the first two rows are compared, the pair without preparation. The rare and well done
    // rows are not looked at again.
    EXPECT_EQ(shape(Restaurant, doc).mid(0, 2),
              (QStringList{u"BURGER|Burger||1|12.00|"_s, u"*BURGER|Burger||-1|12.00|"_s}));
}

TEST_F(TransactionDetailRowsTest, CaptionsComeFromTheDocument)
{
    line(doc, "TEA", "1", "3");
    TransactionDetailRows details(Shop);
    details.FillTransactionDetails(doc);
    EXPECT_EQ(details.DocuNum, u"INV0042"_s);
    EXPECT_FALSE(details.TransTime.isEmpty());
    // Clearing drops the captions along with the lines and leaves two rows, the column captions
    // and the spare one.
    details.ClearTransactionDetails();
    EXPECT_EQ(details.Rows().size(), 2u);
    EXPECT_EQ(details.Rows().front().text(0), u"Item"_s);
    EXPECT_TRUE(details.DocuNum.isEmpty() && details.TransTime.isEmpty());
}

} // namespace
} // namespace qb
