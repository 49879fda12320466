#include "ledgerlink/pastel/clsCustCategory.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/clsBtrvDataAdapter.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

FieldTable DefineCustCategoryFields()
{
    FieldTable table(2);
    std::int16_t index = 0;
    SetFieldDescriptor(table, 1, 2, index);
    SetFieldDescriptor(table, 0, 30, index);
    return table;
}

} // namespace

CustCategoryRecord::CustCategoryRecord() : PastelRecord(u"accdcat.dat"_s, 0, CodeField)
{
    setTable(DefineCustCategoryFields());
    // Before any load the name holds no text.
    setValue(DescriptionField, QString());
}

void CustCategoryRecord::LoadFromID(std::int16_t pintCode)
{
    clsBtrvDataAdapter adapter;
    adapter.OpenConnection(dataFilePath(), QString());
    if (pintCode < 0 || pintCode > 255) {
        adapter.CloseConnection();
        throw Error(err::InvalidProcedureCall, u"Invalid procedure call or argument"_s, u"Ledgerlink"_s);
    }
    if (adapter.Status()) {
        // The number's two bytes, low first, in every version: the record manager reads no more
        // of a key than the length it is handed.
        std::uint8_t key[2] = {static_cast<std::uint8_t>(pintCode), 0};
        std::int16_t keyNumber = 0;
        if (adapter.GetEqual(AnsiText::fromBytes(key, 2), keyNumber))
            loadRow(adapter.Record());
    }
    adapter.CloseConnection();
}

QString CustCategoryRecord::Description() const
{
    return fullText(DescriptionField).trimmed();
}

} // namespace qb::ledgerlink::lib
