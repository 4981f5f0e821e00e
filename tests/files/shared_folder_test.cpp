// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "codec/radio_image.h"
#include "files/kept_read.h"
#include "files/whole_file.h"
#include "model/messages.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The user and group id that asNobody has setpriv switch to, and the owner and group given to a
// target that must belong to someone other than the root test process.
constexpr uid_t kNobody = 65534;

// Views the string's bytes without copying; a call like writeWholeFile(path, textSpan("new\n"))
// stays valid because the temporary string lives until the end of that full expression.
std::span<const uint8_t> textSpan(const std::string& text)
{
    return { reinterpret_cast<const uint8_t*>(text.data()), text.size() };
}

// lstat describes a link itself rather than what it points at; the callers here pass only link
// targets and folders, so the result is that file's own owner and mode.
struct stat statusOf(const QString& path)
{
    struct stat status {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Links, shared folders and another user, as a shared machine has them:
// the tests run as root and act as `nobody` through setpriv.
class SharedFolder : public ZrTool
{
protected:
    // Skips unless the process is root and setpriv is on the PATH. It then gives the test folder
    // 0755 so nobody can pass through it, and gives shared mode 01777: everyone may create
    // entries, but the sticky bit lets only an entry's owner remove or rename it.
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as another user needs root";
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "setpriv (util-linux) is not installed";
        // Others must reach the shared folder inside the test's own one.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        shared = dir.filePath("shared");
        ASSERT_TRUE(QDir().mkpath(shared));
        // What the system's temporary folder is: everyone writes, sticky.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    }

    // Runs a command as `nobody`.
    static void asNobody(const QStringList& command)
    {
        // --reuid and --regid set the real and effective ids to 65534, and --clear-groups drops
        // root's supplementary groups, so the command keeps none of root's group rights.
        QStringList arguments { "--reuid=65534", "--regid=65534", "--clear-groups" };
        arguments << command;
        // QProcess::execute returns the command's exit code, or a negative value when the command
        // could not start or crashed; a failed ASSERT here only leaves this helper, so the calling
        // test goes on.
        ASSERT_EQ(QProcess::execute("setpriv", arguments), 0) << command.join(' ').toStdString();
    }

    // Writes the text under the test folder, then sets the mode with chmod so the file gets
    // exactly that mode whatever the umask.
    QString file(const QString& name, const std::string& text, mode_t mode)
    {
        const QString path = dir.filePath(name);
        writeBytes(path.toStdString(), { text.begin(), text.end() });
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    QString shared;
};

} // namespace

// nobody plants a link in the shared folder that points at root's file. The whole-file writer, the
// writability check and the export-csv command must all refuse it, and the target's bytes and
// owner and the link itself must stay as they were.
TEST_F(SharedFolder, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed)
{
    // The link points at a file of the user's, as if at ~/.bashrc.
    const QString target = file("home/bashrc", "export PATH=/usr/bin\n", 0644);
    const QString planted = shared + "/channels.csv";
    asNobody({ "ln", "-s", target, planted });
    const auto before = readBytes(target.toStdString());

    const FileResult written = writeWholeFile(planted, textSpan("Location,Name\n"));
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.detail.find("symbolic link that another user made"), std::string::npos)
        << written.detail;
    EXPECT_FALSE(checkWritable(planted).ok) << "a read would lose its output after the transfer";

    const ToolRun exported = run({ "export-csv", savedRichFile(), planted.toStdString() });
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.err.find("another user"), std::string::npos) << exported.err;

    EXPECT_EQ(readBytes(target.toStdString()), before);
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    // The target still belongs to root, the user the tests run as.
    EXPECT_EQ(statusOf(target).st_uid, 0u);
}

