#pragma once
// A kit: a named group of hire items (its lines are clsKitItemLines), one row of KitItemHeader.

#include <QString>

#include <vector>

namespace qb {

namespace db {
class Recordset;
}

class clsKitItemLines;

class clsKitItemHeader {
public:
    // Loads the kit with the code; with none the record keeps its values.
    void LoadFromId(const QString& pstrCode);
    // Takes the current row unless the recordset is at its end; the position is not moved.
    void LoadFromRS(db::Recordset& prsKitItemHeader);
    // Inserts the kit, or updates the row of its code.
    void Save();

    const QString& Code() const { return m_code; }
    void setCode(const QString& value) { m_code = value; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }

private:
    QString m_code;
    QString m_description;
};

// Saves a kit as a whole: the header, and its lines replaced by the given ones (each taking the
// kit's code), in one transaction, so that a failure leaves the kit as it was.
void SaveKit(clsKitItemHeader& header, std::vector<clsKitItemLines>& lines);

} // namespace qb
