// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"
#include "files/backup_store.h"
#include "files/doc_file.h"
#include "files/kept_read.h"
#include "model/messages.h"
#include "support/rich_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace
{

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
}

// The process's time zone for the life of the object.
class TimeZoneOfProcess
{
public:
    explicit TimeZoneOfProcess(const char* zone)
        : before_(qgetenv("TZ"))
        , had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneOfProcess()
    {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray before_;
    bool had_;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes every file in `folder` look `seconds` older, as if written then.
void ageFiles(const QString& folder, int seconds)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status {
        };
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        timespec times[2] = { status.st_atim, status.st_mtim };
        times[0].tv_sec -= seconds;
        times[1].tv_sec -= seconds;
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    }
}

class Backups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CollectingMessageSink sink;
        ASSERT_TRUE(buildImage(document, image, sink));
    }

    BackupResult keep(const std::string& radioId = "K-517", int count = 100, int region = 0)
    {
        const RadioIdentification radio { radioId, static_cast<int16_t>(region), "V100", 0 };
        return keepRead(store, radio, image, document, "/home/u/club.dat", count).backup;
    }

    // Keeps one backup a minute, starting at `first`; their names, oldest first.
    std::vector<std::string> keepOneAMinute(const QDateTime& first, int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            now = first.addSecs(60 * i);
            names.push_back(keep().entry.name);
        }
        return names;
    }

    // A backup as earlier versions wrote it: its description carries no
    // number of its writing, and `savedAt` as the time.
    bool oldBackup(const QString& name, const char* savedAt) const
    {
        const QDir folder(dir.filePath("backups"));
        const QByteArray info = QByteArray("RadioId=K-517\nRegionCode=0\nFirmwareVersion=V100\n"
                                           "RadioVariant=0\nSavedAt=")
            + savedAt + "\nChannelCount=20\nOpenFile=\n";
        return folder.mkpath(".") && writeFile(folder.filePath(name + ".ini"), info)
            && writeFile(folder.filePath(name + ".bin"), "image")
            && writeFile(folder.filePath(name + ".dat"), "data");
    }

    QString inFolder(const std::string& name, const char* suffix) const
    {
        return dir.filePath("backups/" + QString::fromStdString(name) + suffix);
    }

    bool anyFileOf(const std::string& name) const
    {
        return QFile::exists(inFolder(name, ".bin")) || QFile::exists(inFolder(name, ".dat"))
            || QFile::exists(inFolder(name, ".ini"));
    }

    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (const BackupEntry& entry : store.list())
            names.push_back(entry.name);
        return names;
    }

    QTemporaryDir dir;
    QDateTime now = utc(2026, 12, 13, 17, 30, 0, 123);
    BackupStore store { dir.filePath("backups").toStdString(), [this] { return now; } };
    Document document = makeRichDocument();
    RadioImage image;
};

} // namespace

TEST_F(Backups, KeepTheImageAsReadAndItsDataFile)
{
    const BackupResult kept = keep();
    ASSERT_TRUE(kept.ok) << kept.error;
    const std::vector<BackupEntry> listed = store.list();
    ASSERT_EQ(listed.size(), 1u);
    const BackupEntry& entry = listed.front();
    EXPECT_EQ(entry.info.radioId, "K-517");
    EXPECT_EQ(entry.info.firmwareVersion, "V100");
    EXPECT_EQ(entry.info.openFile, "/home/u/club.dat");
    EXPECT_EQ(entry.info.channelCount, document.channels.count());

    EXPECT_EQ(fileBytes(QString::fromStdString(entry.imagePath)),
        QByteArray(reinterpret_cast<const char*>(image.bytes().data()), RadioImage::kSize));

    Document opened;
    opened.resetToBuiltInDefaults();
    ASSERT_TRUE(openDocFile(opened, entry.dataPath, opened.radio.RadioId).ok);
    Document decoded = document;
    decodeImage(decoded, image);
    EXPECT_EQ(opened.channels, decoded.channels);
    EXPECT_EQ(opened.head.banks, decoded.head.banks);
    EXPECT_EQ(opened.head.Option, decoded.head.Option);
}

