#include "statements/MonthlyReportRun.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList MonthlyReportCustomers(const QString& from, const QString& to)
{
    const QString sql = u"SELECT [Number] FROM CustomerMaster WHERE "_s + CustomerRangeCondition(u"[Number]"_s, from, to) +
                        u" ORDER BY [Number]"_s;
    QStringList codes;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        codes << NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return codes;
}

QString ExportFolder(const QString& typed)
{
    if (typed.isEmpty() || typed.endsWith(u'/') || typed.endsWith(u'\\'))
        return typed;
    return typed + u"/"_s;
}

bool SaveReportAsWorkbook(const ReportPage& page, const QString& folder, const QString& namePart,
                          const ReportMonth& month, QString* message)
{
    QString error;
    const bool saved = page.writeHtml(TempReportPath(), &error) &&
                       page.saveWorkbook(ReportWorkbookName(folder, namePart, month), &error);
    if (!saved && message)
        *message = u"The Following Error Occurered:\r\n"_s + error;
    return saved;
}

} // namespace qb
