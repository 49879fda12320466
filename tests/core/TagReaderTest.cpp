#include "core/clsTagReader.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(TagReaderTest, ATagNumberIsCharactersTwoToElevenWithoutLeadingZeros)
{
    const struct {
        QByteArray read;
        std::optional<QString> code;
    } cases[] = {
        {"\x02" "0000000042\r\n\x03", u"42"_s},
        {"\x02" "0001234567\r\n\x03" "junk", u"1234567"_s},
        {"X2147483647", u"2147483647"_s},
        {"X-000000042", u"-42"_s},
        {"X2147483648", std::nullopt},   // beyond 32 bits
        {"X00000A0042", std::nullopt},
        {"X 000000042", std::nullopt},
        {"X000000042", std::nullopt},    // too short
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagCodeFromRead(c.read), c.code) << c.read.toStdString();
}

TEST(TagReaderTest, SettingsComeFromTheFilesFirstRowOrAreTheDefaults)
{
    clsTagReader defaults;
    defaults.LoadTagReaderSetup();
    EXPECT_EQ(defaults.PortNumber(), 1);
    EXPECT_EQ(defaults.SettingsText(), u"9600,N,8,1"_s);

    QDir().mkpath(GetSettingsFolder());
    db::Recordset rows;
    rows.appendField(u"PortNumber"_s, db::DataType::TinyInt);
    rows.appendField(u"BitsPerSec"_s, db::DataType::Integer);
    rows.appendField(u"DataBits"_s, db::DataType::TinyInt);
    rows.appendField(u"Parity"_s, db::DataType::VarWChar, 5);
    rows.appendField(u"StopBits"_s, db::DataType::Single);
    rows.open(db::CursorType::Static, db::LockType::Optimistic);
    for (const int port : {3, 4}) {
        rows.addNew();
        rows.setValue(u"PortNumber"_s, Variant(std::uint8_t(port)));
        rows.setValue(u"BitsPerSec"_s, Variant(std::int32_t{19200}));
        rows.setValue(u"DataBits"_s, Variant(std::uint8_t(7)));
        rows.setValue(u"Parity"_s, Variant(u"Space"_s));
        rows.setValue(u"StopBits"_s, Variant(1.5f));
        rows.update();
    }
    rows.save(defaults.FilePath());
    rows.close();

    clsTagReader reader;
    reader.LoadTagReaderSetup();
    EXPECT_EQ(reader.PortNumber(), 3);
    EXPECT_EQ(reader.SettingsText(), u"19200,S,7,1.5"_s);
}

} // namespace
} // namespace qb
