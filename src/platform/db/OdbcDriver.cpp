/*
 * Talks to SQL Server through unixODBC and FreeTDS, and converts parameters and rows between
 * ODBC's forms and the program's own value types. A stored ADO connection string is rewritten for
 * ODBC, connected, and wrapped as a general connection. One session holds the ODBC handles and is
 * shared by the driver and its statements, so closing the driver can free a statement's handle
 * while the statement object lives on. The connection carries one unread result at a time, so
 * whatever runs next first pulls the waiting rows into memory. A checked ODBC failure becomes an
 * error with ADO's number and the password masked.
 */
#include "platform/db/OdbcDriver.h"

#include "platform/db/DbError.h"
#include "platform/db/OdbcTimestamp.h"

#include <sql.h>
#include <sqlext.h>

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <vector>

// wide() and fromWide() reinterpret pointers between the two types without converting, so a wider
// SQLWCHAR would garble the text passed in either direction.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR must be UTF-16, as QString is");

namespace qb::db {

// Splits the milliseconds since the epoch into a whole day and a time within that day, then writes
// the time's milliseconds as nanoseconds, the unit of ODBC's fraction field: 250 ms becomes
// 250000000.
SQL_TIMESTAMP_STRUCT odbcTimestamp(const DateTime& d)
{
    constexpr qint64 msecsPerDay = 86400000;
    const qint64 msecs = d.toMsecs();
    qint64 day = msecs / msecsPerDay;
    qint64 ms = msecs % msecsPerDay;
    // C++ division rounds toward zero, so a moment before the epoch leaves a negative rest. For -1
    // ms, day 0 and rest -1 become day -1 and 86399999, the last millisecond of the day before.
    if (ms < 0) {
        ms += msecsPerDay;
        --day;
    }
    const QDate date = DateTime::epoch().addDays(day);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = static_cast<SQLSMALLINT>(date.year());
    ts.month = static_cast<SQLUSMALLINT>(date.month());
    ts.day = static_cast<SQLUSMALLINT>(date.day());
    ts.hour = static_cast<SQLUSMALLINT>(time.hour());
    ts.minute = static_cast<SQLUSMALLINT>(time.minute());
    ts.second = static_cast<SQLUSMALLINT>(time.second());
    ts.fraction = static_cast<SQLUINTEGER>(time.msec()) * 1000000u;
    return ts;
}

DateTime fromOdbcTimestamp(const SQL_TIMESTAMP_STRUCT& ts)
{
    const qint64 day = DateTime::epoch().daysTo(QDate(ts.year, ts.month, ts.day));
    const qint64 seconds = (static_cast<qint64>(ts.hour) * 60 + ts.minute) * 60 + ts.second;
    // Rounds nanoseconds to the nearest millisecond: 6666667 gives 7 where plain division would
    // give 6. A fraction of 999600000 gives 1000, which the sum below carries into the next
    // second.
    const qint64 ms = (static_cast<qint64>(ts.fraction) + 500000) / 1000000;
    return DateTime::fromMsecs((day * 86400 + seconds) * 1000 + ms);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Connection strings

struct Setting {
    QString key;        // trimmed, as written
    QString value;      // unquoted
    qsizetype valueFrom = 0;   // where the value's text lies in the source, quotes included
    qsizetype valueTo = 0;
};

// Reads "key=value;" pairs. Values may be quoted the ADO way ("..." or '...', the quote doubled
// inside) or braced the ODBC way ({...}, "}}" for one brace); blanks around keys and plain values
// do not count.
std::vector<Setting> readSettings(const QString& s)
{
    std::vector<Setting> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && (s[i] == u';' || s[i].isSpace()))
            ++i;
        if (i >= n)
            break;
        // The key ends at the first equals sign, so a value may hold more of them: "A=b=c" reads
        // as key A with value b=c.
        qsizetype eq = s.indexOf(u'=', i);
        qsizetype semi = s.indexOf(u';', i);
        if (eq < 0 || (semi >= 0 && semi < eq)) {   // a word with no value
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        Setting setting;
        setting.key = s.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && s[i] == u' ')
            ++i;
        setting.valueFrom = i;
        // Inside quotes or braces a semicolon belongs to the value. For PWD="a;b""c" the value
        // becomes a;b"c, while valueFrom and valueTo span the quoted text as written.
        if (i < n && (s[i] == u'"' || s[i] == u'\'' || s[i] == u'{')) {
            const QChar close = s[i] == u'{' ? QChar(u'}') : s[i];
            ++i;
            // A quote that is never closed takes the rest of the string as its value.
            while (i < n) {
                if (s[i] == close) {
                    if (i + 1 < n && s[i + 1] == close) {
                        setting.value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                setting.value += s[i];
                ++i;
            }
            setting.valueTo = i;
            // Text between the closing quote and the next semicolon belongs to neither the value
            // nor its range.
            while (i < n && s[i] != u';')
                ++i;
        } else {
            qsizetype end = s.indexOf(u';', i);
            if (end < 0)
                end = n;
            setting.value = s.mid(i, end - i).trimmed();
            setting.valueTo = end;
            // Blanks after a plain value stay outside its range, so replacing the range leaves the
            // spacing of the string as it was.
            while (setting.valueTo > setting.valueFrom && s[setting.valueTo - 1] == u' ')
                --setting.valueTo;
            i = end;
        }
        out.push_back(std::move(setting));
    }
    return out;
}

bool isKey(const Setting& s, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (s.key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isPasswordKey(const Setting& s) { return isKey(s, {"Password", "PWD"}); }

// The last value given under any of the names (a later key overrides an earlier one).
const Setting* lookup(const std::vector<Setting>& settings, std::initializer_list<const char*> names)
{
    // The result points into the caller's vector and must not outlive it; null means that none of
    // the names occurs.
    const Setting* found = nullptr;
    for (const Setting& s : settings) {
        if (isKey(s, names))
            found = &s;
    }
    return found;
}

// Braces a value that the connection string's own syntax would otherwise cut or trim, doubling
// closing braces: a;b} becomes {a;b}}}, which readSettings reads back as a;b}.
QString odbcValue(const QString& value)
{
    const bool needsBraces = value.contains(u';') || value.contains(u'{') || value.contains(u'}')
        || value.startsWith(u' ') || value.endsWith(u' ');
    if (!needsBraces)
        return value;
    QString escaped = value;
    escaped.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

// ---------------------------------------------------------------------------------------------
// Wide text

const SQLWCHAR* wide(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }
// ODBC's prototypes take non-const pointers even for input text. The pointer belongs to the
// string, which must stay alive and unchanged during the call.
SQLWCHAR* mutableWide(const QString& s) { return const_cast<SQLWCHAR*>(wide(s)); }
// Copies the text, so the buffer may be reused afterwards. The length counts UTF-16 units, not
// bytes.
QString fromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString(reinterpret_cast<const QChar*>(text), length);
}

// SQL_NO_DATA does not count as success here; callers for whom it is a normal end test for it
// themselves.
bool succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

} // namespace

// Reads the ADO names of each setting and writes the FreeTDS ones. For "Data
// Source=tcp:.\SALES,1444" the prefix goes, the port becomes 1444 and the dot becomes localhost,
// giving Server=localhost\SALES;Port=1444. A plain "db1" gets port 1433.
QString odbcConnectionString(const QString& adoConnectionString)
{
    const std::vector<Setting> settings = readSettings(adoConnectionString);
    // A string that names a driver or a DSN is already in ODBC form and passes unchanged, so the
    // encryption default below is not added to it.
    if (lookup(settings, {"Driver", "DSN"}))
        return adoConnectionString;

    // An absent setting and an empty one both give an empty string; the settings below that must
    // tell the two apart call lookup directly.
    auto valueOf = [&](std::initializer_list<const char*> names) {
        const Setting* s = lookup(settings, names);
        return s ? s->value : QString();
    };

    QString server = valueOf({"Data Source", "Server", "Address", "Addr", "Network Address"});
    if (server.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive))
        server = server.mid(4);
    QString port;
    // SQL Server's notation puts the port after a comma. It is cut off before the instance name is
    // looked for, so that it does not end up in that name.
    if (qsizetype comma = server.indexOf(u','); comma >= 0) {
        port = server.mid(comma + 1).trimmed();
        server = server.left(comma).trimmed();
    }
    // A named instance finds its own port.
    const qsizetype slash = server.indexOf(u'\\');
    QString host = slash >= 0 ? server.left(slash) : server;
    if (host == QLatin1String("(local)") || host == QLatin1String("."))
        host = QStringLiteral("localhost");
    // Joins the translated host to the instance name again, backslash included.
    server = slash >= 0 ? host + server.mid(slash) : host;
    // The default port is filled in only without an instance name. With one, a port is sent only
    // if the string gave it.
    if (port.isEmpty() && slash < 0)
        port = QStringLiteral("1433");

    QString out = QStringLiteral("Driver=FreeTDS;Server=") + odbcValue(server) + u';';
    if (!port.isEmpty())
        out += QStringLiteral("Port=") + odbcValue(port) + u';';
    if (const Setting* db = lookup(settings, {"Initial Catalog", "Database"}))
        out += QStringLiteral("Database=") + odbcValue(db->value) + u';';
    if (const Setting* user = lookup(settings, {"User ID", "UID", "User"}))
        out += QStringLiteral("UID=") + odbcValue(user->value) + u';';
    if (const Setting* password = lookup(settings, {"Password", "PWD"}))
        out += QStringLiteral("PWD=") + odbcValue(password->value) + u';';
    out += QStringLiteral("TDS_Version=7.4;");
    // Credentials and data cross the network encrypted unless the stored string lowers it for a
    // server that cannot (ADO's own "Encrypt=No" or "Use Encryption for Data=False"): then the
    // connection is encrypted when the server offers it.
    const Setting* encrypt = lookup(settings, {"Encrypt", "Use Encryption for Data"});
    // Only these words lower the encryption. A missing setting, or a value outside this list,
    // keeps it required.
    static const QStringList lowered = {QStringLiteral("no"), QStringLiteral("false"), QStringLiteral("0"), QStringLiteral("optional")};
    out += encrypt && lowered.contains(encrypt->value.trimmed(), Qt::CaseInsensitive)
               ? QStringLiteral("Encryption=request;")
               : QStringLiteral("Encryption=require;");
    return out;
}

// Masks the password in place and leaves the other settings as written: "PWD={a;b};UID=x" becomes
// "PWD=***;UID=x". The range of the value covers its quotes or braces, so no part of them remains.
QString withoutPassword(const QString& connectionString)
{
    QString out = connectionString;
    std::vector<Setting> settings = readSettings(connectionString);
    // From the end, so that earlier positions stay valid.
    for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
        if (isPasswordKey(*it))
            out.replace(it->valueFrom, it->valueTo - it->valueFrom, QStringLiteral("***"));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

namespace {

// One record of what the driver reports: the five-character SQLSTATE, the server's own error
// number and the text.
struct Diagnostic {
    QString state;
    SQLINTEGER native = 0;
    QString message;
};

// Must run before the next ODBC call on the same handle, since that call discards the handle's
// records. A null handle gives an empty list.
std::vector<Diagnostic> diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::vector<Diagnostic> out;
    if (!handle)
        return out;
    // ODBC numbers the records from 1; the loop reads up to 19 and stops at the first number that
    // has none.
    for (SQLSMALLINT rec = 1; rec < 20; ++rec) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, rec, state, &native, message,
                                      static_cast<SQLSMALLINT>(std::size(message)), &length);
        if (!succeeded(rc))
            break;
        // For a message longer than the buffer ODBC reports the full length, so the length is held
        // to the 1023 characters that were stored.
        length = std::clamp<SQLSMALLINT>(length, 0, static_cast<SQLSMALLINT>(std::size(message) - 1));
        out.push_back({fromWide(state, 5), native, fromWide(message, length)});
    }
    return out;
}

// ADO's number for what the server or the driver reported.
std::int32_t adoNumber(const std::vector<Diagnostic>& diags)
{
    // A login failure is sought in the whole list first, because it may come along with a
    // broken-connection record: 08001 followed by 28000 still gives AdoAuthentication.
    for (const Diagnostic& d : diags) {
        if (d.state == QLatin1String("28000") || d.native == 18456)   // login failed
            return err::AdoAuthentication;
    }
    for (const Diagnostic& d : diags) {
        if (d.state.startsWith(QLatin1String("08")))
            return err::AdoFail;
    }
    // Only the first record decides about a syntax error. Class 42 also covers missing tables and
    // columns, such as 42S02, and 37 is the older ODBC 2 class. An empty list falls through to
    // AdoFail.
    if (!diags.empty()) {
        const QString& state = diags.front().state;
        if (state.startsWith(QLatin1String("42")) || state.startsWith(QLatin1String("37")))
            return err::AdoSyntax;
    }
    return err::AdoFail;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Session: the handles of one connection, shared with its statements

class OdbcStatement;

// The driver and each statement hold this through a shared pointer, so it stays in memory until
// the last of them is gone, even though the handles in it may have been freed long before.
struct OdbcDriver::Session {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    bool inTransaction = false;
    QString password;                        // only to keep it out of error texts
    // Not owned: a statement enters itself when constructed and leaves in its destructor, so the
    // pointers here refer to living objects.
    std::set<OdbcStatement*> statements;
    OdbcStatement* streaming = nullptr;      // its rows are still on the wire

    // Also cleans up a connection attempt that failed halfway, since disconnect skips the handles
    // that were not yet allocated.
    ~Session() { disconnect(); }

    // Joins the distinct messages of the handle into one description; the fallback serves when the
    // driver gave no text.
    Error error(SQLSMALLINT handleType, SQLHANDLE handle, const QString& fallback) const
    {
        const std::vector<Diagnostic> diags = diagnostics(handleType, handle);
        QStringList texts;
        for (const Diagnostic& d : diags) {
            if (!d.message.isEmpty() && !texts.contains(d.message))
                texts.push_back(d.message);
        }
        QString description = texts.isEmpty() ? fallback : texts.join(QStringLiteral(" "));
        // The test matters: replacing an empty string would put the asterisks between the
        // characters of the message.
        if (!password.isEmpty())
            description.replace(password, QStringLiteral("***"));
        return dbError(adoNumber(diags), description);
    }

    // Lets SQL_NO_DATA through, because it is the normal end of rows and results; a caller that
    // must act on it has to look at the code itself.
    void check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, const char* what) const
    {
        if (!succeeded(rc) && rc != SQL_NO_DATA)
            throw error(handleType, handle, QString::fromLatin1(what));
    }

    void requireOpen() const
    {
        if (!connected)
            throw objectClosed();
    }

    // FreeTDS serves one result at a time on a connection: before anything else runs, the rows
    // still waiting are read into memory.
    void releaseWire();
    // This and releaseWire call members of OdbcStatement, so both are defined after that class.
    void disconnect();

    // The caller owns the handle it gets. The waiting rows are read first, since the new statement
    // could not run while they are on the wire.
    SQLHSTMT newStatement()
    {
        requireOpen();
        releaseWire();
        SQLHSTMT h = SQL_NULL_HSTMT;
        check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h), SQL_HANDLE_DBC, dbc, "Cannot allocate a statement.");
        return h;
    }
};

