#pragma once
// The supplier window's save without its widgets: the checks in their order, the flags, the
// supplier with its details, its category and services, and its bank row, all in one
// transaction.

#include "statements/clsSupplierKestra.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

struct SupplierEntry {
    QString code;
    QString description;
    QString telephone, fax, cellPhone, email;
    std::array<QString, 5> address, deliveryAddress, userDefined;
    // The type chosen (1 landlord, 2 service provider); none leaves the stored type.
    std::optional<std::int16_t> typeOfSupplier;
    // The linked customer and supplier, when the window shows them; none leaves the stored ones.
    std::optional<std::pair<QString, QString>> linked;
    // Category and services ("code - description") are stored for property management only.
    bool categoriesAndServices = false;
    QString category;
    QStringList services;
};

enum class SupplierSaveResult {
    Saved,
    Refused,     // a check failed; its message has been shown
    CodeTaken,   // a new supplier's code was taken meanwhile; nothing written
};

// Checks and saves. bankDetailsValid runs as the second check (it shows its own message);
// saveBankRow, when given, writes the bank row inside the save's transaction. Any failure of
// the writes rolls the whole save back and reaches the caller.
SupplierSaveResult SaveSupplier(clsSupplierKestra& supplier, const SupplierEntry& entry,
                                const std::function<bool()>& bankDetailsValid,
                                const std::function<void(const QString& code)>& saveBankRow);

} // namespace qb
