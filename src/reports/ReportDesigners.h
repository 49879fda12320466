#pragma once
// The report designers that the report selection window runs, made by name. Each report issue
// registers its designer here; the window gives it its properties by name, the customers or
// suppliers it reports on, calls the generator the report names and reads DisplayReport. A
// designer that is not registered is a report not installed.

#include "platform/types/Variant.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace qb {

class collCustomers;
class collSuppliers;

namespace db {
class Recordset;
}
namespace report {
class CrystalReport;
}

class ReportDesigner {
public:
    virtual ~ReportDesigner() = default;
    // A property the designer does not have is ignored.
    virtual void setProperty(const QString& name, const Variant& value) = 0;
    virtual void setCustomers(collCustomers&) {}
    virtual void setCustomerNumbers(std::shared_ptr<db::Recordset>) {}
    virtual void setSuppliers(collSuppliers&) {}
    // Where a long run reports how far it has come.
    virtual void setProgress(std::function<void(int value, int maximum)>) {}
    // "GenerateReport", "GenerateListingReport", "WriteStatementReport".
    virtual void Generate(const QString& generator) = 0;
    virtual bool DisplayReport() const = 0;
    // The layout to show or print; none for a designer that shows itself.
    virtual report::CrystalReport* Report() = 0;
};

using ReportDesignerFactory = std::function<std::unique_ptr<ReportDesigner>()>;

// The registered designers by name (case as written); tests put fakes in.
std::map<QString, ReportDesignerFactory>& ReportDesigners();
// A new designer of the name, or none when it is not registered.
std::unique_ptr<ReportDesigner> MakeReportDesigner(const QString& name);
// "The report is not installed."
QString ReportNotInstalledText();

// Registers the designers that exist so far (the takings per user, the negative receipts, the
// custom customer statement and the occupant listing).
void RegisterLandedReportDesigners();

} // namespace qb
