#pragma once
// The company's areas (table Areas): short codes with a description, read in code order, added,
// given a new description and removed, always matched on the exact code.

#include <QString>

#include <optional>
#include <vector>

namespace qb {

struct AreaRecord {
    QString Code;
    QString Description;
};

// Every area ordered by code.
std::vector<AreaRecord> LoadAreas();
// Whether an area has this code, letter case aside.
bool AreaCodeExists(const QString& code);

// Which entry a refused save points at.
enum class AreaField { Code, Description };
struct AreaRefusal {
    AreaField field;
    QString message;
};

// The code as it is stored: every space removed. The description: blanks trimmed at both ends.
QString AreaCodeText(const QString& typed);
QString AreaDescriptionText(const QString& typed);

// Checks an entry and writes it: a new area is inserted, an existing one gets the description.
// The code and description are taken as typed and cleaned as above. A refusal writes nothing.
// The test that a new code is free and its insert run in one transaction, so two workstations
// cannot both add the same code. A database failure reaches the caller.
std::optional<AreaRefusal> SaveArea(const QString& code, const QString& description, bool isNew);
// Removes the area with exactly this code.
void DeleteArea(const QString& code);

} // namespace qb
