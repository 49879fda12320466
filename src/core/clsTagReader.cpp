#include "core/clsTagReader.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QByteArray>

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