TEST_F(Backups, NameAndRecordedTimeAreUniversalTimeWhateverTheZone)
{
    const TimeZoneOfProcess honolulu("Pacific/Honolulu");
    const BackupResult kept = keep();
    ASSERT_TRUE(kept.ok) << kept.error;
    EXPECT_EQ(kept.entry.name, "20261213T173000.123Z_K-517");
    const BackupEntry listed = store.list().at(0);
    EXPECT_EQ(listed.info.savedAt, "2026-12-13T17:30:00.123Z");
    EXPECT_EQ(madeAtLocalText(listed), "2026-12-13 07:30:00") << "shown in the user's own time";
}

// Each case keeps three backups a minute apart (BackupCount 3), then one more
// at `later` in time zone `zone`: the new one must stay, as the newest
// whatever its time says, and the oldest go.
struct LaterReadCase {
    const char* name;
    const char* zone;
    QDateTime first;
    QDateTime later;
};

class BackupAfterClockOrZoneChange : public Backups,
                                     public ::testing::WithParamInterface<LaterReadCase>
{
};

TEST_P(BackupAfterClockOrZoneChange, TheNewBackupStaysAndTheOldestGoes)
{
    const LaterReadCase& c = GetParam();
    const std::vector<std::string> earlier = keepOneAMinute(c.first, 3);
    const TimeZoneOfProcess zone(c.zone);
    now = c.later;
    const BackupResult kept = keep("K-517", 3);
    ASSERT_TRUE(kept.ok) << kept.error;

    const std::vector<std::string> listed = listedNames();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_TRUE(anyFileOf(kept.entry.name));
    EXPECT_FALSE(anyFileOf(earlier[0])) << "the oldest is removed";
    EXPECT_EQ(listed.front(), kept.entry.name) << "listed in the order of writing";
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupAfterClockOrZoneChange,
    ::testing::Values(LaterReadCase { "AnotherTimeZone", "Pacific/Honolulu",
                          utc(2026, 12, 13, 17, 0), utc(2026, 12, 13, 17, 10) },
        // Berlin's clocks go from 03:00 back to 02:00: 02:10 comes after 02:50.
        LaterReadCase { "RepeatedDaylightSavingHour", "Europe/Berlin", utc(2026, 10, 25, 0, 30),
            utc(2026, 10, 25, 1, 10) },
        LaterReadCase {
            "ClockSetBack", "UTC", utc(2026, 12, 13, 17, 0), utc(2026, 12, 13, 16, 0) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Backups, OldLocalTimeNamesCountAndRenamedCopiesAreLeftAlone)
{
    const TimeZoneOfProcess honolulu("Pacific/Honolulu");
    const QDir folder(dir.filePath("backups"));
    // As earlier versions named and described them, in Honolulu's time.
    ASSERT_TRUE(oldBackup("20261101-095000-300-001_K-517", "2026-11-01 09:50:00"));
    ASSERT_TRUE(oldBackup("20261101-093000-100-001_K-517", "2026-11-01 09:30:00"));
    // A description without its time: the name's counts.
    ASSERT_TRUE(oldBackup("20261101-094000-200-001_K-517", ""));
    // Copies the user made and renamed, recorded as newer than anything else.
    const QString copies[] = { "club before the trip", "20261101-095000-300-001_K-517 (copy)",
        "20261213T173000.123Z_K-517-mine" };
    for (const QString& copy : copies)
        ASSERT_TRUE(oldBackup(copy, "2027-01-01 00:00:00"));
    ageFiles(folder.path(), 2 * 60);

    now = utc(2026, 11, 1, 20, 0); // 10:00 in Honolulu
    const BackupResult kept = keep("K-517", 3);
    ASSERT_TRUE(kept.ok) << kept.error;

    // The backup just written first; those of earlier versions, which carry
    // no number of their writing, after it in the order of their recorded
    // times, so the copies' come first among them.
    EXPECT_EQ(listedNames(),
        (std::vector<std::string> { kept.entry.name, "club before the trip",
            "20261213T173000.123Z_K-517-mine", "20261101-095000-300-001_K-517 (copy)",
            "20261101-095000-300-001_K-517", "20261101-094000-200-001_K-517" }));
    EXPECT_FALSE(anyFileOf("20261101-093000-100-001_K-517"));
    for (const QString& copy : copies)
        EXPECT_EQ(fileBytes(folder.filePath(copy + ".bin")), "image") << copy.toStdString();
}

// A description whose time cannot be read leaves the time to the name, which
// is universal time: the backup stands between those recorded just before
// and after it, and shows the name's time in the user's zone, whatever zone
// that is.
struct ZoneCase {
    const char* zone;
    const char* shown; // 2026-11-01 19:30 UTC there
};
void PrintTo(const ZoneCase& c, std::ostream* out)
{
    *out << c.zone;
}

class BackupTimeFromItsName : public Backups, public ::testing::WithParamInterface<ZoneCase>
{
};

TEST_P(BackupTimeFromItsName, OrdersAndShowsItInEveryZone)
{
    const TimeZoneOfProcess zone(GetParam().zone);
    ASSERT_TRUE(oldBackup("20261101T190000.000Z_K-517", "2026-11-01T19:00:00.000Z"));
    ASSERT_TRUE(oldBackup("20261101T193000.000Z_K-517", "half past seven"));
    ASSERT_TRUE(oldBackup("20261101T200000.000Z_K-517", "2026-11-01T20:00:00.000Z"));
    const std::vector<BackupEntry> listed = store.list();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].name, "20261101T200000.000Z_K-517");
    EXPECT_EQ(listed[1].name, "20261101T193000.000Z_K-517");
    EXPECT_EQ(listed[2].name, "20261101T190000.000Z_K-517");
    EXPECT_EQ(madeAtLocalText(listed[1]), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Zones, BackupTimeFromItsName,
    ::testing::Values(ZoneCase { "UTC", "2026-11-01 19:30:00" },
        ZoneCase { "Pacific/Honolulu", "2026-11-01 09:30:00" },
        ZoneCase { "Asia/Tokyo", "2026-11-02 04:30:00" }),
    [](const auto& info) {
        std::string name = info.param.zone;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

TEST_F(Backups, BackupsOfOneMillisecondEachKeepTheirOwnName)
{
    ASSERT_TRUE(keep().ok);
    // Files another program has just made under the next names.
    const QDir folder(dir.filePath("backups"));
    ASSERT_TRUE(writeFile(folder.filePath("20261213T173000.123Z-2_K-517.bin"), "claimed"));
    ASSERT_TRUE(writeFile(folder.filePath("20261213T173000.123Z-3_K-517.dat"), "claimed"));
    ASSERT_TRUE(writeFile(folder.filePath("20261213T173000.123Z-4_K-517.ini"), "claimed"));
    const BackupResult second = keep();
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.entry.name, "20261213T173000.123Z-5_K-517");
    ASSERT_TRUE(keep().ok);
    EXPECT_EQ(listedNames(),
        (std::vector<std::string> { "20261213T173000.123Z-6_K-517", "20261213T173000.123Z-5_K-517",
            "20261213T173000.123Z_K-517" }));
    EXPECT_EQ(fileBytes(folder.filePath("20261213T173000.123Z-2_K-517.bin")), "claimed");
    EXPECT_EQ(fileBytes(folder.filePath("20261213T173000.123Z-3_K-517.dat")), "claimed");
}

// Run by the tests below as a program of its own: one backup into the
// folder it is given, at the instant it is given (else now), with the limit
// it is given.
TEST_F(Backups, SavedByAnotherProgram)
{
    const QByteArray folder = qgetenv("ZR_BACKUP_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run only by the tests that start other programs";
    const QDateTime at
        = QDateTime::fromString(qEnvironmentVariable("ZR_BACKUP_AT"), Qt::ISODateWithMs);
    BackupStore shared(
        folder.toStdString(), [at] { return at.isValid() ? at : QDateTime::currentDateTimeUtc(); });
    const RadioIdentification radio { "K-517", 0, "V100", 0 };
    const int keep = qEnvironmentVariableIntValue("ZR_BACKUP_KEEP");
    const BackupResult kept = keepRead(shared, radio, image, document, {}, keep).backup;
    ASSERT_TRUE(kept.ok) << kept.error;
    // Whatever the others do, what this program was told it kept is there.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(kept.entry.infoPath)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(kept.entry.imagePath)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(kept.entry.dataPath)));
}

namespace
{

QProcess* startSaving(const QString& folder, const char* zone, const QString& at, int keep)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZR_BACKUP_FOLDER", folder);
    environment.insert("ZR_BACKUP_AT", at);
    environment.insert("ZR_BACKUP_KEEP", QString::number(keep));
    environment.insert("TZ", zone);
    auto* program = new QProcess;
    program->setProcessEnvironment(environment);
    program->start(QCoreApplication::applicationFilePath(),
        { "--gtest_filter=Backups.SavedByAnotherProgram" });
    return program;
}

void expectFinishedWell(QProcess& program)
{
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
}

} // namespace

TEST_F(Backups, ProgramsSavingInTheSameMillisecondKeepOneBackupEach)
{
    constexpr int kPrograms = 6;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < kPrograms; ++i)
        programs.emplace_back(
            startSaving(dir.filePath("backups"), "UTC", "2026-12-13T17:30:00.123Z", 100));
    for (auto& program : programs)
        expectFinishedWell(*program);
    EXPECT_EQ(store.list().size(), static_cast<std::size_t>(kPrograms));
}

// Reads that end at the same moment, each keeping only one backup: each
// program takes its turn under the folder's lock, and none removes what
// another has just written (and told its user it kept).
class ReadsAtOnce : public Backups, public ::testing::WithParamInterface<int>
{
};

TEST_P(ReadsAtOnce, WithBackupCountOneEveryBackupJustWrittenStays)
{
    const int programs = GetParam();
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < programs; ++i)
        running.emplace_back(startSaving(dir.filePath("backups"), "UTC", {}, 1));
    for (auto& program : running)
        expectFinishedWell(*program);
    EXPECT_EQ(store.list().size(), static_cast<std::size_t>(programs));
    std::set<long long> numbers;
    for (const BackupEntry& entry : store.list())
        numbers.insert(entry.info.sequence);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(programs)) << "each has its own number";

    // A minute on, the next read prunes them down to BackupCount.
    ageFiles(dir.filePath("backups"), 2 * 60);
    now = QDateTime::currentDateTimeUtc();
    const BackupResult next = keep("K-517", 1);
    ASSERT_TRUE(next.ok) << next.error;
    EXPECT_EQ(listedNames(), std::vector<std::string> { next.entry.name });
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadsAtOnce, ::testing::Values(2, 6));

