#include "dbpatch/schema/Catalogue.h"
#include "dbpatch/schema/CatalogueBuild.h"

using namespace Qt::StringLiterals;

namespace qb::schema {

using build::join;
using build::numbered;

void appendSystemTables(std::vector<Table>& out)
{
    // One row per number series that the system hands out itself; CurrentNumber is the last one given.
    out.push_back({
        .name = u"DocumentNumberMaster"_s,
        .columns = {
            {.name = u"DocumentKey"_s, .jetType = u"VARCHAR(20)"_s},
            {.name = u"CurrentNumber"_s, .jetType = u"LONG"_s},
        },
        .seedSql = {
            u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('BookingNumber', 0)"_s,
            u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('GroupNumber', 0)"_s,
            u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('LCHVMainID', 0)"_s,
        },
        .since = u"6.106"_s,
    });

    // "RB" is the lock of the month-end run. Its holder: the workstation, the process (on SQL
    // Server its server session) with what tells that process apart from a later one given the
    // same id, and since when; so that a run whose program has ended can be told from one that runs.
    out.push_back({
        .name = u"WaitingLock"_s,
        .columns = {
            {.name = u"LockKey"_s, .jetType = u"VARCHAR(20)"_s},
            {.name = u"LockStatus"_s, .jetType = u"BIT"_s},
            {.name = u"HolderName"_s, .jetType = u"VARCHAR(255)"_s, .addedAfterLadder = true},
            {.name = u"HolderProcess"_s, .jetType = u"LONG"_s, .addedAfterLadder = true},
            {.name = u"HolderMark"_s, .jetType = u"VARCHAR(80)"_s, .addedAfterLadder = true},
            {.name = u"LockedSince"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s, .addedAfterLadder = true},
        },
        .seedSql = {u"INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', False)"_s},
        .since = u"6.109"_s,
    });

    // The holder, as for the month-end lock: the workstation and the process with its start mark,
    // so that a sale killed inside the lock does not keep every till waiting for its minute.
    out.push_back({
        .name = u"InvoiceUpdateLocked"_s,
        .columns = {
            {.name = u"UserId"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"InvoiceLocked"_s, .jetType = u"BIT"_s},
            {.name = u"TimeLog"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"HolderName"_s, .jetType = u"VARCHAR(255)"_s, .addedAfterLadder = true},
            {.name = u"HolderProcess"_s, .jetType = u"LONG"_s, .addedAfterLadder = true},
            {.name = u"HolderMark"_s, .jetType = u"VARCHAR(80)"_s, .addedAfterLadder = true},
        },
        .since = u"7.001"_s,
    });

    out.push_back({
        .name = u"WorkstationSetup"_s,
        .columns = {
            {.name = u"ComputerName"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"PrinterGeneral"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"PrinterPOS"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"PrinterPDF"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"PrinterDemo"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Location"_s, .jetType = u"VARCHAR(70)"_s, .since = u"6.006"_s},
            {.name = u"LastBranch"_s, .jetType = u"LONG"_s, .since = u"6.006"_s},
            {.name = u"LastActive"_s, .jetType = u"DATE"_s, .since = u"6.006"_s},
            {.name = u"Reference"_s, .jetType = u"VARCHAR(30)"_s, .since = u"6.006"_s},
            {.name = u"IsTSSession"_s, .jetType = u"BIT"_s, .since = u"6.307"_s},
        },
        .since = u"5.8"_s,
    });

    // The flags stand in the order of the kind numbers 0 to 15 that the code setting them uses.
    out.push_back({
        .name = u"SyncManage"_s,
        .columns = {
            {.name = u"BranchId"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"Branch"_s, .jetType = u"BIT"_s},
            {.name = u"RentItem"_s, .jetType = u"BIT"_s},
            {.name = u"ItemCat"_s, .jetType = u"BIT"_s},
            {.name = u"ItemSubCat"_s, .jetType = u"BIT"_s},
            {.name = u"Rates"_s, .jetType = u"BIT"_s},
            {.name = u"Customer"_s, .jetType = u"BIT"_s},
            {.name = u"Supplier"_s, .jetType = u"BIT"_s},
            {.name = u"ItemRenumber"_s, .jetType = u"BIT"_s},
            {.name = u"Specials"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"SpesialSI"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"SpecialRP"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"CustomerRP"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"CustomerCRP"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"Users"_s, .jetType = u"BIT"_s, .since = u"6.801"_s},
            {.name = u"BranchTransfer"_s, .jetType = u"BIT"_s, .since = u"6.803"_s},
            {.name = u"WOUpdate"_s, .jetType = u"BIT"_s, .since = u"6.803"_s},
        },
        .since = u"6.708"_s,
    });

    out.push_back({
        .name = u"SyncSchedule"_s,
        .columns = {
            {.name = u"BranchId"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"SyncDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"SyncTime"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
        },
        .since = u"6.707"_s,
    });

    out.push_back({
        .name = u"EmailGlobalSettings"_s,
        .columns = join({
            {
                {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .sqlServerType = u"INT IDENTITY(1,1)"_s,
                 .primaryKey = true},
                {.name = u"ReportType"_s, .jetType = u"INT"_s},
                {.name = u"SendOperation"_s, .jetType = u"INT"_s},
                {.name = u"Subject"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s},
                {.name = u"Message"_s, .jetType = u"MEMO"_s, .sqlServerType = u"NVARCHAR(MAX)"_s},
                {.name = u"GenerateReport"_s, .jetType = u"BIT"_s},
            },
            numbered(u"Attachment"_s, 1, 10, 1, u"Text(255)"_s, u"VARCHAR(255)"_s),
            {
                {.name = u"InvoicePref"_s, .jetType = u"INT"_s},
                {.name = u"StatementPref"_s, .jetType = u"INT"_s},
                {.name = u"IncludeDocsPref"_s, .jetType = u"INT"_s},
                {.name = u"UsePastelStatement"_s, .jetType = u"BIT"_s},
                {.name = u"EmailTempExportPath"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s},
                {.name = u"InvoiceIncludePref"_s, .jetType = u"INT"_s},
                {.name = u"SuppStatSeparated"_s, .jetType = u"BIT"_s},
                {.name = u"StatementPeriod"_s, .jetType = u"INT"_s},
                {.name = u"FDInvoicePath"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s},
                {.name = u"AddDefaultSignature"_s, .jetType = u"BIT"_s},
                // The mail server the statements are sent through; the password stored protected.
                {.name = u"SmtpHost"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s,
                 .addedAfterLadder = true},
                {.name = u"SmtpPort"_s, .jetType = u"INT"_s, .addedAfterLadder = true},
                {.name = u"SmtpSecurity"_s, .jetType = u"INT"_s, .addedAfterLadder = true},
                {.name = u"SmtpUser"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s,
                 .addedAfterLadder = true},
                {.name = u"SmtpPassword"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s,
                 .addedAfterLadder = true},
                {.name = u"SenderAddress"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"VARCHAR(255)"_s,
                 .addedAfterLadder = true},
            },
        }),
        .seedSql = {
            u"INSERT INTO EmailGlobalSettings (ReportType, SendOperation, Subject, Message, GenerateReport, "
            "Attachment1, Attachment2, Attachment3, Attachment4, Attachment5, Attachment6, Attachment7, "
            "Attachment8, Attachment9, Attachment10, InvoicePref, StatementPref, IncludeDocsPref, "
            "UsePastelStatement, EmailTempExportPath, InvoiceIncludePref, SuppStatSeparated, StatementPeriod, "
            "FDInvoicePath, AddDefaultSignature) VALUES (0, 0, 'Monthly Statement', "
            "'Please find your monthly statement attached to this automated email', True, "
            "'', '', '', '', '', '', '', '', '', '', -1, -1, -1, False, '', -1, True, -1, '', False)"_s,
        },
        .since = u"7.209"_s,
    });

    out.push_back({
        .name = u"EmailGlobalSettingsQuote"_s,
        .columns = join({
            {
                {.name = u"SendOperation"_s, .jetType = u"NUMBER"_s, .sqlServerType = u"INT"_s},
                {.name = u"Subject"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"NVARCHAR(255)"_s},
                {.name = u"Message"_s, .jetType = u"MEMO"_s, .sqlServerType = u"NVARCHAR(MAX)"_s},
                {.name = u"GenerateReport"_s, .jetType = u"BIT"_s},
            },
            numbered(u"Attachment"_s, 1, 10, 1, u"Text(255)"_s, u"NVARCHAR(255)"_s),
            {
                {.name = u"EmailTempExportPath"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"NVARCHAR(255)"_s},
            },
        }),
        .seedSql = {
            u"INSERT INTO EmailGlobalSettingsQuote (SendOperation, Subject, Message, GenerateReport, "
            "Attachment1, Attachment2, Attachment3, Attachment4, Attachment5, Attachment6, Attachment7, "
            "Attachment8, Attachment9, Attachment10, EmailTempExportPath) VALUES (0, 'Quote', "
            "'Please find Quote attached to this automated email', False, "
            "'', '', '', '', '', '', '', '', '', '', '')"_s,
        },
        .since = u"6.607"_s,
    });
}

} // namespace qb::schema
