/*
 * Checks the charges of a shift against an accounting package before cash-up: whether each charge
 * has an item there, and whether a sold charge is blocked. The cases fill the Rates table and the
 * shifts' documents and lines, and describe the package's side in a fake, which ChargeChecks asks
 * in place of a real one. Results are read from three places: the returned flag, the HTML lines of
 * the report page, and the rows left in Rates and ErrorLog. The yes-or-no checks and the pages
 * differ in what they write, so the cases look at both.
 */
#include "ShiftsFixture.h"

#include "FakeCashUpPackage.h"
#include "support/ScriptedPromptsFixture.h"
#include "shifts/ChargeChecks.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class ChargeChecksTest : public ShiftsFixture {
protected:
    // A code missing from `items` is one the package does not have; the second flag of an item
    // marks it as blocked and the text is its group. Codes in `failingItems` make the lookup
    // itself fail.
    FakeCashUpPackage package;

    // The link may be empty, which stands for a charge never tied to a package item. New charges
    // start unmarked, so a mark found later was set by the check or by the case.
    static void charge(const QString& code, const QString& link)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, NotLinkedToPastel) VALUES ("_s +
                          SqlString(code) + u", "_s + SqlString(code + u" charge"_s) + u", "_s + SqlString(link) +
                          u", False)"_s);
    }
    static QStringList marked() { return column(u"SELECT Code FROM Rates WHERE NotLinkedToPastel = True ORDER BY Code"_s); }
    // One text per row, its columns joined by '|'.
    static QStringList column(const QString& sql)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->field(i).value().toString();
            out << row.join(u'|');
        }
        rs->close();
        return out;
    }
    // The status cells of the page's rows, "code:status" in order.
    static QStringList statuses(const CheckReportPage& page)
    {
        QStringList lines = page.lines();
        QStringList out;
        // A data row is known by its shape: "<tr>", four cell lines, "</tr>". The bound keeps
        // lines[i + 5] inside the list.
        for (int i = 0; i + 5 < lines.size(); ++i)
            if (lines[i] == u"<tr>"_s && lines[i + 5] == u"</tr>"_s)
                out << lines[i + 1].section(u'>', -2).section(u'<', 0, 0) + u":"_s +
                           lines[i + 4].mid(4).chopped(5);
        return out;
    }
    static std::int32_t sale(const QString& shiftNumber, bool cashedUp = false)
    {
        return document(shiftNumber, 1, 1, "0", "0", u", SupervisorCashupStatus"_s, u", "_s + SqlBoolean(cashedUp));
    }
    static void line(std::int32_t document, const QString& rate)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty) VALUES ("_s + QString::number(document) +
                          u", "_s + SqlString(rate) + u", 1)"_s);
    }
};

