/*
 * Checks the count reconciliation report from its source rows to its finished pages.
 * GenerateReport copies a source recordset into the report's own data, and layoutPages turns that
 * data into pages. The count date has to be set on the report beforehand, as the date in the
 * source is not used. No database is involved: the sources are recordsets built in memory.
 */
#include "items/crItemCountRecon.h"

#include "platform/db/Recordset.h"
#include "platform/report/Pages.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A source as the counting window builds it, with a CountDate of its own that the report ignores.
db::RecordsetPtr source(int rows)
{
    // Fields are defined before the recordset is opened, and rows are added after that.
    auto rs = std::make_shared<db::Recordset>();
    for (const char* name : {"ItemCode", "Description", "PartNumber", "Branch", "User", "Type"})
        rs->appendField(QString::fromLatin1(name), db::DataType::VarChar, 50);
    for (const char* name : {"InStock", "OnRent", "Available", "Counted", "Variance", "NewInStock"})
        rs->appendField(QString::fromLatin1(name), db::DataType::Integer);
    rs->appendField(u"CountDate"_s, db::DataType::Date);
    rs->open();
    for (int i = 0; i < rows; ++i) {
        rs->addNew();
        rs->setValue(u"ItemCode"_s, u"IT%1"_s.arg(i, 3, 10, QLatin1Char('0')));
        rs->setValue(u"Description"_s, u"Scaffold tower"_s);
        rs->setValue(u"PartNumber"_s, u"PN"_s);
        rs->setValue(u"Branch"_s, u"Durban,  ZA"_s);
        rs->setValue(u"User"_s, u"Ann Lee"_s);
        rs->setValue(u"Type"_s, u"Serial"_s);
        // These quantities all equal the row number, so a variance worked out from them would be
        // 0. The fixed 3 below shows whether the report takes the field as it is given.
        for (const char* name : {"InStock", "OnRent", "Available", "Counted", "NewInStock"})
            rs->setValue(QString::fromLatin1(name), std::int32_t(i));
        rs->setValue(u"Variance"_s, std::int32_t(3));
        // Far from the report's own date, so a value taken from the wrong place is noticed.
        rs->setValue(u"CountDate"_s, DateTime::fromDate(QDate(2000, 1, 1)));
        rs->update();
    }
    return rs;
}

DateTime countDate() { return DateTime::fromDate(QDate(2024, 3, 1)); }

TEST(ItemCountReconTest, TheLayoutShowsEveryFieldOfTheReportAndNoOther)
{
    crItemCountRecon recon;
    QSet<QString> bound;
    // Checked both ways: a field bound in the layout must exist in the report, and each field of
    // the report must be bound somewhere. Letter case is ignored in both.
    for (const report::Section& s : recon.layout().sections)
        for (const report::ReportObject& o : s.objects)
            if (o.kind == report::ObjectKind::Field) {
                EXPECT_TRUE(crItemCountRecon::FieldNames().contains(o.dataField, Qt::CaseInsensitive))
                    << o.name.toStdString();
                bound.insert(o.dataField.toLower());
            }
    for (const QString& field : crItemCountRecon::FieldNames())
        EXPECT_TRUE(bound.contains(field.toLower())) << field.toStdString();
    EXPECT_EQ(recon.layout().missingNames({u"PageHeader"_s, u"Detail"_s, u"PageFooter"_s}, {}), QStringList());
}

TEST(ItemCountReconTest, RowsTakeTheVarianceAsAdjustmentAndTheReportsCountDate)
{
    crItemCountRecon recon;
    recon.setCountDate(countDate());
    const db::RecordsetPtr first = source(3);
    recon.GenerateReport(*first);
    // The source is left at its end but open, so the caller can still rewind and use it.
    EXPECT_TRUE(first->eof());
    EXPECT_TRUE(first->isOpen());
    const db::RecordsetPtr second = source(2);
    // A second run replaces the rows of the first: the count is 2, not 5.
    recon.GenerateReport(*second);

    const db::RecordsetPtr& data = recon.data();
    ASSERT_EQ(data->recordCount(), 2);
    QStringList fields;
    for (int i = 0; i < data->fieldCount(); ++i)
        fields << data->field(i).name();
    // Compares the order of the fields as well as their names.
    EXPECT_EQ(fields, crItemCountRecon::FieldNames());
    for (data->moveFirst(); !data->eof(); data->moveNext()) {
        // The source calls this Variance; the report's data has it as Adjustment.
        EXPECT_EQ(data->value(u"Adjustment"_s).toInt32(), 3);
        EXPECT_EQ(data->value(u"CountDate"_s).toDate().date(), QDate(2024, 3, 1));
    }
}

TEST(ItemCountReconTest, ASourceWithoutAFieldFailsAtItsFirstRow)
{
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"ItemCode"_s, db::DataType::VarChar, 25);
    rs->open();
    // One row is needed, because the missing fields are noticed only when a row is read.
    rs->addNew();
    rs->setValue(u"ItemCode"_s, u"A1"_s);
    rs->update();
    crItemCountRecon recon;
    EXPECT_ANY_THROW(recon.GenerateReport(*rs));
}

TEST(ItemCountReconTest, ItsRowsRenderToPagesUnderTheHeadings)
{
    crItemCountRecon recon;
    recon.setCountDate(countDate());
    // Enough rows to spill over onto a second page, so that repeated headings and page breaks are
    // put to the test.
    const db::RecordsetPtr rows = source(80);
    recon.GenerateReport(*rows);
    const report::Document doc = recon.layoutPages();
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_TRUE(doc.landscape);
    int codes = 0;
    for (const report::Page& page : doc.pages) {
        EXPECT_TRUE(page.texts().contains(u"Item Count Reconciliation"_s));
        EXPECT_TRUE(page.texts().contains(u"Durban,  ZA"_s));
        EXPECT_TRUE(page.texts().contains(u"1 March 2024"_s));
        // Added up over all pages, the item codes must come to 80 again, so no row is lost or
        // printed twice at a page break.
        codes += int(page.findAll(u"txtItemCode"_s).size());
    }
    EXPECT_EQ(codes, 80);
    // Rows are numbered from 0, which makes IT079 the last of the 80.
    EXPECT_TRUE(doc.texts().contains(u"IT079"_s));
    // The total is known only once all pages are laid out, yet it must already stand on page 1.
    EXPECT_TRUE(doc.texts().contains(u"Page 1 of %1"_s.arg(doc.pageCount())));
}

} // namespace
} // namespace qb
