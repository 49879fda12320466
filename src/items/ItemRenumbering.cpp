/*
 * Gives one item a new code in the tables that name it, and lists the branches still waiting for
 * item changes. RewriteItemCode drops the held reads, then in one transaction updates the item,
 * its charge and the kit members, writes the history row and walks the referring tables, with the
 * linked bulk item moved part of the way through. After the commit it renames the picture folder.
 * The order counts: the linked item is looked up by the new code, so the item's own row must have
 * been rewritten before.
 */
#include "items/ItemRenumbering.h"

#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/ItemPictures.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "items/ItemReadScope.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The leading blank lets the condition follow a column name directly.
QString like(const QString& code) { return u" LIKE '"_s + SqlLikeKey(code) + u"'"_s; }

QString now() { return SqlDateTime(clock::now()); }

// The table and column go into the statement as they are, so they must be names fixed in the code
// and not data; only the two values pass through the SQL helpers.
void setWhere(const QString& table, const QString& column, const QString& value, const QString& oldValue)
{
    ExecuteCompanySql(u"UPDATE "_s + table + u" SET "_s + column + u" = "_s + SqlString(value) + u" WHERE "_s + column +
                      like(oldValue));
}

// The steps after the history row, each one statement.
struct Rename {
    // Plain character pointers, so that the tables of steps below can be constexpr, which a
    // QString would not allow.
    const char16_t* table;
    const char16_t* column;
};
// The walk after the item's own rows, one statement per column, in this order.
constexpr Rename kReferringFirst[] = {
    {u"ItemDetailsVehicle", u"Code"},       {u"ExternalItem", u"ItemCode"},  {u"HygieneServiceHistory", u"ItemCode"},
    {u"ItemFixedAdditionalCosts", u"ItemCode"}, {u"ItemHistory", u"ItemCode"}, {u"TransferHistory", u"ItemCode"},
    {u"WorkOrderHeader", u"ItemCodeTo"},
};
// A quotation line names the item through its charge, which bears the same code: RewriteItemCode
// gives Item and Rates the same new one.
constexpr Rename kReferringAfterLines[] = {
    {u"Bookings", u"ItemCode"}, {u"QuotationLines", u"RateCode"}, {u"KitItemLines", u"ItemCode"},
};
constexpr Rename kReferringLast[] = {
    {u"ContractItems", u"ItemCode"},      {u"InspectionsActual", u"ItemCode"}, {u"InspectionsScheduled", u"ItemCode"},
    {u"SeasonalPrices", u"Item"},         {u"Subhires", u"OwnItem"},
};

// The array length is deduced, so a step added to a table above is run without any count to
// change; the statements go out in the order of the array.
template <std::size_t N>
void renameAll(const Rename (&steps)[N], const QString& newCode, const QString& oldCode)
{
    for (const Rename& s : steps)
        setWhere(QString::fromUtf16(s.table), QString::fromUtf16(s.column), newCode, oldCode);
}

// Opens no transaction of its own. RewriteItemCode calls it inside one, so a rewrite that fails
// leaves no history row behind.
void writeRenumberHistory(const QString& oldCode, const QString& newCode)
{
    ExecuteCompanySql(u"INSERT INTO ItemRenumberHistory (ExistingCode, NewCode, TimeStmp) VALUES ("_s +
                      SqlString(oldCode) + u", "_s + SqlString(newCode) + u", "_s + now() + u")"_s);
    if (SyncMasterOn())
        FlagSyncChange(7);
}

