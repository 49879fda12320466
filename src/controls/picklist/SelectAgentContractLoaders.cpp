// Contract groups of the user's branch: all, those with a recovery schedule, those running today.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "core/clsUser.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }

QString customerWord() { return CaptionWord(&clsCaptions::CustomerCaption); }

} // namespace

void LoadContractGroups(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = u"Select Contract"_s;
    list.codeCaption = u"Number"_s;
    const QString branch = SqlNumber(userBranch());
    if (kind == u"GroupInHouse"_s) {
        list.setFormWidth(8000);
        list.fixedColumn(u"Number"_s, 1000);
        list.fixedColumn(u"Description"_s, 3000);
        list.fixedColumn(customerWord() + u" Code"_s, 1500, SelectAgentColumn::Centre);
        list.fixedColumn(customerWord() + u" Description"_s, 3000);
        list.fixedColumn(u"Start Date"_s, 2000);
        list.fixedColumn(u"End Date"_s, 2000);
        const QString today = SqlDate(DateTime::fromDate(clock::today()));
        const db::RecordsetPtr rs =
            readOnly(u"SELECT Number, Description, ClientCode, ClientDescription, DateStart, DateEnd FROM Groups "
                     u"WHERE BranchID = "_s +
                     branch + u" AND DateStart <= "_s + today + u" AND DateEnd >= "_s + today + u" ORDER BY Number"_s);
        for (; !rs->eof(); rs->moveNext()) {
            list.addRow(stored(rs, u"Number"_s),
                        {stored(rs, u"Description"_s), stored(rs, u"ClientCode"_s), trimmed(rs, u"ClientDescription"_s),
                         stored(rs, u"DateStart"_s), stored(rs, u"DateEnd"_s)});
        }
        rs->close();
        return;
    }

    // The contract number is searched, padded to its eight digits, newest first.
    list.setFormWidth(11000);
    list.numericSearch = true;
    list.fixedColumn(u"Volume"_s, 1000);
    list.fixedColumn(u"Contract"_s, 1000, SelectAgentColumn::Right);
    list.fixedColumn(u"End Date"_s, 1500);
    list.fixedColumn(u"Description"_s, 2500);
    list.fixedColumn(customerWord() + u" Code"_s, 1500, SelectAgentColumn::Centre);
    list.fixedColumn(customerWord() + u" Description"_s, 3000);
    list.fixedColumn(u"Start Date"_s, 1500);
    const QString columns =
        u"SELECT Groups.Number, Groups.ContractID, Groups.Description, Groups.ClientCode, Groups.DateStart, "
        u"Groups.DateEnd, Groups.ClientDescription FROM "_s;
    const QString source = kind == u"RecoveryContract"_s
                               ? u"Groups INNER JOIN RecoveryContracts ON RecoveryContracts.ContractNumber = "
                                 u"Groups.ContractID"_s
                               : u"Groups"_s;
    const db::RecordsetPtr rs =
        readOnly(columns + source + u" WHERE Groups.BranchID = "_s + branch + u" ORDER BY Groups.ContractID DESC"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant contract = rs->value(u"ContractID"_s);
        list.addRow(stored(rs, u"Number"_s),
                    {contract.isNull() ? QString() : vbFormat(contract, u"00000000"_s), stored(rs, u"DateEnd"_s),
                     stored(rs, u"Description"_s), stored(rs, u"ClientCode"_s), trimmed(rs, u"ClientDescription"_s),
                     stored(rs, u"DateStart"_s)});
    }
    rs->close();
}

} // namespace qb::picklist

namespace qb {

std::vector<SelectAgentRow> LoadSelectContractRows(ContractStatusFilter filter)
{
    // Entries of the status table: provisional and confirmed, on rent, returned, returned incomplete.
    QList<int> entries;
    switch (filter) {
    case ContractStatusFilter::All:
        break;
    case ContractStatusFilter::ProvisionalConfirmed:
        entries = {1, 2};
        break;
    case ContractStatusFilter::OnRent:
        entries = {3};
        break;
    case ContractStatusFilter::Returned:
        entries = {11};
        break;
    case ContractStatusFilter::ReturnedIncomplete:
        entries = {4};
        break;
    }
    QString sql = u"SELECT Number, ContractID, Description, ClientCode, DateStart, DateEnd, ClientDescription, Status, "
                  u"SiteDescription, OrderNum FROM Groups WHERE BranchID = "_s +
                  SqlNumber(CurrentUser() ? CurrentUser()->BranchID() : 0);
    if (!entries.isEmpty()) {
        QStringList codes;
        for (const int entry : entries)
            codes << SqlString(StatusTable()[static_cast<std::size_t>(entry)].Code);
        sql += u" AND Status IN ("_s + codes.join(u", "_s) + u')';
    }
    sql += u" ORDER BY Number DESC"_s;
    std::vector<SelectAgentRow> rows;
    const db::RecordsetPtr rs = picklist::readOnly(sql);
    for (; !rs->eof(); rs->moveNext()) {
        using picklist::stored;
        const Variant contract = rs->value(u"ContractID"_s);
        rows.push_back({stored(rs, u"Number"_s),
                        {contract.isNull() ? QString() : vbFormat(contract, u"00000000"_s), stored(rs, u"DateEnd"_s),
                         stored(rs, u"Description"_s), stored(rs, u"ClientCode"_s),
                         picklist::trimmed(rs, u"ClientDescription"_s), stored(rs, u"DateStart"_s),
                         StatusText(stored(rs, u"Status"_s)), stored(rs, u"SiteDescription"_s),
                         stored(rs, u"OrderNum"_s)},
                        false,
                        QString(),
                        {}});
    }
    rs->close();
    return rows;
}

QString ZeroFillNumber(const QString& text)
{
    bool numeric = false;
    const qlonglong number = text.toLongLong(&numeric);
    if (!numeric || number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return text;
    return number < 0 ? u"-"_s + QString::number(-number).rightJustified(8, u'0')
                      : QString::number(number).rightJustified(8, u'0');
}

} // namespace qb
