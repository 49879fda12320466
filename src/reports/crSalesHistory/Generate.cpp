/*
 * Prepares one sales history report: it makes an empty working recordset, places the columns for
 * the chosen type, prints the period and calls the builder that ReportType and ReportDetailType
 * select. Rows go into m_rows through addRow and the setters, and HandOver then binds them to the
 * layout or tells the user there are none. The totals are not worked out while rows are built: the
 * format handlers put in by the constructor add them up in m_group and m_report as the layout is
 * laid out.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A width of 0 means no limit; setText cuts only where the width is above 0.
struct FieldDef {
    const char* name;
    db::DataType type;
    std::int32_t width;
};
// The order has to match enum Field in the header, because the setters use the enum both as the
// position in m_rows and as the index here: fDate is 2 and so reaches "Date". A new field goes at
// the same place in both.
constexpr FieldDef kFields[] = {
    {"ParentId", db::DataType::Integer, 0},     {"InvoiceNum", db::DataType::Char, 15},
    {"Date", db::DataType::Char, 20},           {"CustomerCode", db::DataType::Char, 6},
    {"ExclTotal", db::DataType::Currency, 0},   {"TaxTotal", db::DataType::Currency, 0},
    {"InclTotal", db::DataType::Currency, 0},   {"ShiftNumber", db::DataType::Char, 50},
    {"Department", db::DataType::Char, 25},     {"TransId", db::DataType::Integer, 0},
    {"Qty", db::DataType::Integer, 0},          {"DocumentNum", db::DataType::Char, 50},
};

QString sumText(Currency amount) { return amount.toFixed(2); }

} // namespace

crSalesHistory::crSalesHistory()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crSalesHistory.json"_s))
{
    InstallSums();
}

// Listed by position from 1 to 6, the numbers ApplyLayout uses: the page header is 2, the detail 4
// and the two footers 5 and 6.
QStringList crSalesHistory::SectionNames()
{
    return {u"ReportHeaderSection1"_s, u"PageHeaderSection1"_s, u"GroupHeaderSection1"_s, u"DetailSection1"_s,
            u"GroupFooterSection1"_s, u"ReportFooterSection1"_s};
}

QStringList crSalesHistory::ObjectNames()
{
    QStringList names = {u"ReportHeaderSection1.txtHeading"_s, u"ReportHeaderSection1.txtDate"_s,
                         u"ReportHeaderSection1.txtPeriod"_s, u"ReportHeaderSection1.txtRate"_s};
    for (int i = 1; i <= 10; ++i)
        names << u"PageHeaderSection1.Text"_s + QString::number(i);
    for (const char* f : {"InvoiceNum1", "CustomerCode1", "InvoiceDate1", "ExclTotal1", "TaxTotal1", "InclTotal1",
                          "Department1", "ShiftNumber1", "TransId1", "Qty1"})
        names << u"DetailSection1."_s + QString::fromLatin1(f);
    // Each sum has two names, suffix 1 in the group footer and suffix 2 in the report footer, so
    // Qty gives SumofQty1 and SumofQty2.
    for (const char* s : {"ExclTotal", "TaxTotal", "InclTotal", "Qty"}) {
        names << u"GroupFooterSection1.Sumof"_s + QString::fromLatin1(s) + u"1"_s;
        names << u"ReportFooterSection1.Sumof"_s + QString::fromLatin1(s) + u"2"_s;
    }
    return names;
}

void crSalesHistory::GenerateReport()
{
    // Has to come before the builders, since addRow and the setters write straight into m_rows and
    // HandOver lets go of it at the end of a run.
    CreateWorkingRecordset();
    SetReportLayout();
    report::Section& header = Sections(u"ReportHeaderSection1"_s);
    header.ReportObjects(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + Variant(clock::now()).toString());
    // The text takes the dates as the caller set them; widenToMonths changes dateFrom and dateTo
    // but not this text.
    header.ReportObjects(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    // Type 0 has a single form and ignores ReportDetailType. Types 1 and 2 take 0 for daily
    // detailed, 1 for the daily summary and 2 for monthly; with another value no builder runs.
    switch (ReportType) {
    case 0: AddItemSalesRows(); break;
    case 1:
        if (ReportDetailType == 0)
            AddPOSDailyDetailedRows();
        else if (ReportDetailType == 1)
            BuildPOSDailySummary();
        else if (ReportDetailType == 2)
            BuildPOSMonthly();
        break;
    case 2:
        if (ReportDetailType == 0)
            BuildItemDailyDetailed();
        else if (ReportDetailType == 1)
            BuildItemDailySummary();
        else if (ReportDetailType == 2)
            BuildItemMonthly();
        break;
    default: break;
    }
}

void crSalesHistory::CreateWorkingRecordset()
{
    m_rows = std::make_shared<db::Recordset>();
    for (const FieldDef& f : kFields)
        m_rows->appendField(QString::fromLatin1(f.name), f.type, f.width);
    m_rows->open(db::CursorType::Static, db::LockType::BatchOptimistic);
    // Departments are remembered for one run only, so a new run reads them afresh.
    m_departments.clear();
}

void crSalesHistory::setHeading(const QString& text)
{
    Sections(u"ReportHeaderSection1"_s).ReportObjects(u"txtHeading"_s).SetText(text);
}

// Ends a build. With rows it binds them and sets the flag DisplayReport returns; without rows it
// binds nothing and clears the flag. Either way m_rows is null afterwards, so addRow and the
// setters may not be used again until CreateWorkingRecordset has run.
void crSalesHistory::HandOver()
{
    if (m_rows->recordCount() == 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_displayReport = false;
    } else {
        m_rows->moveFirst();
        Database().SetDataSource(m_rows);
        m_displayReport = true;
    }
    m_rows.reset();
}

// The two lists differ only in types 12 to 17, which OnlyCash leaves out as well. Both work by
// exclusion, so a type number that is not listed, such as 7 or 24, passes the filter.
QString crSalesHistory::posTypeFilter() const
{
    return OnlyCash ? u"TransactionType NOT IN (1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23)"_s
                    : u"TransactionType NOT IN (1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 18, 19, 20, 21, 22, 23)"_s;
}

// Widens the period to whole months by overwriting the caller's own fields: 15 March to 10 May
// becomes the start of March to the end of May. Both dates are read before either is replaced.
void crSalesHistory::widenToMonths()
{
    const QDate from = dateFrom.date();
    const QDate to = dateTo.date();
    dateFrom = MonthStartDate(static_cast<std::int16_t>(from.month()), static_cast<std::int16_t>(from.year()));
    dateTo = MonthEndDate(static_cast<std::int16_t>(to.month()), to.year());
}

// Starts the row that the setters below then fill, so it is called before them for each row.
void crSalesHistory::addRow() { m_rows->addNew(); }

void crSalesHistory::setValue(Field field, const Variant& value) { m_rows->field(field).setValue(value); }

void crSalesHistory::setText(Field field, const QString& value)
{
    // The fields have fixed widths; a longer value is cut rather than ending the report.
    const std::int32_t width = kFields[field].width;
    // For fCustomerCode the width is 6, so "ABCDEFGH" is stored as "ABCDEF", while a value of six
    // characters or fewer goes in unchanged.
    m_rows->field(field).setValue(width > 0 && value.size() > width ? value.left(width) : value);
}

// Rounding happens on storing, so the footers, which read the stored rows, add up the rounded
// amounts.
void crSalesHistory::setAmount(Field field, Currency amount)
{
    m_rows->field(field).setValue(amount.roundedAwayFromZero(2));
}

void crSalesHistory::InstallSums()
{
    // Both sums start again at the report header, so laying out the same report a second time does
    // not add to the totals of the first.
    onFormat(u"ReportHeaderSection1"_s, [this](report::FormatEvent&) { m_group = m_report = Sums(); });
    onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) {
        // Without a row there is nothing to read or add.
        if (!e.row)
            return;
        const auto add = [&](Sums& s) {
            const auto cur = [&](const char* f) {
                // A null or empty amount counts as zero, so rows that leave a column unset can
                // still be added.
                const Variant v = e.value(QString::fromLatin1(f));
                return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
            };
            s.excl += cur("ExclTotal");
            s.tax += cur("TaxTotal");
            s.incl += cur("InclTotal");
            const Variant q = e.value(u"Qty"_s);
            s.qty += q.isNull() || q.isEmpty() ? 0 : q.toInt32();
        };
        // Each row goes into both sums at once; the report total therefore does not depend on when
        // the group sum is cleared.
        add(m_group);
        add(m_report);
    });
    const auto show = [](report::Section& section, const Sums& s, const QString& suffix) {
        // The rule over the sums goes with them: a footer whose sums are all hidden shows none.
        bool any = false;
        // Visibility was settled by ApplyLayout. The item sales layout hides the four report sums,
        // so any stays false and the lines of that footer are hidden too.
        for (const report::ReportObject& o : section.objects)
            any = any || (o.visible && o.name.startsWith(u"Sumof"_s));
        for (report::ReportObject& o : section.objects)
            if (o.kind == report::ObjectKind::Line)
                o.visible = any;
        section.ReportObjects(u"SumofExclTotal"_s + suffix).SetText(sumText(s.excl));
        section.ReportObjects(u"SumofTaxTotal"_s + suffix).SetText(sumText(s.tax));
        section.ReportObjects(u"SumofInclTotal"_s + suffix).SetText(sumText(s.incl));
        section.ReportObjects(u"SumofQty"_s + suffix).SetText(QString::number(s.qty));
    };
    onFormat(u"GroupFooterSection1"_s, [this, show](report::FormatEvent& e) {
        show(e.section, m_group, u"1"_s);
        // Cleared after it has been shown, so the next group starts from zero; m_report runs on to
        // the report footer.
        m_group = Sums();
    });
    onFormat(u"ReportFooterSection1"_s, [this, show](report::FormatEvent& e) { show(e.section, m_report, u"2"_s); });
}

} // namespace qb
