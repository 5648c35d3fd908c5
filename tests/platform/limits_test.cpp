// Limits the system sets on memory and threads: the program started as
// main() does, in a process of its own (vmr_limits_probe), must go on where a
// thread or an allocation is refused, and a print refused so must say why and
// leave the chosen file as it was.
#include "platform/file_checks.h"
#include "platform/program_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <spawn.h>
#include <vector>

extern char** environ;

using namespace testing_support;

namespace {

// How a probe run went: how it ended (empty for a clean exit, else with the
// end of what it wrote to its error output) and the lines it noted.
struct ProbeRun {
    std::string ended;
    QStringList noted;
};

// Runs vmr_limits_probe with `options` (see limits_probe.cpp); its error
// output, many lines of Qt's warnings under a limit, is kept apart.
ProbeRun runProbe(const QList<QByteArray>& options)
{
    QTemporaryDir notes;
    const QByteArray results = QFile::encodeName(notes.filePath(QStringLiteral("results.txt")));
    const QByteArray errors = QFile::encodeName(notes.filePath(QStringLiteral("errors.txt")));
    QList<QByteArray> arguments { platform::programFolder() + "/vmr_limits_probe" };
    arguments << options << results;
    std::vector<char*> argv = argvOf(arguments);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ProbeRun run;
    run.ended
        = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 ? awaitChild(pid) : "not started";
    ::posix_spawn_file_actions_destroy(&actions);
    if (!run.ended.empty())
        run.ended += ", after: " + readBytes(errors).right(1500).toStdString();
    run.noted = QString::fromUtf8(readBytes(results)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

} // namespace

// With no thread to be had from the start, the early work is done in place:
// the program starts and ends normally.
TEST(Limits, TheProgramStartsWithNoThreadToBeHad)
{
    const ProbeRun run = runProbe({ "--refuse-threads=at-start" });
    EXPECT_EQ(run.ended, "");
    EXPECT_EQ(run.noted.join(" | ").toStdString(), "started");
}

// A print over an earlier file where memory runs short, before the print
// dialog or while the pages are drawn, or where Qt's drawing has no thread,
// ends with its reason, the file as it was; with no new thread to be had, it
// prints. The program goes on either way.
TEST(Limits, APrintMeetingALimitEndsWithItsReasonAndTheProgramGoesOn)
{
    const struct {
        const char* what;
        QList<QByteArray> options;
        const char* noted;
        bool printed;
    } cases[] = {
        { "8 MiB to spare", { "--memory-headroom=8" }, "started | box: Отчет не напечатан: не хватает памяти. | done",
            false },
        // A line whose layout needs far more than is left, once the dialog is past.
        { "160 MiB to spare, a line of 8 million letters", { "--memory-headroom=160", "--long-line=8000000" },
            "started | box: Отчет не напечатан: не хватает памяти. | done", false },
        // A line that is laid out, but whose page the PDF engine runs short
        // of memory to write as the drawing ends: the engine is ended once.
        { "80 MiB to spare, a line of 4 million letters", { "--memory-headroom=80", "--long-line=4000000" },
            "started | box: Отчет не напечатан: не хватает памяти. | done", false },
        // Qt's drawing waits on its pool's thread, kept from the start.
        { "no new thread to be had", { "--refuse-threads=at-print" }, "started | done", true },
        { "no thread to be had from the start", { "--refuse-threads=at-start" },
            "started | box: Отчет не напечатан: ресурс временно недоступен. | done", false },
    };
    const QByteArray earlier = "%PDF-1.4\n" + QByteArray(10240, 'e') + "\n%%EOF\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("отчет.pdf"));
        ASSERT_TRUE(writeFile(QFile::encodeName(file), earlier, 0644));
        const ProbeRun run = runProbe(QList<QByteArray> { "--print=" + file.toUtf8() } + c.options);
        EXPECT_EQ(run.ended, "");
        EXPECT_EQ(run.noted.join(" | ").toStdString(), c.noted);
        EXPECT_EQ(namesIn(folder.path()), QStringList { "отчет.pdf" });
        if (c.printed)
            EXPECT_TRUE(isWholePdf(file) && contentsOf(file) != earlier);
        else
            EXPECT_EQ(contentsOf(file), earlier);
    }
}
