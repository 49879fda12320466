/*
 * Does the reading, arithmetic and writing behind the item window, without showing anything. Reads
 * go through a recordset and come back as plain values or structures that the caller may change
 * freely. SQL written here against Item is preceded by ForgetHeldItem, so that an open
 * ItemReadScope does not go on answering with the old row. Writes that need several statements to
 * agree, such as a transfer or the list of fixed costs, run under a TransactionGuard and count
 * only from its commit.
 */
#include "items/ItemWindowRules.h"

#include <QStringList>

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/ComponentClasses.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/RecordFields.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "items/ItemReadScope.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

// Compared exactly, letter case included, with the Type column; a member of any other type counts
// as a single piece.
const QString NonSerial = u"Non-Serial"_s;

QString money(double value) { return vbFormat(Variant(value), u"0.00"_s); }

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString likeKey(const QString& value) { return u"'"_s + SqlLikeKey(value) + u"'"_s; }

} // namespace

// ---- price pairs --------------------------------------------------------------------------------

QString ItemDescriptionFrom(const QString& subCategory, const QString& manufacturer, const QString& plantNumber)
{
    // A blank part drops out together with its comma: "Pump", " " and "P7" give "Pump, P7".
    QStringList parts;
    for (const QString& part : {subCategory, manufacturer, plantNumber})
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts.join(QStringLiteral(", "));
}

std::optional<PricePairText> ConvertPricePair(const QString& source, bool sourceIncludesTax, std::int16_t taxCode)
{
    const Variant typed(source);
    if (!typed.isNumeric())
        return std::nullopt;
    // A variable of its own goes into the call, so sourceIncludesTax still tells below which side
    // was typed.
    bool inclusive = sourceIncludesTax;
    const QString converted = ConvertTaxInclusion(typed, taxCode, inclusive);
    PricePairText out;
    out.partner = vbFormat(Variant(converted).toCurrency(), u"0.00"_s);
    const double sourceValue = typed.toDouble();
    // Read back from the rounded text, so that the tax matches the partner price as shown. If 100
    // is typed with tax and converts to 86.9565, the partner is 86.96 and the tax 13.04, not
    // 13.0435.
    const double partnerValue = Variant(out.partner).toDouble();
    // The price without tax is subtracted from the one with it in both directions, so a positive
    // price and rate give a positive tax.
    out.tax = money(sourceIncludesTax ? sourceValue - partnerValue : partnerValue - sourceValue);
    return out;
}

QString PriceWithoutTaxText(const QString& inclusive, std::int16_t taxCode)
{
    const double amount = Variant(inclusive).toCurrency().toDouble();
    // The rate is a percentage: 115 at a rate of 15 gives 115 * 100 / 115 = 100.00, and a rate of
    // 0 leaves the amount as it is.
    return money(amount * 100.0 / (TaxRate(taxCode) + 100.0));
}

// ---- kit members --------------------------------------------------------------------------------

bool HasKitMembers(const QString& masterCode)
{
    return hasRow(u"SELECT Code FROM Item WHERE KitItemMaster = "_s + sqlText(masterCode));
}

std::vector<KitMember> LoadKitMembers(const QString& masterCode, bool& changed)
{
    std::vector<KitMember> members;
    for (auto rs = readOnly(u"SELECT * FROM Item WHERE KitItemMaster LIKE "_s + likeKey(masterCode)); !rs->eof();
         rs->moveNext()) {
        KitMember m;
        // The position is the member's index in the list, counted from 0 in the order the rows are
        // read.
        m.position = static_cast<std::int16_t>(members.size());
        m.code = readPlain(rs->value(u"Code"_s));
        m.description = readPlain(rs->value(u"Description"_s));
        m.itemType = readPlain(rs->value(u"Type"_s));
        m.branch = readInt32(rs->value(u"Branch"_s));
        m.inStock = readMoney(rs->value(u"InStock"_s));
        m.qty = readMoney(rs->value(u"KitItemQty"_s));
        // Any type but Non-Serial counts as exactly one. A stored quantity of 3 is returned as 1,
        // and changed tells the caller that the list now differs from the database. The flag is
        // set here but not cleared, so the caller starts it at false.
        if (m.itemType != NonSerial) {
            if (m.qty != Currency::fromInt(1))
                changed = true;
            m.qty = Currency::fromInt(1);
        }
        members.push_back(m);
    }
    return members;
}

