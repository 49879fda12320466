#include "reports/ReportDesigners.h"

#include "platform/db/Recordset.h"
#include "reports/crCustNegReceipts.h"
#include "shifts/crUserPaymentSummary.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool is(const QString& name, const char16_t* wanted)
{
    return name.compare(QString::fromUtf16(wanted), Qt::CaseInsensitive) == 0;
}

DateTime dayOf(const Variant& value) { return DateTime::fromDate(value.toDate().date()); }

class UserPaymentSummaryDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"UserId"))
            m_report.UserId = value.toInt16();
        else if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
    }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crUserPaymentSummary m_report;
};

class NegativeReceiptsDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"SortId"))
            m_report.SortId = value.toInt16();
        else if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
    }
    void setCustomerNumbers(db::RecordsetPtr numbers) override { m_report.Customers = std::move(numbers); }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crCustNegReceipts m_report;
};

} // namespace

std::map<QString, ReportDesignerFactory>& ReportDesigners()
{
    static std::map<QString, ReportDesignerFactory> designers;
    return designers;
}

std::unique_ptr<ReportDesigner> MakeReportDesigner(const QString& name)
{
    const auto found = ReportDesigners().find(name);
    if (found == ReportDesigners().end() || !found->second)
        return nullptr;
    return found->second();
}

QString ReportNotInstalledText() { return u"The report is not installed."_s; }

void RegisterLandedReportDesigners()
{
    auto& d = ReportDesigners();
    d[u"crUserPaymentSummary"_s] = [] { return std::make_unique<UserPaymentSummaryDesigner>(); };
    d[u"crCustNegReceipts"_s] = [] { return std::make_unique<NegativeReceiptsDesigner>(); };
}

} // namespace qb