TEST_F(Backups, AClockSetBackTwiceRemovesTheOldestReadNotTheLatest)
{
    // Three reads, then one with the clock a year and a half back, then one
    // another year and a half back: the order of writing decides.
    const std::vector<std::string> real = keepOneAMinute(utc(2026, 12, 13, 17, 0), 3);
    now = utc(2025, 6, 1, 12, 0);
    const BackupResult set2025 = keep("K-517", 3);
    now = utc(2024, 1, 1, 12, 0);
    const BackupResult set2024 = keep("K-517", 3);
    ASSERT_TRUE(set2025.ok && set2024.ok);
    EXPECT_EQ(listedNames(),
        (std::vector<std::string> { set2024.entry.name, set2025.entry.name, real[2] }));
}

TEST_F(Backups, AReadInAnotherTimeZoneKeepsItsBackup)
{
    BackupStore here(dir.filePath("backups").toStdString());
    std::vector<std::string> earlier;
    for (int i = 0; i < 3; ++i)
        earlier.push_back(
            keepRead(here, { "K-517", 0, "V100", 0 }, image, document, {}, 3).backup.entry.name);
    // Written a while ago: another program may prune them.
    ageFiles(dir.filePath("backups"), 2 * 60);
    const std::unique_ptr<QProcess> honolulu(
        startSaving(dir.filePath("backups"), "Pacific/Honolulu", {}, 3));
    expectFinishedWell(*honolulu);
    const std::vector<std::string> listed = listedNames();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(std::count(earlier.begin(), earlier.end(), listed.front()), 0)
        << "the read made in Honolulu is the newest";
    EXPECT_EQ(listed.back(), earlier[1]);
}

