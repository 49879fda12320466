// Contract groups of the user's branch: all, those with a recovery schedule, those running today.

#include "controls/picklist/SelectAgentLoaders.h"

#include "core/clsUser.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

std::int32_t userBranch() { return CurrentUser() ? CurrentUser()->BranchID() : 0; }

QString customerWord() { return caption(&clsCaptions::CustomerCaption); }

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
