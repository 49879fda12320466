/*
 * Adapts the customer aging and customer item history reports to the common ReportDesigner
 * interface. Each adapter owns its report, turns named properties into the report's fields, and
 * passes generating and displaying on to it. Properties and customers have to be set before
 * Generate, since the setters merely store them.
 */
#include "reports/CustomerBalanceDesigners.h"

#include "reports/ReportDesigners.h"
#include "reports/crCustItemHist.h"
#include "reports/crCustomerAging.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Case is ignored, so "datefrom" also reaches dateFrom.
bool is(const QString& name, const char16_t* wanted)
{
    return name.compare(QString::fromUtf16(wanted), Qt::CaseInsensitive) == 0;
}

// Drops the time of day, so both ends of the period are plain dates.
DateTime dayOf(const Variant& value) { return DateTime::fromDate(value.toDate().date()); }

class CustomerAgingDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        // A name that matches none of these is ignored without an error.
        if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
        else if (is(name, u"SortId"))
            m_report.SortId = value.toInt16();
        else if (is(name, u"SearchCondition"))
            m_report.SearchCondition = value.toString();
    }
    // Only the address is kept, so the collection has to outlive the report's use of it.
    void setCustomers(collCustomers& customers) override { m_report.Customers = &customers; }
    void setProgress(std::function<void(int, int)> progress) override { m_report.Progress = std::move(progress); }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    // The pointer leads into this object and is valid only while the designer lives.
    report::CrystalReport* Report() override { return &m_report; }

private:
    crCustomerAging m_report;
};

class CustomerItemHistoryDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        // SearchCondition is not among the names taken here, so setting it has no effect.
        if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
        else if (is(name, u"SortId"))
            m_report.SortId = value.toInt16();
    }
    void setCustomers(collCustomers& customers) override { m_report.Customers = &customers; }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crCustItemHist m_report;
};

} // namespace

std::unique_ptr<ReportDesigner> MakeCustomerAgingDesigner() { return std::make_unique<CustomerAgingDesigner>(); }

std::unique_ptr<ReportDesigner> MakeCustomerItemHistoryDesigner()
{
    return std::make_unique<CustomerItemHistoryDesigner>();
}

} // namespace qb
