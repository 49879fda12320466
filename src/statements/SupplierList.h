#pragma once
// What the supplier list window reads: its rows a page at a time, in code or in name order, and
// the categories and services of a supplier as the supplier window shows and stores them.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qb {

struct SupplierRow {
    QString number;
    QString description;
    QString telephone;
    QString fax;
};

// Reads at most count suppliers in ascending order of Number, or of Description and then Number
// when byName: those after `after` when it is given (a page continuing the list, so that
// suppliers of one name are each listed once), otherwise from the first whose key is at or after
// startKey (all when it is empty).
std::vector<SupplierRow> ReadSupplierPage(bool byName, const QString& startKey, int count,
                                         const std::optional<SupplierRow>& after);

// Between a category or service code and its description in the lists.
inline const QString CodeSeparator = QStringLiteral(" - ");

struct SupplierCategoriesServices {
    QString category;          // "code - description", or empty
    QStringList services;      // "code - description" each, in the stored order
};

// The supplier's category and services; codes without their row in SupplierCategories or
// SupplierServices are left out.
SupplierCategoriesServices LoadSupplierCategoriesServices(const QString& supplierCode);
// Replaces the supplier's rows: one per service, each carrying the category code, or one with an
// empty service code when there is a category and no service. The entries' codes are the texts
// before the first separator.
void SaveSupplierCategoriesServices(const QString& supplierCode, const QString& category, const QStringList& services);

} // namespace qb
