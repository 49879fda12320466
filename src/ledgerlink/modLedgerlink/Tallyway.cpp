/*
 * Launches a companion program without waiting for it. Start prefers an installed starter and
 * falls back to startProgram; a false result from either ends in a log line, not an exception.
 */
#include "ledgerlink/modLedgerlink/Tallyway.h"

#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/system/Process.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

TallywayStarter& starter()
{
    static TallywayStarter s;
    return s;
}

// An empty std::function tests as false in Start, which is what brings startProgram back into use.
const globals::ResetRegistrar reset([] { starter() = {}; });

bool startProgram(const QString& program, const QString& folder)
{
    // QFileInfo also reports false for a file that does not exist, so this covers a missing
    // program as well.
    if (!QFileInfo(program).isExecutable())
        return false;
    return process::startDetached(program, folder);
}

} // namespace

void setTallywayStarter(TallywayStarter s)
{
    starter() = std::move(s);
}

void XeroAppStartHelper::Start()
{
    const QString folder = programFolder();
    const QString program = QDir(folder).filePath(u"Tallyway"_s);
    const bool started = starter() ? starter()(program, folder) : startProgram(program, folder);
    if (!started)
        qInfo().noquote() << u"Tallyway was not started (not found in %1); its tasks wait in the store."_s.arg(folder);
}

void StartTallyway()
{
    XeroAppStartHelper().Start();
}

} // namespace qb::ledgerlink::lib