TEST_F(Backups, TheBackupsOfARadioAreThoseOfItsModelAndRegion)
{
    const std::pair<std::string, int> radios[] = { { "K-517", 0 }, { "K-517", 1 }, { "OTHER", 0 } };
    for (const auto& [model, region] : radios) {
        now = now.addMSecs(1);
        ASSERT_TRUE(keep(model, 1, region).ok);
    }
    for (const auto& [model, region] : radios) {
        const std::vector<BackupEntry> listed = store.listOf(model, region);
        ASSERT_EQ(listed.size(), 1u) << model << ' ' << region;
        EXPECT_EQ(listed[0].info.radioId, model);
        EXPECT_EQ(listed[0].info.regionCode, region);
    }
    now = now.addMSecs(1);
    ASSERT_TRUE(keep("K-517", 1, 0).ok);
    EXPECT_EQ(store.list().size(), 3u) << "one kept of each radio";
}

TEST_F(Backups, RemovingOrPruningTakesAllThreeFiles)
{
    const std::vector<std::string> names = keepOneAMinute(now, 3);
    store.remove(store.list().at(0));
    EXPECT_FALSE(anyFileOf(names[2]));
    now = now.addSecs(3600);
    const BackupResult kept = keep("K-517", 1);
    ASSERT_TRUE(kept.ok);
    EXPECT_FALSE(anyFileOf(names[0]));
    EXPECT_FALSE(anyFileOf(names[1]));
    EXPECT_EQ(QDir(dir.filePath("backups")).entryList(QDir::Files).size(), 3);
}

