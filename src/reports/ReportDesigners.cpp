/*
 * Adapts single reports to the common ReportDesigner interface and keeps the table from which
 * designers are made by name. Each adapter class here owns its report object and turns named
 * properties into that object's fields. RegisterLandedReportDesigners has to run before
 * MakeReportDesigner can find these names. A caller then sets the properties and customers, calls
 * Generate, and reads DisplayReport and Report afterwards.
 */
#include "reports/ReportDesigners.h"

#include "customers/collCustomers.h"
#include "documents/DRCustomerCustomStatement.h"
#include "platform/db/Recordset.h"
#include "reports/crCustNegReceipts.h"
#include "reports/crCustomerListing.h"
#include "reports/crCustProvisStatement/CustProvisStatementDesigner.h"
#include "reports/crOccupantListing.h"
#include "reports/crHouseKeeping.h"
#include "reports/CustomerBalanceDesigners.h"
#include "shifts/crUserPaymentSummary.h"
#include "reports/DRSupplierStatement/SupplierStatementDesigner.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Property and generator names match whatever their case, unlike the designer names in the map,
// which must match exactly.
bool is(const QString& name, const char16_t* wanted)
{
    return name.compare(QString::fromUtf16(wanted), Qt::CaseInsensitive) == 0;
}

// Drops the time of day, so that the bounds of a period are plain dates.
DateTime dayOf(const Variant& value) { return DateTime::fromDate(value.toDate().date()); }

// Runs for one user and a period. It takes no customers, so the base class's empty setCustomers
// applies, and it has a single generator, so the name given to Generate is not looked at.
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

// Takes its customers as a recordset of numbers, not as a collection; a call to setCustomers does
// nothing here. The shared pointer keeps the recordset alive for as long as the report holds it.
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

// The custom statement shows itself; it has no layout for the window to show.
class CustomCustomerStatementDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
        else if (is(name, u"Category"))
            m_report.Category = value.toString();
        else if (is(name, u"Branch"))
            m_report.Branch = value.toString();
    }
    // Only the address is kept, so the collection must still exist when Generate runs.
    void setCustomers(collCustomers& customers) override { m_customers = &customers; }
    void Generate(const QString&) override
    {
        // GenerateReport needs a collection to refer to, so an empty one stands in when no
        // customers were set.
        collCustomers none;
        m_report.GenerateReport(m_customers ? *m_customers : none);
    }
    bool DisplayReport() const override { return false; }
    report::CrystalReport* Report() override { return nullptr; }

private:
    DRCustomerCustomStatement m_report;
    collCustomers* m_customers = nullptr;
};

// The one adapter here whose Generate looks at the name it is given, since its report has two
// generators.
class OccupantListingDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"dateFrom"))
            m_report.dateFrom = dayOf(value);
        else if (is(name, u"dateTo"))
            m_report.dateTo = dayOf(value);
        else if (is(name, u"SortId"))
            m_report.SortId = value.toInt16();
        else if (is(name, u"FilterId"))
            m_report.FilterId = value.toInt16();
    }
    // The report points at the caller's collection without owning it, so the collection has to
    // outlive the report's use of it.
    void setCustomers(collCustomers& customers) override { m_report.Customers = &customers; }
    void Generate(const QString& generator) override
    {
        // Any other name, an empty one included, runs the ordinary report.
        if (is(generator, u"GenerateListingReport"))
            m_report.GenerateListingReport();
        else
            m_report.GenerateReport();
    }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crOccupantListing m_report;
};

// Has no period: dateFrom and dateTo fall through the chain and are ignored like any unknown
// property. The customers are held by address only and must outlive the run.
class CustomerListingDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        if (is(name, u"Filter"))
            m_report.Filter = value.toInt16();
        else if (is(name, u"ReportType"))
            m_report.ReportType = value.toInt32();
        else if (is(name, u"PaperOrientation"))
            m_report.setPaperOrientation(value.toInt16());
    }
    void setCustomers(collCustomers& customers) override { m_report.Customers = &customers; }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crCustomerListing m_report;
};

} // namespace

std::map<QString, ReportDesignerFactory>& ReportDesigners()
{
    // Created at the first call, so the map is ready even for code that registers during program
    // start. Callers share this one map, and changes made through the reference stay.
    static std::map<QString, ReportDesignerFactory> designers;
    return designers;
}

std::unique_ptr<ReportDesigner> MakeReportDesigner(const QString& name)
{
    const auto found = ReportDesigners().find(name);
    // Calling an empty std::function would throw, so a name registered without a factory counts as
    // not installed.
    if (found == ReportDesigners().end() || !found->second)
        return nullptr;
    // A new object for each call keeps the properties of one run from leaking into the next.
    return found->second();
}

QString ReportNotInstalledText() { return u"The report is not installed."_s; }

void RegisterLandedReportDesigners()
{
    // Assignment replaces whatever stands under the same name, so a second call does no harm, but
    // a substitute designer must be registered after this function, not before. Names not listed
    // here are left alone.
    auto& d = ReportDesigners();
    d[u"crUserPaymentSummary"_s] = [] { return std::make_unique<UserPaymentSummaryDesigner>(); };
    d[u"crCustNegReceipts"_s] = [] { return std::make_unique<NegativeReceiptsDesigner>(); };
    d[u"DRCustomerCustomStatement"_s] = [] { return std::make_unique<CustomCustomerStatementDesigner>(); };
    d[u"crOccupantListing"_s] = [] { return std::make_unique<OccupantListingDesigner>(); };

    // The housekeeping list.
    d[u"crHouseKeeping"_s] = [] { return MakeHouseKeepingDesigner(); };
    d[u"crCustomerListing"_s] = [] { return std::make_unique<CustomerListingDesigner>(); };
    // The provisional customer statement.
    d[u"crCustProvisStatement"_s] = [] { return MakeCustProvisStatementDesigner(); };
    // Customer balances.
    d[u"crCustomerAging"_s] = [] { return MakeCustomerAgingDesigner(); };
    d[u"crCustItemHist"_s] = [] { return MakeCustomerItemHistoryDesigner(); };

    // The landlord statement.
    d[u"DRSupplierStatement"_s] = [] { return MakeSupplierStatementDesigner(); };
}

} // namespace qb
