// Shortcuts, the recommendation mail and the product's web page.
#include "app/glyphs.h"
#include "platform/addresses.h"
#include "platform/program_file.h"
#include "common/fake_services.h"
#include "tools/shell_commands.h"
#include "ui/dispatch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testing_support::fakes;

namespace {

// A folder synced while a test watches an entry: its device and inode, and
// whether the entry stood in place at that moment.
struct FolderSync {
    dev_t device;
    ino_t inode;
    bool entryStood;
};
QByteArray g_watchedEntry;
std::vector<FolderSync> g_folderSyncs;
// Where not 0, the error with which the sync of a file fails.
int g_fileSyncError = 0;

} // namespace

// Records each sync of a folder while an entry is watched, fails a file's
// sync where a test asks, else syncs as the system does.
extern "C" int fsync(int fd)
{
    static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat status;
    if (g_fileSyncError != 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        errno = g_fileSyncError;
        return -1;
    }
    if (!g_watchedEntry.isEmpty() && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        struct stat entry;
        g_folderSyncs.push_back({ status.st_dev, status.st_ino, ::lstat(g_watchedEntry.constData(), &entry) == 0 });
    }
    return system ? system(fd) : 0;
}

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

QString entryFor(const QString& exec)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=ВМР-Торвенк 5\n"
                          "Comment=ВМР-Торвенк 5\nExec=%1\nTerminal=false\n")
        .arg(exec);
}

// A program file at `relative` inside `folder`, made the program's path.
QString installProgram(const QTemporaryDir& folder, const QString& relative = QStringLiteral("vmr/Vmr_tk5"))
{
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    fakes().program = path;
    return path;
}

// The Exec value of an entry starting `program`, a path without reserved characters.
QString execFor(const QString& program)
{
    return u'"' + program + u'"';
}

// Every name under `folder`, sorted.
QStringList everythingUnder(const QString& folder)
{
    QStringList all;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
             QDirIterator::Subdirectories);
         it.hasNext();)
        all << it.next();
    all.sort();
    return all;
}

// The running test program's icon file, made by the build beside it.
QString builtIcon()
{
    return QFile::decodeName(platform::programFolder()) + u'/' + QString::fromUtf8(app::kProgramIconFile);
}

bool isExecutable(const QString& path)
{
    const auto p = QFile::permissions(path);
    return (p & QFileDevice::ExeOwner) && (p & QFileDevice::ExeGroup) && (p & QFileDevice::ExeOther);
}

// The mail with the program's address settings, line breaks as CR LF.
const char kExpectedMail[]
    = "mailto:?subject=%D0%9F%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D0%B0%20%D0%A2%D0%BE%D1%80%D0%B2%D0%B5%D0%BD%"
      "D0%BA"
      "&body=%D0%A3%D0%B2%D0%B0%D0%B6%D0%B0%D0%B5%D0%BC%D1%8B%D0%B9%20%D0%BA%D0%BE%D0%BB%D0%BB%D0%B5%D0%B3%D0%B0%21%0D%"
      "0A"
      "%0D%0A"
      "%D0%A0%D0%B5%D0%BA%D0%BE%D0%BC%D0%B5%D0%BD%D0%B4%D1%83%D1%8E%20%D0%92%D0%B0%D0%BC%20%D0%BF%D0%BE%D1%81%D0%B5%D1%"
      "82%D0%B8%D1%82%D1%8C%20%D1%81%D0%B0%D0%B9%D1%82%20www.velmar-msk.example%20%D0%92%D0%B5%D0%BB%D0%BC%D0%B0%D1%80%"
      "D1%81%D0%BA%D0%BE%D0%B9%20%D0%BA%D0%BE%D0%BC%D0%BF%D0%B0%D0%BD%D0%B8%D0%B8%20-%20%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%"
      "D0%B0%20%D0%B8%20%D0%91%D0%95%D0%A1%D0%9F%D0%9B%D0%90%D0%A2%D0%9D%D0%9E%20%D1%81%D0%BA%D0%B0%D1%87%D0%B0%D1%82%"
      "D1%8C%0D%0A"
      "%D0%BF%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D1%83%20-%20%D1%82%D0%BE%D1%80%D0%B2%D0%B5%D0%BD%D0%BA%2C%20%"
      "D0%BF%D0%BE%D0%B7%D0%B2%D0%BE%D0%BB%D1%8F%D1%8E%D1%89%D1%83%D1%8E%20%D1%80%D0%B0%D1%81%D1%81%D1%87%D0%B8%D1%82%"
      "D1%8B%D0%B2%D0%B0%D1%82%D1%8C%20%D0%BC%D0%B0%D1%81%D1%81%D1%8B%20%D0%BF%D0%BE%20%D0%B4%D0%BB%D0%B8%D0%BD%D0%B5%"
      "20%D0%B8%D0%BB%D0%B8%20%D0%B4%D0%BB%D0%B8%D0%BD%D1%8B%20%D0%BF%D0%BE%20%D0%BC%D0%B0%D1%81%D1%81%D0%B5%0D%0A"
      "%D0%B4%D0%BB%D1%8F%20%D1%88%D0%B8%D1%80%D0%BE%D0%BA%D0%BE%D0%B3%D0%BE%20%D1%81%D0%BF%D0%B5%D0%BA%D1%82%D1%80%D0%"
      "B0%20%D0%BF%D1%80%D0%BE%D0%B4%D1%83%D0%BA%D1%86%D0%B8%D0%B8.%0D%0A"
      "%D0%9F%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D0%B0%20%D0%B1%D1%83%D0%B4%D0%B5%D1%82%20%D0%BF%D0%BE%D0%BB%D0%"
      "B5%D0%B7%D0%BD%D0%B0%20%D0%B4%D0%BB%D1%8F%20%D0%92%D0%B0%D1%88%D0%B5%D0%B9%20%D0%BF%D0%BE%D0%B2%D1%81%D0%B5%D0%"
      "B4%D0%BD%D0%B5%D0%B2%D0%BD%D0%BE%D0%B9%20%D1%80%D0%B0%D0%B1%D0%BE%D1%82%D1%8B.%0D%0A"
      "%0D%0A"
      "%D0%9F%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D1%83%20%D0%BC%D0%BE%D0%B6%D0%BD%D0%BE%20%D1%81%D0%BA%D0%B0%D1%"
      "87%D0%B0%D1%82%D1%8C%20%D0%BF%D0%BE%20%D1%81%D1%81%D1%8B%D0%BB%D0%BA%D0%B0%D0%BC%3A%0D%0A"
      "http%3A%2F%2Fwww.velmar-msk.example%2Fdownload%2Ftorvenk5.rar%20Rar%20%D0%B0%D1%80%D1%85%D0%B8%D0%B2%20%5B678Kb%"
      "5D%0D%0A"
      "http%3A%2F%2Fwww.velmar-msk.example%2Fdownload%2Ftorvenk5.exe%20Rar%20%D0%B0%D1%80%D1%85%D0%B8%D0%B2%20%28%D1%"
      "81%D0%B0%D0%BC%D0%BE%D1%80%D0%B0%D1%81%D0%BF%D0%B0%D0%BA%D0%BE%D0%B2%D1%8B%D0%B2%D0%B0%D1%8E%D1%89%D0%B8%D0%B9%"
      "D1%81%D1%8F%29%20%5B730Kb%5D%0D%0A"
      "%0D%0A"
      "%D0%92%D1%81%D0%B5%D0%B3%D0%BE%20%D0%B4%D0%BE%D0%B1%D1%80%D0%BE%D0%B3%D0%BE%21";

} // namespace