TEST_F(Backups, IncompleteOrOversizedBackupsAreNotListed)
{
    const std::vector<std::string> names = keepOneAMinute(now, 3);
    ASSERT_TRUE(QFile::remove(inFolder(names[0], ".bin")));
    ASSERT_TRUE(QFile::remove(inFolder(names[1], ".dat")));
    QFile info(inFolder(names[2], ".ini")); // a sparse giant: must not be read whole
    ASSERT_TRUE(info.resize(qint64(1) << 31));
    EXPECT_TRUE(store.list().empty());
}

TEST_F(Backups, OpeningABackupDecodesItAsTheReadDid)
{
    // Variants 3 and 4 count offsets in 25 kHz units, the others in 50 kHz.
    for (const int16_t variant : { 0, 3, 4 }) {
        SCOPED_TRACE(variant);
        Document radioMemory = makeRichDocument();
        radioMemory.radio.RadioVariant = variant;
        CollectingMessageSink sink;
        ASSERT_TRUE(buildImage(radioMemory, image, sink));
        Document asRead = document;
        asRead.radio.RadioVariant = variant;
        decodeImage(asRead, image);
        now = now.addMSecs(1);
        const KeptRead read
            = keepRead(store, { "K-517", 0, "V100", variant }, image, document, {}, 100);
        ASSERT_TRUE(read.backup.ok);
        EXPECT_EQ(read.document.channels, asRead.channels);

        Document opened;
        ASSERT_TRUE(loadBackupDocument(store.list().at(0), document, opened));
        EXPECT_EQ(opened.channels, asRead.channels);
        EXPECT_EQ(opened.radio.RadioVariant, variant);
        EXPECT_TRUE(opened.docUntitled);
        EXPECT_FALSE(isDocModified(opened));
    }
}

