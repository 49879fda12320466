#include "packrun/ComponentRegistration.h"

#include "platform/system/Globals.h"

#include <QSysInfo>

namespace qb::packrun {

namespace {

const globals::ResetRegistrar reset([] {
    registrationRequests().clear();
    FrameworkProbe() = nullptr;
});

} // namespace

std::vector<RegistrationRequest>& registrationRequests()
{
    static std::vector<RegistrationRequest> requests;
    return requests;
}

void UnregisterComponent(const QString& path)
{
    registrationRequests().push_back({QStringLiteral("unregister"), path, QString(), QString()});
}

void RegisterComponent(const QString& path)
{
    registrationRequests().push_back({QStringLiteral("register"), path, QString(), QString()});
}

void RegisterAssembly(const QString& framework, const QString& assembly, const QString& typeLibrary)
{
    registrationRequests().push_back({QStringLiteral("register assembly"), assembly, typeLibrary, framework});
}

QString ProcessorAddressWidth()
{
    return QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64")) ? QStringLiteral("64")
                                                                             : QStringLiteral("32");
}

std::function<bool(const QString& version)>& FrameworkProbe()
{
    static std::function<bool(const QString&)> probe;
    return probe;
}

} // namespace qb::packrun
