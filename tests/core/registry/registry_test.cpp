#include "core/registry/registry_admin.h"
#include "core/registry/registry_connection.h"
#include "core/registry/registry_schema.h"
#include "core/registry/registry_sync.h"
#include "core/store/dose_database.h"
#include "core/store/store.h"
#include "pg_server.h"
#include "tool/run_tool.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace sarvo {
namespace {

using registry::RegistryAddress;
using registry::RegistryConnection;
using registry::RegistryError;
using test::PgServer;
using test::ToolResult;

// sarvo-tool with `input` on its standard input.
ToolResult runToolWithInput(const QStringList& arguments, const QByteArray& input) {
    QProcess p;
    p.start(SARVO_TOOL_PATH, arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.error().toStdString(); }

    std::unique_ptr<RegistryConnection> connect(const QString& user) {
        return std::make_unique<RegistryConnection>(*RegistryAddress::parse(server.url(user)));
    }
    // Creates the schema and the station's role (its password known to the password file).
    void addStation(const QString& name) {
        const QString password = name + QStringLiteral("-secret");
        const ToolResult r = runToolWithInput(
            {"registry", "add-station", name, "--db", server.superuserUrl()}, password.toUtf8());
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        server.addPassword(registry::stationRoleName(name), password);
    }
    long long count(const QString& sql) {
        const auto admin = connect(QLatin1String(PgServer::kSuperuser));
        QSqlQuery query(admin->db());
        EXPECT_TRUE(query.exec(sql) && query.next()) << query.lastError().text().toStdString();
        return query.value(0).toLongLong();
    }

    // The schema and the stations, made in this process.
    void initWith(const QStringList& stations) {
        const auto admin = connect(QLatin1String(PgServer::kSuperuser));
        registry::initRegistry(*admin);
        for (const QString& name : stations) {
            registry::addStation(*admin, name, name + QStringLiteral("-pw"));
            server.addPassword(registry::stationRoleName(name), name + QStringLiteral("-pw"));
        }
    }
    registry::SyncResult
    sync(Store& store, const QString& station,
         const std::function<void(const registry::SyncProgress&)>& progress = {}) {
        const auto login = connect(registry::stationRoleName(station));
        return registry::syncStation(store, *login, station, progress);
    }
    long long rows(const char* table, const QString& station) {
        return count(QStringLiteral("SELECT count(*) FROM sarvo.%1 WHERE station = '%2'")
                         .arg(QLatin1String(table), station));
    }

    PgServer server;
};

// A station's data folder: two persons (one with register data), `readings` readings, and a
// manual dose that leaves a ledger row and raises an alert.
struct Station {
    explicit Station(int readings) : store(dir.path().toStdString()) {
        store.addPerson("Ivanov", "Ivan", "", "Lab");
        store.addPerson("Petrov", "Pyotr", "", "Lab");
        for (int i = 0; i < readings; ++i)
            addReading(i % 2 + 1);
        DoseDatabase db(store);
        db.changeEd(store.findUserIndex(1), 1,
                    {LedgerKind::Manual, 7.0, QDate(2026, 3, 1), -1, "assessed"});
        PersonDetails details;
        details.userNo = 2;
        details.fullName = QStringLiteral("Pyotr Müller-Petrov");
        details.registryId = QStringLiteral("R-17");
        details.category = PersonCategory::A;
        db.setPersonDetails(details);
    }
    void addReading(std::int32_t userNo) {
        HistoryRecord r;
        r.HistDate = daysFromDate(QDate(2026, 3, 2));
        r.HistTime = 0.5;
        r.Dose = 0.125 * (store.historyCount() + 1);
        r.DoseSum = r.Dose;
        r.UserNo = userNo;
        r.DosimeterId = 1000 + userNo;
        store.appendHistory(r);
    }
    QTemporaryDir dir;
    Store store;
};

const char* const kTables[] = {"persons", "readings", "ledger", "alerts"};

TEST(RegistryAddressTest, ParsesAndWritesAddresses) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        int port;
        const char* user;
        const char* database;
        const char* options;
        const char* written;
    } cases[] = {
        {"postgresql://st@db.example:5433/sarvo?sslmode=require&connect_timeout=5", true,
         "db.example", 5433, "st", "sarvo", "sslmode=require;connect_timeout=5",
         "postgresql://st@db.example:5433/sarvo?sslmode=require&connect_timeout=5"},
        {"postgres://u:pw@host/reg", true, "host", 5432, "u", "reg", "", "postgresql://u@host/reg"},
        {"postgresql:///sarvo", true, "", 5432, "", "sarvo", "", "postgresql:///sarvo"},
        {"mysql://host/db", false, "", 0, "", "", "", ""},
        {"postgresql://host", false, "", 0, "", "", "", ""},
        {"postgresql://host/db?sslmode=require%3Bhost%3Devil", false, "", 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = RegistryAddress::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(address.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(address->host, QString::fromUtf8(c.host));
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->user, QString::fromUtf8(c.user));
        EXPECT_EQ(address->database, QString::fromUtf8(c.database));
        EXPECT_EQ(address->options, QString::fromUtf8(c.options));
        EXPECT_EQ(address->text(), QString::fromUtf8(c.written));
    }
}

