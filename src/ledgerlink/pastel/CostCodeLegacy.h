#pragma once
// A cost code (project) of a Pastel Partner company, one record of "accjcode.dat" per code, key
// 0 the five-character code. Loads that find nothing leave the fields as they were; a save
// updates the code's record or inserts it, and raises RecordNotSaved when nothing was written.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

namespace qb::ledgerlink::lib {

class CostCodeLegacy : public PastelRecord {
public:
    // Code and description blank, not blocked.
    CostCodeLegacy();
    // The code left-aligned in five characters, cut after five.
    void LoadFromCode(const QString& code);

    bool Blocked() const { return flag(BlockedField); }
    void setBlocked(bool value) { setFlag(BlockedField, value); }
    // Trimmed; written left-aligned, cut after five and thirty characters.
    QString Code() const { return text(CodeField); }
    void setCode(const QString& value) { setText(CodeField, value); }
    QString Description() const { return text(DescriptionField); }
    void setDescription(const QString& value) { setText(DescriptionField, value); }

private:
    static constexpr std::size_t CodeField = 0;
    static constexpr std::size_t DescriptionField = 1;
    static constexpr std::size_t BlockedField = 2;
};

} // namespace qb::ledgerlink::lib