TEST(Shortcuts, DesktopEntryIsWrittenAndRewrittenInPlace)
{
    QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    fakes().desktopFolder = desktop.path();
    QTemporaryDir opt;
    const QString program = installProgram(opt, QStringLiteral("vmr tk/Vmr_tk5"));
    const QString link = desktop.filePath("Vmr_tk.desktop");

    // An older, read-only entry is replaced.
    {
        QFile old(link);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nExec=/old/program\n");
    }
    QFile::setPermissions(link, QFileDevice::ReadOwner);

    tools::createDesktopShortcut(nullptr);
    tools::createDesktopShortcut(nullptr);

    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_EQ(QDir(desktop.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "Vmr_tk.desktop" });
    EXPECT_EQ(readAll(link), entryFor(execFor(program)));
    EXPECT_TRUE(isExecutable(link));
}

// The entry is put in place by a rename, and its folder is synced after that,
// so a crash right after cannot lose the entry.
TEST(Shortcuts, FolderIsSyncedOnceTheEntryStandsInIt)
{
    QTemporaryDir desktop, opt;
    installProgram(opt);
    fakes().desktopFolder = desktop.path();
    g_watchedEntry = QFile::encodeName(desktop.filePath("Vmr_tk.desktop"));
    g_folderSyncs.clear();
    tools::createDesktopShortcut(nullptr);
    g_watchedEntry.clear();

    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    struct stat folder;
    ASSERT_EQ(::stat(QFile::encodeName(desktop.path()).constData(), &folder), 0);
    bool synced = false;
    for (const FolderSync& sync : g_folderSyncs)
        synced = synced || (sync.device == folder.st_dev && sync.inode == folder.st_ino && sync.entryStood);
    EXPECT_TRUE(synced) << g_folderSyncs.size() << " folder syncs";
}

TEST(Shortcuts, MenuEntryGoesDirectlyIntoTheApplicationsFolder)
{
    QTemporaryDir menu, opt;
    const QString program = installProgram(opt);
    fakes().startMenuFolder = menu.path();
    fakes().desktopFolder = QString();
    tools::createMenuShortcut(nullptr);

    EXPECT_TRUE(fakes().boxes.isEmpty());
    EXPECT_EQ(QDir(menu.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "ВМР-Торвенк 5.desktop" });
    EXPECT_EQ(readAll(menu.filePath("ВМР-Торвенк 5.desktop")), entryFor(execFor(program)));
    EXPECT_TRUE(isExecutable(menu.filePath("ВМР-Торвенк 5.desktop")));
}

