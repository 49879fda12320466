#include "core/mUnzip.h"

#include "core/cUnzip.h"
#include "core/mZip.h"
#include "platform/types/Error.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qb {

namespace {

cUnzip* g_running = nullptr;
bool g_refused = false;

// The engine's result codes.
constexpr std::int32_t UnzipOk = 0;
constexpr std::int32_t UnzipWarning = 1;
constexpr std::int32_t UnzipError = 2;
constexpr std::int32_t UnzipNoArchive = 9;
constexpr std::int32_t UnzipNoMatch = 11;
constexpr std::int32_t UnzipCancelled = 80;
constexpr std::int32_t UnzipBadPassword = 82;

constexpr qsizetype MaxNames = 1023;
constexpr std::int32_t PasswordBufferSize = 256;
constexpr int PasswordTries = 3;

void say(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    UnzipPrintCallback(bytes.constData(), static_cast<std::uint32_t>(bytes.size()));
}

QString methodName(zip_uint16_t method)
{
    switch (method) {
    case ZIP_CM_STORE: return QStringLiteral("Stored");
    case ZIP_CM_DEFLATE: return QStringLiteral("Deflated");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_BZIP2: return QStringLiteral("BZip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    default: return QStringLiteral("Unk:%1").arg(method, 3, 10, QLatin1Char('0'));
    }
}

// The percentage saved. A damaged size can make it any number; an entry grown tenfold is no
// compression worth telling apart, so the ratio stops at -999 (and converts to an int safely).
constexpr double LeastFactor = -999.0;

std::int32_t compressionFactor(zip_uint64_t size, zip_uint64_t packed)
{
    if (size == 0)
        return 0;
    const double saved = (static_cast<double>(size) - static_cast<double>(packed)) * 100.0 / static_cast<double>(size);
    return static_cast<std::int32_t>(std::clamp(saved + (saved < 0 ? -0.5 : 0.5), LeastFactor, 100.0));
}

std::int32_t clamp32(zip_uint64_t v)
{
    return static_cast<std::int32_t>(std::min<zip_uint64_t>(v, 0x7fffffff));
}

std::vector<QRegularExpression> patterns(const QStringList& names, bool caseSensitive)
{
    std::vector<QRegularExpression> out;
    for (const QString& n : names) {
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(n));
        if (!caseSensitive)
            re.setPatternOptions(re.patternOptions() | QRegularExpression::CaseInsensitiveOption);
        out.push_back(re);
    }
    return out;
}

bool matchesAny(const std::vector<QRegularExpression>& res, const QString& name)
{
    return std::any_of(res.begin(), res.end(), [&](const QRegularExpression& re) { return re.match(name).hasMatch(); });
}

// The entry's path below the extraction folder, or "" for an entry that would land outside it
// (an absolute path or a ".." part): archives come from outside and are not trusted.
QString safeRelativePath(const QString& entryName)
{
    QString p = entryName;
    p.replace(u'\\', u'/');
    if (p.startsWith(u'/') || (p.size() >= 2 && p.at(1) == u':'))
        return QString();
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& part : parts) {
        if (part == u"..")
            return QString();
        if (part != u".")
            kept.append(part);
    }
    return kept.join(u'/');
}

class Run {
public:
    Run(UnzipOptions& o, zip_t* za) : m_o(o), m_za(za) {}
    ~Run() { std::memset(m_password, 0, sizeof m_password); }

    std::int32_t list()
    {
        const zip_int64_t count = zip_get_num_entries(m_za, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(m_za, static_cast<zip_uint64_t>(i), 0, &st) != 0)
                continue;
            const QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.mtime));
            const QDate d = when.date();
            const QTime t = when.time();
            const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
            const QByteArray method = methodName(st.comp_method).toLocal8Bit();
            UnzipEntryCallback(st.size, st.comp_size, compressionFactor(st.size, st.comp_size), d.month(), d.day(),
                               d.year(), t.hour(), t.minute(), ' ', st.name, method.constData(), st.crc,
                               encrypted ? 'E' : ' ');
        }
        return UnzipOk;
    }

    std::int32_t extract(const QStringList& include, const QStringList& exclude)
    {
        const bool caseSensitive = m_o.C_flag != 0;
        const auto inc = patterns(include, caseSensitive);
        const auto exc = patterns(exclude, caseSensitive);
        const QString root = m_o.lpszExtractDir.isEmpty() ? QDir::currentPath() : m_o.lpszExtractDir;
        std::int32_t result = UnzipOk;
        bool anyMatched = false;
        const zip_int64_t count = zip_get_num_entries(m_za, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            const char* raw = zip_get_name(m_za, index, 0);
            if (!raw)
                continue;
            const QString name = QString::fromUtf8(raw);
            if ((!inc.empty() && !matchesAny(inc, name)) || matchesAny(exc, name))
                continue;
            anyMatched = true;
            const QByteArray shown = name.toLocal8Bit();
            if (UnzipServiceCallback(shown.constData(), static_cast<std::uint32_t>(shown.size() + 1)) != 0)
                return UnzipCancelled;
            result = std::max(result, extractOne(index, name, root));
        }
        if (!inc.empty() && !anyMatched) {
            if (m_o.fQuiet < 2)
                say(QStringLiteral("caution: filename not matched:  %1").arg(include.join(u' ')));
            return UnzipNoMatch;
        }
        return result;
    }

