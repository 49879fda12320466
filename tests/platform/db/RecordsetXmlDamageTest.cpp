// Recordset files that were damaged or edited by hand, and the writer's own names and numbers
// that must read back as they were written.

#include "FileDatabaseFixture.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetXml.h"

#include <limits>

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

QByteArray rowsetFile(const QByteArray& body)
{
    return QByteArray("<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00C04FC29CE3'"
                      " xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'"
                      " xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
                      "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>")
        + body + "</xml>";
}

std::int32_t readError(const QByteArray& xml)
{
    return errorOf([&] { xmlrowset::fromXml(xml); });
}

xmlrowset::Rowset roundTrip(const xmlrowset::Rowset& rowset)
{
    return xmlrowset::fromXml(xmlrowset::toXml(rowset));
}

} // namespace

TEST(XmlRowsetDamage, FieldsDeclaredAfterARowOrTwiceAreRefused)
{
    const char* const damaged[] = {
        // Out of number order: the reordering would read past the short row.
        "<s:AttributeType name='a' rs:number='2'/></s:ElementType></s:Schema><rs:data><z:row a='1'/>"
        "<s:AttributeType name='b' rs:number='1'/></rs:data>",
        // In order: the short row would be read past when its last field is asked for.
        "<s:AttributeType name='a' rs:number='1'/></s:ElementType></s:Schema><rs:data><z:row a='1'/>"
        "<s:AttributeType name='b' rs:number='2'/></rs:data>",
        // After a row that is not the set's.
        "<s:AttributeType name='a' rs:number='1'/></s:ElementType></s:Schema><rs:data><rs:delete><z:row a='1'/>"
        "</rs:delete><s:AttributeType name='b' rs:number='2'/></rs:data>",
        // One attribute for two fields.
        "<s:AttributeType name='a' rs:number='1'/><s:AttributeType name='a' rs:name='b' rs:number='2'/>"
        "</s:ElementType></s:Schema><rs:data><z:row a='1'/></rs:data>",
    };
    for (const char* body : damaged)
        EXPECT_EQ(readError(rowsetFile(body)), err::AdoFail) << body;

    // The message is the reader's own.
    try {
        xmlrowset::fromXml(rowsetFile(damaged[0]));
        FAIL() << "read";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), "Recordset cannot be created. Source XML is incomplete or invalid.");
    }

    // Fields out of number order but all declared first are still put in their order.
    const auto rowset = xmlrowset::fromXml(
        rowsetFile("<s:AttributeType name='a' rs:number='2'/><s:AttributeType name='b' rs:number='1'/>"
                   "</s:ElementType></s:Schema><rs:data><z:row a='1' b='2'/></rs:data>"));
    ASSERT_EQ(rowset.fields.size(), 2u);
    EXPECT_EQ(rowset.fields[0].name, "b");
    EXPECT_EQ(rowset.rows.at(0), (QList<Variant>{"2", "1"}));
}

TEST(XmlRowsetDamage, EveryFieldKeepsItsOwnNameAndValue)
{
    // Fields whose name is no XML name take a made-up attribute that no other field has.
    const QStringList sets[] = {
        {"c1", "Unit Price"},
        {"Unit Price", "c0"},
        {"A B", "c0", "c0_1", "c1"},
        {"", "Qty"},
        {"xml", "c0"},
    };
    for (const QStringList& names : sets) {
        xmlrowset::Rowset rowset;
        QList<Variant> row;
        for (const QString& name : names) {
            rowset.fields.push_back({name, DataType::VarWChar, 20, 0});
            row.append(QStringLiteral("value of '%1'").arg(name));
        }
        rowset.rows.push_back(row);
        const auto back = roundTrip(rowset);
        ASSERT_EQ(back.fields.size(), rowset.fields.size()) << names.join(u',').toStdString();
        for (qsizetype i = 0; i < names.size(); ++i)
            EXPECT_EQ(back.fields[static_cast<std::size_t>(i)].name, names[i]) << names.join(u',').toStdString();
        EXPECT_EQ(back.rows.at(0), row) << names.join(u',').toStdString();
    }

    // Through the recordset, as the program saves and opens its files.
    Recordset rs;
    rs.appendField("c1", DataType::Integer);
    rs.appendField("Unit Price", DataType::Currency);
    rs.open();
    rs.addNew();
    rs.field(0).setValue(std::int32_t(7));
    rs.field(1).setValue(Currency::fromScaled(125000));
    rs.update();
    const QString path = QDir(qb::test::scratchFolder()).filePath("Prices.xml");
    rs.save(path);
    Recordset back;
    back.openFile(path);
    EXPECT_EQ(back.value("c1"), Variant(std::int32_t(7)));
    EXPECT_EQ(back.value("Unit Price"), Variant(Currency::fromScaled(125000)));
}

TEST(XmlRowsetDamage, EverySingleReadsBackAsItself)
{
    using lim = std::numeric_limits<float>;
    xmlrowset::Rowset rowset;
    rowset.fields.push_back({"Rate", DataType::Single, 0, 0});
    const float values[] = {lim::max(), lim::lowest(), lim::min(), lim::denorm_min(), -lim::denorm_min(),
                            1.5f, 0.1f, 16777217.0f, -0.0f};
    for (float v : values)
        rowset.rows.push_back({Variant(v)});
    const auto back = roundTrip(rowset);
    ASSERT_EQ(back.rows.size(), rowset.rows.size());
    for (std::size_t i = 0; i < back.rows.size(); ++i)
        EXPECT_EQ(back.rows[i].at(0), rowset.rows[i].at(0)) << values[i];

    // Past what rounds to the largest Single the file is damaged.
    for (const char* text : {"3.5e38", "-3.4028236e38", "1e39", "x"})
        EXPECT_EQ(readError(rowsetFile(QByteArray("<s:AttributeType name='r' rs:number='1'><s:datatype dt:type='r4'/>"
                                                  "</s:AttributeType></s:ElementType></s:Schema><rs:data><z:row r='")
                                       + text + "'/></rs:data>")),
                  err::AdoFail)
            << text;
}