TEST(Shortcuts, ExecQuotesEveryReservedCharacter)
{
    struct Case {
        const char* program;
        const char* exec; // as it stands in the file
    };
    const Case cases[] = {
        { "/Vmr_tk5", R"("/Vmr_tk5")" },
        { "/opt/a b/Vmr_tk5", R"("/opt/a b/Vmr_tk5")" },
        { "/opt/$HOME/Vmr_tk5", R"("/opt/\\$HOME/Vmr_tk5")" },
        { "/opt/say \"hi\"/Vmr_tk5", R"("/opt/say \\"hi\\"/Vmr_tk5")" },
        { "/opt/back\\slash/Vmr_tk5", R"("/opt/back\\\\slash/Vmr_tk5")" },
        { "/opt/100%/Vmr_tk5", R"("/opt/100%%/Vmr_tk5")" },
        { "/opt/`x`/Vmr_tk5", R"("/opt/\\`x\\`/Vmr_tk5")" },
        { "/opt/a\nb\tc\rd/Vmr_tk5", R"("/opt/a\nb\tc\rd/Vmr_tk5")" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(tools::desktopEntryText(QString::fromUtf8(c.program), "ВМР-Торвенк 5", QString()).value_or("<none>"),
            entryFor(QString::fromUtf8(c.exec)));
    }
}

// Whatever the program's path holds, the entry passes the freedesktop
// validator.
TEST(Shortcuts, OddProgramPathsGiveValidEntries)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const char* const valid[] = {
        "a b/Vmr_tk5",
        "line\nbreak/tab\there/cr\rx/Vmr_tk5",
        "\"q\" `b` $HOME \\n \\/Vmr_tk5",
        "100% %f %%/Vmr_tk5",
        "Программы/Vmr_tk5",
        " lead/it's;a=b#c&d|e<f>g*h?i(j)~k/Vmr_tk5",
    };
    QTemporaryDir menu, opt;
    fakes().startMenuFolder = menu.path();
    const QString entry = menu.filePath("ВМР-Торвенк 5.desktop");
    for (const char* path : valid) {
        // Without the program's icon beside it, then with it.
        for (const bool icon : { false, true }) {
            SCOPED_TRACE(std::string(path) + (icon ? " with its icon" : ""));
            const QString program = installProgram(opt, QString::fromUtf8(path));
            if (icon) {
                ASSERT_TRUE(QFile::copy(builtIcon(),
                    QFileInfo(program).dir().filePath(QString::fromUtf8(app::kProgramIconFile))));
            }
            tools::createMenuShortcut(nullptr);
            EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
            EXPECT_EQ(readAll(entry).contains(QStringLiteral("\nIcon=/")), icon);
            QProcess check;
            check.setProcessChannelMode(QProcess::MergedChannels);
            check.start(validator, { entry });
            ASSERT_TRUE(check.waitForFinished(10000)) << "desktop-file-validate did not end within 10 s";
            EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString() << readAll(entry).toStdString();
        }
    }
}

// A program path that names no program file (empty, as where the system
// cannot tell the program's file; a missing file; a folder), or
// that holds a control character an entry cannot carry, is refused by both
// commands: the failure is reported, an entry already there is kept, and no
// missing folder is made.
TEST(Shortcuts, RefusedProgramWritesAndMakesNothing)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString existing = temp.filePath("existing");
    const QByteArray earlier = "[Desktop Entry]\nExec=/opt/earlier/Vmr_tk5\n";
    ASSERT_TRUE(QDir().mkpath(existing));
    for (const char* name : { "Vmr_tk.desktop", "ВМР-Торвенк 5.desktop" }) {
        QFile entry(QDir(existing).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(earlier);
    }
    // Inside the home folder (the temporary folder), so it could be made.
    const QString missing = temp.filePath("new/applications");

    const QString notFound = QStringLiteral("файл программы не найден");
    const QString control = QStringLiteral("путь к программе содержит управляющие символы");
    struct Program {
        QString path;
        QString reason;
    };
    const Program programs[] = {
        { QString(), notFound },
        { temp.filePath("gone/Vmr_tk5"), notFound },
        { existing, notFound },
        { QStringLiteral("/opt/a\vb/Vmr_tk5"), control },
        { QStringLiteral("/opt/a\fb/Vmr_tk5"), control },
        { QStringLiteral("/opt/a\001b/Vmr_tk5"), control },
        { QStringLiteral("/opt/a\177b/Vmr_tk5"), control },
        { QStringLiteral("/opt/\x1b[1m/Vmr_tk5"), control },
    };
    struct Command {
        void (*run)(QWidget*);
        QString* folder;
        QString entry;
    };
    const Command commands[] = {
        { tools::createDesktopShortcut, &fakes().desktopFolder, "Vmr_tk.desktop" },
        { tools::createMenuShortcut, &fakes().startMenuFolder, "ВМР-Торвенк 5.desktop" },
    };
    for (const Command& command : commands) {
        for (const QString& folder : { existing, missing }) {
            for (const Program& program : programs) {
                SCOPED_TRACE(command.entry.toStdString() + " in " + folder.toStdString() + " for "
                    + program.path.toUtf8().toHex(' ').toStdString());
                fakes().boxes.clear();
                fakes().program = program.path;
                *command.folder = folder;
                command.run(nullptr);
                EXPECT_EQ(fakes().errorTexts(),
                    QStringList { QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": %3.")
                                      .arg(command.entry, folder, program.reason) });
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(temp.filePath("new")));
    EXPECT_EQ(QDir(existing).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList { "Vmr_tk.desktop", "ВМР-Торвенк 5.desktop" }));
    for (const char* name : { "Vmr_tk.desktop", "ВМР-Торвенк 5.desktop" })
        EXPECT_EQ(readAll(QDir(existing).filePath(QString::fromUtf8(name))), QString::fromUtf8(earlier)) << name;
}

