/*
 * Loads and saves the settings for e-mailing documents, held in two tables: one keyed by report
 * type, the other for quotations. Each class reads a row into its public fields, the caller
 * changes them, and a save writes them all back in a single UPDATE. Both share the code for the
 * message fields and the attachment slots, so these columns must have the same names in both
 * tables. A load has to come before a save, because a fresh object would write its defaults over
 * the stored row.
 */
#include "documents/clsEmailGlobalSettings.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Array slots count from 0 but the columns count from 1: slot 0 is Attachment1 and slot 9 is
// Attachment10.
QString attachmentColumn(int i) { return u"Attachment"_s + QString::number(i + 1); }

// Both accessors run this before touching the array, since the array's own subscript operator does
// no range check. The index is signed, so negative values have to be refused as well: -1 and 10
// both raise the error.
void checkIndex(std::int16_t index)
{
    if (index < 0 || index >= EmailAttachmentCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
}

// "SendOperation = 1, Subject = '...', Message = '...', GenerateReport = True, Attachment1 = ..."
QString commonAssignments(std::int16_t operation, const QString& subject, const QString& message, bool generateReport,
                          const std::array<QString, EmailAttachmentCount>& attachments)
{
    // Builds only the assignments, without SET or a trailing comma, so each caller can append its
    // own columns. Subject and message are free text and go through SqlString so that they enter
    // the statement as literals.
    QStringList set{u"SendOperation = "_s + SqlNumber(std::int32_t{operation}), u"Subject = "_s + SqlString(subject),
                    u"Message = "_s + SqlString(message), u"GenerateReport = "_s + SqlBoolean(generateReport)};
    for (int i = 0; i < EmailAttachmentCount; ++i)
        set << attachmentColumn(i) + u" = "_s + SqlString(attachments[i]);
    return set.join(u", "_s);
}

// Reads by column name, so the recordset must stand on a row; both callers test eof first.
void readAttachments(db::Recordset& rs, std::array<QString, EmailAttachmentCount>& attachments)
{
    for (int i = 0; i < EmailAttachmentCount; ++i)
        attachments[i] = fields::readText(rs.value(attachmentColumn(i)));
}

} // namespace

const QString& EmailAttachments::Attachments(std::int16_t index) const
{
    checkIndex(index);
    return m_attachments[index];
}

void EmailAttachments::setAttachments(std::int16_t index, const QString& path)
{
    checkIndex(index);
    m_attachments[index] = path;
}

void clsEmailGlobalSettings::LoadSettings(std::int16_t reportType)
{
    // Stored before the query because SaveSettings uses it in its WHERE clause. It therefore
    // changes even when no row is found, while the other fields keep what they held before.
    m_reportType = reportType;
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM EmailGlobalSettings WHERE ReportType = "_s +
                                             SqlNumber(std::int32_t{reportType}),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        // Several columns count only for type 0 and get fixed values for other types. Type 2, for
        // example, ends with InvoiceLayout -1, StatementLayout 0, IncludeDocsPref 0 and
        // InvoiceIncludePref -1, whatever its row holds. A later save writes these fixed values to
        // the row.
        const bool statement = reportType == 0;
        Subject = fields::readText(rs->value(u"Subject"_s));
        Message = fields::readText(rs->value(u"Message"_s));
        Operation = fields::readInt16(rs->value(u"SendOperation"_s));
        GenerateReport = fields::readBool(rs->value(u"GenerateReport"_s));
        readAttachments(*rs, m_attachments);
        InvoiceLayout = statement ? fields::readInt16(rs->value(u"InvoicePref"_s)) : std::int16_t{-1};
        // Types 2 and 4 are the exceptions here; type 1 or 3 still reads the column.
        StatementLayout = reportType == 2 || reportType == 4 ? std::int16_t{0} : fields::readInt16(rs->value(u"StatementPref"_s));
        // A negative period is raised to 0, so a stored -3 loads as 0.
        StatementPeriod = std::max<std::int16_t>(0, fields::readInt16(rs->value(u"StatementPeriod"_s)));
        IncludeDocsPref = statement ? fields::readInt16(rs->value(u"IncludeDocsPref"_s)) : std::int16_t{0};
        UsePastelStatement = statement && fields::readBool(rs->value(u"UsePastelStatement"_s));
        EmailTempExportPath = fields::readText(rs->value(u"EmailTempExportPath"_s));
        InvoiceIncludePref = statement ? fields::readInt16(rs->value(u"InvoiceIncludePref"_s)) : std::int16_t{-1};
        // This and the next field are reset, not read from the row, so a load followed by a save
        // stores False and an empty path.
        SuppStatSeparated = false;
        FDInvoicePath.clear();
        AddDefaultSignature = fields::readBool(rs->value(u"AddDefaultSignature"_s));
    }
    rs->close();
}

void clsEmailGlobalSettings::SaveSettings() const
{
    // Columns found only in this table; together with the shared 14 assignments they make 24. A
    // new setting needs a line here and a matching read in LoadSettings.
    const QStringList more{
        u"InvoicePref = "_s + SqlNumber(std::int32_t{InvoiceLayout}),
        u"StatementPref = "_s + SqlNumber(std::int32_t{StatementLayout}),
        u"StatementPeriod = "_s + SqlNumber(std::int32_t{StatementPeriod}),
        u"IncludeDocsPref = "_s + SqlNumber(std::int32_t{IncludeDocsPref}),
        u"UsePastelStatement = "_s + SqlBoolean(UsePastelStatement),
        u"EmailTempExportPath = "_s + SqlString(EmailTempExportPath),
        u"InvoiceIncludePref = "_s + SqlNumber(std::int32_t{InvoiceIncludePref}),
        u"SuppStatSeparated = "_s + SqlBoolean(SuppStatSeparated),
        u"FDInvoicePath = "_s + SqlString(FDInvoicePath),
        u"AddDefaultSignature = "_s + SqlBoolean(AddDefaultSignature)};
    // The WHERE clause uses the type of the last load, or 0 if nothing was loaded. As an UPDATE it
    // cannot create a row for a type that has none.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET "_s +
                      commonAssignments(Operation, Subject, Message, GenerateReport, m_attachments) + u", "_s +
                      more.join(u", "_s) + u" WHERE ReportType = "_s + SqlNumber(std::int32_t{m_reportType}));
}

void clsEmailGlobalSettingsQ::LoadSettings()
{
    // There is no key to select by; the first row returned supplies the values, and an empty table
    // leaves the fields as they were.
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM EmailGlobalSettingsQuote"_s, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    if (!rs->eof()) {
        Subject = fields::readText(rs->value(u"Subject"_s));
        Message = fields::readText(rs->value(u"Message"_s));
        Operation = fields::readInt16(rs->value(u"SendOperation"_s));
        GenerateReport = fields::readBool(rs->value(u"GenerateReport"_s));
        readAttachments(*rs, m_attachments);
        EmailTempExportPath = fields::readText(rs->value(u"EmailTempExportPath"_s));
    }
    rs->close();
}

void clsEmailGlobalSettingsQ::SaveSettings() const
{
    // No WHERE clause is needed for a table meant to hold a single row.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettingsQuote SET "_s +
                      commonAssignments(Operation, Subject, Message, GenerateReport, m_attachments) +
                      u", EmailTempExportPath = "_s + SqlString(EmailTempExportPath));
}

} // namespace qb