void SaveKitMembers(const std::vector<KitMember>& members, const QString& masterCode, bool plantKit,
                    bool forceHourReading, bool syncSlave)
{
    for (const KitMember& m : members) {
        // The two lists run in parallel, the first value for the first column and so on, so each
        // branch below must append to both in the same order.
        QStringList columns{u"KitItemQty"_s, u"ChangeTimeStamp"_s};
        QStringList values{sqlMoney(m.qty), sqlStamp(now())};
        // A member taken out of the kit loses its master and its forced hour reading, but its row
        // and the quantity in the list are still saved.
        if (m.removed) {
            columns << u"KitItemMaster"_s << u"ForceHourReading"_s;
            values << sqlText(QString()) << sqlBool(false);
        } else {
            columns << u"KitItemMaster"_s;
            values << sqlText(masterCode);
            // For a kit that is not a plant kit the column is left out of the statement, so each
            // member keeps its own setting.
            if (plantKit) {
                columns << u"ForceHourReading"_s;
                values << sqlBool(forceHourReading);
            }
        }
        // Only a slave adds the flag; elsewhere the column keeps the value it had.
        if (syncSlave) {
            columns << u"ToSyncMaster"_s;
            values << sqlBool(true);
        }
        // A member whose row is gone is skipped.
        ForgetHeldItem(m.code);
        ExecuteCompanySql(u"UPDATE Item SET "_s + assignments(columns, values) + whereCode(m.code));
    }
}

std::vector<AvailableKitItem> AvailableKitItems(std::int32_t branch)
{
    std::vector<AvailableKitItem> items;
    for (auto rs = OpenCompanyRecordset(
             u"SELECT Code, PlantNumber, Description, IsLinkCode, MaintenanceDue FROM Item WHERE Code NOT LIKE 'ZGR%' "
             "AND IsKitItem = True AND KitItemMaster = '' AND Disposed = FALSE AND Branch = "_s +
                 SqlNumber(branch) + u" ORDER BY Code"_s,
             db::CursorType::Static, db::LockType::ReadOnly);
         !rs->eof(); rs->moveNext()) {
        // A linked row is filled from its master's columns (see WriteLinkItemRow), so it can meet
        // the same conditions as the master; leaving it out keeps one item from being offered
        // twice.
        if (readBool(rs->value(u"IsLinkCode"_s)))
            continue;
        items.push_back({readPlain(rs->value(u"Code"_s)), readPlain(rs->value(u"PlantNumber"_s)),
                         readPlain(rs->value(u"Description"_s)), readBool(rs->value(u"MaintenanceDue"_s))});
    }
    return items;
}

KitPage KitPageRange(int first, int last, int count)
{
    const int u = count - 1;
    // A page that starts at 0 ignores the last line it was given and is filled up. With 10 lines
    // to a page, 25 members give 0 to 9 and 7 give 0 to 6; an empty list gives 0 to -1, a range
    // with no lines.
    if (first == 0)
        last = std::min(KitLinesPerPage - 1, u);
    return {first, std::min(last, u)};
}

std::optional<KitPage> KitPageFor(KitPaging action, std::optional<int> firstLine, std::optional<int> lastLine,
                                  int count)
{
    // Index of the last member. The lines given are the indexes now on show, and an empty answer
    // means that there is no page to turn to. The examples below take 10 lines to a page and 25
    // members, so u is 24.
    const int u = count - 1;
    switch (action) {
    case KitPaging::First:
        if (!firstLine)
            return std::nullopt;
        return KitPageRange(0, KitLinesPerPage - 1, count);
    case KitPaging::Previous:
        if (!firstLine)
            return std::nullopt;
        if (*firstLine - KitLinesPerPage < 0)
            return KitPageRange(0, KitLinesPerPage - 1, count);
        return KitPage{*firstLine - KitLinesPerPage, *firstLine - 1};
    case KitPaging::Next:
        if (!lastLine)
            return std::nullopt;
        // Already at the end: the same lines are returned, so going on does not run past the list.
        // From a last line of 19 the next page is 20 to 24, cut off at u.
        if (*lastLine == u)
            return KitPage{firstLine.value_or(0), u};
        return KitPage{*lastLine + 1, std::min(*lastLine + KitLinesPerPage, u)};
    case KitPaging::Last:
        // With no more members than fit on one page there is no separate last page.
        if (u < KitLinesPerPage)
            return std::nullopt;
        return KitPage{KitLinesPerPage * (u / KitLinesPerPage), u};
    }
    return std::nullopt;
}