// Every way a shortcut can fail to be written, for both commands, with the
// whole message the user reads, the system's reason in the program's
// language; nothing is written and nothing is made. Each obstacle holds for
// the superuser too: a plain file stands where a folder should be.
TEST(Shortcuts, NoFolderOrAnUnwritableOneIsReported)
{
    QTemporaryDir temp, opt;
    ASSERT_TRUE(temp.isValid());
    installProgram(opt);
    const QString plainFile = temp.filePath("file");
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    // A folder that cannot be made: a file stands where its parent should be.
    const QString missing = plainFile + "/applications";
    // A folder named like the entry stands where each entry should go.
    const QString blocked = temp.filePath("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + "/Vmr_tk.desktop/inside"));
    ASSERT_TRUE(QDir().mkpath(blocked + "/ВМР-Торвенк 5.desktop/inside"));

    struct Command {
        void (*run)(QWidget*);
        QString* folder;
        QString title;
        QString entry;
    };
    const Command commands[] = {
        {tools::createDesktopShortcut, &fakes().desktopFolder, "Рабочий стол", "Vmr_tk.desktop"},
        {tools::createMenuShortcut, &fakes().startMenuFolder, "Меню приложений", "ВМР-Торвенк 5.desktop"},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.title.toStdString());
        struct Case {
            QString folder;
            QString message;
        };
        const Case cases[] = {
            {QString(), QStringLiteral("Ярлык не создан: не найдена папка \"%1\".").arg(command.title)},
            {missing,
             QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2): на месте папки файл.")
                 .arg(command.title, missing)},
            {plainFile,
             QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2): на месте папки файл.")
                 .arg(command.title, plainFile)},
            {blocked, QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": на месте файла папка.")
                          .arg(command.entry, blocked)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.folder.toStdString());
            fakes().boxes.clear();
            fakes().desktopFolder = fakes().startMenuFolder = QString();
            *command.folder = c.folder;
            command.run(nullptr);
            ASSERT_EQ(fakes().boxes.size(), 1);
            const testing_support::RecordedBox& box = fakes().boxes[0];
            EXPECT_EQ(box.caption, ui::applicationTitle());
            EXPECT_EQ(box.icon, platform::MessageIcon::Stop);
            EXPECT_EQ(box.buttons, QStringList{"OK"});
            EXPECT_EQ(box.text, c.message);
        }
    }
    // Nothing was written or made in place of the obstacles.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QFileInfo(plainFile).isFile());
    EXPECT_EQ(QFileInfo(plainFile).size(), 0);
    EXPECT_TRUE(QFileInfo(blocked + "/Vmr_tk.desktop/inside").isDir());
    EXPECT_EQ(QDir(blocked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"Vmr_tk.desktop", "ВМР-Торвенк 5.desktop"}));
}

TEST(Shortcuts, MissingFoldersAreMadeForTheOwnerOnly)
{
    QTemporaryDir home, opt;
    installProgram(opt);
    const QString menu = home.filePath(".local/share/applications");
    const QString desktop = home.filePath("Рабочий стол");
    fakes().startMenuFolder = menu;
    fakes().desktopFolder = desktop;
    tools::createMenuShortcut(nullptr);
    tools::createDesktopShortcut(nullptr);
    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(menu + "/ВМР-Торвенк 5.desktop"));
    EXPECT_TRUE(QFileInfo::exists(desktop + "/Vmr_tk.desktop"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& made : {home.filePath(".local"), home.filePath(".local/share"), menu, desktop}) {
        SCOPED_TRACE(made.toStdString());
        EXPECT_EQ(QFile::permissions(made) & 0x7777, ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                          | QFileDevice::ExeUser);
    }
}

