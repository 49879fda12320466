#include "accounting/PackageListReader.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingWorkstation.h"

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
    Variant field(const QString& name) const override { return m_rs.GetFields(name); }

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
    rs.OpenRS(text, 0);
    const RecordsetRow row(rs);
    while (!rs.Eof()) {
        if (!each(row))
            break;
        rs.MoveNext();
    }
    rs.CloseRS();
}

} // namespace qb
