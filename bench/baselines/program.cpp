// The program as main() starts it, ending at its first idle pass; links what
// the program links.
#include "idle_exit.h"

#include "app/program.h"

int main(int argc, char** argv)
{
    const auto spawned = bench::spawnTime(argc, argv);
    return app::run(argc, argv, [spawned] { bench::exitWhenIdle(spawned); });
}
