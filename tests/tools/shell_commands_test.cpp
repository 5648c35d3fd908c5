// Shortcuts, the recommendation mail and the product's web page.
#include "platform/addresses.h"
#include "common/fake_services.h"
#include "tools/shell_commands.h"
#include "ui/dispatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::fakes;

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
    fakes().program = QStringLiteral("/opt/vmr tk/Vmr_tk5");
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
    EXPECT_EQ(readAll(link), entryFor("\"/opt/vmr tk/Vmr_tk5\""));
    EXPECT_TRUE(isExecutable(link));
}

TEST(Shortcuts, MenuEntryGoesDirectlyIntoTheApplicationsFolder)
{
    QTemporaryDir menu;
    fakes().startMenuFolder = menu.path();
    fakes().desktopFolder = QString();
    tools::createMenuShortcut(nullptr);

    EXPECT_TRUE(fakes().boxes.isEmpty());
    EXPECT_EQ(QDir(menu.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "ВМР-Торвенк 5.desktop" });
    EXPECT_EQ(readAll(menu.filePath("ВМР-Торвенк 5.desktop")), entryFor("\"/opt/vmr/Vmr_tk5\""));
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(tools::desktopEntryText(QString::fromUtf8(c.program), "ВМР-Торвенк 5", QString()),
            entryFor(QString::fromUtf8(c.exec)));
    }
}

// Every way a shortcut can fail to be written, for both commands, with the
// whole message the user reads; nothing is written and nothing is made. Each
// obstacle holds for the superuser too: a plain file stands where a folder
// should be.
TEST(Shortcuts, NoFolderOrAnUnwritableOneIsReported)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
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
            QString message; // the whole text; a write failure ends in the system's reason
            bool reasonFollows;
        };
        const Case cases[] = {
            {QString(), QStringLiteral("Ярлык не создан: не найдена папка \"%1\".").arg(command.title), false},
            {missing, QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2).").arg(command.title, missing),
             false},
            {plainFile,
             QStringLiteral("Ярлык не создан: не удалось создать папку \"%1\" (%2).").arg(command.title, plainFile),
             false},
            {blocked, QStringLiteral("Не удалось записать ярлык \"%1\" в папку \"%2\": ").arg(command.entry, blocked),
             true},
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
            if (c.reasonFollows) {
                EXPECT_TRUE(box.text.startsWith(c.message)) << box.text.toStdString();
                const QString reason = box.text.mid(c.message.size());
                EXPECT_FALSE(reason.trimmed().isEmpty()) << box.text.toStdString();
                EXPECT_FALSE(reason.contains(u'\n')) << box.text.toStdString();
            } else {
                EXPECT_EQ(box.text, c.message);
            }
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
    QTemporaryDir home;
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
