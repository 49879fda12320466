// A customer filled from a run's CustomerMaster rows by column positions found once: every field
// as reading the row's columns by name gives it, whatever order the set lists its columns in.

#include "customers/clsCustomer.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// One overload for each field type lets a single macro print any field. Dates are shown in ISO
// form, so a wrong time of day shows up as well as a wrong day.
QString shown(const QString& v) { return v; }
QString shown(bool v) { return v ? u"yes"_s : u"no"_s; }
QString shown(std::int16_t v) { return QString::number(v); }
QString shown(std::int32_t v) { return QString::number(v); }
QString shown(const DateTime& v) { return v.toQDateTime().toString(Qt::ISODate); }

// Every field of the record, named.
QStringList fieldsOf(const clsCustomerKestra& c)
{
    QStringList out{u"Number="_s + c.Number()};
// Expanded once per entry of the field list, with the column name as a label. fieldsByName walks
// the same list in the same order, which is what makes the two results comparable entry by entry.
#define QB_SHOW(kind, name, column) out << QStringLiteral(column "=") + shown(c.name());
    QB_CUSTOMER_FIELDS(QB_SHOW)
#undef QB_SHOW
    for (std::int16_t i = 0; i < 5; ++i)
        out << c.Address(i) << c.UserDefined(i) << c.DelivAddress(i);
    // TaxRefNum and UseMonthlyBilling must stay the last two entries, because the test below
    // strips them by position.
    out << shown(c.BlockedPastel()) << c.TaxRefNum() << shown(c.UseMonthlyBilling());
    return out;
}

// The same fields read from the row one column at a time by its name.
QStringList fieldsByName(db::Recordset& rs, const QString& taxRef, bool monthly)
{
    QStringList out{u"Number="_s + rs.value(u"Number"_s).toString()};
// The kind is pasted into the reader's name, as in readText, so each column is read by the
// function for its type.
#define QB_SHOW(kind, name, column) out << QStringLiteral(column "=") + shown(fields::read##kind(rs.value(QStringLiteral(column))));
    QB_CUSTOMER_FIELDS(QB_SHOW)
#undef QB_SHOW
    for (int i = 1; i <= 5; ++i) {
        // Columns are numbered from 1 where the accessors in fieldsOf count from 0, so Address1
        // lines up with Address(0).
        const QString n = QString::number(i);
        out << fields::readText(rs.value(u"Address"_s + n)) << fields::readText(rs.value(u"UserDefined"_s + n))
            << fields::readText(rs.value(u"DAddress"_s + n));
    }
    // BlockedPastel is compared with a fixed false, not with the row's column. The tax reference
    // and the billing flag come from the caller, since they are kept in tables other than
    // CustomerMaster.
    out << shown(false) << taxRef << shown(monthly);
    return out;
}

class CustomerRowLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }
    void TearDown() override { CompanyConnection().reset(); }

    // The table's columns, each given a value of its own: texts padded (loading trims them),
    // flags alternating, numbers and dates counted up; the second customer's left Null.
    static QStringList fillEveryColumn()
    {
        // A condition that is never true brings back no rows but still gives the names and types
        // of the columns, so the test follows the table's own shape without a list to maintain.
        const db::RecordsetPtr shape = OpenCompanyRecordset(u"SELECT * FROM CustomerMaster WHERE 1 = 0"_s,
                                                            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList columns, values;
        for (int i = 0; i < shape->fieldCount(); ++i) {
            const db::Field& f = shape->field(i);
            // Brackets let a column name be a reserved word or contain spaces. They stay on in the
            // returned list, which the test joins straight into a SELECT.
            columns << u'[' + f.name() + u']';
            // The key gets a fixed value so that this row sorts before R2 and can be found again
            // by its number.
            if (f.name().compare(u"Number"_s, Qt::CaseInsensitive) == 0) {
                values << u"'R1'"_s;
                continue;
            }
            switch (f.type()) {
            case db::DataType::Boolean: values << (i % 2 ? u"True"_s : u"False"_s); break;
            // The remainders keep day and hour valid for any column count: column 30 gives 3 March
            // at 6:15.
            case db::DataType::Date: values << u"#%1 March 2024 %2:15:00#"_s.arg(1 + i % 28).arg(i % 24); break;
            case db::DataType::SmallInt:
            case db::DataType::Integer:
            case db::DataType::TinyInt:
            case db::DataType::BigInt: values << QString::number(100 + i); break;
            case db::DataType::Currency:
            case db::DataType::Double:
            case db::DataType::Single: values << QString::number(100 + i) + u".5"_s; break;
            // The column's index is part of the text, so two text columns read in each other's
            // place would not compare equal.
            default: values << u"' v%1 '"_s.arg(i); break;
            }
        }
        shape->close();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                          values.join(u", "_s) + u')');
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number) VALUES ('R2')"_s);
        return columns;
    }
};

TEST_F(CustomerRowLoadTest, EveryFieldComesAsReadingItsColumnByNameGivesIt)
{
    QStringList columns = fillEveryColumn();
    // Listing the columns backwards moves their positions, so a load that assumed the table's own
    // order would fail on the second pass.
    std::reverse(columns.begin(), columns.end());
    for (const QString& list : {u"*"_s, columns.join(u", "_s)}) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + list + u" FROM CustomerMaster ORDER BY Number"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Positions are looked up once per set, before the loop, and serve every row of it.
        const clsCustomerKestra::RowColumns at = clsCustomerKestra::ColumnsOf(*rs);
        int rows = 0;
        for (; !rs->eof(); rs->moveNext(), ++rows) {
            clsCustomerKestra fromRow;
            // The tax reference and the billing flag are passed in. The flag is true for the first
            // row and false for the second, so both values are tried.
            fromRow.LoadFromRow(*rs, at, rows == 0, u"TAX"_s);
            const QStringList expected = fieldsByName(*rs, u"TAX"_s, rows == 0);
            EXPECT_EQ(fieldsOf(fromRow), expected) << list.left(20).toStdString() << " row " << rows;
            // The single customer's own load takes the same columns.
            clsCustomerKestra alone;
            // Loads the same customer through its own query. It is given neither TAX nor the
            // billing flag, so the last two entries are dropped from both lists before they are
            // compared.
            alone.LoadFromId(fromRow.Number());
            QStringList own = fieldsOf(alone);
            own.removeLast();
            own.removeLast();
            QStringList head = expected;
            head.removeLast();
            head.removeLast();
            EXPECT_EQ(own, head);
        }
        rs->close();
        // Without this check a set with no rows would pass, as the loop would compare nothing.
        EXPECT_EQ(rows, 2);
    }
}

TEST_F(CustomerRowLoadTest, ASetWithoutAColumnOfTheRecordRaisesTheUnknownFieldError)
{
    fillEveryColumn();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number, Description FROM CustomerMaster"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stands outside the try block: finding positions in a set that lacks columns must not raise.
    // The error is due only when LoadFromRow needs a missing one.
    const clsCustomerKestra::RowColumns at = clsCustomerKestra::ColumnsOf(*rs);
    clsCustomerKestra c;
    try {
        c.LoadFromRow(*rs, at, false, QString());
        ADD_FAILURE() << "loaded without its columns";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3265);
    }
    rs->close();
}

} // namespace
} // namespace qb
