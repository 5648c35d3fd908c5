// Writes the program's window icon, drawn by the program's own code, to the
// PNG file named by its argument: the build puts it beside the program.
#include "app/glyphs.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s icon.png\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !app::windowIcon().pixmap(32).toImage().save(&file, "PNG")
        || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
