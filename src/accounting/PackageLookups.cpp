#include "accounting/PackageLookups.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString partyName(const QString& code, const QString& codeColumn, const QString& nameColumn, const QString& table)
{
    if (code.isEmpty())
        return {};
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + codeColumn + u", "_s + nameColumn + u" FROM "_s + table + u" WHERE "_s + codeColumn +
              u" = "_s + SqlString(code));
    const Variant name = rs.Eof() ? Variant() : rs.GetFields(nameColumn);
    rs.CloseRS();
    return name.isNull() || name.isEmpty() ? QString() : name.toString();
}

const clsPastelFields& fields()
{
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    return *PastelFields();
}

} // namespace

QString GetCustDesc(const QString& code, bool)
{
    return partyName(code, fields().CustCode(), fields().CustDesc(), u"CustomerMaster"_s);
}

QString GetSuppDesc(const QString& code, bool)
{
    return partyName(code, fields().SuppCode(), fields().SuppDesc(), u"SupplierMaster"_s);
}

double PackageTaxPercentage(std::int32_t taxType)
{
    if (taxType < 1 || taxType > 10)
        return 0;
    const Variant percentage(TaxTypes()[static_cast<std::size_t>(taxType)].TaxPercentage);
    return percentage.isNumeric() ? percentage.toDouble() : 0.0;
}

} // namespace qb
