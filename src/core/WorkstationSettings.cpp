#include "core/WorkstationSettings.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

namespace qb {

namespace {

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

QString WorkstationKey()
{
    return QStringLiteral("Software\\Quellbay");
}

const std::vector<WorkstationSetting>& WorkstationSettings()
{
    using F = WorkstationValueForm;
    static const std::vector<WorkstationSetting> settings{
        {QStringLiteral("Path"), F::Location,
         QStringLiteral("the default database file \"DB\\Quellbay.mdb\" in the program folder when it exists"), true},
        {QStringLiteral("PathKestraSync"), F::Location, QStringLiteral("no synchronisation database"), true},
        {QStringLiteral("SettingsPath"), F::Folder,
         QStringLiteral("not chosen yet: the default settings folder is set up and recorded"), true},
        {QStringLiteral("Third Party Interface"), F::InterfaceName, QStringLiteral("own ledger"), true},
        {QStringLiteral("PastelInterface"), F::YesNo, QStringLiteral("nothing to carry over"), true},
        {QStringLiteral("PastelPath"), F::Folder, QStringLiteral("not set; the Pastel start asks for it"), true},
        {QStringLiteral("PastelPathBusinessCompany"), F::Folder, QStringLiteral("not set"), true},
        {QStringLiteral("Interface"), F::Number, QString(), false},
        {QStringLiteral("Overlap"), F::Number, QStringLiteral("1"), true},
        {QStringLiteral("MonthlyBilling"), F::YesNo, QStringLiteral("False"), true},
        {QStringLiteral("UseTerminalServices"), F::YesNo, QStringLiteral("False"), true},
        {QStringLiteral("UseInternetExplorer"), F::YesNo, QStringLiteral("False"), true},
        {QStringLiteral("ImagesPath"), F::Folder, QStringLiteral("no folder"), true},
        {QStringLiteral("DefaultGridOpen"), F::Number, QStringLiteral("nothing"), true},
        {QStringLiteral("GridWidth"), F::Number, QString(), false},
    };
    return settings;
}

const WorkstationSetting* FindWorkstationSetting(const QString& name)
{
    for (const WorkstationSetting& s : WorkstationSettings())
        if (s.name == name)
            return &s;
    return nullptr;
}

QString ReadWorkstationValue(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, WorkstationKey(), name).toString();
}

int WriteWorkstationValue(const QString& name, const QString& text)
{
    return SetRegistryValue(HKEY_CURRENT_USER, WorkstationKey(), name, text).toInt32();
}

bool ReadWorkstationFlag(const QString& name)
{
    return ReadWorkstationValue(name) == u"True";
}

int WriteWorkstationFlag(const QString& name, bool value)
{
    return WriteWorkstationValue(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

QString ReadImagesPath()
{
    const QString path = ReadWorkstationValue(QStringLiteral("ImagesPath"));
    return path == u"0" ? QString() : path;
}

bool IsSqlServerLocation(const QString& location)
{
    return location.contains(QLatin1String("SQL"), Qt::CaseSensitive) && location.contains(QLatin1Char('='));
}

QString NormaliseDefaultGridOpen()
{
    const QString name = QStringLiteral("DefaultGridOpen");
    const QString value = ReadWorkstationValue(name);
    if (isNumber(value))
        return value;
    WriteWorkstationValue(name, QStringLiteral("0"));
    return QStringLiteral("0");
}

} // namespace qb
