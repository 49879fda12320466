/*
 * Runs bill-of-materials manufactures through one component, made and pointed at the company
 * folder in the constructor. Errors caught there or in Manufacture go to report, which shows a
 * message and then writes the log row.
 */
#include "accounting/clsManufacture.h"

#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The row argument, 7 to 10 in this code, marks which case failed and is stored as ErrorNumber;
// the number of the error itself goes into InternalError.
void report(const Error& e, std::int32_t row, const QString& referenceType, const QString& description)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbOKOnly);
    ErrorLogEntry entry;
    entry.ErrorNumber = row;
    entry.ReferenceNumber = Variant(u"Manufacture"_s);
    entry.ReferenceType = referenceType;
    entry.Description = description;
    entry.InternalError = QString::number(e.number());
    entry.ErrorDescription = e.description();
    WriteErrorLog(entry);
}

} // namespace

clsManufacture::clsManufacture()
{
    try {
        m_component = NewBomManufacturer();
        m_component->CompanyPath(PastelPath());
    } catch (const Error& e) {
        report(e, 7, u"Kestra.Ledgerlink "_s, u"Not registered"_s);
    }
}

clsManufacture::~clsManufacture() = default;

void clsManufacture::Manufacture(const QString& bomCode, const QString& storeCode, Currency quantity)
{
    try {
        // Thrown to be caught just below, so a missing component is reported as row 9 at each call
        // instead of being dereferenced.
        if (!m_component)
            throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
        m_component->Manufacture(bomCode, storeCode, quantity.toDouble());
    } catch (const Error& e) {
        if (e.number() == BomCodeMissing)
            report(e, 8, bomCode, u"BOM Code missing in Pastel"_s);
        else if (e.number() == err::ObjectNotSet)
            report(e, 9, u"Kestra.Interop.Ledgerlink "_s, u"Not registered"_s);
        else
            report(e, 10, bomCode, u"Unspecified error"_s);
    }
}

} // namespace qb