// An entry that stands as a link is replaced by a file of its own: whatever
// the link points to is left as it was. A folder that is a link is written
// into.
TEST(Shortcuts, LinksAreReplacedNeverWrittenThrough)
{
    QTemporaryDir temp, opt;
    ASSERT_TRUE(temp.isValid());
    const QString exec = execFor(installProgram(opt));
    const QString file = temp.filePath("kept.txt");
    {
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
    }
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(file, mode));
    ASSERT_TRUE(QDir().mkpath(temp.filePath("folder")));
    const QString missing = temp.filePath("missing");

    const QString targets[] = { file, missing, temp.filePath("folder") };
    for (const QString& pointsTo : targets) {
        SCOPED_TRACE(pointsTo.toStdString());
        QTemporaryDir desktop;
        fakes().desktopFolder = desktop.path();
        const QString entry = desktop.filePath("Vmr_tk.desktop");
        ASSERT_TRUE(QFile::link(pointsTo, entry));
        tools::createDesktopShortcut(nullptr);
        EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
        EXPECT_FALSE(QFileInfo(entry).isSymLink());
        EXPECT_EQ(readAll(entry), entryFor(exec));
        EXPECT_TRUE(isExecutable(entry));
        EXPECT_EQ(QDir(desktop.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList { "Vmr_tk.desktop" });
    }
    EXPECT_EQ(readAll(file), "kept");
    EXPECT_EQ(QFile::permissions(file), mode);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(temp.filePath("folder")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // The desktop folder itself is a link to a folder elsewhere.
    const QString linkedFolder = temp.filePath("Desktop");
    ASSERT_TRUE(QFile::link(temp.filePath("folder"), linkedFolder));
    fakes().desktopFolder = linkedFolder;
    tools::createDesktopShortcut(nullptr);
    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_TRUE(QFileInfo(linkedFolder).isSymLink());
    EXPECT_EQ(readAll(temp.filePath("folder/Vmr_tk.desktop")), entryFor(exec));
}

// Without a usable home folder nothing is written or made; a missing shell
// folder is made only where the real location of its nearest existing parent
// lies inside the home folder's real location. An existing folder reached
// through a link stays usable.
TEST(Shortcuts, FoldersAreMadeOnlyInsideAnExistingHome)
{
    QTemporaryDir temp, opt;
    ASSERT_TRUE(temp.isValid());
    const QString exec = execFor(installProgram(opt));
    const QByteArray base = QFile::encodeName(temp.path());
    // A home whose name is not UTF-8: read as text it names another folder.
    const QByteArray latin1Home = base + "/d\xf6rte";
    ASSERT_EQ(::mkdir(latin1Home.constData(), 0700), 0);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    const auto removeLatin1Home = qScopeGuard([&] { ::rmdir(latin1Home.constData()); });
    const QString plainFile = temp.filePath("file");
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    const QString home = temp.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QFile::link(temp.filePath("nowhere"), home + "/Desktop"));
    // A sibling whose name starts with the home's name.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("home2")));
    // A link inside the home to a folder outside it, as a data folder set to
    // $HOME/lnk/share may reach.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("outside")));
    ASSERT_TRUE(QFile::link(temp.filePath("outside"), home + "/lnk"));

    const QString notFound = QStringLiteral("Ярлык не создан: не найдена папка \"Рабочий стол\".");
    const QString notMade = QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): %2.");
    const QString outside = QStringLiteral("это место вне домашней папки");
    struct Case {
        const char* what;
        QByteArray homeVariable;
        QString desktop; // as the system names it
        QString message;
    };
    const Case cases[] = {
        { "not UTF-8", latin1Home, QFile::decodeName(latin1Home) + "/Desktop", notFound },
        { "missing", QByteArray(), temp.filePath("Desktop"), notFound },
        { "empty", "", temp.filePath("Desktop"), notFound },
        { "relative", "home", temp.filePath("home/Desktop"), notFound },
        { "a file", QFile::encodeName(plainFile), plainFile + "/Desktop", notFound },
        { "not there", base + "/gone", temp.filePath("gone/Desktop"), notFound },
        { "folder outside the home", QFile::encodeName(home), temp.filePath("other/Desktop"),
            notMade.arg(temp.filePath("other/Desktop"), outside) },
        { "folder is a broken link", QFile::encodeName(home), home + "/Desktop",
            notMade.arg(home + "/Desktop", QStringLiteral("на месте папки ссылка, которая никуда не ведёт")) },
        { "folder in a sibling of the home", QFile::encodeName(home), temp.filePath("home2/Desktop"),
            notMade.arg(temp.filePath("home2/Desktop"), outside) },
        { "folder linked out of the home", QFile::encodeName(home), home + "/lnk/share/applications",
            notMade.arg(home + "/lnk/share/applications", outside) },
    };
    const auto everything = [&] {
        QStringList all;
        for (QDirIterator it(temp.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                 QDirIterator::Subdirectories);
             it.hasNext();)
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes().boxes.clear();
        fakes().homeVariable = c.homeVariable;
        fakes().desktopFolder = c.desktop;
        tools::createDesktopShortcut(nullptr);
        EXPECT_EQ(fakes().errorTexts(), QStringList { c.message });
        EXPECT_EQ(everything(), before);
    }

    // The same linked folder, once it exists, is written into.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("outside/share/applications")));
    fakes().boxes.clear();
    fakes().homeVariable = QFile::encodeName(home);
    fakes().desktopFolder = home + "/lnk/share/applications";
    tools::createDesktopShortcut(nullptr);
    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_EQ(readAll(temp.filePath("outside/share/applications/Vmr_tk.desktop")), entryFor(exec));
}

// Reasons a user can meet when a shell folder cannot be made, each with the
// whole message, and nothing left behind: folders made on the way to one
// that fails are removed again.
TEST(Shortcuts, FolderThatCannotBeMadeSaysWhyAndLeavesNothing)
{
    QTemporaryDir temp, opt;
    ASSERT_TRUE(temp.isValid());
    installProgram(opt);
    const QString home = temp.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    fakes().homeVariable = QFile::encodeName(home);
    ASSERT_TRUE(QFile(home + "/file").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(home + "/loop", home + "/loop"));
    ASSERT_TRUE(QFile::link(home + "/ping", home + "/pong"));
    ASSERT_TRUE(QFile::link(home + "/pong", home + "/ping"));
    const QString longName(300, u'д');
    // Each name fits, the whole path does not.
    QString deep = home;
    while (QFile::encodeName(deep).size() < 4200)
        deep += u'/' + QString(200, u'x');

    const QString notMade = QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): %2.");
    const QString tooLong = QStringLiteral("слишком длинное имя файла или путь к нему");
    const QString loop = QStringLiteral("ссылки в пути замкнуты в петлю или их слишком много");
    const QString file = QStringLiteral("на месте папки файл");
    const struct {
        const char* what;
        QString desktop;
        QString reason;
    } cases[] = {
        { "a name too long, below a folder to be made", home + "/new/" + longName, tooLong },
        { "a name too long", home + u'/' + longName + "/Desktop", tooLong },
        { "a path too long", deep, tooLong },
        { "a file where a folder should be", home + "/file/Desktop", file },
        { "a file where the folder should be", home + "/file", file },
        { "a link to itself", home + "/loop/Desktop", loop },
        { "links to each other", home + "/ping", loop },
    };
    const QStringList before = everythingUnder(temp.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes().boxes.clear();
        fakes().desktopFolder = c.desktop;
        tools::createDesktopShortcut(nullptr);
        EXPECT_EQ(fakes().errorTexts(), QStringList { notMade.arg(c.desktop, c.reason) });
        EXPECT_EQ(everythingUnder(temp.path()), before);
    }
}

