/*
 * Builds a new item code in two steps: the highest code of a category and sub-category gives the
 * next sequence, and a search starting at prefix plus sequence looks for a code nobody holds. The
 * main and the link variant differ in where the prefix comes from and in their failure texts; both
 * run through one shared helper. A failure comes back as a result with an empty code and its log
 * texts filled in, which the caller then hands on for reporting.
 */
#include "items/ItemCodeGenerator.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/ItemCodes.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool RateCodeExists(const QString& code) { return clsItem::RateExist(code); }

// FindFreeItemCode uses this as its test for a taken code. The charge is looked up only when no
// item has the code.
bool codeInUse(const QString& code) { return clsItem::ItemExist(code) || RateCodeExists(code); }

struct FailureTexts {
    QString description;
    QString internalError;
    QString unreadableForm;   // ErrorDescription when the highest code cannot be read
    QString exhaustedForm;    // ErrorDescription when the search finds no free code
};

const FailureTexts kItemTexts{u"Unable to create Unique Item Code"_s, u"SaveItem"_s, u"frmAddItem"_s,
                              u"frmRenumberItem"_s};
const FailureTexts kLinkTexts{u"Unable to create Unique LCHV Item Code"_s, u"RenumberLCHVItem"_s,
                              u"frmRenumberItem"_s, u"frmRenumberItem"_s};

// The empty first member is what makes made() return false; the rest follow the order in which
// NewItemCode declares them.
NewItemCode failed(const QString& reference, const FailureTexts& texts, bool unreadable)
{
    return {QString(), reference, texts.description, texts.internalError,
            unreadable ? texts.unreadableForm : texts.exhaustedForm};
}

// linkReference: the link variant reports the main item's new code whatever failed.
NewItemCode make(const QString& prefix, const QString& highest, const FailureTexts& texts,
                 const std::optional<QString>& linkReference)
{
    const std::optional<QString> sequence = NextItemSequence(highest);
    if (!sequence)
        return failed(linkReference.value_or(highest), texts, true);
    // The sequence is only a starting point, since a charge without an item may already hold that
    // code.
    const FreeItemCode free = FindFreeItemCode(prefix + *sequence, codeInUse);
    if (!free.found)
        return failed(linkReference.value_or(free.code), texts, false);
    return {free.code, {}, {}, {}, {}};
}

} // namespace

NewItemCode MakeItemCode(std::int32_t category, std::int32_t subCategory)
{
    const QString highest = GetLastItemCodeInSubCategory(QString::number(category), QString::number(subCategory));
    return make(ItemCodePrefix(category, subCategory), highest, kItemTexts, std::nullopt);
}

NewItemCode MakeLinkItemCode(const QString& mainItemNewCode)
{
    // The fixed positions split the code: "01002017" gives category "01", sub-category "002" and
    // the prefix "01002".
    const QString highest = GetLastItemCodeInSubCategory(mainItemNewCode.left(2), mainItemNewCode.mid(2, 3));
    return make(mainItemNewCode.left(5), highest, kLinkTexts, mainItemNewCode);
}

void ReportItemCodeFailure(const NewItemCode& failure)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", 88, "_s +
                      SqlString(failure.referenceNumber) + u", 'Item Code', "_s + SqlString(failure.description) +
                      u", "_s + SqlString(failure.internalError) + u", "_s + SqlString(failure.errorDescription) +
                      u", 'N')"_s);
    // The message follows the insert, so the row it points to is there when the user looks.
    ui::prompts().msgBox(u"Details on this error available from the Error Log"_s, ui::vbOKOnly);
}

} // namespace qb
