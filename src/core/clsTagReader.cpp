#include "core/clsTagReader.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetXml.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qb {

clsTagReader::clsTagReader() : m_path(GetSettingsFolder() + u"/Tag Reader Setup.xml"_s) {}

void clsTagReader::LoadTagReaderSetup()
{
    if (!DoesFileExist(m_path))
        return;
    db::Recordset rows;
    rows.openFile(m_path, db::CursorType::Static, db::LockType::ReadOnly);
    if (!rows.eof()) {
        m_portNumber = static_cast<std::uint8_t>(rows.value(u"PortNumber"_s).toInt32());
        m_bitsPerSec = rows.value(u"BitsPerSec"_s).toInt32();
        m_dataBits = static_cast<std::uint8_t>(rows.value(u"DataBits"_s).toInt32());
        m_parity = rows.value(u"Parity"_s).toString();
        m_stopBits = static_cast<float>(rows.value(u"StopBits"_s).toDouble());
    }
    rows.close();
}

void clsTagReader::CreateSetupFile() const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    db::xmlrowset::Rowset empty;
    empty.fields = {{u"PortNumber"_s, db::DataType::TinyInt},
                    {u"BitsPerSec"_s, db::DataType::Integer},
                    {u"DataBits"_s, db::DataType::TinyInt},
                    {u"Parity"_s, db::DataType::VarWChar, 5},
                    {u"StopBits"_s, db::DataType::Single}};
    db::xmlrowset::write(m_path, empty);
}

void clsTagReader::Save()
{
    if (!DoesFileExist(m_path))
        CreateSetupFile();
    db::xmlrowset::Rowset rowset = db::xmlrowset::read(m_path);
    const auto column = [&rowset](const QString& name, db::DataType type, std::int32_t size) {
        for (std::size_t i = 0; i < rowset.fields.size(); ++i)
            if (rowset.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        rowset.fields.push_back({name, type, size});
        for (auto& row : rowset.rows)
            row.append(Variant::null());
        return rowset.fields.size() - 1;
    };
    const std::size_t port = column(u"PortNumber"_s, db::DataType::TinyInt, 0);
    const std::size_t speed = column(u"BitsPerSec"_s, db::DataType::Integer, 0);
    const std::size_t data = column(u"DataBits"_s, db::DataType::TinyInt, 0);
    const std::size_t parity = column(u"Parity"_s, db::DataType::VarWChar, 5);
    const std::size_t stop = column(u"StopBits"_s, db::DataType::Single, 0);
    if (rowset.rows.empty())
        rowset.rows.push_back(QList<Variant>(static_cast<qsizetype>(rowset.fields.size()), Variant::null()));
    QList<Variant>& row = rowset.rows.front();
    row[static_cast<qsizetype>(port)] = Variant(m_portNumber);
    row[static_cast<qsizetype>(speed)] = Variant(m_bitsPerSec);
    row[static_cast<qsizetype>(data)] = Variant(m_dataBits);
    row[static_cast<qsizetype>(parity)] = Variant(m_parity);
    row[static_cast<qsizetype>(stop)] = Variant(m_stopBits);
    db::xmlrowset::write(m_path, rowset);
}

QString clsTagReader::SettingsText() const
{
    return QString::number(m_bitsPerSec) + u","_s + m_parity.left(1) + u","_s + QString::number(m_dataBits) +
           u","_s + QString::number(static_cast<double>(m_stopBits));
}

std::optional<QString> TagCodeFromRead(const QByteArray& read)
{
    if (read.size() < 11)
        return std::nullopt;
    const QByteArray digits = read.mid(1, 10);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char c = digits.at(i);
        const bool sign = i == 0 && (c == '-' || c == '+') && digits.size() > 1;
        if (!sign && (c < '0' || c > '9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return QString::number(value);
}

} // namespace qb