namespace {

// Parameter values in the form ODBC binds, alive until the statement has run.
struct ParameterBuffer {
    std::vector<char> data;
    // The length of the data in bytes, or SQL_NULL_DATA. The driver reads it through its address
    // when the statement executes, not when it is bound.
    SQLLEN indicator = 0;
};

// Callers name T explicitly where the value's own type might differ in width from the C type that
// they announce to ODBC.
template <class T> void store(ParameterBuffer& b, const T& value)
{
    b.data.resize(sizeof(T));
    std::memcpy(b.data.data(), &value, sizeof(T));
    b.indicator = sizeof(T);
}

// Binding hands the driver the addresses of the data and of the indicator. A deque does not move
// its elements when it grows at the end; in a vector, the indicators bound earlier would be left
// behind at stale addresses.
void bindParameters(const OdbcDriver::Session& session, SQLHSTMT h, const QList<Variant>& params,
                    std::deque<ParameterBuffer>& buffers)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const Variant& v = params[i];
        ParameterBuffer& b = buffers.emplace_back();
        // These defaults describe a string. Null and Empty keep them too and go as a null NVARCHAR
        // of one character.
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLSMALLINT sqlType = SQL_WVARCHAR;
        SQLULEN size = 1;
        SQLSMALLINT digits = 0;
        switch (v.type()) {
        case VarType::Empty:
        case VarType::Null:
            b.data.assign(2, 0);
            b.indicator = SQL_NULL_DATA;
            break;
        case VarType::Boolean:
            store<unsigned char>(b, v.toBool() ? 1 : 0);
            cType = SQL_C_BIT;
            sqlType = SQL_BIT;
            break;
        case VarType::Byte:
            store<unsigned char>(b, *v.get<std::uint8_t>());
            cType = SQL_C_UTINYINT;
            sqlType = SQL_TINYINT;
            break;
        case VarType::Integer:
            store<SQLSMALLINT>(b, v.toInt16());
            cType = SQL_C_SSHORT;
            sqlType = SQL_SMALLINT;
            break;
        case VarType::Long:
            store<SQLINTEGER>(b, v.toInt32());
            cType = SQL_C_SLONG;
            sqlType = SQL_INTEGER;
            break;
        case VarType::LongLong:
            store<SQLBIGINT>(b, v.toInt64());
            cType = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
            break;
        case VarType::Single:
        case VarType::Double:
            // A Single goes as a double, which holds its value exactly.
            store<double>(b, v.toDouble());
            cType = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            size = 15;
            break;
        case VarType::Currency: {
            // Sent as decimal text, so that no binary fraction rounds it. Nineteen digits, four of
            // them after the point, cover SQL Server's money up to 922337203685477.5807.
            const QByteArray text = v.toCurrency().toString().toLatin1();
            b.data.assign(text.begin(), text.end());
            b.indicator = static_cast<SQLLEN>(text.size());
            cType = SQL_C_CHAR;
            sqlType = SQL_DECIMAL;
            size = 19;
            digits = 4;
            break;
        }
        case VarType::Date: {
            store(b, odbcTimestamp(v.toDate()));
            cType = SQL_C_TYPE_TIMESTAMP;
            sqlType = SQL_TYPE_TIMESTAMP;
            // ODBC counts a timestamp's size in characters: 20 up to and including the point, plus
            // the 3 digits of the milliseconds.
            size = 23;
            digits = 3;
            break;
        }
        case VarType::String: {
            const QString& text = *v.get<QString>();
            const char* bytes = reinterpret_cast<const char*>(text.utf16());
            // Buffer and indicator count bytes, while the column size counts UTF-16 units: "abc"
            // gives 6 bytes and size 3. An empty string has indicator 0, but keeps a 2-byte buffer
            // and size 1 so that neither pointer nor size is zero.
            b.data.assign(bytes, bytes + text.size() * 2);
            b.data.resize(std::max<std::size_t>(b.data.size(), 2));
            b.indicator = static_cast<SQLLEN>(text.size() * 2);
            size = static_cast<SQLULEN>(std::max<qsizetype>(text.size(), 1));
            // NVARCHAR(n) ends at 4000 characters, so longer text is declared as the long type.
            sqlType = text.size() > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            break;
        }
        case VarType::ByteArray: {
            const QByteArray& bytes = *v.get<QByteArray>();
            b.data.assign(bytes.begin(), bytes.end());
            // Empty data still gets one byte of buffer, for the same reason as an empty string;
            // the indicator keeps the true length of 0. VARBINARY(n) ends at 8000 bytes.
            b.data.resize(std::max<std::size_t>(b.data.size(), 1));
            b.indicator = static_cast<SQLLEN>(bytes.size());
            cType = SQL_C_BINARY;
            size = static_cast<SQLULEN>(std::max<qsizetype>(bytes.size(), 1));
            sqlType = bytes.size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
            break;
        }
        case VarType::Object:
            // An object has no SQL form; the error leaves before the statement is executed.
            throw Error::typeMismatch(QStringLiteral("OdbcDriver"));
        }
        SQLRETURN rc = SQLBindParameter(h, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, cType, sqlType, size,
                                        digits, b.data.data(), static_cast<SQLLEN>(b.data.size()), &b.indicator);
        session.check(rc, SQL_HANDLE_STMT, h, "A parameter cannot be bound.");
    }
}