// ---- fixed non-rental costs ---------------------------------------------------------------------

std::vector<ItemFixedCost> LoadItemFixedCosts(const QString& itemCode)
{
    std::vector<ItemFixedCost> costs;
    // The inner join supplies the description and leaves out a cost whose RateCode has no row in
    // Rates.
    for (auto rs = readOnly(u"SELECT RateCode, Qty, Description, IsRecurring FROM ItemFixedAdditionalCosts "
                            "INNER JOIN Rates ON ItemFixedAdditionalCosts.RateCode = Rates.Code WHERE ItemCode LIKE "_s +
                            likeKey(itemCode));
         !rs->eof(); rs->moveNext()) {
        costs.push_back({readPlain(rs->value(u"RateCode"_s)), readPlain(rs->value(u"Description"_s)),
                         QString::number(readInt32(rs->value(u"Qty"_s))), readBool(rs->value(u"IsRecurring"_s))});
    }
    return costs;
}

void DeleteFixedCosts(const QString& itemCode)
{
    ExecuteCompanySql(u"DELETE * FROM ItemFixedAdditionalCosts WHERE ItemCode LIKE "_s + likeKey(itemCode));
}

// Replaces the whole list: the old rows are deleted and the given ones inserted in one
// transaction, so a failing insert brings the old rows back. An empty list leaves the item without
// fixed costs.
void SaveItemFixedCosts(const QString& itemCode, const std::vector<ItemFixedCost>& costs)
{
    ForgetHeldItem(itemCode);
    db::TransactionGuard guard(CompanyConnection());
    DeleteFixedCosts(itemCode);
    for (const ItemFixedCost& c : costs) {
        // The quantity is text in the list and is turned back into a whole number here, the form
        // LoadItemFixedCosts reads it in.
        ExecuteCompanySql(insertInto(u"ItemFixedAdditionalCosts"_s,
                                     {u"ItemCode"_s, u"RateCode"_s, u"Qty"_s, u"IsRecurring"_s},
                                     {sqlText(itemCode), sqlText(c.rateCode), SqlNumber(Variant(c.qty).toInt32()),
                                      sqlBool(c.recurring)}));
    }
    guard.commit();
}

// ---- checks and writes of the save ---------------------------------------------------------------

bool PlantNumberExists(const QString& plantNumber)
{
    // No code is left out of the search, so an item already saved finds its own plant number. A
    // caller editing such an item has to allow for that.
    return hasRow(u"SELECT Code FROM Item WHERE PlantNumber LIKE "_s + likeKey(plantNumber));
}

bool ManufacturerPlantNumberExists(const QString& manufacturer, const QString& plantNumber)
{
    return hasRow(u"SELECT Code FROM Item WHERE Manufacturer LIKE "_s + likeKey(manufacturer) +
                  u" AND PlantNumber LIKE "_s + likeKey(plantNumber));
}

std::int16_t GetInventoryCategoryCode(std::int32_t categoryCode)
{
    const auto rs = readOnly(u"SELECT InventoryCategoryCode FROM ItemCategory WHERE ItemCategoryCode = "_s +
                             SqlNumber(categoryCode));
    // A category without a row gives 0, not an error.
    return rs->eof() ? std::int16_t(0) : readInt16(rs->value(u"InventoryCategoryCode"_s));
}

