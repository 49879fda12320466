/*
 * Moves a booking's tags between the TagAllocation table and a list in memory, where entries are
 * changed by id or by position. An entry's id text ties it to its row, and "0" marks one that has
 * no row yet. LoadTags has to run before SaveTags, which otherwise does nothing. SaveTags notes in
 * m_drawn the positions whose ids it assigned, and DropDrawnIds uses them to take those ids back
 * when an outer transaction is rolled back.
 */
#include "bookings/TagAllocationList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sub-item 2 read as a number, as the list compares ids; a text that is none reads as 0.
std::int32_t idOf(const TagListEntry& entry)
{
    bool ok = false;
    const std::int32_t id = entry.id.trimmed().toInt(&ok);
    return ok ? id : 0;
}

QString textOf(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

} // namespace

void TagAllocationList::LoadTags(std::int32_t bookingNumber)
{
    m_entries.clear();
    m_drawn.clear();
    // Set ahead of the number check, so that a new booking's empty list counts as loaded and the
    // tags added to it can be saved.
    m_loaded = true;
    if (bookingNumber <= 0)
        return;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Id, TagNum, TagHolderDesc FROM TagAllocation WHERE ResNum = ?"_s,
                             {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        m_entries.push_back({textOf(rs->value(u"TagNum"_s)), textOf(rs->value(u"TagHolderDesc"_s)),
                             QString::number(NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32())});
        rs->moveNext();
    }
    rs->close();
}

void TagAllocationList::PutTagInList(std::int32_t id, const QString& tagNum, const QString& holderDesc)
{
    if (id == 0) {
        m_entries.push_back({tagNum, holderDesc, u"0"_s});
        return;
    }
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const TagListEntry& e) { return idOf(e) == id; });
    if (it != m_entries.end()) {
        it->tagNum = tagNum;
        it->holderDesc = holderDesc;
    }
}

void TagAllocationList::ChangeEntry(int index, const QString& tagNum, const QString& holderDesc)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    TagListEntry& entry = m_entries[static_cast<std::size_t>(index)];
    // An unsaved entry can't go through PutTagInList, where id 0 appends. Several unsaved entries
    // also share the id 0, so only the index tells them apart.
    if (const std::int32_t id = idOf(entry); id != 0) {
        PutTagInList(id, tagNum, holderDesc);
        return;
    }
    entry.tagNum = tagNum;
    entry.holderDesc = holderDesc;
}

void TagAllocationList::RemoveEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    m_entries.erase(m_entries.begin() + index);
    // The erase moves later entries down by one, so the recorded positions would no longer match
    // their entries.
    m_drawn.clear();
}

void TagAllocationList::SaveTags(std::int32_t bookingNumber)
{
    if (!m_loaded)
        return;
    // Assigned ids are collected here and reach the list only after the commit, so an exception on
    // the way leaves the entries' ids as they were.
    std::vector<std::pair<int, std::int32_t>> drawn;
    {
        db::TransactionGuard guard(CompanyConnection());
        const db::RecordsetPtr rows =
            OpenCompanyRecordset(u"SELECT * FROM TagAllocation WHERE ResNum = ?"_s, {Variant(bookingNumber)},
                                 db::CursorType::Static, db::LockType::Optimistic);
        // This pass must come before the one that adds rows. New entries still carry "0" in the
        // list, so their fresh rows would count as unlisted and be moved to the history.
        while (!rows->eof()) {
            const QString id = QString::number(NzTyped(rows->value(u"Id"_s), u"LONG"_s).toInt32());
            const bool listed = std::any_of(m_entries.begin(), m_entries.end(),
                                            [&id](const TagListEntry& e) { return e.id == id; });
            if (!listed) {
                ExecuteCompanySql(u"INSERT INTO TagAllocationHistory (ResNum, TagNum, TagHolderDesc) VALUES (?, ?, ?)"_s,
                                  {rows->value(u"ResNum"_s), rows->value(u"TagNum"_s), rows->value(u"TagHolderDesc"_s)});
                rows->deleteCurrent();
            }
            rows->moveNext();
        }
        rows->close();

        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const TagListEntry& entry = m_entries[i];
            const std::int32_t id = idOf(entry);
            const db::RecordsetPtr rs =
                OpenCompanyRecordset(u"SELECT * FROM TagAllocation WHERE Id = ?"_s, {Variant(id)},
                                     db::CursorType::Static, db::LockType::Optimistic);
            // An entry whose row has gone since loading is added again. If it had id 41 and the
            // new row gets 58, the two differ below and the position is noted.
            if (id == 0 || rs->eof())
                rs->addNew();
            rs->setValue(u"ResNum"_s, Variant(bookingNumber));
            rs->setValue(u"TagNum"_s, Variant(entry.tagNum));
            rs->setValue(u"TagHolderDesc"_s, Variant(entry.holderDesc));
            rs->update();
            const std::int32_t stored = NzTyped(rs->value(u"Id"_s), u"LONG"_s).toInt32();
            if (stored != id)
                drawn.emplace_back(static_cast<int>(i), stored);
            rs->close();
        }
        guard.commit();
    }
    m_drawn.clear();
    for (const auto& [index, id] : drawn) {
        m_entries[static_cast<std::size_t>(index)].id = QString::number(id);
        m_drawn.push_back(index);
    }
}

void TagAllocationList::DropDrawnIds()
{
    // Back at "0", these entries are inserted by the next save instead of being looked up by ids
    // that were rolled back.
    for (const int index : m_drawn)
        if (index < static_cast<int>(m_entries.size()))
            m_entries[static_cast<std::size_t>(index)].id = u"0"_s;
    m_drawn.clear();
}

} // namespace qb
