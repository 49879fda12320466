#include "packrun/WizardSteps.h"

#include "packrun/ComponentRegistration.h"
#include "packrun/UpdaterRun.h"
#include "platform/system/Process.h"
#include "platform/types/Error.h"

#include <QFile>

namespace qb::packrun {

QString FindMissingFramework()
{
    static const std::pair<const char*, const char*> kFrameworks[] = {
        {"2.0", ".NET Framework 2.0 "}, {"3.5", ".NET Framework 3.5 "}, {"4.0", ".NET Framework 4.0 Full "}};
    for (const auto& [version, name] : kFrameworks) {
        const bool present = FrameworkProbe() ? FrameworkProbe()(QLatin1String(version)) : true;
        if (!present)
            return QLatin1String(name) + QStringLiteral("could not be found on this computer. Please download ")
                + QStringLiteral("the required .NET Framework package or contact Kestra Support for assistance.");
    }
    return QString();
}

void StartCleanupBatch()
{
    const QString folder = updater().tempFolder.isEmpty() ? GetTempFolder() : updater().tempFolder;
    updater().tempFilePath = folder + QStringLiteral("del.bat");
    // A shell script under the batch file's name: it runs in the temporary folder, retries until
    // the package copy is gone, then removes itself.
    {
        QFile script(updater().tempFilePath);
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(err::PermissionDenied, QStringLiteral("Permission denied"), updater().tempFilePath);
        script.write("#!/bin/sh\n"
                     "while [ -e gData.tmp ]; do\n"
                     "  rm -f gData.tmp || sleep 1\n"
                     "done\n"
                     "rm -f del.bat\n");
    }
    if (!process::startDetached(QStringLiteral("/bin/sh"), folder, {QStringLiteral("del.bat")}))
        throw Error(err::FileNotFound, QStringLiteral("File not found"), QStringLiteral("/bin/sh"));
}

void ClearPackage()
{
    updater().package = UpdatePackage{};
    updater().tempFilePath.clear();
}

void LeaveUpdater()
{
    try {
        StartCleanupBatch();
    } catch (const Error&) {
        // The updater ends whatever the clean-up did.
    }
    ClearPackage();
    EndUpdater();
}

} // namespace qb::packrun