// Runs text on a statement handle, with its parameters.
SQLRETURN run(const OdbcDriver::Session& session, SQLHSTMT h, const QString& sql, const QList<Variant>& params)
{
    // Text without parameters runs directly; with parameters it is prepared, bound and executed.
    // SQL_NO_DATA is returned rather than raised, since ODBC 3 reports an UPDATE or DELETE that
    // touched no row that way.
    SQLRETURN rc;
    if (params.isEmpty()) {
        rc = SQLExecDirectW(h, mutableWide(sql), SQL_NTS);
    } else {
        session.check(SQLPrepareW(h, mutableWide(sql), SQL_NTS), SQL_HANDLE_STMT, h, "The statement cannot be prepared.");
        std::deque<ParameterBuffer> buffers;
        bindParameters(session, h, params, buffers);
        rc = SQLExecute(h);
        // The handle goes on to serve the results while the buffers die at the end of this block,
        // so the bound addresses are dropped first. On failure the diagnostics are read instead,
        // before another call can clear them.
        if (succeeded(rc) || rc == SQL_NO_DATA)
            SQLFreeStmt(h, SQL_RESET_PARAMS);
        else
            session.check(rc, SQL_HANDLE_STMT, h, "The statement failed.");
        return rc;
    }
    session.check(rc, SQL_HANDLE_STMT, h, "The statement failed.");
    return rc;
}