// Records a transfer in the history and on the item's own row, in one transaction so that the two
// agree. The exact status "On Transfer" means the transfer is still open; any other status means
// it is completed today.
void WriteBranchTransfer(const QString& itemCode, std::int32_t branchFrom, std::int32_t branchTo,
                         const QString& transferStatus, const PendingBranchTransfer& transfer, std::int32_t userId)
{
    const QString OnTransfer = u"On Transfer"_s;
    const bool open = transferStatus == OnTransfer;
    const DateTime day = today();
    // An open transfer has no completion day yet, so its column gets a fixed date in the past.
    const DateTime completed = open ? DateTime::fromDate(QDate(1999, 1, 1)) : day;
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(insertInto(
        u"TransferHistory"_s,
        {u"TransferDate"_s, u"ItemCode"_s, u"BranchFrom"_s, u"BranchTo"_s, u"DocumentNumber"_s, u"Status"_s,
         u"CompletedDate"_s, u"TransferQTY"_s, u"TransferType"_s, u"ReturnDate"_s, u"BranchToLCHV"_s, u"UserID"_s},
        {sqlDay(day), sqlText(itemCode), SqlNumber(branchFrom), SqlNumber(branchTo), sqlText(u"1"_s),
         sqlText(transferStatus), sqlDay(completed), sqlMoney(transfer.TransferQty), sqlText(transfer.TransferType),
         sqlDay(transfer.ReturnDate), sqlText(transfer.BranchToLCHV), SqlNumber(userId)}));
    // A completed transfer also puts today's date on the item's rows from the same branch that are
    // still marked On Transfer.
    if (!open) {
        ExecuteCompanySql(u"UPDATE TransferHistory SET CompletedDate = "_s + sqlDay(day) + u" WHERE BranchFrom = "_s +
                          SqlNumber(branchFrom) + u" AND Status = 'On Transfer' AND ItemCode LIKE "_s +
                          likeKey(itemCode));
    }
    ForgetHeldItem(itemCode);
    // TransferBranch names the receiving branch while the transfer is open and goes back to 0 once
    // it is completed.
    ExecuteCompanySql(u"UPDATE Item SET TransferBranch = "_s + SqlNumber(open ? branchTo : 0) + whereCode(itemCode));
    guard.commit();
}

// A value comes back only when no link code could be made. An empty answer covers both a pair that
// was created and an item that needed nothing, because its code is blank or it already has a link.
std::optional<NewItemCode> CreateLCHVItem(clsItem& item)
{
    const QString code = item.Code().trimmed();
    if (code.isEmpty() || !GetItemLinkCode(code).isEmpty())
        return std::nullopt;
    const NewItemCode link = MakeLinkItemCode(code);
    if (!link.made())
        return link;
    db::TransactionGuard guard(CompanyConnection());
    item.setLinkCode(link.code);
    // The save must come before the linked row is written, because WriteLinkItemRow copies the
    // master's row from the database and not from this object.
    item.Save(code);
    WriteLinkItemRow(code, link.code, std::nullopt);
    guard.commit();
    return std::nullopt;
}

void WriteLinkItemRow(const QString& masterCode, const QString& linkCode, std::optional<int> falseOrdinal)
{
    ForgetHeldItem(linkCode);
    const auto own = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s + SqlString(masterCode),
                                          db::CursorType::Static, db::LockType::Optimistic);
    // Without a master row there is nothing to copy and no linked row is made.
    if (!own->eof()) {
        const auto linked = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s + SqlString(linkCode),
                                                 db::CursorType::Static, db::LockType::Optimistic);
        // A linked row that exists is filled again in place, so a second call for the same code
        // adds no second row.
        if (linked->eof()) {
            linked->addNew();
            linked->setValue(u"Code"_s, linkCode);
        }
        // Field 0 is passed over by position and Code by name, so the linked row keeps its own
        // code wherever that column stands.
        for (int i = 1; i < own->fieldCount(); ++i) {
            const QString name = own->field(i).name();
            if (name.compare(u"Code"_s, Qt::CaseInsensitive) != 0)
                linked->setValue(name, own->field(i).value());
        }
        // These follow the copying because they replace values it brought over: the master's
        // LinkCode, for one, names the linked row itself and has to be turned round.
        linked->setValue(u"LinkCode"_s, masterCode);
        linked->setValue(u"IsLinkCode"_s, true);
        linked->setValue(u"ChangeTimeStamp"_s, now());
        linked->setValue(u"ToSyncMaster"_s, true);
        // The ordinal counts from 0 in the linked recordset. The field is cleared after the
        // copying, so the master's value does not stay in it; an ordinal past the last field is
        // ignored.
        if (falseOrdinal && *falseOrdinal < linked->fieldCount())
            linked->setValue(linked->field(*falseOrdinal).name(), false);
        linked->update();
        linked->close();
    }
    own->close();
}

