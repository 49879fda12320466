#include "accounting/PackageListReader.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingWorkstation.h"
#include "platform/types/Error.h"

namespace qb {

namespace {

PackageListReader& installed()
{
    static PackageListReader reader;
    return reader;
}

class RecordsetRow : public PackageRowView {
public:
    explicit RecordsetRow(const PastelRecordset& rs) : m_rs(rs) {}
    Variant field(const QString& name) const override
    {
        // A column this package's layout lacks reads as empty text.
        try {
            return m_rs.GetFields(name);
        } catch (const Error&) {
            return Variant(QString());
        }
    }

private:
    const PastelRecordset& m_rs;
};

} // namespace

void setPackageListReader(PackageListReader reader)
{
    installed() = std::move(reader);
}

void ReadPackageList(const QString& text, const PackageRowVisitor& each)
{
    if (installed()) {
        installed()(text, each);
        return;
    }
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    try {
        rs.OpenRS(text, 0);
    } catch (const Error&) {
        // A list the package does not keep (a table its data dictionary lacks, a file it never
        // made) reads as no rows.
        return;
    }
    const RecordsetRow row(rs);
    while (!rs.Eof()) {
        if (!each(row))
            break;
        rs.MoveNext();
    }
    rs.CloseRS();
}

} // namespace qb
