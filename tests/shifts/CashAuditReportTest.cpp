/*
 * Checks the lines of the cash audit report, the warning for an empty one and the list that shows
 * how each shift's import went. The report test writes shifts and documents to the database,
 * passes audit records beside them and searches the joined page for exact fragments, so a change
 * in the markup breaks it as surely as a change in a sum. The status list test needs no database.
 */
#include "ShiftsFixture.h"

#include "shifts/ImportStatus.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class CashAuditReportTest : public ShiftsFixture {
protected:
    // Every record carries INV9, the invoice number expected beside document D-1 further down.
    static CashUpAuditRecord record(const QString& shiftNumber, std::int64_t location, const char* total,
                                    const QString& user = u"Ann"_s)
    {
        return {shiftNumber, location, money(total), user, u"INV9"_s};
    }
    static int occurrences(const QString& text, const QString& part) { return static_cast<int>(text.count(part)); }
};

TEST_F(CashAuditReportTest, TillShiftsByLocationFrontDeskSumsAndTheDocumentsPassed)
{
    shift(u"B1"_s, 7, false);
    shift(u"F1"_s, 7, false);
    document(u"B1"_s, 0, 2, "30");
    document(u"F1"_s, 1, 2, "100", "0", u", DocumentNum"_s, u", 'D-1'"_s);
    document(u"F1"_s, 4, 2, "50", "0", u", DocumentNum"_s, u", 'D-2'"_s);   // deposit raised
    document(u"F1"_s, 0, 1, "20", "0", u", DocumentNum"_s, u", 'D-3'"_s);   // issued on GIN
    // The locations run 1, 2, 0, 1, 2. Without the front desk the tills read bar, restaurant, bar,
    // which gives two Bar headings and one Restaurant, while both front desk records share a
    // single heading.
    const QString page = CashAuditReportLines({record(u"B1"_s, 1, "30"), record(u"F1"_s, 2, "0"),
                                               record(u"R1"_s, 0, "5"), record(u"B2"_s, 1, "7"),
                                               record(u"F2"_s, 2, "0", u"Zed"_s)})
                             .join(u"\n"_s);
    // The till heading repeats whenever the location changes.
    EXPECT_EQ(occurrences(page, u"<u><b>Bar</font>"_s), 2);
    EXPECT_EQ(occurrences(page, u"<u><b>Restaurant</font>"_s), 1);
    EXPECT_EQ(occurrences(page, u"<u><b>Front Desk</font>"_s), 1);
    // F1: departure 100 and POS 20 (payment type 1 counts too); F2 has nothing but its row.
    EXPECT_TRUE(page.contains(u"<u><b>F1 - Ann</font></b></u></td>\n<td>&nbsp;</td>\n</tr>\n<tr>\n"
                              u"<td align = 'right'>POS</font></td>\n<td>&nbsp;</td>\n<td align = 'left'>20.00</font></td>"_s))
        << page.toStdString();
    EXPECT_TRUE(page.contains(u"<u><b>F2 - Zed</font></b></u></td>\n<td>&nbsp;</td>\n</tr>\n<tr>\n<td>&nbsp;</td>\n"
                              u"<td>&nbsp;</td>"_s));
    // F1's record has a total of 0, so its 120 can only come from its documents.
    EXPECT_TRUE(page.contains(u"<td align = 'right'><b>162.00</b></font></td>"_s));   // 30+5+7 + 100+20
    EXPECT_TRUE(page.contains(u"<td align = 'center'>Deposit Raised</td>\n<td align = 'center'>50.00</td>"_s));
    EXPECT_TRUE(page.contains(u"<td align = 'center'>Issue GIN</td>\n<td align = 'center'>20.00</td>"_s));
    // 50 raised as deposit plus 20 issued on GIN. The 20 is also part of the 162.00 above.
    EXPECT_TRUE(page.contains(u"<td align = 'right'><b>Non Financial Total</td>\n<td align = 'right'><b>70.00</td>"_s));
    // Documents passed: the deposit raised has no invoice number; the GIN document is not passed.
    EXPECT_TRUE(page.contains(u"D-2</font></td>\n<td align = 'center'><font size=2 face='Arial'>Restaurant</font></td>\n"
                              u"<td>&nbsp;</td>"_s));
    EXPECT_TRUE(page.contains(u"D-1</font></td>\n<td align = 'center'><font size=2 face='Arial'>Restaurant</font></td>\n"
                              u"<td align = 'center'><font size=2 face='Arial'>INV9</font></td>"_s));
    EXPECT_FALSE(page.contains(u"D-3"_s));
    // Each section's table is closed before the next one opens, so no viewer nests them.
    EXPECT_EQ(occurrences(page, u"<table"_s), 4);
    EXPECT_EQ(occurrences(page, u"</table>"_s), 4);
    // 30 + 100 + 50, the documents without D-3.
    EXPECT_TRUE(page.contains(u"Third Party Software Total</font></td>\n<td>&nbsp;</td>\n<td>&nbsp;</td>\n"
                              u"<td align = 'right'><b><br><font size=2 face='Arial'>180.00</font></td>"_s));
}

TEST_F(CashAuditReportTest, EmptyListWarnsAndShowsNothing)
{
    // The message must be announced before the call that raises it.
    prompts().expectMsgBox(u"Nothing to display in Report"_s);
    WriteCashAuditReport({});
}

TEST(ImportStatusListTest, ResultsLandOnTheirShiftsRow)
{
    CashUpShiftChoice c;
    // S2 is not chosen, so the list has two rows: S1 at 0 and S3 at 1.
    c.Rows = {{u"S1"_s, u"Ann"_s, true, {}}, {u"S2"_s, u"Ann"_s, false, {}}, {u"S3"_s, u"Bob"_s, true, {}}};
    ImportStatusList list;
    list.PrepareImportStatusList(c);
    ASSERT_EQ(list.rows().size(), 2u);
    // The return value is the index of the row that was updated.
    EXPECT_EQ(list.ShowShiftImportResult({u"S3"_s, u"Bob"_s, false, QString(), u"Item (X) has not been linked to Pastel."_s}), 1);
    EXPECT_EQ(list.ShowShiftImportResult({u"S1"_s, u"Ann"_s, true, u"The shift was cashed up meanwhile."_s, {}}), 0);
    // A shift that is not on the list gives -1 and changes no row.
    EXPECT_EQ(list.ShowShiftImportResult({u"S2"_s, u"Ann"_s, true, {}, {}}), -1);
    // S1's result carries the success flag together with a reason, and that reads as passed over;
    // S3's flag is false, which reads as failed.
    EXPECT_EQ(list.rows()[0].Status, u"Passed over"_s);
    EXPECT_EQ(list.rows()[1].Status, u"Failed"_s);
    EXPECT_EQ(list.rows()[1].Error, u"Item (X) has not been linked to Pastel."_s);
}

} // namespace
} // namespace qb::test
