#include "storage.h"

#include "serverlog.h"
#include "writetransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <map>
#include <mutex>

std::atomic_int Storage::s_instances{0};

namespace {

// Connection names this thread opened, so they can be closed when the
// storage goes away.
std::mutex namesLock;
QStringList openedNames;

QStringList migrationFiles()
{
    QDir dir(QStringLiteral(":/server/migrations"));
    QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &name : names)
        name = dir.filePath(name);
    return names;
}

// Statements in a migration file are separated by a semicolon at the end of a
// line; the files hold no triggers or bodies with inner semicolons.
QStringList statementsOf(const QString &script)
{
    QStringList statements;
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace

Storage::~Storage()
{
    const std::lock_guard guard(namesLock);
    for (auto it = openedNames.begin(); it != openedNames.end();) {
        if (it->startsWith(m_prefix)) {
            QSqlDatabase::removeDatabase(*it);
            it = openedNames.erase(it);
        } else {
            ++it;
        }
    }
}

bool Storage::open(const QString &sqliteFile, const QString &postgresUrl, QString &error)
{
    m_prefix = QStringLiteral("quillby-server-%1-").arg(s_instances.fetch_add(1));
    if (postgresUrl.isEmpty()) {
        m_engine = Engine::Sqlite;
        m_sqliteFile = sqliteFile;
    } else {
        const QUrl url(postgresUrl, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
            error = QStringLiteral("The database address must look like postgresql://user:password@host:port/name");
            return false;
        }
        m_engine = Engine::Postgres;
        const QUrlQuery query(url);
        // A socket directory may come as ?host=/path, as libpq accepts it.
        m_pgHost = query.hasQueryItem(QStringLiteral("host")) ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded) : url.host();
        m_pgPort = query.hasQueryItem(QStringLiteral("port")) ? query.queryItemValue(QStringLiteral("port")).toInt() : url.port(-1);
        m_pgUser = url.userName(QUrl::FullyDecoded);
        m_pgPassword = url.password(QUrl::FullyDecoded);
        m_pgDatabase = url.path(QUrl::FullyDecoded).mid(1);
        if (m_pgDatabase.isEmpty()) {
            error = QStringLiteral("The database address names no database.");
            return false;
        }
    }
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        error = QStringLiteral("Cannot open the database: %1").arg(db.lastError().text());
        return false;
    }
    return migrate(error);
}

QSqlDatabase Storage::connection()
{
    const QString name = m_prefix + QString::number(quintptr(QThread::currentThreadId()));
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
        db.open();
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    {
        const std::lock_guard guard(namesLock);
        openedNames << name;
    }
    QString error;
    if (!configure(db, error))
        ServerLog::error(QStringLiteral("database_open_failed"), {{QStringLiteral("reason"), error}});
    return db;
}

bool Storage::configure(QSqlDatabase &db, QString &error) const
{
    if (m_engine == Engine::Sqlite) {
        db.setDatabaseName(m_sqliteFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            error = db.lastError().text();
            return false;
        }
        QSqlQuery pragma(db);
        for (const char *statement : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
            if (!pragma.exec(QString::fromLatin1(statement))) {
                error = pragma.lastError().text();
                return false;
            }
        }
        return true;
    }
    if (!m_pgHost.isEmpty())
        db.setHostName(m_pgHost);
    if (m_pgPort > 0)
        db.setPort(m_pgPort);
    db.setUserName(m_pgUser);
    db.setPassword(m_pgPassword);
    db.setDatabaseName(m_pgDatabase);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open()) {
        error = db.lastError().text();
        return false;
    }
    return true;
}

QString Storage::forUpdate() const
{
    return isPostgres() ? QStringLiteral(" FOR UPDATE") : QString();
}

bool Storage::run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        ServerLog::error(QStringLiteral("sql_prepare_failed"), {{QStringLiteral("reason"), query.lastError().text()}});
        return false;
    }
    // A null QString is bound as '' (Qt would bind NULL); pass QVariant() for NULL.
    for (const QVariant &value : values) {
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            query.addBindValue(QStringLiteral(""));
        else
            query.addBindValue(value);
    }
    if (!query.exec()) {
        ServerLog::warning(QStringLiteral("sql_failed"), {{QStringLiteral("reason"), query.lastError().text()}});
        return false;
    }
    return true;
}

qint64 Storage::now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool Storage::migrate(QString &error)
{
    QSqlDatabase db = connection();
    WriteTransaction transaction(*this, db);
    if (!transaction.isOpen()) {
        error = QStringLiteral("Cannot start the migration: %1").arg(db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    // Two processes starting on one PostgreSQL database take turns here.
    if (isPostgres() && !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(864000)"))) {
        error = query.lastError().text();
        return false;
    }
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)"))) {
        error = query.lastError().text();
        return false;
    }
    int current = 0;
    if (query.exec(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")) && query.next())
        current = query.value(0).toInt();
    const QStringList files = migrationFiles();
    if (current > files.size()) {
        error = QStringLiteral("The database was made by a newer server (schema %1, this server knows %2).").arg(current).arg(files.size());
        return false;
    }
    for (int version = current + 1; version <= files.size(); ++version) {
        QFile file(files.at(version - 1));
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("Missing migration %1").arg(version);
            return false;
        }
        for (const QString &statement : statementsOf(QString::fromUtf8(file.readAll()))) {
            if (!query.exec(statement)) {
                error = QStringLiteral("Migration %1 failed: %2").arg(version).arg(query.lastError().text());
                return false;
            }
        }
        if (!run(query, QStringLiteral("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)"), {version, now()})) {
            error = QStringLiteral("Migration %1 could not be recorded").arg(version);
            return false;
        }
        ServerLog::info(QStringLiteral("migration_applied"), {{QStringLiteral("version"), version}});
    }
    // Migrations run in one transaction, so a failure leaves the database at
    // the last version.
    if (!transaction.commit()) {
        error = QStringLiteral("Cannot commit the migration: %1").arg(db.lastError().text());
        return false;
    }
    return true;
}
