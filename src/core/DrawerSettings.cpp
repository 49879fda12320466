#include "core/DrawerSettings.h"

#include "core/clsUser.h"

using namespace Qt::StringLiterals;

namespace qb {

QStringList DrawerSettings::PortNumbers() { return {u"1"_s, u"2"_s, u"3"_s, u"4"_s}; }

QStringList DrawerSettings::BaudRates()
{
    return {u"110"_s,   u"300"_s,   u"600"_s,   u"1200"_s,  u"2400"_s,   u"4800"_s,   u"9600"_s,   u"14400"_s,
            u"19200"_s, u"28800"_s, u"38400"_s, u"56000"_s, u"57600"_s, u"115200"_s, u"128000"_s, u"256000"_s};
}

QStringList DrawerSettings::DataBitsList() { return {u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}; }

QStringList DrawerSettings::Parities() { return {u"E"_s, u"M"_s, u"N"_s, u"O"_s, u"S"_s}; }

QStringList DrawerSettings::StopBitsList() { return {u"1"_s, u"2"_s}; }

static QString threeDigits(int code) { return QString::number(code).rightJustified(3, u'0'); }

DrawerSettings DrawerSettings::ShowDrawerSettings(const clsUser& user)
{
    DrawerSettings shown;
    if (!user.CDrawer())
        return shown;
    shown.option = user.Serial() ? Interface::Serial : Interface::Parallel;
    shown.port = QString::number(user.PortNumber());
    shown.output = threeDigits(user.SendChars());
    shown.baudRate = QString::number(user.BaudRate());
    shown.dataBits = QString::number(user.DataBits());
    shown.parity = user.Parity();
    shown.stopBits = QString::number(user.StopBits());
    shown.kickCash = user.KickCash();
    shown.kickAccount = user.KickAccount();
    shown.kickCC = user.KickCC();
    shown.kickCheque = user.KickCheque();
    shown.kickOther = user.KickOther();
    return shown;
}

void DrawerSettings::StoreDrawerSettings(clsUser& user) const
{
    user.setCDrawer(option != Interface::None);
    user.setSerial(option == Interface::Serial);
    user.setPortNumber(static_cast<std::int16_t>(port.toInt()));
    user.setSendChars(static_cast<std::int16_t>(output.toInt()));
    user.setBaudRate(baudRate.toInt());
    user.setDataBits(static_cast<std::int16_t>(dataBits.toInt()));
    user.setParity(parity);
    user.setStopBits(static_cast<std::int16_t>(stopBits.toInt()));
    user.setKickCash(kickCash);
    user.setKickAccount(kickAccount);
    user.setKickCC(kickCC);
    user.setKickCheque(kickCheque);
    user.setKickOther(kickOther);
}

DrawerSettings::Enabling DrawerSettings::EnablingFor(Interface option)
{
    switch (option) {
    case Interface::None:
        return {};
    case Interface::Parallel:
        return {true, false, true, true};
    case Interface::Serial:
        return {true, true, true, true};
    }
    return {};
}

bool DrawerSettings::OutputKeyAccepted(QChar key) { return (key >= u'0' && key <= u'9') || key == QChar(8); }

std::optional<QString> DrawerSettings::OutputOnLeave(const QString& text)
{
    if (text.trimmed().isEmpty())
        return threeDigits(7);
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code < 0 || code > 255)
        return std::nullopt;
    return threeDigits(code);
}

QString DrawerSettings::OutputRefusedMessage() { return u"The output code must be a number from 0 to 255."_s; }

} // namespace qb
