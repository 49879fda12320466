#pragma once
// The system's own transaction types mapped to Evolution transaction codes (PastelEvoTransactionTypes),
// with a built-in default code per type. Read when the list is made; Save rewrites the table.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// One mapping entry.
class clsEvoTransactionType {
public:
    std::int32_t TransactionType() const { return m_transactionType; }
    void setTransactionType(std::int32_t value) { m_transactionType = value; }
    const QString& EvolutionCode() const { return m_evolutionCode; }
    void setEvolutionCode(const QString& value) { m_evolutionCode = value; }

private:
    std::int32_t m_transactionType = 0;
    QString m_evolutionCode;
};

class clsEvoTransactionTypes {
public:
    // Reads the table; a failure to read it is raised.
    clsEvoTransactionTypes();

    // Sets the code of the type, adding the entry when there is none; an empty code takes the
    // type's default, and type -1 is ignored.
    void Add(std::int32_t transactionType, const QString& code);
    // The entry's code, or the type's default code when it has no entry.
    QString CodeForTransaction(std::int32_t transactionType) const;
    // The built-in code of the type; empty text for a type without one.
    static QString DefaultCodeForTransaction(std::int32_t transactionType);
    // Rewrites the table from the entries in one transaction: a failure leaves the old rows, and
    // no other workstation reads an empty or half-written table.
    void Save();
    std::int16_t Count() const { return static_cast<std::int16_t>(m_entries.size()); }

private:
    void LoadMappings();
    bool MappingExists(std::int32_t transactionType) const;
    clsEvoTransactionType* entryOf(std::int32_t transactionType);

    // In the order added, at most one per type.
    std::vector<clsEvoTransactionType> m_entries;
};

} // namespace qb
