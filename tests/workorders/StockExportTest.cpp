/*
 * Checks the export of workshop stock movements to a text file: which movements a month lists,
 * what the lines and file names look like, and how movements are marked. Movements come from a job
 * card or straight from SQL, ListMovements picks those of one month, and ExportMovements writes
 * the ticked ones and stores the export number on them. That stored number decides whether a
 * movement counts as new, with 0 for not yet exported, and also supplies the next number.
 */
#include "workorders/StockExport.h"

#include "workorders/JobCardLines.h"
#include "workorders/WorkOrderInvoicingFixture.h"
#include "workorders/WorkOrderStockMovement.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class StockExportTest : public test::WorkOrderInvoicingFixture {
protected:
    // Each arg call fills the lowest place numbers still open, so the calls must stay in the order
    // date, work order, code, quantity, export number. The values go into the SQL as they are, so
    // a code must not contain a quote. User -1 lets a test see when an export writes its own user.
    static void movement(std::int32_t wo, const char* code, const char* qty, const char* date, std::int32_t exportNumber = 0)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderStockMovement (UserID, TransDate, WONumber, CustCode, RateCode, QtyOut, "
                          u"QtyIn, CostCode, MultiStoreCode, ExportNumber) VALUES (-1, #%1#, %2, 'S1', '%3', %4, 0, "
                          u"'CC', '001', %5)"_s.arg(QString::fromUtf8(date))
                              .arg(wo)
                              .arg(QString::fromUtf8(code), QString::fromUtf8(qty))
                              .arg(exportNumber));
    }
    // Lists the month first and passes all the rows it finds with the same tick, so tick = false
    // asks for an export with nothing chosen. With newMovements false it repeats movements that
    // were already exported. The month counts from 1, while the list of names starts at 0.
    StockExportResult exportAll(std::int16_t month, bool newMovements = true, bool tick = true,
                                const QString& pattern = u"dd/mm/YYYY"_s)
    {
        StockExportRequest r;
        r.folder = m_folder.path();
        r.newMovements = newMovements;
        r.yearText = u"2024"_s;
        r.monthName = StockExport::MonthNames().at(month - 1);
        r.account = u"ADJ0001"_s;
        r.datePattern = pattern;
        r.userId = 7;
        for (const StockMovementRow& row : StockExport::ListMovements(month, 2024, newMovements))
            r.rows.append({row.ExportID, tick});
        return StockExport::ExportMovements(r, nullptr);
    }
    static QString file(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return u"<none>"_s;
        return QString::fromLatin1(f.readAll());
    }
    QTemporaryDir m_folder;
};

TEST_F(StockExportTest, MovementsOfTheJobCardListedByMonth)
{
    JobCardLines lines;
    JobCardLine l;
    l.code = u"OIL"_s;
    l.costCode = u"CC"_s;
    lines.lines() = {l, l, l};
    // The quantity follows an "X " prefix, and the movement stores it negated as QtyOut, so "X
    // 1.5" becomes -1.5.
    lines.lines()[0].qty = u"X 1.5"_s;
    lines.lines()[1].qty = u"X 2"_s;
    lines.lines()[2].qty = u"X 1"_s;
    lines.lines()[2].code = u"SVC"_s;
    clsWorkOrder w;
    w.setWONumber(123);
    // The branch ends up in the store code, as branch 3 gives WS3.
    w.setBranchID(3);
    WriteStockMovements(w, lines);
    movement(124, "GONE", "-1", "2024-05-02");    // a charge no longer on file
    movement(125, "OIL", "-1", "2024-04-30");     // another month
    movement(126, "OIL", "-1", "2024-05-03", 2);  // exported

    const std::vector<StockMovementRow> rows = StockExport::ListMovements(5, 2024, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].WONumber, 123);
    EXPECT_EQ(rows[0].QtyOut, Currency::fromDouble(-1.5));
    EXPECT_EQ(rows[0].PastelCode, u"ABC100"_s);
    EXPECT_EQ(rows[0].Description, u"Engine oil"_s);
    EXPECT_EQ(rows[0].MultiStoreCode, u"WS3"_s);
    EXPECT_EQ(rows[0].TransDate.toQDateTime().date(), QDate(2024, 5, 20));
    // A movement counts as a service not just for the SVC charge but also when its charge is
    // missing, as with GONE in the last row.
    const bool service[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i].Service, service[i]) << i;
    ASSERT_EQ(StockExport::ListMovements(5, 2024, false).size(), 1u);
    EXPECT_EQ(StockExport::ListMovements(5, 2024, false)[0].WONumber, 126);
}

