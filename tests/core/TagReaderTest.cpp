/*
 * Checks how a raw tag read becomes a tag code, and how a reader's port settings travel through
 * its settings file. The settings tests work on one file, at the path the reader reports. The
 * defaults are therefore checked before anything is written, and the save test removes the file
 * before it starts.
 */
#include "core/clsTagReader.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetXml.h"

#include <QFile>

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(TagReaderTest, ATagNumberIsCharactersTwoToElevenWithoutLeadingZeros)
{
    // The first character is dropped whatever it is, the next ten must form a 32-bit number, and
    // anything after them is ignored. "X000000042" leaves only nine, so it gives no code.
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
    // The two rows differ only in the port, so reading 3 below shows that the first row was taken.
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
    // Parity goes into the text as its first letter, and one and a half stop bits keep their
    // fraction.
    EXPECT_EQ(reader.SettingsText(), u"19200,S,7,1.5"_s);
}

TEST(TagReaderTest, SaveWritesTheFirstRowAndKeepsTheRest)
{
    clsTagReader reader;
    // A file left by another test could supply rows, and the count of one row would not hold.
    QFile::remove(reader.FilePath());
    reader.setPortNumber(3);
    reader.setParity(u"Space"_s);
    reader.setStopBits(1.5f);
    reader.Save();
    db::xmlrowset::Rowset stored = db::xmlrowset::read(reader.FilePath());
    ASSERT_EQ(stored.rows.size(), 1u);
    ASSERT_EQ(stored.fields.size(), 5u);
    EXPECT_EQ(stored.fields[4].name, u"StopBits"_s);

    clsTagReader loaded;
    loaded.LoadTagReaderSetup();
    EXPECT_EQ(loaded.PortNumber(), 3);
    EXPECT_EQ(loaded.Parity(), u"Space"_s);
    // The speed and data bits were not set, so the saved row carries their defaults, 9600 and 8.
    EXPECT_EQ(loaded.SettingsText(), u"9600,S,8,1.5"_s);

    // A second row, written elsewhere, goes back as it was.
    stored.rows.push_back(stored.rows.front());
    // Field 0 is the port: after the save the rows must read 2 and 4.
    stored.rows.back()[0] = Variant(std::uint8_t(4));
    db::xmlrowset::write(reader.FilePath(), stored);
    loaded.setPortNumber(2);
    loaded.Save();
    stored = db::xmlrowset::read(reader.FilePath());
    ASSERT_EQ(stored.rows.size(), 2u);
    EXPECT_EQ(stored.rows[0][0].toInt32(), 2);
    EXPECT_EQ(stored.rows[1][0].toInt32(), 4);
}

} // namespace
} // namespace qb