// ---- Xero tax rates -----------------------------------------------------------------------------

std::optional<XeroTaxRate> LookUpXeroTaxRate(std::int16_t taxType)
{
    const QString classId = QString::fromLatin1(XeroTaxRateLookupClassId);
    std::unique_ptr<ComponentObject> lookup;
    // A class that is not registered is first asked of Ledgerlink. The ordinary creation below
    // serves a registered class and also the case where Ledgerlink returns nothing.
    if (!ComponentClassRegistered(classId))
        lookup.reset(static_cast<ComponentObject*>(
            ledgerlink::CreateLedgerlinkObject(XeroTaxRateLookupClassId, ledgerlink::ComponentObjectInterfaceId)));
    if (!lookup)
        lookup = CreateComponentObject(classId);
    const std::shared_ptr<ledgerlink::XeroInfo>& info = ActiveXeroInfo();
    // Credentials are set before the lookup. With no active Xero session a null pointer goes in
    // here and an empty tenant below.
    lookup->Invoke(xero_tax_dispid::SetCredentials,
                   {Variant(std::static_pointer_cast<void>(info ? info->XeroDBCredentialsInstance : nullptr))});
    const Variant found =
        lookup->Invoke(xero_tax_dispid::Lookup, {info ? info->XeroTenantID : QString(), Variant(taxType)});
    if (found.isEmpty() || found.isNull())
        return std::nullopt;
    // The cast checks no type, so it relies on the lookup returning an XeroTaxRate. The caller
    // gets a copy and does not depend on the component's object.
    const auto rate = std::static_pointer_cast<XeroTaxRate>(found.toObject());
    if (!rate)
        return std::nullopt;
    return *rate;
}

// ---- pictures -----------------------------------------------------------------------------------

std::optional<QString> WebImageFolder(const QString& imagesPath, const QString& itemCode)
{
    // The code is trimmed before the tests, so " A1 " gives the folder WebImage/A1 and a code of
    // blanks gives none. A code with a separator, or one that is "." or "..", would name some
    // other folder than one directly under WebImage.
    const QString code = itemCode.trimmed();
    if (code.isEmpty() || code == u"."_s || code == u".."_s || code.contains(u'/') || code.contains(u'\\') ||
        code.contains(QChar(0)))
        return std::nullopt;
    return QDir(imagesPath).filePath(u"WebImage/"_s + code);
}

namespace {

std::unique_ptr<ComponentObject> quoteImageStore()
{
    auto store = CreateComponentObject(QString::fromLatin1(QuoteImageStoreClassId));
    // Done here so that both callers receive a store that is already initialised.
    store->Invoke(quote_image_dispid::Initialize, {});
    return store;
}

void requireQuoteImageColumns()
{
    if (SqlServerMode() == 0)
        throw Error(5, u"Quote images are kept in SQL Server company databases only"_s, u"frmAddItem"_s);
}

} // namespace

QByteArray LoadQuoteImage(const QString& itemCode)
{
    // Loading from another kind of database gives no bytes, so an item can still be shown there,
    // whereas saving raises error 5.
    if (SqlServerMode() == 0)
        return {};
    return quoteImageStore()
        ->Invoke(quote_image_dispid::GetHireItemQuoteImage, {CurrentDatabaseSetName(), itemCode})
        .toByteArray();
}

void SaveQuoteImage(const QString& itemCode, const QString& path)
{
    requireQuoteImageColumns();
    ForgetHeldItem(itemCode);
    // An empty path takes the picture away: name and data are cleared together by a plain
    // statement, and the image store is not created.
    if (path.isEmpty()) {
        ExecuteCompanySql(u"UPDATE Item SET QuoteImageFileName = NULL, QuoteImageData = NULL"_s + whereCode(itemCode));
        return;
    }
    quoteImageStore()->Invoke(quote_image_dispid::UpdateHireItemQuoteImage,
                              {CurrentDatabaseSetName(), itemCode, path});
}

} // namespace qb