TEST_F(Backups, AnUnwritableFolderFailsWithAReason)
{
    ASSERT_TRUE(writeFile(dir.filePath("backups"), "")); // a file where the folder should be
    const BackupResult kept = keep();
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.error.find("backups"), std::string::npos) << kept.error;
    EXPECT_TRUE(store.list().empty());
}

TEST_F(Backups, AnImageWhoseDataFileCannotBeWrittenIsRemoved)
{
    Document unsavable = document;
    FreData broken;
    broken.ChNo = 5;
    broken.Used = 1;
    broken.FreRx = std::nan("");
    ASSERT_TRUE(unsavable.channels.append(broken));
    BackupInfo info;
    info.radioId = "K-517";
    const BackupResult kept = store.save(image, unsavable, info, 100);
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.error.find("channel 5"), std::string::npos) << kept.error;
    EXPECT_EQ(QDir(dir.filePath("backups")).entryList(QDir::Files), QStringList {});
}

TEST_F(Backups, ALineBreakInTheOpenFileCannotForgeALineOfTheDescription)
{
    const std::string forged = "/home/u/club.dat\nSavedAt=2099-01-01T00:00:00.000Z\\\x1b[2J";
    const RadioIdentification radio { "K-517", 0, "V100", 0 };
    const BackupResult first = keepRead(store, radio, image, document, forged, 2).backup;
    ASSERT_TRUE(first.ok) << first.error;
    const QByteArray description = fileBytes(QString::fromStdString(first.entry.infoPath));
    const QList<QByteArray> lines = description.split('\n');
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const QByteArray& line) { return line.startsWith("SavedAt="); }),
        1)
        << description.constData();
    EXPECT_EQ(description.count('\x1b'), 0) << description.constData();
    EXPECT_EQ(store.list().at(0).info.openFile, forged) << "read back as it was";
    EXPECT_EQ(store.list().at(0).info.savedAt, "2026-12-13T17:30:00.123Z");

    // It counts as the read it is, the oldest of three, and goes first.
    now = now.addSecs(60);
    const BackupResult second = keep("K-517", 2);
    now = now.addSecs(60);
    const BackupResult third = keep("K-517", 2);
    EXPECT_EQ(listedNames(), (std::vector<std::string> { third.entry.name, second.entry.name }));
}

TEST_F(Backups, TheLeftoversOfAnInterruptedSaveGoOnceAMinuteOld)
{
    const QDir folder(dir.filePath("backups"));
    ASSERT_TRUE(folder.mkpath("."));
    // What kill -9 leaves: a claimed empty image, an image and data file
    // without their description, a temporary file of a write.
    const QStringList old { "20261201T100000.000Z_K-517.bin", "20261202T100000.000Z_K-517.bin",
        "20261202T100000.000Z_K-517.dat", "20261203T100000.000Z_K-517.ini.Ab12Cd" };
    ASSERT_TRUE(writeFile(folder.filePath(old[0]), ""));
    ASSERT_TRUE(writeFile(folder.filePath(old[1]), "image"));
    ASSERT_TRUE(writeFile(folder.filePath(old[2]), "data"));
    ASSERT_TRUE(writeFile(folder.filePath(old[3]), "Sequ"));
    // The user's own files are never leftovers, however old.
    ASSERT_TRUE(writeFile(folder.filePath("club.bin"), "mine"));
    ASSERT_TRUE(writeFile(folder.filePath("20261201T100000.000Z_K-517 copy.dat"), "mine"));
    ageFiles(folder.path(), 2 * 60);
    // One a save of another program is writing right now.
    const QString young = "20261204T100000.000Z_K-517.bin";
    ASSERT_TRUE(writeFile(folder.filePath(young), ""));

    ASSERT_TRUE(keep().ok);
    for (const QString& name : old)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    EXPECT_TRUE(folder.exists(young));
    EXPECT_TRUE(folder.exists("club.bin"));
    EXPECT_TRUE(folder.exists("20261201T100000.000Z_K-517 copy.dat"));
    EXPECT_EQ(store.list().size(), 1u);
}
