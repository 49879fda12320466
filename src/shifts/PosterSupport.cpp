#include "shifts/PosterSupport.h"

#include "accounting/PastelDocumentHeader.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "shifts/ShiftPostingState.h"

using namespace Qt::StringLiterals;

namespace qb::postersupport {

std::int16_t PackageTaxCode(std::int16_t taxCode, bool packageTaxType)
{
    if (!packageTaxType)
        return taxCode;
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return TaxTypes()[static_cast<std::size_t>(taxCode)].TaxIndex.trimmed().toShort();
}

QString StoreOrDefault(const QString& store)
{
    if (!store.isEmpty())
        return store;
    if (EvolutionInterface())
        return PastelParameters() ? PastelParameters()->MultiStoreDefault() : QString();
    return u"001"_s;
}

QString PackageCustomerCode(const QString& customerCode)
{
    if (!EvolutionInterface())
        return customerCode;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Number, EvoLinkCode FROM CustomerMaster WHERE Number = ?"_s,
                             {Variant(customerCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString code = customerCode;
    if (!rs->eof()) {
        const QString link = fields::readText(rs->field(u"EvoLinkCode"_s).value());
        code = link.isEmpty() ? fields::readText(rs->field(u"Number"_s).value()) : link;
    }
    rs->close();
    return code;
}

DateTime DatePart(const DateTime& value) { return DateTime::fromDate(value.date()); }

Currency Absolute(Currency amount) { return amount < Currency() ? -amount : amount; }

Currency UnitPrice(Currency amount, Currency qty)
{
    if (qty == Currency())
        return Currency();
    return Currency::fromDouble(amount.toDouble() / qty.toDouble());
}

bool HandBack(ShiftPostingState& state, const PastelDocumentHeader& header, const QString& number,
              const QString& kind, Currency total)
{
    if (!header.ErrorDescription().isEmpty() || number.trimmed().isEmpty()) {
        state.DocumentError = !header.ErrorDescription().isEmpty()
                                  ? header.ErrorDescription()
                                  : u"The accounting package filed the document under no number."_s;
        state.setLastDocumentNumber(QString());
        return false;
    }
    state.setLastDocumentNumber(number);
    state.AddImportResult(kind, number, 1, total);
    return true;
}

} // namespace qb::postersupport