// Money columns arrive with the SQL type of a decimal, so only the type's name tells them apart.
bool isMoney(const QString& typeName)
{
    return typeName.compare(QLatin1String("money"), Qt::CaseInsensitive) == 0
        || typeName.compare(QLatin1String("smallmoney"), Qt::CaseInsensitive) == 0;
}

// Picks the type that read() later goes by. A decimal column that is not money becomes a Double,
// so a decimal with more digits than a double holds is rounded.
DataType dataTypeOf(SQLSMALLINT sqlType, const QString& typeName)
{
    switch (sqlType) {
    case SQL_BIT: return DataType::Boolean;
    case SQL_TINYINT: return DataType::TinyInt;
    case SQL_SMALLINT: return DataType::SmallInt;
    case SQL_INTEGER: return DataType::Integer;
    case SQL_BIGINT: return DataType::BigInt;
    case SQL_REAL: return DataType::Single;
    case SQL_FLOAT:
    case SQL_DOUBLE: return DataType::Double;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return isMoney(typeName) ? DataType::Currency : DataType::Double;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATETIME:
    case -154:   // SQL Server's time(n)
    case -155:   // SQL Server's datetimeoffset
        return DataType::Date;
    case SQL_CHAR: return DataType::Char;
    case SQL_VARCHAR: return DataType::VarChar;
    case SQL_LONGVARCHAR: return DataType::LongVarChar;
    case SQL_WCHAR: return DataType::WChar;
    case SQL_WVARCHAR: return DataType::VarWChar;
    case SQL_WLONGVARCHAR: return DataType::LongVarWChar;
    case SQL_BINARY: return DataType::Binary;
    case SQL_VARBINARY: return DataType::VarBinary;
    case SQL_LONGVARBINARY: return DataType::LongVarBinary;
    default: return DataType::VarWChar;   // uniqueidentifier, sql_variant, xml: read as text
    }
}

