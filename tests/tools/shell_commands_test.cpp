// Shortcuts, the recommendation mail and the product's web page.
#include "platform/addresses.h"
#include "common/fake_services.h"
#include "tools/shell_commands.h"
#include "ui/dispatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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

} // namespace

// Records each sync of a folder while an entry is watched, then syncs as the
// system does.
extern "C" int fsync(int fd)
{
    static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat status;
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
        SCOPED_TRACE(path);
        installProgram(opt, QString::fromUtf8(path));
        tools::createMenuShortcut(nullptr);
        EXPECT_TRUE(fakes().boxes.isEmpty()) << fakes().lastBoxText().toStdString();
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validator, { entry });
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString() << readAll(entry).toStdString();
    }
}

// A program path that names no program file (empty, as Qt gives it for a
// program in a folder whose name is not UTF-8; a missing file; a folder), or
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
                    QStringList { QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": %3")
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
            {missing, QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2).").arg(command.title, missing)},
            {plainFile,
             QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2).").arg(command.title, plainFile)},
            {blocked, QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": на месте файла папка")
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
    const QString notMade = QStringLiteral("Ярлык не создан: не удалось создать папку \"Рабочий стол\" (%1).");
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
            notMade.arg(temp.filePath("other/Desktop")) },
        { "folder is a broken link", QFile::encodeName(home), home + "/Desktop", notMade.arg(home + "/Desktop") },
        { "folder in a sibling of the home", QFile::encodeName(home), temp.filePath("home2/Desktop"),
            notMade.arg(temp.filePath("home2/Desktop")) },
        { "folder linked out of the home", QFile::encodeName(home), home + "/lnk/share/applications",
            notMade.arg(home + "/lnk/share/applications") },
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
