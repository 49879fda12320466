/*
 * Lets a caller drive the statement through the ReportDesigner interface, with options passed by
 * name. The options and the customers are stored as they arrive and read when Generate runs, so
 * they must be set before it.
 */
#include "reports/crCustProvisStatement/CustProvisStatementDesigner.h"

#include "customers/collCustomers.h"
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool is(const QString& name, const char16_t* wanted)
{
    return name.compare(QString::fromUtf16(wanted), Qt::CaseInsensitive) == 0;
}

class CustProvisStatementDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        // Names match without regard to case and an unknown one is ignored. Both dates lose their
        // time of day.
        if (is(name, u"dateFrom"))
            m_report.dateFrom = DateTime::fromDate(value.toDate().date());
        else if (is(name, u"dateTo"))
            m_report.dateTo = DateTime::fromDate(value.toDate().date());
        else if (is(name, u"ZeroBalance"))
            m_report.ZeroBalance = value.toBool();
        else if (is(name, u"DisplayDetail"))
            m_report.DisplayDetail = value.toBool();
    }
    // Only the address is kept: the collection must outlive the call to Generate.
    void setCustomers(collCustomers& customers) override { m_customers = &customers; }
    void Generate(const QString&) override
    {
        // Stands in when no customers were set, so that no null pointer is dereferenced.
        collCustomers none;
        m_report.GenerateReport(m_customers ? *m_customers : none);
    }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    // Points into this designer, so it is valid only as long as the designer lives.
    report::CrystalReport* Report() override { return &m_report; }

private:
    crCustProvisStatement m_report;
    collCustomers* m_customers = nullptr;
};

} // namespace

std::unique_ptr<ReportDesigner> MakeCustProvisStatementDesigner()
{
    return std::make_unique<CustProvisStatementDesigner>();
}

} // namespace qb
