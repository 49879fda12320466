/*
 * Brings the accounting package's suppliers into SupplierMaster, adding new numbers and
 * overwriting known ones. The copy deletes nothing, so a supplier gone from the package stays
 * until Clear empties the table. RemoveUnmatchedSupplierLinks compares against SupplierMaster as
 * it stands: run between Clear and a new copy, it would delete all the supplier links.
 */
#include "statements/CopySuppliersFromPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int MaxSupplierNumber = 6;

} // namespace

void SupplierImport::CopySuppliersFromPastel()
{
    const std::unique_ptr<ledgerlink::Suppliers> suppliers = ledgerlink::NewSuppliers();
    suppliers->SetDataPath(PastelPath());
    // The path and, for Xero, the connection details are set before the load that depends on them.
    if (XeroInterface())
        suppliers->SetXeroInfo(ActiveXeroInfo());
    suppliers->LoadAllSuppliers();
    if (StepProgress)
        StepProgress(suppliers->Count());
    for (const std::shared_ptr<ISupplier>& s : suppliers->NewEnum()) {
        const QString number = s->Id();
        // A number of 6 characters is copied, one of 7 is not.
        if (number.size() <= MaxSupplierNumber) {
            // Each supplier has its own transaction, so a failure partway keeps the suppliers
            // already committed.
            db::TransactionGuard guard(CompanyConnection());
            const db::RecordsetPtr rs =
                OpenCompanyRecordset(u"SELECT * FROM SupplierMaster WHERE Number = ?"_s, {Variant(number)},
                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
            // With no row for the number a new one is started; otherwise the fields below
            // overwrite the row found.
            if (rs->eof())
                rs->addNew();
            rs->setValue(u"Number"_s, Variant(number));
            rs->setValue(u"Description"_s, Variant(s->Description().trimmed()));
            rs->setValue(u"Telephone"_s, Variant(s->Telephone().trimmed()));
            rs->setValue(u"Fax"_s, Variant(s->Fax().trimmed()));
            rs->setValue(u"CellPhone"_s, Variant(s->Mobile().trimmed()));
            rs->setValue(u"email"_s, Variant(s->Email().trimmed()));
            for (std::int16_t n = 1; n <= 5; ++n) {
                const QString digit = QString::number(n);
                rs->setValue(u"Address"_s + digit, Variant(s->Address(n).trimmed()));
                rs->setValue(u"DeliveryAddress"_s + digit, Variant(s->DeliveryAddress(n).trimmed()));
                rs->setValue(u"UserDefined"_s + digit, Variant(s->UserDefined(n)));
            }
            rs->setValue(u"ToPastel"_s, Variant(true));
            rs->setValue(u"UpdatePastel"_s, Variant(true));
            rs->update();
            rs->close();
            guard.commit();
        }
        // Passed-over suppliers step the bar too, since the range was set from the full count.
        if (StepProgress)
            StepProgress(-1);
    }
}

void SupplierImport::RemoveUnmatchedSupplierLinks()
{
    ExecuteCompanySql(u"DELETE FROM SupplierDetails WHERE NOT EXISTS (SELECT Number FROM SupplierMaster "
                      "WHERE SupplierMaster.Number = SupplierDetails.Code)"_s);
}

void SupplierImport::Clear()
{
    ExecuteCompanySql(u"DELETE * FROM SupplierMaster"_s);
}

} // namespace qb
