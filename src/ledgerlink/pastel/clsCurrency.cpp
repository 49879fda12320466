#include "ledgerlink/pastel/clsCurrency.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/AnsiText.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

FieldTable DefineCurrencyFields()
{
    FieldTable table(33);
    std::int16_t index = 0;
    SetFieldDescriptor(table, 1, 2, index);
    SetFieldDescriptor(table, 0, 20, index);
    for (int i = 0; i < 26; ++i)
        SetFieldDescriptor(table, 2, 8, index);
    SetFieldDescriptor(table, 0, 7, index);
    SetFieldDescriptor(table, 2, 8, index);
    SetFieldDescriptor(table, 0, 5, index);
    SetFieldDescriptor(table, 0, 2, index);
    SetFieldDescriptor(table, 0, 1, index);
    return table;
}

} // namespace

clsCurrencyVer14::clsCurrencyVer14() : PastelRecord(u"accfcurr.dat"_s, 0, CodeField)
{
    setZeroedTable(DefineCurrencyFields());
}

double clsCurrencyVer14::RateThis(std::int16_t pintIndex) const
{
    return value<double>(element(RateThisField, 13, pintIndex, 0));
}

double clsCurrencyVer14::RateLast(std::int16_t pintIndex) const
{
    return value<double>(element(RateLastField, 13, pintIndex, 0));
}

QString clsCurrencyVer14::EntryMethod() const
{
    const QString method = fullText(EntryMethodField);
    if (method.isEmpty())
        return u"0"_s;
    const std::optional<std::uint8_t> byte = AnsiText::toByte(method.at(0));
    return QString::number(byte ? *byte : 0);
}

} // namespace qb::ledgerlink::lib