// A read-only folder: for the superuser, whom permissions do not stop, one
// marked immutable.
TEST(Shortcuts, ReadOnlyFolderSaysSo)
{
    QTemporaryDir temp, opt;
    ASSERT_TRUE(temp.isValid());
    installProgram(opt);
    const QByteArray locked = QFile::encodeName(temp.filePath("locked"));
    ASSERT_EQ(::mkdir(locked.constData(), 0555), 0);
    const int fd = ::open(locked.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    int flags = 0;
    const bool immutable = ::geteuid() == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
        && (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    const auto unlock = qScopeGuard([&] {
        if (immutable) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    });
    const QByteArray probe = locked + "/probe";
    if (::mkdir(probe.constData(), 0700) == 0) {
        ::rmdir(probe.constData());
        GTEST_SKIP() << "this user can write into any folder, and no folder can be marked immutable here";
    }
    fakes().desktopFolder = QFile::decodeName(locked) + "/new/Desktop";
    tools::createDesktopShortcut(nullptr);
    EXPECT_EQ(fakes().errorTexts(),
        QStringList { QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1): нет доступа.")
                          .arg(fakes().desktopFolder) });
    EXPECT_TRUE(QDir(QFile::decodeName(locked)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// An entry that cannot be written leaves none of the folders made for it,
// and only those: a folder that stood before stays.
TEST(Shortcuts, EntryNotWrittenLeavesNoFolderMadeForIt)
{
    QTemporaryDir home, opt;
    installProgram(opt);
    fakes().homeVariable = QFile::encodeName(home.path());
    ASSERT_TRUE(QDir().mkpath(home.filePath(".local")));
    const QString menu = home.filePath(".local/share/applications");
    fakes().startMenuFolder = menu;
    g_fileSyncError = EIO;
    tools::createMenuShortcut(nullptr);
    g_fileSyncError = 0;
    EXPECT_EQ(fakes().errorTexts(),
        QStringList { QStringLiteral("Не удалось записать ярлык \"ВМР-Торвенк 5.desktop\" в папку \"%1\": ошибка "
                                     "ввода-вывода.")
                          .arg(menu) });
    EXPECT_EQ(everythingUnder(home.path()), QStringList { home.filePath(".local") });
}

// A home folder that is itself a link to another folder: its shell folders
// are made where it really lies.
TEST(Shortcuts, HomeThatIsALinkGetsItsMissingFolders)
{
    QTemporaryDir temp, opt;
    const QString exec = execFor(installProgram(opt));
    ASSERT_TRUE(QDir().mkpath(temp.filePath("real/home")));
    ASSERT_TRUE(QFile::link(temp.filePath("real/home"), temp.filePath("home")));
    fakes().homeVariable = QFile::encodeName(temp.filePath("home"));
    fakes().desktopFolder = temp.filePath("home/Рабочий стол");
    fakes().startMenuFolder = temp.filePath("home/.local/share/applications");
    tools::createDesktopShortcut(nullptr);
    tools::createMenuShortcut(nullptr);
    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_EQ(readAll(temp.filePath("real/home/Рабочий стол/Vmr_tk.desktop")), entryFor(exec));
    EXPECT_EQ(readAll(temp.filePath("real/home/.local/share/applications/ВМР-Торвенк 5.desktop")), entryFor(exec));
}

// A program whose path is not UTF-8 cannot be named in an entry: both
// commands refuse it with that reason, and write and make nothing.
TEST(Shortcuts, ProgramPathThatIsNotUtf8IsRefused)
{
    struct ProgramBytes : testing_support::FakeServices {
        QByteArray bytes;
        QByteArray programFile() override { return bytes; }
    };
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray folder = QFile::encodeName(temp.path()) + "/vmr\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const auto removeFolder = qScopeGuard([&] {
        ::unlink(folder + "/Vmr_tk5");
        ::rmdir(folder.constData());
    });
    const int program = ::open((folder + "/Vmr_tk5").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    ASSERT_GE(program, 0);
    ::close(program);

    ProgramBytes services;
    services.homeVariable = QFile::encodeName(temp.path());
    services.bytes = folder + "/Vmr_tk5";
    services.program = QFile::decodeName(services.bytes);
    services.desktopFolder = temp.filePath("Desktop");
    services.startMenuFolder = temp.filePath(".local/share/applications");
    platform::Services* const previous = platform::setServices(&services);
    const auto restore = qScopeGuard([&] { platform::setServices(previous); });
    const QStringList before = everythingUnder(temp.path());
    tools::createDesktopShortcut(nullptr);
    tools::createMenuShortcut(nullptr);
    const QString reason = QStringLiteral("путь к программе не записывается в UTF-8");
    EXPECT_EQ(services.errorTexts(),
        (QStringList { QStringLiteral("Не удалось записать ярлык \"Vmr_tk.desktop\" в папку \"%1\": %2.")
                           .arg(services.desktopFolder, reason),
            QStringLiteral("Не удалось записать ярлык \"ВМР-Торвенк 5.desktop\" в папку \"%1\": %2.")
                .arg(services.startMenuFolder, reason) }));
    EXPECT_EQ(everythingUnder(temp.path()), before);
}

// Both entries name the program's own icon, the file the build draws beside
// the program, by its absolute path; without the file they have no icon line
// and are written all the same.
TEST(Shortcuts, EntriesNameTheProgramsIconBesideIt)
{
    // The build's file is the icon the windows show.
    QImage built(builtIcon());
    ASSERT_FALSE(built.isNull()) << builtIcon().toStdString();
    EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32),
        app::windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32));

    QTemporaryDir desktop, menu, opt;
    fakes().desktopFolder = desktop.path();
    fakes().startMenuFolder = menu.path();
    const QString program = installProgram(opt, QStringLiteral("vmr tk/Vmr_tk5"));
    const QString icon = opt.filePath(QStringLiteral("vmr tk/") + QString::fromUtf8(app::kProgramIconFile));
    const QString entries[] = { desktop.filePath("Vmr_tk.desktop"), menu.filePath("ВМР-Торвенк 5.desktop") };
    const auto writeBoth = [] {
        fakes().boxes.clear();
        tools::createDesktopShortcut(nullptr);
        tools::createMenuShortcut(nullptr);
        EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    };

    ASSERT_TRUE(QFile::copy(builtIcon(), icon));
    writeBoth();
    const QString withIcon = entryFor(execFor(program)).replace(
        QStringLiteral("Terminal="), QStringLiteral("Icon=%1\nTerminal=").arg(icon));
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_EQ(readAll(entry), withIcon);
        QImageReader reader(icon);
        EXPECT_TRUE(reader.canRead());
        EXPECT_FALSE(reader.read().isNull());
    }

    // No icon file (nothing there, or a folder in its place): no icon line.
    ASSERT_TRUE(QFile::remove(icon));
    writeBoth();
    for (const QString& entry : entries)
        EXPECT_EQ(readAll(entry), entryFor(execFor(program))) << entry.toStdString();
    ASSERT_TRUE(QDir().mkpath(icon));
    writeBoth();
    for (const QString& entry : entries)
        EXPECT_EQ(readAll(entry), entryFor(execFor(program))) << entry.toStdString();
}

