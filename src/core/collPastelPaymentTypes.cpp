#include "core/collPastelPaymentTypes.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collPastelPaymentTypes::Load()
{
    m_evolutionColumns = m_forced ? m_interfaceToForce == 1 : EvolutionInterface();
    const QString suffix = m_evolutionColumns ? u"Evo"_s : QString();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PastelPaymentTypes ORDER BY Id"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        clsPastelPaymentType t;
        t.setId(NzTyped(rs->value(u"Id"_s), u"INTEGER"_s).toInt16());
        t.setDescription(NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
        t.setPaymentMethod(NzTyped(rs->value(u"PaymentMethod"_s), u"INTEGER"_s).toInt32());
        t.setTypeOfThirdPartyEntry(NzTyped(rs->value(u"TypeOfEntry"_s + suffix), u"INTEGER"_s).toInt32());
        t.setThirdPartyAccountNumber(NzTyped(rs->value(u"AccountNo"_s + suffix), u"STRING"_s).toString());
        t.setChargeCode(NzTyped(rs->value(u"ChargeCode"_s + suffix), u"STRING"_s).toString());
        m_items.push_back(t);
    }
    rs->close();
}

void collPastelPaymentTypes::Save()
{
    if (m_items.empty())
        return;
    const QString suffix = m_evolutionColumns ? u"Evo"_s : QString();
    db::TransactionGuard guard(CompanyConnection());
    for (const clsPastelPaymentType& t : m_items)
        ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntry"_s + suffix + u" = "_s +
                          SqlNumber(t.TypeOfThirdPartyEntry()) + u", AccountNo"_s + suffix + u" = '"_s +
                          SqlQuote(t.ThirdPartyAccountNumber()) + u"', ChargeCode"_s + suffix + u" = '"_s +
                          SqlQuote(t.ChargeCode()) + u"' WHERE Id = "_s + SqlNumber(std::int32_t(t.Id())));
    guard.commit();
}

clsPastelPaymentType& collPastelPaymentTypes::Item(std::int32_t index)
{
    if (index < 1 || index > static_cast<std::int32_t>(m_items.size()))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(index - 1)];
}

} // namespace qb
