#include "accounting/clsSupplierPastel.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::size_t lineIndex(std::int16_t index)
{
    if (index < 0 || index > 4)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return static_cast<std::size_t>(index);
}

std::unique_ptr<ledgerlink::Supplier> openPackageSupplier()
{
    std::unique_ptr<ledgerlink::Supplier> supplier = ledgerlink::NewSupplier();
    supplier->SetDataPath(PastelPath());
    if (XeroInterface())
        supplier->SetXeroInfo(ActiveXeroInfo());
    return supplier;
}

} // namespace

bool clsSupplierPastel::SupplierExist(const QString& pstrSupplCode)
{
    const QString codeColumn = PastelFields() ? PastelFields()->SuppCode() : u"Number"_s;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT * FROM SupplierMaster WHERE "_s + codeColumn + u" = "_s + SqlString(pstrSupplCode), 0);
    const bool found = !rs.Eof();
    rs.CloseRS();
    return found;
}

bool clsSupplierPastel::RenumberSupplierTransactionHeader(const QString& pstrNewSupplCode,
                                                          const QString& pstrOldSupplCode)
{
    try {
        // All the documents move or none does: a supplier is never left split over two codes.
        db::TransactionGuard guard(CompanyConnection());
        ExecuteCompanySql(u"UPDATE TransactionHeader SET SuppCode = ? WHERE SuppCode = ?"_s,
                          {Variant(pstrNewSupplCode), Variant(pstrOldSupplCode)});
        guard.commit();
        return true;
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbOKOnly,
                             QString());
        ErrorLogEntry entry;
        entry.ErrorNumber = 85;
        entry.ReferenceNumber = Variant(pstrOldSupplCode);
        entry.ReferenceType = u"SuppCode on TransactionHeader "_s;
        entry.Description = u"Not Changed"_s;
        entry.InternalError = QString::number(e.number());
        entry.ErrorDescription = e.description();
        WriteErrorLog(entry);
        return false;
    }
}

void clsSupplierPastel::clear()
{
    m_number.clear();
    m_description.clear();
    m_telephone.clear();
    m_fax.clear();
    m_cellPhone.clear();
    m_email.clear();
    m_address.fill(QString());
    m_deliveryAddress.fill(QString());
    m_userDefined.fill(QString());
}

void clsSupplierPastel::LoadFromId(const QString& pstrNumber)
{
    if (pstrNumber.isEmpty()) {
        clear();
    } else {
        const std::unique_ptr<ledgerlink::Supplier> supplier = openPackageSupplier();
        supplier->LoadFromID(pstrNumber);
        // A package that matches codes without regard to case may answer another supplier's.
        if (supplier->Number() == pstrNumber) {
            m_number = supplier->Number();
            m_description = supplier->Description();
            m_telephone = supplier->Telephone();
            m_fax = supplier->Fax();
            m_cellPhone = supplier->CellPhone();
            m_email = supplier->Email();
            for (std::int16_t n = 1; n <= 5; ++n) {
                const auto i = static_cast<std::size_t>(n - 1);
                m_address[i] = supplier->Address(n);
                m_deliveryAddress[i] = supplier->DeliveryAddress(n);
                m_userDefined[i] = supplier->UserField(n);
            }
        } else {
            clear();
        }
    }
    m_details.setCode(pstrNumber);
}

void clsSupplierPastel::Save(const QString& pstrSuppNumber)
{
    {
        const std::unique_ptr<ledgerlink::Supplier> supplier = openPackageSupplier();
        if (!m_number.isEmpty()) {
            supplier->LoadFromID(pstrSuppNumber);
        } else {
            supplier->NewSupplier();
            m_number = pstrSuppNumber;
        }
        supplier->setNumber(m_number);
        supplier->setDescription(m_description);
        for (std::int16_t n = 1; n <= 5; ++n)
            supplier->setAddress(n, m_address[static_cast<std::size_t>(n - 1)]);
        supplier->setTelephone(m_telephone);
        supplier->setFax(m_fax);
        for (std::int16_t n = 1; n <= 5; ++n)
            supplier->setDeliveryAddress(n, m_deliveryAddress[static_cast<std::size_t>(n - 1)]);
        supplier->setCellPhone(m_cellPhone);
        supplier->setEmail(m_email);
        for (std::int16_t n = 1; n <= 5; ++n)
            supplier->setUserField(n, m_userDefined[static_cast<std::size_t>(n - 1)]);
        supplier->Save();
    }
    m_details.Save(m_number);
}

QString clsSupplierPastel::Address(std::int16_t index) const
{
    return m_address[lineIndex(index)];
}

void clsSupplierPastel::setAddress(std::int16_t index, const QString& v)
{
    m_address[lineIndex(index)] = v;
}

QString clsSupplierPastel::DeliveryAddress(std::int16_t index) const
{
    return m_deliveryAddress[lineIndex(index)];
}

void clsSupplierPastel::setDeliveryAddress(std::int16_t index, const QString& v)
{
    m_deliveryAddress[lineIndex(index)] = v;
}

QString clsSupplierPastel::UserDefined(std::int16_t index) const
{
    return m_userDefined[lineIndex(index)];
}

void clsSupplierPastel::setUserDefined(std::int16_t index, const QString& v)
{
    m_userDefined[lineIndex(index)] = v;
}

} // namespace qb
