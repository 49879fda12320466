#include "accounting/clsSupplier.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsSupplier::LoadFromId(const QString& code)
{
    *this = clsSupplier();
    const QString codeColumn = PastelFields() ? PastelFields()->SuppCode() : u"Number"_s;
    const QString nameColumn = PastelFields() ? PastelFields()->SuppDesc() : u"Description"_s;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT * FROM SupplierMaster WHERE "_s + codeColumn + u" = "_s + SqlString(code), 0);
    if (rs.Eof()) {
        rs.CloseRS();
        return;
    }
    const auto text = [&rs](const QString& name) {
        const Variant v = rs.GetFields(name);
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    m_number = text(codeColumn);
    m_description = text(nameColumn);
    for (int i = 0; i < 5; ++i) {
        m_address[static_cast<std::size_t>(i)] = text(u"Address"_s + QString::number(i + 1));
        m_userDefined[static_cast<std::size_t>(i)] = text(u"UserDefined"_s + QString::number(i + 1));
    }
    m_telephone = text(u"Telephone"_s);
    m_fax = text(u"Fax"_s);
    m_cellPhone = text(u"Cellphone"_s);
    m_email = text(u"Email"_s);
    rs.CloseRS();
}

} // namespace qb