TEST_F(SharedFolder, ALinkIsWrittenThroughAndItsTargetKeepsItsOwnerAndMode)
{
    // The user's own links, in the shared folder and in an ordinary one
    // (relative there), to files with rights of their own.
    const QString other = file("data/others.csv", "old\n", 0640);
    // The chown gives the target an owner other than the writing process, so a write that replaced
    // the file instead of writing through the link would show up as a changed st_uid.
    ASSERT_EQ(::chown(QFile::encodeName(other).constData(), kNobody, kNobody), 0);
    const QString own = file("data/private.csv", "old\n", 0600);
    ASSERT_TRUE(QFile::link(other, shared + "/to-others.csv"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("plain")));
    // The relative target resolves against the link's own folder plain/ and reaches
    // data/private.csv.
    ASSERT_EQ(::symlink("../data/private.csv",
                  QFile::encodeName(dir.filePath("plain/x.csv")).constData()),
        0);

    struct Case {
        QString link;
        QString target;
        uid_t owner;
        mode_t mode;
    };
    // The first case is root's link in the shared folder to a nobody-owned 0640 file, and the
    // second is a relative link in an ordinary folder to root's 0600 file. Each target must end up
    // holding "new\n", with its owner, group and mode unchanged.
    for (const Case& c : { Case { shared + "/to-others.csv", other, kNobody, 0640 },
             Case { dir.filePath("plain/x.csv"), own, 0, 0600 } }) {
        SCOPED_TRACE(c.link.toStdString());
        ASSERT_TRUE(writeWholeFile(c.link, textSpan("new\n")).ok);
        EXPECT_EQ(
            readBytes(c.target.toStdString()), (std::vector<uint8_t> { 'n', 'e', 'w', '\n' }));
        EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << "the link stays a link";
        const struct stat status = statusOf(c.target);
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.owner);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits of st_mode.
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    }
    // Nothing is left beside the targets.
    EXPECT_EQ(QDir(dir.filePath("data")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// nobody creates zrprog-reads and zrprog-reads-0 with mode 0777 in the shared TMPDIR. Both reads
// must still land in a zrprog-reads- folder that root owns with mode 0700, and nobody's two
// folders must stay empty.
TEST_F(SharedFolder, AnUnsavedReadIsKeptInAFolderOfTheUsersOwn)
{
    // Another user took the names the program would use first.
    asNobody({ "mkdir", "-m", "0777", shared + "/zrprog-reads", shared + "/zrprog-reads-0" });
    // Pointing TMPDIR at the shared folder steers the temporary-folder lookup there. It is put
    // back before the ASSERTs, because a failing ASSERT returns at once and would leave TMPDIR
    // changed for later tests.
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared));
    Document document = makeRichDocument();
    RadioImage image;
    CollectingMessageSink sink;
    ASSERT_TRUE(buildImage(document, image, sink));
    const RadioIdentification radio { "K-517", 0, "V100", 0 };
    const BackupResult first = keepInTemporaryFolder(radio, image, document);
    const BackupResult second = keepInTemporaryFolder(radio, image, document);
    qputenv("TMPDIR", before);

    ASSERT_TRUE(first.ok) << first.error;
    ASSERT_TRUE(second.ok) << second.error;
    for (const BackupResult* kept : { &first, &second }) {
        const QString folder = QFileInfo(QString::fromStdString(kept->entry.dataPath)).path();
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(folder.startsWith(shared + "/zrprog-reads-"));
        const struct stat status = statusOf(folder);
        EXPECT_EQ(status.st_uid, 0u);
        EXPECT_EQ(status.st_mode & 07777, 0700) << "nobody else may look inside";
    }
    EXPECT_TRUE(QDir(shared + "/zrprog-reads").isEmpty());
    EXPECT_TRUE(QDir(shared + "/zrprog-reads-0").isEmpty());
}

// With the shared folder otherwise empty, both calls must put their file in zrprog-reads-0, which
// ends with mode 0700. The image stays unbuilt because only the folder is checked.
TEST_F(SharedFolder, TheUsersOwnFolderForUnsavedReadsIsUsedAgain)
{
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared));
    Document document = makeRichDocument();
    RadioImage image;
    const RadioIdentification radio { "K-517", 0, "V100", 0 };
    const BackupResult first = keepInTemporaryFolder(radio, image, document);
    const BackupResult second = keepInTemporaryFolder(radio, image, document);
    qputenv("TMPDIR", before);
    ASSERT_TRUE(first.ok && second.ok);
    const QString folder = shared + "/zrprog-reads-0";
    EXPECT_EQ(QFileInfo(QString::fromStdString(first.entry.dataPath)).path(), folder);
    EXPECT_EQ(QFileInfo(QString::fromStdString(second.entry.dataPath)).path(), folder);
    EXPECT_EQ(statusOf(folder).st_mode & 07777, 0700);
}