TEST_F(RegistryTest, InitTwiceIsFineAndStationsLogIn) {
    for (int run = 0; run < 2; ++run) {
        const ToolResult r = test::runTool({"registry", "init", "--db", server.superuserUrl()},
                                           QStringLiteral("C.UTF-8"));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
    }
    addStation(QStringLiteral("Site-A"));
    EXPECT_EQ(connect(QStringLiteral("sarvo_station_site_a"))->schemaVersion(), 1);
    const ToolResult again = runToolWithInput(
        {"registry", "add-station", "Site-A", "--db", server.superuserUrl()}, "pw\n");
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains("Site-A")) << again.err.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM sarvo.stations")), 1);
}

TEST_F(RegistryTest, SyncRefusesServerWithoutSchemaOrBadSettings) {
    Station a(1);
    struct Case {
        QStringList arguments;
        int code;
        const char* says;
    } cases[] = {
        {{"--db", server.superuserUrl(), "--station", "A"}, 1, "sarvo-tool registry init --db URL"},
        {{"--db", "postgresql://u:secret@127.0.0.1/sarvo", "--station", "A"}, 2, "password"},
        {{"--station", "A"}, 2, "--db is required"},
    };
    for (const Case& c : cases) {
        const ToolResult r = test::runTool(QStringList{"sync", "--dir", a.dir.path()} + c.arguments,
                                           QStringLiteral("C.UTF-8"));
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
    }
}

