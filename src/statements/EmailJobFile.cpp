/*
 * Turns the message rows into a rowset of text columns and back. Writing and reading both go by
 * column position, so the field table, the row built in SaveJobFile and the indexes in Read must
 * keep the same order.
 */
#include "statements/EmailJobFile.h"

#include "platform/db/RecordsetXml.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct JobField {
    const char16_t* name;
    std::int32_t width;
};

constexpr JobField kFields[] = {
    {u"FileName", 250},       {u"RecipientCode", 250},  {u"ToAddress", 250},
    {u"Subject", 250},        {u"BodyMessage", 8000},   {u"ExportSuccess", 250},
    {u"FailureMessage", 250}, {u"SingleMsgAttachments", 8000}, {u"MainDocRequired", 250},
};

// Read compares with exactly "True", so the spelling must not change on one side alone.
QString flag(bool value) { return value ? u"True"_s : u"False"_s; }

} // namespace

QString EmailJobFile::JobFileName(const QString& timeOfDay) { return u"FileInfo"_s + timeOfDay + u".xml"_s; }

void EmailJobFile::SaveJobFile(const QString& path) const
{
    db::xmlrowset::Rowset rowset;
    for (const JobField& f : kFields)
        rowset.fields.push_back({QString::fromUtf16(f.name), db::DataType::VarChar, f.width, 0});
    for (const EmailJobRow& r : m_rows)
        rowset.rows.push_back({Variant(r.FileName), Variant(r.RecipientCode), Variant(r.ToAddress),
                               Variant(r.Subject), Variant(r.BodyMessage), Variant(flag(r.ExportSuccess)),
                               Variant(r.FailureMessage), Variant(r.SingleMsgAttachments),
                               Variant(flag(r.MainDocRequired))});
    db::xmlrowset::write(path, rowset);
}

std::vector<EmailJobRow> EmailJobFile::Read(const QString& path)
{
    const db::xmlrowset::Rowset rowset = db::xmlrowset::read(path);
    // The column count is checked before the rows are read by index; a file with another number of
    // columns is refused as a whole.
    if (rowset.fields.size() != std::size(kFields))
        throw Error(static_cast<std::int32_t>(0x80004005), u"Not an e-mail job file: "_s + path);
    std::vector<EmailJobRow> rows;
    for (const QList<Variant>& v : rowset.rows) {
        // A null cell becomes empty text, and a null flag therefore reads as false.
        const auto text = [&](int i) { return v[i].isNull() ? QString() : v[i].toString(); };
        rows.push_back({text(0), text(1), text(2), text(3), text(4), text(5) == u"True"_s, text(6), text(7),
                        text(8) == u"True"_s});
    }
    return rows;
}

} // namespace qb
