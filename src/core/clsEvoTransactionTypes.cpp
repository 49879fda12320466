#include "core/clsEvoTransactionTypes.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

clsEvoTransactionTypes::clsEvoTransactionTypes() { LoadMappings(); }

void clsEvoTransactionTypes::LoadMappings()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID, KestraTT, EvoTTCode FROM PastelEvoTransactionTypes"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        Add(NzTyped(rs->value(u"KestraTT"_s), u"INTEGER"_s).toInt32(),
            NzTyped(rs->value(u"EvoTTCode"_s), u"STRING"_s).toString());
    rs->close();
}

void clsEvoTransactionTypes::Add(std::int32_t transactionType, const QString& code)
{
    if (transactionType == -1)
        return;
    const QString value = code.isEmpty() ? DefaultCodeForTransaction(transactionType) : code;
    if (MappingExists(transactionType)) {
        entryOf(transactionType)->setEvolutionCode(value);
        return;
    }
    clsEvoTransactionType entry;
    entry.setTransactionType(transactionType);
    entry.setEvolutionCode(value);
    m_entries.push_back(entry);
}

QString clsEvoTransactionTypes::CodeForTransaction(std::int32_t transactionType) const
{
    for (const clsEvoTransactionType& e : m_entries)
        if (e.TransactionType() == transactionType)
            return e.EvolutionCode();
    return DefaultCodeForTransaction(transactionType);
}

QString clsEvoTransactionTypes::DefaultCodeForTransaction(std::int32_t transactionType)
{
    switch (transactionType) {
    case 0:
        return u"NCS"_s;
    case 1:
    case 2:
        return u"NCP"_s;
    case 5:
        return u"NDA"_s;
    case 7:
        return u"NCPO"_s;
    case 8:
        return u"NUF"_s;
    case 10:
        return u"NNR"_s;
    case 11:
        return u"NCR"_s;
    case 22:
        return u"NIP"_s;
    case 24:
        return u"NDF"_s;
    case 25:
        return u"NSP"_s;
    case 26:
        return u"NSPO"_s;
    default:
        return QString();
    }
}

void clsEvoTransactionTypes::Save()
{
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM PastelEvoTransactionTypes"_s);
    for (const clsEvoTransactionType& e : m_entries)
        ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES ("_s +
                          SqlNumber(e.TransactionType()) + u", '"_s + SqlQuote(e.EvolutionCode()) + u"')"_s);
    guard.commit();
}

bool clsEvoTransactionTypes::MappingExists(std::int32_t transactionType) const
{
    for (const clsEvoTransactionType& e : m_entries)
        if (e.TransactionType() == transactionType)
            return true;
    return false;
}

clsEvoTransactionType* clsEvoTransactionTypes::entryOf(std::int32_t transactionType)
{
    for (clsEvoTransactionType& e : m_entries)
        if (e.TransactionType() == transactionType)
            return &e;
    return nullptr;
}

} // namespace qb