// Serves the text attributes of a column. The call reports the length in bytes, hence the halving,
// and text beyond 255 characters is cut. A failure gives an empty string, which describe() takes
// as unknown.
QString columnText(SQLHSTMT h, SQLUSMALLINT col, SQLUSMALLINT field)
{
    SQLWCHAR buffer[256] = {};
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLColAttributeW(h, col, field, buffer, sizeof(buffer), &length, nullptr);
    if (!succeeded(rc))
        return QString();
    const qsizetype chars = std::clamp<qsizetype>(length / 2, 0, qsizetype(std::size(buffer)) - 1);
    return fromWide(buffer, chars);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Statement

class OdbcStatement final : public Statement {
public:
    // Takes over the handle at once, so that an error while the statement runs or starts still
    // frees it through the destructor. The session keeps this object's address, so the object must
    // not move.
    OdbcStatement(std::shared_ptr<OdbcDriver::Session> session, SQLHSTMT handle)
        : m_session(std::move(session)), m_handle(handle)
    {
        m_session->statements.insert(this);
    }

    // After a disconnect the handle is already gone and release() finds nothing left to free; the
    // session itself is still there through m_session.
    ~OdbcStatement() override
    {
        release();
        m_session->statements.erase(this);
    }

    // After the statement ran: finds its first result that has columns.
    void start()
    {
        // Results without columns, such as row counts, are passed over: for an UPDATE followed by
        // a SELECT, the first round sees 0 columns and the second describes the SELECT. With no
        // such result the statement has no columns and next() returns false.
        for (;;) {
            SQLSMALLINT count = 0;
            m_session->check(SQLNumResultCols(m_handle, &count), SQL_HANDLE_STMT, m_handle, "No result.");
            if (count > 0) {
                describe(count);
                m_onWire = true;
                // newStatement() has drained the previous reader before this handle existed, so no
                // other statement's unread rows are forgotten here.
                m_session->streaming = this;
                return;
            }
            SQLRETURN rc = SQLMoreResults(m_handle);
            if (rc == SQL_NO_DATA)
                break;
            m_session->check(rc, SQL_HANDLE_STMT, m_handle, "No result.");
        }
        endOfRows();
    }

    int columnCount() const override { return static_cast<int>(m_columns.size()); }

    const ColumnInfo& column(int index) const override
    {
        if (index < 0 || index >= columnCount())
            throw Error::invalidProcedureCall(QStringLiteral("OdbcDriver"));
        return m_columns[static_cast<std::size_t>(index)];
    }

    bool next() override
    {
        if (m_released)
            throw objectClosed();
        // Cleared before fetching, so that a fetch that throws leaves no current row.
        m_hasRow = false;
        // Buffered rows were read earlier than anything on the wire, so they come first and the
        // order of the result is kept.
        if (!m_buffered.empty()) {
            m_row = std::move(m_buffered.front());
            m_buffered.pop_front();
            m_hasRow = true;
        } else if (m_onWire) {
            m_hasRow = fetch(m_row);
        }
        return m_hasRow;
    }

    Variant value(int index) const override
    {
        if (m_released)
            throw objectClosed();
        if (!m_hasRow)
            throw noCurrentRecord();
        if (index < 0 || index >= m_row.size())
            throw Error::invalidProcedureCall(QStringLiteral("OdbcDriver"));
        return m_row[index];
    }

    // Reads the rows still on the wire into memory, so that the connection can run another statement.
    void drain()
    {
        // Fills a row of its own and leaves m_row alone, so the row the caller is standing on
        // stays readable while another statement runs. The loop ends when fetch() meets the end of
        // the rows and clears m_onWire.
        QList<Variant> row;
        while (m_onWire && fetch(row))
            m_buffered.push_back(std::move(row));
    }

    // The connection is closing: the handle goes, and reading fails from now on.
    void release()
    {
        // Both the session's disconnect and the destructor come here, so a second call must do
        // nothing. Rows still buffered are kept but can no longer be reached, because next() and
        // value() test m_released first.
        if (m_session->streaming == this)
            m_session->streaming = nullptr;
        if (m_handle != SQL_NULL_HSTMT) {
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
            m_handle = SQL_NULL_HSTMT;
        }
        m_onWire = false;
        m_released = true;
    }

private:
    void describe(SQLSMALLINT count)
    {
        m_columns.clear();
        m_sqlTypes.clear();
        for (SQLUSMALLINT col = 1; col <= static_cast<SQLUSMALLINT>(count); ++col) {
            SQLWCHAR name[256] = {};
            SQLSMALLINT nameLength = 0;
            SQLSMALLINT sqlType = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            m_session->check(SQLDescribeColW(m_handle, col, name, static_cast<SQLSMALLINT>(std::size(name)), &nameLength,
                                             &sqlType, &size, &digits, &nullable),
                             SQL_HANDLE_STMT, m_handle, "A column cannot be described.");
            ColumnInfo info;
            // ODBC reports the full length of a name even when it was cut to fit the buffer, so
            // the length is held to 255 characters.
            info.name = fromWide(name, std::clamp<qsizetype>(nameLength, 0, qsizetype(std::size(name)) - 1));
            info.declaredType = columnText(m_handle, col, SQL_DESC_TYPE_NAME);
            info.type = dataTypeOf(sqlType, info.declaredType);
            // definedSize has 32 bits and ODBC's size may have 64, so larger sizes stop at
            // 2147483647.
            info.definedSize = static_cast<std::int32_t>(std::min<SQLULEN>(size, 0x7fffffff));
            info.originTable = columnText(m_handle, col, SQL_DESC_BASE_TABLE_NAME);
            // The system's tables all lie in the default schema: the table's own name is enough.
            if (qsizetype dot = info.originTable.lastIndexOf(u'.'); dot >= 0)
                info.originTable = info.originTable.mid(dot + 1);
            info.originColumn = columnText(m_handle, col, SQL_DESC_BASE_COLUMN_NAME);
            // A computed column has no base table, and a column name alone would not lead back to
            // a row, so it is dropped as well.
            if (info.originTable.isEmpty())
                info.originColumn.clear();
            m_columns.push_back(std::move(info));
            // Kept beside the mapped type because dataTypeOf() merges dates and times into Date,
            // while read() must fetch a time differently.
            m_sqlTypes.push_back(sqlType);
        }
    }

    // Closing the cursor also discards later results of the same batch, so only the first result
    // with columns is read. The column descriptions stay.
    void endOfRows()
    {
        m_onWire = false;
        if (m_handle != SQL_NULL_HSTMT)
            SQLFreeStmt(m_handle, SQL_CLOSE);
        if (m_session->streaming == this)
            m_session->streaming = nullptr;
    }

    bool fetch(QList<Variant>& row)
    {
        SQLRETURN rc = SQLFetch(m_handle);
        if (rc == SQL_NO_DATA) {
            endOfRows();
            return false;
        }
        m_session->check(rc, SQL_HANDLE_STMT, m_handle, "A row cannot be read.");
        // drain() passes in a row whose contents were moved out, so it is emptied before it is
        // filled.
        row.clear();
        // Columns are read once each and from left to right, the order that ODBC drivers may
        // insist on for SQLGetData.
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            row.push_back(read(static_cast<SQLUSMALLINT>(i + 1), m_sqlTypes[i], m_columns[i]));
        return true;
    }

    // For Null it returns false and the caller's value is not to be used. T must match the size of
    // the C type.
    template <class T> bool getFixed(SQLUSMALLINT col, SQLSMALLINT cType, T& out)
    {
        SQLLEN indicator = 0;
        m_session->check(SQLGetData(m_handle, col, cType, &out, sizeof(T), &indicator), SQL_HANDLE_STMT, m_handle,
                         "A value cannot be read.");
        return indicator != SQL_NULL_DATA;
    }

    // Text and binary values arrive in pieces; false for Null.
    bool getLong(SQLUSMALLINT col, SQLSMALLINT cType, QByteArray& out)
    {
        out.clear();
        // ODBC ends each piece of text with a terminator inside the buffer, which leaves 8190
        // bytes for wide text, 8191 for narrow text and the full 8192 for binary.
        const SQLLEN terminator = cType == SQL_C_WCHAR ? 2 : (cType == SQL_C_CHAR ? 1 : 0);
        char buffer[8192];
        for (;;) {
            SQLLEN indicator = 0;
            SQLRETURN rc = SQLGetData(m_handle, col, cType, buffer, sizeof(buffer), &indicator);
            if (rc == SQL_NO_DATA)
                break;
            m_session->check(rc, SQL_HANDLE_STMT, m_handle, "A value cannot be read.");
            if (indicator == SQL_NULL_DATA)
                return false;
            const SQLLEN room = SQLLEN(sizeof(buffer)) - terminator;
            // The indicator tells what was left before this call. For 5000 wide characters it is
            // first 10000, so 8190 bytes are taken, then 1810, which fits and ends the loop.
            // SQL_NO_TOTAL means that the driver does not know the rest, so reading goes on.
            const bool more = indicator == SQL_NO_TOTAL || indicator > room;
            SQLLEN piece = more ? room : indicator;
            // Keeps a piece to whole UTF-16 units.
            if (terminator == 2)
                piece &= ~SQLLEN(1);
            out.append(buffer, static_cast<qsizetype>(piece));
            if (!more)
                break;
        }
        return true;
    }

    Variant read(SQLUSMALLINT col, SQLSMALLINT sqlType, const ColumnInfo& info)
    {
        switch (info.type) {
        case DataType::Boolean: {
            unsigned char v = 0;
            return getFixed(col, SQL_C_BIT, v) ? Variant(v != 0) : Variant::null();
        }
        case DataType::TinyInt: {
            unsigned char v = 0;
            return getFixed(col, SQL_C_UTINYINT, v) ? Variant(std::uint8_t(v)) : Variant::null();
        }
        case DataType::SmallInt: {
            SQLSMALLINT v = 0;
            return getFixed(col, SQL_C_SSHORT, v) ? Variant(std::int16_t(v)) : Variant::null();
        }
        case DataType::Integer: {
            SQLINTEGER v = 0;
            return getFixed(col, SQL_C_SLONG, v) ? Variant(std::int32_t(v)) : Variant::null();
        }
        case DataType::BigInt: {
            SQLBIGINT v = 0;
            return getFixed(col, SQL_C_SBIGINT, v) ? Variant(std::int64_t(v)) : Variant::null();
        }
        case DataType::Single: {
            float v = 0;
            return getFixed(col, SQL_C_FLOAT, v) ? Variant(v) : Variant::null();
        }
        case DataType::Double: {
            double v = 0;
            return getFixed(col, SQL_C_DOUBLE, v) ? Variant(v) : Variant::null();
        }
        case DataType::Currency: {
            // As text, so that the four decimals arrive exactly.
            QByteArray text;
            if (!getLong(col, SQL_C_CHAR, text))
                return Variant::null();
            if (std::optional<Currency> c = Currency::parseStored(QString::fromLatin1(text)))
                return Variant(*c);
            // Text that is no currency amount raises an error rather than passing for zero or
            // Null.
            throw Error::typeMismatch(QStringLiteral("OdbcDriver"));
        }
        case DataType::Date: {
            // ODBC's time structure has no fraction field, so a time(n) value loses the part below
            // a second.
            if (sqlType == SQL_TYPE_TIME || sqlType == -154) {
                SQL_TIME_STRUCT t{};
                if (!getFixed(col, SQL_C_TYPE_TIME, t))
                    return Variant::null();
                return Variant(DateTime::fromTime(QTime(t.hour, t.minute, t.second)));
            }
            SQL_TIMESTAMP_STRUCT ts{};
            if (!getFixed(col, SQL_C_TYPE_TIMESTAMP, ts))
                return Variant::null();
            return Variant(fromOdbcTimestamp(ts));
        }
        case DataType::Binary:
        case DataType::VarBinary:
        case DataType::LongVarBinary: {
            QByteArray bytes;
            return getLong(col, SQL_C_BINARY, bytes) ? Variant(bytes) : Variant::null();
        }
        default: {
            QByteArray bytes;
            if (!getLong(col, SQL_C_WCHAR, bytes))
                return Variant::null();
            // The bytes are UTF-16, two to a unit; this constructor copies them, so the local
            // buffer may go.
            return Variant(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
        }
        }
    }

    // Keeps the session's memory valid for this statement even when the driver object is destroyed
    // first.
    std::shared_ptr<OdbcDriver::Session> m_session;
    // Owned by this statement; null once release() has freed it.
    SQLHSTMT m_handle;
    std::vector<ColumnInfo> m_columns;
    std::vector<SQLSMALLINT> m_sqlTypes;
    std::deque<QList<Variant>> m_buffered;
    QList<Variant> m_row;
    bool m_hasRow = false;
    // True while the handle may still have rows to fetch; endOfRows() and release() clear it.
    bool m_onWire = false;
    bool m_released = false;
};

void OdbcDriver::Session::releaseWire()
{
    // Draining runs to the end of the rows, where endOfRows() resets this pointer, so nothing is
    // streaming afterwards unless a read fails.
    if (streaming)
        streaming->drain();
}

void OdbcDriver::Session::disconnect()
{
    // Statement handles belong to the connection and must go before it, as the connection must go
    // before the environment.
    for (OdbcStatement* s : std::set<OdbcStatement*>(statements))
        s->release();
    if (dbc != SQL_NULL_HDBC) {
        if (connected) {
            // ODBC refuses to disconnect while a transaction is open, so unfinished work is rolled
            // back first.
            if (inTransaction)
                SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
            SQLDisconnect(dbc);
        }
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        dbc = SQL_NULL_HDBC;
    }
    if (env != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        env = SQL_NULL_HENV;
    }
    // With the handles null and these flags cleared, a further call does nothing, so an explicit
    // close followed by the destructor is fine.
    connected = false;
    inTransaction = false;
}

// ---------------------------------------------------------------------------------------------
// Driver

namespace {

// The statement's first word, to know an INSERT.
bool isInsert(const QString& sql)
{
    // Skips leading blanks and opening parentheses, then wants INSERT as a whole word: " insert
    // into T" counts and "INSERTED" does not. A statement that opens with WITH or a comment does
    // not count either.
    qsizetype i = 0;
    while (i < sql.size() && (sql[i].isSpace() || sql[i] == u'('))
        ++i;
    return QStringView(sql).mid(i, 6).compare(QLatin1String("INSERT"), Qt::CaseInsensitive) == 0
        && (i + 6 >= sql.size() || !sql[i + 6].isLetterOrNumber());
}

// SCOPE_IDENTITY() only sees the batch it runs in, so it goes in the same batch as the INSERT.
QString withIdentityQuery(QString sql)
{
    // Trims the end so that the added query follows exactly one semicolon, whether or not the
    // statement came with its own.
    while (!sql.isEmpty() && (sql.back().isSpace() || sql.back() == u';'))
        sql.chop(1);
    return sql + QStringLiteral(";\nSELECT SCOPE_IDENTITY()");
}

} // namespace

std::unique_ptr<OdbcDriver> OdbcDriver::connect(const QString& odbcConnectionString)
{
    auto session = std::make_shared<Session>();
    // Noted before the first call that can fail, so that even the error of the login itself has
    // the password masked.
    for (const Setting& s : readSettings(odbcConnectionString)) {
        if (isPasswordKey(s))
            session->password = s.value;
    }
    // Without an environment there is no handle to ask for diagnostics, hence the fixed text.
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &session->env)))
        throw dbError(err::AdoFail, QStringLiteral("The ODBC driver manager cannot be loaded."));
    // ODBC wants the version declared before a connection is allocated. Version 3 also settles
    // which SQLSTATEs and date type codes the rest of this code meets.
    SQLSetEnvAttr(session->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    session->check(SQLAllocHandle(SQL_HANDLE_DBC, session->env, &session->dbc), SQL_HANDLE_ENV, session->env,
                   "Cannot allocate a connection.");
    // ADO's default connection timeout.
    SQLSetConnectAttr(session->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);

    SQLWCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    // SQL_DRIVER_NOPROMPT makes missing details an error instead of a dialog. The completed string
    // that comes back is not used.
    SQLRETURN rc = SQLDriverConnectW(session->dbc, nullptr, mutableWide(odbcConnectionString), SQL_NTS, completed,
                                     static_cast<SQLSMALLINT>(std::size(completed)), &completedLength,
                                     SQL_DRIVER_NOPROMPT);
    if (!succeeded(rc))
        throw session->error(SQL_HANDLE_DBC, session->dbc, QStringLiteral("The connection to SQL Server failed."));
    // Set only after the login succeeded, because disconnect() reads it to decide whether there is
    // a connection to end.
    session->connected = true;

    // Have the server name the base table and column behind every result column, so that an
    // updatable recordset can find its rows again (hidden key columns stay hidden). A server
    // that refuses only loses updatable sets over joins it cannot name.
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (succeeded(SQLAllocHandle(SQL_HANDLE_STMT, session->dbc, &h))) {
        SQLExecDirectW(h, mutableWide(QStringLiteral("SET NO_BROWSETABLE ON")), SQL_NTS);
        SQLFreeHandle(SQL_HANDLE_STMT, h);
    }

    // The data source as it can be shown: everything but the password.
    QStringList parts;
    for (const Setting& s : readSettings(odbcConnectionString)) {
        // Only these two keys are picked, so a string that names just a DSN gives an empty text.
        if (isKey(s, {"Server", "Database"}))
            parts.push_back(s.key + u'=' + s.value);
    }
    return std::unique_ptr<OdbcDriver>(new OdbcDriver(std::move(session), parts.join(u';')));
}

