#include "core/modGeneral/Printing.h"

#include "core/modStartUp.h"
#include "platform/system/Globals.h"

namespace qb {

namespace {

std::function<void(const QString&)>& documentOpener()
{
    static std::function<void(const QString&)> open;
    return open;
}

globals::ResetRegistrar resetDocumentOpener([] { documentOpener() = nullptr; });

} // namespace

QString TempReportPath()
{
    return TempFolder() + QStringLiteral("TempReport.html");
}

void OpenDocument(const QString& pathOrAddress)
{
    if (const auto& open = documentOpener())
        open(pathOrAddress);
}

void setDocumentOpener(std::function<void(const QString&)> open)
{
    documentOpener() = std::move(open);
}

} // namespace qb
