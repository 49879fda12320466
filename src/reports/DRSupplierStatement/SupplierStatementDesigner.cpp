/*
 * Lets the report selection window drive the landlord statement through the general designer
 * interface. Named properties are copied into the report's public fields and the suppliers are
 * handed on, then Generate runs the statement from what was set, so both must come before it.
 */
#include "reports/DRSupplierStatement/SupplierStatementDesigner.h"

#include "reports/DRSupplierStatement/DRSupplierStatement.h"
#include "statements/collSuppliers.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool is(const QString& name, const char16_t* wanted)
{
    return name.compare(QString::fromUtf16(wanted), Qt::CaseInsensitive) == 0;
}

// The statement shows itself; it has no layout for the window to show.
class SupplierStatementDesigner : public ReportDesigner {
public:
    // Names match in either case, and an unknown name is ignored without an error. Both dates lose
    // their time of day, and an item code of blanks becomes empty, which selects all items.
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"YearlyReport"))
            m_report.YearlyReport = value.toBool();
        else if (is(name, u"HeadingText"))
            m_report.HeadingText = value.toString();
        else if (is(name, u"dateFrom"))
            m_report.dateFrom = DateTime::fromDate(value.toDate().date());
        else if (is(name, u"dateTo"))
            m_report.dateTo = DateTime::fromDate(value.toDate().date());
        else if (is(name, u"ItemCode"))
            m_report.ItemCode = value.toString().trimmed();
        // The window's "Show Detailed List".
        else if (is(name, u"DetailedList") || is(name, u"DisplayDetail"))
            m_report.DetailedList = value.toBool();
    }
    void setSuppliers(collSuppliers& suppliers) override { m_report.setSuppliers(suppliers); }
    void Generate(const QString&) override { m_report.WriteStatementReport(); }
    bool DisplayReport() const override { return false; }
    // No Crystal report stands behind the statement, so a caller has to expect null here.
    report::CrystalReport* Report() override { return nullptr; }

private:
    DRSupplierStatement m_report;
};

} // namespace

std::unique_ptr<ReportDesigner> MakeSupplierStatementDesigner()
{
    return std::make_unique<SupplierStatementDesigner>();
}

} // namespace qb