TEST_F(ChargeChecksTest, EveryChargeButTheDepositContainerMustHaveAPackageItem)
{
    // The empty link of ZGR01 would fail any other charge, as WINE shows below, yet the first
    // check passes with it.
    charge(u"ZGR01"_s, QString());
    charge(u"BEER"_s, u"P-BEER"_s);
    package.items[u"P-BEER"_s] = {true, false, u"DRINKS"_s};
    ChargeChecks checks(package, CashUpInterface::Pastel);
    EXPECT_FALSE(checks.HasInvalidChargeCodes());
    charge(u"WINE"_s, QString());   // no link at all: the check repairs nothing
    EXPECT_TRUE(checks.HasInvalidChargeCodes());
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(ChargeChecksTest, ChargeCodePageRepairsLinksAndMarksTheChargesToSend)
{
    charge(u"ZGR01"_s, u"NOWHERE"_s);
    charge(u"BEER"_s, u"P-BEER"_s);   // fine
    charge(u"COLA"_s, QString());     // takes its own code, which the package lacks
    charge(u"GIN"_s, u"P-GIN"_s);     // lookup fails
    charge(u"RUM"_s, u"P-RUM"_s);     // no group in Evolution
    charge(u"TEA"_s, u"P-TEA"_s);     // Evolution cannot keep it in the default store
    // BEER starts with a mark it does not deserve, so its absence from the marked codes afterwards
    // shows that the page also clears marks.
    ExecuteCompanySql(u"UPDATE Rates SET NotLinkedToPastel = True WHERE Code = 'BEER'"_s);
    package.items[u"P-BEER"_s] = {true, false, u"DRINKS"_s};
    package.items[u"P-RUM"_s] = {true, false, QString()};
    package.items[u"P-TEA"_s] = {true, false, u"DRINKS"_s};
    package.failingItems = {u"P-GIN"_s};
    package.noWarehouse = {u"P-TEA"_s};

    ChargeChecks pastel(package, CashUpInterface::Pastel);
    const CheckReportPage page = pastel.InvalidChargeCodesPage();
    // The failed lookup of GIN gives two rows: the error is reported and the charge is still
    // listed as new. RUM and TEA give none, since group and store matter only under Evolution.
    EXPECT_EQ(statuses(page), (QStringList{u"COLA:New"_s, u"GIN:Error"_s, u"GIN:New"_s}));
    EXPECT_EQ(marked(), (QStringList{u"COLA"_s, u"GIN"_s}));
    // The missing link of COLA is replaced by its own code in the table, not only on the page.
    EXPECT_EQ(column(u"SELECT PastelCode FROM Rates WHERE Code = 'COLA'"_s), QStringList{u"COLA"_s});
    EXPECT_TRUE(page.lines().join(u"\n"_s).contains(u"<td><font color='darkblue'><u><b>Pastel</b></u></font></td>"_s));

    // Runs on the table as the Pastel page left it, so COLA already has its link by now.
    ChargeChecks evolution(package, CashUpInterface::Evolution);
    const QStringList evo = statuses(evolution.InvalidChargeCodesPage());
    EXPECT_EQ(evo, (QStringList{u"COLA:Update"_s, u"COLA:New"_s, u"GIN:Error"_s, u"GIN:Update"_s, u"GIN:New"_s,
                                u"RUM:Update"_s, u"TEA:Error"_s}));
    EXPECT_TRUE(evolution.WarehouseFaultRecorded());
    // The space after "Charge" is part of the stored text and has to stay in the comparison.
    EXPECT_EQ(column(u"SELECT ReferenceNumber, ReferenceType, InternalError FROM ErrorLog "
                     u"WHERE ErrorNumber = 67"_s),
              QStringList{u"TEA|Charge |91"_s});
}

TEST_F(ChargeChecksTest, BlockedChargeFoundOncePerCallInTheCheckedShifts)
{
    charge(u"BEER"_s, u"P-BEER"_s);
    charge(u"STOP"_s, u"P-STOP"_s);
    package.items[u"P-STOP"_s] = {true, true, u"DRINKS"_s};
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    shift(u"S3"_s, 7, false);
    line(sale(u"S1"_s), u"BEER"_s);
    line(sale(u"S1"_s, true), u"STOP"_s);   // already cashed up: not looked at
    line(sale(u"S2"_s), u"STOP"_s);         // open shift
    const std::int32_t a = sale(u"S3"_s);
    line(a, u"STOP"_s);
    line(a, u"STOP"_s);

    ChargeChecks checks(package, CashUpInterface::Pastel);
    // BEER is unknown to the package and so not blocked, and the STOP lines of S1 and S2 are
    // passed over. Only the call that reaches S3 may answer true.
    EXPECT_FALSE(checks.HasBlockedChargeItems(threeShiftGrid(false, 0)));
    EXPECT_FALSE(checks.HasBlockedChargeItems(threeShiftGrid(false, 1)));
    EXPECT_TRUE(checks.HasBlockedChargeItems(threeShiftGrid(true, -1)));
    // S3 holds two STOP lines but the log has a single row: the check ends at the first hit.
    EXPECT_EQ(column(u"SELECT ReferenceNumber, Description, ErrorDescription FROM ErrorLog"_s),
              QStringList{QString::number(a) + u"|Blocked Pastel Codes|P-STOP"_s});

    // The page lists every blocked line of every closed shift, whatever the option.
    const auto page = checks.BlockedChargeItemsPage(threeShiftGrid(false, 0));
    ASSERT_TRUE(page);
    // Both lines of the S3 document are listed, the repeated charge included; the cashed-up sale
    // and the open shift add nothing.
    EXPECT_EQ(page->rowCount(), 2);
}

TEST_F(ChargeChecksTest, LineThatCannotBeCheckedIsLoggedAndStopsTheCashUp)
{
    charge(u"GIN"_s, u"P-GIN"_s);
    package.failingItems = {u"P-GIN"_s};
    shift(u"S1"_s, 7, false);
    const std::int32_t a = sale(u"S1"_s);
    line(a, u"GIN"_s);
    test::prompts().expectMsgBox(u"Detail of error 72 in Error Log at Help - Error Log"_s).answer(ui::vbOK);
    ChargeChecks checks(package, CashUpInterface::Evolution);
    // A failed lookup leaves it unknown whether the item is blocked, and the answer is then true,
    // so the cash-up does not go on.
    EXPECT_TRUE(checks.HasBlockedChargeItems(threeShiftGrid(true, -1)));
    // This row names the charge's own code, GIN, where a blocked item is logged under its package
    // code.
    EXPECT_EQ(column(u"SELECT ReferenceNumber, Description, ErrorDescription FROM ErrorLog"_s),
              QStringList{QString::number(a) + u"|Pastel Code fault Rate Code|GIN"_s});
    // Each scripted answer serves one message, so the second failure needs its own. The page is
    // then not built at all, rather than returned without the line.
    test::prompts().expectMsgBox(u"Detail of error 72 in Error Log at Help - Error Log"_s).answer(ui::vbOK);
    EXPECT_FALSE(checks.BlockedChargeItemsPage(threeShiftGrid(true, -1)));
}

} // namespace
} // namespace qb::test