OdbcDriver::OdbcDriver(std::shared_ptr<Session> session, QString dataSource)
    : m_session(std::move(session)), m_dataSource(std::move(dataSource))
{
}

// Statements handed out earlier may outlive the driver, but closing releases their handles and
// reading from them then raises the closed-object error.
OdbcDriver::~OdbcDriver()
{
    close();
}

QString OdbcDriver::dataSource() const { return m_dataSource; }

bool OdbcDriver::isOpen() const { return m_session->connected; }

void OdbcDriver::close() { m_session->disconnect(); }

// Runs the statement at once, despite the name, and returns it positioned before its first row.
// The handle is wrapped before run(), so that a failure there or in start() frees it.
std::unique_ptr<Statement> OdbcDriver::prepare(const QString& sql, const QList<Variant>& params)
{
    SQLHSTMT h = m_session->newStatement();
    auto statement = std::make_unique<OdbcStatement>(m_session, h);
    run(*m_session, h, sql, params);
    statement->start();
    return statement;
}

// Returns the first row count that the batch reports. An INSERT also carries the identity query,
// whose answer is kept for lastInsertId().
std::int64_t OdbcDriver::execute(const QString& sql, const QList<Variant>& params)
{
    SQLHSTMT h = m_session->newStatement();
    // Frees the handle on each way out, including the errors thrown below. Nothing of this
    // statement outlives the call, so it needs no OdbcStatement.
    struct Free {
        SQLHSTMT h;
        ~Free() { SQLFreeHandle(SQL_HANDLE_STMT, h); }
    } freeOnExit{h};

    const bool insert = isInsert(sql);
    SQLRETURN rc = run(*m_session, h, insert ? withIdentityQuery(sql) : sql, params);

    // -1 means that no count has been seen yet, which differs from a count of 0.
    std::int64_t affected = -1;
    // For an INSERT of one row that gets identity 7, the first result has no columns and sets the
    // count to 1, the second has one column and sets the id to 7, and the return value is 1.
    for (;;) {
        SQLSMALLINT columns = 0;
        if (rc != SQL_NO_DATA)
            m_session->check(SQLNumResultCols(h, &columns), SQL_HANDLE_STMT, h, "No result.");
        if (columns == 0 && affected < 0) {
            SQLLEN count = 0;
            // The server may give no count, reported as -1, for instance under SET NOCOUNT ON;
            // affected then stays open for a later result. SQL_NO_DATA means that the statement
            // ran and touched no row.
            if (rc != SQL_NO_DATA && succeeded(SQLRowCount(h, &count)) && count >= 0)
                affected = count;
            else if (rc == SQL_NO_DATA)
                affected = 0;
        } else if (columns > 0 && insert) {
            SQLBIGINT id = 0;
            SQLLEN indicator = 0;
            // Null means that the INSERT produced no identity value. An id that fits 32 bits is
            // kept as such, and 2147483648 is the first to need 64. If the fetch fails, the
            // earlier id stays.
            if (succeeded(SQLFetch(h)) && succeeded(SQLGetData(h, 1, SQL_C_SBIGINT, &id, sizeof(id), &indicator))) {
                if (indicator == SQL_NULL_DATA)
                    m_lastInsertId = Variant::null();
                else if (id >= INT32_MIN && id <= INT32_MAX)
                    m_lastInsertId = Variant(std::int32_t(id));
                else
                    m_lastInsertId = Variant(std::int64_t(id));
            }
            SQLCloseCursor(h);
        }
        rc = SQLMoreResults(h);
        if (rc == SQL_NO_DATA)
            break;
        m_session->check(rc, SQL_HANDLE_STMT, h, "The statement failed.");
    }
    // A batch that never reported a count gives 0.
    return std::max<std::int64_t>(affected, 0);
}

