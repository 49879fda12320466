/*
 * Reads the seasons in order of their start and stores one season, with a neighbour if given, in a
 * single transaction. Dates pass as plain dates in SeasonRow and become DateTime values only when
 * stored.
 */
#include "items/SeasonSetup.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "items/clsSeason.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

std::vector<SeasonRow> LoadSeasonRows()
{
    std::vector<SeasonRow> out;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Description, DateStart, DateEnd FROM Seasons ORDER BY DateStart"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Fields are read by position, so their order must follow the SELECT list.
    for (; !rs->eof(); rs->moveNext())
        out.push_back({rs->field(0).value().toString(), rs->field(1).value().toString(),
                       rs->field(2).value().toDate().date(), rs->field(3).value().toDate().date()});
    rs->close();
    return out;
}

Variant LatestSeasonEnd()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT MAX(DateEnd) FROM Seasons"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MAX over an empty table yields one row holding null, so null tells the caller that there is
    // no season yet.
    const Variant v = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    return v;
}

void StoreSeasons(const SeasonRow& season, const std::optional<SeasonRow>& neighbour)
{
    auto store = [](const SeasonRow& row) {
        clsSeason s;
        s.setCode(row.Code);
        s.setDescription(row.Description);
        s.setdateStart(DateTime::fromDate(row.Start));
        s.setdateEnd(DateTime::fromDate(row.End));
        s.SaveSeason();
    };
    // Both rows are stored before the one commit, so an exception from the second skips the commit
    // for the first as well.
    db::TransactionGuard guard(CompanyConnection());
    store(season);
    if (neighbour)
        store(*neighbour);
    guard.commit();
}

} // namespace qb