private:
    bool loud() const { return m_o.fQuiet == 0; }

    std::int32_t extractOne(zip_uint64_t index, const QString& name, const QString& root)
    {
        QString rel = safeRelativePath(name);
        if (rel.isEmpty() && !name.isEmpty() && name != u"/" && name != u"./") {
            if (m_o.fQuiet < 2)
                say(QStringLiteral("warning:  skipped \"%1\": the path leaves the extraction folder").arg(name));
            return UnzipWarning;
        }
        const bool isFolder = name.endsWith(u'/');
        if (m_o.ndflag == 0) {
            if (isFolder)
                return UnzipOk;
            rel = QFileInfo(rel).fileName();
        }
        if (m_o.SpaceToUnderscore != 0)
            rel.replace(u' ', u'_');
        if (rel.isEmpty())
            return UnzipOk;
        const QString target = QDir(root).filePath(rel);
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(m_za, index, 0, &st);

        if (isFolder) {
            if (m_o.ntflag == 0) {
                if (!QDir().mkpath(target))
                    return UnzipError;
                if (loud())
                    say(QStringLiteral("   creating: %1").arg(name));
            }
            return UnzipOk;
        }
        if (m_o.ntflag == 0 && QFileInfo::exists(target)) {
            if (m_o.ExtractOnlyNewer != 0
                && QFileInfo(target).lastModified().toSecsSinceEpoch() + 1 >= static_cast<qint64>(st.mtime))
                return UnzipOk;
            if (!mayReplace(target))
                return UnzipOk;
        }

        // Packed data longer than the archive itself: the entry's sizes were damaged.
        if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > static_cast<zip_uint64_t>(QFileInfo(m_o.lpszZipFN).size()))
            return damaged(name);
        zip_file_t* file = open(index, name, st);
        if (!file)
            return m_noPassword ? UnzipBadPassword : UnzipError;
        QByteArray data;
        QSaveFile out(target);
        const bool buffer = m_o.ntflag != 0 || m_o.naflag != 0;
        if (!buffer) {
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!out.open(QIODevice::WriteOnly)) {
                zip_fclose(file);
                if (m_o.fQuiet < 2)
                    say(QStringLiteral("error:  cannot create %1").arg(target));
                return UnzipError;
            }
        }
        char chunk[65536];
        zip_int64_t n = 0;
        zip_uint64_t total = 0;
        bool failed = false;
        while ((n = zip_fread(file, chunk, sizeof chunk)) > 0) {
            total += static_cast<zip_uint64_t>(n);
            if (buffer)
                data.append(chunk, static_cast<qsizetype>(n));
            else if (out.write(chunk, n) != n)
                failed = true;
        }
        // The engine stops where the stored sizes disagree with the data (ZIP_ER_INCONS), or it
        // runs out of data before the stated size.
        bool inconsistent = false;
        if (n < 0) {
            failed = true;
            inconsistent = zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_INCONS;
        }
        zip_fclose(file);
        if (inconsistent || (!failed && (st.valid & ZIP_STAT_SIZE) && total != st.size)) {
            out.cancelWriting();
            return damaged(name);
        }
        if (failed) {
            out.cancelWriting();
            if (m_o.fQuiet < 2)
                say(QStringLiteral("error:  bad data in %1").arg(name));
            return UnzipError;
        }
        if (m_o.ntflag != 0) {
            if (loud())
                say(QStringLiteral("    testing: %1   OK").arg(name));
            return UnzipOk;
        }
        if (buffer) {
            if (!data.contains('\0')) {
                data.replace("\r\n", "\n");
                data.replace("\n", "\r\n");
            }
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
                out.cancelWriting();
                return UnzipError;
            }
        }
        if (!out.commit())
            return UnzipError;
        QFile written(target);
        if (written.open(QIODevice::ReadWrite))
            written.setFileTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.mtime)),
                                QFileDevice::FileModificationTime);
        if (loud())
            say(QStringLiteral("%1: %2").arg(st.comp_method == ZIP_CM_STORE ? QStringLiteral(" extracting")
                                                                            : QStringLiteral("  inflating"),
                                              QDir::cleanPath(target)));
        return UnzipOk;
    }

    std::int32_t damaged(const QString& name)
    {
        if (m_o.fQuiet < 2)
            say(QStringLiteral("error:  the archive is damaged: the sizes of %1 disagree").arg(name));
        return UnzipError;
    }

    bool mayReplace(const QString& target)
    {
        if (m_o.noflag != 0)
            return true;
        if (m_replaceNone || m_o.PromptToOverwrite == 0)
            return false;
        const QByteArray shown = target.toLocal8Bit();
        switch (UnzipReplaceCallback(shown.constData())) {
        case replace::Yes: return true;
        case replace::All: m_o.noflag = 1; return true;
        case replace::None: m_replaceNone = true; return false;
        default: return false;
        }
    }

    zip_file_t* open(zip_uint64_t index, const QString& name, const zip_stat_t& st)
    {
        m_noPassword = false;
        const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        if (!encrypted)
            return zip_fopen_index(m_za, index, 0);
        const QByteArray shown = name.toLocal8Bit();
        for (int attempt = 0; attempt < PasswordTries; ++attempt) {
            if (!m_havePassword) {
                if (UnzipPasswordCallback(m_password, PasswordBufferSize, "Enter password: ", shown.constData()) != 0)
                    break;
                m_havePassword = true;
            }
            if (zip_file_t* f = zip_fopen_index_encrypted(m_za, index, 0, m_password))
                return f;
            // A wrong password: forget it and ask again.
            std::memset(m_password, 0, sizeof m_password);
            m_havePassword = false;
        }
        m_noPassword = true;
        if (m_o.fQuiet < 2)
            say(QStringLiteral("   skipping: %1  incorrect password").arg(name));
        return nullptr;
    }

    UnzipOptions& m_o;
    zip_t* m_za;
    char m_password[PasswordBufferSize] = {};
    bool m_havePassword = false;
    bool m_noPassword = false;
    bool m_replaceNone = false;
};

} // namespace