TEST_F(RegistryTest, TwoStationsSyncedTwiceNothingDoubledAndNewReadingFollows) {
    initWith({"A", "B"});
    Station a(3), b(4);
    for (int round = 0; round < 2; ++round)
        for (auto [station, name] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
            const ToolResult r =
                test::runTool({"sync", "--dir", station->dir.path(), "--db",
                               server.url(registry::stationRoleName(name)), "--station", name},
                              QStringLiteral("C.UTF-8"));
            ASSERT_EQ(r.code, 0) << r.err.toStdString();
            EXPECT_EQ(r.out.contains(QLatin1String(": 0 persons, 0 readings")), round == 1)
                << r.out.toStdString();
        }
    const long long expected[][4] = {{2, 3, 1, 1}, {2, 4, 1, 1}};
    for (int table = 0; table < 4; ++table) {
        EXPECT_EQ(rows(kTables[table], "A"), expected[0][table]) << kTables[table];
        EXPECT_EQ(rows(kTables[table], "B"), expected[1][table]) << kTables[table];
    }
    EXPECT_EQ(count("SELECT count(*) FROM sarvo.persons WHERE full_name = 'Pyotr Müller-Petrov' "
                    "AND registry_id = 'R-17' AND category = 'A'"),
              2);
    // The stored name and address serve the next sync; another name is refused.
    const ToolResult other =
        test::runTool({"sync", "--dir", a.dir.path(), "--station", "B"}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(other.code, 2);
    EXPECT_TRUE(other.err.contains("as the station A, not B")) << other.err.toStdString();

    a.addReading(1);
    PersonDetails moved = DoseDatabase(a.store).personDetails(2);
    moved.site = QStringLiteral("North");
    DoseDatabase(a.store).setPersonDetails(moved);
    EXPECT_EQ(registry::waitingChanges(a.store), 2);
    const ToolResult next =
        test::runTool({"sync", "--dir", a.dir.path()}, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(next.code, 0) << next.err.toStdString();
    EXPECT_TRUE(next.out.contains(": 1 persons, 1 readings")) << next.out.toStdString();
    EXPECT_EQ(rows("readings", "A"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM sarvo.persons WHERE site = 'North'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM sarvo.readings WHERE station = 'A' AND record = 3 AND "
                    "dose = 0.5 AND hist_date = '2026-03-02' AND hist_time = '12:00'"),
              1);
    EXPECT_EQ(registry::waitingChanges(a.store), 0);
}

TEST_F(RegistryTest, ServerStoppedDuringSyncLosesNothing) {
    initWith({"A"});
    Station a(9);
    registry::setSyncBatchRows(2);
    bool stopped = false;
    EXPECT_THROW(sync(a.store, "A",
                      [&](const registry::SyncProgress& progress) {
                          if (!stopped && progress.sent > 0) {
                              stopped = true;
                              server.stop();
                          }
                      }),
                 RegistryError);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(registry::waitingChanges(a.store), 9 + 1 + 1 + 2);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    EXPECT_EQ(rows("persons", "A"), 2); // the first batch stays
    const registry::SyncResult result = sync(a.store, "A");
    EXPECT_EQ(result.persons, 0);
    EXPECT_EQ(result.sent(), 9 + 1 + 1);
    const long long expected[] = {2, 9, 1, 1};
    for (int table = 0; table < 4; ++table)
        EXPECT_EQ(rows(kTables[table], "A"), expected[table]) << kTables[table];
    EXPECT_EQ(registry::waitingChanges(a.store), 0);
    registry::setSyncBatchRows(5000);
}

TEST_F(RegistryTest, StationRoleCannotWriteAnotherStationsRows) {
    initWith({"A", "B"});
    Station b(1);
    sync(b.store, "B");
    const auto login = connect(QStringLiteral("sarvo_station_a"));
    struct Case {
        const char* sql;
        const char* error; // nullptr: runs, changes no row
    } cases[] = {
        {"INSERT INTO sarvo.readings VALUES ('B', 7, NULL, NULL, 1, 1, 1, 1, 1)",
         "row-level security"},
        {"INSERT INTO sarvo.persons SELECT 'B', 9, '', '', '', '', 0, 0, '', '', NULL, '', '', "
         "NULL, 0",
         "row-level security"},
        {"UPDATE sarvo.persons SET ed = 99 WHERE station = 'B'", nullptr},
        {"DELETE FROM sarvo.readings WHERE station = 'B'", "permission denied"},
        {"UPDATE sarvo.readings SET dose = 99", "permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        QSqlQuery query(login->db());
        const bool ran = query.exec(QString::fromUtf8(c.sql));
        if (c.error) {
            EXPECT_FALSE(ran);
            EXPECT_TRUE(query.lastError().databaseText().contains(QLatin1String(c.error)))
                << query.lastError().databaseText().toStdString();
        } else {
            EXPECT_TRUE(ran) << query.lastError().text().toStdString();
            EXPECT_EQ(query.numRowsAffected(), 0);
        }
    }
    EXPECT_EQ(count("SELECT count(*) FROM sarvo.persons WHERE station = 'B' AND ed = 99"), 0);
    // A push as B under A's login is refused before anything is sent.
    EXPECT_THROW(registry::syncStation(b.store, *login, "B"), RegistryError);
}

TEST_F(RegistryTest, RewrittenHistoryRecordIsReportedNotPushed) {
    initWith({"A"});
    Station a(3);
    sync(a.store, "A");
    QFile file(QString::fromStdString(a.store.historyPath().string()));
    const auto zeroDose = [&file](long long record) {
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(record * kHistoryRecordSize + 16);
        file.write(QByteArray(8, '\0'));
        file.close();
    };
    zeroDose(1);
    a.addReading(2);
    const ToolResult r = test::runTool(
        {"sync", "--dir", a.dir.path(), "--db", server.url("sarvo_station_a"), "--station", "A"},
        QStringLiteral("C.UTF-8"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("History record 1 ")) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(": 0 persons, 1 readings")) << r.out.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM sarvo.readings WHERE record = 1 AND dose = 0.25"), 1);

    // A record rewritten while the push runs is not sent; records the file lost are reported.
    for (int i = 0; i < 8; ++i)
        a.addReading(1); // records 4 to 11, sent in two batches of four
    registry::setSyncBatchRows(1);
    bool rewritten = false;
    const registry::SyncResult during = sync(a.store, "A", [&](const registry::SyncProgress&) {
        if (!std::exchange(rewritten, true))
            zeroDose(9);
    });
    registry::setSyncBatchRows(5000);
    EXPECT_EQ(during.rewrittenRecords, (std::vector<long long>{1, 9}));
    EXPECT_EQ(during.readings, 7);
    ASSERT_TRUE(file.resize(10 * kHistoryRecordSize));
    EXPECT_EQ(sync(a.store, "A").rewrittenRecords, (std::vector<long long>{1, 10, 11}));
    EXPECT_EQ(rows("readings", "A"), 12); // record 9 as it is now
}

} // namespace
} // namespace sarvo