// The service movement gets no line in the file but is still marked, hence 2 written and 3 marked;
// otherwise it would stay in the list of new movements for good. Work order numbers are padded to
// seven digits, so 123 becomes W0000123, while the longer 12345678 is kept whole.
TEST_F(StockExportTest, FileLinesAndMarks)
{
    movement(123, "OIL", "-2", "2024-03-05");
    movement(12345678, "OIL", "-1.5", "2024-03-06");
    movement(123, "SVC", "-1", "2024-03-07");
    const StockExportResult r = exportAll(3);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.marked, 3);
    EXPECT_EQ(r.fileName, m_folder.path() + u"/Stock-Export-2024-March-1.txt"_s);
    EXPECT_EQ(file(r.fileName),
              u"\"05/03/2024\",\"ABC100\",\"Engine oil\",\"W0000123\",\"-2.00\",\"0.00\",\"ADJ0001\",\"     \",\"001\"\r\n"
              u"\"06/03/2024\",\"ABC100\",\"Engine oil\",\"W12345678\",\"-1.50\",\"0.00\",\"ADJ0001\",\"     \",\"001\"\r\n"_s);
    EXPECT_EQ(texts(u"SELECT ExportNumber, UserID FROM WorkOrderStockMovement"_s), u"1,7|1,7|1,7"_s);
    EXPECT_TRUE(StockExport::ListMovements(3, 2024, true).empty());
}

// Export numbers run on over all months and do not start again with each one. The next number is
// derived from the marks on the movements, so an export that marks nothing leaves its number 5 to
// be used again.
TEST_F(StockExportTest, NumbersCountAcrossMonthsAndReExports)
{
    for (std::int16_t month = 1; month <= 4; ++month) {
        movement(100 + month, "OIL", "-1", qPrintable(u"2024-%1-10"_s.arg(month, 2, 10, QLatin1Char('0'))));
        EXPECT_EQ(exportAll(month).number, month);
    }
    EXPECT_EQ(StockExport::NextExportNumber(), 5);
    // Nothing ticked: an empty file under the next number, which stays free.
    movement(105, "OIL", "-1", "2024-05-10");
    const StockExportResult none = exportAll(5, true, false);
    EXPECT_EQ(none.number, 5);
    EXPECT_EQ(file(none.fileName), QString());
    EXPECT_EQ(StockExport::NextExportNumber(), 5);
    EXPECT_EQ(exportAll(5).number, 5);
    // Exported again as the sixth export.
    const StockExportResult again = exportAll(3, false);
    EXPECT_EQ(again.number, 6);
    EXPECT_TRUE(again.fileName.endsWith(u"/Stock-Re-Export-2024-March-6.txt"_s));
    EXPECT_EQ(texts(u"SELECT ExportNumber FROM WorkOrderStockMovement WHERE WONumber = 103"_s), u"6"_s);
}

// In these patterns "mm" is the month, in lower case, and the year is "YYYY" or "YY". The
// separator may be empty, which joins the parts directly: 5 March 2024 under "ddmmYY" becomes
// 050324.
TEST_F(StockExportTest, DatePatterns)
{
    const DateTime march5 = DateTime::fromDate(QDate(2024, 3, 5));
    const struct {
        DateSequence sequence;
        const char* separator;
        bool longYear;
        const char* pattern;
        const char* written;
    } cases[] = {
        {DateSequence::DMY, "/", true, "dd/mm/YYYY", "05/03/2024"},
        {DateSequence::MDY, "-", false, "mm-dd-YY", "03-05-24"},
        {DateSequence::YMD, ".", true, "YYYY.mm.dd", "2024.03.05"},
        {DateSequence::DMY, "", false, "ddmmYY", "050324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const QString pattern = StockExport::BuildDateFormat(c.sequence, QString::fromUtf8(c.separator), c.longYear);
        EXPECT_EQ(pattern, QString::fromUtf8(c.pattern));
        EXPECT_EQ(StockExport::FormatExportDate(march5, pattern), QString::fromUtf8(c.written));
    }
    // Unticked: the workstation's short date.
    EXPECT_EQ(StockExport::FormatExportDate(march5, QString()), u"05/03/2024"_s);
}

// The missing subfolder makes writing the file fail. The movement must keep export number 0 and
// user -1, or it would count as exported without a file, and no transaction may stay open on the
// shared connection after the error.
TEST_F(StockExportTest, FolderThatCannotBeWrittenMarksNothing)
{
    movement(123, "OIL", "-2", "2024-03-05");
    StockExportRequest r;
    r.folder = m_folder.path() + u"/missing"_s;
    r.yearText = u"2024"_s;
    r.monthName = u"March"_s;
    r.account = u"ADJ0001"_s;
    r.userId = 7;
    r.rows = {{StockExport::ListMovements(3, 2024, true).at(0).ExportID, true}};
    EXPECT_THROW(StockExport::ExportMovements(r, nullptr), Error);
    EXPECT_EQ(texts(u"SELECT ExportNumber, UserID FROM WorkOrderStockMovement"_s), u"0,-1"_s);
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

} // namespace
} // namespace qb