// The linked bulk item of a non-serial item, moved beside the main item's new code.
void moveLinkedItem(const RenumberRequest& r, RenumberOutcome& out)
{
    if (r.ItemType != u"Non-Serial"_s || r.OldCode.isEmpty())
        return;
    // Looked up by the new code because the item's own row already bears it at this point of the
    // walk.
    out.OldLinkCode = GetItemLinkCode(r.NewCode);
    if (out.OldLinkCode.isEmpty())
        return;
    // No exception is raised when a code cannot be made: the failure is noted in the outcome, the
    // bulk item is left as it is, and the rewrite of the main item goes on to its commit.
    const NewItemCode made = MakeLinkItemCode(r.NewCode);
    if (!made.made()) {
        out.LinkCodeFailure = made;
        return;
    }
    out.NewLinkCode = made.code;
    const QString pastel = r.ChangePastelCode ? u", PastelCode = "_s + SqlString(r.NewCode) : QString();
    // The bulk row takes its new code, the main item's new description and categories, and a
    // LinkCode that points at the main item. The next statement sets the other direction, so that
    // each of the two rows names the other.
    ExecuteCompanySql(u"UPDATE Item SET Code = "_s + SqlString(out.NewLinkCode) + u", Description = "_s +
                      SqlString(r.Description) + u", ItemCategoryCode = "_s + SqlNumber(r.Category) +
                      u", ItemSubCategoryCode = "_s + SqlNumber(r.SubCategory) + pastel + u", LinkCode = "_s +
                      SqlString(r.NewCode) + u", ChangeTimeStamp = "_s + now() + u" WHERE Code"_s +
                      like(out.OldLinkCode));
    ExecuteCompanySql(u"UPDATE Item SET LinkCode = "_s + SqlString(out.NewLinkCode) + u", ChangeTimeStamp = "_s + now() +
                      u" WHERE Code"_s + like(r.NewCode));
    // Bookings of the main item were renamed earlier in the walk; this takes those made on the
    // bulk item.
    setWhere(u"Bookings"_s, u"ItemCode"_s, out.NewLinkCode, out.OldLinkCode);
    // In LCHVMain the main item's code and the bulk item's code stand in two columns, so each
    // needs its own statement with its own old and new code.
    setWhere(u"LCHVMain"_s, u"ItemCode"_s, r.NewCode, r.OldCode);
    setWhere(u"LCHVMain"_s, u"LinkCode"_s, out.NewLinkCode, out.OldLinkCode);
    setWhere(u"LCHVTransactions"_s, u"ItemCode"_s, r.NewCode, r.OldCode);
}

} // namespace

QString RenumberedDescription(const QString& subCategoryDescription, const QString& manufacturer,
                              const QString& plantNumber)
{
    // Only the ends are trimmed, so an empty part in the middle keeps its comma: "Pump", "" and
    // "P7" give "Pump, , P7".
    return (subCategoryDescription + u", "_s + manufacturer + u", "_s + plantNumber).trimmed();
}

void RenumberTransactionLines(const QString& oldCode, const QString& newCode)
{
    setWhere(u"TransactionLines"_s, u"Rate"_s, newCode, oldCode);
}

void RenumberDeleteLog(const QString& oldCode, const QString& newCode)
{
    setWhere(u"TransactionDeleteLog"_s, u"ItemDeleted"_s, newCode, oldCode);
}

void RenameItemReferences(const QString& oldCode, const QString& newCode, const QString& description,
                          const std::function<void()>& linkedItems)
{
    renameAll(kReferringFirst, newCode, oldCode);
    // The code and the description change in one statement, since the condition would no longer
    // find the rows once ItemId had been rewritten.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET ItemId = "_s + SqlString(newCode) + u", ItemDescription = "_s +
                      SqlString(description) + u" WHERE ItemId"_s + like(oldCode));
    RenumberTransactionLines(oldCode, newCode);
    RenumberDeleteLog(oldCode, newCode);
    renameAll(kReferringAfterLines, newCode, oldCode);
    // The callback may be left empty by a caller with no linked item to move; calling an empty
    // std::function would throw.
    if (linkedItems)
        linkedItems();
    renameAll(kReferringLast, newCode, oldCode);
}