// The identity from the latest INSERT that went through execute(); other statements, and an INSERT
// run through prepare(), leave it unchanged.
Variant OdbcDriver::lastInsertId() { return m_lastInsertId; }

// ODBC has no call to begin a transaction: with autocommit off, the next statement opens one. The
// waiting rows are read first, as for any other use of the connection.
void OdbcDriver::begin()
{
    m_session->requireOpen();
    m_session->releaseWire();
    m_session->check(SQLSetConnectAttr(m_session->dbc, SQL_ATTR_AUTOCOMMIT,
                                       reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
                     SQL_HANDLE_DBC, m_session->dbc, "A transaction cannot be started.");
    m_session->inTransaction = true;
}

void OdbcDriver::commit()
{
    m_session->requireOpen();
    m_session->releaseWire();
    m_session->check(SQLEndTran(SQL_HANDLE_DBC, m_session->dbc, SQL_COMMIT), SQL_HANDLE_DBC, m_session->dbc,
                     "The transaction cannot be committed.");
    // Reached only when the commit succeeded. After a failure the flag stays set, so that
    // disconnect() still rolls back.
    m_session->inTransaction = false;
    // Without this the next statement would silently open another transaction.
    SQLSetConnectAttr(m_session->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

// Ends the transaction as commit() does, only discarding the changes. Rows that a reader had not
// fetched yet were drained first and can still be read from memory.
void OdbcDriver::rollback()
{
    m_session->requireOpen();
    m_session->releaseWire();
    m_session->check(SQLEndTran(SQL_HANDLE_DBC, m_session->dbc, SQL_ROLLBACK), SQL_HANDLE_DBC, m_session->dbc,
                     "The transaction cannot be rolled back.");
    m_session->inTransaction = false;
    SQLSetConnectAttr(m_session->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

QStringList OdbcDriver::primaryKey(const QString& table)
{
    // Undoes quoteName(): [a]]b] becomes a]b. A name without brackets is only trimmed.
    auto unbracket = [](QString name) {
        name = name.trimmed();
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2).replace(QStringLiteral("]]"), QStringLiteral("]"));
        return name;
    };
    QString schema;
    QString name = table;
    qsizetype dot = table.lastIndexOf(u'.');
    // For [dbo].[a.b] the last opening bracket is at 6 with a dot before it, so the split is at 5
    // and gives dbo and a.b. For [a.b] alone there is no dot before the bracket and so no schema.
    if (table.endsWith(u']')) {   // a bracketed name may hold a dot of its own
        const qsizetype open = table.lastIndexOf(u'[');
        dot = open > 0 && table[open - 1] == u'.' ? open - 1 : -1;
    }
    if (dot >= 0) {
        schema = unbracket(table.left(dot));
        name = table.mid(dot + 1);
    }
    name = unbracket(name);

    SQLHSTMT h = m_session->newStatement();
    struct Free {
        SQLHSTMT h;
        ~Free() { SQLFreeHandle(SQL_HANDLE_STMT, h); }
    } freeOnExit{h};
    m_session->check(SQLPrimaryKeysW(h, nullptr, 0, schema.isEmpty() ? nullptr : mutableWide(schema),
                                     schema.isEmpty() ? 0 : SQL_NTS, mutableWide(name), SQL_NTS),
                     SQL_HANDLE_STMT, h, "The key of a table cannot be read.");
    // The map puts the columns of a composite key in key order, whatever order the rows arrive in.
    std::map<int, QString> columns;   // by position in the key
    while (succeeded(SQLFetch(h))) {
        SQLWCHAR column[256] = {};
        SQLLEN length = 0;
        SQLSMALLINT sequence = 0;
        SQLLEN seqIndicator = 0;
        // In the result that ODBC defines for this call, column 4 is the column's name and column
        // 5 its position in the key, counted from 1.
        SQLGetData(h, 4, SQL_C_WCHAR, column, sizeof(column), &length);
        SQLGetData(h, 5, SQL_C_SSHORT, &sequence, sizeof(sequence), &seqIndicator);
        // The length is in bytes and is negative for Null or an unknown total, which gives an
        // empty name here.
        const qsizetype chars = length > 0 ? std::min<qsizetype>(length / 2, qsizetype(std::size(column)) - 1) : 0;
        columns[sequence] = fromWide(column, chars);
    }
    QStringList out;
    for (const auto& [sequence, column] : columns)
        out.push_back(column);
    return out;
}

// Doubles closing brackets so that the name cannot end early: a]b becomes [a]]b]. Opening brackets
// need no escape.
QString OdbcDriver::quoteName(const QString& name) const
{
    QString escaped = name;
    escaped.replace(QStringLiteral("]"), QStringLiteral("]]"));
    return u'[' + escaped + u']';
}

// Expects the string as ADO stores it; one that is already in ODBC form works too, since the
// translation passes it through.
ConnectionPtr openSqlServerConnection(const QString& adoConnectionString)
{
    return openDriverConnection(OdbcDriver::connect(odbcConnectionString(adoConnectionString)));
}

} // namespace qb::db
