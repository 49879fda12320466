#include "accounting/clsSupplierDetails.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsSupplierDetails::clear()
{
    m_code.clear();
    m_linkedCust.clear();
    m_linkedSupp.clear();
    m_type = 0;
    m_isNew = true;
}

void clsSupplierDetails::setCode(const QString& code)
{
    if (code.isEmpty()) {
        clear();
        return;
    }
    m_isNew = false;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SupplierDetails WHERE Code = ?"_s, {Variant(code)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        clear();
        return;
    }
    m_code = code;
    m_linkedCust = fields::readText(rs->value(u"LinkedCust"_s));
    m_linkedSupp = fields::readText(rs->value(u"LinkedSupp"_s));
    m_type = fields::readInt32(rs->value(u"Type"_s));
    rs->close();
}

void clsSupplierDetails::Save(const QString& code)
{
    m_code = code;
    const bool insert = m_isNew;
    m_isNew = false;
    try {
        if (insert)
            ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES (?, ?, ?, ?)"_s,
                              {Variant(m_code), Variant(m_linkedCust), Variant(m_linkedSupp), Variant(m_type)});
        else
            ExecuteCompanySql(u"UPDATE SupplierDetails SET LinkedCust = ?, LinkedSupp = ?, Type = ? WHERE Code = ?"_s,
                              {Variant(m_linkedCust), Variant(m_linkedSupp), Variant(m_type), Variant(m_code)});
    } catch (const Error& e) {
        if (e.number() != err::AdoFail)
            throw;
        const QString word = (Captions() ? Captions()->SupplierCaption() : u"Supplier"_s).toLower();
        ui::prompts().msgBox(u"An error occurred while attempting to save the "_s + word + u"'s details.\r\n\r\n"_s
                                 u"This is most likely caused by a supplier being deleted in Pastel \r\n"_s
                                 u"or changing to a different Pastel company without changing to a \r\n"_s
                                 u"different Kestra database."_s,
                             ui::vbExclamation, QString());
    }
}

} // namespace qb
