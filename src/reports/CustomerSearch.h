#pragma once
// The customer search's copy of every customer, searched in memory only, and the workbook the
// listed customers are written to. Without widgets, so both are tested on their own.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace qb {

class collCustomers;

struct CustomerSearchRow {
    QString Code, Description, Tel, Cell, Email, Blocked;
    std::array<QString, 5> UserDef;
};

// The columns a search runs on, as the window's options number them.
enum class CustomerSearchColumn { Code, Description, Tel, Cell, Email, Blocked, UserDef1, UserDef2, UserDef3,
                                  UserDef4, UserDef5 };

class CustomerSearch {
public:
    // One row per customer of the collection, in its order.
    void Load(const collCustomers& customers);
    const QList<CustomerSearchRow>& Rows() const { return m_rows; }

    // The rows whose column begins with the trimmed text, without regard to case; "%" or "*" stand
    // for any characters, so one at the start finds the text anywhere. An empty or blank text
    // finds every row.
    QList<CustomerSearchRow> Search(CustomerSearchColumn column, const QString& text) const;

    // Header row and one row per listed customer (code, description, telephone, cell, e-mail),
    // every value a text cell; saved to the path, or false with the reason and no file left.
    static bool WriteWorkbook(const QList<QStringList>& listed, const QString& path, QString* error);

private:
    QList<CustomerSearchRow> m_rows;
};

} // namespace qb
