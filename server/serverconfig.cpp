#include "serverconfig.h"

#include <QCommandLineParser>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>

QString ServerConfig::sqliteFile() const
{
    return QDir(dataDirectory).filePath(QStringLiteral("quillby-server.db"));
}

QString ServerConfig::effectiveSecretFile() const
{
    return secretFile.isEmpty() ? QDir(dataDirectory).filePath(QStringLiteral("server.secret")) : secretFile;
}

QString ServerConfig::signingKeyFile() const
{
    // Kept beside the token secret, with the same protection.
    return effectiveSecretFile() + QStringLiteral(".sign");
}

bool ServerConfig::fromArguments(const QStringList &arguments, ServerConfig &config, QString &error)
{
    const auto env = QProcessEnvironment::systemEnvironment();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillby's online services: sign-in, account, sync and downloads."));
    parser.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (QUILLBY_SERVER_LISTEN)."), QStringLiteral("address"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one (QUILLBY_SERVER_PORT)."), QStringLiteral("port"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Directory for the SQLite file and secrets (QUILLBY_SERVER_DATA)."), QStringLiteral("dir"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("postgresql://user:password@host:port/name (QUILLBY_SERVER_DATABASE)."), QStringLiteral("url"));
    const QCommandLineOption secret(QStringLiteral("secret-file"), QStringLiteral("Token secret, created 0600 on first start (QUILLBY_SERVER_SECRET_FILE)."), QStringLiteral("file"));
    const QCommandLineOption releases(QStringLiteral("release-dir"), QStringLiteral("Folder served by the download service (QUILLBY_SERVER_RELEASES)."), QStringLiteral("dir"));
    const QCommandLineOption cert(QStringLiteral("tls-cert"), QStringLiteral("PEM certificate for HTTPS."), QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key for HTTPS."), QStringLiteral("file"));
    const QCommandLineOption realm(QStringLiteral("realm"), QStringLiteral("Realm name in the sign-in paths (default orlindo)."), QStringLiteral("name"));
    const QCommandLineOption registration(QStringLiteral("open-registration"), QStringLiteral("Let anyone create an account on the web page (QUILLBY_SERVER_OPEN_REGISTRATION=1)."));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Worker threads (default 32)."), QStringLiteral("count"));
    const QCommandLineOption addUser(QStringLiteral("add-user"), QStringLiteral("Create a user; asks for the password."), QStringLiteral("email"));
    const QCommandLineOption signManifest(QStringLiteral("sign-manifest"), QStringLiteral("Sign latest.json in the release folder and exit."));
    parser.addOptions({listen, port, dataDir, database, secret, releases, cert, key, realm, registration, threads, addUser, signManifest});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        error = parser.helpText();
        return false;
    }
    auto pick = [&](const QCommandLineOption &option, const char *variable) {
        return parser.isSet(option) ? parser.value(option) : env.value(QString::fromLatin1(variable));
    };
    if (const QString value = pick(listen, "QUILLBY_SERVER_LISTEN"); !value.isEmpty())
        config.listenAddress = value;
    if (const QString value = pick(port, "QUILLBY_SERVER_PORT"); !value.isEmpty()) {
        bool ok = false;
        config.port = value.toInt(&ok);
        if (!ok || config.port < 0 || config.port > 65535) {
            error = QStringLiteral("Not a port: %1").arg(value);
            return false;
        }
    }
    config.dataDirectory = pick(dataDir, "QUILLBY_SERVER_DATA");
    config.databaseUrl = pick(database, "QUILLBY_SERVER_DATABASE");
    config.secretFile = pick(secret, "QUILLBY_SERVER_SECRET_FILE");
    config.releaseDirectory = pick(releases, "QUILLBY_SERVER_RELEASES");
    config.tlsCertificate = parser.value(cert);
    config.tlsKey = parser.value(key);
    if (parser.isSet(realm))
        config.realm = parser.value(realm);
    config.registrationOpen = parser.isSet(registration) || env.value(QStringLiteral("QUILLBY_SERVER_OPEN_REGISTRATION")) == QLatin1String("1");
    if (parser.isSet(threads)) {
        bool ok = false;
        config.workerThreads = parser.value(threads).toInt(&ok);
        if (!ok || config.workerThreads < 1 || config.workerThreads > 1024) {
            error = QStringLiteral("Not a thread count: %1").arg(parser.value(threads));
            return false;
        }
    }
    if (parser.isSet(addUser)) {
        config.mode = Mode::AddUser;
        config.addUserEmail = parser.value(addUser);
    } else if (parser.isSet(signManifest)) {
        config.mode = Mode::SignManifest;
    }
    if (config.dataDirectory.isEmpty()) {
        error = QStringLiteral("Give a data directory with --data-dir (or QUILLBY_SERVER_DATA).");
        return false;
    }
    if (config.tlsCertificate.isEmpty() != config.tlsKey.isEmpty()) {
        error = QStringLiteral("--tls-cert and --tls-key go together.");
        return false;
    }
    static const QRegularExpression realmPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!realmPattern.match(config.realm).hasMatch()) {
        error = QStringLiteral("Not a realm name: %1").arg(config.realm);
        return false;
    }
    return true;
}