namespace {

// The desktop folder the real services name, asked for on a thread of its
// own and waited for at most `ms`; none when it takes longer. A reader then
// left waiting on the pipe `fifo` is released by opening the pipe for
// writing, so that the thread ends.
std::optional<QString> realDesktopWithin(int ms, const QByteArray& fifo)
{
    auto promise = std::make_shared<std::promise<QString>>();
    std::future<QString> answer = promise->get_future();
    std::thread([promise] {
        platform::RealServices real;
        promise->set_value(real.shellFolder(platform::ShellFolder::Desktop));
    }).detach();
    if (answer.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready)
        return answer.get();
    const QDeadlineTimer limit(ms);
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready && !limit.hasExpired()) {
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    return std::nullopt;
}

} // namespace

// The shell folders as the XDG rules name them: a base folder variable that
// is relative or not UTF-8 is taken as unset, and so is a desktop line of the
// user folders file that is neither under $HOME nor absolute, or not UTF-8.
TEST(ShellFolders, XdgValuesThatNameNoFolderExactlyAreUnset)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString home = temp.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home + "/.config"));
    ASSERT_TRUE(QDir().mkpath(temp.filePath("cfg")));
    const QByteArray latin1 = QFile::encodeName(temp.path()) + "/d\xf6rte";
    ASSERT_EQ(::mkdir(latin1.constData(), 0700), 0);
    const auto cleanUp = qScopeGuard([&] {
        ::unlink(latin1 + "/user-dirs.dirs");
        ::rmdir(latin1.constData());
    });
    const auto writeFile = [](const QByteArray& path, const QByteArray& bytes) {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A user folders file that a relative or non-UTF-8 XDG_CONFIG_HOME would reach.
    ASSERT_TRUE(writeFile(QFile::encodeName(temp.filePath("cfg/user-dirs.dirs")), "XDG_DESKTOP_DIR=\"/wrong\"\n"));
    const int latin1File = ::open((latin1 + "/user-dirs.dirs").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(latin1File, 0);
    ASSERT_EQ(::write(latin1File, "XDG_DESKTOP_DIR=\"/wrong\"\n", 25), 25);
    ::close(latin1File);

    const QByteArray names[] = { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME" };
    std::vector<std::optional<QByteArray>> saved;
    for (const QByteArray& name : names)
        saved.push_back(qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                    : std::nullopt);
    const QString cwd = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
        for (size_t i = 0; i < saved.size(); ++i)
            saved[i] ? qputenv(names[i].constData(), *saved[i]) : qunsetenv(names[i].constData());
        QDir::setCurrent(cwd);
    });
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    qputenv("HOME", QFile::encodeName(home));
    platform::RealServices real;

    const QString menuDefault = home + "/.local/share/applications";
    const struct {
        const char* what;
        std::optional<QByteArray> dataHome;
        QString menu;
    } menus[] = {
        { "unset", std::nullopt, menuDefault },
        { "empty", "", menuDefault },
        { "relative", "data", menuDefault },
        { "not UTF-8", latin1, menuDefault },
        { "absolute", "/srv/данные", QStringLiteral("/srv/данные/applications") },
    };
    for (const auto& c : menus) {
        SCOPED_TRACE(c.what);
        c.dataHome ? qputenv("XDG_DATA_HOME", *c.dataHome) : qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(real.shellFolder(platform::ShellFolder::StartMenu), c.menu);
    }

    const QString desktopDefault = home + "/Desktop";
    const struct {
        const char* what;
        std::optional<QByteArray> configHome;
        QByteArray userDirs; // in the home's .config
        QString desktop;
    } desktops[] = {
        { "no user folders file", std::nullopt, {}, desktopDefault },
        { "under the home", std::nullopt, "# made by hand\nXDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n",
            home + "/Рабочий стол" },
        { "the home itself", std::nullopt, "XDG_DESKTOP_DIR=\"$HOME\"\n", home },
        { "a name that only begins like the home", std::nullopt, "XDG_DESKTOP_DIR=\"$HOMEdesk\"\n", desktopDefault },
        { "absolute, quoted", std::nullopt, "XDG_DESKTOP_DIR=\"/srv/a \\\"b\\\" \\$c\"\n",
            QStringLiteral("/srv/a \"b\" $c") },
        { "the last line counts", std::nullopt, "XDG_DESKTOP_DIR=\"/one\"\nXDG_DESKTOP_DIR=\"/two\"\n",
            QStringLiteral("/two") },
        { "relative", std::nullopt, "XDG_DESKTOP_DIR=\"Desk\"\n", desktopDefault },
        { "not UTF-8", std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/D\xf6sk\"\n", desktopDefault },
        { "not quoted", std::nullopt, "XDG_DESKTOP_DIR=/srv/desk\n", desktopDefault },
        { "a relative config folder", "cfg", {}, desktopDefault },
        { "a config folder not UTF-8", latin1, {}, desktopDefault },
    };
    for (const auto& c : desktops) {
        SCOPED_TRACE(c.what);
        c.configHome ? qputenv("XDG_CONFIG_HOME", *c.configHome) : qunsetenv("XDG_CONFIG_HOME");
        QFile::remove(home + "/.config/user-dirs.dirs");
        if (!c.userDirs.isNull()) {
            ASSERT_TRUE(writeFile(QFile::encodeName(home + "/.config/user-dirs.dirs"), c.userDirs));
        }
        EXPECT_EQ(real.shellFolder(platform::ShellFolder::Desktop), c.desktop);
    }

    // A user folders file that is a link to a pipe is not waited on: the
    // desktop is the default at once.
    qunsetenv("XDG_CONFIG_HOME");
    const QByteArray fifo = QFile::encodeName(temp.filePath("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QFile::remove(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(QFile::link(temp.filePath("pipe"), home + "/.config/user-dirs.dirs"));
    EXPECT_EQ(realDesktopWithin(3000, fifo), std::optional(desktopDefault))
        << "a user folders file that is a link to a pipe was waited on";

    // Without a usable home, the default folders are unknown.
    qputenv("HOME", "home");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(real.shellFolder(platform::ShellFolder::StartMenu), QString());
    EXPECT_EQ(real.shellFolder(platform::ShellFolder::Desktop), QString());

    // The menu entry of a data folder not UTF-8 goes to the default folder,
    // and nothing is made in a folder the value did not name.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", latin1);
    QTemporaryDir opt;
    installProgram(opt);
    fakes().homeVariable = QFile::encodeName(home);
    fakes().startMenuFolder = real.shellFolder(platform::ShellFolder::StartMenu);
    tools::createMenuShortcut(nullptr);
    EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(menuDefault + "/ВМР-Торвенк 5.desktop"));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(latin1)));
    EXPECT_NE(::access((latin1 + "/applications").constData(), F_OK), 0);
}

