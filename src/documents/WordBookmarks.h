#pragma once
// The bookmark names a letter template may hold and the booking value each one receives.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

class clsBankExport;
class clsCustomer;
class clsItem;
class clsReservation;
class clsSubhire;
class clsSupplier;

// What the values are read from when a bookmark is filled.
struct WordBookmarkSources {
    clsReservation* booking = nullptr;
    clsCustomer* customer = nullptr;
    clsBankExport* bank = nullptr;
    clsItem* item = nullptr;
    clsSubhire* subhire = nullptr;
    clsSupplier* supplier = nullptr;
    DateTime contractStart;
    DateTime contractEnd;
    Currency contractInitialAmount;
    Currency contractDepositAmount;
    DateTime contractDepositDueDate;
    std::function<QString()> workstationEmail;
};

using BookmarkValue = std::function<QString(WordBookmarkSources&)>;

// The 113 names in upper case, each with its value.
const std::vector<std::pair<QString, BookmarkValue>>& WordBookmarkTable();

// The value of a bookmark by its name in any case; nothing for a name outside the table.
std::optional<QString> WordBookmarkText(const QString& name, WordBookmarkSources& sources);

} // namespace qb