cUnzip*& RunningUnzip()
{
    return g_running;
}

bool& UnzipPasswordRefused()
{
    return g_refused;
}

std::int32_t RunUnzip(cUnzip& unzip, UnzipOptions& options, const QStringList& include, const QStringList& exclude)
{
    g_running = &unzip;
    struct Release {
        ~Release() { g_running = nullptr; }
    } release;
    try {
        if (include.size() > MaxNames || exclude.size() > MaxNames)
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        g_refused = false;
        int error = 0;
        zip_t* za = zip_open(QFile::encodeName(options.lpszZipFN).constData(), ZIP_RDONLY, &error);
        if (!za) {
            if (options.fQuiet < 2)
                say(QStringLiteral("error:  cannot find or open %1").arg(options.lpszZipFN));
            return UnzipNoArchive;
        }
        std::int32_t result = UnzipOk;
        {
            Run run(options, za);
            result = options.nvflag != 0 ? run.list() : run.extract(include, exclude);
        }
        zip_discard(za);
        return result;
    } catch (const Error& e) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        throw Error(e.number(), e.description(), program + QStringLiteral(".RunUnzip"));
    }
}

std::int32_t UnzipPrintCallback(const char* text, std::uint32_t length)
{
    if (!text || length < 2 || length > 1023)
        return 0;
    QString line = QString::fromLocal8Bit(text, static_cast<qsizetype>(length));
    line.replace(u'/', u'\\');
    if (g_running)
        g_running->raiseProgress(1, line);
    return 0;
}

std::int32_t UnzipReplaceCallback(const char* fileName)
{
    std::int32_t response = replace::No;
    QString name = QString::fromLocal8Bit(fileName ? fileName : "");
    name.replace(u'/', u'\\');
    if (g_running)
        g_running->raiseOverwritePrompt(name, response);
    return response;
}

std::int32_t UnzipPasswordCallback(char* buffer, std::int32_t bufferSize, const char*, const char*)
{
    cUnzip* running = g_running;
    return AnswerPasswordRequest(g_refused, [running](QString& p, bool& c) {
        if (running)
            running->raisePasswordRequest(p, c);
    }, buffer, bufferSize);
}

QString ToBackslashPath(const QString& path)
{
    return QString(path).replace(u'/', u'\\');
}

void SplitEntryPath(const QString& path, QString& folder, QString& fileName)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) {
        folder.clear();
        fileName = path;
        return;
    }
    folder = ToBackslashPath(path.left(slash));
    fileName = path.mid(slash + 1);
}

void UnzipEntryCallback(std::uint64_t, std::uint64_t compressedSize, std::int32_t factor, std::int32_t month,
                        std::int32_t day, std::int32_t year, std::int32_t hour, std::int32_t minute, char,
                        const char* entryPath, const char* method, std::uint32_t crc, char encryptionFlag)
{
    UnzipEntry e;
    SplitEntryPath(QString::fromLocal8Bit(entryPath ? entryPath : ""), e.folder, e.fileName);
    if (e.fileName.isEmpty() || !g_running)
        return;
    e.size = clamp32(compressedSize);
    e.factor = factor;
    e.method = QString::fromLocal8Bit(method ? method : "");
    e.date = DateTime::fromDate(QDate(year, month, day), QTime(hour, minute));
    e.crc = static_cast<std::int32_t>(crc);
    e.encrypted = (static_cast<unsigned char>(encryptionFlag) & 0x40u) != 0;
    e.selected = true;
    g_running->addEntry(std::move(e));
}

std::int32_t UnzipServiceCallback(const char* entryName, std::uint32_t number)
{
    if (!entryName || number < 2 || number > 1023)
        return 0;
    QString name = QString::fromLocal8Bit(entryName, static_cast<qsizetype>(strnlen(entryName, number)));
    name.replace(u'/', u'\\');
    bool cancel = false;
    if (g_running)
        g_running->raiseCancel(name, cancel);
    return cancel ? 1 : 0;
}

} // namespace qb