RenumberOutcome RewriteItemCode(const RenumberRequest& r)
{
    RenumberOutcome out;
    // Codes change: nothing held by code stays true.
    ForgetHeldItems();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Either empty or a whole ", PastelCode = ..." piece with its own comma, so both updates
        // below can take it in unchanged.
        const QString pastel = r.ChangePastelCode ? u", PastelCode = "_s + SqlString(r.NewCode) : QString();
        // Comes first, as moveLinkedItem later looks for the row under its new code.
        ExecuteCompanySql(u"UPDATE Item SET Code = "_s + SqlString(r.NewCode) + u", Description = "_s +
                          SqlString(r.Description) + u", ItemCategoryCode = "_s + SqlNumber(r.Category) +
                          u", ItemSubCategoryCode = "_s + SqlNumber(r.SubCategory) + pastel +
                          u", ChangeTimeStamp = "_s + now() + u" WHERE Code"_s + like(r.OldCode));
        ExecuteCompanySql(u"UPDATE Rates SET Code = "_s + SqlString(r.NewCode) + u", Description = "_s +
                          SqlString(r.Description) + pastel + u", ChangeTimeStamp = "_s + now() + u" WHERE Code"_s +
                          like(r.OldCode));
        // The members of a kit name their master by code, so they follow when the renumbered item
        // is a kit master.
        setWhere(u"Item"_s, u"KitItemMaster"_s, r.NewCode, r.OldCode);
        writeRenumberHistory(r.OldCode, r.NewCode);
        RenameItemReferences(r.OldCode, r.NewCode, r.Description, [&] { moveLinkedItem(r, out); });
        guard.commit();
    } catch (const Error& e) {
        // A fresh outcome, because the first one may already hold link codes written in the
        // transaction that was rolled back. Errors of other types are not caught here and go on to
        // the caller.
        RenumberOutcome failed;
        failed.ErrorNumber = e.number();
        failed.ErrorDescription = e.description();
        return failed;
    }
    // Set before the folder is touched: the database is committed by now, and a folder error is
    // only added to a rewrite that counts as done.
    out.Completed = true;
    try {
        RenameImageFolder(ReadImagesPath(), r.OldCode, r.NewCode);
    } catch (const Error& e) {
        out.FolderError = std::make_pair(e.number(), e.description());
    }
    return out;
}

void RenameImageFolder(const QString& imagesPath, const QString& oldCode, const QString& newCode)
{
    const QString from = ItemPictureFolder(imagesPath, oldCode, false);
    const QString to = ItemPictureFolder(imagesPath, newCode, false);
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isDir())
        return;
    // Tested before the rename so that a folder in the way is reported as 58 and other failures as
    // 75.
    if (QFileInfo::exists(to))
        throw Error(58, u"File already exists"_s, u"RenameImageFolder"_s);
    if (!QDir().rename(from, to))
        throw Error(75, u"Path/File access error"_s, u"RenameImageFolder"_s);
}

std::vector<BranchNotInSync> BranchesNotInSync()
{
    std::vector<BranchNotInSync> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BranchId, RentItem FROM SyncManage"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (!rs->field(1).value().toBool())
            continue;
        BranchNotInSync b;
        b.BranchId = rs->field(0).value().toInt32();
        // A branch whose name cannot be read keeps its place in the list with the error's text, so
        // one bad lookup does not lose the others.
        try {
            b.Text = GetBranchName(b.BranchId);
        } catch (const Error& e) {
            b.Text = e.description();
        }
        out.push_back(b);
    }
    rs->close();
    // Rows with the same branch id keep the order in which they were read.
    std::stable_sort(out.begin(), out.end(),
                     [](const BranchNotInSync& a, const BranchNotInSync& b) { return a.BranchId < b.BranchId; });
    return out;
}

QStringList BranchesNotInSyncPage(const std::vector<BranchNotInSync>& branches, const DateTime& printed)
{
    const QString title = u"Branches Not In Sync - Failure List"_s;
    QStringList lines{u"<html>"_s, u"<body>"_s, u"<h2 align = 'center'>"_s + title + u"</h2>"_s};
    // The time follows the regional format, whose text may hold characters that mean something in
    // HTML. Upper case comes before the escaping, as it would otherwise turn "&amp;" into "&AMP;".
    lines << u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
                 vbFormat(Variant(printed), u"dd MMMM yyyy"_s).toUpper() + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                 printed.toQDateTime().time().toString(regional().timeFormat).toUpper().toHtmlEscaped() +
                 u"</font></h3>"_s;
    lines << u"<table width = 60%  align = 'center'>"_s
          << u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>"_s + title +
                 u"</b><font></td></tr>"_s;
    // Three cells to a branch, to match the title row that spans three columns. The text is
    // escaped because it is a branch name or an error message.
    for (const BranchNotInSync& b : branches)
        lines << u"<tr>"_s << u"<td width = 75><font size = 2>Branch #</font></td>"_s
              << u"<td width = 100><font size = 2>"_s + QString::number(b.BranchId) + u"</font></td>"_s
              << u"<td><font size = 2>"_s + b.Text.toHtmlEscaped() + u"</font></td>"_s << u"</tr>"_s;
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

} // namespace qb