TEST(Mail, RecommendationIsOneFullyEncodedMailtoAddress)
{
    tools::sendRecommendationMail();
    ASSERT_EQ(fakes().openedUrls.size(), 1);
    const QByteArray sent = fakes().openedUrls[0].toEncoded();
    EXPECT_EQ(sent, tools::recommendationMailAddress());
    EXPECT_EQ(sent, QByteArray(kExpectedMail));

    // Decoded, the body reads as the letter, line breaks as CR LF.
    const QString body = QUrl::fromPercentEncoding(sent.mid(sent.indexOf("&body=") + 6));
    EXPECT_TRUE(
        body.startsWith("Уважаемый коллега!\r\n\r\nРекомендую Вам посетить сайт www.velmar-msk.example Велмарской"));
    EXPECT_TRUE(body.endsWith("[730Kb]\r\n\r\nВсего доброго!"));
    EXPECT_TRUE(fakes().openedUrls[0].isValid());
    EXPECT_EQ(fakes().openedUrls[0].scheme(), "mailto");
}

TEST(WebLink, OpensTheProductPage)
{
    tools::openProductPage();
    ASSERT_EQ(fakes().openedUrls.size(), 1);
    EXPECT_EQ(fakes().openedUrls[0], QUrl(QString::fromUtf8(app::addresses::productWebAddress)));
    EXPECT_TRUE(fakes().boxes.isEmpty());
}
